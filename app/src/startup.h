// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_state.h"
#include "distribution.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace quorla {

/** Where the start-up sequence finds and keeps things on this device. */
struct StartupPaths {
    /** The resource folder holding "assets/packs/index.json" (":" for the application). */
    QString bundleRoot = QStringLiteral(":");
    QString installedDir;
    std::optional<QString> shippedDir;
    QString safeCopyFile;
    /** The household's fresh batches, beside the installed packs; empty: none are made. */
    QString freshDir;
    /** The emoji drawings the generators draw fresh questions with, beside the shipped packs. */
    QString drawingsDir;

    /**
     * Installed packs, fresh batches and the safe copy below the application-support folder;
     * shipped packs (and the drawings beside them) in
     * "Resources/packs" two levels above the executable, or, when only that exists, in
     * "share/quorla/packs" there (the program installed in a system's bin folder).
     */
    static StartupPaths forDevice(const QString& appSupportDir, const QString& executableDir);
    /** The same for the running application (QStandardPaths and the executable's folder). */
    static StartupPaths forThisApplication();
};

/** What differs between the application and a test of the start-up sequence. */
struct StartupOptions {
    Distribution distribution = currentDistribution();
    PackLibrary::Options packs = PackLibrary::Options::defaults();
    /** The update feed; our website's unless set. */
    std::optional<QUrl> feed;
};

/**
 * Builds every long-lived part in order (pack library, store, update checker, reminder scheduler,
 * state), loads the household, then starts an update check and a catalogue refresh in the
 * background. The services must outlive the state.
 */
QCoro::Task<std::unique_ptr<AppState>> startApplication(PlatformServices services, StartupPaths paths,
                                                        StartupOptions options = {});

/**
 * What the start-up error screen says about a failure: the text of our own errors, which name the
 * file or value at fault, and one plain sentence for everything else.
 */
[[nodiscard]] QString startupErrorText(const std::exception& failure);
[[nodiscard]] QString startupErrorText();

/** The start-up error screen's sentence when the disk that holds the household's data is full. */
[[nodiscard]] QString diskFullText();
/**
 * True when a failure says the disk is full (the store's database or a file write), or when the
 * folder of the household's data has less than a mebibyte left (`bytesFree`, when known).
 */
[[nodiscard]] bool diskFull(const std::exception& failure, std::optional<qint64> bytesFree = std::nullopt);

/** Which screen the root switch shows. */
enum class RootScreen { intro, picker, home };

/**
 * The introduction until it has been seen or a child exists, then the profile picker until a
 * child is chosen, then that child's home screen.
 */
[[nodiscard]] RootScreen rootScreenFor(bool introSeen, bool hasChildren, bool hasChild);
[[nodiscard]] RootScreen rootScreenFor(const AppState& state);

/**
 * The boot screen's logic: waits for the start-up sequence and for a minimum time, then holds the
 * ready state or the error text. The splash stays at least `minimum` whatever the outcome.
 */
class Boot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The boot state is made by the start-up")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    enum class Status { waiting, ready, failed };
    Q_ENUM(Status)

    static constexpr std::chrono::milliseconds minimumShown{1400};

    explicit Boot(std::chrono::milliseconds minimum = minimumShown, QObject* parent = nullptr);
    ~Boot() override;

    /** Takes over the running start-up sequence. */
    void begin(QCoro::Task<std::unique_ptr<AppState>> startup);
    /** The folder of the household's data, whose free space a failed start looks at. */
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] AppState* state() const { return m_state.get(); }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> settle(QCoro::Task<std::unique_ptr<AppState>> startup, QCoro::Task<> delay);

    std::chrono::milliseconds m_minimum;
    QString m_dataFolder;
    Status m_status = Status::waiting;
    QString m_error;
    std::unique_ptr<AppState> m_state;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/**
 * What the library's entry does before the first screen: starts the start-up sequence for this
 * device without waiting and hands back the boot state the splash screen watches.
 */
[[nodiscard]] std::unique_ptr<Boot> bootApplication(PlatformServices services);

} // namespace quorla
