// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/read_aloud_engines.h"
#include "backup.h"
#include "distribution.h"
#include "models.h"
#include "pack_library.h"
#include "platform/platform_services.h"
#include "reminders/reminders.h"
#include "stats.h"
#include "store.h"
#include "test/test_plan.h"
#include "test_results.h"
#include "update/app_updates.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>
#include <optional>

namespace quorla {

class FreshQuestions;

/**
 * The one object every screen reads and changes: household settings, the children, the child who
 * is practising with that child's answers and saved questions, the child's pack and the voice that
 * reads it. Owns the pack library, the store, the reminder scheduler and the update checker for the
 * whole run. Every change a screen can show ends with `changed`.
 */
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool readAloudOn READ readAloudOn WRITE setReadAloudOn NOTIFY changed)
    Q_PROPERTY(bool autoPlayOn READ autoPlayOn WRITE setAutoPlayOn NOTIFY changed)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY changed)
    Q_PROPERTY(bool updateOnMobile READ updateOnMobile WRITE setUpdateOnMobile NOTIFY changed)
    Q_PROPERTY(bool introSeen READ introSeen NOTIFY changed)
    Q_PROPERTY(bool hasChild READ hasChild NOTIFY changed)
    Q_PROPERTY(bool hasPack READ hasPack NOTIFY changed)
    Q_PROPERTY(int roundLength READ roundLength NOTIFY changed)
    Q_PROPERTY(int answeredToday READ answeredToday NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    Q_PROPERTY(QString reminderText READ reminderText NOTIFY changed)
    Q_PROPERTY(bool remindersAvailable READ remindersAvailable CONSTANT)
    Q_PROPERTY(quorla::ReadAloud* voice READ voice NOTIFY changed)
    Q_PROPERTY(quorla::AppUpdates* updates READ updates CONSTANT)
    /** Said to grown-ups when an old safe copy could not be read in full and was kept; else empty. */
    Q_PROPERTY(QString keptSafeCopyNote READ keptSafeCopyNote CONSTANT)

public:
    enum class Appearance { system, light, dark };
    enum class Palette { forest, sunrise, ocean, berry };

    /** Makes the device voice for a language tag and a speech rate. */
    using VoiceFactory = std::function<std::unique_ptr<DeviceReadAloud>(QString, double)>;
    using ConnectionCheck = std::function<QCoro::Task<bool>()>;
    using Clock = std::function<QDateTime()>;

    /** Packs at least this large wait for Wi-Fi or cable unless mobile data is allowed. */
    static constexpr qint64 largePackBytes = 5'000'000;

    AppState(std::unique_ptr<PackLibrary> library, std::unique_ptr<LocalStore> store,
             std::unique_ptr<Reminders> reminders, std::unique_ptr<AppUpdates> updates,
             PlatformServices services, QObject* parent = nullptr);
    ~AppState() override;

    QCoro::Task<> loadHousehold();
    QCoro::Task<> choose(std::optional<ChildProfile> child);

    QCoro::Task<> record(QString chosen, bool correct, QString itemId, QString section,
                         std::chrono::microseconds elapsed);
    QCoro::Task<> saveTestResult(TestResult result);
    QCoro::Task<> toggleSaved(QString itemId);
    [[nodiscard]] Q_INVOKABLE bool isSaved(const QString& itemId) const { return m_savedIds.contains(itemId); }

    QCoro::Task<> saveChild(ChildProfile profile);
    QCoro::Task<> deleteChild(QString childId);
    QCoro::Task<> deleteAll();

    /** Merges a backup text into the household and reloads the current child's data. */
    /** `progress` hears how far the import has come, from 0 to 1 (see `importHousehold`). */
    QCoro::Task<ImportResult> importProgress(QString text, std::function<void(double)> progress = {});
    /** The whole household as backup text. */
    QCoro::Task<QString> exportProgress();

    /** Replaces the daily reminder (none cancels it); false when the scheduler would not. */
    QCoro::Task<bool> setReminder(std::optional<ReminderTime> time);

    void setReadAloudOn(bool on);
    void setAutoPlayOn(bool on);
    void setRate(double rate);
    void setPictures(PictureStyle style);
    void setAppearance(Appearance appearance);
    void setPalette(Palette palette);
    void setUpdateOnMobile(bool on);
    Q_INVOKABLE void markIntroSeen();
    void ratingAsked(bool never);
    [[nodiscard]] bool shouldAskForRating() const;

    [[nodiscard]] PackLibrary& library() const { return *m_library; }
    /** The maker of the household's fresh batches; none without a pack library. */
    [[nodiscard]] FreshQuestions* freshQuestions() const { return m_fresh.get(); }
    /**
     * A round is starting in the section with few unseen questions left: a fresh batch is made in
     * the background and joins the pack once ready.
     */
    void wantFreshQuestions(const QString& section);
    [[nodiscard]] LocalStore& store() const { return *m_store; }
    [[nodiscard]] Reminders& reminders() const { return *m_reminders; }
    [[nodiscard]] AppUpdates* updates() const { return m_updates.get(); }
    [[nodiscard]] const PlatformServices& services() const { return m_services; }

    [[nodiscard]] bool readAloudOn() const { return m_readAloudOn; }
    [[nodiscard]] bool autoPlayOn() const { return m_autoPlayOn; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] PictureStyle pictures() const { return m_pictures; }
    [[nodiscard]] bool introSeen() const { return m_introSeen; }
    [[nodiscard]] Appearance appearance() const { return m_appearance; }
    [[nodiscard]] Palette palette() const { return m_palette; }
    [[nodiscard]] bool updateOnMobile() const { return m_updateOnMobile; }
    [[nodiscard]] const std::optional<ReminderTime>& reminder() const { return m_reminder; }
    [[nodiscard]] QString reminderText() const { return m_reminder ? formatReminder(*m_reminder) : QString(); }
    [[nodiscard]] bool remindersAvailable() const { return m_reminders->available(); }
    [[nodiscard]] const std::optional<QDateTime>& firstOpened() const { return m_firstOpened; }
    [[nodiscard]] const std::optional<QDateTime>& rateAskedAt() const { return m_rateAskedAt; }
    [[nodiscard]] int rateAsks() const { return m_rateAsks; }
    [[nodiscard]] bool rateNever() const { return m_rateNever; }

    [[nodiscard]] QString keptSafeCopyNote() const;

    /** What the grown-ups' area says, once, after answers found no room on the disk. */
    static const QString diskFullNotice;
    /**
     * The notice when answers or test results were kept in memory for want of room on the disk and
     * no grown-up has been told yet; taking it counts as telling. None otherwise.
     */
    [[nodiscard]] std::optional<QString> takeDiskFullNotice();

    [[nodiscard]] const QList<ChildProfile>& children() const { return m_children; }
    [[nodiscard]] const std::optional<ChildProfile>& child() const { return m_child; }
    [[nodiscard]] bool hasChild() const { return m_child.has_value(); }
    [[nodiscard]] const std::shared_ptr<const ContentPack>& pack() const { return m_pack; }
    [[nodiscard]] bool hasPack() const { return bool(m_pack); }
    [[nodiscard]] const QList<Attempt>& attempts() const { return m_attempts; }
    [[nodiscard]] const QStringList& savedIds() const { return m_savedIds; }

    /** The engine that speaks now: the silent one while reading aloud is off. */
    [[nodiscard]] ReadAloud* voice();
    [[nodiscard]] SilentReadAloud* silentVoice() const { return m_silent.get(); }
    [[nodiscard]] std::optional<QString> currentSlug() const;
    [[nodiscard]] int roundLength() const;
    /** Questions in a round, which is also a day's goal: 6 in kindergarten, 8 in grades 1–2, 10 above. */
    [[nodiscard]] static int roundLengthFor(const QString& grade);
    [[nodiscard]] int answeredToday() const;
    [[nodiscard]] int streak() const;
    [[nodiscard]] QList<std::pair<QString, SectionStats>> currentStats() const;
    [[nodiscard]] QSet<QString> answeredIds() const;
    [[nodiscard]] QList<Item> savedItems() const;
    /** Questions of the pack whose latest answer was wrong, newest first. */
    [[nodiscard]] QList<Item> mistakes() const;
    /** The mini test, each battery the pack has, then the full-length test. */
    [[nodiscard]] QList<TestKind> testKinds() const;
    [[nodiscard]] int perSection(TestKind kind) const;
    /** The questions of a new practice test of the loaded pack; `seed` fixes the shuffle for tests. */
    [[nodiscard]] QList<TestPart> buildTest(TestKind kind, std::optional<quint32> seed = std::nullopt) const;
    /** How many questions a test of `kind` asks, as the chooser shows it. */
    [[nodiscard]] int testQuestionCount(TestKind kind) const;
    [[nodiscard]] bool canSay(const QString& text);
    /** Reads the text when reading aloud and reading out questions are both on. */
    QCoro::Task<> autoSay(QString text);
    /** Makes ready a text `autoSay` will likely read soon, so that it sounds the moment it is asked for. */
    void prepareToSay(const QString& text);

    /** Whether a large pack update may go ahead now; the pack library asks before replacing a pack. */
    QCoro::Task<bool> mayUpdate(PackInfo info);
    /** True on Wi-Fi or cable, or when the device cannot tell. */
    QCoro::Task<bool> onWifiOrCable();

    void setDeviceVoiceFactory(VoiceFactory factory) { m_deviceVoiceFactory = std::move(factory); }
    void setConnectionCheck(ConnectionCheck check) { m_onWifiOrCable = std::move(check); }
    void setClock(Clock clock) { m_now = std::move(clock); }
    /** The channel this run was built for; start-up sets it, and it decides the store's rating prompt. */
    [[nodiscard]] Distribution distribution() const { return m_distribution; }
    void setDistribution(Distribution distribution) { m_distribution = distribution; }
    /** The local time by the state's clock; screens that count today's answers ask this. */
    [[nodiscard]] QDateTime currentTime() const { return m_now(); }

    /** Settings member names as the settings document stores them. */
    [[nodiscard]] static QString appearanceName(Appearance appearance);
    [[nodiscard]] static QString paletteName(Palette palette);
    /** The settings document as it is stored, members in their fixed order. */
    [[nodiscard]] Json settingsDocument() const;

Q_SIGNALS:
    void changed();

private:
    void notify() { Q_EMIT changed(); }
    void packsChanged();
    QCoro::Task<> freshJoined(QString slug);
    void setVoice();
    void makeDefaultVoice();
    void retire(std::unique_ptr<ReadAloud> engine);
    void saveSettings();
    void stopVoice();
    [[nodiscard]] QDateTime now() const { return m_now(); }

    std::unique_ptr<PackLibrary> m_library;
    std::unique_ptr<LocalStore> m_store;
    std::unique_ptr<Reminders> m_reminders;
    std::unique_ptr<AppUpdates> m_updates;
    std::unique_ptr<FreshQuestions> m_fresh;
    PlatformServices m_services;
    VoiceFactory m_deviceVoiceFactory;
    ConnectionCheck m_onWifiOrCable;
    Clock m_now;
    Distribution m_distribution = currentDistribution();

    bool m_updateOnMobile = false;
    std::optional<ReminderTime> m_reminder;
    QStringList m_savedIds;
    QList<ChildProfile> m_children;
    std::optional<ChildProfile> m_child;
    std::shared_ptr<const ContentPack> m_pack;
    QList<Attempt> m_attempts;
    bool m_readAloudOn = true;
    bool m_autoPlayOn = true;
    PictureStyle m_pictures = PictureStyle::drawings;
    double m_rate = 0.45;
    std::unique_ptr<ReadAloud> m_voice;
    std::unique_ptr<SilentReadAloud> m_silent;
    bool m_introSeen = false;
    Appearance m_appearance = Appearance::system;
    Palette m_palette = Palette::forest;
    std::optional<QDateTime> m_firstOpened;
    std::optional<QDateTime> m_rateAskedAt;
    int m_rateAsks = 0;
    bool m_rateNever = false;
    /** Something waits in memory for room on the disk, and whether a grown-up was told so. */
    bool m_heldForRoom = false;
    bool m_toldOfFullDisk = false;
};

/** Gives QML the application state the start-up sequence built, as the singleton `AppState`. */
struct AppScope {
    Q_GADGET
    QML_FOREIGN(quorla::AppState)
    QML_NAMED_ELEMENT(AppState)
    QML_SINGLETON

public:
    static AppState* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    /** The state every screen reads; set once by the start-up sequence. */
    static void setInstance(AppState* state);
    /** The state; asking before start-up has built it is a programming error. */
    static AppState& of();
};

/** Starts a task that nobody waits for; it runs to its end and its failure is dropped. */
void startDetached(QCoro::Task<> task);

} // namespace quorla
