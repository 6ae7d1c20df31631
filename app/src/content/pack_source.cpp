// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_source.h"

#include <QFile>
#include <QNetworkAccessManager>

namespace quorla {

QString bundlePath(const QString& bundleRoot, const QString& relative)
{
    QString root = bundleRoot;
    while (root.endsWith(u'/'))
        root.chop(1);
    return root + u'/' + relative;
}

QByteArray readUtf8File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackReadError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())
                                .toStdString());
    QByteArray bytes = file.readAll();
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

QCoro::Task<QByteArray> AssetPackSource::text(QString name) const
{
    co_return readUtf8File(describe(name));
}

QUrl AssetPackSource::image(const QString& name) const
{
    // ":/assets/..." is "qrc:/assets/..." to the picture loader.
    return QUrl(QStringLiteral("qrc") + describe(name));
}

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

QString FilePackSource::describe(const QString& name) const
{
    return m_folder + u'/' + name;
}

NetworkPackSource::NetworkPackSource(QUrl base, QNetworkAccessManager* client, HttpLimits limits)
    : m_base(std::move(base)), m_client(client), m_limits(limits)
{
}

QCoro::Task<QByteArray> NetworkPackSource::text(QString name) const
{
    if (!m_client)
        throw NetworkError("The network client is gone");
    const QUrl address = resolved(name);
    HttpResponse response = co_await httpGet(*m_client, address, m_limits);
    if (response.status != 200)
        throw HttpError(response.status, address);
    if (!isStrictUtf8(response.body))
        throw PackReadError(QStringLiteral("%1 is not UTF-8 text").arg(address.toString())
                                .toStdString());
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

QUrl NetworkPackSource::resolved(const QString& name) const
{
    return m_base.resolved(QUrl(name));
}

} // namespace quorla
