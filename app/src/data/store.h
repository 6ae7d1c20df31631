// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "test_results.h"

#include <QCoroTask>
#include <QHash>

#include <memory>
#include <stdexcept>

namespace quorla {

class Preferences;

/** A stored value that is not valid JSON or not of the shape its key holds. */
class StoreDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * Everything the household creates, kept as JSON texts under "qo." keys of the device preferences
 * and mirrored after every change into one safe-copy file, from which an emptied preferences store is
 * restored when the store opens. Reads throw StoreDataError for damaged values; failures of the
 * preferences themselves propagate unchanged.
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

    [[nodiscard]] const std::optional<QString>& safeCopyFile() const { return m_safeCopyFile; }

    /**
     * A safe copy that could not be read in full when the store was restored from it: kept under
     * this dated name beside the new one (or where it was, when it could not be moved), so that
     * nothing of it is overwritten. None when there was nothing to keep.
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

    /** The array stored under `key` (empty when absent); every element is an object. */
    [[nodiscard]] Json list(const QString& key) const;
    QCoro::Task<> set(QString key, QString text);
    QCoro::Task<> remove(QString key);
    QCoro::Task<> append(QString key, QList<Json> records);
    /** Runs to completion without yielding; failures leave the old safe copy in place. */
    void writeSafeCopy() const;
    QCoro::Task<> recover();
    /** Moves an unreadable safe copy out of the way of the next write, or stops the writes. */
    void keepAside(const QDateTime& now);

    Preferences& m_preferences;
    std::optional<QString> m_safeCopyFile;
    std::optional<QString> m_keptSafeCopy;
    /** False while a safe copy that could not be read or moved still sits at the file's path. */
    bool m_mayWriteSafeCopy = true;
    /**
     * The texts this store last wrote for its lists. While a key still holds exactly that text, it
     * is known to be a valid list in the store's own compact encoding, so an append can add the
     * new records to the end of the text instead of decoding and re-encoding every earlier one.
     */
    QHash<QString, QString> m_written;
};

} // namespace quorla
