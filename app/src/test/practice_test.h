// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "test/test_plan.h"
#include "test_results.h"

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace quorla {

/** One question as the test asked it: the pick (none when time ran out first) and the time on it. */
struct TestAnswer {
    std::optional<QString> chosen;
    Item item;
    PackSection section;
    std::chrono::milliseconds took{0};

    [[nodiscard]] bool right() const { return chosen && *chosen == item.answer; }
};

/** A finished test: the stored result and every question in the order asked. */
struct TestOutcome {
    TestResult result;
    QList<TestAnswer> answers;
    /**
     * What the test had to say as it ended (time up in the last section, a result not stored):
     * the results take the test's place at once, so they show these where the child is looking.
     */
    QStringList messages;
};

/** "Part {part} of {parts}". */
[[nodiscard]] QString partText(int part, int parts);
/** "{count} questions", the minutes when timed, then the reminder that scores come at the end. */
[[nodiscard]] QString sectionCountLine(qsizetype count, std::optional<int> seconds);
/** Whole minutes, a colon and two-digit seconds: "4:05". */
[[nodiscard]] QString timerText(int seconds);

/**
 * A practice test as the child takes it: each section's introduction, its questions with a pick
 * that can change until "Next", and a countdown when the section is timed. The countdown reads a
 * monotonic clock, so a busy machine cannot stretch it and a suspended one does not eat it; it
 * stops between sections. Every confirmed pick is stored as a practice answer at once; the result
 * is stored when the last section ends, before `finished`.
 */
class PracticeTest : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /** The kind's name: "mini", "verbal", "quantitative", "nonverbal" or "full". */
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    /** "intro", "question", "saving" or "done"; empty until the test is built. */
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int part READ part NOTIFY changed)
    Q_PROPERTY(int parts READ parts NOTIFY changed)
    Q_PROPERTY(QString partText READ partText NOTIFY changed)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY changed)
    Q_PROPERTY(QString directions READ directions NOTIFY changed)
    Q_PROPERTY(bool canSayDirections READ canSayDirections NOTIFY changed)
    Q_PROPERTY(QString countLine READ countLine NOTIFY changed)
    Q_PROPERTY(QString itemId READ itemId NOTIFY changed)
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    /** "{n} of {count}" within the section. */
    Q_PROPERTY(QString position READ position NOTIFY changed)
    /** The section running now has a countdown. */
    Q_PROPERTY(bool timed READ timed NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(QString timerText READ timerText NOTIFY changed)
    /** 30 seconds or less are left. */
    Q_PROPERTY(bool hurry READ hurry NOTIFY changed)
    /** Questions kept over questions of the whole test, 0 to 1. */
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY changed)
    /** The test asks no questions at all. */
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    /** A `TestOutcome` once the result is stored. */
    Q_PROPERTY(QVariant outcome READ outcome NOTIFY finished)

public:
    explicit PracticeTest(QObject* parent = nullptr);
    ~PracticeTest() override;

    void classBegin() override {}
    void componentComplete() override;

    /** Builds the test once the kind and the pack are there; later calls do nothing. */
    Q_INVOKABLE void setUp();
    /** The introduction's "Start": the section's questions and its countdown begin. */
    Q_INVOKABLE void start();
    /** Picks a choice, or changes the pick. */
    Q_INVOKABLE void choose(const QString& choiceId);
    /** "Next", "Next section" or "Finish" with a pick made. */
    Q_INVOKABLE void next();
    /** The child stopped the test: no result, the countdown ends; kept answers stay stored. */
    Q_INVOKABLE void stop();
    Q_INVOKABLE void stopReading();
    /** Reads the clock and runs out the section when its time is over; the countdown calls it. */
    Q_INVOKABLE void tick();

    [[nodiscard]] QString kind() const;
    void setKind(const QString& kind);
    [[nodiscard]] QString phase() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] int part() const { return m_section + 1; }
    [[nodiscard]] int parts() const { return int(m_parts.size()); }
    [[nodiscard]] QString partText() const { return quorla::partText(part(), parts()); }
    [[nodiscard]] QString sectionName() const;
    [[nodiscard]] QString directions() const;
    [[nodiscard]] bool canSayDirections() const;
    [[nodiscard]] QString countLine() const;
    [[nodiscard]] QString itemId() const;
    [[nodiscard]] QString chosen() const { return m_chosen.value_or(QString()); }
    [[nodiscard]] QString position() const;
    [[nodiscard]] bool timed() const;
    [[nodiscard]] int secondsLeft() const;
    [[nodiscard]] QString timerText() const { return quorla::timerText(secondsLeft()); }
    [[nodiscard]] bool hurry() const { return timed() && secondsLeft() <= 30; }
    [[nodiscard]] double progress() const;
    [[nodiscard]] QString nextLabel() const;
    [[nodiscard]] bool empty() const { return m_built && totalQuestions() == 0; }
    [[nodiscard]] QVariant outcome() const;

    [[nodiscard]] TestKind testKind() const { return m_kind; }
    [[nodiscard]] const QList<TestPart>& testParts() const { return m_parts; }
    [[nodiscard]] const QList<TestAnswer>& answers() const { return m_answers; }
    [[nodiscard]] const std::optional<TestOutcome>& finishedOutcome() const { return m_outcome; }
    /** The monotonic clock in milliseconds the watches and the countdown read; for tests. */
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    /** Fixes the order of the questions, for tests. */
    void setSeed(quint32 seed) { m_seed = seed; }

    /** The snack-bar message when a section's time runs out. */
    static const QString timeUpText;
    /** The snack-bar message when the result could not be stored. */
    static const QString storeFailedText;

Q_SIGNALS:
    void changed();
    /** A section's time ran out; the text is for the snack bar. */
    void message(const QString& text);
    /** The result is stored; `outcome` holds it for the results screen. */
    void finished();

private:
    [[nodiscard]] const TestPart* currentPart() const;
    [[nodiscard]] const Item* currentItem() const;
    [[nodiscard]] qsizetype totalQuestions() const;
    [[nodiscard]] qint64 now() const { return m_clock(); }
    void keep();
    void timeUp();
    void endSection();
    void stopTestWatch();
    static QCoro::Task<> finish(QPointer<PracticeTest> self, TestResult result);
    static QCoro::Task<> store(QCoro::Task<> record);

    TestKind m_kind = TestKind::mini;
    bool m_complete = false;
    bool m_built = false;
    bool m_stopped = false;
    bool m_saving = false;
    std::optional<quint32> m_seed;
    std::function<qint64()> m_clock;

    QList<TestPart> m_parts;
    int m_section = 0;
    int m_question = -1;
    std::optional<QString> m_chosen;
    QList<TestAnswer> m_answers;
    /** Messages for the results, said as the last section ended. */
    QStringList m_endMessages;
    /** When the current question was shown. */
    qint64 m_questionStart = 0;
    /** Time spent inside finished sections, and when the running one began. */
    qint64 m_testMs = 0;
    std::optional<qint64> m_sectionStart;
    /** The running section's end on the clock; none when untimed or between sections. */
    std::optional<qint64> m_deadline;
    int m_shownSeconds = 0;
    QTimer m_countdown;
    std::optional<TestOutcome> m_outcome;
};

} // namespace quorla

Q_DECLARE_METATYPE(quorla::TestOutcome)
