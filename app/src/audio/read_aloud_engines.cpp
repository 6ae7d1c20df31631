// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_aloud_engines.h"

#include "audio/read_aloud.h"
#include "content/shared_task.h"

#include <QCoroSignal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace quorla {

// Turns a text into sound from recorded clips or the device's voice, and tells listeners which
// text is being spoken and how far it has got. ClipReadAloud looks for clips first and passes a
// text without them to DeviceReadAloud, whose change signals it forwards as its own. Both engines
// wait on a OneShot that the voice or the player fires at the end, or that a stop fires early so
// that the interrupted say can return. A say that resumes after being overtaken recognises this by
// comparing m_generation or m_pending, and leaves the newer one's state alone.
void OwnReadAloud::setSaying(std::optional<QString> text)
{
    if (m_saying == text)
        return;
    m_saying = std::move(text);
    Q_EMIT sayingChanged();
}

void OwnReadAloud::setProgress(double value)
{
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

QCoro::Task<> SilentReadAloud::say(QString text)
{
    m_said.append(speakable(text));
    co_return;
}

QCoro::Task<> SilentReadAloud::stop()
{
    co_return;
}

DeviceReadAloud::DeviceReadAloud(SpeechSynthesizer* synthesizer, QString locale, double rate,
                                 QObject* parent)
    : OwnReadAloud(parent), m_synthesizer(synthesizer), m_locale(std::move(locale)), m_rate(rate)
{
}

// The limit grows with the text: 10 characters give 150 × 10 + 3000 = 4500 ms, and an empty text
// still gets 3000 ms.
std::chrono::milliseconds DeviceReadAloud::timeLimit(const QString& speakableText)
{
    return std::chrono::milliseconds(150 * speakableText.size() + 3000);
}

QCoro::Task<> DeviceReadAloud::initialise()
{
    if (m_initialised)
        co_return;
    if (!m_synthesizer)
        throw std::runtime_error("no speech synthesiser");
    // Set before the first wait, so that a second call made meanwhile does not connect the signals
    // twice; a doubled connection would run each handler twice.
    m_initialised = true;
    co_await m_synthesizer->setLanguage(m_locale);
    co_await m_synthesizer->setRate(m_rate);
    connect(m_synthesizer, &SpeechSynthesizer::finished, this, [this] { finish(); });
    connect(m_synthesizer, &SpeechSynthesizer::failed, this, [this] { finish(); });
    connect(m_synthesizer, &SpeechSynthesizer::progress, this,
            [this](const QString& spoken, int, int end) {
                // The voice is shared between engines; only the one speaking follows it.
                if (!m_pending || spoken.isEmpty())
                    return;
                setProgress(std::clamp(double(end) / double(spoken.size()), 0.0, 1.0));
            });
}

// The pending event leaves the member before it is fired, so code reacting to the signal can
// install a new one without losing it here. The local pointer keeps the event alive while it
// emits. Without a pending event, a report from the voice is ignored.
void DeviceReadAloud::finish()
{
    const std::shared_ptr<OneShot> pending = std::move(m_pending);
    m_pending.reset();
    if (pending)
        pending->fire();
}

QCoro::Task<> DeviceReadAloud::quiet()
{
    // With nothing pending this engine is not speaking, and stopping the voice could cut off
    // another engine that shares it.
    if (!m_pending)
        co_return;
    // The waiting say is released first, so it can return even when stopping the voice fails.
    finish();
    if (m_synthesizer)
        co_await m_synthesizer->stop();
}

QCoro::Task<> DeviceReadAloud::say(QString text)
{
    setSaying(text);
    setProgress(0);
    std::shared_ptr<OneShot> pending;
    try {
        co_await initialise();
        // The previous say must be ended before m_pending is replaced, or its event would be lost
        // and it would wait until its time limit.
        co_await quiet();
        pending = std::make_shared<OneShot>();
        m_pending = pending;
        const QString spoken = speakable(text);
        co_await m_synthesizer->speak(spoken);
        // The voice may have ended while speak was awaited. Waiting then for a signal already
        // emitted would last the whole time limit.
        if (!pending->fired) {
            const auto ended = co_await qCoro(pending.get(), &OneShot::done, timeLimit(spoken));
            Q_UNUSED(ended);
        }
    } catch (...) {
        // A voice that fails is the same to the child as a voice that has finished.
    }
    // After a timeout the event is still in the member and is dropped here. A different event
    // belongs to a newer say and stays.
    if (pending && m_pending == pending)
        m_pending.reset();
    // A newer say with another text has already replaced the value, and a stop has cleared it;
    // neither may be overwritten.
    if (saying() == text)
        setSaying(std::nullopt);
}

void DeviceReadAloud::prepare(const QString& text)
{
    // The task keeps itself alive to its end; the voice learns its language and pace first.
    SharedTask<void>::start([](QPointer<DeviceReadAloud> self, QString spoken) -> QCoro::Task<> {
        try {
            // The pointer and text are parameters rather than captures because parameters are
            // copied into the coroutine frame, while captures would die with the temporary lambda
            // at the first suspension.
            if (!self)
                co_return;
            co_await self->initialise();
            // The pointer is tested again because the engine may have been destroyed during the
            // wait.
            if (self && self->m_synthesizer)
                self->m_synthesizer->prepare(spoken);
        } catch (...) {
            // Nothing made ahead: the text is made when it is said.
        }
    }(this, speakable(text)));
}

QCoro::Task<> DeviceReadAloud::stop()
{
    setSaying(std::nullopt);
    try {
        co_await quiet();
    } catch (...) {
    }
}

ClipReadAloud::ClipReadAloud(std::shared_ptr<const ContentPack> pack, DeviceReadAloud* device,
                             double rate, PlayerFactory makePlayer, QObject* parent)
    : ReadAloud(parent)
    , m_pack(std::move(pack))
    , m_device(device)
    , m_rate(rate)
    , m_makePlayer(std::move(makePlayer))
{
    // saying() and progress() fall back to the device, so its changes are changes of this object
    // too.
    if (device) {
        connect(device, &ReadAloud::sayingChanged, this, &ReadAloud::sayingChanged);
        connect(device, &ReadAloud::progressChanged, this, &ReadAloud::progressChanged);
    }
}

ClipReadAloud::~ClipReadAloud()
{
    // A say still waiting for its clip must not wait for a player that is going away.
    ++m_generation;
    if (m_clipEnd)
        m_clipEnd->fire();
}

// This engine's own text takes precedence; otherwise the device's text is shown, which covers
// texts handed over for lack of a clip.
std::optional<QString> ClipReadAloud::saying() const
{
    if (m_saying)
        return m_saying;
    return m_device ? m_device->saying() : std::nullopt;
}

double ClipReadAloud::progress() const
{
    if (m_saying || !m_device)
        return m_progress;
    return m_device->progress();
}

void ClipReadAloud::setOwnSaying(std::optional<QString> text)
{
    if (m_saying == text)
        return;
    m_saying = std::move(text);
    Q_EMIT sayingChanged();
    // The progress shown switches between this engine's and the device voice's with `saying`.
    Q_EMIT progressChanged();
}

void ClipReadAloud::setOwnProgress(double value)
{
    if (m_progress == value)
        return;
    m_progress = value;
    Q_EMIT progressChanged();
}

std::optional<QString> ClipReadAloud::clipFor(const QString& text) const
{
    const auto it = m_pack->clips().constFind(speakable(text));
    if (it == m_pack->clips().constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QStringList> ClipReadAloud::clipsFor(const QString& text) const
{
    // A clip of the whole text wins over a split one. With a split text each part needs its clip;
    // one missing part sends the whole text to the device, so that voices are not mixed within it.
    if (const auto whole = clipFor(text))
        return QStringList{*whole};
    const QStringList parts = splitAnswerSuffix(text);
    if (parts.size() < 2)
        return std::nullopt;
    QStringList clips;
    for (const QString& part : parts) {
        const auto clip = clipFor(part);
        if (!clip)
            return std::nullopt;
        clips.append(*clip);
    }
    return clips;
}

bool ClipReadAloud::canSay(const QString& text) const
{
    return clipsFor(text).has_value();
}

// The kind of pack source decides how the player opens the clip. A source that is neither bundled
// nor on disk is treated as remote, and its image() serves as the general way to get an address
// for a pack path.
AudioSource ClipReadAloud::sourceFor(const QString& clip) const
{
    const PackSource& source = m_pack->source();
    if (dynamic_cast<const AssetPackSource*>(&source))
        return AudioSource{AudioSource::Kind::asset, source.describe(clip)};
    if (dynamic_cast<const FilePackSource*>(&source))
        return AudioSource{AudioSource::Kind::file, source.describe(clip)};
    return AudioSource{AudioSource::Kind::network, source.image(clip).toString()};
}

double ClipReadAloud::playbackRate(double rate)
{
    return std::clamp(rate / 0.45, 0.6, 1.4);
}

void ClipReadAloud::prepare(const QString& text)
{
    if (m_device && !clipsFor(text))
        m_device->prepare(text);
}

QCoro::Task<> ClipReadAloud::say(QString text)
{
    const std::optional<QStringList> clips = clipsFor(text);
    co_await stop();
    // The number is taken after the wait, because stop raises the counter itself: from 4, stop
    // makes it 5 and this say runs as 6. Taken earlier, it would be out of date at once.
    const int generation = ++m_generation;
    if (!clips) {
        if (m_device)
            co_await m_device->say(text);
        co_return;
    }
    co_await playClips(*clips, text, generation);
}

QCoro::Task<> ClipReadAloud::playClips(QStringList clips, QString text, int generation)
{
    setOwnSaying(text);
    setOwnProgress(0);
    // Progress is weighted by characters, so the parts must match the clips one to one: a single
    // clip stands for the whole text, even one that could be split.
    const QStringList parts = clips.size() == 1 ? QStringList{text} : splitAnswerSuffix(text);
    qsizetype total = 0;
    for (const QString& part : parts)
        total += part.size();
    // An empty text would otherwise divide by zero below.
    total = std::max<qsizetype>(total, 1);
    if (!m_player)
        m_player = m_makePlayer();
    bool played = false;
    qsizetype finished = 0;
    std::exception_ptr failure;
    QMetaObject::Connection onEnd;
    QMetaObject::Connection onFailure;
    QMetaObject::Connection onPosition;
    try {
        for (qsizetype i = 0; i < clips.size(); ++i) {
            if (generation != m_generation)
                break;
            const qsizetype partLength = parts.value(i).size();
            AudioPlayer* player = m_player.get();
            // Each clip gets its own event, since one fires at most once. The local pointer keeps
            // it alive after stop has taken it out of m_clipEnd.
            auto end = std::make_shared<OneShot>();
            m_clipEnd = end;
            OneShot* ended = end.get();
            // Listen before playing, so that a very short clip cannot end unseen.
            onEnd = connect(player, &AudioPlayer::completed, ended, [ended] { ended->fire(); });
            onFailure = connect(player, &AudioPlayer::failed, ended,
                                [ended](const QString& error) { ended->fire(error); });
            const double wanted = playbackRate(m_rate);
            // The player is assumed to start at speed 1, so a wanted speed of 1 needs no call. The
            // new speed is remembered only after the player has accepted it.
            if (std::abs(wanted - m_lastRate) > 0.01) {
                co_await player->setRate(wanted);
                m_lastRate = wanted;
            }
            co_await player->play(sourceFor(clips.at(i)));
            // Reached only when play did not throw. This decides below whether a failure may still
            // fall back to the device voice.
            played = true;
            std::optional<qint64> duration;
            try {
                duration = co_await player->duration();
            } catch (...) {
                // A clip of unknown length still plays; progress then moves only when the clip
                // ends.
                duration.reset();
            }
            onPosition = connect(player, &AudioPlayer::positionChanged, this,
                                 [this, generation, duration, finished, partLength, total](qint64 ms) {
                                     if (generation != m_generation || !duration || *duration < 1)
                                         return;
                                     const double f = std::clamp(double(ms) / double(*duration), 0.0, 1.0);
                                     // With parts of 30 and 10 characters, halfway through the
                                     // second clip gives (30 + 0.5 × 10) / 40 = 0.875.
                                     setOwnProgress((double(finished) + f * double(partLength))
                                                    / double(total));
                                 });
            // The clip may have ended, or been stopped, during the waits above, and its signal
            // would not come again.
            if (!ended->fired) {
                const auto signalled = co_await qCoro(ended, &OneShot::done);
                Q_UNUSED(signalled);
            }
            disconnect(onEnd);
            disconnect(onFailure);
            disconnect(onPosition);
            if (m_clipEnd == end)
                m_clipEnd.reset();
            // A playback error joins the exceptions from play in one handler. A stop fires the
            // event without an error, so the loop goes round and leaves at the generation check.
            if (ended->error)
                throw std::runtime_error(ended->error->toStdString());
            finished += partLength;
            if (generation == m_generation)
                setOwnProgress(double(finished) / double(total));
        }
    } catch (...) {
        // The failure is kept for later because co_await is not allowed inside a catch block.
        failure = std::current_exception();
    }
    // An exception skips the disconnects inside the loop. Disconnecting an empty or already closed
    // connection does nothing.
    disconnect(onEnd);
    disconnect(onFailure);
    disconnect(onPosition);
    if (failure && generation == m_generation) {
        setOwnSaying(std::nullopt);
        try {
            co_await m_player->stop();
        } catch (...) {
        }
        // Once a clip has started, the text is given up rather than read again from its beginning
        // by another voice.
        if (played)
            co_return;
        // Nothing was heard yet: the device voice still reads the text to the child.
        std::exception_ptr recovery;
        try {
            if (m_device)
                co_await m_device->say(text);
        } catch (...) {
            recovery = std::current_exception();
        }
        if (recovery) {
            if (m_saying == text)
                setOwnSaying(std::nullopt);
            std::rethrow_exception(recovery);
        }
        co_return;
    }
    if (generation == m_generation && m_saying == text)
        setOwnSaying(std::nullopt);
}

QCoro::Task<> ClipReadAloud::stop()
{
    // Raised before the event is fired, so that the say it wakes already finds itself overtaken.
    ++m_generation;
    setOwnSaying(std::nullopt);
    setOwnProgress(0);
    // Taking the event out of the member means a second stop has nothing left to fire.
    if (const std::shared_ptr<OneShot> end = std::exchange(m_clipEnd, nullptr))
        end->fire();
    if (m_player)
        co_await m_player->stop();
    if (m_device)
        co_await m_device->stop();
}

} // namespace quorla
