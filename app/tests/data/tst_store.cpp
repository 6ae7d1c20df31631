// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"
#include "store_fixtures.h"

#include "../fakes/memory_preferences.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so tests that care
// about presence check QFile::exists as well.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must already exist, since opening for writing does not create it. A failed QVERIFY
// returns from this helper only: the test is marked failed, but its caller runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives the expected content of a safe copy: the preferences whose key starts with "qo.". Keys of
// other programs, such as "other.app", are left out because the store must neither copy nor delete
// them.
QMap<QString, QString> ownKeys(const MemoryPreferences& preferences)
{
    QMap<QString, QString> own;
    for (auto it = preferences.values.begin(); it != preferences.values.end(); ++it)
        if (it.key().startsWith(QLatin1String("qo.")))
            own.insert(it.key(), it.value());
    return own;
}

// Reads the snapshot file alone, not the journal, so it equals the preferences only after a write
// that was folded into the snapshot. Use restored() when answers may still be in the journal. Each
// value must be a JSON text; get<std::string>() throws on anything else.
QMap<QString, QString> safeCopy(const QString& path)
{
    const Json copy = Json::parse(readAll(path).toStdString());
    QMap<QString, QString> values;
    for (const auto& [key, value] : copy.items())
        values.insert(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
    return values;
}

/** What a store restores from the safe copy (snapshot and journal) into emptied preferences. */
QMap<QString, QString> restored(const QString& path)
{
    // Recovery runs inside open() and only when no "qo." key is present, hence the fresh
    // preferences. The store itself is not used afterwards; what it put into them is the result.
    MemoryPreferences emptied;
    auto store = run(LocalStore::open(emptied, path));
    return emptied.values;
}

// The first line is the header that names the snapshot, and each answer added after it takes one
// more line. One answer therefore gives a size of 2.
QStringList journalLines(const QString& path)
{
    QStringList lines = QString::fromUtf8(readAll(LocalStore::journalFile(path))).split(QLatin1Char('\n'));
    // The text after the final line break is an empty piece and must not be counted as a line.
    lines.removeAll(QString());
    return lines;
}

// Gives 40 lower-case hex digits, the form in which the journal's header names the snapshot it
// belongs to.
QByteArray sha1Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

} // namespace

class TestStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set anew by init() before each test and each data row, so no row sees the files of another.
    QString m_file;

private Q_SLOTS:
    void initTestCase()
    {
        // Sends standard locations to Qt's test folders, so that code asking for them does not
        // touch the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        // A failure here stops the whole run, as Qt Test runs no test function after a failed
        // initTestCase().
        QVERIFY(m_dir.isValid());
    }

    // Runs before each data row too. The row's tag becomes part of the folder name, as in
    // "recoverynot an object"; a test without rows has a null tag, which adds nothing. Tags must
    // therefore be usable in file names.
    void init()
    {
        // Each test writes its safe copy into a folder that does not exist yet.
        m_file = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction())
                                + QString::fromLatin1(QTest::currentDataTag())
                                + QStringLiteral("/support/household-safe-copy.json"));
    }

    void recovery_data()
    {
        // "file" holds the bytes of the safe copy, "present" the keys set before opening,
        // "restored" all keys expected afterwards, and "kept" whether the copy is moved aside as
        // unreadable. The expected keys are listed in sorted order because the comparison depends
        // on order.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<bool>("kept");

        // Of these five members three come back: "other.key" lacks the prefix and "qo.count" is a
        // number, not a text. Neither makes the copy count as unreadable, so "kept" stays false in
        // the rows that use it.
        const QByteArray full = "{\"other.key\":\"x\",\"qo.settings.v1\":\"{\\\"palette\\\":\\\"ocean\\\"}\","
                                "\"qo.children.v1\":\"[]\",\"qo.count\":5,\"qo.saved.v1.c\":\"[\\\"i\\\"]\"}";
        QTest::newRow("empty store restores qo texts only")
            << full << QStringList() << QStringList{"qo.children.v1", "qo.saved.v1.c", "qo.settings.v1"} << false;
        QTest::newRow("foreign keys do not block recovery")
            << full << QStringList{"someone.else"}
            << QStringList{"qo.children.v1", "qo.saved.v1.c", "qo.settings.v1", "someone.else"} << false;
        // A single "qo." key means the store is in use, so nothing is merged in: the children and
        // saved items in the file stay out.
        QTest::newRow("one own key blocks recovery")
            << full << QStringList{"qo.settings.v1"} << QStringList{"qo.settings.v1"} << false;
        // What can be read of an unreadable copy is restored; the copy itself is kept aside.
        QTest::newRow("cut off after a whole member")
            << QByteArray("{\"qo.children.v1\": \"[]\"") << QStringList() << QStringList{"qo.children.v1"} << true;
        QTest::newRow("not an object") << QByteArray(R"(["qo.children.v1"])") << QStringList()
                                       << QStringList() << true;
        // The length is given because the bytes end in two zeros; without it the array would stop
        // at the first zero, after 8 bytes instead of 10.
        QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << QStringList()
                                        << QStringList() << true;
        // 1e999 is valid JSON grammar but too large for a double, whose limit is about 1.8e308.
        // The members before and after it must both survive.
        QTest::newRow("one number beyond a double among good members")
            << QByteArray("{\"qo.children.v1\":\"[]\",\"qo.x\":1e999,\"qo.saved.v1.c\":\"[\\\"i\\\"]\"}")
            << QStringList() << QStringList{"qo.children.v1", "qo.saved.v1.c"} << true;
        // The brackets balance, so depth is the only thing wrong with this member. Recovery has to
        // get past all 200,000 of them to find the good member behind.
        QTest::newRow("one member nested too deep")
            << QByteArray("{\"qo.deep\":") + QByteArray(100'000, '[') + QByteArray(100'000, ']')
                   + ",\"qo.saved.v1.c\":\"[\\\"i\\\"]\"}"
            << QStringList() << QStringList{"qo.saved.v1.c"} << true;
        // The file contains \x, which is not a JSON escape. The end of the damaged text must still
        // be found for the next member to be read.
        QTest::newRow("a broken escape costs its member only")
            << QByteArray("{\"qo.settings.v1\":\"\\x\",\"qo.saved.v1.c\":\"[\\\"i\\\"]\"}") << QStringList()
            << QStringList{"qo.saved.v1.c"} << true;
    }

    void recovery()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, present);
        // This local list hides the helper function restored() for the rest of the test.
        QFETCH(QStringList, restored);
        QFETCH(bool, kept);
        const QDir folder = QFileInfo(m_file).absoluteDir();
        // init() only names the folder, and writeFile() cannot create it.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        writeFile(m_file, file);

        MemoryPreferences preferences;
        // The value "{}" differs from those in the file, but only the keys are compared below.
        for (const auto& key : present)
            preferences.values.insert(key, QStringLiteral("{}"));
        // Recovery happens during this call; the checks that follow look at the preferences and
        // the folder it leaves behind.
        auto store = run(LocalStore::open(preferences, m_file));
        QCOMPARE(preferences.keys(), restored);
        if (restored.contains(QLatin1String("qo.saved.v1.c")))
            QCOMPARE(run(store->saved(QStringLiteral("c"))), QStringList{"i"});

        // The star stands for the changing part of the name. The ending matters: a journal put
        // aside ends in ".journal" and is not matched here.
        const QStringList aside = folder.entryList({QStringLiteral("household-safe-copy-unreadable-*.json")});
        if (!kept) {
            // Restoring writes the preferences only; the file stays as it was.
            QCOMPARE(readAll(m_file), file);
            QVERIFY(aside.isEmpty());
            QVERIFY(!store->keptSafeCopy());
            return;
        }
        // A copy that could not be read in full is never written over: it keeps its bytes under
        // a dated name, and the next write makes a new safe copy beside it.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(store->keptSafeCopy(), folder.filePath(aside.first()));
        QCOMPARE(readAll(folder.filePath(aside.first())), file);
        // A settings change is written to the snapshot at once, so safeCopy() can be compared with
        // the preferences without regard to a journal.
        run(store->saveSettings(Json::parse(R"({"palette": "berry"})")));
        QCOMPARE(safeCopy(m_file), ownKeys(preferences));
        QCOMPARE(readAll(folder.filePath(aside.first())), file);
    }

    // Neither the file nor its folder exists here. Opening and reading must give empty results
    // without an error, and must not create the file: only a write does that.
    void missingSafeCopyOpensEmpty()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, m_file));
        QVERIFY(run(store->children()).isEmpty());
        QVERIFY(run(store->settings()) == Json::object());
        QVERIFY(run(store->saved(QStringLiteral("c"))).isEmpty());
        QVERIFY(!QFile::exists(m_file));
    }

    void safeCopyFollowsEveryWrite()
    {
        MemoryPreferences preferences;
        preferences.values.insert(QStringLiteral("other.app"), QStringLiteral("kept"));
        auto store = run(LocalStore::open(preferences, m_file));

        // Run after each kind of change. It recovers into empty preferences instead of reading the
        // snapshot, so it also holds after an answer, when the newest data is in the journal. The
        // step name is the failure message, and a failure leaves only the lambda, not the test.
        const auto check = [&](const char* step) {
            QVERIFY2(QFile::exists(m_file), step);
            // A leftover temporary file would mean that replacing the safe copy was not carried
            // through.
            QVERIFY2(!QFile::exists(m_file + QStringLiteral(".tmp")), step);
            QVERIFY2(restored(m_file) == ownKeys(preferences), step);
        };
        run(store->saveSettings(Json::parse(R"({"readAloud": false, "palette": "berry"})")));
        check("settings");
        run(store->saveChild(child(QStringLiteral("c1"))));
        run(store->saveChild(child(QStringLiteral("c2"), QStringLiteral("Ava"))));
        check("children");
        // Taken just before the first answer, to show below that adding an answer leaves these
        // bytes alone.
        const QByteArray snapshot = readAll(m_file);
        run(store->addAttempt(attempt(QStringLiteral("a1"), QStringLiteral("c1"))));
        check("attempt");
        // An answer goes to the journal only; any other change folds it into the snapshot.
        QCOMPARE(readAll(m_file), snapshot);
        // The header and the line for a1.
        QCOMPARE(journalLines(m_file).size(), 2);
        run(store->addTestResult(testResult(QStringLiteral("t1"), QStringLiteral("c2"))));
        check("test");
        run(store->setSaved(QStringLiteral("c1"), {QStringLiteral("i2"), QStringLiteral("i1")}));
        check("saved");
        run(store->deleteChild(QStringLiteral("c1")));
        check("delete child");
        // Both the answer and the saved items of c1 are gone with the child. The test result stays
        // because it belongs to c2, who is still in the children list.
        QCOMPARE(ownKeys(preferences).keys(),
                 (QStringList{"qo.children.v1", "qo.settings.v1", "qo.tests.v1.c2"}));

        // Puts a journal in place again, so that deleteAll() has one to remove. If it stayed
        // behind, its answers could return at the next recovery.
        run(store->addAttempt(attempt(QStringLiteral("a2"), QStringLiteral("c2"))));
        QVERIFY(QFile::exists(LocalStore::journalFile(m_file)));
        run(store->deleteAll());
        check("delete all");
        // The snapshot is emptied to an object without members, not removed.
        QCOMPARE(readAll(m_file), QByteArray("{}"));
        QVERIFY(!QFile::exists(LocalStore::journalFile(m_file)));
        QVERIFY(run(store->children()).isEmpty());
        QVERIFY(run(store->settings()) == Json::object());
        QCOMPARE(preferences.values, (QMap<QString, QString>{{"other.app", "kept"}}));

        // The restored store reads back what was written before.
        run(store->saveChild(child(QStringLiteral("c3"))));
        MemoryPreferences emptied;
        auto reopened = run(LocalStore::open(emptied, m_file));
        QCOMPARE(run(reopened->children()), QList<ChildProfile>{child(QStringLiteral("c3"))});
    }

    void journalRecovery_data()
    {
        // "damage" is one of the words "middle", "stale" and "header", which journalRecovery()
        // turns into an edit of the file, or else raw bytes added to its end; empty bytes leave
        // the journal as written. "answers" lists the ids expected back, and "kept" tells whether
        // the journal is put aside.
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("kept");

        // The journal as written holds a1, a2 and a3 after a snapshot of c1 without answers.
        QTest::newRow("snapshot then journal") << true << QByteArray() << QStringList{"a1", "a2", "a3"} << false;
        // With the snapshot file gone the header has nothing to be checked against, and the
        // journal alone still yields its answers.
        QTest::newRow("journal without a snapshot") << false << QByteArray() << QStringList{"a1", "a2", "a3"}
                                                    << false;
        // These bytes stop in the middle of a text and have no line break, as after an interrupted
        // append. That is an expected ending: the whole lines count and the journal is not put
        // aside.
        QTest::newRow("torn last line") << true << QByteArray("[\"qo.attempts.v1.c1\",\"[{\\\"id\\\"")
                                        << QStringList{"a1", "a2", "a3"} << false;
        // Only a2 is lost. Each line carries its own answer, so a3 can be read although the line
        // before it is bad.
        QTest::newRow("damaged middle line") << true << QByteArray("middle") << QStringList{"a1", "a3"} << true;
        // The header is readable but names another snapshot, so the answers must not be added to
        // this one. Nothing was unreadable, so nothing is put aside.
        QTest::newRow("journal of an earlier snapshot") << true << QByteArray("stale") << QStringList() << false;
        // Without its header the journal cannot be matched to the snapshot, so its answers are not
        // used, but its bytes are kept. In the next row there is no snapshot to contradict, and
        // the same lines are used.
        QTest::newRow("unreadable first line") << true << QByteArray("header") << QStringList() << true;
        QTest::newRow("unreadable first line, no snapshot")
            << false << QByteArray("header") << QStringList{"a1", "a2", "a3"} << true;
    }

    void journalRecovery()
    {
        QFETCH(bool, snapshot);
        QFETCH(QByteArray, damage);
        QFETCH(QStringList, answers);
        QFETCH(bool, kept);
        const QString c1 = QStringLiteral("c1");
        const QString journal = LocalStore::journalFile(m_file);
        {
            // The block ends the first store's life before the files are changed by hand.
            MemoryPreferences preferences;
            auto store = run(LocalStore::open(preferences, m_file));
            // Saving the child writes the snapshot; the three answers after it go to the journal
            // alone. That gives the 4 lines checked below: a header, a1, a2 and a3.
            run(store->saveChild(child(c1)));
            for (const char* id : {"a1", "a2", "a3"})
                run(store->addAttempt(attempt(QString::fromLatin1(id), c1)));
        }
        QStringList lines = journalLines(m_file);
        QCOMPARE(lines.size(), 4);
        // The header holds the SHA-1 of the snapshot's exact bytes, so any change to the snapshot
        // file cuts the journal off from it.
        QCOMPARE(lines.first(), QStringLiteral("{\"snapshot\":\"%1\"}").arg(QString::fromLatin1(sha1Hex(readAll(m_file)))));
        QByteArray bytes = readAll(journal);
        // lines[2] is a2, as the header is lines[0]. Its replacement is a well-formed line whose
        // inner text holds a number beyond a double, so the fault shows only when that text is
        // parsed. "stale" swaps the checksum for 40 other hex digits, and "header" leaves an
        // object that is never closed.
        if (damage == "middle")
            bytes.replace(lines[2].toUtf8(), "[\"qo.attempts.v1.c1\",\"[{\\\"id\\\":1e999}]\"]");
        else if (damage == "stale")
            bytes.replace(sha1Hex(readAll(m_file)), QByteArray(40, 'a'));
        else if (damage == "header")
            bytes.replace(lines[0].toUtf8(), "{\"snapshot\":");
        else
            bytes += damage;
        writeFile(journal, bytes);
        if (!snapshot)
            QVERIFY(QFile::remove(m_file));

        MemoryPreferences emptied;
        auto store = run(LocalStore::open(emptied, m_file));
        QStringList ids;
        for (const auto& answer : run(store->attempts(c1)))
            ids.append(answer.id);
        QCOMPARE(ids, answers);
        // The children list was only in the snapshot, so it cannot be expected once that file is
        // removed.
        if (snapshot)
            QCOMPARE(run(store->children()), QList<ChildProfile>{child(c1)});
        const QDir folder = QFileInfo(m_file).absoluteDir();
        const QStringList aside = folder.entryList({QStringLiteral("household-safe-copy-unreadable-*.journal")});
        QCOMPARE(aside.size(), kept ? 1 : 0);
        QCOMPARE(bool(store->keptSafeCopy()), kept);
        if (kept) {
            // Kept with every byte, and the next write starts a new safe copy beside it.
            QCOMPARE(readAll(folder.filePath(aside.first())), bytes);
            run(store->addAttempt(attempt(QStringLiteral("a4"), c1)));
            QCOMPARE(readAll(folder.filePath(aside.first())), bytes);
            // These preferences began empty and hold only what the store put there, so they need
            // no filtering by prefix.
            QCOMPARE(restored(m_file), emptied.values);
        }
    }

    void journalIsFoldedAfterManyAnswers()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, m_file));
        const QString c1 = QStringLiteral("c1");
        run(store->saveChild(child(c1)));
        // Fewer than 200 lines may remain, header included, so at most 198 answers are still in
        // the journal and at least 1,902 of the 2,100 were folded into a snapshot.
        for (int i = 0; i < 2100; ++i)
            run(store->addAttempt(attempt(QStringLiteral("a%1").arg(i), c1)));
        // A snapshot was written part way, and the journal began again after it.
        QVERIFY(journalLines(m_file).size() < 200);
        // The snapshot written for the child had no answers. Without a later one the key would be
        // missing and the size 0.
        QVERIFY(safeCopy(m_file).value(LocalStore::attemptsKey(c1)).size() > 100);
        QCOMPARE(restored(m_file), ownKeys(preferences));
    }

    void valuesRoundTripThroughTheStore()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, std::nullopt));
        const Json settings = Json::parse(R"({"readAloud": true, "rate": 0.45, "pictures": "testDay"})");
        run(store->saveSettings(settings));
        // Comparing the written-out texts also catches a number that changed its form, such as
        // 0.45.
        QCOMPARE(run(store->settings()).dump(), settings.dump());

        const QList<Attempt> attempts{attempt(QStringLiteral("a1"), QStringLiteral("c1")),
                                      attempt(QStringLiteral("a2"), QStringLiteral("c1"), false)};
        for (const auto& a : attempts)
            run(store->addAttempt(a));
        QCOMPARE(run(store->attempts(QStringLiteral("c1"))), attempts);
        run(store->addTestResult(testResult(QStringLiteral("t1"), QStringLiteral("c1"))));
        QCOMPARE(run(store->testResults(QStringLiteral("c1"))),
                 QList<TestResult>{testResult(QStringLiteral("t1"), QStringLiteral("c1"))});

        // "i3" is given twice. The first one keeps its place and the second is dropped, so the
        // order is i3, i1, i2 and not sorted.
        run(store->setSaved(QStringLiteral("c1"), {"i3", "i1", "i3", "i2"}));
        QCOMPARE(preferences.values.value(LocalStore::savedKey(QStringLiteral("c1"))),
                 QStringLiteral(R"(["i3","i1","i2"])"));
        QCOMPARE(run(store->saved(QStringLiteral("c1"))), (QStringList{"i3", "i1", "i2"}));
        QVERIFY(run(store->attempts(QStringLiteral("nobody"))).isEmpty());
    }

    // Appending must leave exactly the text that writing the whole list again would give,
    // character by character, whatever was in the preferences before.
    void appendsMatchAFullRewrite()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, m_file));
        const QString c1 = QStringLiteral("c1");
        const QString key = LocalStore::attemptsKey(c1);
        QList<Attempt> expected;
        // Builds the text from the complete expected list at each call. It holds the list by
        // reference, so later changes to it count.
        const auto storedText = [&] {
            Json list = Json::array();
            for (const auto& a : std::as_const(expected))
                list.push_back(a.toJson());
            return QString::fromStdString(list.dump());
        };

        // The first round starts with no stored value, the next two extend an existing list.
        for (int i = 0; i < 3; ++i) {
            expected.append(attempt(QString::number(i), c1, i % 2 == 0));
            run(store->addAttempt(expected.last()));
            QCOMPARE(preferences.values.value(key), storedText());
        }
        expected += {attempt(QStringLiteral("x"), c1), attempt(QStringLiteral("y"), c1)};
        // mid(3) passes just the two new answers; indexes 0 to 2 are already stored.
        run(store->addAttempts(expected.mid(3)));
        QCOMPARE(preferences.values.value(key), storedText());
        QCOMPARE(run(store->attempts(c1)), expected);

        // A value changed behind the store's back is read again in full.
        preferences.values.insert(key, QStringLiteral(" [ ] "));
        // The list was emptied from outside, so one answer is expected. A store relying on the
        // text it last wrote would bring back the five earlier ones. The odd spaces must vanish as
        // well.
        expected = {attempt(QStringLiteral("fresh"), c1)};
        run(store->addAttempt(expected.last()));
        QCOMPARE(preferences.values.value(key), storedText());
        // Valid JSON, but a number is not an answer. The append must fail and leave the value as
        // it is, not overwrite it.
        preferences.values.insert(key, QStringLiteral("[1]"));
        QVERIFY_THROWS_EXCEPTION(StoreDataError, run(store->addAttempt(attempt(QStringLiteral("z"), c1))));
        QCOMPARE(preferences.values.value(key), QStringLiteral("[1]"));

        // After a removal the list starts again from nothing.
        run(store->deleteChild(c1));
        // The damaged "[1]" was still stored when the child was deleted, so removal must work on a
        // list that cannot be read.
        expected = {attempt(QStringLiteral("again"), c1)};
        run(store->addAttempt(expected.last()));
        QCOMPARE(preferences.values.value(key), storedText());
        QVERIFY(restored(m_file) == ownKeys(preferences));
    }

    void safeCopyKeepsAwkwardTextsExactly()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, m_file));
        // Covers characters that JSON must escape (quote, backslash, tab, line breaks, control
        // character 1) and others beyond ASCII.
        run(store->setSaved(QStringLiteral("c1"), {QStringLiteral("quote \" back \\ tab \t é ✓"),
                                                   QString(QChar(1)) + QStringLiteral("\n\r")}));
        // Set directly, under a key the store has no method for. It reaches the safe copy with the
        // next write because the snapshot takes in every "qo." key of the preferences.
        preferences.values.insert(QStringLiteral("qo.raw"), QString(QChar(2)) + QStringLiteral("\"\n\\ 😀"));
        run(store->saveSettings(Json::object()));
        QVERIFY(safeCopy(m_file) == ownKeys(preferences));
        MemoryPreferences emptied;
        auto restored = run(LocalStore::open(emptied, m_file));
        QCOMPARE(emptied.values, ownKeys(preferences));
    }

    void saveChildReplacesInPlace()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, std::nullopt));
        for (const char* id : {"c1", "c2", "c3"})
            run(store->saveChild(child(QLatin1String(id))));
        // The id is already in the list, so the profile is replaced at its position: still three
        // children, with c2 in the middle.
        run(store->saveChild(child(QStringLiteral("c2"), QStringLiteral("Renamed"))));
        const auto children = run(store->children());
        QCOMPARE(children.size(), 3);
        QCOMPARE(children[0].id, QStringLiteral("c1"));
        QCOMPARE(children[1], child(QStringLiteral("c2"), QStringLiteral("Renamed")));
        QCOMPARE(children[2].id, QStringLiteral("c3"));
    }

    void deleteChildWritesListThenRemovesInOrder()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, std::nullopt));
        run(store->saveChild(child(QStringLiteral("c1"))));
        run(store->saveChild(child(QStringLiteral("c2"))));
        run(store->addAttempt(attempt(QStringLiteral("a1"), QStringLiteral("c2"))));
        run(store->addAttempt(attempt(QStringLiteral("a2"), QStringLiteral("c1"))));
        const QString before = preferences.values.value(LocalStore::childrenKey);

        preferences.log.clear();
        // An unknown id changes nothing. The three values are the children list and the answers of
        // c1 and c2.
        run(store->deleteChild(QStringLiteral("unknown")));
        QCOMPARE(preferences.values.value(LocalStore::childrenKey), before);
        QCOMPARE(preferences.values.size(), 3);

        preferences.log.clear();
        run(store->deleteChild(QStringLiteral("c1")));
        // The list is written first, so a break part way leaves unused values behind, not a listed
        // child whose data is gone. Tests and saved items are removed too, although c1 never had
        // any.
        QCOMPARE(preferences.log, (QStringList{"set qo.children.v1", "remove qo.attempts.v1.c1",
                                               "remove qo.tests.v1.c1", "remove qo.saved.v1.c1"}));
        QCOMPARE(run(store->children()), QList<ChildProfile>{child(QStringLiteral("c2"))});
        QCOMPARE(run(store->attempts(QStringLiteral("c2"))).size(), 1);
    }

    void addAttemptsWritesEachChildOnce()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, std::nullopt));
        run(store->addAttempt(attempt(QStringLiteral("old"), QStringLiteral("c2"))));
        preferences.log.clear();
        run(store->addAttempts({attempt(QStringLiteral("b1"), QStringLiteral("c2")),
                                attempt(QStringLiteral("a1"), QStringLiteral("c1")),
                                attempt(QStringLiteral("b2"), QStringLiteral("c2")),
                                attempt(QStringLiteral("a2"), QStringLiteral("c1"))}));
        // Four answers for two children make two writes. The children come in the order they first
        // appear in the call, c2 before c1, and each child's answers keep theirs.
        QCOMPARE(preferences.log, (QStringList{"set qo.attempts.v1.c2", "set qo.attempts.v1.c1"}));
        const auto ids = [&](const char* childId) {
            QStringList list;
            for (const auto& a : run(store->attempts(QLatin1String(childId))))
                list.append(a.id);
            return list;
        };
        QCOMPARE(ids("c2"), (QStringList{"old", "b1", "b2"}));
        QCOMPARE(ids("c1"), (QStringList{"a1", "a2"}));
    }

    /** Work over a child's answers sees them as stored when it was asked for, on another thread. */
    void workOverAttemptsSeesTheStoredAnswers()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, std::nullopt));
        const auto idsAndThread = [](const QList<Attempt>& answers) {
            QStringList ids;
            for (const Attempt& a : answers)
                ids.append(a.id);
            return std::pair(ids, QThread::currentThread());
        };
        QCOMPARE(run(store->overAttempts(QStringLiteral("c1"), idsAndThread))->first, QStringList());
        run(store->addAttempts({attempt(QStringLiteral("a1"), QStringLiteral("c1")),
                                attempt(QStringLiteral("a2"), QStringLiteral("c1")),
                                attempt(QStringLiteral("b1"), QStringLiteral("c2"))}));
        // Asked for before the third answer is stored: the worker counts the first two only.
        auto counting = store->overAttempts(QStringLiteral("c1"), idsAndThread);
        run(store->addAttempt(attempt(QStringLiteral("a3"), QStringLiteral("c1"))));
        const auto seen = run(std::move(counting));
        QVERIFY(seen);
        QCOMPARE(seen->first, (QStringList{"a1", "a2"}));
        QVERIFY(seen->second != QThread::currentThread());
        QCOMPARE(run(store->overAttempts(QStringLiteral("c1"), idsAndThread))->first,
                 (QStringList{"a1", "a2", "a3"}));
    }

    void damagedValuesRaise_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The rows range from text that is not JSON, through JSON of the wrong shape, to fields
        // with a wrong type or an impossible number. None may be read as an empty or partly filled
        // result.
        QTest::newRow("children not JSON") << "qo.children.v1" << "[{";
        QTest::newRow("children an object") << "qo.children.v1" << "{}";
        QTest::newRow("children holds a number") << "qo.children.v1" << "[1]";
        QTest::newRow("profile without id") << "qo.children.v1"
                                            << R"([{"nickname":"x","avatar":"owl","grade":"1","test":"cogat","created_at":"2025-01-01T00:00:00Z"}])";
        // The text "5" must not be converted to a number.
        QTest::newRow("attempt with text ms") << "qo.attempts.v1.c1"
                                              << R"([{"id":"a","child_id":"c1","pack":"p","item_id":"i","section":"s","chosen":"A","correct":true,"ms":"5","answered_at":"2025-01-01T00:00:00Z"}])";
        QTest::newRow("settings a list") << "qo.settings.v1" << "[]";
        QTest::newRow("saved holds numbers") << "qo.saved.v1.c1" << "[1,2]";
        QTest::newRow("tests not JSON") << "qo.tests.v1.c1" << "garbage";
        QTest::newRow("settings with a number beyond a double") << "qo.settings.v1" << R"({"rate":1e999})";
        QTest::newRow("children nested too deep") << "qo.children.v1"
                                                  << QString(100'000, u'[') + QString(100'000, u']');
        // This is 2^64 - 1, which would turn into -1 if squeezed into a signed 64-bit number, so
        // it has to be refused instead.
        QTest::newRow("attempt with wrapped ms") << "qo.attempts.v1.c1"
                                                 << R"([{"id":"a","child_id":"c1","pack":"p","item_id":"i","section":"s","chosen":"A","correct":true,"ms":18446744073709551615,"answered_at":"2025-01-01T00:00:00Z"}])";
        QTest::newRow("test with a negative count") << "qo.tests.v1.c1"
                                                    << R"([{"id":"t","child_id":"c1","pack":"p","at":"2025-01-01T00:00:00Z","sections":{"v":[-1,4]}}])";
    }

    void damagedValuesRaise()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        MemoryPreferences preferences;
        preferences.values.insert(key, value);
        auto store = run(LocalStore::open(preferences, std::nullopt));
        const QString c1 = QStringLiteral("c1");
        try {
            if (key == LocalStore::childrenKey)
                run(store->children());
            else if (key == LocalStore::settingsKey)
                run(store->settings());
            else if (key.startsWith(QLatin1String("qo.saved")))
                run(store->saved(c1));
            else if (key.startsWith(QLatin1String("qo.tests")))
                run(store->testResults(c1));
            else
                run(store->attempts(c1));
            QFAIL("the damaged value was read");
        } catch (const StoreDataError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(key), error.what());
        }
        // Counted on a worker, damaged answers give nothing to count rather than a wrong count.
        if (key.startsWith(QLatin1String("qo.attempts")))
            QCOMPARE(run(store->overAttempts(c1, [](const QList<Attempt>& answers) { return answers.size(); })),
                     std::nullopt);
        // Nothing repairs or drops the bad value, and appending to a damaged list fails too.
        if (key == LocalStore::childrenKey)
            QVERIFY_THROWS_EXCEPTION(StoreDataError, run(store->saveChild(child(c1))));
        QCOMPARE(preferences.values.value(key), value);
    }

    void preferenceFailuresPropagateAndLeaveSafeCopy()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, m_file));
        run(store->saveChild(child(QStringLiteral("c1"))));
        // From here on, writes to the preferences throw. The safe copy must not get ahead of them:
        // had deleteAll() gone on after the failure, the snapshot would now be "{}".
        const QByteArray before = readAll(m_file);
        preferences.failWrites = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 run(store->addAttempt(attempt(QStringLiteral("a"), QStringLiteral("c1")))));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, run(store->deleteAll()));
        QCOMPARE(readAll(m_file), before);
    }

    void safeCopyFailureIsIgnored()
    {
        // The safe copy's folder cannot be created because a file stands in its way.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        writeFile(blocker, "x");
        MemoryPreferences preferences;
        // The path treats a plain file as a folder, so no safe copy can be written there. The
        // store must still open and save, because the preferences are the main storage and the
        // copy is an extra.
        auto store = run(LocalStore::open(preferences, blocker + QStringLiteral("/copy.json")));
        run(store->saveChild(child(QStringLiteral("c1"))));
        QCOMPARE(run(store->children()).size(), 1);
        QCOMPARE(readAll(blocker), QByteArray("x"));
    }

    // With std::nullopt as the path the store works on the preferences alone and reports no safe
    // copy file.
    void storeWithoutFileKeepsNoCopy()
    {
        MemoryPreferences preferences;
        auto store = run(LocalStore::open(preferences, std::nullopt));
        run(store->saveChild(child(QStringLiteral("c1"))));
        QVERIFY(!QFile::exists(m_file));
        QVERIFY(!store->safeCopyFile());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
