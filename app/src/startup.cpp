// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "generators/objects.h"
#include "quorla_config.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>

namespace quorla {

StartupPaths StartupPaths::forDevice(const QString& appSupportDir, const QString& executableDir)
{
    StartupPaths paths;
    paths.installedDir = appSupportDir + QStringLiteral("/packs");
    // Beside a build (and in a self-contained copy) the packs sit in Resources/packs; an installed
    // program in PREFIX/bin finds them in PREFIX/share/quorla/packs. Both are relative to the
    // executable, so an installed tree works wherever it is unpacked.
    const QString above = QDir::cleanPath(executableDir + QStringLiteral("/.."));
    const QString beside = above + QStringLiteral("/Resources/packs");
    const QString installed = above + QStringLiteral("/share/quorla/packs");
    paths.shippedDir = !QFileInfo(beside).isDir() && QFileInfo(installed).isDir() ? installed : beside;
    paths.safeCopyFile = appSupportDir + QStringLiteral("/household-safe-copy.json");
    paths.freshDir = appSupportDir + QStringLiteral("/fresh");
    paths.drawingsDir = QDir::cleanPath(*paths.shippedDir + QStringLiteral("/../objects"));
    return paths;
}

StartupPaths StartupPaths::forThisApplication()
{
    return forDevice(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                     QCoreApplication::applicationDirPath());
}

QCoro::Task<std::unique_ptr<AppState>> startApplication(PlatformServices services, StartupPaths paths,
                                                        StartupOptions options)
{
    QDir().mkpath(QFileInfo(paths.safeCopyFile).absolutePath());
    if (options.packs.freshDir.isEmpty())
        options.packs.freshDir = paths.freshDir;
    // The generators find their drawings here when nobody has pointed them elsewhere.
    if (!paths.drawingsDir.isEmpty() && gen::objectPictureDir().isEmpty())
        gen::setObjectPictureDir(paths.drawingsDir);
    std::unique_ptr<PackLibrary> library = co_await PackLibrary::open(
        paths.bundleRoot, paths.shippedDir, paths.installedDir, options.packs);
    if (!services.preferences) {
        // The host's own failure names the cause, a full disk among them.
        if (services.preferencesFailure)
            std::rethrow_exception(services.preferencesFailure);
        throw std::runtime_error("No preferences store");
    }
    std::unique_ptr<LocalStore> store = co_await LocalStore::open(*services.preferences, paths.safeCopyFile);

    std::unique_ptr<Updater> updater;
    if (options.distribution == Distribution::website) {
        const int build = services.packageInfo
                              ? WebsiteUpdater::buildNumber(services.packageInfo->buildNumber())
                              : 0;
        UrlOpener* opener = services.urlOpener;
        const QUrl feed = options.feed.value_or(
            WebsiteUpdater::feedAddress(QUrl(QString::fromUtf8(config::website))));
        updater = std::make_unique<WebsiteUpdater>(
            nullptr, feed, WebsiteUpdater::platformKey(), build, [opener](QUrl url) -> QCoro::Task<bool> {
                if (!opener)
                    co_return false;
                const bool opened = co_await opener->open(url);
                co_return opened;
            });
    } else {
        updater = std::make_unique<NoUpdater>();
    }
    auto updates = std::make_unique<AppUpdates>(std::move(updater));

    std::unique_ptr<Reminders> reminders;
    if (options.distribution == Distribution::appStore && services.notifications && services.timeZone)
        reminders = std::make_unique<LocalReminders>(services.notifications, services.timeZone);
    else
        reminders = std::make_unique<NoReminders>();

    auto state = std::make_unique<AppState>(std::move(library), std::move(store), std::move(reminders),
                                            std::move(updates), services);
    state->setDistribution(options.distribution);
    co_await state->loadHousehold();

    AppUpdates* checker = state->updates();
    startDetached([](AppUpdates* updates) -> QCoro::Task<> {
        const bool found = co_await updates->check();
        Q_UNUSED(found);
    }(checker));
    startDetached(state->library().refresh());
    co_return state;
}

// An existing child skips the introduction even if it was never marked as seen. For example
// (false, true, false) gives the picker and (false, true, true) gives home.
RootScreen rootScreenFor(bool introSeen, bool hasChildren, bool hasChild)
{
    if (!introSeen && !hasChildren)
        return RootScreen::intro;
    return hasChild ? RootScreen::home : RootScreen::picker;
}

RootScreen rootScreenFor(const AppState& state)
{
    return rootScreenFor(state.introSeen(), !state.children().isEmpty(), state.hasChild());
}

Boot::Boot(std::chrono::milliseconds minimum, QObject* parent) : QObject(parent), m_minimum(minimum) {}

// `settle` may still be suspended when the boot object goes. It holds its own share of this flag,
// so it can read the false after the members are gone.
Boot::~Boot()
{
    *m_alive = false;
}

namespace {

/** A coarse timer may end up to 5% early; the splash's minimum is a promise. */
QCoro::Task<> waitAtLeast(std::chrono::milliseconds time)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(time);
    co_await timer;
}

} // namespace

QString startupErrorText(const std::exception& failure)
{
    // Our own errors name the file or value and what is wrong with it; a grown-up can act on
    // that. Anything else speaks the language of some library, which helps nobody on this screen.
    if (dynamic_cast<const PackReadError*>(&failure) || dynamic_cast<const StoreDataError*>(&failure)
        || dynamic_cast<const JsonTypeError*>(&failure) || dynamic_cast<const JsonSyntaxError*>(&failure))
        return QString::fromUtf8(failure.what());
    return startupErrorText();
}

QString diskFullText()
{
    return QStringLiteral("There's no space left on this computer's disk. Make some room, then open Quorla again.");
}

bool diskFull(const std::exception& failure, std::optional<qint64> bytesFree)
{
    // The preferences name a full disk by their error's type; otherwise SQLite says "database or
    // disk is full", the C library and Qt's files "No space left on device" or, for a quota,
    // "Disk quota exceeded".
    if (dynamic_cast<const DiskFullError*>(&failure))
        return true;
    const QString what = QString::fromUtf8(failure.what());
    if (what.contains(QLatin1String("disk is full"), Qt::CaseInsensitive)
        || what.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive)
        || what.contains(QLatin1String("Disk quota exceeded"), Qt::CaseInsensitive))
        return true;
    return bytesFree && *bytesFree >= 0 && *bytesFree < 1024 * 1024;
}

QString startupErrorText()
{
    return QStringLiteral("Something on this device could not be read. Restarting Quorla may help.");
}

// Since both run side by side, the splash lasts as long as the slower one: with a minimum of 1400
// ms, a start of 900 ms shows for 1400 ms and one of 2000 ms for about 2000 ms.
void Boot::begin(QCoro::Task<std::unique_ptr<AppState>> startup)
{
    // The minimum time runs from now, alongside the sequence.
    startDetached(settle(std::move(startup), waitAtLeast(m_minimum)));
}

QCoro::Task<> Boot::settle(QCoro::Task<std::unique_ptr<AppState>> startup, QCoro::Task<> delay)
{
    const std::shared_ptr<bool> alive = m_alive;
    std::unique_ptr<AppState> state;
    QString error;
    QString logged;
    try {
        state = co_await std::move(startup);
    } catch (const std::exception& failure) {
        logged = QString::fromUtf8(failure.what());
        std::optional<qint64> bytesFree;
        if (!m_dataFolder.isEmpty()) {
            const QStorageInfo storage(m_dataFolder);
            if (storage.isValid() && storage.isReady())
                bytesFree = storage.bytesAvailable();
        }
        // A full disk fails whatever writes first; the grown-up needs to hear what to do about it.
        error = diskFull(failure, bytesFree) ? diskFullText() : startupErrorText(failure);
    } catch (...) {
        logged = QStringLiteral("unknown error");
        error = startupErrorText();
    }
    co_await std::move(delay);
    if (!state)
        qDebug().noquote() << QStringLiteral("Quorla failed to start: ") + logged;
    if (!*alive)
        co_return;
    if (state) {
        m_state = std::move(state);
        AppScope::setInstance(m_state.get());
        m_status = Status::ready;
    } else {
        m_error = error;
        m_status = Status::failed;
    }
    Q_EMIT changed();
}

std::unique_ptr<Boot> bootApplication(PlatformServices services)
{
    auto boot = std::make_unique<Boot>();
    const StartupPaths paths = StartupPaths::forThisApplication();
    boot->setDataFolder(QFileInfo(paths.safeCopyFile).absolutePath());
    boot->begin(startApplication(std::move(services), paths));
    return boot;
}

} // namespace quorla
