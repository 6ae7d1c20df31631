// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_updates.h"

#include "http_get.h"
#include "json_read.h"

#include <QNetworkAccessManager>


namespace quorla {

// Answers without any request, so AppUpdates::check() ends in State::none when it holds this
// updater.
QCoro::Task<bool> NoUpdater::available()
{
    co_return false;
}

QCoro::Task<bool> NoUpdater::download()
{
    co_return false;
}

QUrl WebsiteUpdater::feedAddress(const QUrl& website)
{
    QString base = website.toString();
    // Strips every trailing slash, so a website ending in "/" or "//" still gets exactly one
    // before "downloads".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/downloads/desktop.json"));
}

QString WebsiteUpdater::platformKey()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

int WebsiteUpdater::buildNumber(const QString& text)
{
    bool ok = false;
    // Surrounding whitespace is tolerated: " 12\n" gives 12, while "1.2" or an empty text gives 0,
    // which makes any positive build in the feed count as newer.
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// A client passed in stays owned by the caller and must outlive this updater. The initialisers
// rely on m_ownClient being declared before m_client, since m_client may point into it.
WebsiteUpdater::WebsiteUpdater(QNetworkAccessManager* client, QUrl feed, QString platformKey,
                               int build, OpenUrl openUrl, std::chrono::milliseconds limit)
    : m_ownClient(client ? nullptr : std::make_unique<QNetworkAccessManager>())
    , m_client(client ? client : m_ownClient.get())
    , m_feed(std::move(feed))
    , m_platformKey(std::move(platformKey))
    , m_build(build)
    , m_openUrl(std::move(openUrl))
    , m_limit(limit)
{
}

WebsiteUpdater::~WebsiteUpdater() = default;

QCoro::Task<bool> WebsiteUpdater::available()
{
    // Any exception from check() becomes "no update" here, so a failed lookup looks the same to
    // the caller as an up-to-date build.
    try {
        const bool newer = co_await check();
        co_return newer;
    } catch (...) {
    }
    co_return false;
}

QCoro::Task<bool> WebsiteUpdater::check()
{
    HttpLimits limits;
    limits.untilResponse = m_limit;
    limits.whole = m_limit;
    const HttpResponse response = co_await httpGet(*m_client, m_feed, limits);
    if (response.status != 200 || !isStrictUtf8(response.body))
        co_return false;
    Json feed;
    try {
        feed = json::parse(response.body);
    } catch (const JsonSyntaxError&) {
        co_return false;
    }
    if (!feed.is_object())
        co_return false;
    const Json* entry = json::member(feed, m_platformKey.toStdString());
    if (!entry || !entry->is_object())
        co_return false;
    const qint64 newest = json::integerOr(*entry, "build", 0);
    // Only a strictly higher build counts: with build 12 running, a feed entry of 12 stops here
    // and 13 goes on.
    if (m_build >= newest)
        co_return false;
    const QString text = json::stringOr(*entry, "url", QString());
    const QUrl address(text, QUrl::TolerantMode);
    // Cleared before the new address is checked, so a newer entry with an empty or invalid url
    // can't leave download() opening the previous one.
    m_downloadAddress.reset();
    if (text.isEmpty() || !address.isValid())
        co_return false;
    m_downloadAddress = address;
    co_return true;
}

QCoro::Task<bool> WebsiteUpdater::download()
{
    if (m_downloadAddress && m_openUrl) {
        try {
            const bool opened = co_await m_openUrl(*m_downloadAddress);
            Q_UNUSED(opened);
        } catch (...) {
        }
    }
    // False even after the page has opened, because nothing is ready to install;
    // AppUpdates::download() then returns to State::available.
    co_return false;
}

AppUpdates::AppUpdates(std::unique_ptr<Updater> updater, QObject* parent)
    : QObject(parent), m_updater(std::move(updater))
{
}

AppUpdates::~AppUpdates() = default;

void AppUpdates::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT changed();
}

QCoro::Task<bool> AppUpdates::check()
{
    // A download under way or finished already implies a newer version, so the updater isn't asked
    // and the state isn't pushed back to available.
    if (m_state == State::downloading || m_state == State::ready)
        co_return true;
    bool newer = false;
    try {
        newer = co_await m_updater->available();
    } catch (...) {
        newer = false;
    }
    setState(newer ? State::available : State::none);
    co_return newer;
}

QCoro::Task<> AppUpdates::download()
{
    // Set before the wait so that listeners see the download while it runs; a false result or an
    // exception both lead back to available.
    setState(State::downloading);
    bool ready = false;
    try {
        ready = co_await m_updater->download();
    } catch (...) {
        ready = false;
    }
    setState(ready ? State::ready : State::available);
}

void AppUpdates::install()
{
    m_updater->install();
}

void AppUpdates::dismiss()
{
    m_dismissed = true;
    Q_EMIT changed();
}

void AppUpdates::undismiss()
{
    if (!m_dismissed)
        return;
    m_dismissed = false;
    Q_EMIT changed();
}

} // namespace quorla
