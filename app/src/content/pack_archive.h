// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace quorla {

/**
 * The archive cannot be trusted: its bytes do not read as a ZIP archive, an entry fails its
 * CRC, an unsafe entry name, a link or device entry, too many entries, or a bomb.
 */
class DamagedArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/** The archive's files could not be written (or, when writing, read from disk). */
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * True when an entry name (with "\" already turned into "/") stays inside the folder it is
 * unpacked into: not empty, not starting with "/", no ".." part and no ":" anywhere.
 */
[[nodiscard]] bool isSafeEntryName(const QString& name);

/**
 * The most an archive of that size may unpack to: 50 times its size and never more than 2 GiB,
 * far above what pictures and text compress to and far below what fills a disk.
 */
[[nodiscard]] qint64 unpackLimitFor(qint64 archiveBytes);

/**
 * Unpacks a ZIP archive held in memory into an existing folder. Every entry is checked before
 * anything is written. Throws DamagedArchiveError or ArchiveError.
 */
void unpackArchive(const QByteArray& archive, const QString& folder);

/** One file of an archive to write: its bytes, or the file on disk they come from. */
struct ZipEntry {
    QString name;
    QByteArray data;
    /** When set, the bytes are read from this file and `data` is ignored. */
    QString sourceFile;
    /** A Unix file mode (type and permission bits) to record; none for a plain file. */
    std::optional<quint32> unixMode;
};

/**
 * Writes a ZIP archive. Entries carry a fixed time, so that the same files always give the same
 * archive and the same digest. Pictures and photographs are stored, everything else deflated.
 * Throws ArchiveError.
 */
void writeZipArchive(const QString& path, const QList<ZipEntry>& entries);

} // namespace quorla
