// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup_files.h"

#include <QCoroFuture>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent>

namespace quorla {

namespace {

/** The file's text, or what stopped its reading; pure work for a worker thread. */
struct ReadText {
    QString text;
    std::optional<std::string> failure;
};

ReadText readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "Cannot read " + path.toStdString() + ": " + file.errorString().toStdString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, "Cannot read " + path.toStdString() + ": " + file.errorString().toStdString()};
    return {QString::fromUtf8(bytes), std::nullopt};
}

} // namespace

// Moves backup text between memory and a file the user picks. Both coroutines offer the same
// single file type, treat a dialog without a path as cancelled, and otherwise handle the whole
// file at once. A file error leaves as BackupFileError with the path and Qt's reason.
FileTypeGroup backupFileType()
{
    return {QStringLiteral("Quorla progress"), {QStringLiteral("application/json")},
            {QStringLiteral("public.json")}, {QStringLiteral("json")}};
}

QCoro::Task<bool> saveBackupFile(FileDialogs& dialogs, QString text, QString fileName)
{
    const QByteArray bytes = text.toUtf8();
    QList<FileTypeGroup> types;
    types.append(backupFileType());
    const auto path = co_await dialogs.saveFilePath(fileName, std::move(types));
    if (!path)
        co_return false;
    // Written beside the target and renamed, so a failed export never leaves half a file behind.
    QSaveFile file(*path);
    // The checks run left to right, so commit() is reached only after every byte was accepted.
    // Without a commit, QSaveFile drops its temporary file and an existing target keeps its old
    // content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw BackupFileError("Cannot write " + path->toStdString() + ": "
                              + file.errorString().toStdString());
    co_return true;
}

QCoro::Task<std::optional<QString>> pickBackupFile(FileDialogs& dialogs)
{
    QList<FileTypeGroup> types;
    types.append(backupFileType());
    const auto path = co_await dialogs.openFilePath(std::move(types));
    if (!path)
        co_return std::nullopt;
    // A large backup takes a noticeable time to read and decode: a worker does it.
    ReadText read = co_await QtConcurrent::run(readText, *path);
    if (read.failure)
        throw BackupFileError(*read.failure);
    co_return std::move(read.text);
}

} // namespace quorla
