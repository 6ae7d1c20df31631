// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_preferences.h"

#include "ordered_writer.h"

#include <QDir>
#include <QFileInfo>

#include <QDebug>

#include <sqlite3.h>

#include <cerrno>
#include <string>

namespace quorla {

namespace {

/**
 * SQLite says a full disk either as such or as a failed write whose system error is ENOSPC, or
 * EDQUOT when the household's share of the disk is used up.
 */
bool fullDisk(sqlite3* db, int status)
{
    // The low byte of an extended code is its primary code: 778, a failed write, has 10 there,
    // which is SQLITE_IOERR. Comparing whole codes would miss such variants.
    if ((status & 0xff) == SQLITE_FULL)
        return true;
    // Without a handle there is no system error to ask for, so only SQLITE_FULL itself can then
    // count as a full disk.
    const int system = db ? sqlite3_system_errno(db) : 0;
    return ((status & 0xff) == SQLITE_IOERR || (status & 0xff) == SQLITE_CANTOPEN)
        && (system == ENOSPC || system == EDQUOT);
}

/** A write of the writer awaited: a full disk also starts the timer that tries it again. */
struct WriteDone {
    WriterDone done;
    QTimer* retry;

    [[nodiscard]] bool await_ready() const { return done.await_ready(); }
    void await_suspend(std::coroutine_handle<> waiting) { done.await_suspend(waiting); }
    // The exception goes on to the awaiting caller, who learns that the write is not on disk yet,
    // while the timer sees to the next try.
    void await_resume()
    {
        try {
            done.await_resume();
        } catch (const DiskFullError&) {
            retry->start();
            throw;
        }
    }
};

/** How often held writes are tried again while the disk is full. */
constexpr auto retryEvery = std::chrono::seconds(3);

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's array may go
    // away before the statement is stepped.
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// seq keeps a list's pieces in the order they were appended. The primary key stores one list's
// rows side by side, which suits both the ordered read in readAll and the delete by key.
const char* const createTail = "CREATE TABLE IF NOT EXISTS list_tail("
                               "  key TEXT NOT NULL,"
                               "  seq INTEGER NOT NULL,"
                               "  elements TEXT NOT NULL,"
                               "  PRIMARY KEY(key, seq)) WITHOUT ROWID";

} // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::open(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw PreferencesError("Cannot create the folder " + folder.toStdString());

    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves the connection without a lock of its own, so two threads must not
    // use it at once. The constructor uses it before the writer exists; after that, database work
    // has to go through m_writer.
    const int status = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                           | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
    if (status != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(status);
        // Judged before the handle is closed, because the system error is read from it. A failed
        // open can still leave a handle, which has to be closed as well.
        const bool full = fullDisk(db, status);
        sqlite3_close(db);
        if (full)
            throw DiskFullError("Cannot open the preferences " + path.toStdString() + ": " + message);
        throw PreferencesError("Cannot open the preferences " + path.toStdString() + ": "
                               + message);
    }
    // The object owns the handle from here on, so every later failure closes it.
    std::unique_ptr<SqlitePreferences> preferences(new SqlitePreferences(db));
    return preferences;
}

// A constructor that throws gets no destructor call, so the setup branch below and fail() close
// the handle themselves.
SqlitePreferences::SqlitePreferences(sqlite3* db) : m_db(db)
{
    sqlite3_busy_timeout(m_db, 5000);
    char* error = nullptr;
    // Whole values can be long lists written before lists grew by rows: large pages keep reading
    // and rewriting one to a few long reads and writes.
    const char* setup = "PRAGMA page_size=65536;"
                        "PRAGMA cache_size=-32768;"
                        "PRAGMA journal_mode=WAL;"
                        "PRAGMA synchronous=FULL;"
                        "CREATE TABLE IF NOT EXISTS preferences("
                        "  key TEXT PRIMARY KEY NOT NULL,"
                        "  value TEXT NOT NULL);";
    // The page size comes first because a database in WAL mode can no longer change it; an
    // existing file keeps the size it has. A negative cache size counts KiB: 32768 KiB is 32 MiB,
    // or 512 pages of 64 KiB.
    if (const int status = sqlite3_exec(m_db, setup, nullptr, nullptr, &error); status != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        const bool full = fullDisk(m_db, status);
        sqlite3_close(m_db);
        m_db = nullptr;
        if (full)
            throw DiskFullError("Cannot prepare the preferences: " + message);
        throw PreferencesError("Cannot prepare the preferences: " + message);
    }
    // Reading comes before the writer is made, so nothing else uses the connection meanwhile, and
    // fail() takes a missing writer to mean that construction is still under way.
    readAll();
    prepare();
    m_writer = std::make_unique<OrderedWriter>();
    m_retry.setInterval(retryEvery);
    // The timer is started by a write that met a full disk and stops itself at the first tick that
    // finds nothing held. The tick only queues the work; the held writes run as a job of the
    // writer.
    m_retry.callOnTimeout([this] {
        if (m_heldCount.load() == 0) {
            m_retry.stop();
            return;
        }
        m_writer->run([this] { runHeld(); });
    });
}

// Rebuilds each value from its base row and its appended rows. With a base of [1] and rows 0 "2"
// and 1 "3,4", joined becomes "2,3,4" and is merged into [1] in one go, not once per row.
void SqlitePreferences::readAll()
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM preferences", -1, &select, nullptr)
        != SQLITE_OK)
        fail("read");
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW)
        m_values.insert(columnText(select, 0), columnText(select, 1));
    sqlite3_finalize(select);
    if (step != SQLITE_DONE)
        fail("read");

    sqlite3_stmt* exists = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'list_tail'",
                           -1, &exists, nullptr)
        != SQLITE_OK)
        fail("read");
    step = sqlite3_step(exists);
    sqlite3_finalize(exists);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        fail("read");
    m_hasTail = step == SQLITE_ROW;
    if (!m_hasTail)
        return;

    sqlite3_stmt* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, seq, elements FROM list_tail ORDER BY key, seq", -1,
                           &tail, nullptr)
        != SQLITE_OK)
        fail("read");
    QByteArray key;
    QString joined;
    // Closes the list collected so far. The call made at the first row finds nothing collected and
    // returns; a key with rows but no base value starts from an empty list.
    const auto finish = [&] {
        if (key.isEmpty() && joined.isEmpty())
            return;
        const QString name = QString::fromUtf8(key);
        m_values.insert(name, withElements(m_values.value(name, QStringLiteral("[]")), joined));
        joined.clear();
    };
    // The rows arrive sorted by key, so a change of key means that the previous list is complete.
    while ((step = sqlite3_step(tail)) == SQLITE_ROW) {
        const QByteArray rowKey(static_cast<const char*>(sqlite3_column_blob(tail, 0)),
                                sqlite3_column_bytes(tail, 0));
        if (rowKey != key) {
            finish();
            key = rowKey;
        }
        // Rows of a key come with rising seq, so the last insert wins: after rows 0, 1 and 2 the
        // next append gets 3. This stands before the skip of empty rows because their numbers are
        // taken too.
        m_nextSeq.insert(key, sqlite3_column_int64(tail, 1) + 1);
        const QString elements = columnText(tail, 2);
        if (elements.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += QLatin1Char(',');
        joined += elements;
    }
    // The last key has no following row to close it, so it is closed here.
    finish();
    sqlite3_finalize(tail);
    if (step != SQLITE_DONE)
        fail("read");
}

// The statements on list_tail are left to prepareTail, because that table may not exist yet and
// preparing against a missing table fails.
void SqlitePreferences::prepare()
{
    const auto statement = [&](const char* sql, sqlite3_stmt** out) {
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
            fail("prepare");
    };
    statement("INSERT INTO preferences(key, value) VALUES(?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
              &m_upsert);
    statement("DELETE FROM preferences WHERE key = ?1", &m_delete);
    // Gives a new list its base row and leaves a value that is already there untouched.
    statement("INSERT OR IGNORE INTO preferences(key, value) VALUES(?1, '[]')", &m_insertBase);
}

SqlitePreferences::~SqlitePreferences()
{
    // Every queued write reaches the database before it closes; writes held for want of room get
    // one more try, and what the disk still has no room for is named in the log.
    m_retry.stop();
    m_writer->runNow([this] { runHeld(); });
    if (const int left = m_heldCount.load())
        qWarning().noquote() << QStringLiteral("Preferences not written: the disk is full, %1 writes lost").arg(left);
    // The writer goes before the statements and the handle, since its queued jobs still use them.
    m_writer.reset();
    // Finalizing a null statement does nothing, so the tail statements may never have been
    // prepared.
    for (sqlite3_stmt* statement : {m_upsert, m_delete, m_insertBase, m_addTail, m_dropTail})
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void SqlitePreferences::fail(const char* what) const
{
    // Copied into a string first, because the text belongs to the handle that may be closed below.
    const std::string message = m_db ? sqlite3_errmsg(m_db) : "no database";
    if (!m_writer) {
        // Failing inside the constructor: nothing else will release the handle.
        for (sqlite3_stmt* statement : {m_upsert, m_delete, m_insertBase, m_addTail, m_dropTail})
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    throw PreferencesError(std::string("Cannot ") + what + " the preferences: " + message);
}

void SqlitePreferences::writeFailed(int status, const std::string& message) const
{
    if (fullDisk(m_db, status))
        throw DiskFullError("Cannot write the preferences: " + message);
    throw PreferencesError("Cannot write the preferences: " + message);
}

void SqlitePreferences::step(sqlite3_stmt* statement, const QByteArray& first, const QByteArray* second)
{
    bindText(statement, 1, first);
    if (second)
        bindText(statement, 2, *second);
    const int status = sqlite3_step(statement);
    // The message is copied before the statement is reset, as later calls on the connection may
    // replace it. The reset happens on failure too, so that a retry finds the statement ready to
    // bind again.
    const std::string message = status == SQLITE_DONE ? std::string() : sqlite3_errmsg(m_db);
    sqlite3_clear_bindings(statement);
    sqlite3_reset(statement);
    if (status != SQLITE_DONE)
        writeFailed(status, message);
}

void SqlitePreferences::transaction(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock at the start, so waiting for another connection happens here
    // and not halfway through the work.
    if (const int status = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); status != SQLITE_OK)
        writeFailed(status, sqlite3_errmsg(m_db));
    try {
        work();
        if (const int status = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); status != SQLITE_OK)
            writeFailed(status, sqlite3_errmsg(m_db));
    } catch (...) {
        // The result is ignored: after some errors, a full disk among them, SQLite may have rolled
        // back already, and this then merely reports that no transaction is open.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlitePreferences::prepareTail()
{
    if (m_addTail && m_dropTail)
        return;
    if (sqlite3_prepare_v3(m_db, "INSERT INTO list_tail(key, seq, elements) VALUES(?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &m_addTail, nullptr)
            != SQLITE_OK
        || sqlite3_prepare_v3(m_db, "DELETE FROM list_tail WHERE key = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &m_dropTail, nullptr)
               != SQLITE_OK)
        writeFailed(sqlite3_errcode(m_db), sqlite3_errmsg(m_db));
}

// The new value and the removal of the old appended rows must be committed together. If a row "2"
// outlived a store of [9], the next start would read [9,2].
void SqlitePreferences::store(const QByteArray& key, const QByteArray& value)
{
    transaction([&] {
        if (m_hasTail) {
            prepareTail();
            step(m_dropTail, key);
            m_nextSeq.remove(key);
        }
        step(m_upsert, key, &value);
    });
}

// Rows left behind would bring the key back at the next start, because readAll builds a list from
// them even without a base row.
void SqlitePreferences::drop(const QByteArray& key)
{
    transaction([&] {
        if (m_hasTail) {
            prepareTail();
            step(m_dropTail, key);
            m_nextSeq.remove(key);
        }
        step(m_delete, key);
    });
}

// Writes only the new elements as one row, so the cost of an append does not depend on how long
// the list already is.
void SqlitePreferences::grow(const QByteArray& key, const QByteArray& elements)
{
    if (!m_hasTail) {
        // The first append of a database made before lists grew by rows: its values stay as
        // they are, and only the appends from now on become rows.
        char* error = nullptr;
        if (const int status = sqlite3_exec(m_db, createTail, nullptr, nullptr, &error); status != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            writeFailed(status, message);
        }
        m_hasTail = true;
    }
    prepareTail();
    const qint64 seq = m_nextSeq.value(key, 0);
    transaction([&] {
        step(m_insertBase, key);
        bindText(m_addTail, 1, key);
        sqlite3_bind_int64(m_addTail, 2, seq);
        bindText(m_addTail, 3, elements);
        const int status = sqlite3_step(m_addTail);
        const std::string message = status == SQLITE_DONE ? std::string() : sqlite3_errmsg(m_db);
        sqlite3_clear_bindings(m_addTail);
        sqlite3_reset(m_addTail);
        if (status != SQLITE_DONE)
            writeFailed(status, message);
    });
    // Advanced only after the commit: an append that failed and is tried again uses the same
    // number.
    m_nextSeq.insert(key, seq + 1);
}

QStringList SqlitePreferences::keys() const
{
    return m_values.keys();
}

// Answers from memory, which can be ahead of the database while writes are queued or held.
std::optional<QString> SqlitePreferences::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

// Runs held writes oldest first. One that meets a full disk stays at the front and ends the round
// with false; one that fails otherwise is logged and dropped, so it cannot block those behind it.
// m_held is touched only in jobs given to the writer; everything else reads m_heldCount.
bool SqlitePreferences::runHeld()
{
    while (!m_held.empty()) {
        try {
            m_held.front()();
        } catch (const DiskFullError&) {
            return false;
        } catch (const std::exception& failure) {
            // Not the disk's room but something it will never take: trying again cannot help.
            qWarning().noquote() << "Preferences not written:" << failure.what();
        }
        m_held.pop_front();
        m_heldCount.store(int(m_held.size()));
    }
    return true;
}

void SqlitePreferences::perform(const std::function<void()>& write)
{
    // Nothing may overtake a held write: a later value of the same key would be overwritten by it.
    if (runHeld()) {
        try {
            write();
            return;
        } catch (const DiskFullError&) {
            // Held below.
        }
    }
    // If A is held and B arrives while the disk is still full, B is put behind A unrun, and the
    // count becomes 2. The exception reports a delay, not a loss. A failure of another kind leaves
    // through the call above and is not held.
    m_held.push_back(write);
    m_heldCount.store(int(m_held.size()));
    throw DiskFullError("There is no room on the disk for the preferences; the write waits in memory");
}

QFuture<void> SqlitePreferences::queue(std::function<void()> write)
{
    return m_writer->run([this, write = std::move(write)] { perform(write); });
}

void SqlitePreferences::queueNow(std::function<void()> write)
{
    // No WriteDone is awaited on this path, so the retry timer is started here.
    try {
        m_writer->runNow([this, write = std::move(write)] { perform(write); });
    } catch (const DiskFullError&) {
        m_retry.start();
        throw;
    }
}

bool SqlitePreferences::retryNow()
{
    m_writer->runNow([this] { runHeld(); });
    return m_heldCount.load() == 0;
}

void SqlitePreferences::write(const QString& key, const QString& value)
{
    // Memory changes first and keeps the new value even if the write below throws, so readers see
    // it while the write is held.
    m_values.insert(key, value);
    queueNow([this, k = key.toUtf8(), v = value.toUtf8()] { store(k, v); });
}

void SqlitePreferences::erase(const QString& key)
{
    m_values.remove(key);
    queueNow([this, k = key.toUtf8()] { drop(k); });
}

QCoro::Task<> SqlitePreferences::setValue(const QString& key, const QString& value)
{
    // Key and value are references and are read only before the coroutine suspends; the job owns
    // its UTF-8 copies.
    m_values.insert(key, value);
    WriteDone done{{queue([this, k = key.toUtf8(), v = value.toUtf8()] { store(k, v); })}, &m_retry};
    co_await done;
}

QCoro::Task<> SqlitePreferences::remove(const QString& key)
{
    m_values.remove(key);
    WriteDone done{{queue([this, k = key.toUtf8()] { drop(k); })}, &m_retry};
    co_await done;
}

QCoro::Task<> SqlitePreferences::append(const QString& key, const QString& elements)
{
    if (elements.isEmpty())
        co_return;
    // An unknown key gets a null string here, which then becomes an empty list. The reference must
    // not be used after the co_await, since another insert may move the stored values.
    QString& text = m_values[key];
    if (text.isNull())
        text = QStringLiteral("[]");
    addElements(text, elements);
    // Memory holds the whole list, but only the new elements travel to the disk, where grow adds
    // them as a row.
    WriteDone done{{queue([this, k = key.toUtf8(), e = elements.toUtf8()] { grow(k, e); })}, &m_retry};
    co_await done;
}

} // namespace quorla
