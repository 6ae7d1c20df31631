// SPDX-License-Identifier: GPL-3.0-or-later
#include "parent/offline/offline_card.h"

#include "app_state.h"
#include "pack_library.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorla {

namespace {

// Works out which practice sets the household's children need, describes the state of those sets
// as rows for QML, and downloads the absent ones in turn. The rows, the missing list and the size
// are computed from the application state at each read, while the controller itself stores just
// the busy flag and the last error. A change of the state is passed on as changed(), so bound
// properties are read again. downloadAll() hands a snapshot of missing() to the coroutine
// downloadAllNow(), which reports back through those two fields and changed().
QString connectionMessage()
{
    return QStringLiteral("Couldn't download. Check the internet connection and try again.");
}

} // namespace

QList<OfflineGroup> offlineGroups(const QList<ChildProfile>& children)
{
    QList<OfflineGroup> groups;
    for (const ChildProfile& child : children) {
        QString slug;
        try {
            slug = PackLibrary::slugFor(child.test, child.grade);
        } catch (const std::invalid_argument&) {
            // A test this version does not know has no set to keep on the device.
            continue;
        }
        // A linear search keeps the slugs in order of first need, which a map would not. Children
        // A, B and C needing sets x, y and x give x with A and C, then y with B.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const OfflineGroup& g) { return g.slug == slug; });
        if (group == groups.end())
            groups.append({slug, {child.nickname}});
        else
            group->nicknames.append(child.nickname);
    }
    return groups;
}

QString downloadAllLabel(qint64 bytes)
{
    // missingBytes() gives 0 when no missing set is listed, and the label then leaves the size
    // out. Otherwise 12'500'000 bytes reads as 13 MB and 12'499'999 as 12 MB.
    if (bytes <= 0)
        return QStringLiteral("Download all for offline");
    // Whole megabytes, halves up.
    return QStringLiteral("Download all for offline (%1 MB)").arg((bytes + 500'000) / 1'000'000);
}

bool hasMobileDataSwitch(Distribution distribution)
{
    return distribution == Distribution::googlePlay || distribution == Distribution::appStore;
}

OfflineCardController::OfflineCardController(QObject* parent)
    : OfflineCardController(&AppScope::of(), currentDistribution(), parent)
{
}

OfflineCardController::OfflineCardController(AppState* state, Distribution distribution, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_distribution(distribution)
{
    // The state forwards the pack library's notifications: progress, installs and catalogues.
    connect(m_state, &AppState::changed, this, &OfflineCardController::changed);
}

QVariantList OfflineCardController::rows() const
{
    QVariantList list;
    if (!m_state)
        return list;
    const PackLibrary& library = m_state->library();
    for (const OfflineGroup& group : offlineGroups(m_state->children())) {
        const bool local = library.has(group.slug);
        const auto running = library.downloadProgress().constFind(group.slug);
        // Being on the device wins over a running download, so a set that is already usable keeps
        // its "Ready" text even if progress is reported for its slug.
        const bool downloading = !local && running != library.downloadProgress().cend();
        const double progress = downloading ? std::clamp(*running, 0.0, 1.0) : 0.0;
        QString subtitle;
        // Rounded down, so 0.999 reads 99% and 100% appears only at a full 1.0.
        if (downloading)
            subtitle = QStringLiteral("%1%").arg(int(std::floor(progress * 100)));
        else if (!local)
            subtitle = QStringLiteral("Downloads when first opened");
        else if (library.updateWaiting().contains(group.slug))
            subtitle = QStringLiteral("Ready without internet · an update is waiting for Wi-Fi");
        else
            subtitle = QStringLiteral("Ready without internet");
        list.append(QVariantMap{
            {QStringLiteral("key"), QStringLiteral("offline-") + group.slug},
            {QStringLiteral("slug"), group.slug},
            {QStringLiteral("local"), local},
            {QStringLiteral("icon"), local ? QStringLiteral("offline_pin") : QStringLiteral("cloud_download")},
            {QStringLiteral("title"), group.nicknames.join(QStringLiteral(", "))},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("downloading"), downloading},
            {QStringLiteral("progress"), progress},
        });
    }
    return list;
}

QStringList OfflineCardController::missing() const
{
    QStringList slugs;
    if (!m_state)
        return slugs;
    for (const OfflineGroup& group : offlineGroups(m_state->children()))
        if (!m_state->library().has(group.slug))
            slugs.append(group.slug);
    return slugs;
}

qint64 OfflineCardController::missingBytes() const
{
    qint64 total = 0;
    // A negative size counts as 0, so one odd entry cannot shrink the sum of the others.
    for (const QString& slug : missing())
        if (const PackInfo* entry = m_state->library().catalogue().find(slug))
            total += std::max<qint64>(entry->bytes, 0);
    return total;
}

QString OfflineCardController::downloadLabel() const
{
    return m_busy ? QStringLiteral("Downloading…") : downloadAllLabel(missingBytes());
}

bool OfflineCardController::updateOnMobile() const
{
    return m_state && m_state->updateOnMobile();
}

void OfflineCardController::setUpdateOnMobile(bool on)
{
    // Writing back the value already stored is skipped, so a switch that echoes its own state
    // starts no new round of notifications.
    if (m_state && on != m_state->updateOnMobile())
        m_state->setUpdateOnMobile(on);
}

void OfflineCardController::downloadAll()
{
    if (m_busy)
        return;
    // The list is taken once and copied into the coroutine; a set that becomes missing during the
    // run waits for the next tap.
    startDetached(downloadAllNow(missing()));
}

QCoro::Task<> OfflineCardController::downloadAllNow(QStringList slugs)
{
    // The card or the state can be destroyed while a download is awaited. These pointers then turn
    // null, and members may be touched after a wait only once self has been checked.
    QPointer<OfflineCardController> self(this);
    QPointer<AppState> state = m_state;
    if (!state)
        co_return;
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    QString error;
    try {
        if (state->library().catalogue().isEmpty()) {
            co_await state->library().refresh();
            // Still nothing listed and the server never answered: that is the connection, not the
            // set, so say so rather than calling the set unavailable.
            if (state && state->library().catalogue().isEmpty() && !state->library().catalogueReached())
                error = connectionMessage();
        }
        // The first failure ends the run, as the try block encloses the whole loop. A closed card
        // does not: the loop asks only for the state, so the remaining sets still come in.
        for (const QString& slug : std::as_const(slugs)) {
            if (!error.isEmpty() || !state)
                break;
            // Asked again here because the set may have been installed while the earlier ones were
            // downloading.
            if (!state->library().has(slug))
                co_await state->library().download(slug);
        }
    } catch (const PackDownloadException& failure) {
        error = failure.message();
    } catch (const std::exception&) {
        error = connectionMessage();
    }
    if (!self)
        co_return;
    m_busy = false;
    m_error = error;
    Q_EMIT changed();
}

} // namespace quorla
