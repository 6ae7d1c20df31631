// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_round.h"
#include "numbers.h"

#include "app_state.h"
#include "item_view.h"
#include "lesson_controller.h"
#include "lessons.h"

#include <algorithm>

namespace quorla {

// Runs a practice round from set-up to score and turns its state into the texts the screen binds
// to. Set-up waits until the component is complete and a pack is there; it then fills the question
// list, and from there choose() and next() alternate until the index reaches the end of that list.
// The index alone decides the phase: -1 is the directions, a valid position is a question, the
// list's size is the end. Getters compute their values on demand from the index, the chosen
// answer, the log and the application state, so a state change has to be followed by changed().
// Storing and speaking run as detached tasks that may finish after the round has moved on or is
// gone.
const QString PracticeRound::storeFailedText =
    QStringLiteral("That answer couldn't be saved just now. Keep going!");

QString feedbackMessage(bool reader, bool right, const QString& answer)
{
    if (right)
        return reader ? QStringLiteral("Correct!") : QStringLiteral("That's right!");
    return (reader ? QStringLiteral("Not quite. The answer is %1.") : QStringLiteral("Good try! The answer is %1."))
        .arg(answer);
}

QString feedbackPraise(bool right)
{
    return right ? QStringLiteral("That's right!") : QStringLiteral("Good try! Let's see why.");
}

RoundEndTexts roundEndTexts(int right, int total)
{
    // Texts left unset stay empty strings, which is how an empty round ends up with a closing line
    // only.
    RoundEndTexts texts;
    if (total <= 0) {
        // A section without questions: nothing was scored, so no praise and no score.
        texts.closing = QStringLiteral("There are no questions here yet.");
        return texts;
    }
    // Doubling avoids integer division: 4 of 9 gives 8 < 9 and is low, while exactly half, 5 of
    // 10, gives 10 < 10 and is not.
    const bool low = 2 * right < total;
    texts.starMessage = low ? QStringLiteral("Good try! Let's do some more.")
                            : QStringLiteral("Great work! Look at all your stars.");
    texts.scoreLine = QStringLiteral("%1 of %2 correct").arg(right).arg(total);
    texts.percent = QString::number(percentRight(right, total)) + QLatin1Char('%');
    if (right == total)
        texts.closing = QStringLiteral("Every one right. Great thinking!");
    else if (low)
        texts.closing = QStringLiteral("Keep going. Practice makes progress.");
    else
        texts.closing = QStringLiteral("Nice work. Practice makes progress.");
    return texts;
}

RoundTallies RoundTallies::of(const QList<LoggedAnswer>& log)
{
    RoundTallies tallies;
    for (const LoggedAnswer& answer : log) {
        // The clamp keeps one question left open for a long time from dominating the time totals,
        // and a negative time from reducing them.
        const qint64 ms = std::clamp<qint64>(answer.elapsed.count(), 0, Tally::longestAnswerMs);
        tallies.all.add(answer.right(), ms);
        tallies.bands[bandFor(answer.item.difficulty)].add(answer.right(), ms);
    }
    return tallies;
}

RoundAnswerRow RoundAnswerRow::of(int number, const LoggedAnswer& answer)
{
    RoundAnswerRow row;
    row.right = answer.right();
    // The number is filled in first, so %2 and %3 remain for the texts. The two-argument arg()
    // replaces both in one pass, so a choice that itself contains something like "%3" is left as
    // it is.
    row.title = row.right ? QStringLiteral("Question %1: right (%2)").arg(number).arg(answer.chosen)
                          : QStringLiteral("Question %1: chose %2, answer %3")
                                .arg(number)
                                .arg(answer.chosen, answer.item.answer);
    // This is the time as measured, without the cap used in the tallies, so the rows can add up to
    // more than the reported total.
    row.subtitle = label(bandFor(answer.item.difficulty)) + QStringLiteral(" · ") + shortDuration(answer.elapsed);
    return row;
}

PracticeRound::PracticeRound(QObject* parent)
    : QObject(parent)
{
    AppState& state = AppScope::of();
    // Passing this as the context object ends the connection when the round is destroyed. The
    // signal is passed on every time because many getters read the application state directly.
    connect(&state, &AppState::changed, this, [this] {
        // The pack may arrive after the screen: the round is built the first time it can be.
        if (m_complete && !m_questions)
            setUp();
        Q_EMIT changed();
    });
}

PracticeRound::~PracticeRound() = default;

void PracticeRound::componentComplete()
{
    // QML calls this after the initial properties are assigned. Until the flag is set, a state
    // change must not build a round from a half-filled set of inputs.
    m_complete = true;
    setUp();
}

void PracticeRound::setSectionKey(const QString& key)
{
    if (key == m_sectionKey)
        return;
    // Only the input changes here: a round that is already set up keeps its questions.
    m_sectionKey = key;
    Q_EMIT changed();
}

void PracticeRound::setListKind(const QString& kind)
{
    if (kind == m_listKind)
        return;
    m_listKind = kind;
    Q_EMIT changed();
}

void PracticeRound::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = std::max(0, count);
    Q_EMIT changed();
}

void PracticeRound::setAgain(bool again)
{
    if (again == m_again)
        return;
    m_again = again;
    Q_EMIT changed();
}

int PracticeRound::roundLength() const
{
    return m_count > 0 ? m_count : AppScope::of().roundLength();
}

void PracticeRound::setUp()
{
    // A list that exists, even an empty one, marks the round as set up. This keeps later state
    // changes from replacing questions while the child is answering them.
    if (m_questions)
        return;
    AppState& state = AppScope::of();
    if (!state.hasPack())
        return;
    if (isSectionRound())
        setUpSection(state);
    else
        setUpList(state);
    Q_EMIT changed();
}

void PracticeRound::setUpSection(AppState& state)
{
    const ContentPack& pack = *state.pack();
    const PackSection* wanted = section();
    // A key that is not in the pack is treated like a section without items. Past the check below,
    // a non-empty pool also proves that wanted is not null.
    const QList<Item> pool = wanted ? pack.itemsOf(*wanted) : QList<Item>();
    if (pool.isEmpty()) {
        // Nothing to practise: the round is over before it starts.
        m_questions = QList<Item>();
        m_index = 0;
        return;
    }
    // The lesson's example counts as seen, since a lesson may already have worked through its
    // answer.
    QSet<QString> seen = state.answeredIds();
    if (const std::optional<Item> example = lessonExample(pack, *wanted))
        seen.insert(example->id);
    // Stays empty when the section has no answers yet, which also avoids dividing by zero; 3 right
    // of 4 gives 75.0.
    std::optional<double> accuracy;
    for (const auto& [key, stats] : state.currentStats()) {
        if (key == m_sectionKey && stats.answered > 0)
            accuracy = double(stats.right) * 100.0 / double(stats.answered);
    }
    // Left empty unless realistic pictures are chosen. The lambda holds its own copy of what
    // pack() returns, because the adaptive round keeps the predicate after this method has
    // returned.
    AdaptiveRound::HasPhotos hasPhotos;
    if (state.pictures() == PictureStyle::realistic) {
        hasPhotos = [packRef = state.pack()](const Item& item) { return photoReady(*packRef, item); };
    }
    const double start = AdaptiveRound::startFor(pool, accuracy);
    // This round takes what is there; a fresh batch made now is ready for the next one.
    if (wantsFreshBatch(pool, seen, start, roundLength()))
        state.wantFreshQuestions(m_sectionKey);
    m_round = std::make_unique<AdaptiveRound>(pool, std::move(hasPhotos), std::move(seen), start, m_seed);
    // A round cannot be longer than its pool: a length of 10 with 6 items gives a target of 6.
    m_target = std::min<int>(roundLength(), int(pool.size()));
    // Only the first question is drawn now; later ones wait for next(), so that each pick can take
    // the answers so far into account.
    m_questions = QList<Item>{m_round->next()};
    // Otherwise the index stays at -1, the directions are shown, and next() starts the watch.
    if (m_again) {
        m_index = 0;
        startWatch();
    }
}

void PracticeRound::setUpList(AppState& state)
{
    // Any kind other than "saved" gives the mistakes. The round works on its own list, so a
    // mistake recorded or cleared meanwhile does not shift its questions.
    const QList<Item> items = m_listKind == QLatin1String("saved") ? state.savedItems() : state.mistakes();
    m_questions = items.mid(0, roundLength());
    m_index = 0;
    startWatch();
}

void PracticeRound::startWatch()
{
    m_watch.start();
}

const PackSection* PracticeRound::section() const
{
    const auto& pack = AppScope::of().pack();
    if (!pack || !isSectionRound())
        return nullptr;
    for (const PackSection& section : pack->sections()) {
        if (section.key == m_sectionKey)
            return &section;
    }
    return nullptr;
}

bool PracticeRound::showingQuestion() const
{
    return m_questions && m_index >= 0 && m_index < m_questions->size();
}

const Item* PracticeRound::current() const
{
    // The pointer leads into m_questions and must not be kept across next(), which can append to
    // that list and move its items.
    return showingQuestion() ? &m_questions->at(m_index) : nullptr;
}

void PracticeRound::choose(const QString& choiceId)
{
    const Item* item = current();
    // The first choice counts: a second press on an answered question must not be scored, logged
    // or stored again.
    if (!item || m_chosen)
        return;
    const bool correct = choiceId == item->answer;
    // Cast twice, truncating each time: 1,234,567 ns is stored as 1234 µs and logged as 1 ms. A
    // watch that was never started gives zero.
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::nanoseconds(m_watch.isValid() ? m_watch.nsecsElapsed() : 0));
    m_chosen = choiceId;
    if (correct)
        ++m_rightCount;
    // Fixed lists have no adaptive round to inform.
    if (m_round)
        m_round->answered(correct);
    m_log.append({*item, choiceId, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed)});
    // A fixed list can mix sections, so each answer is filed under its item's own subtest. Both
    // values are copied before changed() is emitted, since a handler could call next() and
    // invalidate item.
    const QString sectionKey = isSectionRound() ? m_sectionKey : item->subtest;
    const QString itemId = item->id;
    Q_EMIT changed();
    startDetached(store(this, AppScope::of().record(choiceId, correct, itemId, sectionKey, elapsed)));
}

QCoro::Task<> PracticeRound::store(QPointer<PracticeRound> self, QCoro::Task<> record)
{
    try {
        // The round may be destroyed during this wait, hence the guarded pointer. Every exception
        // is caught because nobody awaits this detached task; the score and log keep the answer
        // even when storing fails.
        co_await std::move(record);
    } catch (...) {
        if (self)
            self->storeFailed();
    }
}

void PracticeRound::storeFailed()
{
    // Set again even when the text is the same, so that the screen shows it once more.
    m_storeMessage.clear();
    m_storeMessage = storeFailedText;
    Q_EMIT storeMessageChanged();
}

void PracticeRound::next()
{
    if (!m_questions || m_index >= m_questions->size())
        return;
    // A question cannot be skipped. From the directions there is no question yet, so the call
    // passes.
    if (showingQuestion() && !m_chosen)
        return;
    stopReading();
    ++m_index;
    m_chosen.reset();
    // Draws a question only when the index has just passed the last one. With a target of 3,
    // leaving the directions gives index 0 and no draw, the next two calls append at 1 and 2, and
    // the fourth reaches 3, where nothing is added and the phase becomes "done".
    if (m_round && m_questions->size() < m_target && m_index == m_questions->size() && !m_round->isEmpty())
        m_questions->append(m_round->next());
    startWatch();
    Q_EMIT changed();
    prepareFeedback();
}

void PracticeRound::prepareFeedback()
{
    if (!showingQuestion() || reader())
        return;
    AppState& state = AppScope::of();
    // Both praises are prepared because the result is not known until the child chooses.
    state.prepareToSay(feedbackPraise(true));
    state.prepareToSay(feedbackPraise(false));
    state.prepareToSay(explanation());
}

void PracticeRound::stopReading()
{
    // The voice is a parameter, not a capture: the coroutine frame keeps its parameters, while the
    // temporary lambda and its captures are gone once the task is suspended.
    startDetached([](ReadAloud* voice) -> QCoro::Task<> {
        try {
            co_await voice->stop();
        } catch (...) {
        }
    }(AppScope::of().voice()));
}

void PracticeRound::readFeedback()
{
    if (!answered() || reader())
        return;
    // Index, result and explanation are taken now, because the round may show another question by
    // the time the praise has been spoken.
    startDetached(readFeedbackAloud(this, &AppScope::of(), m_index, right(), explanation()));
}

QCoro::Task<> PracticeRound::readFeedbackAloud(QPointer<PracticeRound> self, AppState* state, int index,
                                               bool right, QString explanation)
{
    try {
        co_await state->autoSay(feedbackPraise(right));
        if (right || explanation.isEmpty())
            co_return;
        // Only while the same panel is shown and nothing else has started to speak meanwhile.
        if (!self || self->m_index != index || !self->m_chosen)
            co_return;
        if (state->voice()->saying())
            co_return;
        co_await state->autoSay(explanation);
    } catch (...) {
        // Speech that fails stays silent.
    }
}

void PracticeRound::readRoundEnd()
{
    if (!stars() || phase() != QLatin1String("done"))
        return;
    startDetached([](AppState* state, QString text) -> QCoro::Task<> {
        try {
            co_await state->autoSay(text);
        } catch (...) {
        }
    }(&AppScope::of(), starMessage()));
}

QString PracticeRound::phase() const
{
    if (!m_questions)
        return {};
    if (m_index < 0)
        return QStringLiteral("directions");
    return m_index < m_questions->size() ? QStringLiteral("question") : QStringLiteral("done");
}

int PracticeRound::total() const
{
    if (!m_questions)
        return 0;
    // In an adaptive round the list grows as it is played, so the planned target is reported to
    // keep "1 of 10" from reading "1 of 1".
    return m_round ? m_target : int(m_questions->size());
}

QString PracticeRound::title() const
{
    if (m_listKind == QLatin1String("mistakes"))
        return QStringLiteral("My mistakes");
    if (m_listKind == QLatin1String("saved"))
        return QStringLiteral("Saved questions");
    const PackSection* s = section();
    return s ? s->name : QString();
}

QString PracticeRound::position() const
{
    return showingQuestion() ? QStringLiteral("%1 of %2").arg(m_index + 1).arg(total()) : QString();
}

int PracticeRound::done() const
{
    // On the third question this is 2, then 3 once it is answered. next() raises the index and
    // clears the choice together, so the count neither jumps nor drops.
    return std::max(0, m_index) + (m_chosen ? 1 : 0);
}

QString PracticeRound::itemId() const
{
    const Item* item = current();
    return item ? item->id : QString();
}

QString PracticeRound::itemSubtest() const
{
    const Item* item = current();
    return item ? item->subtest : QString();
}

bool PracticeRound::hintShown() const
{
    const Item* item = current();
    return item && !m_chosen && lessonFor(item->subtest) != nullptr;
}

QString PracticeRound::sectionName() const
{
    const PackSection* s = section();
    return s ? s->name : QString();
}

QString PracticeRound::directions() const
{
    const PackSection* s = section();
    return s ? s->directions : QString();
}

bool PracticeRound::canSayDirections() const
{
    const QString text = directions();
    return !text.isEmpty() && AppScope::of().canSay(text);
}

bool PracticeRound::hasLesson() const
{
    return isSectionRound() && lessonFor(m_sectionKey) != nullptr;
}

bool PracticeRound::reader() const
{
    const auto& pack = AppScope::of().pack();
    // Without a pack the round counts as one for readers, so no stars are shown and nothing is
    // read aloud.
    return !pack || pack->reader();
}

bool PracticeRound::right() const
{
    const Item* item = current();
    return item && m_chosen && *m_chosen == item->answer;
}

QString PracticeRound::feedbackMessage() const
{
    const Item* item = current();
    return item && m_chosen ? quorla::feedbackMessage(reader(), right(), item->answer) : QString();
}

QString PracticeRound::explanation() const
{
    const Item* item = current();
    return item ? item->explanation.text.value_or(QString()) : QString();
}

QString PracticeRound::answer() const
{
    const Item* item = current();
    return item ? item->answer : QString();
}

FoldReplaySolution PracticeRound::foldSolution() const
{
    const Item* item = current();
    return item ? FoldReplaySolution{FoldReplay::solutionOf(*item)} : FoldReplaySolution{};
}

bool PracticeRound::canSayExplanation() const
{
    const QString text = explanation();
    return !text.isEmpty() && AppScope::of().canSay(text);
}

bool PracticeRound::last() const
{
    return showingQuestion() && m_index + 1 == total();
}

QString PracticeRound::nextLabel() const
{
    return last() ? QStringLiteral("See my score") : QStringLiteral("Next");
}

QString PracticeRound::starMessage() const
{
    return stars() ? roundEndTexts(m_rightCount, total()).starMessage : QString();
}

QString PracticeRound::scoreLine() const
{
    return reader() ? roundEndTexts(m_rightCount, total()).scoreLine : QString();
}

QString PracticeRound::percentText() const
{
    return reader() ? roundEndTexts(m_rightCount, total()).percent : QString();
}

QString PracticeRound::closingLine() const
{
    return roundEndTexts(m_rightCount, total()).closing;
}

int PracticeRound::mistakeCount() const
{
    // Counts all mistakes the application state holds, not just those of this round.
    return int(AppScope::of().mistakes().size());
}

QString PracticeRound::reviewLabel() const
{
    return QStringLiteral("Review my mistakes (%1)").arg(countText(mistakeCount()));
}

ScoreSummaryTexts PracticeRound::reportSummary() const
{
    return scoreSummaryOf(RoundTallies::of(m_log).all, QStringLiteral("This round"));
}

QString PracticeRound::reportTime() const
{
    return shortDuration(RoundTallies::of(m_log).all.time()) + QStringLiteral(" in all");
}

TallyTableTexts PracticeRound::reportBands() const
{
    const RoundTallies tallies = RoundTallies::of(m_log);
    QList<std::pair<QString, Tally>> rows;
    // The map is ordered by band, so the rows come in that order whatever the order of the
    // answers; bands without answers are left out.
    for (const auto& [band, tally] : tallies.bands) {
        if (tally.answered() > 0)
            rows.append({label(band), tally});
    }
    return tallyTableOf(QStringLiteral("By difficulty"), rows, false);
}

QVariantList PracticeRound::reportRows() const
{
    QVariantList rows;
    for (qsizetype i = 0; i < m_log.size(); ++i)
        rows.append(QVariant::fromValue(RoundAnswerRow::of(int(i) + 1, m_log.at(i))));
    return rows;
}

} // namespace quorla
