// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "test_results.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QHash>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace quorla {

class OrderedWriter;
class Preferences;
struct SafeCopyFiles;

/** A stored value that is not valid JSON or not of the shape its key holds. */
class StoreDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * Everything the household creates, kept as JSON texts under "qo." keys of the device preferences
 * and mirrored after every change into the safe copy, from which an emptied preferences store is
 * restored when the store opens. Reads throw StoreDataError for damaged values; failures of the
 * preferences themselves propagate unchanged.
 *
 * The safe copy is a snapshot file (one JSON object of every "qo." key and its text) and a journal
 * beside it ("{name}.journal") of the answers recorded since the snapshot was written: a first line
 * {"snapshot":"{SHA-1 of the snapshot's bytes}"} and then one line ["{key}","[{answers}]"] per
 * recorded batch, each written and flushed to the disk before the answer counts as stored. Every
 * other change, and every few thousand answers, folds the journal into a new snapshot. Recovery
 * reads the snapshot and replays the journal when it names that snapshot (or when there is no
 * snapshot); a torn last line is ignored. Safe-copy work runs in order on a thread of its own.
 */
class LocalStore {
public:
    static inline const QString prefix = QStringLiteral("qo.");
    static inline const QString settingsKey = QStringLiteral("qo.settings.v1");
    static inline const QString childrenKey = QStringLiteral("qo.children.v1");
    [[nodiscard]] static QString attemptsKey(const QString& childId);
    [[nodiscard]] static QString testsKey(const QString& childId);
    [[nodiscard]] static QString savedKey(const QString& childId);

    /**
     * Opens the store over `preferences`, which must outlive it. With a safe-copy file, restores the
     * preferences from it when they hold no "qo." key; without one, no safe copy is kept.
     */
    static QCoro::Task<std::unique_ptr<LocalStore>> open(Preferences& preferences,
                                                          std::optional<QString> safeCopyFile);

    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    [[nodiscard]] const std::optional<QString>& safeCopyFile() const { return m_safeCopyFile; }
    /** The journal beside the safe-copy file: "household-safe-copy.journal". */
    [[nodiscard]] static QString journalFile(const QString& safeCopyFile);

    /** Completes once every safe-copy write asked for so far is on the disk. */
    QCoro::Task<> flush();

    /**
     * A safe copy (snapshot or journal) that could not be read in full when the store was restored
     * from it: kept under this dated name beside the new one (or where it was, when it could not be
     * moved), so that nothing of it is overwritten. None when there was nothing to keep.
     */
    [[nodiscard]] const std::optional<QString>& keptSafeCopy() const { return m_keptSafeCopy; }

    QCoro::Task<Json> settings() const;
    QCoro::Task<> saveSettings(Json settings);

    QCoro::Task<QList<ChildProfile>> children() const;
    /** Replaces the profile with the same id where it stands, or appends it. */
    QCoro::Task<> saveChild(ChildProfile profile);
    /** Removes the profile, then the child's answers, test results and saved questions. */
    QCoro::Task<> deleteChild(QString childId);

    QCoro::Task<QList<Attempt>> attempts(QString childId) const;
    /**
     * `work(answers)` on a worker thread, over that child's answers as they are stored when this is
     * called; none when they cannot be read or the work throws. For figures over all of a child's answers, which would
     * hold up the window if they were decoded and counted here: this thread only takes the stored
     * text. `work` gets the answers as its own and must reach nothing else that this thread uses.
     */
    template <typename Work>
    QCoro::Task<std::optional<std::invoke_result_t<Work&, QList<Attempt>&&>>> overAttempts(QString childId,
                                                                                            Work work) const;
    QCoro::Task<> addAttempt(Attempt attempt);
    /** One write per child, children in order of first appearance, answers in the given order. */
    QCoro::Task<> addAttempts(QList<Attempt> attempts);

    QCoro::Task<QList<TestResult>> testResults(QString childId) const;
    QCoro::Task<> addTestResult(TestResult result);

    /** Saved item ids in the order they were saved, without repeats. */
    QCoro::Task<QStringList> saved(QString childId) const;
    QCoro::Task<> setSaved(QString childId, QStringList ids);

    /** Removes every "qo." key; keys of other owners stay. */
    QCoro::Task<> deleteAll();

private:
    LocalStore(Preferences& preferences, std::optional<QString> safeCopyFile);

    /** The text stored under that child's answers, if any. */
    [[nodiscard]] std::optional<QString> attemptsText(const QString& childId) const;
    /** An answers list as `attempts` reads it; throws StoreDataError. Touches no store state. */
    [[nodiscard]] static QList<Attempt> decodeAttempts(const QString& key, const QString& text);

    /** The array stored under `key` (empty when absent); every element is an object. */
    [[nodiscard]] Json list(const QString& key) const;
    QCoro::Task<> set(QString key, QString text);
    QCoro::Task<> remove(QString key);
    QCoro::Task<> append(QString key, QList<Json> records);
    /** Waits for the preferences' part of a write, then for the safe copy's. */
    QCoro::Task<> settle(QCoro::Task<> stored, bool journal, QString key, QString elements);
    /** Queues a new snapshot of every "qo." key as it reads now. */
    QFuture<void> fold();
    QCoro::Task<> recover();
    /** Moves an unreadable file of the safe copy out of the way of the next write, or stops the writes. */
    void keepAside(const QString& path, const QString& suffix, const QDateTime& now);

    struct Known {
        qsizetype size = -1;
        size_t tail = 0;
        bool operator==(const Known&) const = default;
    };
    [[nodiscard]] Known known(const QString& key) const;

    Preferences& m_preferences;
    std::optional<QString> m_safeCopyFile;
    std::optional<QString> m_keptSafeCopy;
    /** False while an unreadable file of the safe copy still sits where the next write would go. */
    bool m_mayWriteSafeCopy = true;
    /** Journal lines written since the last snapshot; the first write of a run always folds. */
    int m_journalLines = -1;
    qint64 m_journalBytes = 0;
    /**
     * The lists this store last wrote or read in full, by their length and the end of their text.
     * While a key still matches, it holds a valid list in the store's own encoding, so an append
     * adds the new records to its end; a value changed behind the store's back is read again in full.
     */
    mutable QHash<QString, Known> m_known;
    std::shared_ptr<SafeCopyFiles> m_files;
    std::unique_ptr<OrderedWriter> m_writer;
};

template <typename Work>
QCoro::Task<std::optional<std::invoke_result_t<Work&, QList<Attempt>&&>>> LocalStore::overAttempts(QString childId,
                                                                                                    Work work) const
{
    using Result = std::invoke_result_t<Work&, QList<Attempt>&&>;
    // A shared handle on the text, not a copy: an append made while the worker reads it copies
    // the text once instead.
    std::optional<QString> text = attemptsText(childId);
    QFuture<std::optional<Result>> running =
        QtConcurrent::run([key = attemptsKey(childId), text = std::move(text), work = std::move(work)]() mutable {
            try {
                return std::optional<Result>(work(text ? decodeAttempts(key, *text) : QList<Attempt>()));
            } catch (const std::exception&) {
                // Damaged answers (StoreDataError), or work that could not finish.
                return std::optional<Result>();
            }
        });
    // A named result: g++ 12 can destroy the temporaries of a co_await expression twice.
    std::optional<Result> result = co_await running;
    co_return result;
}

} // namespace quorla
