// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_dialogs.h"

#include <stdexcept>

namespace quorla {

/** The chosen file could not be written or read. */
class BackupFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/** The one file type the backup dialogs offer. */
[[nodiscard]] FileTypeGroup backupFileType();

/**
 * Asks where to save the backup, suggesting `fileName`, and writes `text` there as UTF-8. False
 * when the grown-up cancelled; throws BackupFileError when the file cannot be written.
 */
QCoro::Task<bool> saveBackupFile(FileDialogs& dialogs, QString text, QString fileName);

/**
 * Asks for a backup file and returns its text, with malformed UTF-8 replaced rather than refused;
 * none when the grown-up cancelled. Throws BackupFileError when the file cannot be read.
 */
QCoro::Task<std::optional<QString>> pickBackupFile(FileDialogs& dialogs);

} // namespace quorla
