// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include "platform/preferences.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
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
}

QCoro::Task<std::unique_ptr<LocalStore>> LocalStore::open(Preferences& preferences,
                                                          std::optional<QString> safeCopyFile)
{
    std::unique_ptr<LocalStore> store(new LocalStore(preferences, std::move(safeCopyFile)));
    co_await store->recover();
    co_return store;
}

Json LocalStore::list(const QString& key) const
{
    const auto text = m_preferences.value(key);
    if (!text)
        return Json::array();
    Json value = decode(key, *text);
    if (!value.is_array())
        damaged(key, std::string("it must be a list, not ") + json::describe(value));
    for (const auto& element : value)
        if (!element.is_object())
            damaged(key, std::string("its entries must be objects, not ") + json::describe(element));
    return value;
}

QCoro::Task<> LocalStore::set(QString key, QString text)
{
    co_await m_preferences.setValue(key, text);
    writeSafeCopy();
}

QCoro::Task<> LocalStore::remove(QString key)
{
    m_written.remove(key);
    co_await m_preferences.remove(key);
    writeSafeCopy();
}

void LocalStore::writeSafeCopy() const
{
    if (!m_safeCopyFile || !m_mayWriteSafeCopy)
        return;
    const QString target = *m_safeCopyFile;
    const QString temporary = target + QStringLiteral(".tmp");
    try {
        QStringList keys = m_preferences.keys();
        keys.sort();
        std::string bytes = "{";
        for (const auto& key : std::as_const(keys)) {
            if (!key.startsWith(prefix))
                continue;
            if (const auto value = m_preferences.value(key)) {
                if (bytes.size() > 1)
                    bytes += ',';
                appendJsonString(bytes, key.toUtf8());
                bytes += ':';
                appendJsonString(bytes, value->toUtf8());
            }
        }
        bytes += '}';

        const QString folder = QFileInfo(temporary).absolutePath();
        if (!QDir().mkpath(folder) || !writeDurably(temporary, bytes)) {
            QFile::remove(temporary);
            qWarning() << "Safe copy not written:" << temporary;
            return;
        }
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(target.toStdU16String()), error);
        if (error) {
            QFile::remove(temporary);
            qWarning() << "Safe copy not renamed:" << target << error.message().c_str();
            return;
        }
        syncDirectory(folder);
    } catch (const std::exception& error) {
        // The preferences stay the authority; the next change tries again.
        QFile::remove(temporary);
        qWarning() << "Safe copy not written:" << error.what();
    }
}

QCoro::Task<> LocalStore::recover()
{
    if (!m_safeCopyFile || !QFileInfo::exists(*m_safeCopyFile))
        co_return;
    const QStringList keys = m_preferences.keys();
    if (std::any_of(keys.begin(), keys.end(), [](const QString& key) { return key.startsWith(prefix); }))
        co_return;

    SafeCopyMembers members;
    {
        QFile file(*m_safeCopyFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError)
                members = safeCopyMembers(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            else
                members.whole = false;
        } else {
            members.whole = false;
        }
    }
    for (const auto& [key, value] : std::as_const(members.texts))
        if (key.startsWith(prefix))
            co_await m_preferences.setValue(key, value);
    if (!members.whole)
        keepAside(QDateTime::currentDateTimeUtc());
}

void LocalStore::keepAside(const QDateTime& now)
{
    const QFileInfo file(*m_safeCopyFile);
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString kept = file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral("-unreadable-")
                                               + stamp + QStringLiteral(".json"));
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral("-unreadable-")
                                           + stamp + u'-' + QString::number(n) + QStringLiteral(".json"));
    if (QFile::rename(file.absoluteFilePath(), kept)) {
        m_keptSafeCopy = kept;
    } else {
        // It cannot be moved: then it is not written over either, and the preferences carry on alone.
        m_keptSafeCopy = file.absoluteFilePath();
        m_mayWriteSafeCopy = false;
    }
    qWarning() << "The safe copy could not be read in full; it is kept as" << *m_keptSafeCopy;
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

QCoro::Task<QList<Attempt>> LocalStore::attempts(QString childId) const
{
    const QString key = attemptsKey(childId);
    co_return records<Attempt>(key, list(key));
}

QCoro::Task<> LocalStore::append(QString key, QList<Json> additions)
{
    QString text;
    const auto current = m_preferences.value(key);
    const auto written = m_written.constFind(key);
    if (current && written != m_written.constEnd() && !additions.isEmpty()
        && (current->isSharedWith(*written) || *current == *written)) {
        // The compact encoding of a list is "[" + its encoded elements joined by "," + "]",
        // so the new text is exactly what decoding, appending and encoding would give.
        QString tail;
        for (const auto& record : std::as_const(additions))
            tail += QLatin1Char(',') + encode(record);
        const QStringView head = QStringView(*current).chopped(1);
        text.reserve(head.size() + tail.size() + 1);
        text.append(head);
        text.append(head.size() == 1 ? QStringView(tail).mid(1) : QStringView(tail));
        text.append(QLatin1Char(']'));
    } else {
        Json array = list(key);
        for (auto& record : additions)
            array.push_back(std::move(record));
        text = encode(array);
    }
    m_written.remove(key);
    co_await set(key, text);
    m_written.insert(key, text);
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
