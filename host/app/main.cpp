// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: one window, the system's services, then the application library.
#include "desktop_dialogs.h"
#include "desktop_services.h"
#include "festival_synthesizer.h"
#include "main.h"
#include "one_household.h"
#include "qt_audio_player.h"
#include "sqlite_preferences.h"

#include "quorla_config.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

namespace {

/** The window comes back where and how large the user left it. */
void keepGeometry(QQuickWindow* window)
{
    QSettings settings;
    const QRect saved = settings.value(QStringLiteral("window/geometry")).toRect();
    if (saved.isValid() && saved.width() >= window->minimumWidth() && saved.height() >= window->minimumHeight())
        window->setGeometry(saved);
    if (settings.value(QStringLiteral("window/maximized"), false).toBool())
        window->showMaximized();
    QObject::connect(qApp, &QGuiApplication::aboutToQuit, window, [window] {
        QSettings settings;
        const bool maximized = window->visibility() == QWindow::Maximized;
        settings.setValue(QStringLiteral("window/maximized"), maximized);
        if (!maximized)
            settings.setValue(QStringLiteral("window/geometry"), window->geometry());
    });
}

/** Brings the window in front of the desktop, out of the task bar if it was minimised. */
void bringForward(QQuickWindow* window)
{
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quorla"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quorla"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorla Gifted Test Prep"));
    QGuiApplication::setApplicationVersion(QString::fromUtf8(quorla::config::version));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quorla.Quorla"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/brand/app-icon.png")));
    // Closing the one window ends the program; nothing needs saving because every change is stored.
    QGuiApplication::setQuitOnLastWindowClosed(true);

    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDir);

    // One program per household: a second start only brings the running one forward and never
    // opens the store, whose safe copy would otherwise lose the other program's answers.
    const std::unique_ptr<quorla::OneHousehold> household = quorla::OneHousehold::claim(dataDir);
    if (!household) {
        using namespace std::chrono_literals;
        if (quorla::forwardToRunning(dataDir, 2s) == quorla::ForwardOutcome::shown) {
            qInfo().noquote() << "Quorla is already open on this household: its window was brought forward.";
            return 0;
        }
        qWarning().noquote() << "Quorla is already open on this household, but it does not answer.";
        QQmlApplicationEngine notice;
        quorla::showAlreadyOpen(notice);
        if (notice.rootObjects().isEmpty())
            return 1;
        QGuiApplication::exec();
        return 1;
    }

    // The services, in the order the application expects them to be registered.
    quorla::PlatformServices services;
    services.makeAudioPlayer = [] { return std::make_unique<quorla::QtAudioPlayer>(); };
    quorla::QtConnectivity connectivity;
    services.connectivity = &connectivity;
    quorla::PortalFileDialogs fileDialogs;
    services.fileDialogs = &fileDialogs;
    quorla::DesktopNotifications notifications;
    services.notifications = &notifications;
    quorla::QtTimeZoneInfo timeZone;
    services.timeZone = &timeZone;
    quorla::FestivalSynthesizer speech;
    services.speech = &speech;
    quorla::BuildPackageInfo packageInfo;
    services.packageInfo = &packageInfo;
    quorla::DesktopSharing sharing(&fileDialogs);
    services.sharing = &sharing;
    std::unique_ptr<quorla::SqlitePreferences> preferences;
    try {
        preferences = quorla::SqlitePreferences::open(dataDir + QStringLiteral("/preferences.sqlite"));
        services.preferences = preferences.get();
    } catch (const std::exception& failure) {
        // The start-up sequence reports the missing store on its error screen, in the words of
        // its cause (a full disk is named as such).
        qWarning().noquote() << "Preferences not opened:" << failure.what();
        services.preferencesFailure = std::current_exception();
    }
    quorla::DesktopUrlOpener urlOpener;
    services.urlOpener = &urlOpener;
    quorla::QtClipboard clipboard;
    services.clipboard = &clipboard;

    // The start-up state is declared before the engine so that it outlives the screens reading it.
    std::unique_ptr<quorla::Boot> boot;
    QQmlApplicationEngine engine;
    boot = quorla::appMain(engine, services);
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        keepGeometry(window);
        household->onShowRequested([window] { bringForward(window); });
    }
    return QGuiApplication::exec();
}
