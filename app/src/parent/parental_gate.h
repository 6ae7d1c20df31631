// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace quorla {

/** A multiplication from the upper times tables that a young child cannot answer. */
struct GateQuestion {
    int first = 6;
    int second = 6;

    /** A uniform whole number in 0…bound, both ends included. */
    using Random = std::function<int(int bound)>;

    /** First factor 6–9, then second factor 6–12, drawn in that order. */
    [[nodiscard]] static GateQuestion random(const Random& random);
    /** The cryptographically secure generator the application draws questions from. */
    [[nodiscard]] static Random systemRandom();

    [[nodiscard]] QString text() const;
    [[nodiscard]] int answer() const { return first * second; }
};

/**
 * One opening of the grown-ups' gate: a question, three tries and the error after a wrong
 * answer. Answers `finished(true)` on the right product, `finished(false)` on cancel or after the
 * third wrong answer. Every opening makes a new gate, so earlier failures are forgotten.
 */
class ParentalGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString question READ question NOTIFY changed)
    /** What was typed; anything but digits is dropped as it arrives. */
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY changed)
    Q_PROPERTY(int triesLeft READ triesLeft NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)

public:
    static constexpr int tries = 3;

    explicit ParentalGate(QObject* parent = nullptr);
    ParentalGate(GateQuestion::Random random, QObject* parent = nullptr);

    [[nodiscard]] QString question() const { return m_question.text(); }
    [[nodiscard]] const GateQuestion& current() const { return m_question; }
    [[nodiscard]] const QString& answer() const { return m_answer; }
    void setAnswer(const QString& text);
    [[nodiscard]] int triesLeft() const { return m_triesLeft; }
    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] bool done() const { return m_done; }

    /** Checks the typed answer: right opens, wrong takes a try and asks a new question. */
    Q_INVOKABLE void check();
    /** Closes without passing; the tries left do not matter for the next opening. */
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void finished(bool passed);

private:
    void finish(bool passed);

    GateQuestion::Random m_random;
    GateQuestion m_question;
    QString m_answer;
    int m_triesLeft = tries;
    QString m_error;
    bool m_done = false;
};

} // namespace quorla
