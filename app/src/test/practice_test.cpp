// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_test.h"

#include "app_state.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace quorla {

namespace {

/** The countdown looks at the clock this often, so the chip turns over close to each second. */
constexpr int tickMs = 200;

// The lambda is needed because the static is const, so `start()` has to run on a local timer
// first. The zero point is the first call, so only differences between two readings mean anything.
qint64 monotonicMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

} // namespace

const QString PracticeTest::timeUpText = QStringLiteral("Time's up for this section.");
const QString PracticeTest::storeFailedText =
    QStringLiteral("This test couldn't be saved just now, but here is how you did.");

QString partText(int part, int parts)
{
    return QStringLiteral("Part %1 of %2").arg(part).arg(parts);
}

QString sectionCountLine(qsizetype count, std::optional<int> seconds)
{
    QString line = count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
    if (seconds) {
        // Rounds up to whole minutes: 60 seconds gives (60 + 59) / 60 = 1, and 61 seconds gives 2.
        const int minutes = (*seconds + 59) / 60;
        line += minutes == 1 ? QStringLiteral(" · 1 minute") : QStringLiteral(" · %1 minutes").arg(minutes);
    }
    return line + QStringLiteral(". Like test day: you'll see how you did at the end.");
}

QString timerText(int seconds)
{
    // Negative input shows as 0:00. There is no hours field, so 3600 seconds reads "60:00".
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

PracticeTest::PracticeTest(QObject* parent)
    : QObject(parent)
    , m_clock(monotonicMs)
{
    m_countdown.setInterval(tickMs);
    connect(&m_countdown, &QTimer::timeout, this, &PracticeTest::tick);
    AppState& state = AppScope::of();
    connect(&state, &AppState::changed, this, [this] {
        // The pack may arrive after the screen: the test is built the first time it can be.
        if (m_complete && !m_built)
            setUp();
        // Emitted on every state change, even when nothing was built, because getters such as
        // `canSayDirections` read from the application state.
        Q_EMIT changed();
    });
}

PracticeTest::~PracticeTest() = default;

void PracticeTest::componentComplete()
{
    // QML has assigned the initial properties by now, so `setUp` builds with the requested kind.
    // The flag keeps the state handler from building earlier with the default kind.
    m_complete = true;
    setUp();
}

QString PracticeTest::kind() const
{
    return enumQName(m_kind);
}

void PracticeTest::setKind(const QString& kind)
{
    const auto found = enumFromName<TestKind>(kind);
    // An unknown name leaves the kind as it was. Once built, the kind is frozen, since `m_parts`
    // was made from it and the result is stored under it.
    if (!found || *found == m_kind || m_built)
        return;
    m_kind = *found;
    Q_EMIT changed();
}

void PracticeTest::setUp()
{
    if (m_built)
        return;
    AppState& state = AppScope::of();
    // `m_built` stays false here, so the next change of the application state tries again.
    if (!state.hasPack())
        return;
    m_parts = state.buildTest(m_kind, m_seed);
    m_built = true;
    Q_EMIT changed();
}

const TestPart* PracticeTest::currentPart() const
{
    // Null only when the test has no parts: `endSection` moves `m_section` forward only if another
    // part follows.
    return m_section < m_parts.size() ? &m_parts.at(m_section) : nullptr;
}

const Item* PracticeTest::currentItem() const
{
    const TestPart* part = currentPart();
    // `m_question` is -1 during a section's introduction, so there is no current item then.
    if (!part || m_question < 0 || m_question >= part->items.size())
        return nullptr;
    return &part->items.at(m_question);
}

qsizetype PracticeTest::totalQuestions() const
{
    qsizetype total = 0;
    for (const TestPart& part : m_parts)
        total += part.items.size();
    return total;
}

QString PracticeTest::phase() const
{
    // The order matters: `m_section` and `m_question` still point at the last question while
    // saving and afterwards, so the later checks alone would answer "question".
    if (m_outcome)
        return QStringLiteral("done");
    if (m_saving)
        return QStringLiteral("saving");
    if (!m_built || !currentPart())
        return {};
    return m_question < 0 ? QStringLiteral("intro") : QStringLiteral("question");
}

QString PracticeTest::title() const
{
    if (m_question >= 0 && currentPart() && !m_saving && !m_outcome)
        return currentPart()->section.name;
    return label(m_kind);
}

QString PracticeTest::sectionName() const
{
    const TestPart* part = currentPart();
    return part ? part->section.name : QString();
}

QString PracticeTest::directions() const
{
    const TestPart* part = currentPart();
    return part ? part->section.directions : QString();
}

bool PracticeTest::canSayDirections() const
{
    const QString text = directions();
    return !text.isEmpty() && AppScope::of().canSay(text);
}

QString PracticeTest::countLine() const
{
    const TestPart* part = currentPart();
    return part ? sectionCountLine(part->items.size(), part->seconds) : QString();
}

QString PracticeTest::itemId() const
{
    const Item* item = currentItem();
    return item ? item->id : QString();
}

QString PracticeTest::position() const
{
    const TestPart* part = currentPart();
    if (!currentItem())
        return {};
    return QStringLiteral("%1 of %2").arg(m_question + 1).arg(part->items.size());
}

bool PracticeTest::timed() const
{
    return currentItem() && m_deadline.has_value();
}

int PracticeTest::secondsLeft() const
{
    if (!m_deadline)
        return 0;
    // Worked through: 1001 ms left gives 2, 1 ms gives 1, and 0 or less gives 0.
    const qint64 left = *m_deadline - now();
    // Whole seconds rounded up: the chip reads 0:00 only when the time is over.
    return int(std::max<qint64>(0, (left + 999) / 1000));
}

double PracticeTest::progress() const
{
    // Questions that time ran out on are in `m_answers` too, so a timed-out section still counts
    // in full. The question on screen counts only once it is kept.
    const qsizetype total = totalQuestions();
    return total == 0 ? 0.0 : double(m_answers.size()) / double(total);
}

QString PracticeTest::nextLabel() const
{
    const TestPart* part = currentPart();
    if (!part || m_question + 1 < part->items.size())
        return QStringLiteral("Next");
    return m_section + 1 < m_parts.size() ? QStringLiteral("Next section") : QStringLiteral("Finish");
}

QVariant PracticeTest::outcome() const
{
    return m_outcome ? QVariant::fromValue(*m_outcome) : QVariant();
}

void PracticeTest::start()
{
    const TestPart* part = currentPart();
    // A second call within a section does nothing, so it cannot restart the countdown or go back
    // to the first question.
    if (!part || m_question >= 0 || m_stopped)
        return;
    stopReading();
    m_question = 0;
    m_chosen.reset();
    const qint64 at = now();
    m_questionStart = at;
    m_sectionStart = at;
    m_countdown.stop();
    m_deadline.reset();
    if (part->seconds) {
        m_deadline = at + qint64(*part->seconds) * 1000;
        // Starting from the full time keeps the first ticks quiet: with 60 seconds, 59800 ms left
        // still rounds up to 60.
        m_shownSeconds = *part->seconds;
        m_countdown.start();
    }
    Q_EMIT changed();
}

void PracticeTest::choose(const QString& choiceId)
{
    const Item* item = currentItem();
    if (!item || m_stopped)
        return;
    const bool known = std::any_of(item->choices.cbegin(), item->choices.cend(),
                                   [&choiceId](const Choice& c) { return c.id == choiceId; });
    if (!known || m_chosen == choiceId)
        return;
    m_chosen = choiceId;
    Q_EMIT changed();
}

void PracticeTest::next()
{
    const TestPart* part = currentPart();
    if (!currentItem() || !m_chosen || m_stopped)
        return;
    stopReading();
    // Must come before the index, the pick and the start time change, because `keep` reads all
    // three.
    keep();
    if (m_question + 1 < part->items.size()) {
        ++m_question;
        m_chosen.reset();
        m_questionStart = now();
        Q_EMIT changed();
    } else {
        endSection();
    }
}

void PracticeTest::keep()
{
    const Item* item = currentItem();
    if (!item)
        return;
    const TestPart& part = *currentPart();
    const auto took = std::chrono::milliseconds(std::max<qint64>(0, now() - m_questionStart));
    m_answers.append({m_chosen, *item, part.section, took});
    // A question without a pick stays in the test's own answers, for the score, but makes no
    // practice record.
    if (m_chosen) {
        startDetached(store(AppScope::of().record(*m_chosen, *m_chosen == item->answer, item->id,
                                                  part.section.key, took)));
    }
}

// Static and given the task by value, so the coroutine uses no member and can outlive the test
// object.
QCoro::Task<> PracticeTest::store(QCoro::Task<> record)
{
    // Not waited for: a practice answer that could not be kept does not hold up the test.
    try {
        co_await std::move(record);
    } catch (...) {
    }
}

void PracticeTest::tick()
{
    if (!m_deadline || m_stopped || !currentItem())
        return;
    const int left = secondsLeft();
    if (left < 1) {
        timeUp();
        return;
    }
    // Signals only when the displayed second changes; most ticks, coming every 200 ms, change
    // nothing on screen.
    if (left != m_shownSeconds) {
        m_shownSeconds = left;
        Q_EMIT changed();
    }
}

// The current question is kept with whatever pick it has, confirmed or not, and those after it are
// added as unanswered so the totals cover the whole section. With 10 questions and `m_question` at
// 6, `keep` adds the seventh and the loop the last three.
void PracticeTest::timeUp()
{
    stopReading();
    keep();
    const TestPart& part = *currentPart();
    for (qsizetype i = m_question + 1; i < part.items.size(); ++i)
        m_answers.append({std::nullopt, part.items.at(i), part.section, std::chrono::milliseconds(0)});
    // After the last section the results replace this screen at once: they say it instead.
    if (m_section + 1 < m_parts.size())
        Q_EMIT message(timeUpText);
    else
        m_endMessages.append(timeUpText);
    endSection();
}

void PracticeTest::stopTestWatch()
{
    m_countdown.stop();
    if (m_sectionStart) {
        // A section's time counts up to its limit at most, however late the last look at the clock.
        qint64 spent = now() - *m_sectionStart;
        // With a limit of 60000 ms and a tick arriving at 60150 ms, 60000 is added.
        if (m_deadline)
            spent = std::min(spent, *m_deadline - *m_sectionStart);
        m_testMs += std::max<qint64>(0, spent);
    }
    // Clearing the start makes a repeated call add nothing.
    m_sectionStart.reset();
    m_deadline.reset();
}

void PracticeTest::endSection()
{
    // Runs before the branch so that the last section's time is already in `m_testMs` when the
    // result is filled in.
    stopTestWatch();
    if (m_section + 1 < m_parts.size()) {
        ++m_section;
        m_question = -1;
        m_chosen.reset();
        Q_EMIT changed();
        return;
    }

    // The totals of each section, in the order the sections ran.
    QList<SectionScore> scores;
    for (const TestAnswer& answer : std::as_const(m_answers)) {
        const QString& key = answer.section.key;
        // Scores are grouped by section key, so parts sharing a key add up to one entry, placed
        // where the key first appeared.
        auto found = std::find_if(scores.begin(), scores.end(),
                                  [&key](const SectionScore& score) { return score.key == key; });
        if (found == scores.end()) {
            scores.append({key, 0, 0});
            // Appending may move the list's storage, so the iterator is taken afresh.
            found = scores.end() - 1;
        }
        ++found->total;
        if (answer.right())
            ++found->right;
    }
    AppState& state = AppScope::of();
    TestResult result;
    result.id = newId();
    result.childId = state.child() ? state.child()->id : QString();
    result.pack = state.pack() ? state.pack()->slug() : QString();
    result.kind = m_kind;
    result.at = state.currentTime().toUTC();
    result.sections = scores;
    result.ms = m_testMs;
    result.timed = std::any_of(m_parts.cbegin(), m_parts.cend(),
                               [](const TestPart& part) { return part.seconds.has_value(); });
    m_saving = true;
    m_chosen.reset();
    Q_EMIT changed();
    // The test object may be destroyed while the result is being saved; the guarded pointer lets
    // `finish` notice that.
    startDetached(finish(this, std::move(result)));
}

QCoro::Task<> PracticeTest::finish(QPointer<PracticeTest> self, TestResult result)
{
    // A copy for the outcome, since the original is moved into the save.
    TestResult kept = result;
    bool stored = true;
    try {
        co_await AppScope::of().saveTestResult(std::move(result));
    } catch (...) {
        stored = false;
    }
    // Checked before any member is touched. The save has already run its course, so only the
    // display of the outcome is dropped.
    if (!self)
        co_return;
    if (!stored)
        self->m_endMessages.append(storeFailedText);
    self->m_saving = false;
    self->m_outcome = TestOutcome{std::move(kept), self->m_answers, self->m_endMessages};
    Q_EMIT self->changed();
    // Emitted after a failed save as well; the outcome then carries `storeFailedText` among its
    // messages.
    Q_EMIT self->finished();
}

void PracticeTest::stop()
{
    // `start`, `choose`, `next` and `tick` all return early from here on, and nothing resets the
    // flag. A save already running in `finish` is not cancelled.
    m_stopped = true;
    m_countdown.stop();
    m_deadline.reset();
    stopReading();
}

void PracticeTest::stopReading()
{
    // The voice is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures would vanish with the temporary lambda at the first suspension. Nobody
    // waits for the stop, and its failure is ignored.
    startDetached([](ReadAloud* voice) -> QCoro::Task<> {
        try {
            co_await voice->stop();
        } catch (...) {
        }
    }(AppScope::of().voice()));
}

} // namespace quorla
