// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup.h"
#include "numbers.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtConcurrent>

namespace quorla {

namespace {

// Writes all children with their answers, test results and saved ids into one JSON text, and
// merges such a text back into a store. An import goes through fixed stages: check the kind and
// schema, parse everything into a ParsedBackup, read what the store already holds, and only then
// write. Nothing is written until the stages before have succeeded. The merge goes by record ids:
// it adds what is new, overwrites profiles and deletes nothing, so importing the same file twice
// adds no answers or results twice.
const char* const backupKind = "quorla-progress";
constexpr qint64 backupSchema = 1;
constexpr qsizetype longestPhoto = 200000;

/** A profile, answer or list the import cannot accept; reported as a damaged file. */
struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file in checked form. The three hashes are keyed by child id and hold only ids that
// also appear in the children list.
struct ParsedBackup {
    QList<ChildProfile> children;
    QHash<QString, QList<Attempt>> attempts;
    QHash<QString, QList<TestResult>> tests;
    QHash<QString, QStringList> saved;
};

// A missing key counts as an empty list, but a value of another type is damage.
const Json& listOrEmpty(const Json& document, std::string_view key)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const Json empty = Json::array();
    const Json* value = json::member(document, key);
    if (!value)
        return empty;
    if (!value->is_array())
        throw BadRecord(std::string(key) + " is not a list");
    return *value;
}

// Returns the child id of a record that belongs to an imported child, or none to skip it unread.
std::optional<QString> importedChild(const Json& element, const QSet<QString>& ids)
{
    if (!element.is_object())
        throw BadRecord("a record is not an object");
    const Json* childId = json::member(element, "child_id");
    // A record without a child id in text form is skipped like one of an unknown child; only an
    // element that is no object at all spoils the file.
    if (!childId || !childId->is_string())
        return std::nullopt;
    QString id = json::toQString(*childId);
    if (!ids.contains(id))
        return std::nullopt;
    return id;
}

// The children have to be read first, since their ids decide which of the other records are looked
// at. A malformed answer of a child not in the file therefore does no harm, while one of a listed
// child fails the import.
ParsedBackup parse(const Json& document)
{
    ParsedBackup backup;
    QSet<QString> ids;
    for (const auto& element : listOrEmpty(document, "children")) {
        if (!element.is_object())
            throw BadRecord("a profile is not an object");
        backup.children.append(backup_detail::checked(ChildProfile::fromJson(element)));
        ids.insert(backup.children.last().id);
    }
    for (const auto& element : listOrEmpty(document, "attempts"))
        if (const auto child = importedChild(element, ids))
            backup.attempts[*child].append(Attempt::fromJson(element));
    for (const auto& element : listOrEmpty(document, "tests"))
        if (const auto child = importedChild(element, ids))
            backup.tests[*child].append(TestResult::fromJson(element));
    if (const Json* saved = json::member(document, "saved")) {
        if (!saved->is_object())
            throw BadRecord("saved is not an object");
        for (const auto& [name, value] : saved->items()) {
            const QString childId = QString::fromStdString(name);
            if (!ids.contains(childId))
                continue;
            if (!value.is_array())
                throw BadRecord("a saved list is not a list");
            QStringList list;
            for (const auto& id : value) {
                if (!id.is_string())
                    throw BadRecord("a saved id is not a text");
                list.append(json::toQString(id));
            }
            // An id repeated in the file is kept once, at its first place.
            list.removeDuplicates();
            backup.saved.insert(childId, list);
        }
    }
    return backup;
}

/** What reading a backup's text found: the records, or what is wrong with the file. */
struct ReadBackup {
    ParsedBackup backup;
    std::exception_ptr failure;
};

ParsedBackup parseText(const QString& text)
{
    Json document;
    try {
        document = json::parse(text);
    } catch (const JsonSyntaxError&) {
        throw BackupFormatException(BackupFormatException::notProgressFile);
    }
    const Json* kind = json::member(document, "kind");
    if (!document.is_object() || !kind || !kind->is_string() || *kind != backupKind)
        throw BackupFormatException(BackupFormatException::notProgressFile);
    const Json* schema = json::member(document, "schemaVersion");
    // 1.0 is the same version as 1; a version too large for 64 bits is newer all the same.
    if (!schema || !json::isWholeNumber(*schema) || json::truncatedInteger(*schema) > backupSchema)
        throw BackupFormatException(BackupFormatException::newerVersion);
    try {
        return parse(document);
    } catch (const BadRecord&) {
        throw BackupFormatException(BackupFormatException::damaged);
    } catch (const JsonTypeError&) {
        throw BackupFormatException(BackupFormatException::damaged);
    }
}

/** Pure work on the text, for a worker thread: what it throws travels back with the result. */
ReadBackup readBackup(const QString& text)
{
    ReadBackup read;
    try {
        read.backup = parseText(text);
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

/** Answers stored per write: each write stays short, so the window keeps drawing between them. */
constexpr qsizetype answersPerWrite = 4000;

} // namespace

namespace backup_detail {

// Wants at least one character of the alphabet and at most two "=" at the end: "YWI=" passes, an
// empty text or "YW=I" does not.
bool isBase64(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    // A final line break would slip past "$", which also matches before one.
    return !text.endsWith(QLatin1Char('\n')) && pattern.match(text).hasMatch();
}

// Returns the profile with its nickname cleaned, or throws BadRecord if one field fails. A profile
// without a photo is fine; with one, the limit counts characters of the encoded text, so 200,000
// pass and 200,001 do not.
ChildProfile checked(const ChildProfile& profile)
{
    // Ids become parts of store keys: only the form this application gives them is taken.
    const bool valid = isRecordId(profile.id) && !ChildProfile::checkNickname(profile.nickname)
                       && avatarKeys().contains(profile.avatar)
                       && (!profile.photo
                           || (profile.photo->size() <= longestPhoto && isBase64(*profile.photo)))
                       && gradeKeys().contains(profile.grade)
                       && std::any_of(testNames().begin(), testNames().end(),
                                      [&](const auto& test) { return test.first == profile.test; });
    if (!valid)
        throw BadRecord("bad profile");
    return profile.copyWith(ChildProfile::cleanNickname(profile.nickname));
}

} // namespace backup_detail

// The store is held by reference across several waits and must outlive the task.
QCoro::Task<QString> exportHousehold(const LocalStore& store, QDateTime now)
{
    const QList<ChildProfile> children = co_await store.children();
    Json document = Json::object();
    document["kind"] = backupKind;
    document["schemaVersion"] = backupSchema;
    document["exported_at"] = dateTimeText(now);
    Json profiles = Json::array();
    Json attempts = Json::array();
    Json tests = Json::array();
    Json saved = Json::object();
    for (const auto& child : children) {
        profiles.push_back(child.toJson());
        for (const auto& attempt : co_await store.attempts(child.id))
            attempts.push_back(attempt.toJson());
        for (const auto& result : co_await store.testResults(child.id))
            tests.push_back(result.toJson());
        // Written for each child even when the list is empty, with the child's id as the key,
        // which is how parse() finds its owner again.
        saved[child.id.toStdString()] = json::fromQStringList(co_await store.saved(child.id));
    }
    document["children"] = std::move(profiles);
    document["attempts"] = std::move(attempts);
    document["tests"] = std::move(tests);
    document["saved"] = std::move(saved);
    // Indents by one space and leaves letters beyond ASCII as they are. With "replace", a broken
    // UTF-8 sequence in a stored text becomes a replacement character; the default would throw and
    // lose the whole export.
    const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace);
    co_return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Uses the local day, so a file saved shortly after midnight carries the date the user sees, even
// where UTC is still on the day before.
QString backupFileName(const QDateTime& time)
{
    return QStringLiteral("quorla-progress-") + time.toLocalTime().date().toString(Qt::ISODate)
           + QStringLiteral(".json");
}

QCoro::Task<ImportResult> importHousehold(LocalStore& store, QString text,
                                          std::function<void(double)> progress)
{
    const auto report = [&progress](double share) {
        if (progress)
            progress(share);
    };
    report(0);
    // A large file takes most of a second to decode and check: a worker does it, and the window
    // goes on drawing meanwhile.
    ReadBackup read = co_await QtConcurrent::run(readBackup, std::move(text));
    if (read.failure)
        std::rethrow_exception(read.failure);
    ParsedBackup backup = std::move(read.backup);
    report(importReadShare);

    // Everything stored that the merge depends on is read before the first write: a damaged
    // stored value stops the import while the household is still as it was.
    struct StoredChild {
        QSet<QString> attempts;
        QSet<QString> tests;
        QStringList saved;
    };
    QSet<QString> stored;
    for (const auto& child : co_await store.children())
        stored.insert(child.id);
    QHash<QString, StoredChild> before;
    for (const auto& child : std::as_const(backup.children)) {
        StoredChild& known = before[child.id];
        for (const auto& attempt : co_await store.attempts(child.id))
            known.attempts.insert(attempt.id);
        for (const auto& test : co_await store.testResults(child.id))
            known.tests.insert(test.id);
        known.saved = co_await store.saved(child.id);
    }

    qsizetype toWrite = 0;
    for (const auto& child : std::as_const(backup.children))
        toWrite += backup.attempts.value(child.id).size();
    qsizetype written = 0;

    ImportResult result;
    for (const auto& child : std::as_const(backup.children)) {
        const bool known = stored.contains(child.id);
        co_await store.saveChild(child);
        ++(known ? result.updated : result.children);
        stored.insert(child.id);
    }

    for (const auto& child : std::as_const(backup.children)) {
        StoredChild& known = before[child.id];
        // The new answers are gathered part by part, each part written before the next is
        // gathered: a child's tens of thousands at once would hold up the window as long.
        const QList<Attempt> inFile = backup.attempts.value(child.id);
        QList<Attempt> part;
        for (qsizetype i = 0; i < inFile.size(); ++i) {
            const Attempt& attempt = inFile.at(i);
            if (!known.attempts.contains(attempt.id)) {
                known.attempts.insert(attempt.id);
                part.append(attempt);
            }
            if (part.isEmpty() || (part.size() < answersPerWrite && i + 1 < inFile.size()))
                continue;
            co_await store.addAttempts(part);
            result.attempts += int(part.size());
            written += part.size();
            part.clear();
            report(importReadShare + (1 - importReadShare) * double(written) / double(std::max<qsizetype>(1, toWrite)));
            // Each part's write may finish before the event loop comes round again, and the next
            // part would then follow in the same pass: a timer lets the window draw in between.
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }

        for (const auto& test : backup.tests.value(child.id))
            if (!known.tests.contains(test.id)) {
                known.tests.insert(test.id);
                co_await store.addTestResult(test);
                ++result.tests;
            }

        const QStringList imported = backup.saved.value(child.id);
        if (!imported.isEmpty()) {
            QStringList ids = known.saved;
            for (const auto& id : imported)
                if (!ids.contains(id))
                    ids.append(id);
            co_await store.setSaved(child.id, ids);
            known.saved = ids;
        }
    }
    // A hundred thousand records, and the ids of every stored answer, take a while to free as
    // well: a worker lets them go.
    const QFuture<void> freed =
        QtConcurrent::run([dropped = std::move(backup), ids = std::move(before)]() mutable {
            dropped = {};
            ids = {};
        });
    Q_UNUSED(freed);
    report(1);
    co_return result;
}

QString importSummary(const ImportResult& result)
{
    return QStringLiteral("Imported ") + countOf(result.children, "new child", "new children")
           + QStringLiteral(", ") + countOf(result.updated, "updated child", "updated children")
           + QStringLiteral(", ") + countOf(result.attempts, "new answer", "new answers")
           + QStringLiteral(" and ") + countOf(result.tests, "practice test", "practice tests")
           + QLatin1Char('.');
}

} // namespace quorla
