// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_preferences.h"
#include "backup.h"
#include "store.h"
#include "store_fixtures.h"
#include "../fakes/small_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace quorla;
using namespace quorla::fixtures;

namespace {

// Reads through a second connection, which sees only what was committed.
QString committedValue(const QString& path, const QString& key, QString* journalMode = nullptr)
{
    // Opened read-only, so looking cannot create a missing file. Where the file, the table or the
    // key is missing, the result stays "<absent>", which keeps such a case apart from a stored
    // empty text.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QString result = QStringLiteral("<absent>");
    sqlite3_stmt* statement = nullptr;
    const QByteArray keyBytes = key.toUtf8();
    if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &statement,
                           nullptr) == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so keyBytes must
        // live until the statement is finalized.
        sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    // Finalized before the pointer is used again below; after a failed prepare it is null, which
    // SQLite accepts. An unfinalized statement would also keep sqlite3_close from closing the
    // connection.
    sqlite3_finalize(statement);
    if (journalMode && sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK) {
        if (sqlite3_step(statement) == SQLITE_ROW)
            *journalMode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// How many records of a list the database holds, its appended rows included, through a second connection.
int committedRecords(const QString& path, const QString& key)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray keyBytes = key.toUtf8();
    QString text;
    // The first text of the list comes from one table and its appended rows from the other, in
    // order of seq. A database without list_tail fails to prepare the second query and is counted
    // by its first text alone.
    for (const char* sql : {"SELECT value FROM preferences WHERE key = ?1",
                            "SELECT elements FROM list_tail WHERE key = ?1 ORDER BY seq"}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            continue;
        sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW)
            text += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    // Counts a field that each answer has once, not rows, because one row may hold several
    // elements. It fits lists of answers and no others.
    return int(text.count(QStringLiteral("\"answered_at\"")));
}

// Looks through a connection of its own, so it also sees a table that was committed but still sits
// in the write-ahead log. A file that cannot be opened gives false.
bool hasTable(const QString& path, const char* name)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                           &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found;
}

// Runs one statement on a connection that lives for this call; text after a first semicolon would
// be ignored. The texts fill ?1, ?2 and so on in their order.
void execute(const QString& path, const QString& sql, const QList<QString>& texts = {})
{
    sqlite3* db = nullptr;
    // A failed check in this helper records the failure and leaves the helper, but the calling
    // test goes on.
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
             SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK);
    // The converted texts are kept in a list that outlives the step, since the bindings point into
    // them without a copy.
    QList<QByteArray> bytes;
    for (const auto& text : texts)
        bytes.append(text.toUtf8());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        sqlite3_bind_text(statement, int(i + 1), bytes[i].constData(), int(bytes[i].size()), SQLITE_STATIC);
    const int status = sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QVERIFY2(status == SQLITE_DONE || status == SQLITE_ROW, qPrintable(sql));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the answers as one compact list, the form of a value stored whole. It is used both to
// fill a database by hand and to compare a stored text character by character.
QString encoded(const QList<Attempt>& answers)
{
    Json list = Json::array();
    for (const auto& answer : answers)
        list.push_back(answer.toJson());
    return QString::fromStdString(list.dump());
}

} // namespace

class TestSqlitePreferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void writesAreCommittedBeforeTheyReturn()
    {
        // The folders a and b do not exist yet, so opening must create them.
        const QString path = m_dir.filePath(QStringLiteral("a/b/preferences.sqlite"));
        auto preferences = SqlitePreferences::open(path);
        // Quotes and SQL in the key show that keys are bound as parameters; pasted into a
        // statement, this one would break it.
        const QString key = QStringLiteral("qo.it's \"quoted\"; DROP TABLE preferences; --");
        const QString value = QStringLiteral("Zoë ✓ ") + QString(100000, QLatin1Char('x'));
        run(preferences->setValue(key, value));
        QCOMPARE(preferences->value(key), value);
        QString mode;
        // Read while the writing connection is still open, so nothing can be owed to a commit made
        // at closing.
        QCOMPARE(committedValue(path, key, &mode), value);
        QCOMPARE(mode, QStringLiteral("wal"));

        run(preferences->setValue(key, QStringLiteral("second")));
        QCOMPARE(committedValue(path, key), QStringLiteral("second"));
        run(preferences->remove(key));
        QVERIFY(!preferences->value(key));
        QCOMPARE(committedValue(path, key), QStringLiteral("<absent>"));
        // Removing a key that was not stored must pass without an exception.
        run(preferences->remove(QStringLiteral("never.there")));
    }

    void reopeningLoadsEveryValue()
    {
        const QString path = m_dir.filePath(QStringLiteral("reopen.sqlite"));
        {
            auto preferences = SqlitePreferences::open(path);
            run(preferences->setValue(QStringLiteral("qo.a"), QStringLiteral("1")));
            // An empty text is a value and not a removal: after reopening, qo.b must still be
            // among the keys, while the removed qo.a is gone.
            run(preferences->setValue(QStringLiteral("qo.b"), QString()));
            run(preferences->setValue(QStringLiteral("other"), QStringLiteral("3")));
            run(preferences->remove(QStringLiteral("qo.a")));
        }
        auto preferences = SqlitePreferences::open(path);
        QStringList keys = preferences->keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"other", "qo.b"}));
        QCOMPARE(preferences->value(QStringLiteral("qo.b")), QString());
        QCOMPARE(preferences->value(QStringLiteral("other")), QStringLiteral("3"));
    }

    void garbageFileFailsToOpenWithAMessage()
    {
        const QString path = m_dir.filePath(QStringLiteral("garbage.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These bytes lack the SQLite file header. SQLite reads a file only when it is first used,
        // so open must run a real query to notice this before it returns.
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        try {
            (void)SqlitePreferences::open(path);
            QFAIL("a garbage file opened");
        } catch (const PreferencesError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(QLatin1String("preferences")), error.what());
        }
    }

    void appendedListsReadBackAsOneText()
    {
        const QString path = m_dir.filePath(QStringLiteral("lists.sqlite"));
        {
            auto preferences = SqlitePreferences::open(path);
            // Appending to a key that does not exist starts a list. The argument is the text of
            // the elements without brackets and may hold more than one, as the next call does.
            run(preferences->append(QStringLiteral("qo.l"), QStringLiteral("1")));
            run(preferences->append(QStringLiteral("qo.l"), QStringLiteral("2,{\"a\":\"é\"}")));
            QCOMPARE(preferences->value(QStringLiteral("qo.l")), QStringLiteral("[1,2,{\"a\":\"é\"}]"));
            // The stored text is kept as it is, spaces included, and the element goes in before
            // the closing bracket: " [ ] " becomes " [ 7] ", with no comma as the list was empty.
            run(preferences->setValue(QStringLiteral("qo.m"), QStringLiteral(" [ ] ")));
            run(preferences->append(QStringLiteral("qo.m"), QStringLiteral("7")));
            QCOMPARE(preferences->value(QStringLiteral("qo.m")), QStringLiteral(" [ 7] "));
            // Removing must also drop the appended rows, or the key would come back with its 4 on
            // reopening; the key list below would show it.
            run(preferences->append(QStringLiteral("qo.gone"), QStringLiteral("4")));
            run(preferences->remove(QStringLiteral("qo.gone")));
            // A whole write replaces what was appended before it.
            run(preferences->append(QStringLiteral("qo.o"), QStringLiteral("5")));
            // This drops the row with 5, so the list reads [9,6] in the end and not [9,5,6].
            run(preferences->setValue(QStringLiteral("qo.o"), QStringLiteral("[9]")));
            run(preferences->append(QStringLiteral("qo.o"), QStringLiteral("6")));
            // The whole list is not written again: the first text stays, each append is a row.
            QCOMPARE(committedValue(path, QStringLiteral("qo.l")), QStringLiteral("[]"));
        }
        // The first object has been destroyed by now, so these values are put together again from
        // the table and its rows, and must match the earlier text exactly.
        auto preferences = SqlitePreferences::open(path);
        QStringList keys = preferences->keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{"qo.l", "qo.m", "qo.o"}));
        QCOMPARE(preferences->value(QStringLiteral("qo.l")), QStringLiteral("[1,2,{\"a\":\"é\"}]"));
        QCOMPARE(preferences->value(QStringLiteral("qo.m")), QStringLiteral(" [ 7] "));
        QCOMPARE(preferences->value(QStringLiteral("qo.o")), QStringLiteral("[9,6]"));
    }

    void storeOfTheEarlierFormMovesOnFirstWriteLosingNothing()
    {
        // Two copies of a household as the earlier release kept it: whole values in one table
        // and a safe copy that is a snapshot only.
        const QString c1 = QStringLiteral("c1");
        const QList<Attempt> earlier{attempt(QStringLiteral("a1"), c1), attempt(QStringLiteral("a2"), c1, false)};
        const QList<Attempt> later{attempt(QStringLiteral("a3"), c1), attempt(QStringLiteral("a4"), c1, false)};
        // One fixed time for each export, so that two exports differ only if their data does.
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC);
        QList<QString> folders;
        for (const char* name : {"earlier-moved", "earlier-kept"}) {
            const QString folder = m_dir.filePath(QString::fromLatin1(name));
            QVERIFY(QDir().mkpath(folder));
            const QString path = folder + QStringLiteral("/preferences.sqlite");
            // The journal mode is stored in the file, so it still holds for the connections opened
            // later.
            execute(path, QStringLiteral("PRAGMA journal_mode=WAL"));
            execute(path, QStringLiteral("CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"));
            Json children = Json::array({child(c1).toJson()});
            for (const auto& [key, value] : {std::pair{LocalStore::childrenKey, QString::fromStdString(children.dump())},
                                             std::pair{LocalStore::attemptsKey(c1), encoded(earlier)},
                                             std::pair{LocalStore::settingsKey, QStringLiteral("{\"palette\":\"berry\"}")}})
                execute(path, QStringLiteral("INSERT INTO preferences(key, value) VALUES(?1, ?2)"), {key, value});
            folders.append(folder);
        }
        const QString moved = folders[0] + QStringLiteral("/preferences.sqlite");
        const QString copy = folders[0] + QStringLiteral("/household-safe-copy.json");
        // Taken after the helper connections have closed, so the file rests when it is compared.
        const QByteArray before = fileBytes(moved);

        QString exportedBefore;
        {
            auto preferences = SqlitePreferences::open(moved);
            auto store = run(LocalStore::open(*preferences, copy));
            // It opens and reads unchanged.
            QCOMPARE(run(store->attempts(c1)), earlier);
            exportedBefore = run(exportHousehold(*store, now));
            QVERIFY(!hasTable(moved, "list_tail"));
            // Two checks because either alone can miss a change: in write-ahead mode a new table
            // may sit beside the main file and leave its bytes equal, while hasTable sees that but
            // no other change.
            QCOMPARE(fileBytes(moved), before);
            // The first write of a run writes a new snapshot; the next answer goes to its journal.
            for (const auto& answer : later)
                run(store->addAttempt(answer));
            QVERIFY(hasTable(moved, "list_tail"));
            // The old text still ends at a2; a3 and a4 went into rows behind it. The move to the
            // new form adds a table and does not rewrite the list.
            QCOMPARE(committedValue(moved, LocalStore::attemptsKey(c1)), encoded(earlier));
        }
        // The same answer written the earlier way, as one whole list.
        const QString kept = folders[1] + QStringLiteral("/preferences.sqlite");
        // The second folder gets a1 to a4 as one whole value, without any append, which gives the
        // reference the moved database is measured against.
        execute(kept, QStringLiteral("UPDATE preferences SET value = ?1 WHERE key = ?2"),
                {encoded(earlier + later), LocalStore::attemptsKey(c1)});

        // Opens, exports and closes on each call, so the result comes from the files and not from
        // an object still in memory. Without a safe copy the data can only come from the database.
        const auto exported = [&](const QString& path, const std::optional<QString>& safeCopy) {
            auto preferences = SqlitePreferences::open(path);
            auto store = run(LocalStore::open(*preferences, safeCopy));
            return run(exportHousehold(*store, now));
        };
        const QString expected = exported(kept, std::nullopt);
        QVERIFY(expected.contains(QLatin1String("\"a4\"")));
        QCOMPARE(exported(moved, std::nullopt), expected);
        // Guards the comparison above: had the later answers been lost on both sides, the exports
        // could match and still equal the first one.
        QVERIFY(exportedBefore != expected);

        // Without the database, the snapshot and its journal bring back the same household.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(moved + QString::fromLatin1(suffix));
        QVERIFY(QFile::exists(LocalStore::journalFile(copy)));
        QCOMPARE(exported(moved, copy), expected);
    }

    void storeOverSqliteSurvivesReopening()
    {
        const QString path = m_dir.filePath(QStringLiteral("store.sqlite"));
        const QString copy = m_dir.filePath(QStringLiteral("household-safe-copy.json"));
        {
            auto preferences = SqlitePreferences::open(path);
            auto store = run(LocalStore::open(*preferences, copy));
            run(store->saveChild(child(QStringLiteral("c1"))));
            run(store->addAttempt(attempt(QStringLiteral("a1"), QStringLiteral("c1"))));
        }
        auto preferences = SqlitePreferences::open(path);
        auto store = run(LocalStore::open(*preferences, copy));
        QCOMPARE(run(store->attempts(QStringLiteral("c1"))),
                 QList<Attempt>{attempt(QStringLiteral("a1"), QStringLiteral("c1"))});

        // A fresh database next to the old safe copy is restored from it.
        QVERIFY(QFile::remove(path));
        // The results are not checked because these two files need not exist.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        preferences.reset();
        auto fresh = SqlitePreferences::open(path);
        auto restored = run(LocalStore::open(*fresh, copy));
        QCOMPARE(run(restored->children()), QList<ChildProfile>{child(QStringLiteral("c1"))});
        // Shows that the restore reached the database and not just memory, and that the list was
        // written as one whole value, as committedValue does not read appended rows.
        QCOMPARE(committedValue(path, LocalStore::attemptsKey(QStringLiteral("c1"))),
                 *fresh->value(LocalStore::attemptsKey(QStringLiteral("c1"))));
    }

    // Answers made while the disk is full wait in memory and reach the disk once it has room:
    // found by the retry while the program runs, or by the last try when it closes.
    void answersMadeOnAFullDiskAreStoredOnceRoomReturns_data()
    {
        QTest::addColumn<bool>("atClose");
        QTest::newRow("room returns while running") << false;
        QTest::newRow("room returns just before closing") << true;
    }
    void answersMadeOnAFullDiskAreStoredOnceRoomReturns()
    {
        QFETCH(bool, atClose);
        // Room for a few dozen of the database's 64 KiB journal pages.
        SmallDisk disk(16 * 1024);
        // Skipped and not failed, as mounting needs rights that an ordinary run lacks.
        if (!disk.mounted())
            QSKIP("needs to mount a small filesystem of its own (root)");
        const QString path = disk.path(QStringLiteral("preferences.sqlite"));
        const QString copy = disk.path(QStringLiteral("household-safe-copy.json"));
        const QString c1 = QStringLiteral("c1");
        QList<Attempt> expected;
        {
            auto preferences = SqlitePreferences::open(path);
            auto store = run(LocalStore::open(*preferences, copy));
            run(store->saveChild(child(c1)));
            // Stored before the disk fills, so exactly one answer is on it while the next five
            // wait.
            expected.append(attempt(QStringLiteral("a0"), c1));
            run(store->addAttempt(expected.last()));
            QCOMPARE(preferences->waitingForRoom(), 0);

            disk.fill();
            for (int i = 1; i <= 5; ++i) {
                expected.append(attempt(QStringLiteral("a%1").arg(i), c1));
                bool held = false;
                // The write reports the full disk although the answer is kept in memory, so a
                // caller must not take the exception to mean that the answer is lost and add it
                // again.
                try {
                    run(store->addAttempt(expected.last()));
                } catch (const DiskFullError&) {
                    held = true;
                }
                QVERIFY2(held, "a full disk is reported as such");
            }
            // The child's answers are all there for the screens, though not yet on the disk.
            QCOMPARE(run(store->attempts(c1)), expected);
            // At least five, as other writes may be waiting beside the answers. On the disk a
            // second connection still finds a0 alone.
            QVERIFY(preferences->waitingForRoom() >= 5);
            QCOMPARE(committedRecords(path, LocalStore::attemptsKey(c1)), 1);

            disk.makeRoom();
            if (!atClose) {
                // Waits up to 15 seconds while events are handled, so a retry driven by the event
                // loop can run; nothing is written here to set it off.
                QTRY_COMPARE_WITH_TIMEOUT(preferences->waitingForRoom(), 0, 15000);
                // Later answers go straight on behind them.
                expected.append(attempt(QStringLiteral("a6"), c1));
                run(store->addAttempt(expected.last()));
            }
        }
        // The block above has ended and with it the first object, whose closing made the last try.
        // The order counts too: a0 to a5 when room returned at closing, and a6 behind them in the
        // other case.
        auto preferences = SqlitePreferences::open(path);
        auto store = run(LocalStore::open(*preferences, copy));
        QCOMPARE(run(store->attempts(c1)), expected);
    }

    void aFullDiskAtOpeningIsNamed()
    {
        SmallDisk disk(256);
        if (!disk.mounted())
            QSKIP("needs to mount a small filesystem of its own (root)");
        // Filled before the first open, so creating the database is what runs out of room. This
        // must surface as DiskFullError and not as a general failure to open.
        disk.fill();
        bool full = false;
        try {
            const auto opened = SqlitePreferences::open(disk.path(QStringLiteral("preferences.sqlite")));
            Q_UNUSED(opened);
        } catch (const DiskFullError&) {
            full = true;
        }
        QVERIFY2(full, "a new database on a full disk fails as a full disk");
    }
};

// Provides an application object without a GUI, and so the event handling that the retry test
// waits with.
QTEST_GUILESS_MAIN(TestSqlitePreferences)
#include "tst_sqlite_preferences.moc"
