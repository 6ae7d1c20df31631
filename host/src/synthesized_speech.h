// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

namespace quorla {

/** Where a word starts in the text (in QString code units) and when it is heard. */
struct SpokenWord {
    int start = 0;
    int length = 0;
    qint64 audioMs = 0;
};

/** Speech synthesised into memory: 16-bit mono samples and the words with their times. */
struct Speech {
    QByteArray samples;
    int sampleRate = 22'050;
    QList<SpokenWord> words;

    [[nodiscard]] qint64 durationMs() const { return sampleRate > 0 ? samples.size() / 2 * 1000 / sampleRate : 0; }
};

/** The end of the last word that has begun by `ms` into the speech; never moves backwards by itself. */
[[nodiscard]] int reachedBy(const QList<SpokenWord>& words, qint64 ms);

} // namespace quorla
