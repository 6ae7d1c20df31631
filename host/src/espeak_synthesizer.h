// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/speech_synthesizer.h"
#include "synthesized_speech.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QAudioSink;
class QBuffer;
class QTimer;

namespace quorla {

/**
 * The device voice: espeak-ng synthesises the whole text into memory (a few milliseconds for a
 * sentence) with its word events, then it plays through the audio output while a timer maps the
 * position heard to the last word reached.
 */
class EspeakSynthesizer final : public SpeechSynthesizer {
    Q_OBJECT

public:
    explicit EspeakSynthesizer(QObject* parent = nullptr);
    ~EspeakSynthesizer() override;

    /** Throws when espeak-ng cannot start or has no voice for the text's language. */
    [[nodiscard]] Speech synthesize(const QString& text);
    [[nodiscard]] static int reachedBy(const QList<SpokenWord>& words, qint64 ms) { return quorla::reachedBy(words, ms); }
    /** Our rate (0.5 an ordinary pace) as espeak-ng's words per minute. */
    [[nodiscard]] static int wordsPerMinute(double rate);

    QCoro::Task<> setLanguage(QString language) override;
    QCoro::Task<> setRate(double rate) override;
    QCoro::Task<> speak(QString text) override;
    QCoro::Task<> stop() override;

private:
    void poll();
    void end();

    QString m_language = QStringLiteral("en-us");
    double m_rate = 0.5;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    QTimer* m_timer;
    QString m_text;
    Speech m_speech;
    int m_reached = 0;
};

} // namespace quorla
