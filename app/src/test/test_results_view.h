// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parent/tally_view.h"
#include "stats.h"
#include "test/practice_test.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <QVariantList>

namespace quorla {

/** Right and wrong over the answers (an unanswered one is wrong), each counting up to two minutes. */
[[nodiscard]] Tally testTally(const QList<TestAnswer>& answers);
/** The hero card's praise line for a percentage right. */
[[nodiscard]] QString testPraise(double percent);
/** "{time} in all", with how many went unanswered when time ran out. */
[[nodiscard]] QString testTimeLine(const QList<TestAnswer>& answers);
/** The title of question `number` in the review list. */
[[nodiscard]] QString reviewTitle(int number, const TestAnswer& answer);
/** The words before the explanation in the review of one question. */
[[nodiscard]] QString reviewLeadIn(const TestAnswer& answer);

/**
 * Everything the results of a practice test show: praise, the score, the time, the tables by
 * battery and by section, and one numbered row per question for the review. Numbers follow the
 * order the questions were asked, so they never change with what is drawn or saved.
 */
class TestResultsView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The `TestOutcome` the test screen handed over. */
    Q_PROPERTY(QVariant outcome READ outcome WRITE setOutcome NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString praise READ praise NOTIFY changed)
    Q_PROPERTY(quorla::ScoreSummaryTexts summary READ summary NOTIFY changed)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY changed)
    /** More than one battery was tested. */
    Q_PROPERTY(bool showBatteries READ showBatteries NOTIFY changed)
    Q_PROPERTY(quorla::TallyTableTexts byBattery READ byBattery NOTIFY changed)
    Q_PROPERTY(quorla::TallyTableTexts bySection READ bySection NOTIFY changed)
    /**
     * One group per section in the order run, each {name, rows}; a row is {number, key, title,
     * state}: state "right", "wrong" or "unanswered".
     */
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    /** What the test said as it ended, in order, for the results' snack bar. */
    Q_PROPERTY(QStringList messages READ messages NOTIFY changed)

public:
    explicit TestResultsView(QObject* parent = nullptr);

    [[nodiscard]] QVariant outcome() const { return QVariant::fromValue(m_outcome); }
    void setOutcome(const QVariant& outcome);
    /** Shows a finished test's results. */
    void setResults(const TestOutcome& outcome);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString praise() const;
    [[nodiscard]] ScoreSummaryTexts summary() const;
    [[nodiscard]] QString timeLine() const { return testTimeLine(m_outcome.answers); }
    [[nodiscard]] bool showBatteries() const;
    [[nodiscard]] TallyTableTexts byBattery() const;
    [[nodiscard]] TallyTableTexts bySection() const;
    [[nodiscard]] QVariantList groups() const;
    [[nodiscard]] const QStringList& messages() const { return m_outcome.messages; }

    /**
     * The review of question `number`: {number, title, itemId, chosen, leadIn, explanation,
     * canSay}. An unanswered question shows its answer as the pick, so the right choice is marked.
     */
    Q_INVOKABLE [[nodiscard]] QVariantMap review(int number) const;

Q_SIGNALS:
    void changed();

private:
    TestOutcome m_outcome;
};

} // namespace quorla
