// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include "ordered_writer.h"
#include "platform/preferences.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quorla {

namespace {

[[noreturn]] void damaged(const QString& key, const std::string& problem)
{
    throw StoreDataError("The stored value " + key.toStdString() + " is damaged: " + problem);
}

Json decode(const QString& key, const QString& text)
{
    try {
        return json::parse(text);
    } catch (const JsonSyntaxError& error) {
        damaged(key, error.what());
    }
}

QString encode(const Json& value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <typename Record> QList<Record> records(const QString& key, const Json& list)
{
    QList<Record> result;
    result.reserve(qsizetype(list.size()));
    try {
        for (const auto& object : list)
            result.append(Record::fromJson(object));
    } catch (const JsonTypeError& error) {
        damaged(key, error.what());
    }
    return result;
}

/** The value under `key` as a list of objects. */
Json checkedList(const QString& key, const QString& text)
{
    Json value = decode(key, text);
    if (!value.is_array())
        damaged(key, std::string("it must be a list, not ") + json::describe(value));
    for (const auto& element : value)
        if (!element.is_object())
            damaged(key, std::string("its entries must be objects, not ") + json::describe(element));
    return value;
}

// The safe copy holds every list of the household, so it is encoded in one pass over the bytes
// rather than through a document tree. Qt's UTF-8 is always well-formed.
void appendJsonString(std::string& out, const QByteArray& utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.reserve(out.size() + std::size_t(utf8.size()) + 2);
    out += '"';
    const char* run = utf8.constData();
    const char* const end = run + utf8.size();
    for (const char* p = run; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, std::size_t(p - run));
        run = p + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    out.append(run, std::size_t(end - run));
    out += '"';
}

// Makes a finished rename survive a power cut as well as a crash.
void syncDirectory([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

bool writeDurably(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    file.close();
    return file.error() == QFileDevice::NoError;
}

/** Skips white space from `at`; returns the first other position. */
std::size_t skipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
        ++at;
    return at;
}

/** The end (one past the closing quote) of the string starting at `at`, or npos. */
std::size_t stringEnd(std::string_view text, std::size_t at)
{
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

/** The end of a value that is not a string: the next "," or "}" outside brackets and strings. */
std::size_t valueEnd(std::string_view text, std::size_t at)
{
    std::size_t depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        switch (text[i]) {
        case '"':
            i = stringEnd(text, i);
            if (i == std::string_view::npos)
                return i;
            --i;
            break;
        case '[':
        case '{': ++depth; break;
        case ']':
        case '}':
            if (depth == 0)
                return i;
            --depth;
            break;
        case ',':
            if (depth == 0)
                return i;
            break;
        default: break;
        }
    }
    return std::string_view::npos;
}

struct SafeCopyMembers {
    /** Members whose name and text value could be read, in file order. */
    QList<std::pair<QString, QString>> texts;
    /** False when anything of the file could not be read. */
    bool whole = true;
};

/**
 * The text members of a safe copy, read one by one: every member is an independent value, so one
 * that cannot be read (a number out of range, a broken escape) costs only itself. Reading stops at
 * damage that hides where the next member begins.
 */
SafeCopyMembers safeCopyMembers(std::string_view text)
{
    SafeCopyMembers members;
    try {
        const Json copy = json::parse(text);
        if (copy.is_object()) {
            for (const auto& [name, value] : copy.items())
                if (value.is_string())
                    members.texts.append({QString::fromStdString(name), json::toQString(value)});
            return members;
        }
    } catch (const JsonSyntaxError&) {
    }
    members.whole = false;

    std::size_t at = skipSpace(text, 0);
    if (at >= text.size() || text[at] != '{')
        return members;
    at = skipSpace(text, at + 1);
    while (at < text.size() && text[at] != '}') {
        if (text[at] != '"')
            return members;
        const std::size_t nameEnd = stringEnd(text, at);
        if (nameEnd == std::string_view::npos)
            return members;
        const std::string_view name = text.substr(at, nameEnd - at);
        at = skipSpace(text, nameEnd);
        if (at >= text.size() || text[at] != ':')
            return members;
        at = skipSpace(text, at + 1);
        if (at >= text.size())
            return members;
        const std::size_t end = text[at] == '"' ? stringEnd(text, at) : valueEnd(text, at);
        if (end == std::string_view::npos)
            return members;
        const std::string_view value = text.substr(at, end - at);
        try {
            const Json key = json::parse(name);
            const Json member = json::parse(value);
            if (key.is_string() && member.is_string())
                members.texts.append({json::toQString(key), json::toQString(member)});
        } catch (const JsonSyntaxError&) {
            // This member is lost to the restore; the kept file still holds it.
        }
        at = skipSpace(text, end);
        if (at < text.size() && text[at] == ',')
            at = skipSpace(text, at + 1);
        else if (at >= text.size() || text[at] != '}')
            return members;
    }
    return members;
}

/** Answers recorded before the journal is folded into a new snapshot, and its size in bytes. */
constexpr int foldEveryLines = 2000;
constexpr qint64 foldEveryBytes = 8 * 1024 * 1024;

const QString answersPrefix = QStringLiteral("qo.attempts.v1.");

bool writeAll(int fd, const std::string& bytes)
{
#ifdef Q_OS_UNIX
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
#else
    Q_UNUSED(fd);
    Q_UNUSED(bytes);
    return false;
#endif
}

QByteArray digestOf(std::string_view bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha1)
        .toHex();
}

struct JournalRead {
    /** The snapshot the journal continues, by the SHA-1 of its bytes; empty when unreadable. */
    QByteArray snapshot;
    /** Recorded batches in order: the key and the elements to add (without the brackets). */
    QList<std::pair<QString, QString>> appends;
    /** False when a whole line of it could not be read; a torn last line is not damage. */
    bool whole = true;
};

/**
 * Reads a journal: its first line names its snapshot, every further line is one recorded batch.
 * Each line stands alone, so a damaged one costs only itself; the last line counts only when its
 * line break was written, since a crash can cut it short.
 */
JournalRead readJournal(std::string_view text)
{
    JournalRead read;
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            break; // torn by a crash: never acknowledged
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        try {
            const Json value = json::parse(line);
            if (first) {
                first = false;
                const Json* name = value.is_object() ? json::member(value, "snapshot") : nullptr;
                if (!name || !name->is_string()) {
                    read.whole = false;
                    continue;
                }
                read.snapshot = QByteArray::fromStdString(name->get<std::string>());
                continue;
            }
            if (!value.is_array() || value.size() != 2 || !value[0].is_string() || !value[1].is_string()) {
                read.whole = false;
                continue;
            }
            const QString key = json::toQString(value[0]);
            const QString elements = json::toQString(value[1]);
            const Json batch = json::parse(value[1].get<std::string>());
            if (!key.startsWith(LocalStore::prefix) || !batch.is_array()) {
                read.whole = false;
                continue;
            }
            const qsizetype open = elements.indexOf(QLatin1Char('['));
            const qsizetype close = elements.lastIndexOf(QLatin1Char(']'));
            const QString inner = elements.mid(open + 1, close - open - 1).trimmed();
            if (!inner.isEmpty())
                read.appends.append({key, inner});
        } catch (const JsonSyntaxError&) {
            first = false;
            read.whole = false;
        } catch (const JsonTypeError&) {
            read.whole = false;
        }
    }
    return read;
}

/**
 * Answers in exactly the form this store writes them (compact, keys in their order, plain texts,
 * times as "yyyy-MM-ddTHH:mm:ss.zzzZ"), read without building a document: choosing a child reads
 * every answer the child ever gave. Anything else, damage included, gives none, and the caller
 * reads the list the general way, which names the fault.
 */
class CompactAttempts {
public:
    explicit CompactAttempts(std::string_view text) : m_text(text) {}

    std::optional<QList<Attempt>> read()
    {
        QList<Attempt> answers;
        if (!take('['))
            return std::nullopt;
        if (take(']'))
            return m_at == m_text.size() ? std::optional(answers) : std::nullopt;
        answers.reserve(qsizetype(m_text.size() / 256 + 1));
        for (;;) {
            Attempt answer;
            if (!take('{') || !text("\"id\":", answer.id, m_id) || !text(",\"child_id\":", answer.childId, m_child)
                || !text(",\"pack\":", answer.pack, m_pack) || !text(",\"item_id\":", answer.itemId, m_item)
                || !text(",\"section\":", answer.section, m_section)
                || !text(",\"chosen\":", answer.chosen, m_chosen) || !literal(",\"correct\":"))
                return std::nullopt;
            if (literal("true"))
                answer.correct = true;
            else if (literal("false"))
                answer.correct = false;
            else
                return std::nullopt;
            if (!literal(",\"ms\":") || !milliseconds(answer.ms) || !literal(",\"answered_at\":\"")
                || !time(answer.answeredAt) || !take('}'))
                return std::nullopt;
            answers.append(std::move(answer));
            if (take(']'))
                break;
            if (!take(','))
                return std::nullopt;
        }
        if (m_at != m_text.size())
            return std::nullopt;
        return answers;
    }

private:
    /** The last text read for a member, shared by the next answer that repeats it. */
    struct Last {
        std::string_view bytes;
        QString text;
    };

    bool take(char c)
    {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool literal(std::string_view expected)
    {
        if (m_text.substr(m_at, expected.size()) != expected)
            return false;
        m_at += expected.size();
        return true;
    }

    bool text(std::string_view name, QString& out, Last& last)
    {
        if (!literal(name) || !take('"'))
            return false;
        const std::size_t begin = m_at;
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"')
                break;
            if (c == '\\' || c < 0x20)
                return false;
            ++m_at;
        }
        if (m_at >= m_text.size())
            return false;
        const std::string_view bytes = m_text.substr(begin, m_at - begin);
        ++m_at;
        if (bytes != last.bytes || last.text.isNull()) {
            last.bytes = bytes;
            last.text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        }
        out = last.text;
        return true;
    }

    bool number(int digits, int& out)
    {
        out = 0;
        for (int i = 0; i < digits; ++i, ++m_at) {
            if (m_at >= m_text.size() || m_text[m_at] < '0' || m_text[m_at] > '9')
                return false;
            out = out * 10 + (m_text[m_at] - '0');
        }
        return true;
    }

    bool milliseconds(qint64& out)
    {
        // Up to a year of milliseconds, written without a sign, fraction or exponent.
        static constexpr qint64 longest = 366LL * 24 * 3600 * 1000;
        const std::size_t begin = m_at;
        out = 0;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9' && m_at - begin < 12)
            out = out * 10 + (m_text[m_at++] - '0');
        if (m_at == begin || (m_at - begin > 1 && m_text[begin] == '0') || out > longest)
            return false;
        return m_at < m_text.size() && (m_text[m_at] == ',' || m_text[m_at] == '}');
    }

    bool time(QDateTime& out)
    {
        int year, month, day, hour, minute, second, ms;
        if (!number(4, year) || !take('-') || !number(2, month) || !take('-') || !number(2, day) || !take('T')
            || !number(2, hour) || !take(':') || !number(2, minute) || !take(':') || !number(2, second)
            || !take('.') || !number(3, ms) || !literal("Z\""))
            return false;
        const QDate date(year, month, day);
        const QTime clock(hour, minute, second, ms);
        if (!date.isValid() || !clock.isValid())
            return false;
        out = QDateTime(date, clock, Qt::UTC);
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    Last m_id, m_child, m_pack, m_item, m_section, m_chosen;
};

} // namespace

/** The safe copy's files as the writer thread sees them; only that thread touches them. */
struct SafeCopyFiles {
    QString snapshot;
    QString journal;
    /** The open journal, or -1 until the first answer after a snapshot. */
    int fd = -1;
    /** The SHA-1 of the snapshot this run last wrote. */
    QByteArray digest;
    /** No journal line may be written until a snapshot has been written in this run. */
    bool broken = true;
    /** Set by the writer when a write failed, so that the store's next write folds. */
    std::atomic<bool> foldWanted{false};

    ~SafeCopyFiles() { closeJournal(); }

    void closeJournal()
    {
#ifdef Q_OS_UNIX
        if (fd >= 0)
            ::close(fd);
#endif
        fd = -1;
    }

    /** Writes a new snapshot of `values` and drops the journal it replaces. */
    void writeSnapshot(const QList<std::pair<QString, QString>>& values)
    {
        const QString temporary = snapshot + QStringLiteral(".tmp");
        try {
            std::string bytes = "{";
            for (const auto& [key, value] : values) {
                if (bytes.size() > 1)
                    bytes += ',';
                appendJsonString(bytes, key.toUtf8());
                bytes += ':';
                appendJsonString(bytes, value.toUtf8());
            }
            bytes += '}';

            const QString folder = QFileInfo(temporary).absolutePath();
            if (!QDir().mkpath(folder) || !writeDurably(temporary, bytes)) {
                QFile::remove(temporary);
                qWarning() << "Safe copy not written:" << temporary;
                foldWanted = true;
                return;
            }
            std::error_code error;
            std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                    std::filesystem::path(snapshot.toStdU16String()), error);
            if (error) {
                QFile::remove(temporary);
                qWarning() << "Safe copy not renamed:" << snapshot << error.message().c_str();
                foldWanted = true;
                return;
            }
            syncDirectory(folder);
            // The new snapshot holds everything the journal held; a journal left behind by a crash
            // right here names the old snapshot, so recovery knows not to replay it.
            closeJournal();
            if (QFile::exists(journal)) {
                QFile::remove(journal);
                syncDirectory(folder);
            }
            digest = digestOf(bytes);
            broken = false;
        } catch (const std::exception& error) {
            // The preferences stay the authority; the next change tries again.
            QFile::remove(temporary);
            qWarning() << "Safe copy not written:" << error.what();
            foldWanted = true;
        }
    }

    /** Adds one batch of answers to the journal and flushes it to the disk. */
    void writeJournal(const QByteArray& key, const QByteArray& elements)
    {
        if (broken) {
            foldWanted = true;
            return;
        }
#ifdef Q_OS_UNIX
        std::string line;
        if (fd < 0) {
            fd = ::open(QFile::encodeName(journal).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
            if (fd < 0) {
                qWarning() << "Safe-copy journal not opened:" << journal;
                broken = true;
                foldWanted = true;
                return;
            }
            line = "{\"snapshot\":\"" + digest.toStdString() + "\"}\n";
            syncDirectory(QFileInfo(journal).absolutePath());
        }
        appendJsonString(line += '[', key);
        line += ',';
        appendJsonString(line, '[' + elements + ']');
        line += "]\n";
        if (!writeAll(fd, line) || ::fdatasync(fd) != 0) {
            // What follows a torn line would be unreadable: the next write folds instead.
            qWarning() << "Safe-copy journal not written:" << journal;
            closeJournal();
            broken = true;
            foldWanted = true;
        }
#else
        Q_UNUSED(key);
        Q_UNUSED(elements);
        foldWanted = true;
#endif
    }
};

namespace {

} // namespace

QString LocalStore::attemptsKey(const QString& childId)
{
    return QStringLiteral("qo.attempts.v1.") + childId;
}

QString LocalStore::testsKey(const QString& childId)
{
    return QStringLiteral("qo.tests.v1.") + childId;
}

QString LocalStore::savedKey(const QString& childId)
{
    return QStringLiteral("qo.saved.v1.") + childId;
}

LocalStore::LocalStore(Preferences& preferences, std::optional<QString> safeCopyFile)
    : m_preferences(preferences), m_safeCopyFile(std::move(safeCopyFile))
{
    if (m_safeCopyFile) {
        m_files = std::make_shared<SafeCopyFiles>();
        m_files->snapshot = *m_safeCopyFile;
        m_files->journal = journalFile(*m_safeCopyFile);
        m_writer = std::make_unique<OrderedWriter>();
    }
}

LocalStore::~LocalStore() = default;

QString LocalStore::journalFile(const QString& safeCopyFile)
{
    const QFileInfo file(safeCopyFile);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".journal"));
}

QCoro::Task<std::unique_ptr<LocalStore>> LocalStore::open(Preferences& preferences,
                                                          std::optional<QString> safeCopyFile)
{
    std::unique_ptr<LocalStore> store(new LocalStore(preferences, std::move(safeCopyFile)));
    co_await store->recover();
    co_return store;
}

QCoro::Task<> LocalStore::flush()
{
    if (m_writer) {
        WriterDone done{m_writer->run([] {})};
        co_await done;
    }
}

LocalStore::Known LocalStore::known(const QString& key) const
{
    const auto text = m_preferences.value(key);
    if (!text)
        return {};
    const QStringView end = QStringView(*text).last(std::min<qsizetype>(text->size(), 128));
    return {text->size(), qHash(end)};
}

Json LocalStore::list(const QString& key) const
{
    const auto text = m_preferences.value(key);
    if (!text)
        return Json::array();
    Json value = checkedList(key, *text);
    m_known.insert(key, known(key));
    return value;
}

QCoro::Task<> LocalStore::settle(QCoro::Task<> stored, bool journal, QString key, QString elements)
{
    // A write the preferences refuse at once leaves the safe copy as it was.
    bool settled = false;
    if (stored.isReady()) {
        co_await std::move(stored);
        settled = true;
    }
    std::optional<WriterDone> copied;
    if (m_files && m_mayWriteSafeCopy) {
        if (journal && m_journalLines >= 0 && m_journalLines < foldEveryLines
            && m_journalBytes < foldEveryBytes && !m_files->foldWanted) {
            QByteArray bytes = elements.toUtf8();
            ++m_journalLines;
            m_journalBytes += bytes.size();
            copied = WriterDone{m_writer->run([files = m_files, k = key.toUtf8(), e = std::move(bytes)] {
                files->writeJournal(k, e);
            })};
        } else {
            copied = WriterDone{fold()};
        }
    }
    if (!settled)
        co_await std::move(stored);
    if (copied)
        co_await *copied;
}

QFuture<void> LocalStore::fold()
{
    m_journalLines = 0;
    m_journalBytes = 0;
    m_files->foldWanted = false;
    QStringList keys = m_preferences.keys();
    keys.sort();
    QList<std::pair<QString, QString>> values;
    values.reserve(keys.size());
    for (const auto& key : std::as_const(keys))
        if (key.startsWith(prefix))
            if (auto value = m_preferences.value(key))
                values.append({key, std::move(*value)});
    return m_writer->run([files = m_files, values = std::move(values)] { files->writeSnapshot(values); });
}

QCoro::Task<> LocalStore::set(QString key, QString text)
{
    QCoro::Task<> stored = m_preferences.setValue(key, text);
    co_await settle(std::move(stored), false, key, {});
}

QCoro::Task<> LocalStore::remove(QString key)
{
    m_known.remove(key);
    QCoro::Task<> stored = m_preferences.remove(key);
    co_await settle(std::move(stored), false, key, {});
}

QCoro::Task<> LocalStore::recover()
{
    if (!m_safeCopyFile)
        co_return;
    const QString journal = journalFile(*m_safeCopyFile);
    const bool hasSnapshot = QFileInfo::exists(*m_safeCopyFile);
    const bool hasJournal = QFileInfo::exists(journal);
    if (!hasSnapshot && !hasJournal)
        co_return;
    const QStringList keys = m_preferences.keys();
    if (std::any_of(keys.begin(), keys.end(), [](const QString& key) { return key.startsWith(prefix); }))
        co_return;

    const auto readWhole = [](const QString& path, QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError;
    };

    SafeCopyMembers members;
    QByteArray digest;
    if (hasSnapshot) {
        QByteArray bytes;
        if (readWhole(*m_safeCopyFile, bytes)) {
            const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
            members = safeCopyMembers(text);
            digest = digestOf(text);
        } else {
            members.whole = false;
        }
    }
    JournalRead read;
    if (hasJournal) {
        QByteArray bytes;
        if (readWhole(journal, bytes))
            read = readJournal(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        else
            read.whole = false;
    }

    // The snapshot's values, then each recorded batch added to the end of its list. A journal
    // that names another snapshot was already folded into this one by a run that ended before it
    // could remove the journal.
    QList<std::pair<QString, QString>> values;
    QHash<QString, qsizetype> index;
    for (auto& [key, value] : members.texts) {
        if (!key.startsWith(prefix))
            continue;
        if (const auto it = index.constFind(key); it != index.constEnd()) {
            values[*it].second = std::move(value);
        } else {
            index.insert(key, values.size());
            values.append({key, std::move(value)});
        }
    }
    if (!hasSnapshot || (!read.snapshot.isEmpty() && read.snapshot == digest)) {
        for (const auto& [key, elements] : std::as_const(read.appends)) {
            if (const auto it = index.constFind(key); it != index.constEnd()) {
                Preferences::addElements(values[*it].second, elements);
            } else {
                index.insert(key, values.size());
                values.append({key, QLatin1Char('[') + elements + QLatin1Char(']')});
            }
        }
    }
    for (const auto& [key, value] : std::as_const(values))
        co_await m_preferences.setValue(key, value);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!members.whole)
        keepAside(*m_safeCopyFile, QStringLiteral(".json"), now);
    if (!read.whole)
        keepAside(journal, QStringLiteral(".journal"), now);
}

void LocalStore::keepAside(const QString& path, const QString& suffix, const QDateTime& now)
{
    const QFileInfo file(path);
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString base = file.completeBaseName() + QStringLiteral("-unreadable-") + stamp;
    QString kept = file.absoluteDir().filePath(base + suffix);
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = file.absoluteDir().filePath(base + u'-' + QString::number(n) + suffix);
    QString where;
    if (QFile::rename(file.absoluteFilePath(), kept)) {
        where = kept;
    } else {
        // It cannot be moved: then it is not written over either, and the preferences carry on alone.
        where = file.absoluteFilePath();
        m_mayWriteSafeCopy = false;
    }
    if (!m_keptSafeCopy)
        m_keptSafeCopy = where;
    qWarning() << "The safe copy could not be read in full; it is kept as" << where;
}

QCoro::Task<Json> LocalStore::settings() const
{
    const auto text = m_preferences.value(settingsKey);
    if (!text)
        co_return Json::object();
    Json value = decode(settingsKey, *text);
    if (!value.is_object())
        damaged(settingsKey, std::string("it must be an object, not ") + json::describe(value));
    co_return value;
}

QCoro::Task<> LocalStore::saveSettings(Json settings)
{
    if (!settings.is_object())
        throw std::invalid_argument("The settings must be an object");
    co_await set(settingsKey, encode(settings));
}

QCoro::Task<QList<ChildProfile>> LocalStore::children() const
{
    co_return records<ChildProfile>(childrenKey, list(childrenKey));
}

QCoro::Task<> LocalStore::saveChild(ChildProfile profile)
{
    QList<ChildProfile> profiles = co_await children();
    const auto same = std::find_if(profiles.begin(), profiles.end(),
                                   [&](const ChildProfile& p) { return p.id == profile.id; });
    if (same != profiles.end())
        *same = std::move(profile);
    else
        profiles.append(std::move(profile));
    Json array = Json::array();
    for (const auto& p : std::as_const(profiles))
        array.push_back(p.toJson());
    co_await set(childrenKey, encode(array));
}

QCoro::Task<> LocalStore::deleteChild(QString childId)
{
    const QList<ChildProfile> profiles = co_await children();
    Json array = Json::array();
    for (const auto& p : profiles)
        if (p.id != childId)
            array.push_back(p.toJson());
    co_await set(childrenKey, encode(array));
    co_await remove(attemptsKey(childId));
    co_await remove(testsKey(childId));
    co_await remove(savedKey(childId));
}

QList<Attempt> LocalStore::decodeAttempts(const QString& key, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (auto answers = CompactAttempts(std::string_view(bytes.constData(), std::size_t(bytes.size()))).read())
        return std::move(*answers);
    return records<Attempt>(key, checkedList(key, text));
}

QCoro::Task<QList<Attempt>> LocalStore::attempts(QString childId) const
{
    const QString key = attemptsKey(childId);
    const auto text = m_preferences.value(key);
    if (!text)
        co_return QList<Attempt>();
    QList<Attempt> answers = decodeAttempts(key, *text);
    m_known.insert(key, known(key));
    co_return answers;
}

std::optional<QString> LocalStore::attemptsText(const QString& childId) const
{
    return m_preferences.value(attemptsKey(childId));
}

QCoro::Task<> LocalStore::append(QString key, QList<Json> additions)
{
    if (additions.isEmpty())
        co_return;
    bool readInFull = false;
    {
        // No copy of the text may outlive this block: the preferences append to it in place.
        const bool present = m_preferences.value(key).has_value();
        const auto seen = m_known.constFind(key);
        readInFull = present && (seen == m_known.constEnd() || *seen != known(key));
    }
    if (readInFull) {
        // Not read or written by this store yet, or changed behind its back: read it in full
        // (a damaged list throws here) and write it back whole.
        Json array = list(key);
        for (auto& record : additions)
            array.push_back(std::move(record));
        const QString text = encode(array);
        m_known.remove(key);
        QCoro::Task<> stored = m_preferences.setValue(key, text);
        co_await settle(std::move(stored), false, key, {});
        m_known.insert(key, known(key));
        co_return;
    }
    QString elements;
    for (const auto& record : std::as_const(additions)) {
        if (!elements.isEmpty())
            elements += QLatin1Char(',');
        elements += encode(record);
    }
    m_known.remove(key);
    QCoro::Task<> stored = m_preferences.append(key, elements);
    co_await settle(std::move(stored), key.startsWith(answersPrefix), key, elements);
    m_known.insert(key, known(key));
}

QCoro::Task<> LocalStore::addAttempt(Attempt attempt)
{
    QList<Json> records;
    records.append(attempt.toJson());
    co_await append(attemptsKey(attempt.childId), std::move(records));
}

QCoro::Task<> LocalStore::addAttempts(QList<Attempt> attempts)
{
    QStringList order;
    QHash<QString, QList<Json>> byChild;
    for (const auto& attempt : std::as_const(attempts)) {
        auto& group = byChild[attempt.childId];
        if (group.isEmpty())
            order.append(attempt.childId);
        group.append(attempt.toJson());
    }
    for (const auto& childId : std::as_const(order))
        co_await append(attemptsKey(childId), byChild.value(childId));
}

QCoro::Task<QList<TestResult>> LocalStore::testResults(QString childId) const
{
    const QString key = testsKey(childId);
    co_return records<TestResult>(key, list(key));
}

QCoro::Task<> LocalStore::addTestResult(TestResult result)
{
    QList<Json> records;
    records.append(result.toJson());
    co_await append(testsKey(result.childId), std::move(records));
}

QCoro::Task<QStringList> LocalStore::saved(QString childId) const
{
    const QString key = savedKey(childId);
    const auto text = m_preferences.value(key);
    if (!text)
        co_return QStringList();
    const Json value = decode(key, *text);
    if (!value.is_array())
        damaged(key, std::string("it must be a list, not ") + json::describe(value));
    QStringList ids;
    QSet<QString> seen;
    for (const auto& element : value) {
        if (!element.is_string())
            damaged(key, std::string("its entries must be texts, not ") + json::describe(element));
        QString id = json::toQString(element);
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(std::move(id));
        }
    }
    co_return ids;
}

QCoro::Task<> LocalStore::setSaved(QString childId, QStringList ids)
{
    ids.removeDuplicates();
    co_await set(savedKey(childId), encode(json::fromQStringList(ids)));
}

QCoro::Task<> LocalStore::deleteAll()
{
    const QStringList keys = m_preferences.keys();
    for (const auto& key : keys)
        if (key.startsWith(prefix))
            co_await remove(key);
}

} // namespace quorla
