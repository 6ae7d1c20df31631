// SPDX-License-Identifier: GPL-3.0-or-later
// Downloading, checking and installing packs: the part of the library that writes to disk.
#include "pack_archive.h"
#include "pack_library.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace quorla {

namespace {

/** The received bytes are not the ones the catalogue describes. Never leaves the download. */
struct DownloadMismatch {};

} // namespace

// Fetches a pack's archive, checks it against the catalogue and swaps it in for the installed
// copy, turning failures into messages for the user. Calls pass from joining a running download,
// through bookkeeping and one possible retry, down to a single attempt. An attempt works in a
// ".tmp" folder and touches the installed pack only after the new one has loaded. A mismatch with
// the catalogue travels as a private type, which the retry step turns into a fresh attempt or a
// "damaged" message.
PackDownloadException::PackDownloadException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

PackDownloadException PackDownloadException::notAvailable()
{
    return PackDownloadException(QStringLiteral("This practice set is not available to download."));
}

PackDownloadException PackDownloadException::needsNewerApp()
{
    return PackDownloadException(QStringLiteral(
        "This practice set needs a newer version of Quorla. Update the app, then try again."));
}

PackDownloadException PackDownloadException::failed(int status)
{
    return PackDownloadException(
        QStringLiteral("The download failed (%1). Please try again.").arg(status));
}

PackDownloadException PackDownloadException::damaged()
{
    return PackDownloadException(QStringLiteral("The download was damaged. Please try again."));
}

PackDownloadException PackDownloadException::couldNotDownload()
{
    return PackDownloadException(
        QStringLiteral("Couldn't download. Check the internet connection and try again."));
}

QString downloadProgressLabel(qint64 bytes, double fraction)
{
    // Rounded down, so 100% appears only once the fraction reaches 1. With 12,400,000 bytes and a
    // fraction of 0.5 the label reads "50% · 6 of 12 MB".
    const QString percent = QString::number(qint64(std::floor(fraction * 100))) + u'%';
    if (bytes < 1)
        return percent;
    const auto megabytes = [](double value) { return QString::number(qint64(std::round(value / 1'000'000.0))); };
    return percent + QStringLiteral(" · ") + megabytes(fraction * double(bytes)) + QStringLiteral(" of ")
           + megabytes(double(bytes)) + QStringLiteral(" MB");
}

// Callers asking for the same slug while it is being fetched share one task, and with it its
// result or exception.
QCoro::Task<void> PackLibrary::download(QString slug)
{
    SharedTask<void> shared;
    const auto running = m_downloads.constFind(slug);
    if (running != m_downloads.cend()) {
        shared = *running;
    } else {
        shared = SharedTask<void>::start(trackedDownload(slug));
        // A download that fails before its first wait is over already and must not be joined later.
        if (!shared.isFinished())
            m_downloads.insert(slug, shared);
    }
    co_await shared.result();
}

// Drops the slug from m_downloads on success and failure alike, so that a later call starts afresh
// instead of joining a finished task.
QCoro::Task<void> PackLibrary::trackedDownload(QString slug)
{
    try {
        co_await downloadWithRetry(slug);
    } catch (...) {
        m_downloads.remove(slug);
        throw;
    }
    m_downloads.remove(slug);
}

QCoro::Task<void> PackLibrary::downloadWithRetry(QString slug)
{
    try {
        co_await downloadOnce(slug);
        co_return;
    } catch (const DownloadMismatch&) {
    }

    // The archive may have been replaced on the server while our catalogue was older: only a
    // changed digest makes a second attempt worth it.
    std::optional<QString> remembered;
    // The digest is copied out because fetching the catalogue may replace the entry the pointer
    // refers to.
    if (const PackInfo* entry = m_catalogue.find(slug))
        remembered = entry->sha256;
    const bool fetched = co_await fetchCatalogue();
    std::optional<QString> current;
    if (const PackInfo* entry = m_catalogue.find(slug))
        current = entry->sha256;
    // An entry that vanished from the new catalogue also counts as changed: the second attempt
    // then ends with "not available", which is more accurate than "damaged".
    if (fetched && current != remembered) {
        try {
            co_await downloadOnce(slug);
            co_return;
        } catch (const DownloadMismatch&) {
        }
    }
    // Reached when the catalogue could not be fetched, its digest is unchanged, or the second
    // attempt mismatched too.
    throw PackDownloadException::damaged();
}

void PackLibrary::setProgress(const QString& slug, double fraction)
{
    m_downloadProgress.insert(slug, fraction);
    Q_EMIT changed();
}

QCoro::Task<void> PackLibrary::downloadOnce(QString slug)
{
    const PackInfo* listed = m_catalogue.find(slug);
    // The slug becomes a folder name that is later removed recursively, so it must be plain as
    // well as listed.
    if (!listed || !isPlainSlug(slug))
        throw PackDownloadException::notAvailable();
    // A copy: the catalogue may be replaced while the body arrives.
    const PackInfo entry = *listed;
    if (entry.format > 1)
        throw PackDownloadException::needsNewerApp();

    setProgress(slug, 0);
    const QString work = installedPath(slug + QStringLiteral(".tmp"));
    // Runs on every way out of the attempt. After a success the working folder has been renamed
    // away, so only the progress entry is left to remove.
    const auto cleanUp = [this, &slug, &work] {
        if (QFileInfo::exists(work))
            QDir(work).removeRecursively();
        m_downloadProgress.remove(slug);
        Q_EMIT changed();
    };

    try {
        QCryptographicHash digest(QCryptographicHash::Sha256);
        QByteArray archive;
        if (entry.bytes > 0)
            archive.reserve(entry.bytes);
        const auto onPiece = [&](const QByteArray& piece, qint64 announced) {
            // More than the catalogue's size can never match; stop before it fills the memory.
            if (archive.size() + piece.size() > entry.bytes)
                throw DownloadMismatch{};
            digest.addData(piece);
            archive.append(piece);
            // Without an announced length the catalogue's size serves as the total. The clamp
            // covers a server that announces less than it sends, and a total of 0 skips the
            // division.
            const qint64 total = announced >= 0 ? announced : entry.bytes;
            setProgress(slug, total > 0 ? std::clamp(double(archive.size()) / double(total), 0.0, 1.0) : 0.0);
        };

        HttpResponse response;
        try {
            // There is no limit on the whole transfer, so a slow connection may take as long as it
            // needs while bytes keep coming. The body limit is off because the handler does the
            // collecting.
            response = co_await httpGet(*m_client, m_options.base.resolved(QUrl(entry.file)),
                                        {m_options.archiveResponseLimit, std::chrono::milliseconds{-1},
                                         m_options.idleLimit, -1},
                                        onPiece);
        } catch (const NetworkError&) {
            throw PackDownloadException::couldNotDownload();
        }
        if (response.status != 200)
            throw PackDownloadException::failed(response.status);
        // The computed hex digits are lower case, so the catalogue's are lowered before comparing.
        if (archive.size() != entry.bytes
            || digest.result().toHex() != entry.sha256.toLatin1().toLower())
            throw DownloadMismatch{};

        // An earlier run that was cut short may have left this folder; its files must not mix with
        // the new ones.
        if (QFileInfo::exists(work) && !QDir(work).removeRecursively())
            throw PackDownloadException::couldNotDownload();
        if (!QDir().mkpath(work))
            throw PackDownloadException::couldNotDownload();
        try {
            // Only damage is translated here; an ArchiveError, such as a full disk, falls through
            // to the last handler. Neither leads to a retry, since the bytes already matched the
            // catalogue.
            unpackArchive(archive, work);
        } catch (const DamagedArchiveError&) {
            throw PackDownloadException::damaged();
        }
        // Frees the archive's memory before the pack is loaded.
        archive = QByteArray();
        if (!QFileInfo(QDir(work).filePath(QStringLiteral("pack.json"))).isFile())
            throw PackDownloadException::damaged();
        // The bytes are the ones the catalogue names, but only a pack that loads may replace the
        // one a child is using now.
        try {
            (void)co_await ContentPack::load(std::make_shared<FilePackSource>(work));
        } catch (const PackReadError&) {
            throw PackDownloadException::damaged();
        }

        // Written before the rename, so an installed folder arrives together with its version.
        QSaveFile version(QDir(work).filePath(QStringLiteral(".version")));
        const QByteArray versionText = entry.version.toUtf8();
        if (!version.open(QIODevice::WriteOnly) || version.write(versionText) != versionText.size()
            || !version.commit())
            throw PackDownloadException::couldNotDownload();

        const QString target = installedPath(slug);
        // QDir::rename does not replace an existing folder, so the old copy has to go first.
        if (QFileInfo::exists(target) && !QDir(target).removeRecursively())
            throw PackDownloadException::couldNotDownload();
        if (!QDir().rename(work, target))
            throw PackDownloadException::couldNotDownload();

        // Updated only once the folder is in place. Dropping the loaded pack keeps the old content
        // from being served from memory.
        m_installed.insert(slug, entry.version);
        m_loaded.remove(slug);
    } catch (const PackDownloadException&) {
        cleanUp();
        throw;
    } catch (const DownloadMismatch&) {
        cleanUp();
        throw;
    } catch (...) {
        cleanUp();
        throw PackDownloadException::couldNotDownload();
    }
    cleanUp();
}

} // namespace quorla
