// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "espeak_synthesizer.h"
#include "platform/speech_synthesizer.h"
#include "synthesized_speech.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>

class QAudioSink;
class QIODevice;
class QTimer;

namespace quorla {

/** A sentence of a text: where it starts and how long it is, in QString code units. */
struct TextSpan {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/**
 * The device voice: Festival with a natural-sounding voice, run on a thread of its own. A text is
 * synthesised sentence by sentence and each sentence is played as soon as it is ready, so a long
 * explanation starts sounding after its first sentence. The words light up from the times of the
 * voice's own segments. espeak-ng speaks for languages the voice does not know and whenever
 * Festival cannot start.
 */
class FestivalSynthesizer final : public SpeechSynthesizer {
    Q_OBJECT

public:
    /** The clearest voice Debian packages for Festival (an American English woman). */
    static constexpr auto defaultVoice = "cmu_us_slt_arctic_hts";

    /** Starts Festival in the background at once, so that the first text does not wait for it. */
    explicit FestivalSynthesizer(QString voice = QString::fromLatin1(defaultVoice), QObject* parent = nullptr);
    ~FestivalSynthesizer() override;

    /** The text cut into sentences at a full stop, question or exclamation mark followed by a space. */
    [[nodiscard]] static QList<TextSpan> sentences(const QString& text);
    /** Our rate (0.45 the household's default) as the voice's speed, 1 being its own pace. */
    [[nodiscard]] static double speedFor(double rate);
    /** Whether the text being spoken went to espeak-ng (another language, or Festival failed). */
    [[nodiscard]] bool fellBack() const { return m_fallbackFrom >= 0; }
    /** Whether every sentence of the text being spoken has been synthesised. */
    [[nodiscard]] bool prepared() const { return m_allReceived; }
    /** How long the speech synthesised so far for the text being spoken lasts, in milliseconds. */
    [[nodiscard]] qint64 preparedMs() const { return m_sampleRate > 0 ? m_queuedSamples * 1000 / m_sampleRate : 0; }

    QCoro::Task<> setLanguage(QString language) override;
    QCoro::Task<> setRate(double rate) override;
    QCoro::Task<> speak(QString text) override;
    QCoro::Task<> stop() override;
    /** Makes the text's sentences in the background, whenever nothing is waiting to be said. */
    void prepare(const QString& text) override;
    /** Sentences Festival has made since the program started; those remembered are not made again. */
    [[nodiscard]] static int sentencesMade();

private:
    struct Mailbox;

    void received(int generation, int index, const Speech& speech);
    void failedAt(int generation, int index, bool startFailed);
    void doneWith(int generation);
    void feed();
    void poll();
    void end();
    void speakRestWithFallback(int from);
    QCoro::Task<> fallBack(QString text);
    void quiet();

    QString m_voice;
    QString m_language = QStringLiteral("en-us");
    double m_rate = 0.45;
    EspeakSynthesizer m_fallback;
    std::shared_ptr<Mailbox> m_mailbox;
    /** Raised by every new text and by stop; the Festival thread drops work of older values. */
    std::shared_ptr<std::atomic<int>> m_generation;
    bool m_festivalFailed = false;

    QString m_text;
    QList<TextSpan> m_spans;
    QList<SpokenWord> m_words;
    QByteArray m_pending;
    qint64 m_queuedSamples = 0;
    int m_sampleRate = 0;
    bool m_allReceived = false;
    /** The first sentence Festival could not speak; espeak-ng speaks from there once the rest is heard. */
    int m_restFrom = -1;
    /** Where in the text espeak-ng started speaking, or -1 while Festival speaks. */
    int m_fallbackFrom = -1;
    int m_reached = 0;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_output = nullptr;
    QElapsedTimer m_playing;
    QTimer* m_timer;
};

} // namespace quorla
