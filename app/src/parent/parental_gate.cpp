// SPDX-License-Identifier: GPL-3.0-or-later
#include "parental_gate.h"

#include <QRandomGenerator>

#include <optional>

namespace quorla {

// Draws the multiplication questions and runs the gate that asks them. Typed text is reduced to
// digits, check compares the number with the product, and a wrong answer costs a try and brings a
// fresh question. Passing, running out of tries and cancelling all end in finish, after which
// check and cancel do nothing.
GateQuestion GateQuestion::random(const Random& random)
{
    GateQuestion question;
    question.first = 6 + random(3);
    question.second = 6 + random(6);
    return question;
}

GateQuestion::Random GateQuestion::systemRandom()
{
    // bounded leaves out its upper end, hence the + 1: a bound of 3 draws 0 to 3.
    return [](int bound) { return int(QRandomGenerator::system()->bounded(quint32(bound) + 1)); };
}

QString GateQuestion::text() const
{
    return QStringLiteral("What is %1 \u00D7 %2?").arg(first).arg(second);
}

ParentalGate::ParentalGate(QObject* parent) : ParentalGate(GateQuestion::systemRandom(), parent) {}

ParentalGate::ParentalGate(GateQuestion::Random random, QObject* parent)
    : QObject(parent), m_random(std::move(random)), m_question(GateQuestion::random(m_random))
{
}

void ParentalGate::setAnswer(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits == m_answer)
        return;
    m_answer = digits;
    Q_EMIT changed();
}

namespace {

std::optional<int> numberIn(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void ParentalGate::check()
{
    if (m_done)
        return;
    // An empty or overflowing answer is nullopt, which equals no product, so it costs a try too.
    if (numberIn(m_answer) == m_question.answer()) {
        finish(true);
        return;
    }
    --m_triesLeft;
    if (m_triesLeft <= 0) {
        finish(false);
        return;
    }
    m_question = GateQuestion::random(m_random);
    m_answer.clear();
    m_error = QStringLiteral("That isn't right. %1 %2 left.")
                  .arg(m_triesLeft)
                  .arg(m_triesLeft == 1 ? QStringLiteral("try") : QStringLiteral("tries"));
    Q_EMIT changed();
}

void ParentalGate::cancel()
{
    if (!m_done)
        finish(false);
}

void ParentalGate::finish(bool passed)
{
    // Set before the signals, so a slot that calls cancel or check cannot finish twice.
    m_done = true;
    Q_EMIT changed();
    Q_EMIT finished(passed);
}

} // namespace quorla
