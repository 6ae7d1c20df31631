// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"

#include <QCoroTask>

#include <functional>
#include <stdexcept>

namespace quorla {

/** A file that cannot be imported; `message` is shown to the grown-up as it is. */
class BackupFormatException : public std::runtime_error {
public:
    explicit BackupFormatException(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    [[nodiscard]] const QString& message() const { return m_message; }

    static inline const QString notProgressFile =
        QStringLiteral("This file isn't a Quorla progress file.");
    static inline const QString newerVersion = QStringLiteral(
        "This file was made by a newer version of Quorla. Update the app, then try again.");
    static inline const QString damaged =
        QStringLiteral("This progress file is damaged and could not be read.");

private:
    QString m_message;
};

/** What one import changed. */
struct ImportResult {
    /** Profiles that were new on this device. */
    int children = 0;
    /** Profiles that replaced a stored profile with the same id. */
    int updated = 0;
    int attempts = 0;
    int tests = 0;
    bool operator==(const ImportResult&) const = default;
};

/** The whole household as a backup document, indented by one space per level. */
QCoro::Task<QString> exportHousehold(const LocalStore& store,
                                     QDateTime now = QDateTime::currentDateTime());

/** "quorla-progress-{local date}.json". */
[[nodiscard]] QString backupFileName(const QDateTime& time);

/**
 * Merges a backup document into the store: profiles with a known id are replaced, answers and test
 * results already stored (by id) are not added again, saved questions are added after the stored
 * ones. The whole file is read before anything is written, so a file that raises
 * BackupFormatException changes nothing; failures of the store propagate unchanged.
 */
QCoro::Task<ImportResult> importHousehold(LocalStore& store, QString text,
                                          std::function<void(double)> progress = {});

/**
 * How far an import has come, from 0 to 1, as reported to `importHousehold`'s `progress`: reading
 * and checking the file (off the user-interface thread) takes the first share, the writes the rest.
 */
inline constexpr double importReadShare = 0.3;

/** "Imported 1 new child, 0 updated children, 1 new answer and 2 practice tests." */
[[nodiscard]] QString importSummary(const ImportResult& result);

namespace backup_detail {
/** The profile with its nickname trimmed, when every field is one the screens can show. */
[[nodiscard]] ChildProfile checked(const ChildProfile& profile);
/** Standard Base64 without line breaks, at most two padding characters, not empty. */
[[nodiscard]] bool isBase64(const QString& text);
} // namespace backup_detail

} // namespace quorla
