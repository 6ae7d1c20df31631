// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_preferences.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <string>

namespace quorla {

namespace {

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::open(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw PreferencesError("Cannot create the folder " + folder.toStdString());

    sqlite3* db = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                           | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
    if (status != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(status);
        sqlite3_close(db);
        throw PreferencesError("Cannot open the preferences " + path.toStdString() + ": "
                               + message);
    }
    // The object owns the handle from here on, so every later failure closes it.
    std::unique_ptr<SqlitePreferences> preferences(new SqlitePreferences(db));
    return preferences;
}

SqlitePreferences::SqlitePreferences(sqlite3* db) : m_db(db)
{
    sqlite3_busy_timeout(m_db, 5000);
    char* error = nullptr;
    // Values are whole lists of a household's answers, megabytes after a few years: large pages
    // and a cache that holds one such list keep a rewrite to a few long writes.
    const char* setup = "PRAGMA page_size=65536;"
                        "PRAGMA cache_size=-32768;"
                        "PRAGMA journal_mode=WAL;"
                        "PRAGMA synchronous=FULL;"
                        "CREATE TABLE IF NOT EXISTS preferences("
                        "  key TEXT PRIMARY KEY NOT NULL,"
                        "  value TEXT NOT NULL);";
    if (sqlite3_exec(m_db, setup, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw PreferencesError("Cannot prepare the preferences: " + message);
    }

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM preferences", -1, &select, nullptr)
        != SQLITE_OK)
        fail("read");
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(select, column)),
                                     sqlite3_column_bytes(select, column));
        };
        m_values.insert(text(0), text(1));
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE)
        fail("read");

    if (sqlite3_prepare_v3(m_db,
                           "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v3(m_db, "DELETE FROM preferences WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &m_delete, nullptr)
               != SQLITE_OK)
        fail("prepare");
}

SqlitePreferences::~SqlitePreferences()
{
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_close(m_db);
}

void SqlitePreferences::fail(const char* what) const
{
    const std::string message = m_db ? sqlite3_errmsg(m_db) : "no database";
    if (m_upsert == nullptr || m_delete == nullptr) {
        // Failing inside the constructor: nothing else will release the handle.
        sqlite3_finalize(m_upsert);
        sqlite3_finalize(m_delete);
        sqlite3_close(m_db);
    }
    throw PreferencesError(std::string("Cannot ") + what + " the preferences: " + message);
}

void SqlitePreferences::execute(sqlite3_stmt* statement)
{
    const int status = sqlite3_step(statement);
    const std::string message = status == SQLITE_DONE ? std::string() : sqlite3_errmsg(m_db);
    sqlite3_clear_bindings(statement);
    sqlite3_reset(statement);
    if (status != SQLITE_DONE)
        throw PreferencesError("Cannot write the preferences: " + message);
}

QStringList SqlitePreferences::keys() const
{
    return m_values.keys();
}

std::optional<QString> SqlitePreferences::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

void SqlitePreferences::write(const QString& key, const QString& value)
{
    bindText(m_upsert, 1, key.toUtf8());
    bindText(m_upsert, 2, value.toUtf8());
    execute(m_upsert);
    m_values.insert(key, value);
}

void SqlitePreferences::erase(const QString& key)
{
    bindText(m_delete, 1, key.toUtf8());
    execute(m_delete);
    m_values.remove(key);
}

QCoro::Task<> SqlitePreferences::setValue(const QString& key, const QString& value)
{
    write(key, value);
    co_return;
}

QCoro::Task<> SqlitePreferences::remove(const QString& key)
{
    erase(key);
    co_return;
}

} // namespace quorla
