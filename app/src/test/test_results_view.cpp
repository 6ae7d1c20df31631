// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_results_view.h"

#include "app_state.h"

#include <QHash>

#include <algorithm>

namespace quorla {

namespace {

/** The answers grouped by a key, groups in order of first appearance. */
template <typename KeyOf>
QList<std::pair<QString, QList<const TestAnswer*>>> grouped(const QList<TestAnswer>& answers, KeyOf keyOf)
{
    QList<std::pair<QString, QList<const TestAnswer*>>> groups;
    for (const TestAnswer& answer : answers) {
        // Looks through the groups made so far instead of using a hash, because a hash would lose
        // the order of first appearance. Keys A, B, A give group A with the first and third
        // answers, then group B with the second.
        const QString key = keyOf(answer);
        auto found = std::find_if(groups.begin(), groups.end(), [&key](const auto& g) { return g.first == key; });
        if (found == groups.end()) {
            groups.append({key, {}});
            // Appending may move the list's storage, which invalidates `found`, so it is taken
            // again to point at the new last group.
            found = groups.end() - 1;
        }
        // The groups hold pointers into the caller's list, not copies. That list must outlive the
        // groups and must not change while they are in use.
        found->second.append(&answer);
    }
    return groups;
}

Tally tallyOf(const QList<const TestAnswer*>& answers)
{
    Tally tally;
    for (const TestAnswer* answer : answers)
        tally.add(answer->right(), answer->took.count());
    return tally;
}

} // namespace

Tally testTally(const QList<TestAnswer>& answers)
{
    Tally tally;
    for (const TestAnswer& answer : answers)
        tally.add(answer.right(), answer.took.count());
    return tally;
}

// Both limits are inclusive: 80 earns the top line and 79.9 the middle one, 50 the middle line and
// 49.9 the last.
QString testPraise(double percent)
{
    if (percent >= 80)
        return QStringLiteral("Super thinking!");
    if (percent >= 50)
        return QStringLiteral("Good work. Let's look at the tricky ones together.");
    return QStringLiteral("Well done for finishing. Practice makes progress!");
}

QString testTimeLine(const QList<TestAnswer>& answers)
{
    // The time is read from the tally rather than summed here, so it agrees with the score
    // summary, which is built from the same tally.
    QString line = shortDuration(testTally(answers).time()) + QStringLiteral(" in all");
    const auto unanswered = std::count_if(answers.cbegin(), answers.cend(),
                                          [](const TestAnswer& answer) { return !answer.chosen; });
    if (unanswered > 0)
        line += QStringLiteral(" · %1 not answered (time ran out)").arg(unanswered);
    return line;
}

QString reviewTitle(int number, const TestAnswer& answer)
{
    // This test has to come first: the lines below dereference `chosen`, which is undefined for an
    // empty optional.
    if (!answer.chosen)
        return QStringLiteral("Question %1: not answered").arg(number);
    if (answer.right())
        return QStringLiteral("Question %1: right (%2)").arg(number).arg(*answer.chosen);
    // The two texts go into one `arg` call so that both places are filled in a single pass. In
    // chained calls, a "%3" inside the chosen text would itself be replaced.
    return QStringLiteral("Question %1: chose %2, answer %3").arg(number).arg(*answer.chosen, answer.item.answer);
}

QString reviewLeadIn(const TestAnswer& answer)
{
    if (!answer.chosen)
        return QStringLiteral("Not answered. ");
    if (answer.right())
        return QStringLiteral("Right! ");
    return QStringLiteral("Chose %1. ").arg(*answer.chosen);
}

TestResultsView::TestResultsView(QObject* parent)
    : QObject(parent)
{
}

void TestResultsView::setOutcome(const QVariant& outcome)
{
    // A value of another type is ignored: the earlier results stay and no signal goes out.
    if (outcome.canConvert<TestOutcome>())
        setResults(outcome.value<TestOutcome>());
}

void TestResultsView::setResults(const TestOutcome& outcome)
{
    // Every property is worked out from this one member when it is read, so a single signal is
    // enough to refresh them all.
    m_outcome = outcome;
    Q_EMIT changed();
}

QString TestResultsView::title() const
{
    return label(m_outcome.result.kind) + QStringLiteral(": results");
}

QString TestResultsView::praise() const
{
    return testPraise(testTally(m_outcome.answers).percent());
}

ScoreSummaryTexts TestResultsView::summary() const
{
    return scoreSummaryOf(testTally(m_outcome.answers), QStringLiteral("This test"));
}

bool TestResultsView::showBatteries() const
{
    return grouped(m_outcome.answers, [](const TestAnswer& a) { return a.section.battery; }).size() > 1;
}

TallyTableTexts TestResultsView::byBattery() const
{
    const auto groups = grouped(m_outcome.answers, [](const TestAnswer& a) { return a.section.battery; });
    QList<std::pair<QString, Tally>> rows;
    // The outer loop runs over the labels, so rows follow the label order and not the order asked.
    // A battery without answers gets no row, and neither does a battery that has no label.
    for (const auto& [name, text] : batteryLabels()) {
        for (const auto& group : groups) {
            if (group.first == name)
                rows.append({text, tallyOf(group.second)});
        }
    }
    return tallyTableOf(QStringLiteral("By battery"), rows, false);
}

TallyTableTexts TestResultsView::bySection() const
{
    QList<std::pair<QString, Tally>> rows;
    // Sections are told apart by key, while the name shown is that of the group's first answer.
    // `first()` needs no check because `grouped` makes a group only when it has an answer to put
    // in it.
    for (const auto& group : grouped(m_outcome.answers, [](const TestAnswer& a) { return a.section.key; }))
        rows.append({group.second.first()->section.name, tallyOf(group.second)});
    return tallyTableOf(QStringLiteral("By section"), rows, true);
}

QVariantList TestResultsView::groups() const
{
    // Numbers come from the order asked, before grouping.
    QHash<const TestAnswer*, int> numbers;
    // The address of each answer is the hash key. This works because `grouped` below points at the
    // same elements of `m_outcome.answers`; grouping a copy of the list would find no numbers.
    for (qsizetype i = 0; i < m_outcome.answers.size(); ++i)
        numbers.insert(&m_outcome.answers.at(i), int(i) + 1);
    QVariantList list;
    for (const auto& group : grouped(m_outcome.answers, [](const TestAnswer& a) { return a.section.key; })) {
        QVariantList rows;
        for (const TestAnswer* answer : group.second) {
            const int number = numbers.value(answer);
            // With answers from sections A, B, A, the first group shows questions 1 and 3 and the
            // second shows question 2. The number in a row is the one `review` takes.
            rows.append(QVariantMap{
                {QStringLiteral("number"), number},
                {QStringLiteral("key"), QStringLiteral("review-%1").arg(number)},
                {QStringLiteral("title"), reviewTitle(number, *answer)},
                {QStringLiteral("state"), !answer->chosen ? QStringLiteral("unanswered")
                                          : answer->right() ? QStringLiteral("right")
                                                            : QStringLiteral("wrong")},
            });
        }
        list.append(QVariantMap{{QStringLiteral("name"), group.second.first()->section.name},
                                {QStringLiteral("rows"), rows}});
    }
    return list;
}

QVariantMap TestResultsView::review(int number) const
{
    // Numbers start at 1, so 0 and anything past the last question give an empty map.
    if (number < 1 || number > m_outcome.answers.size())
        return {};
    const TestAnswer& answer = m_outcome.answers.at(number - 1);
    const QString explanation = answer.item.explanation.text.value_or(QString());
    // With no explanation the text is empty, and `canSay` is then false without the app being
    // asked.
    return {
        {QStringLiteral("number"), number},
        {QStringLiteral("title"), QStringLiteral("Question %1").arg(number)},
        {QStringLiteral("itemId"), answer.item.id},
        {QStringLiteral("chosen"), answer.chosen.value_or(answer.item.answer)},
        {QStringLiteral("leadIn"), reviewLeadIn(answer)},
        {QStringLiteral("explanation"), explanation},
        {QStringLiteral("canSay"), !explanation.isEmpty() && AppScope::of().canSay(explanation)},
    };
}

} // namespace quorla
