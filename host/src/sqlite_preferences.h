// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/preferences.h"

#include <QHash>

#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace quorla {

/** The preferences database could not be opened, read or written. */
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * Preferences kept in one SQLite table. The whole table is read into memory when it opens; every
 * write is its own committed transaction in a write-ahead journal before the call returns, so a
 * crash or power cut loses nothing that was reported as written.
 */
class SqlitePreferences final : public Preferences {
public:
    /** Creates the file and its folder when missing; throws PreferencesError. */
    [[nodiscard]] static std::unique_ptr<SqlitePreferences> open(const QString& path);
    ~SqlitePreferences() override;

    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    [[nodiscard]] QStringList keys() const override;
    [[nodiscard]] std::optional<QString> value(const QString& key) const override;
    QCoro::Task<> setValue(const QString& key, const QString& value) override;
    QCoro::Task<> remove(const QString& key) override;

    /** The same writes without the coroutine frame, for callers that are not coroutines. */
    void write(const QString& key, const QString& value);
    void erase(const QString& key);

private:
    explicit SqlitePreferences(sqlite3* db);
    void execute(sqlite3_stmt* statement);
    [[noreturn]] void fail(const char* what) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    QHash<QString, QString> m_values;
};

} // namespace quorla
