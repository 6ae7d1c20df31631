// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "platform/audio_player.h"
#include "platform/speech_synthesizer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace quorla {

/** A one-shot event a coroutine can wait for, fired at most once. */
class OneShot : public QObject {
    Q_OBJECT

public:
    bool fired = false;
    std::optional<QString> error;

    void fire(std::optional<QString> failure = std::nullopt)
    {
        if (fired)
            return;
        fired = true;
        error = std::move(failure);
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
};

/**
 * The one way the application speaks. `saying` is the text being spoken as the caller passed it
 * (empty when silent) and `progress` how much of it has been spoken, from 0 to 1, by characters.
 */
class ReadAloud : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString saying READ sayingText NOTIFY sayingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    using QObject::QObject;

    [[nodiscard]] virtual std::optional<QString> saying() const = 0;
    [[nodiscard]] virtual double progress() const = 0;
    [[nodiscard]] QString sayingText() const { return saying().value_or(QString()); }

    /** Completes when the text has been spoken, stopped or given up. */
    virtual QCoro::Task<> say(QString text) = 0;
    virtual QCoro::Task<> stop() = 0;
    [[nodiscard]] virtual bool canSay(const QString& text) const
    {
        Q_UNUSED(text);
        return true;
    }
    /** Makes ready a text likely to be said soon, so that it sounds at once; nothing is heard. */
    virtual void prepare(const QString& text) { Q_UNUSED(text); }

Q_SIGNALS:
    void sayingChanged();
    void progressChanged();
};

/** An engine that keeps its own `saying` and `progress` and notifies only on real changes. */
class OwnReadAloud : public ReadAloud {
    Q_OBJECT

public:
    using ReadAloud::ReadAloud;
    [[nodiscard]] std::optional<QString> saying() const override { return m_saying; }
    [[nodiscard]] double progress() const override { return m_progress; }

protected:
    void setSaying(std::optional<QString> text);
    void setProgress(double value);

private:
    std::optional<QString> m_saying;
    double m_progress = 0;
};

/** Says nothing; remembers the speakable form of everything it was asked to say. */
class SilentReadAloud final : public OwnReadAloud {
    Q_OBJECT

public:
    using OwnReadAloud::OwnReadAloud;
    QCoro::Task<> say(QString text) override;
    QCoro::Task<> stop() override;
    [[nodiscard]] const QStringList& said() const { return m_said; }

private:
    QStringList m_said;
};

/**
 * Speaks through the device's voice. A voice that never reports its end is given up after 150 ms
 * per character plus 3 seconds; every failure is swallowed, because speech must never stop a child.
 */
class DeviceReadAloud final : public OwnReadAloud {
    Q_OBJECT

public:
    DeviceReadAloud(SpeechSynthesizer* synthesizer, QString locale, double rate,
                    QObject* parent = nullptr);

    QCoro::Task<> say(QString text) override;
    QCoro::Task<> stop() override;
    void prepare(const QString& text) override;

    [[nodiscard]] const QString& locale() const { return m_locale; }
    [[nodiscard]] double rate() const { return m_rate; }
    /** How long `say` waits for the voice to finish `speakableText`. */
    [[nodiscard]] static std::chrono::milliseconds timeLimit(const QString& speakableText);

private:
    QCoro::Task<> initialise();
    void finish();
    QCoro::Task<> quiet();

    QPointer<SpeechSynthesizer> m_synthesizer;
    QString m_locale;
    double m_rate;
    bool m_initialised = false;
    std::shared_ptr<OneShot> m_pending;
};

/**
 * Plays the clips a pack recorded for a text, in one or two parts, and hands texts without clips
 * to the device engine. A generation counter settles overlapping calls: every `stop` and every new
 * `say` ends the running one, which then leaves `saying` and `progress` alone.
 */
class ClipReadAloud final : public ReadAloud {
    Q_OBJECT

public:
    using PlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

    ClipReadAloud(std::shared_ptr<const ContentPack> pack, DeviceReadAloud* device, double rate,
                  PlayerFactory makePlayer, QObject* parent = nullptr);
    ~ClipReadAloud() override;

    [[nodiscard]] std::optional<QString> saying() const override;
    [[nodiscard]] double progress() const override;
    QCoro::Task<> say(QString text) override;
    QCoro::Task<> stop() override;
    [[nodiscard]] bool canSay(const QString& text) const override;
    /** Texts with clips are ready as they are; the others are made ready by the device's voice. */
    void prepare(const QString& text) override;

    [[nodiscard]] std::optional<QStringList> clipsFor(const QString& text) const;
    [[nodiscard]] std::optional<QString> clipFor(const QString& text) const;
    [[nodiscard]] AudioSource sourceFor(const QString& clip) const;
    /** The player's speed for a speech rate: rate ÷ 0.45 within 0.6 to 1.4. */
    [[nodiscard]] static double playbackRate(double rate);
    [[nodiscard]] DeviceReadAloud* device() const { return m_device; }
    [[nodiscard]] const ContentPack& pack() const { return *m_pack; }

private:
    void setOwnSaying(std::optional<QString> text);
    void setOwnProgress(double value);
    QCoro::Task<> playClips(QStringList clips, QString text, int generation);

    std::shared_ptr<const ContentPack> m_pack;
    QPointer<DeviceReadAloud> m_device;
    double m_rate;
    double m_lastRate = 1;
    PlayerFactory m_makePlayer;
    std::unique_ptr<AudioPlayer> m_player;
    int m_generation = 0;
    bool m_played = false;
    std::optional<QString> m_saying;
    double m_progress = 0;
    /** The end of the clip playing now, fired early by `stop` so that its `say` can leave. */
    std::shared_ptr<OneShot> m_clipEnd;
};

} // namespace quorla
