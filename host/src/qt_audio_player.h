// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace quorla {

/** Plays assets, files and network sounds through the platform's media player. */
class QtAudioPlayer final : public AudioPlayer {
    Q_OBJECT

public:
    explicit QtAudioPlayer(QObject* parent = nullptr);
    ~QtAudioPlayer() override;

    /** The address the media player is given for a source. */
    [[nodiscard]] static QUrl urlFor(const AudioSource& source);

    QCoro::Task<> play(AudioSource source) override;
    QCoro::Task<> setRate(double rate) override;
    QCoro::Task<std::optional<qint64>> duration() override;
    QCoro::Task<> stop() override;

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    double m_rate = 1;
};

} // namespace quorla
