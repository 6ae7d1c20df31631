// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_source.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>

namespace quorla {

namespace {

/** Far above the largest items list of a pack, far below what troubles the memory. */
constexpr qint64 longestDocument = 256LL * 1024 * 1024;

} // namespace

// Cuts slashes off the end of the root, so ":" and ":/" both give ":/assets/packs/index.json" for
// the same relative path.
QString bundlePath(const QString& bundleRoot, const QString& relative)
{
    QString root = bundleRoot;
    while (root.endsWith(u'/'))
        root.chop(1);
    return root + u'/' + relative;
}

// Reads without suspending and either returns the full checked text or throws with the path in the
// message.
QByteArray readUtf8File(const QString& path)
{
    // A named pipe would keep the reader waiting and a device would never end.
    const QFileInfo info(path);
    // A missing file passes this test, so that open() below reports it with the system's reason.
    // Resource paths start with ":" and are exempt.
    if (info.exists() && !info.isFile() && !path.startsWith(u':'))
        throw PackReadError(QStringLiteral("Cannot read %1: it is not a regular file").arg(path).toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackReadError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())
                                .toStdString());
    // A file of exactly 268,435,456 bytes is still read; one byte more is refused before memory is
    // taken for it.
    if (file.size() > longestDocument)
        throw PackReadError(QStringLiteral("Cannot read %1: it is larger than any pack document")
                                .arg(path).toStdString());
    // No more than the file said it holds, even if it grows while it is read.
    QByteArray bytes = file.read(file.size());
    // read() gives back short or empty data when it fails, so only the error state tells a failed
    // read from an empty file.
    if (file.error() != QFileDevice::NoError)
        throw PackReadError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())
                                .toStdString());
    if (!isStrictUtf8(bytes))
        throw PackReadError(QStringLiteral("%1 is not UTF-8 text").arg(path).toStdString());
    return bytes;
}

AssetPackSource::AssetPackSource(QString bundleRoot, QString basePath)
    : m_root(bundlePath(bundleRoot, basePath))
{
}

// The name is taken by value because a coroutine keeps its own copy in its frame, where a
// reference could outlive the caller's string. This one never actually waits.
QCoro::Task<QByteArray> AssetPackSource::text(QString name) const
{
    co_return readUtf8File(describe(name));
}

QUrl AssetPackSource::image(const QString& name) const
{
    // ":/assets/..." is "qrc:/assets/..." to the picture loader.
    return QUrl(QStringLiteral("qrc") + describe(name));
}

// Not just for messages: text() opens this path and image() builds its address from it.
QString AssetPackSource::describe(const QString& name) const
{
    return m_root + u'/' + name;
}

FilePackSource::FilePackSource(QString folder) : m_folder(std::move(folder)) {}

QCoro::Task<QByteArray> FilePackSource::text(QString name) const
{
    co_return readUtf8File(describe(name));
}

QUrl FilePackSource::image(const QString& name) const
{
    return QUrl::fromLocalFile(describe(name));
}

// As with the assets, this is the path that text() reads and image() points to.
QString FilePackSource::describe(const QString& name) const
{
    return m_folder + u'/' + name;
}

NetworkPackSource::NetworkPackSource(QUrl base, QNetworkAccessManager* client, HttpLimits limits)
    : m_base(std::move(base)), m_client(client), m_limits(limits)
{
}

// Any status but 200 is an HttpError, even another success such as 204. Bytes that are not UTF-8
// are a PackReadError, the same type the disk sources use.
QCoro::Task<QByteArray> NetworkPackSource::text(QString name) const
{
    // The client is held by a QPointer, which turns null when the client is deleted.
    if (!m_client)
        throw NetworkError("The network client is gone");
    const QUrl address = resolved(name);
    HttpResponse response = co_await httpGet(*m_client, address, m_limits);
    if (response.status != 200)
        throw HttpError(response.status, address);
    if (!isStrictUtf8(response.body))
        throw PackReadError(QStringLiteral("%1 is not UTF-8 text").arg(address.toString())
                                .toStdString());
    // A member of a local object is not moved by itself on return; without the move the whole body
    // would be copied.
    co_return std::move(response.body);
}

QUrl NetworkPackSource::image(const QString& name) const
{
    return resolved(name);
}

QString NetworkPackSource::describe(const QString& name) const
{
    return resolved(name).toString();
}

// Follows the rules for relative links: "pack.json" lands below a base ending in "cogat-l7/", but
// would replace the last part of a base ending in "cogat-l7".
QUrl NetworkPackSource::resolved(const QString& name) const
{
    return m_base.resolved(QUrl(name));
}

} // namespace quorla
