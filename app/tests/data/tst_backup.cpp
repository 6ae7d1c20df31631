// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup.h"
#include "backup_files.h"
#include "store_fixtures.h"

#include <ctime>

#include "../fakes/fake_file_dialogs.h"
#include "../fakes/memory_preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;

namespace {

/** A store with two children, their answers, one test result and saved questions. */
struct Household {
    // The store is opened on these preferences, so they are declared first: members are built in
    // this order and destroyed in reverse, which ends the store before the values it works on.
    MemoryPreferences preferences;
    std::unique_ptr<LocalStore> store;

    // With filled set to false the store is open but holds no child, which makes it a fresh target
    // for an import. A path in safeCopy makes the store keep its safe copy in that file.
    explicit Household(std::optional<QString> safeCopy = std::nullopt, bool filled = true)
    {
        store = run(LocalStore::open(preferences, std::move(safeCopy)));
        if (!filled)
            return;
        ChildProfile ava = child(QStringLiteral("c1000000-0000-4000-8000-000000000001"), QStringLiteral("Ava"));
        ava.photo = QStringLiteral("/9j/4AAQSkZJRg==");
        ava.testDate = QDate(2026, 4, 20);
        run(store->saveChild(ava));
        run(store->saveChild(child(QStringLiteral("c2000000-0000-4000-8000-000000000002"), QStringLiteral("Ben"))));
        // The answers of the two children are interleaved on purpose for the order check: stored
        // as a1, b1, a2, they must leave the export grouped by child as a1, a2, b1.
        run(store->addAttempts({attempt(QStringLiteral("a1"), QStringLiteral("c1000000-0000-4000-8000-000000000001")),
                                attempt(QStringLiteral("b1"), QStringLiteral("c2000000-0000-4000-8000-000000000002"), false),
                                attempt(QStringLiteral("a2"), QStringLiteral("c1000000-0000-4000-8000-000000000001"), false)}));
        run(store->addTestResult(testResult(QStringLiteral("t1"), QStringLiteral("c1000000-0000-4000-8000-000000000001"))));
        // The ids are not in sorted order, so a step that sorted them on the way out or in would
        // show up in the comparisons.
        run(store->setSaved(QStringLiteral("c1000000-0000-4000-8000-000000000001"), {QStringLiteral("i9"), QStringLiteral("i4")}));
        run(store->saveSettings(Json::parse(R"({"palette":"ocean"})")));
    }
};

// The export time is fixed and in UTC, milliseconds included, so the same household gives the same
// text on each run and can be compared with a golden file.
QString exported(const LocalStore& store)
{
    return run(exportHousehold(store, QDateTime(QDate(2026, 3, 1), QTime(17, 4, 5, 123), Qt::UTC)));
}

// Replaces whole top-level keys of a filled household's export; nothing is merged deeper. A patch
// with one entry in "children" therefore drops Ava and Ben from that list, while their attempts,
// tests and saved ids stay in the document. The patch must itself parse as JSON, and the result is
// compact, without the spaces and line breaks of a real export.
QString backupWith(const char* patch)
{
    Household household;
    Json document = Json::parse(exported(*household.store).toStdString());
    const Json changes = Json::parse(patch);
    for (const auto& [key, value] : changes.items())
        document[key] = value;
    return QString::fromStdString(document.dump());
}

} // namespace

// The slots share only the temporary folder. Each uses file names of its own there, and some rely
// on a name that nobody creates ("missing-folder", "not-there.json"), so a new test must not reuse
// them.
class TestBackup : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void exportWritesTheDocumentInOrder()
    {
        Household household;
        const QString text = exported(*household.store);
        // Compared as raw text, because parsing would hide the one-space indent, the line breaks
        // and the form of the time: 17:04:05 and 123 ms must read 17:04:05.123Z.
        QVERIFY(text.startsWith(QStringLiteral("{\n \"kind\": \"quorla-progress\",\n \"schemaVersion\": 1,\n"
                                               " \"exported_at\": \"2026-03-01T17:04:05.123Z\",\n"
                                               " \"children\": [\n  {\n   \"id\": \"c1000000-0000-4000-8000-000000000001\",\n")));
        const Json document = Json::parse(text.toStdString());
        std::vector<std::string> keys;
        for (const auto& [key, value] : document.items())
            keys.push_back(key);
        // This also depends on Json keeping keys in the order of the text; a sorting map would
        // list "attempts" first and fail here.
        QCOMPARE(keys, (std::vector<std::string>{"kind", "schemaVersion", "exported_at", "children",
                                                 "attempts", "tests", "saved"}));
        QCOMPARE(document["attempts"].size(), 3u);
        // Child after child, each in stored order.
        QCOMPARE(document["attempts"][1]["id"].get<std::string>(), std::string("a2"));
        QCOMPARE(document["attempts"][2]["id"].get<std::string>(), std::string("b1"));
        // Ben has saved nothing and still gets an entry with an empty list, and Ava's ids keep
        // their stored order.
        QCOMPARE(document["saved"].dump(), std::string(R"({"c1000000-0000-4000-8000-000000000001":["i9","i4"],"c2000000-0000-4000-8000-000000000002":[]})"));
        QCOMPARE(document["tests"].size(), 1u);
    }

    void exportMatchesTheGoldenFile()
    {
        Household household;
        const QString text = exported(*household.store);
        const QString path = QStringLiteral(QUORLA_DATA_FIXTURES "/household.golden.json");
        // With the variable set, the golden file is first rewritten from the current export, so
        // the comparison below then passes by construction. The inner file object closes at the
        // end of the block, which flushes the text before it is read back.
        if (qEnvironmentVariableIsSet("QUORLA_WRITE_GOLDEN")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text.toUtf8());
        }
        QFile golden(path);
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(text, QString::fromUtf8(golden.readAll()));
    }

    void reimportOnTheSameDeviceChangesNothing()
    {
        // The subfolder "same" is not made here, so opening the copy below also shows that the
        // store creates the folder of its safe copy.
        const QString file = m_dir.filePath(QStringLiteral("same/household-safe-copy.json"));
        Household household(file);
        const QString text = exported(*household.store);
        const auto before = household.preferences.values;
        QFile copy(file);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QByteArray copyBefore = copy.readAll();
        // Closed so that the same object can be opened again after the import; QFile refuses to
        // open twice.
        copy.close();

        const ImportResult result = run(importHousehold(*household.store, text));
        // The four numbers are new children, updated children, new answers and new practice tests.
        // A child already in the store counts as updated even when its profile is identical, hence
        // 2, while known answers and tests count as nothing.
        QCOMPARE(result, (ImportResult{0, 2, 0, 0}));
        QCOMPARE(household.preferences.values, before);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), copyBefore);
    }

    // A large file is written in parts: the progress moves forward to 1 and every answer arrives
    // once, in the file's order, as a single write would have stored them.
    void aLargeImportReportsItsProgress()
    {
        Household source;
        const QString ava = QStringLiteral("c1000000-0000-4000-8000-000000000001");
        QList<Attempt> many;
        // Every third answer, starting with m0, is wrong, so a mix-up of answers between the parts
        // would also change the right and wrong pattern.
        for (int i = 0; i < 9500; ++i)
            many.append(attempt(QStringLiteral("m%1").arg(i), ava, i % 3 != 0));
        run(source.store->addAttempts(many));
        Household target(std::nullopt, false);
        QList<double> shares;
        const ImportResult result = run(importHousehold(*target.store, exported(*source.store),
                                                        [&shares](double share) { shares.append(share); }));
        // 9,503 is the 9,500 answers added here plus a1, a2 and b1 from the filled household.
        QCOMPARE(result, (ImportResult{2, 0, 9503, 1}));
        QCOMPARE(run(target.store->attempts(ava)), run(source.store->attempts(ava)));
        QVERIFY2(shares.size() >= 5, qPrintable(QString::number(shares.size())));
        QCOMPARE(shares.first(), 0.0);
        QCOMPARE(shares.last(), 1.0);
        // importReadShare must be reported exactly, as the compare is on the double itself. The
        // sort check next to it allows equal neighbours but no step backwards.
        QVERIFY(shares.contains(importReadShare));
        QVERIFY(std::is_sorted(shares.cbegin(), shares.cend()));

        // A damaged file fails from the worker just as before, with nothing written.
        Household untouched(std::nullopt, false);
        QString damaged = exported(*source.store);
        // The search text has a space after the colon, as the indented export writes it; the
        // compact text of backupWith would not match. The check that follows proves that something
        // was replaced, since otherwise an intact file would be tested.
        damaged.replace(QStringLiteral("\"avatar\": \"owl\""), QStringLiteral("\"avatar\": \"dragon\""));
        QVERIFY(damaged != exported(*source.store));
        QVERIFY_THROWS_EXCEPTION(BackupFormatException, run(importHousehold(*untouched.store, damaged)));
        // An unfilled household has written no value of its own, so anything found here would come
        // from the failed import.
        QVERIFY(untouched.preferences.values.isEmpty());
    }

    void importIntoAnEmptyStoreAddsEverything()
    {
        Household source;
        Household target(std::nullopt, false);
        const ImportResult result = run(importHousehold(*target.store, exported(*source.store)));
        QCOMPARE(result, (ImportResult{2, 0, 3, 1}));
        // The wording takes the plural for zero as well: "0 updated children" but "1 practice
        // test".
        QCOMPARE(importSummary(result),
                 QStringLiteral("Imported 2 new children, 0 updated children, 3 new answers and 1 practice test."));
        QCOMPARE(run(target.store->children()), run(source.store->children()));
        // Answers, tests and saved ids are kept per child, so each child is compared separately;
        // for Ben the tests and saved ids must come out as empty lists on both sides.
        for (const char* id : {"c1000000-0000-4000-8000-000000000001", "c2000000-0000-4000-8000-000000000002"}) {
            const QString childId = QLatin1String(id);
            QCOMPARE(run(target.store->attempts(childId)), run(source.store->attempts(childId)));
            QCOMPARE(run(target.store->testResults(childId)), run(source.store->testResults(childId)));
            QCOMPARE(run(target.store->saved(childId)), run(source.store->saved(childId)));
        }
        // Settings are not part of a backup.
        QVERIFY(run(target.store->settings()).empty());
    }

    void mergeAddsOnlyWhatIsMissing()
    {
        Household household;
        // The file mixes known, new and foreign records. Ava is known and Cy is new; Ben is in the
        // store but not in this list. The records of "stranger" have wrong types on purpose: as
        // that child is not listed, they must be skipped without being checked, not reported as
        // damage.
        const QString text = backupWith(R"({
            "children": [{"id": "c1000000-0000-4000-8000-000000000001", "nickname": "  Ava Rose ", "avatar": "cat", "grade": "3",
                          "test": "olsat", "created_at": "2025-09-01T09:00:00Z"},
                         {"id": "c9000000-0000-4000-8000-000000000009", "nickname": "Cy", "avatar": "dino", "grade": "K",
                          "test": "ccat", "created_at": "2025-09-01T09:00:00Z"}],
            "attempts": [{"id": "a2", "child_id": "c1000000-0000-4000-8000-000000000001", "pack": "changed", "item_id": "x",
                          "section": "s", "chosen": "D", "correct": true, "ms": 1,
                          "answered_at": "2025-09-09T09:00:00Z"},
                         {"id": "a3", "child_id": "c1000000-0000-4000-8000-000000000001", "pack": "p", "item_id": "x", "section": "s",
                          "chosen": "D", "correct": true, "ms": 1, "answered_at": "2025-09-09T09:00:00Z"},
                         {"id": "zz", "child_id": "c2000000-0000-4000-8000-000000000002", "pack": "p", "item_id": "x", "section": "s",
                          "chosen": "D", "correct": true, "ms": 1, "answered_at": "2025-09-09T09:00:00Z"},
                         {"id": "q", "child_id": "stranger", "correct": "not even a boolean"}],
            "tests": [{"id": "t1", "child_id": "c1000000-0000-4000-8000-000000000001", "pack": "p", "at": "2025-09-09T09:00:00Z", "sections": {}},
                      {"id": "t2", "child_id": "c9000000-0000-4000-8000-000000000009", "pack": "p", "at": "2025-09-09T09:00:00Z", "sections": {}}],
            "saved": {"c1000000-0000-4000-8000-000000000001": ["i4", "i1", "i9", "i2"], "c2000000-0000-4000-8000-000000000002": ["i7"], "stranger": 5}
        })");
        const ImportResult result = run(importHousehold(*household.store, text));
        // One each: Cy is new, Ava is updated, a3 is the one new answer and t2 the one new test.
        // The ids a2 and t1 are already stored, while zz and q belong to children the file does
        // not list.
        QCOMPARE(result, (ImportResult{1, 1, 1, 1}));
        QCOMPARE(importSummary(result),
                 QStringLiteral("Imported 1 new child, 1 updated child, 1 new answer and 1 practice test."));

        const auto children = run(household.store->children());
        QCOMPARE(children.size(), 3);
        // The profile in the file wins over the stored one, and its nickname is stored trimmed: "
        // Ava Rose " becomes "Ava Rose". New children go behind the existing ones, so Cy is at
        // index 2.
        QCOMPARE(children[0].nickname, QStringLiteral("Ava Rose"));
        QCOMPARE(children[0].avatar, QStringLiteral("cat"));
        QCOMPARE(children[2].id, QStringLiteral("c9000000-0000-4000-8000-000000000009"));
        QStringList ids;
        for (const auto& a : run(household.store->attempts(QStringLiteral("c1000000-0000-4000-8000-000000000001"))))
            ids.append(a.id + QLatin1Char(':') + a.pack);
        // Answers follow the opposite rule to profiles: a2 keeps its stored pack although the file
        // says "changed", and a3 is added at the end.
        QCOMPARE(ids, (QStringList{"a1:cogat-2", "a2:cogat-2", "a3:p"}));
        // Ben is not in the file's children: his records stay untouched.
        QCOMPARE(run(household.store->attempts(QStringLiteral("c2000000-0000-4000-8000-000000000002"))).size(), 1);
        QVERIFY(run(household.store->saved(QStringLiteral("c2000000-0000-4000-8000-000000000002"))).isEmpty());
        // Saved ids are joined, not replaced: the stored i9 and i4 keep their places, then the
        // file's unknown ids follow in file order, i1 before i2, with no id twice.
        QCOMPARE(run(household.store->saved(QStringLiteral("c1000000-0000-4000-8000-000000000001"))), (QStringList{"i9", "i4", "i1", "i2"}));
        QCOMPARE(run(household.store->testResults(QStringLiteral("c9000000-0000-4000-8000-000000000009"))).size(), 1);
    }

    void rejectedFilesWriteNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString foreign = BackupFormatException::notProgressFile;
        const QString newer = BackupFormatException::newerVersion;
        const QString damaged = BackupFormatException::damaged;
        // The placeholder stands last, so a change may repeat a key from above: Json keeps the
        // last value of a repeated key. With "grade": "9" the profile ends up with grade 9 alone,
        // as backupWith parses the text and writes it out again before the import sees it.
        const QString profile = QStringLiteral(R"({"id": "d1000000-0000-4000-8000-000000000001", "nickname": "Nia", "avatar": "owl",
            "grade": "1", "test": "cogat", "created_at": "2025-09-01T09:00:00Z", %1})");
        // The profile's child, Nia, takes the place of Ava and Ben in the list, so their remaining
        // answers belong to unlisted children and are skipped. A rejection can then only come from
        // the changed profile field.
        const auto withProfile = [&](const char* change) {
            return backupWith(qPrintable(QStringLiteral(R"({"children": [%1]})")
                                             .arg(profile.arg(QLatin1String(change)))));
        };

        QTest::newRow("not JSON") << "{\"kind\": " << foreign;
        QTest::newRow("empty") << "" << foreign;
        QTest::newRow("a JSON list") << R"([{"kind": "quorla-progress"}])" << foreign;
        QTest::newRow("another kind") << backupWith(R"({"kind": "other-progress"})") << foreign;
        // The kind is judged before the schema: without it even a matching version gives the
        // foreign message. The reverse case, "no schema" further down, has the right kind and is
        // reported as newer.
        QTest::newRow("no kind") << R"({"schemaVersion": 1})" << foreign;
        // The length is given because the bytes contain zeros; without it the text would end at
        // the first one, after 8 of the 16 bytes.
        QTest::newRow("picture bytes") << QString::fromLatin1("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16) << foreign;
        QTest::newRow("deeply nested") << QString(200000, QLatin1Char('[')) << foreign;
        QTest::newRow("schema 2") << backupWith(R"({"schemaVersion": 2})") << newer;
        QTest::newRow("schema as text") << backupWith(R"({"schemaVersion": "1"})") << newer;
        QTest::newRow("schema 1.5") << backupWith(R"({"schemaVersion": 1.5})") << newer;
        // The number is the largest unsigned 64-bit value, 2^64 - 1. Read as a signed number it
        // would turn into -1, so the version has to be compared without such a conversion.
        QTest::newRow("schema beyond 64 bits") << backupWith(R"({"schemaVersion": 18446744073709551615})") << newer;
        // The value 1e999 does not fit a double and Json refuses to parse it, so it cannot pass
        // through a patch; it is put into the finished text, where the compact form has no space
        // after the colon. As the whole file then fails to parse, the message is foreign and not
        // newer.
        QTest::newRow("schema beyond a double") << backupWith(R"({"schemaVersion": 1})").replace(
            QStringLiteral("\"schemaVersion\":1"), QStringLiteral("\"schemaVersion\":1e999")) << foreign;
        // Here the brackets balance, so unlike the unclosed case above the rejection cannot come
        // from a missing end.
        QTest::newRow("closed deep nesting")
            << QString(100'000, QLatin1Char('[')) + QString(100'000, QLatin1Char(']')) << foreign;
        QTest::newRow("id not made by the application") << withProfile(R"("nickname": "Nia", "id": "n1")") << damaged;
        QTest::newRow("id of a megabyte")
            << withProfile(qPrintable(QStringLiteral("\"id\": \"%1\"").arg(QString(1'000'000, QLatin1Char('a')))))
            << damaged;
        // The \n is an escape inside the JSON, which cleaning removes. What is left is 10 + 11 =
        // 21 letters, one more than the 20 that nicknamesLoseControlAndDirectionCharacters
        // accepts.
        QTest::newRow("nickname of 21 letters around a line break")
            << withProfile(R"("nickname": "Abcdefghij\nKlmnopqrstu")") << damaged;
        // Cleaning removes both marks and leaves nothing, so the profile has no nickname.
        QTest::newRow("nickname of direction marks only") << withProfile(R"("nickname": "\u202e\u2066")") << damaged;
        // Every other field is valid, so only ms can cause the rejection: 2^64 - 1 would wrap to
        // -1 in a signed 64-bit number.
        QTest::newRow("answer time wrapped from 64 bits")
            << backupWith(R"({"attempts": [{"id": "a9", "child_id": "c1000000-0000-4000-8000-000000000001", "pack": "p",
                "item_id": "x", "section": "s", "chosen": "D", "correct": true, "ms": 18446744073709551615,
                "answered_at": "2025-09-09T09:00:00Z"}]})")
            << damaged;
        QTest::newRow("no schema") << R"({"kind": "quorla-progress"})" << newer;
        QTest::newRow("unknown avatar") << withProfile(R"("avatar": "unicorn")") << damaged;
        QTest::newRow("grade 9") << withProfile(R"("grade": "9")") << damaged;
        QTest::newRow("unknown test") << withProfile(R"("test": "sat")") << damaged;
        QTest::newRow("e-mail nickname") << withProfile(R"("nickname": "nia@example.com")") << damaged;
        QTest::newRow("photo with line break") << withProfile(R"("photo": "AAAA\nAAAA")") << damaged;
        // Kept apart from the case above because a pattern that ends in $ also matches just before
        // a final line break and would let this text through.
        QTest::newRow("photo with final line break") << withProfile(R"("photo": "AAAA\n")") << damaged;
        QTest::newRow("photo too long")
            << withProfile(qPrintable(QStringLiteral("\"photo\": \"%1\"").arg(QString(200001, QLatin1Char('A')))))
            << damaged;
        QTest::newRow("profile bad date") << withProfile(R"("created_at": "soon")") << damaged;
        QTest::newRow("children not a list") << backupWith(R"({"children": {}})") << damaged;
        QTest::newRow("profile not an object") << backupWith(R"({"children": ["c1000000-0000-4000-8000-000000000001"]})") << damaged;
        // Ava is in the unpatched children list, so her answer is checked and its missing fields
        // reject the file. The same gaps in an unlisted child's answer would be skipped.
        QTest::newRow("attempt of a listed child is broken")
            << backupWith(R"({"attempts": [{"id": "a9", "child_id": "c1000000-0000-4000-8000-000000000001"}]})") << damaged;
        QTest::newRow("attempt not an object") << backupWith(R"({"attempts": [7]})") << damaged;
        QTest::newRow("test of a listed child is broken")
            << backupWith(R"({"tests": [{"id": "t9", "child_id": "c2000000-0000-4000-8000-000000000002", "pack": "p", "at": "x", "sections": {}}]})")
            << damaged;
        QTest::newRow("saved not a list") << backupWith(R"({"saved": {"c1000000-0000-4000-8000-000000000001": "i1"}})") << damaged;
        QTest::newRow("saved holds a number") << backupWith(R"({"saved": {"c1000000-0000-4000-8000-000000000001": [1]}})") << damaged;
        QTest::newRow("saved not an object") << backupWith(R"({"saved": []})") << damaged;
    }

    void rejectedFilesWriteNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        Household household;
        // The file does not hold this answer, so the store and the file differ and replacing the
        // stored list with the file's would show in the comparison.
        run(household.store->addAttempt(attempt(QStringLiteral("extra"), QStringLiteral("c1000000-0000-4000-8000-000000000001"))));
        const auto before = household.preferences.values;
        // Cleared after the setup, so whatever the log holds later was caused by the import.
        household.preferences.log.clear();
        try {
            run(importHousehold(*household.store, text));
            QFAIL("the file was imported");
        } catch (const BackupFormatException& error) {
            QCOMPARE(error.message(), message);
        }
        // The empty log asks for more than equal values do, since writing the same text again
        // would leave the values equal.
        QVERIFY(household.preferences.log.isEmpty());
        QCOMPARE(household.preferences.values, before);
    }

    // The patch keeps 1.0 as a real number when it is written out, so the importer meets a
    // different number type with the value 1. It is accepted, while 1.5 in the table above is not.
    void schemaWrittenAsARealIsOne()
    {
        Household household;
        const ImportResult result = run(importHousehold(*household.store, backupWith(R"({"schemaVersion": 1.0})")));
        QCOMPARE(result, (ImportResult{0, 2, 0, 0}));
    }

    void nicknamesLoseControlAndDirectionCharacters()
    {
        Household household(std::nullopt, false);
        // Twenty letters with a line break, a tab and a right-to-left override among them.
        const QString text = backupWith(R"({"children": [{"id": "c1000000-0000-4000-8000-000000000001",
            "nickname": " Abcde\u202efghij\nKlmno\tpqrst\u2069 ", "avatar": "cat", "grade": "3",
            "test": "olsat", "created_at": "2025-09-01T09:00:00Z"}]})");
        // The file lists Ava alone, so Ben's b1 is left out: one new child, the answers a1 and a2,
        // and the test t1.
        QCOMPARE(run(importHousehold(*household.store, text)), (ImportResult{1, 0, 2, 1}));
        QCOMPARE(run(household.store->children()).first().nickname, QStringLiteral("AbcdefghijKlmnopqrst"));
        // The zero-width joiner U+200D stays, although it is as invisible as the marks that are
        // removed: emoji sequences are held together by it.
        QCOMPARE(ChildProfile::cleanNickname(QStringLiteral("Zoë 🦊\u200d")), QStringLiteral("Zoë 🦊\u200d"));
        QCOMPARE(ChildProfile::checkNickname(QStringLiteral("\u202e\r\n")), QStringLiteral("Please enter a nickname"));
    }

    void damagedStoredValueStopsTheImportBeforeAnyWrite()
    {
        Household household;
        // Ben's stored answers are damaged: the import reads them only after Ava's profile, but
        // it must fail before it has changed anything.
        household.preferences.values.insert(LocalStore::attemptsKey(QStringLiteral("c2000000-0000-4000-8000-000000000002")),
                                            QStringLiteral("[{\"ms\": 1e999}]"));
        const QString text = backupWith(R"({"children": [
            {"id": "c1000000-0000-4000-8000-000000000001", "nickname": "Ava Rose", "avatar": "cat", "grade": "3",
             "test": "olsat", "created_at": "2025-09-01T09:00:00Z"},
            {"id": "c2000000-0000-4000-8000-000000000002", "nickname": "Ben", "avatar": "owl", "grade": "2",
             "test": "cogat", "created_at": "2025-09-01T09:00:00Z"}]})");
        const auto before = household.preferences.values;
        household.preferences.log.clear();
        // The error type matters: the file is fine and the stored data is not, so this must not
        // appear as a BackupFormatException.
        QVERIFY_THROWS_EXCEPTION(StoreDataError, run(importHousehold(*household.store, text)));
        QVERIFY(household.preferences.log.isEmpty());
        QCOMPARE(household.preferences.values, before);
    }

    void storeFailuresPropagateUnchanged()
    {
        Household source;
        Household target(std::nullopt, false);
        // Set after the store was opened, so the first write to fail belongs to the import.
        target.preferences.failWrites = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 run(importHousehold(*target.store, exported(*source.store))));
        // The check above would also accept an exception derived from std::runtime_error, so the
        // import runs once more with the more specific handler first; the other way round it could
        // be hidden.
        try {
            run(importHousehold(*target.store, exported(*source.store)));
        } catch (const BackupFormatException&) {
            QFAIL("a store failure became a format message");
        } catch (const std::runtime_error&) {
        }
    }

    void isBase64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "QUJD" << true;
        QTest::newRow("padding") << "QUI=" << true;
        QTest::newRow("two padding") << "QQ==" << true;
        // A group of four needs at least two letters to hold one byte, so at most two padding
        // signs are possible: "QQ==" is valid and "Q===" is not.
        QTest::newRow("three padding") << "Q===" << false;
        QTest::newRow("plus and slash") << "/9j/4A+A" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("line break") << "QUJD\nQUJD" << false;
        // The characters - and _ belong to the URL form of Base64, which puts them in place of +
        // and /.
        QTest::newRow("url alphabet") << "QU-_" << false;
        QTest::newRow("padding inside") << "QQ==QQ" << false;
    }

    void isBase64()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(backup_detail::isBase64(text), valid);
    }

    void backupFileNameUsesTheLocalDate()
    {
        // Run in New York: 23:30 local is already the next day in UTC.
        const QDateTime lateEvening(QDate(2026, 3, 7), QTime(23, 30));
        QCOMPARE(backupFileName(lateEvening), QStringLiteral("quorla-progress-2026-03-07.json"));
        // The same moment handed over in UTC must be turned back into local time first; taking its
        // date directly would give 2026-03-08.
        QCOMPARE(backupFileName(lateEvening.toUTC()), QStringLiteral("quorla-progress-2026-03-07.json"));
    }

    void summaryWording()
    {
        QCOMPARE(importSummary({1, 0, 1, 2}),
                 QStringLiteral("Imported 1 new child, 0 updated children, 1 new answer and 2 practice tests."));
        // Counts are grouped in thousands with a comma whatever the size of the list, so 120000
        // reads 120,000.
        QCOMPARE(importSummary({3, 0, 120000, 1200}),
                 QStringLiteral("Imported 3 new children, 0 updated children, 120,000 new answers and 1,200 practice tests."));
    }

    void saveBackupFileThroughTheDialog()
    {
        FakeFileDialogs dialogs;
        // Without an answer the fake dialog acts like one the user closed: the result is false and
        // no exception, yet the suggested name and types were already handed over.
        QVERIFY(!run(saveBackupFile(dialogs, QStringLiteral("{}"), QStringLiteral("quorla-progress-2026-03-07.json"))));
        QCOMPARE(dialogs.suggestedName, QStringLiteral("quorla-progress-2026-03-07.json"));
        QCOMPARE(dialogs.types.size(), 1);
        QCOMPARE(dialogs.types[0].label, QStringLiteral("Quorla progress"));
        QCOMPARE(dialogs.types[0].mimeTypes, QStringList{"application/json"});
        QCOMPARE(dialogs.types[0].extensions, QStringList{"json"});

        dialogs.answer = m_dir.filePath(QStringLiteral("export.json"));
        QVERIFY(run(saveBackupFile(dialogs, QStringLiteral("{\"nickname\": \"Zoë\"}"), QStringLiteral("x.json"))));
        QFile file(*dialogs.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared as bytes to fix the encoding: the ë must be written as the two UTF-8 bytes C3
        // AB.
        QCOMPARE(file.readAll(), QByteArray("{\"nickname\": \"Zo\xc3\xab\"}"));

        // The folder does not exist, so the file cannot be opened. That must throw, to be told
        // apart from the false of a closed dialog.
        dialogs.answer = m_dir.filePath(QStringLiteral("missing-folder/export.json"));
        QVERIFY_THROWS_EXCEPTION(BackupFileError, run(saveBackupFile(dialogs, QStringLiteral("{}"), QStringLiteral("x.json"))));
    }

    void pickBackupFileReadsLenientUtf8()
    {
        FakeFileDialogs dialogs;
        QVERIFY(!run(pickBackupFile(dialogs)));
        QCOMPARE(dialogs.types[0].uniformTypes, QStringList{"public.json"});

        dialogs.answer = m_dir.filePath(QStringLiteral("picked.json"));
        QFile file(*dialogs.answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The byte FF cannot occur in UTF-8. It must become one replacement character while the
        // text around it survives, so picking succeeds and judging the content is left to the
        // import.
        file.write("Zo\xc3\xab \xff!");
        file.close();
        QCOMPARE(run(pickBackupFile(dialogs)), QStringLiteral("Zoë \uFFFD!"));

        dialogs.answer = m_dir.filePath(QStringLiteral("not-there.json"));
        QVERIFY_THROWS_EXCEPTION(BackupFileError, run(pickBackupFile(dialogs)));
    }
};

// The household's times and the golden file are New York's, as a family there would see them: the
// test sets that zone itself, so it gives the same answer on any machine and from any shell.
int main(int argc, char* argv[])
{
    // Set before the application object and the first date, because a zone that was already read
    // may be kept; tzset makes the C library take up the new value.
    qputenv("TZ", "America/New_York");
    tzset();
    QCoreApplication app(argc, argv);
    TestBackup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_backup.moc"
