// SPDX-License-Identifier: GPL-3.0-or-later
#include "espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace quorla {

namespace {

// Turns text into samples and word timings with espeak-ng, then plays them and reports how far the
// listener has got. `speak` synthesises everything first; the engine calls `collect` back during
// that, which fills the `Speech` reached through the global `current`. Playback then reads the
// samples from a buffer while a timer compares the time heard with the word timings. The engine's
// state and these globals belong to the whole process, so two syntheses must not run at once.
int sampleRate = 0;

/** espeak-ng keeps global state; it is started once for the process. */
void startEspeak()
{
    static std::once_flag once;
    // A failed start is not tried again: the rate stays at or below 0 and each later call throws
    // as well.
    std::call_once(once, [] {
        sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    });
    if (sampleRate <= 0)
        throw std::runtime_error("espeak-ng could not start");
}

// Points at locals of `synthesize`, so it is valid only while `espeak_Synth` runs.
struct Collecting {
    Speech* speech;
    /** Code-unit offset in the QString of each character espeak counts (1-based positions). */
    const QList<int>* offsets;
};

/** The synthesis in progress; espeak-ng runs synchronously, inside espeak_Synth. */
Collecting* current = nullptr;

// Called repeatedly, with one chunk of sound and its events each time, so both are appended.
// Returning 0 tells the engine to go on.
int collect(short* samples, int count, espeak_EVENT* events)
{
    Collecting* into = current;
    if (!into)
        return 0;
    if (samples && count > 0)
        into->speech->samples.append(reinterpret_cast<const char*>(samples), count * int(sizeof(short)));
    const QList<int>& offsets = *into->offsets;
    // The last entry is the text's length, which lets a word's end be looked up like its start.
    const int last = int(offsets.size()) - 1;
    for (espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type != espeakEVENT_WORD)
            continue;
        // For a surrogate-pair character, a space and "hi", the offsets are 0, 2, 3, 4, 5. The
        // word at position 3 with length 2 uses entries 2 and 4, giving start 3 and length 2.
        // Clamping keeps odd positions inside the list.
        const int from = std::clamp(event->text_position - 1, 0, last);
        const int to = std::clamp(event->text_position - 1 + event->length, 0, last);
        into->speech->words.append(SpokenWord{offsets.at(from), offsets.at(to) - offsets.at(from),
                                              event->audio_position});
    }
    return 0;
}

} // namespace

EspeakSynthesizer::EspeakSynthesizer(QObject* parent) : SpeechSynthesizer(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &EspeakSynthesizer::poll);
}

EspeakSynthesizer::~EspeakSynthesizer()
{
    // `m_buffer` is declared after `m_sink` and so destroyed before it; the sink must stop reading
    // first.
    if (m_sink)
        m_sink->stop();
}

int EspeakSynthesizer::wordsPerMinute(double rate)
{
    // With a normal rate of 175, 0.5 gives 175 and 0.3 gives 105; 1.5 would give 525 and is held
    // at the maximum of 450.
    return std::clamp(int(espeakRATE_NORMAL * rate / 0.5), espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

Speech EspeakSynthesizer::synthesize(const QString& text)
{
    startEspeak();
    espeak_VOICE voice{};
    const QByteArray language = m_language.toLower().toUtf8();
    voice.languages = language.constData();
    if (espeak_SetVoiceByProperties(&voice) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice for " + language.toStdString());
    // Set before each synthesis because the engine shares its parameters across the process. The
    // final 0 makes the value absolute.
    espeak_SetParameter(espeakRATE, wordsPerMinute(m_rate), 0);

    // espeak counts characters (code points); the views count UTF-16 code units.
    QList<int> offsets;
    for (int i = 0; i < text.size(); ++i) {
        offsets.append(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ++i;
    }
    // Also keeps the list from being empty for an empty text, so the clamping in `collect` has a
    // valid range.
    offsets.append(int(text.size()));

    Speech speech;
    speech.sampleRate = sampleRate;
    Collecting into{&speech, &offsets};
    espeak_SetSynthCallback(collect);
    const QByteArray utf8 = text.toUtf8();
    current = &into;
    // The size counts the terminating zero byte, hence the + 1.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    current = nullptr;
    if (result != EE_OK)
        throw std::runtime_error("espeak-ng could not speak the text");
    return speech;
}

// Needs the words sorted by time, as it stops at the first one still to come. With words ending at
// 3 (0 ms) and 9 (400 ms), 300 ms gives 3 and 450 ms gives 9.
int reachedBy(const QList<SpokenWord>& words, qint64 ms)
{
    int reached = 0;
    for (const SpokenWord& word : words) {
        if (word.audioMs > ms)
            break;
        reached = std::max(reached, word.start + word.length);
    }
    return reached;
}

QCoro::Task<> EspeakSynthesizer::setLanguage(QString language)
{
    m_language = language.toLower();
    co_return;
}

QCoro::Task<> EspeakSynthesizer::setRate(double rate)
{
    m_rate = rate;
    co_return;
}

QCoro::Task<> EspeakSynthesizer::speak(QString text)
{
    if (m_sink)
        m_sink->stop();
    m_timer->stop();
    m_text = text;
    m_reached = 0;
    m_speech = synthesize(text);
    // Word events can arrive out of order (a stray event at 0); the highlight only moves forward.
    std::stable_sort(m_speech.words.begin(), m_speech.words.end(),
                     [](const SpokenWord& a, const SpokenWord& b) { return a.audioMs < b.audioMs; });

    QAudioFormat format;
    format.setSampleRate(m_speech.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(m_speech.samples);
    m_buffer->open(QIODevice::ReadOnly);
    QAudioSink* sink = m_sink.get();
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        // Ignores a sink that `speak` has replaced or `stop` has released, so an old text cannot
        // end the new one.
        if (sink != m_sink.get())
            return;
        // The sink goes idle when the buffer has been read to its end.
        if (state == QAudio::IdleState)
            end();
        else if (state == QAudio::StoppedState && sink->error() != QAudio::NoError)
            Q_EMIT failed(QStringLiteral("The audio output stopped"));
    });
    sink->start(m_buffer.get());
    if (sink->error() != QAudio::NoError) {
        m_sink.reset();
        throw std::runtime_error("No audio output");
    }
    m_timer->start();
    co_return;
}

void EspeakSynthesizer::poll()
{
    if (!m_sink)
        return;
    const qint64 heardMs = m_sink->processedUSecs() / 1000;
    const int reached = reachedBy(m_speech.words, heardMs);
    if (reached > m_reached) {
        m_reached = reached;
        Q_EMIT progress(m_text, 0, m_reached);
    }
}

void EspeakSynthesizer::end()
{
    m_timer->stop();
    // Word ends leave out closing punctuation: "Hi owl." reaches 6 of 7, and this last step
    // completes the highlight.
    if (m_reached < m_text.size()) {
        m_reached = int(m_text.size());
        Q_EMIT progress(m_text, 0, m_reached);
    }
    Q_EMIT finished();
}

QCoro::Task<> EspeakSynthesizer::stop()
{
    m_timer->stop();
    if (m_sink) {
        // Released first, so the state change from stopping is ignored and `finished` is not
        // emitted. Deletion waits for the event loop because this may be called from one of the
        // sink's own signals.
        QAudioSink* sink = m_sink.release();
        sink->stop();
        sink->deleteLater();
    }
    co_return;
}

} // namespace quorla
