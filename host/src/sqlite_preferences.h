// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/preferences.h"

#include <QFuture>
#include <QHash>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace quorla {

class OrderedWriter;

/** The preferences database could not be opened, read or written. */
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * Preferences kept in SQLite. The whole database is read into memory when it opens; reads and the
 * in-memory view of a write are immediate, while the database work runs in order on a thread of its
 * own. Every write is its own committed transaction in a write-ahead journal before its task
 * completes, so a crash or power cut loses nothing that was reported as written.
 *
 * A value is one row of the "preferences" table. A list that grows by `append` keeps the text it
 * had before its first append there and each append as one row of "list_tail" (key, seq, elements);
 * reading joins them back into the same text. A database made before "list_tail" existed opens as it
 * is and gains the table with its first append.
 *
 * A write the disk has no room for is held in memory, in order, and fails with DiskFullError; every
 * later write waits behind it. The held writes are tried again every few seconds, before each new
 * write, and once more when the preferences close, so that they reach the disk as soon as it has room.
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
    QCoro::Task<> append(const QString& key, const QString& elements) override;

    /** The same writes, waiting for the database, for callers that are not coroutines. */
    void write(const QString& key, const QString& value);
    void erase(const QString& key);

    [[nodiscard]] int waitingForRoom() const override { return m_heldCount.load(); }
    /** Tries the held writes now and waits for the try; true when none is left waiting. */
    bool retryNow();

private:
    explicit SqlitePreferences(sqlite3* db);
    void readAll();
    void prepare();
    // These run on the writer thread only.
    void store(const QByteArray& key, const QByteArray& value);
    void drop(const QByteArray& key);
    void grow(const QByteArray& key, const QByteArray& elements);
    void prepareTail();
    void transaction(const std::function<void()>& work);
    void step(sqlite3_stmt* statement, const QByteArray& first, const QByteArray* second = nullptr);
    [[noreturn]] void fail(const char* what) const;
    /** Throws DiskFullError when the database's last failure was a full disk, else PreferencesError. */
    [[noreturn]] void writeFailed(int status, const std::string& message) const;
    /** Runs a write on the writer thread behind the held ones, holding it when the disk is full. */
    QFuture<void> queue(std::function<void()> write);
    /** The same on the calling thread's wait, for `write` and `erase`. */
    void queueNow(std::function<void()> write);
    // These run on the writer thread only.
    void perform(const std::function<void()>& write);
    /** Runs the held writes in order until one finds the disk still full; true when all ran. */
    bool runHeld();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_insertBase = nullptr;
    sqlite3_stmt* m_addTail = nullptr;
    sqlite3_stmt* m_dropTail = nullptr;
    /** Whether "list_tail" exists yet (writer thread). */
    bool m_hasTail = false;
    /** The next free sequence number of each list key with a tail (writer thread). */
    QHash<QByteArray, qint64> m_nextSeq;
    /** What every read sees (user-interface thread). */
    QHash<QString, QString> m_values;
    /** Writes the disk had no room for, oldest first (writer thread). */
    std::deque<std::function<void()>> m_held;
    std::atomic<int> m_heldCount{0};
    /** Tries the held writes again while there are any (user-interface thread). */
    QTimer m_retry;
    std::unique_ptr<OrderedWriter> m_writer;
};

} // namespace quorla
