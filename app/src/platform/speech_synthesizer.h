// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace quorla {

/**
 * The device's voice. `speak` returns once speech has been handed over; its end is reported by
 * `finished` or `failed`, and while it plays `progress` tells the range of the text being spoken.
 */
class SpeechSynthesizer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SpeechSynthesizer() override = default;

    /** A language tag such as "en-US". */
    virtual QCoro::Task<> setLanguage(QString language) = 0;
    /** From 0 (slowest) to 1 (fastest); 0.5 is an ordinary speaking pace. */
    virtual QCoro::Task<> setRate(double rate) = 0;
    virtual QCoro::Task<> speak(QString text) = 0;
    virtual QCoro::Task<> stop() = 0;
    /** Makes ready the speech of a text likely to be said soon, where the voice can; nothing is heard. */
    virtual void prepare(const QString& text) { Q_UNUSED(text); }

Q_SIGNALS:
    void finished();
    void failed(const QString& error);
    /** `start` and `end` are character offsets into `text`, the text being spoken. */
    void progress(const QString& text, int start, int end);
};

} // namespace quorla
