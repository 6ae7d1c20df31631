// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_file_dialogs.h"
#include "memory_preferences.h"
#include "platform/platform_services.h"
#include "update/app_updates.h"

#include <QList>
#include <QStringList>
#include <QTimer>

#include <stdexcept>

namespace quorla {

/**
 * A player whose sounds end only when the test says so (`finish`), so that a test can act while a
 * clip is playing. Can be told to fail the n-th `play` and to not know durations.
 */
class FakeAudioPlayer final : public AudioPlayer {
public:
    QList<AudioSource> played;
    QList<double> rates;
    int stops = 0;
    /** Plays with this zero-based number throw; -1 for none. */
    int failPlay = -1;
    std::optional<qint64> durationMs = 1000;
    bool failDuration = false;
    /** When set, every sound ends by itself on the next turn of the event loop. */
    bool autoFinish = false;
    bool playing = false;

    QCoro::Task<> play(AudioSource source) override
    {
        const int number = int(played.size());
        played.append(source);
        if (number == failPlay)
            throw std::runtime_error("cannot play");
        playing = true;
        if (autoFinish)
            QTimer::singleShot(0, this, [this] { finish(); });
        co_return;
    }

    QCoro::Task<> setRate(double rate) override
    {
        rates.append(rate);
        co_return;
    }

    QCoro::Task<std::optional<qint64>> duration() override
    {
        if (failDuration)
            throw std::runtime_error("no duration");
        std::optional<qint64> known = durationMs;
        co_return known;
    }

    QCoro::Task<> stop() override
    {
        ++stops;
        playing = false;
        co_return;
    }

    void finish()
    {
        if (!playing)
            return;
        playing = false;
        Q_EMIT completed();
    }

    void reach(qint64 ms) { Q_EMIT positionChanged(ms); }
};

/** A voice that reports progress and ends by itself, or never ends when told to hang. */
class FakeSpeech final : public SpeechSynthesizer {
public:
    QStringList spoken;
    /** Texts made ready ahead, in the order asked. */
    QStringList prepared;
    QString language;
    std::optional<double> rate;
    int languageSets = 0;
    int stops = 0;
    bool hang = false;
    bool failSpeak = false;

    QCoro::Task<> setLanguage(QString tag) override
    {
        ++languageSets;
        language = tag;
        co_return;
    }

    QCoro::Task<> setRate(double value) override
    {
        rate = value;
        co_return;
    }

    QCoro::Task<> speak(QString text) override
    {
        if (failSpeak)
            throw std::runtime_error("no voice");
        spoken.append(text);
        if (!hang) {
            QTimer::singleShot(0, this, [this, text] {
                Q_EMIT progress(text, 0, int(text.size()) / 2);
                QTimer::singleShot(0, this, [this] { Q_EMIT finished(); });
            });
        }
        co_return;
    }

    void prepare(const QString& text) override { prepared.append(text); }

    QCoro::Task<> stop() override
    {
        ++stops;
        co_return;
    }
};

/** Says a newer version exists while `newer` is set; downloads and installs nothing. */
class FakeUpdater final : public Updater {
public:
    bool newer = true;
    int downloads = 0;
    QCoro::Task<bool> available() override
    {
        const bool answer = newer;
        co_return answer;
    }
    QCoro::Task<bool> download() override
    {
        ++downloads;
        co_return false;
    }
    void install() override {}
};

class FakeConnectivity final : public Connectivity {
public:
    QList<ConnectionType> types{ConnectionType::wifi};
    bool fail = false;
    int asked = 0;

    QCoro::Task<QList<ConnectionType>> connections() override
    {
        ++asked;
        if (fail)
            throw std::runtime_error("no network information");
        QList<ConnectionType> now = types;
        co_return now;
    }
};

class FakeNotifications final : public Notifications {
public:
    struct Scheduled {
        int id;
        QString title;
        QString body;
        QDateTime first;
    };
    bool allow = true;
    bool failSchedule = false;
    int initialised = 0;
    QList<Scheduled> scheduled;
    QList<int> cancelled;

    QCoro::Task<> initialise() override
    {
        ++initialised;
        co_return;
    }
    QCoro::Task<bool> requestPermission() override
    {
        const bool answer = allow;
        co_return answer;
    }
    QCoro::Task<> scheduleDaily(int id, QString title, QString body, QDateTime first) override
    {
        if (failSchedule)
            throw std::runtime_error("notification service gone");
        scheduled.append(Scheduled{id, title, body, first});
        co_return;
    }
    QCoro::Task<> cancel(int id) override
    {
        cancelled.append(id);
        co_return;
    }
};

class FakeTimeZone final : public TimeZoneInfo {
public:
    QByteArray name = "UTC";
    bool fail = false;
    QCoro::Task<QByteArray> localTimeZoneName() override
    {
        if (fail)
            throw std::runtime_error("no time zone");
        QByteArray answer = name;
        co_return answer;
    }
};

class FakePackageInfo final : public PackageInfo {
public:
    QString versionText = QStringLiteral("1.0.0");
    QString build = QStringLiteral("7");
    [[nodiscard]] QString version() const override { return versionText; }
    [[nodiscard]] QString buildNumber() const override { return build; }
};

class FakeSharing final : public Sharing {
public:
    QStringList texts;
    QStringList files;
    QCoro::Task<> shareText(QString text, QString) override
    {
        texts.append(text);
        co_return;
    }
    QCoro::Task<bool> shareFile(QString path, QString, QString) override
    {
        files.append(path);
        co_return true;
    }
};

class FakeUrlOpener final : public UrlOpener {
public:
    QList<QUrl> opened;
    /** Addresses with these schemes find no application to open them. */
    QStringList refused;
    QCoro::Task<bool> open(QUrl url) override
    {
        opened.append(url);
        const bool taken = !refused.contains(url.scheme());
        co_return taken;
    }
};

class FakeClipboard final : public Clipboard {
public:
    QString text;
    void setText(const QString& value) override { text = value; }
};

/** One fake of every service; `services()` hands them out the way the host does. */
struct FakePlatform {
    FakeConnectivity connectivity;
    FakeFileDialogs fileDialogs;
    FakeNotifications notifications;
    FakeTimeZone timeZone;
    FakeSpeech speech;
    FakePackageInfo packageInfo;
    FakeSharing sharing;
    MemoryPreferences preferences;
    FakeUrlOpener urlOpener;
    FakeClipboard clipboard;
    /** Every player handed out, newest last; owned by whoever asked for it. */
    QList<FakeAudioPlayer*> players;
    bool autoFinishAudio = false;
    /** Given to every new player as its `failPlay`. */
    int failPlay = -1;

    PlatformServices services()
    {
        PlatformServices s;
        s.makeAudioPlayer = [this] {
            auto player = std::make_unique<FakeAudioPlayer>();
            player->autoFinish = autoFinishAudio;
            player->failPlay = failPlay;
            players.append(player.get());
            return std::unique_ptr<AudioPlayer>(std::move(player));
        };
        s.connectivity = &connectivity;
        s.fileDialogs = &fileDialogs;
        s.notifications = &notifications;
        s.timeZone = &timeZone;
        s.speech = &speech;
        s.packageInfo = &packageInfo;
        s.sharing = &sharing;
        s.preferences = &preferences;
        s.urlOpener = &urlOpener;
        s.clipboard = &clipboard;
        return s;
    }
};

} // namespace quorla
