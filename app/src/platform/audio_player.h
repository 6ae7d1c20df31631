// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace quorla {

/** Where a sound comes from: a path in the application's assets, a local file or a network address. */
struct AudioSource {
    enum class Kind { asset, file, network };
    Kind kind = Kind::file;
    /** Asset path relative to the assets folder, file path, or address text. */
    QString location;

    bool operator==(const AudioSource&) const = default;
};

/**
 * A player for one sound at a time. `play` returns once playback has started (or throws when it
 * cannot); the end is reported by `completed`, progress by `positionChanged` in milliseconds.
 */
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~AudioPlayer() override = default;

    virtual QCoro::Task<> play(AudioSource source) = 0;
    /** Speed factor, 1 for normal speed; takes effect on the sound that is playing. */
    virtual QCoro::Task<> setRate(double rate) = 0;
    /** The length of the sound playing now, when the player knows it; throws when it cannot tell. */
    virtual QCoro::Task<std::optional<qint64>> duration() = 0;
    virtual QCoro::Task<> stop() = 0;

Q_SIGNALS:
    void positionChanged(qint64 ms);
    /** The sound played to its end. */
    void completed();
    /** The sound could not be played to its end. */
    void failed(const QString& error);
};

} // namespace quorla
