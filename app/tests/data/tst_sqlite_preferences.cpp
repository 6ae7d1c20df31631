// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_preferences.h"
#include "store.h"
#include "store_fixtures.h"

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
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QString result = QStringLiteral("<absent>");
    sqlite3_stmt* statement = nullptr;
    const QByteArray keyBytes = key.toUtf8();
    if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    if (journalMode && sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK) {
        if (sqlite3_step(statement) == SQLITE_ROW)
            *journalMode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

} // namespace

class TestSqlitePreferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void writesAreCommittedBeforeTheyReturn()
    {
        const QString path = m_dir.filePath(QStringLiteral("a/b/preferences.sqlite"));
        auto preferences = SqlitePreferences::open(path);
        const QString key = QStringLiteral("qo.it's \"quoted\"; DROP TABLE preferences; --");
        const QString value = QStringLiteral("Zoë ✓ ") + QString(100000, QLatin1Char('x'));
        run(preferences->setValue(key, value));
        QCOMPARE(preferences->value(key), value);
        QString mode;
        QCOMPARE(committedValue(path, key, &mode), value);
        QCOMPARE(mode, QStringLiteral("wal"));

        run(preferences->setValue(key, QStringLiteral("second")));
        QCOMPARE(committedValue(path, key), QStringLiteral("second"));
        run(preferences->remove(key));
        QVERIFY(!preferences->value(key));
        QCOMPARE(committedValue(path, key), QStringLiteral("<absent>"));
        run(preferences->remove(QStringLiteral("never.there")));
    }

    void reopeningLoadsEveryValue()
    {
        const QString path = m_dir.filePath(QStringLiteral("reopen.sqlite"));
        {
            auto preferences = SqlitePreferences::open(path);
            run(preferences->setValue(QStringLiteral("qo.a"), QStringLiteral("1")));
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
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        try {
            (void)SqlitePreferences::open(path);
            QFAIL("a garbage file opened");
        } catch (const PreferencesError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(QLatin1String("preferences")), error.what());
        }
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
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        preferences.reset();
        auto fresh = SqlitePreferences::open(path);
        auto restored = run(LocalStore::open(*fresh, copy));
        QCOMPARE(run(restored->children()), QList<ChildProfile>{child(QStringLiteral("c1"))});
        QCOMPARE(committedValue(path, LocalStore::attemptsKey(QStringLiteral("c1"))),
                 *fresh->value(LocalStore::attemptsKey(QStringLiteral("c1"))));
    }
};

QTEST_GUILESS_MAIN(TestSqlitePreferences)
#include "tst_sqlite_preferences.moc"
