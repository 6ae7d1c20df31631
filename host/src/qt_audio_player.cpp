// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_audio_player.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QMediaPlayer>

#include <stdexcept>

namespace quorla {

// Both QObjects are children of this player, so Qt deletes them with it. Natural end of media
// becomes completed(), while an unplayable medium and any reported player error both become
// failed().
QtAudioPlayer::QtAudioPlayer(QObject* parent)
    : AudioPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::positionChanged, this, &AudioPlayer::positionChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // Stopping playback does not produce EndOfMedia, so stop() never leads to completed().
        if (status == QMediaPlayer::EndOfMedia)
            Q_EMIT completed();
        else if (status == QMediaPlayer::InvalidMedia)
            Q_EMIT failed(QStringLiteral("The sound cannot be played"));
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { Q_EMIT failed(message); });
}

QtAudioPlayer::~QtAudioPlayer() = default;

// An asset path is brought to one form first: ":/assets/a.mp3" loses its colon, and a bare "a.mp3"
// gains "/assets/", so both give "qrc:/assets/a.mp3". Network locations are parsed as they stand.
QUrl QtAudioPlayer::urlFor(const AudioSource& source)
{
    switch (source.kind) {
    case AudioSource::Kind::asset: {
        // Assets live in the application's resources: ":/assets/..." is "qrc:/assets/...".
        QString path = source.location;
        if (path.startsWith(QLatin1Char(':')))
            path.remove(0, 1);
        if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QStringLiteral("/assets/"));
        return QUrl(QStringLiteral("qrc:") + path);
    }
    case AudioSource::Kind::file:
        return QUrl::fromLocalFile(source.location);
    case AudioSource::Kind::network:
        break;
    }
    return QUrl(source.location);
}

// Finishes once playback has started or two seconds have passed, not when the sound ends; errors
// known by then are thrown.
QCoro::Task<> QtAudioPlayer::play(AudioSource source)
{
    m_player->stop();
    m_player->setSource(urlFor(source));
    if (m_player->error() != QMediaPlayer::NoError)
        throw std::runtime_error(m_player->errorString().toStdString());
    m_player->play();
    // Wait only if playback has not begun yet: a state change that already happened would not be
    // signalled again, and the wait would run to its limit.
    if (m_player->playbackState() != QMediaPlayer::PlayingState) {
        const auto started = co_await qCoro(m_player, &QMediaPlayer::playbackStateChanged,
                                            std::chrono::milliseconds(2000));
        // A timeout alone is not an error, as a slow source may still start; only the player's own
        // error decides below.
        Q_UNUSED(started);
    }
    if (m_player->error() != QMediaPlayer::NoError)
        throw std::runtime_error(m_player->errorString().toStdString());
    // The media player ignores a rate given before playback starts.
    if (m_rate != 1)
        m_player->setPlaybackRate(m_rate);
}

QCoro::Task<> QtAudioPlayer::setRate(double rate)
{
    // Kept even when nothing is playing, because play() applies it once the next sound has
    // started.
    m_rate = rate;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->setPlaybackRate(rate);
    co_return;
}

QCoro::Task<std::optional<qint64>> QtAudioPlayer::duration()
{
    // The length may become known only after loading, so a playing sound gets up to half a second
    // to report it; otherwise a length of 0 becomes nullopt.
    if (m_player->duration() <= 0 && m_player->playbackState() == QMediaPlayer::PlayingState) {
        const auto known = co_await qCoro(m_player, &QMediaPlayer::durationChanged,
                                          std::chrono::milliseconds(500));
        Q_UNUSED(known);
    }
    const qint64 length = m_player->duration();
    co_return length > 0 ? std::optional<qint64>(length) : std::nullopt;
}

QCoro::Task<> QtAudioPlayer::stop()
{
    m_player->stop();
    co_return;
}

} // namespace quorla
