// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_services.h"

#include "quorla_config.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QTimeZone>

#include <stdexcept>

namespace quorla {

// Answers the application's questions about the system through Qt: the kind of connection, the
// time zone, the build's version, opening links and the clipboard. Each class stands alone and
// asks Qt or the build configuration afresh on each call. A missing network backend or time zone
// name is thrown as an error, while a refused link gives false.
QCoro::Task<QList<ConnectionType>> QtConnectivity::connections()
{
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium))
        throw std::runtime_error("No network information");
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        throw std::runtime_error("No network information");
    // Checked before the medium, which says nothing about being offline: an unknown medium alone
    // would be reported as `other`.
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
        co_return QList<ConnectionType>{ConnectionType::none};
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
        co_return QList<ConnectionType>{ConnectionType::ethernet};
    case QNetworkInformation::TransportMedium::WiFi:
        co_return QList<ConnectionType>{ConnectionType::wifi};
    case QNetworkInformation::TransportMedium::Cellular:
        co_return QList<ConnectionType>{ConnectionType::mobile};
    case QNetworkInformation::TransportMedium::Bluetooth:
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    // Connected, but over Bluetooth or a medium the system doesn't name.
    co_return QList<ConnectionType>{ConnectionType::other};
}

QCoro::Task<QByteArray> QtTimeZoneInfo::localTimeZoneName()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty())
        throw std::runtime_error("The system does not name its time zone");
    co_return id;
}

QString BuildPackageInfo::version() const
{
    return QString::fromUtf8(config::version);
}

QString BuildPackageInfo::buildNumber() const
{
    return QString::fromUtf8(config::buildNumber);
}

// An empty function is replaced here, so `m_open` can be called without a check.
DesktopUrlOpener::DesktopUrlOpener(Open open)
    : m_open(open ? std::move(open) : Open([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
}

// A web address needs a host and a mail link a recipient, so "mailto:" alone is refused, as is any
// file: address.
bool DesktopUrlOpener::allowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return false;
    if (scheme == QStringLiteral("mailto"))
        return !url.path().isEmpty();
    return (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
}

QCoro::Task<bool> DesktopUrlOpener::open(QUrl url)
{
    // Callers get the same false for a refused address as for one the system failed to open.
    if (!allowed(url))
        co_return false;
    co_return m_open(url);
}

void QtClipboard::setText(const QString& text)
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace quorla
