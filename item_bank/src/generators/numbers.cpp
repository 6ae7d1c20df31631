// SPDX-License-Identifier: GPL-3.0-or-later
// The number kinds. Children who read see numbers; younger children count beads, groups of things
// and the loads of toy trains instead.
#include "generators/alternative_rules.h"
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/number_choices.h"
#include "generators/number_pictures.h"
#include "generators/number_rules.h"

namespace quorla::gen {

namespace {

// Makes number questions of five kinds (rows, analogies, balance puzzles, 3 × 3 grids and worked
// rows) and checks finished ones. To make one, a rule or puzzle and its numbers are drawn, unfit
// draws are given up with nullopt, rankedChoices picks the wrong choices, and the raw numbers go
// into the item's `model`. check and measure share no state with the drawing: they read that model
// back, work the question out again and, where there are pictures, redraw them to compare paths. A
// change to a model's keys, a picture or a compared text therefore has to be made on both sides.
const QString minusSign = QString(QChar(0x2212));
// These characters are also the operator tokens that makeEquation passes to evaluate, so the text
// a child reads and the sum that is worked out use one spelling. A keyboard hyphen or asterisk
// would be a different token.
const QString timesSign = QString(QChar(0x00D7));
const QString divideSign = QString(QChar(0x00F7));
const QString arrowSign = QString(QChar(0x2192));

// What a question's numbers are with `value` in the gap: a wrong choice must fit no reading of them.
std::function<bool(int)> wrongUnderEveryReading(Shown shown, QList<int> numbers, int gap)
{
    // The key is read before the returned function starts to overwrite the gap.
    const int key = numbers[gap];
    // The function owns its copy of the numbers, so it can outlive the caller's list. It is
    // mutable because each call writes the tried value into the same slot; nothing carries over
    // from one call to the next, since that slot is overwritten first.
    return [shown, numbers, gap, key](int value) mutable {
        numbers[gap] = value;
        // The key is turned away before firstReading is asked, so it cannot come back as a wrong
        // choice whatever the readings say.
        return value != key && !firstReading(shown, numbers);
    };
}

// Taking away digit by digit, the smaller digit from the larger with no borrowing: 43 − 18 gives 35.
int withoutBorrowing(int a, int b)
{
    // The loop runs until both numbers are used up, so they may differ in length: 105 and 7 give
    // 2, then 0, then 1, which makes 102. The difference is taken without its sign, so the order
    // of the arguments does not matter. Both are expected to be nought or more, as the loop
    // condition tests for digits left with > 0.
    int result = 0;
    for (int place = 1; a > 0 || b > 0; place *= 10, a /= 10, b /= 10)
        result += std::abs(a % 10 - b % 10) * place;
    return result;
}

// Adding digit by digit with the carry forgotten: 27 + 15 gives 32.
int withoutCarrying(int a, int b)
{
    // A carry out of the top place is lost as well: for 85 + 47 the units give 12, kept as 2, and
    // the tens give 12, kept as 2, so the result is 22 and not 132.
    int result = 0;
    for (int place = 1; a > 0 || b > 0; place *= 10, a /= 10, b /= 10)
        result += (a % 10 + b % 10) % 10 * place;
    return result;
}

// The lowest wrong value worth offering: nought only where the question shows nought or less.
int lowestFor(const QList<int>& numbers)
{
    // Callers pass the finished numbers with the key among them, so a key of 0 also lets 0 in as a
    // wrong choice. For 3, 0, 5 the result is 0; for 3, 1, 5 it is 1.
    return std::any_of(numbers.begin(), numbers.end(), [](int v) { return v <= 0; }) ? 0 : 1;
}

// The index of the item's key, or -1.
int keyIndex(const Item& item)
{
    // The id is compared, not the position, so the result follows the letters the item really
    // carries. With -1 the loop in checkOtherReadings skips no choice.
    for (int i = 0; i < item.choices.size(); ++i)
        if (item.choices[i].id == item.answer)
            return i;
    return -1;
}

// Refuses an item in which another simple rule fits every example and makes a wrong choice right.
QString checkOtherReadings(const Item& item, const QList<int>& offered, Shown shown, const QList<int>& numbers, int gap)
{
    // `offered` must be in the order of the item's choices, because one index serves both to skip
    // the key and to name the letter in the message. The test mirrors the one in
    // wrongUnderEveryReading, but works from the stored item.
    const int key = keyIndex(item);
    QList<int> complete = numbers;
    for (int i = 0; i < offered.size(); ++i) {
        if (i == key)
            continue;
        // Whatever stood in the gap is overwritten here, so callers may pass 0 there. A wrong
        // choice is refused as soon as some reading accepts the completed numbers.
        complete[gap] = offered[i];
        if (const auto rule = firstReading(shown, complete))
            return QStringLiteral("choice %1 is right too if the rule is: %2").arg(letter(i), *rule);
    }
    // An empty result means that no problem was found; callers test it with isEmpty().
    return {};
}

QList<Choice> textChoices(const QList<int>& values)
{
    // The order of the values is kept, so the position of the answer in the list gives its letter:
    // the third value becomes the third letter. The makers rely on this when they set item.answer
    // with indexOf.
    QList<Choice> choices;
    for (int i = 0; i < values.size(); ++i)
        choices.append(Choice{letter(i), QString::number(values[i]), std::nullopt, std::nullopt});
    return choices;
}

QList<int> choiceNumbers(const Item& item, bool* ok)
{
    // `ok` is written without a test, so it must point to a bool. A choice with no text is parsed
    // as empty text and fails like any other text that is not a number.
    QList<int> values;
    *ok = true;
    for (const auto& c : item.choices) {
        bool parsed = false;
        // A failed parse still appends a value (toInt gives 0), so the list stays as long as the
        // choices and the indices match. `ok` remembers the failure to the end of the loop.
        values.append(c.text.value_or(QString()).toInt(&parsed));
        *ok = *ok && parsed;
    }
    return values;
}

// Compares the written choices with `expected`, the value the caller got by solving the question
// again. The order of the tests matters for the messages: a question without a single rule is
// reported first, then unreadable choices, then doubles, and only numbers that pass all this are
// matched with the answer.
QString checkNumberChoices(const Item& item, std::optional<int> expected)
{
    if (!expected)
        return QStringLiteral("the numbers follow no single clear rule");
    bool ok = false;
    const QList<int> values = choiceNumbers(item, &ok);
    if (!ok)
        return QStringLiteral("a choice is not a number");
    // The inner loop stays below i, so each pair is compared once and the message names the
    // earlier letter first.
    for (int i = 0; i < values.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (values[i] == values[j])
                return QStringLiteral("choices %1 and %2 are the same").arg(letter(j), letter(i));
    // One entry per choice, in the order of the choices; checkOneFits is handed the item as well,
    // to set these against its answer.
    QList<bool> fits;
    for (int v : values)
        fits.append(v == *expected);
    return checkOneFits(item, fits);
}

// Refuses anything but whole numbers by throwing, so the callers below can use the values without
// testing their type. A number with a fraction part in its notation, such as 2.0, is refused too.
QList<int> intsFrom(const Json& list)
{
    QList<int> values;
    for (const auto& v : list) {
        if (!v.is_number_integer())
            throw JsonTypeError("a list of whole numbers is expected");
        values.append(v.get<int>());
    }
    return values;
}

// A null entry is the gap. termsJson writes it the same way, so a row survives the way into the
// model and back: 2, none, 6 is stored as [2, null, 6].
QList<std::optional<int>> termsFrom(const Json& list)
{
    QList<std::optional<int>> terms;
    for (const auto& v : list)
        terms.append(v.is_null() ? std::nullopt : std::optional<int>(v.get<int>()));
    return terms;
}

Json termsJson(const QList<std::optional<int>>& terms)
{
    Json list = Json::array();
    for (const auto& t : terms)
        list.push_back(t ? Json(*t) : Json(nullptr));
    return list;
}

Json intsJson(const QList<int>& values)
{
    Json list = Json::array();
    for (int v : values)
        list.push_back(v);
    return list;
}

// Bigger numbers for older children.
int scaleFor(const LevelSettings& level)
{
    // Whole-number division, so two grades share a scale: grades 0 and 1 give 1, grades 2 and 3
    // give 2, grades 4 and 5 give 3. The makers stretch their number ranges by this factor.
    return 1 + level.grade / 2;
}

// The picture counterpart of checkNumberChoices. A picture cannot be read back as a number, so the
// picture of each count in the model is drawn again with `svgOf` and its path compared with the
// one the choice carries; `svgOf` must draw just as the maker did, the kind of object included.
QString picturedChoiceCheck(const Item& item, const QList<int>& counts, const std::function<QString(int)>& svgOf,
                            std::optional<int> expected)
{
    const QStringList images = choiceImages(item);
    // Equal length has to be settled before the loop, which uses one index for both lists.
    if (images.size() != counts.size())
        return QStringLiteral("pictures and numbers differ in number");
    for (int i = 0; i < counts.size(); ++i) {
        if (images[i] != PictureSet::pathFor(svgOf(counts[i])))
            return QStringLiteral("picture %1 does not show its number").arg(i + 1);
        for (int j = 0; j < i; ++j)
            if (counts[i] == counts[j])
                return QStringLiteral("choices %1 and %2 are the same").arg(letter(j), letter(i));
    }
    if (!expected)
        return QStringLiteral("the pictures follow no single clear rule");
    QList<bool> fits;
    for (int c : counts)
        fits.append(c == *expected);
    return checkOneFits(item, fits);
}

// The numbers of a row with one gap, the gap filled with `value`, and where the gap is.
std::pair<QList<int>, int> filledGap(const QList<std::optional<int>>& terms, int value = 0)
{
    // The 0 used by default serves callers that hand the result to checkOtherReadings, which
    // overwrites the gap for each choice it tries. With no gap the index stays -1, and with
    // several the last one counts, so callers first make sure that the row has a single solution.
    QList<int> numbers;
    int gap = -1;
    for (int i = 0; i < terms.size(); ++i) {
        numbers.append(terms[i].value_or(value));
        if (!terms[i])
            gap = i;
    }
    return {numbers, gap};
}

// Writes 2, 4 and a gap as "2, 4, ?". makeNumbers uses it for the question and check compares the
// question with it letter by letter, so a change of separator alters both together but makes
// stored items fail.
QString joinNumbers(const QList<std::optional<int>>& terms)
{
    QStringList parts;
    for (const auto& t : terms)
        parts.append(t ? QString::number(*t) : QStringLiteral("?"));
    return parts.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------------------------

class NumberSeriesKind final : public DrawnKind {
public:
    NumberSeriesKind()
        : DrawnKind(QStringLiteral("number_series"), QStringLiteral("Number Series"), 7)
    {
    }

    QString measures() const override
    {
        return QStringLiteral("Finding the rule in a row of numbers (or of bead strings for younger "
                              "children) and using it to say what comes next.");
    }
    QString directions(const LevelSettings& level) const override
    {
        return level.reader ? QStringLiteral("Look at the numbers. They follow a rule. Find the number "
                                             "that belongs where the question mark is.")
                            : QStringLiteral("Look at the strings of beads, from left to right. They "
                                             "change in a pattern. Find the string of beads that comes next.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // The rank is drawn once and kept while the numbers are drawn again, so each nullopt in
        // the two makers below just asks for another attempt. When the attempts run out the result
        // is empty.
        return withDrawnRank(level.choices, rng, [&](int rank) {
            return level.reader ? makeNumbers(level, difficulty, rank, rng) : makeBeads(level, difficulty, rank, rng, pictures);
        });
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // The rule's steps with the gap filled as the checker fills it.
        const Json& model = modelOf(item);
        // The model is used rather than the question text, so bead rows and number rows take the
        // same way through here.
        const QList<std::optional<int>> terms = termsFrom(json::requiredList(model, "sequence"));
        const bool beads = json::requiredString(model, "kind") == QLatin1String("beads");
        // The bounds must be those check uses. With 1 to mostBeads, values such as 0 or 13 cannot
        // compete with the answer, because no rod shows them.
        const std::optional<int> gap = beads ? sequenceGap(terms, 1, mostBeads) : sequenceGap(terms);
        // Without a single solution there is no finished row whose steps could be counted, so this
        // is treated as a broken model and thrown.
        if (!gap)
            throw JsonTypeError("the numbers follow no single rule");
        QList<int> filled;
        for (const auto& term : terms)
            filled.append(term.value_or(*gap));
        return {{QStringLiteral("steps"), sequenceRuleSteps(filled)}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QList<std::optional<int>> terms = termsFrom(json::requiredList(model, "sequence"));
        if (json::requiredString(model, "kind") == QLatin1String("beads")) {
            const Json* layout = item.layout();
            if (!layout)
                return QStringLiteral("no layout");
            const Json& cells = json::requiredList(*layout, "cells");
            // Must come before the loop, which reads cells[i] for each term. The cast is needed
            // because the two containers count with different integer types.
            if (cells.size() != std::size_t(terms.size()))
                return QStringLiteral("the pictures and the beads differ in number");
            for (int i = 0; i < terms.size(); ++i) {
                // A gap in the terms has to meet a null cell in the last place; any other term has
                // to meet the path of its own redrawn rod. The index test is what keeps a bead row
                // from having its empty box inside.
                if (!terms[i]) {
                    if (!cells[i].is_null() || i != terms.size() - 1)
                        return QStringLiteral("the empty box must come last");
                } else if (!cells[i].is_string() || json::toQString(cells[i]) != PictureSet::pathFor(beadsSvg(*terms[i]))) {
                    return QStringLiteral("a picture does not show its beads");
                }
            }
            // The counts come from the model because the choices are pictures; picturedChoiceCheck
            // then proves that model and pictures agree. That has to happen before
            // checkOtherReadings, which sees only the counts.
            const QList<int> counts = intsFrom(json::requiredList(model, "choices"));
            if (QString problem = picturedChoiceCheck(item, counts, beadsSvg, sequenceGap(terms, 1, mostBeads)); !problem.isEmpty())
                return problem;
            const auto [numbers, gap] = filledGap(terms);
            return checkOtherReadings(item, counts, Shown::series, numbers, gap);
        }
        // The whole text is compared, gap mark included, so the model that is solved below is sure
        // to be the row the child reads.
        if (item.stem.text != QStringLiteral("%1").arg(joinNumbers(terms)))
            return QStringLiteral("the question does not show the numbers");
        if (QString problem = checkNumberChoices(item, sequenceGap(terms)); !problem.isEmpty())
            return problem;
        // `ok` is not looked at again: checkNumberChoices has already refused choices that are not
        // numbers.
        bool ok = false;
        const auto [numbers, gap] = filledGap(terms);
        return checkOtherReadings(item, choiceNumbers(item, &ok), Shown::series, numbers, gap);
    }

private:
    // One bead, two beads, three beads: how a child says a step.
    static QString numberWord(int n)
    {
        // The list is built once and shared by all calls. Numbers outside one to three come back
        // as digits, so 4 gives "4".
        static const QStringList words{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
        return n >= 1 && n <= words.size() ? words[n - 1] : QString::number(n);
    }
    static QString beadNoun(int n) { return n == 1 ? QStringLiteral("bead") : QStringLiteral("beads"); }

    // Puts one or two signed steps into words; anything but a single step is taken to be two, so
    // steps[1] must exist. {-1} gives "each string has one bead fewer", and {2, -1} gives "the
    // strings go two beads up, then one bead down, again and again".
    static QString beadRule(const QList<int>& steps)
    {
        if (steps.size() == 1) {
            const int k = std::abs(steps[0]);
            return steps[0] > 0 ? QStringLiteral("each string has %1 more %2").arg(numberWord(k), beadNoun(k))
                                : QStringLiteral("each string has %1 %2 fewer").arg(numberWord(k), beadNoun(k));
        }
        const auto way = [](int k) {
            return QStringLiteral("%1 %2 %3").arg(numberWord(std::abs(k)), beadNoun(std::abs(k)),
                                                  k > 0 ? QStringLiteral("up") : QStringLiteral("down"));
        };
        return QStringLiteral("the strings go %1, then %2, again and again").arg(way(steps[0]), way(steps[1]));
    }

    // Lists all rows the difficulty allows and draws one of them, instead of drawing numbers and
    // hoping that they fit on a rod. Pictures are added only after rankedChoices has succeeded, so
    // an attempt that is given up leaves nothing behind in the picture set.
    std::optional<Item> makeBeads(const LevelSettings& level, int difficulty, int rank, Rng& rng, PictureSet& pictures) const
    {
        // Each difficulty's rules with how many strings may be shown before the empty box. One step
        // each time up to d3: one more bead; one fewer or two more; two fewer or three more or fewer;
        // a d4 of one step goes down a long row. Two steps taking turns from d4: two and one, then
        // three with one or two; going up or going down.
        struct Rule {
            // Signed changes in beads, applied in turn and started over when they run out.
            QList<int> steps;
            // These two count the strings that are shown; the answer comes on top, so a rule with
            // 5 needs six values that fit on the rod.
            int fewestShown;
            int mostShown;
        };
        QList<Rule> rules;
        // Below difficulty 4 the right-hand side is not evaluated, so no random draw is used up
        // there. With the same seed, moving rng.chance out of this line would change all later
        // draws.
        const bool twoSteps = difficulty >= 4 && difficulty::twoStepsForPreReaders(level.grade, difficulty, rng.chance(50));
        if (twoSteps && difficulty == 4)
            rules = {{{2, -1}, 4, 5}, {{-2, 1}, 4, 5}};
        else if (twoSteps)
            rules = {{{3, -1}, 4, 5}, {{-3, 1}, 4, 5}, {{3, -2}, 4, 5}, {{-3, 2}, 4, 5}};
        else if (difficulty == 1)
            rules = {{{1}, 3, 5}};
        else if (difficulty == 2)
            rules = {{{-1}, 3, 4}, {{2}, 3, 5}};
        else if (difficulty == 3)
            rules = {{{-2}, 3, 4}, {{3}, 3, 3}, {{-3}, 3, 3}};
        else
            rules = {{{-1}, 5, 5}, {{-2}, 5, 5}};

        // Every row these rules make within one to mostBeads beads, each as likely as the others, so
        // that a section finds a new one for each question.
        QList<QList<int>> rows;
        // Kept in step with `rows`: the same index gives a row and the steps that made it, which
        // the explanation and the wrong choices need later.
        QList<QList<int>> stepsOfRow;
        // Rows are drawn evenly, not rules, so a rule with more room comes up more often. Going
        // down from a row of five, {-1} fits for starts 6 to 12 and {-2} only for 11 and 12, which
        // makes seven rows against two.
        for (const Rule& rule : rules)
            for (int shown = rule.fewestShown; shown <= rule.mostShown; ++shown)
                for (int start = 1; start <= mostBeads; ++start) {
                    // The row gets `shown` further values, so its last entry is the answer. For
                    // {2, -1} from 1 with four shown it becomes 1, 3, 2, 4, 3.
                    QList<int> row{start};
                    for (int i = 1; i <= shown; ++i)
                        row.append(row.last() + rule.steps[(i - 1) % rule.steps.size()]);
                    // The answer is tested along with the shown strings, since beadsSvg draws it
                    // as a choice too.
                    if (std::all_of(row.begin(), row.end(), [](int v) { return v >= 1 && v <= mostBeads; })) {
                        rows.append(row);
                        stepsOfRow.append(rule.steps);
                    }
                }
        // Keeps the draw below from being asked for an index between 0 and -1.
        if (rows.isEmpty())
            return std::nullopt;
        const int pick = rng.between(0, int(rows.size()) - 1);
        QList<int> values = rows[pick];
        const QList<int> steps = stepsOfRow[pick];
        const QString rule = beadRule(steps);
        // This shortens `values` to the shown strings. From here on values.size() is both the
        // number of strings shown and the index of the gap, and the lines below count on it.
        const int answerValue = values.takeLast();
        // Wrong strings: the last one again, one string too far, the step taken the wrong way, the
        // string two back (the strings read as taking turns), or (when two steps take turns) the
        // step before taken again.
        const int last = values.last();
        // The step after the answer has index values.size() in the endless repetition. For 1, 3,
        // 2, 4 with answer 3 and steps {2, -1}, 4 % 2 is 0, so the next step is +2 and one string
        // too far is 5.
        const int tooFar = answerValue + steps[values.size() % steps.size()];
        // The finished row, with the answer at index values.size(), is what the test for other
        // readings needs. In the example 1, 3, 2, 4, (3) the likely values come out as 4, 5, 5, 6
        // and 2; the double 5 does no harm, as rankedChoices keeps its choices different.
        QList<int> numbers = values;
        numbers.append(answerValue);
        const auto choices = rankedChoices(answerValue, rank, level.choices,
                                           {last, tooFar, last - (answerValue - last), last + (last - values[values.size() - 2]),
                                            values[values.size() - 2]},
                                           {},
                                           wrongUnderEveryReading(Shown::series, numbers, int(values.size())), rng, 1, mostBeads);
        if (!choices)
            return std::nullopt;

        Item item;
        Json cells = Json::array();
        QList<std::optional<int>> terms;
        // Layout cells and model terms are filled side by side and both end with an empty entry,
        // because check compares them place by place.
        for (int v : values) {
            cells.push_back(pictures.add(beadsSvg(v)).toStdString());
            terms.append(v);
        }
        cells.push_back(nullptr);
        terms.append(std::nullopt);
        QStringList paths;
        // The pictures follow the order of `choices`, so that the index of the answer there is
        // also the index of its picture.
        for (int v : *choices)
            paths.append(pictures.add(beadsSvg(v)));
        item.choices = pictureChoices(paths);
        item.answer = letter(int(choices->indexOf(answerValue)));
        item.stem.text = QStringLiteral("Which string of beads comes next?");
        // The first arg call fills %1 and %2 in one go and the next one fills %3. The row is
        // written by joinNumbers and then loses its ", ?", as the explanation lists only the
        // strings that were shown.
        item.explanation = explanation(
            QStringLiteral("Count the beads: %1. From one string to the next, %2. So the next string has %3.")
                .arg(joinNumbers(terms).replace(QStringLiteral(", ?"), QString()), rule)
                .arg(answerValue == 1 ? QStringLiteral("1 bead") : QStringLiteral("%1 beads").arg(answerValue)),
            item.answer);
        item.extra["layout"] = Json{{"type", "row"}, {"cells", cells}};
        item.extra["model"] = Json{{"kind", "beads"}, {"sequence", termsJson(terms)}, {"choices", intsJson(*choices)}};
        return item;
    }

    // The tier picks a rule, which fills `t` with the complete row; then one number is taken out.
    // The row is kept only if sequenceGap finds exactly the number that was removed, and since an
    // empty result differs from it as well, rows with two solutions or none are drawn again.
    std::optional<Item> makeNumbers(const LevelSettings& level, int difficulty, int rank, Rng& rng) const
    {
        const int s = scaleFor(level);
        const int tier = difficulty::numberRuleTier(level.grade, difficulty);
        int length = tier <= 3 ? 5 : tier <= 5 ? 6 : 7;
        QList<int> t;
        QString rule;
        // Chooses between two rules where the tier has two. It is drawn for all tiers, including
        // those that do not look at it.
        const bool pick = rng.chance(50);
        switch (tier) {
        case 1: {
            const int k = rng.between(2, 3 + s);
            t = {rng.between(1, 10 * s)};
            while (t.size() < length) t.append(t.last() + k);
            rule = QStringLiteral("Each number is %1 more than the one before.").arg(k);
            break;
        }
        case 2:
            if (pick) {
                const int k = rng.between(2, 4 + s);
                // The start is at least `length` steps high, so the row cannot reach 0: with steps
                // of 3, five numbers and nothing added it runs 15, 12, 9, 6, 3.
                t = {k * (length + rng.between(0, 4)) + rng.between(0, 9)};
                while (t.size() < length) t.append(t.last() - k);
                rule = QStringLiteral("Each number is %1 less than the one before.").arg(k);
            } else {
                t = {rng.between(1, 3 + s / 2)};
                while (t.size() < length) t.append(t.last() * 2);
                rule = QStringLiteral("Each number is double the one before.");
            }
            break;
        case 3:
            if (pick) {
                const int first = rng.between(1, 3);
                t = {rng.between(1, 10 * s)};
                // `step` grows with each number added: from 5 with a first step of 2 the row is 5,
                // 7, 10, 14, 19.
                for (int step = first; t.size() < length; ++step) t.append(t.last() + step);
                rule = QStringLiteral("The steps get one bigger each time: +%1, +%2, +%3 and so on.").arg(first).arg(first + 1).arg(first + 2);
            } else {
                // The way down is smaller than the way up, so each pair of steps gains something
                // and the row stays at or above its start: up 5 and down 2 from 6 gives 6, 11, 9,
                // 14, 12.
                const int up = rng.between(3, 6 + s), down = rng.between(1, up - 1);
                t = {rng.between(5, 10 * s + 5)};
                while (t.size() < length) t.append(t.last() + (t.size() % 2 == 1 ? up : -down));
                rule = QStringLiteral("The numbers go up %1, then down %2, again and again.").arg(up).arg(down);
            }
            break;
        case 4:
            if (pick) {
                const int a = rng.between(1, 9), b = rng.between(20, 40 + 5 * s), da = rng.between(2, 5), db = -rng.between(1, 4);
                // Even places belong to the rising pattern and odd places to the falling one; i /
                // 2 counts the place within its own pattern. With 4 going up 3 and 20 going down 2
                // the row is 4, 20, 7, 18, 10, 16. The falling pattern starts at 20 or more and
                // loses at most 8 here, so it stays above 0.
                for (int i = 0; i < length; ++i) t.append(i % 2 == 0 ? a + da * (i / 2) : b + db * (i / 2));
                rule = QStringLiteral("Two number patterns take turns: every other number goes up %1, and the ones between go down %2.").arg(da).arg(-db);
            } else {
                const int m = rng.between(2, 3), c = rng.chance(50) ? 1 : -1;
                // The start is at least 2 because 1 times 2, minus 1, is 1 again and the row would
                // stand still. From 2 the same rule gives 2, 3, 5, 9, 17, 33.
                t = {rng.between(2, 4)};
                while (t.size() < length) t.append(t.last() * m + c);
                rule = QStringLiteral("Each number is %1 times the one before, %2.").arg(m).arg(c > 0 ? QStringLiteral("plus 1") : QStringLiteral("minus 1"));
            }
            break;
        case 5:
            if (pick) {
                t = {rng.between(1, 3), rng.between(1, 4)};
                while (t.size() < length) t.append(t.last() + t[t.size() - 2]);
                rule = QStringLiteral("Each number is the two numbers before it added together.");
            } else {
                // Growth starts at 2, which keeps this apart from tier 3, where steps grow by one.
                // First step 2 and growth 3 from 4 give 4, 6, 11, 19, 30, 44.
                const int first = rng.between(2, 4), grow = rng.between(2, 3);
                t = {rng.between(1, 20)};
                for (int step = first; t.size() < length; step += grow) t.append(t.last() + step);
                rule = QStringLiteral("The steps grow by %1 each time: +%2, +%3, +%4 and so on.").arg(grow).arg(first).arg(first + grow).arg(first + 2 * grow);
            }
            break;
        default:
            if (tier >= 7 && pick) {
                // Steps whose growth grows by one each time.
                length = 6;
                // `length` is cut to 6 just above, so five steps are needed; the position of the
                // gap is drawn from the same variable later. A first step of 1 and a growth of 1
                // give the steps 1, 2, 4, 7, 11, and from 3 the row 3, 4, 6, 10, 17, 28.
                const int first = rng.between(1, 2 + s / 2), grow = rng.between(1, 2);
                t = {rng.between(1, 10 * s)};
                QList<int> steps{first};
                for (int g = grow; steps.size() < length - 1; ++g) steps.append(steps.last() + g);
                for (int step : steps) t.append(t.last() + step);
                rule = QStringLiteral("The steps are +%1, +%2, +%3, +%4: each step grows by one more than the step before did.")
                           .arg(steps[0]).arg(steps[1]).arg(steps[2]).arg(steps[3]);
            } else {
                // Three steps taking turns, each seen twice.
                const int up = rng.between(2, 4 + s), more = rng.between(1, 3 + s), down = rng.between(1, up + more - 1);
                // Three steps taking turns should be three different sizes; with two alike there
                // would be less to tell apart. `down` is also smaller than the two rises together,
                // so each round ends higher than it began.
                if (up == more || up == down || more == down)
                    return std::nullopt;
                const int steps[3] = {up, more, -down};
                t = {rng.between(1, 10 * s)};
                // The seven numbers hold two full rounds: up 4, up 2, down 3 from 5 gives 5, 9,
                // 11, 8, 12, 14, 11.
                for (int i = 0; t.size() < length; ++i) t.append(t.last() + steps[i % 3]);
                rule = QStringLiteral("Three steps take turns: up %1, up %2, down %3, again and again.").arg(up).arg(more).arg(down);
            }
            break;
        }
        // The rules above do not limit their own growth, so the ceiling is applied here: 100 for
        // scale 1, 200 for scale 2. Three times plus 1 from 4 reaches 1093 at the sixth number and
        // is drawn again.
        for (int v : t)
            if (v < 0 || v > 100 * s)
                return std::nullopt;
        // From the two-step rules on, the gap may stand inside the row.
        const int gap = tier <= 3 || tier == 6 ? length - 1 : rng.between(2, length - 1);
        // The gap stands at index 2 or later, so t[gap - 1] and t[gap - 2], used below for wrong
        // choices, exist. `t` itself stays complete; the row with the hole is a separate list.
        const int answerValue = t[gap];
        QList<std::optional<int>> terms(t.begin(), t.end());
        terms[gap] = std::nullopt;
        // Numbers that follow a second rule of the same kind as well have no single answer.
        if (sequenceGap(terms) != answerValue)
            return std::nullopt;
        // Wrong numbers: a neighbour, one step too far, the step the wrong way, the two before added,
        // the number two or three back (the row read as taking turns), another step of the row.
        const int before = t[gap - 1];
        // When the gap is the last number there is no neighbour after it, so the finished row is
        // continued by one place and solved. 3, 5, 7, 9, 11 gives 13, the value one step too far.
        // If no single continuation exists, `before` is used, which is in the list already and so
        // adds nothing.
        QList<std::optional<int>> longer(t.begin(), t.end());
        longer.append(std::nullopt);
        const int next = gap + 1 < t.size() ? t[gap + 1] : sequenceGap(longer).value_or(before);
        // For 3, 5, 7, 9 with answer 11 these are 9, 13, 7, 16 and 7, and the line below adds 5.
        // Doubles and values out of range are left to rankedChoices to sort out.
        QList<int> likely{before, next, before - (answerValue - before), before + t[gap - 2], t[gap - 2]};
        if (gap >= 3)
            likely.append(t[gap - 3]);
        // Another step of the row taken here, or taken back from the number after the gap; in a row
        // that goes both up and down, also a step taken the wrong way.
        bool up = false, down = false;
        // The choice between the two flags is itself assigned to, so each neighbouring pair sets
        // one of them. Two equal neighbours count as going down.
        for (int i = 1; i < t.size(); ++i)
            (t[i] > t[i - 1] ? up : down) = true;
        const bool upAndDown = up && down;
        // The step into the gap and the step out of it are left out, since the first would lead
        // from `before` straight to the answer. In 4, 20, 7, 18, ?, 16 the step from 4 to 20 is
        // +16, which gives 34 onwards, 2 the wrong way, and 0 counted back from the 16 after the
        // gap.
        for (int i = 1; i < t.size(); ++i)
            if (i != gap && i != gap + 1) {
                const int step = t[i] - t[i - 1];
                likely.append(before + step);
                if (upAndDown)
                    likely.append(before - step);
                if (gap + 1 < t.size())
                    likely.append(t[gap + 1] - step);
            }
        // The complete row and the index of the gap go in, so each candidate is tried in place.
        // The upper limit is the one sequenceGap uses by default.
        const auto choices = rankedChoices(answerValue, rank, level.choices, likely, {},
                                           wrongUnderEveryReading(Shown::series, t, gap), rng,
                                           lowestFor(t), 999);
        if (!choices)
            return std::nullopt;
        Item item;
        item.choices = textChoices(*choices);
        item.answer = letter(int(choices->indexOf(answerValue)));
        item.stem.text = joinNumbers(terms);
        item.explanation = explanation(QStringLiteral("%1 The missing number is %2.").arg(rule).arg(answerValue), item.answer);
        item.extra["model"] = Json{{"kind", "numbers"}, {"sequence", termsJson(terms)}, {"choices", intsJson(*choices)}};
        return item;
    }
};

// ---------------------------------------------------------------------------------------------

class NumberAnalogiesKind final : public DrawnKind {
public:
    NumberAnalogiesKind()
        : DrawnKind(QStringLiteral("number_analogies"), QStringLiteral("Number Analogies"), 4)
    {
    }

    QString measures() const override
    {
        return QStringLiteral("Working out how one amount turns into another (more, fewer, double, "
                              "half) and doing the same to a new amount.");
    }
    QString directions(const LevelSettings& level) const override
    {
        return level.reader ? QStringLiteral("Each number on the left of an arrow turns into the number "
                                             "on the right by the same rule. Find the rule, and use it on "
                                             "the last number.")
                            : QStringLiteral("Look at the two pictures on top. Count what is in each one. "
                                             "Then find the picture that goes with the bottom picture in "
                                             "the same way.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // Groups of things are for children who do not read yet, pairs of numbers for those who
        // do. Both makers give up with nullopt when a draw does not work, and are then called
        // again with the same rank.
        return withDrawnRank(level.choices, rng, [&](int rank) {
            return level.reader ? makePairs(level, difficulty, rank, rng) : makeGroups(level, difficulty, rank, rng, pictures);
        });
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // Counting analogies: how many things come or go; number pairs: the rule's steps.
        const Json& model = modelOf(item);
        if (json::requiredString(model, "kind") == QLatin1String("groups")) {
            // The cells are the two top groups and the filled bottom group, in that order, so the
            // first two show the change: 3 and 5 give a change of 2.
            const QList<int> cells = intsFrom(json::requiredList(model, "cells"));
            if (cells.size() != 3)
                throw JsonTypeError("a counting analogy has three pictures");
            return {{QStringLiteral("change"), std::abs(cells[1] - cells[0])}};
        }
        // The new number is not among these pairs: the steps belong to the rule, and the finished
        // pairs alone show it.
        QList<std::pair<int, int>> known;
        for (const auto& p : json::requiredList(model, "pairs")) {
            const QList<int> pair = intsFrom(p);
            if (pair.size() != 2)
                throw JsonTypeError("a pair has two numbers");
            known.append({pair[0], pair[1]});
        }
        return {{QStringLiteral("steps"), pairRuleSteps(known)}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        if (json::requiredString(model, "kind") == QLatin1String("groups")) {
            const QList<int> cells = intsFrom(json::requiredList(model, "cells"));
            const int counter = int(json::requiredInteger(model, "counter"));
            const int bottomCounter = int(json::requiredInteger(model, "bottomCounter"));
            // The two object kinds are range-tested before they are cast to Counter below, because
            // the cast itself would accept any number.
            if (cells.size() != 3 || counter < 0 || counter >= counterKinds || bottomCounter < 0 || bottomCounter >= counterKinds)
                return QStringLiteral("a counting analogy has three pictures");
            const Json* layout = item.layout();
            if (!layout)
                return QStringLiteral("no layout");
            const Json& shown = json::requiredList(*layout, "cells");
            // Top pictures share one kind of object and the bottom one has its own. The order is
            // top left, top right, bottom left, the same in which makeGroups writes the layout.
            const QList<QString> expectedPaths{PictureSet::pathFor(groupSvg(cells[0], Counter(counter))),
                                               PictureSet::pathFor(groupSvg(cells[1], Counter(counter))),
                                               PictureSet::pathFor(groupSvg(cells[2], Counter(bottomCounter)))};
            // The size is tested first, so shown[3] and the loop below stay within the list.
            if (shown.size() != 4 || !shown[3].is_null())
                return QStringLiteral("the blank must be the fourth cell");
            for (int i = 0; i < 3; ++i)
                if (!shown[i].is_string() || json::toQString(shown[i]) != expectedPaths[i])
                    return QStringLiteral("a picture does not show its group");
            const QList<int> counts = intsFrom(json::requiredList(model, "choices"));
            // Only adding and taking away are tried, because a single pair such as 2 → 4 would fit
            // doubling as well as adding 2. The range of 1 to 12 is what groupSvg can draw. The
            // choices are redrawn with the bottom kind of object, as makeGroups draws them.
            if (QString problem = picturedChoiceCheck(item, counts, [&](int n) { return groupSvg(n, Counter(bottomCounter)); },
                                                      pairRule({{cells[0], cells[1]}}, cells[2], 1, 12, true));
                !problem.isEmpty())
                return problem;
            return checkOtherReadings(item, counts, Shown::counted, {cells[0], cells[1], cells[2], 0}, 3);
        }
        const Json& pairs = json::requiredList(model, "pairs");
        QList<std::pair<int, int>> known;
        for (const auto& p : pairs) {
            const QList<int> pair = intsFrom(p);
            if (pair.size() != 2)
                return QStringLiteral("a pair has two numbers");
            known.append({pair[0], pair[1]});
        }
        const int x = int(json::requiredInteger(model, "x"));
        if (QString problem = checkNumberChoices(item, pairRule(known, x)); !problem.isEmpty())
            return problem;
        // The flat form expected for Shown::pairs: inputs and outputs in turn, then the new number
        // and its gap. Pairs 2 → 5 and 4 → 7 with a new number 6 become 2, 5, 4, 7, 6, 0, and the
        // 0 is overwritten by each choice that is tried.
        QList<int> numbers;
        for (const auto& [a, b] : known)
            numbers << a << b;
        numbers << x << 0;
        bool ok = false;
        return checkOtherReadings(item, choiceNumbers(item, &ok), Shown::pairs, numbers, int(numbers.size()) - 1);
    }

private:
    std::optional<Item> makeGroups(const LevelSettings& level, int difficulty, int rank, Rng& rng, PictureSet& pictures) const
    {
        // One example pair cannot tell doubling from adding, so counting analogies add or take away.
        // Things added or taken away grow with the grade and the difficulty; the easiest items add.
        const int change = difficulty::countingChange(level.grade, difficulty);
        // At difficulty 1 the test stops at its first half, so no random draw is used there and
        // the change is a rise.
        const int delta = difficulty == 1 || rng.chance(50) ? change : -change;
        // Kindergarten counts to about eight, first and second grade further.
        const int most = level.grade == 0 ? 8 : 10;
        // The bounds hold for the start and for the result. With a limit of 8, adding 2 allows
        // starts from 1 to 6, and taking 2 away allows 3 to 8, which leaves 1 to 6. The same
        // bounds serve the bottom group below.
        const int a = rng.between(std::max(1, 1 - delta), std::min(most, most - delta));
        const int c = rng.between(std::max(1, 1 - delta), std::min(most, most - delta));
        // The same start above and below would put the answer on show in the top row.
        if (c == a)
            return std::nullopt;
        // Starts 2 and 5 with a change of 2 give 4 and 7. The wrong pictures offered are then 5
        // (left unchanged), 4 (copied from the top), 3 (the wrong way) and 9 (the change made
        // twice).
        const int b = a + delta, d = c + delta;
        if (b < 1 || d < 1 || d > 12 || b > 12)
            return std::nullopt;
        // The two kinds are drawn independently, so both rows may show the same things.
        const Counter top = Counter(rng.below(counterKinds));
        Counter bottom = Counter(rng.below(counterKinds));
        // Wrong pictures: the bottom one unchanged, the top answer copied, the change made the wrong
        // way or made twice.
        const auto choices = rankedChoices(d, rank, level.choices, {c, b, c - delta, d + delta}, {},
                                           wrongUnderEveryReading(Shown::counted, {a, b, c, d}, 3), rng, 1, 12);
        if (!choices)
            return std::nullopt;
        Item item;
        // A function called on the spot, so the paths are built in the order of the choices
        // without leaving a helper list behind.
        item.choices = [&] {
            QStringList paths;
            for (int n : *choices)
                paths.append(pictures.add(groupSvg(n, bottom)));
            return pictureChoices(paths);
        }();
        item.answer = letter(int(choices->indexOf(d)));
        item.stem.text = QStringLiteral("Which picture goes in the empty box?");
        const QString said = delta > 0 ? (delta == 1 ? QStringLiteral("there is one more") : QStringLiteral("there are %1 more").arg(delta))
                                         : (delta == -1 ? QStringLiteral("there is one fewer") : QStringLiteral("there are %1 fewer").arg(-delta));
        item.explanation = explanation(
            QStringLiteral("On top, %1 becomes %2: %3. On the bottom, %4 becomes %5.").arg(a).arg(b).arg(said).arg(c).arg(d),
            item.answer);
        // Cells run row by row, and the null in the fourth place is the empty box check insists
        // on.
        item.extra["layout"] = Json{{"type", "matrix2x2"},
                                    {"cells", Json::array({pictures.add(groupSvg(a, top)).toStdString(),
                                                           pictures.add(groupSvg(b, top)).toStdString(),
                                                           pictures.add(groupSvg(c, bottom)).toStdString(), nullptr})}};
        item.extra["model"] = Json{{"kind", "groups"}, {"cells", Json::array({a, b, c})}, {"counter", int(top)},
                                   {"bottomCounter", int(bottom)}, {"choices", intsJson(*choices)}};
        return item;
    }

    // A tier sets four things together: the rule, its words, the half-right results and the
    // inputs. The code after the switch works with these alone, so a new tier has to fill all of
    // them. The last input becomes the question and the others become examples; the pairs are kept
    // only if pairRule finds the same answer from the examples.
    std::optional<Item> makePairs(const LevelSettings& level, int difficulty, int rank, Rng& rng) const
    {
        const int s = scaleFor(level);
        const int tier = difficulty::numberRuleTier(level.grade, difficulty);
        // The result is optional because a division may leave a remainder; such a draw is given up
        // further down.
        std::function<std::optional<int>(int)> rule;
        QString words;
        QList<int> inputs;
        // What a child gets for the last number with the rule half right: the constant forgotten or
        // taken the wrong way, adding for multiplying, squaring for doubling, one group too many.
        std::function<QList<int>(int)> slips;
        // Squares need a third example: two pairs always fit a straight-line rule as well.
        const int count = tier >= 6 ? 4 : 3;
        const auto plusOrMinus = [](int c) {
            return c > 0 ? QStringLiteral("add %1").arg(c) : QStringLiteral("take away %1").arg(-c);
        };
        // The sign and the size are drawn apart, so the constant is not 0 and the rule does not
        // end in "take away 0". It is drawn before the switch whether or not the tier uses it.
        const int c = (rng.chance(50) ? 1 : -1) * rng.between(1, tier <= 4 ? 5 : 9);
        switch (tier) {
        case 1: {
            const int k = rng.between(2, 5 + s);
            rule = [k](int x) { return std::optional<int>(x + k); };
            words = QStringLiteral("add %1").arg(k);
            // The addition done backwards, and done twice: with 4 added to 10 the answer is 14 and
            // these are 6 and 18.
            slips = [k](int x) { return QList<int>{x - k, x + 2 * k}; };
            for (int i = 0; i < count; ++i) inputs.append(rng.between(1, 10 * s));
            break;
        }
        case 2: {
            const int k = rng.between(2, 5 + s);
            rule = [k](int x) { return std::optional<int>(x - k); };
            words = QStringLiteral("take away %1").arg(k);
            slips = [k](int x) { return QList<int>{x + k, x - 2 * k}; };
            // Inputs lie above k, so each result is at least 1.
            for (int i = 0; i < count; ++i) inputs.append(rng.between(k + 1, k + 10 * s));
            break;
        }
        case 3: {
            const int k = rng.between(2, 4 + s / 2);
            const bool times = rng.chance(50);
            // The two lambdas have different types, so both have to be wrapped in the same
            // std::function type before ?: can choose between them.
            rule = times ? std::function<std::optional<int>(int)>([k](int x) { return std::optional<int>(x * k); })
                         : std::function<std::optional<int>(int)>([k](int x) { return x % k == 0 ? std::optional<int>(x / k) : std::nullopt; });
            words = times ? QStringLiteral("multiply by %1").arg(k) : QStringLiteral("divide by %1").arg(k);
            // Multiplying 5 by 3 gives 15, with slips 8, 20 and 10. Dividing 12 by 3 gives 4, with
            // slips 9, 36, 7 and 3.
            slips = times ? std::function<QList<int>(int)>([k](int x) { return QList<int>{x + k, x * (k + 1), x * (k - 1)}; })
                          : std::function<QList<int>(int)>([k](int x) { return QList<int>{x - k, x * k, x / k + k, x / k - 1}; });
            // For division the inputs are built as multiples of k, so it comes out even.
            for (int i = 0; i < count; ++i) inputs.append(times ? rng.between(2, 10) : k * rng.between(2, 10));
            break;
        }
        case 4:
        case 5: {
            const int m = rng.between(2, tier == 4 ? 3 : 5);
            rule = [m, c](int x) { return std::optional<int>(x * m + c); };
            words = QStringLiteral("multiply by %1, then %2").arg(m).arg(plusOrMinus(c));
            // For 5, times 3, take away 2, the answer is 13. The slips are 15 (constant
            // forgotten), 17 (constant the wrong way), 9 (constant first), 18 and 8 (one group
            // more or fewer) and 3 (not multiplied).
            slips = [m, c](int x) { return QList<int>{m * x, m * x - c, (x + c) * m, (m + 1) * x + c, (m - 1) * x + c, x + c}; };
            for (int i = 0; i < count; ++i) inputs.append(rng.between(2, tier == 4 ? 12 : 12 + s));
            break;
        }
        case 6:
            rule = [c](int x) { return std::optional<int>(x * x + c); };
            words = QStringLiteral("multiply the number by itself, then %1").arg(plusOrMinus(c));
            // With 5 and add 2 the answer is 27; the slips are 25, 23, 12 (doubled instead of
            // squared), 38 and 18 (the neighbouring squares).
            slips = [c](int x) { return QList<int>{x * x, x * x - c, 2 * x + c, (x + 1) * (x + 1) + c, (x - 1) * (x - 1) + c}; };
            for (int i = 0; i < count; ++i) inputs.append(rng.between(2, 12));
            break;
        default: {
            // The coin is tossed only from tier 8 on. The break below leaves the whole switch, so
            // the squaring rule after it is not set as well.
            if (tier >= 8 && rng.chance(50)) {
                rule = [c](int x) { return std::optional<int>(x * x * x + c); };
                words = QStringLiteral("multiply the number by itself, and by itself again, then %1").arg(plusOrMinus(c));
                slips = [c](int x) { return QList<int>{x * x * x, x * x * x - c, x * x + c, 3 * x + c}; };
                // Cubes grow quickly, so inputs stop at 6, where the result is at most 225. A
                // small input with a large constant taken away falls below 0, as 1 with take away
                // 5 does, and is given up below.
                for (int i = 0; i < count; ++i) inputs.append(rng.between(1, 6));
                break;
            }
            const int m = rng.between(2, 3);
            rule = [m, c](int x) { return std::optional<int>(m * x * x + c); };
            words = QStringLiteral("multiply the number by itself, multiply that by %1, then %2").arg(m).arg(plusOrMinus(c));
            // For 4 with m = 2 and add 3 the answer is 35. The slips are 19, 32 and 29 for a part
            // left out or turned round, 67 for multiplying before squaring, and 11 for not
            // squaring.
            slips = [m, c](int x) { return QList<int>{x * x + c, m * x * x, m * x * x - c, m * m * x * x + c, m * x + c}; };
            for (int i = 0; i < count; ++i) inputs.append(rng.between(2, tier == 7 ? 7 : tier == 8 ? 9 : 10));
            break;
        }
        }
        // The inputs must differ: a repeated example teaches nothing new, and a question equal to
        // an example would have its answer in view.
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < i; ++j)
                if (inputs[i] == inputs[j])
                    return std::nullopt;
        QList<int> outputs;
        for (int x : inputs) {
            const auto y = rule(x);
            if (!y || *y < 0)
                return std::nullopt;
            outputs.append(*y);
        }
        // The last input is the question, so the pairs collected below stop one short of the end.
        const int x = inputs.last();
        const int answerValue = outputs.last();
        QList<std::pair<int, int>> known;
        for (int i = 0; i + 1 < count; ++i)
            known.append({inputs[i], outputs[i]});
        // Pairs that fit a second rule as well (two pairs of a square also fit a straight line) have
        // no single answer.
        if (pairRule(known, x) != answerValue)
            return std::nullopt;
        // Besides the rule's half-right values: the first pair read as adding (or multiplying), the
        // last example's answer copied, the number left as it is. Then a rule read from one pair alone.
        QList<int> likely = slips(x);
        // With 4 → 10, 6 → 16 and the new number 5, these are 11 (the first pair read as adding
        // 6), 16 (copied) and 5 (left as it is).
        likely << x + (outputs[0] - inputs[0]) << outputs[count - 2] << x;
        // The test for 0 guards the division. Only a first pair with an exact multiple suggests
        // multiplying: 2 → 6 reads as times 3 and turns 5 into 15.
        if (inputs[0] != 0 && outputs[0] % inputs[0] == 0)
            likely << x * (outputs[0] / inputs[0]);
        // Here the answer is included as the last number, and its index is passed on as the gap.
        QList<int> numbers;
        for (int i = 0; i < count; ++i)
            numbers << inputs[i] << outputs[i];
        QList<int> spare = valuesFromOneExample(Shown::pairs, numbers);
        const auto choices = rankedChoices(answerValue, rank, level.choices, likely, spare,
                                           wrongUnderEveryReading(Shown::pairs, numbers, int(numbers.size()) - 1), rng,
                                           lowestFor(numbers), 999);
        if (!choices)
            return std::nullopt;
        Item item;
        item.choices = textChoices(*choices);
        item.answer = letter(int(choices->indexOf(answerValue)));
        QStringList shown;
        Json pairs = Json::array();
        QStringList worked;
        for (int i = 0; i + 1 < count; ++i) {
            shown.append(QStringLiteral("[%1 %2 %3]").arg(inputs[i]).arg(arrowSign).arg(outputs[i]));
            pairs.push_back(Json::array({inputs[i], outputs[i]}));
            worked.append(QStringLiteral("%1 becomes %2").arg(inputs[i]).arg(outputs[i]));
        }
        shown.append(QStringLiteral("[%1 %2 ?]").arg(x).arg(arrowSign));
        item.stem.text = shown.join(QStringLiteral("   "));
        // Two examples are joined by "and"; three get a comma first: "2 becomes 7, 3 becomes 12
        // and 5 becomes 28".
        const QString examples = worked.size() == 2 ? worked.join(QStringLiteral(" and "))
                                                    : worked.mid(0, worked.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + worked.last();
        // words and examples are filled in by a single call, then the new number and the answer in
        // turn.
        item.explanation = explanation(QStringLiteral("The rule is: %1. %2, so %3 becomes %4.").arg(words, examples).arg(x).arg(answerValue),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "pairs"}, {"pairs", pairs}, {"x", x}, {"choices", intsJson(*choices)}};
        return item;
    }
};

// ---------------------------------------------------------------------------------------------

class NumberPuzzlesKind final : public DrawnKind {
public:
    NumberPuzzlesKind()
        : DrawnKind(QStringLiteral("number_puzzles"), QStringLiteral("Number Puzzles"), 6)
    {
    }

    QString measures() const override
    {
        return QStringLiteral("Balancing amounts so that both sides come out the same: the first steps "
                              "of solving equations.");
    }
    QString directions(const LevelSettings& level) const override
    {
        return level.reader ? QStringLiteral("Each puzzle has a question mark in it. Find the number that "
                                             "makes both sides of the equals sign come out the same.")
                            : QStringLiteral("Look at the two trains. The bottom train should carry just as "
                                             "many as the top train. Find the car that fills the empty space.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // Children who do not read yet balance trains, readers solve equations. The drawn rank
        // stays the same while the numbers are drawn again.
        return withDrawnRank(level.choices, rng, [&](int rank) {
            return level.reader ? makeEquation(level, difficulty, rank, rng) : makeTrains(level, difficulty, rank, rng, pictures);
        });
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        if (json::requiredString(model, "kind") == QLatin1String("trains")) {
            // A train of n cars has n - 1 plus signs between them, and the empty car adds one car
            // to the bottom. Two top cars and one bottom car read as a + b = c + ?, which is four
            // operands and two steps.
            const QList<int> top = intsFrom(json::requiredList(model, "top"));
            const QList<int> bottom = intsFrom(json::requiredList(model, "bottom"));
            // The trains written out as a sum: top cars = bottom cars + the empty car.
            return {{QStringLiteral("operands"), double(top.size() + bottom.size() + 1)},
                    {QStringLiteral("steps"), double(top.size() + bottom.size() - 1)}};
        }
        // Terms (numbers and each place of the unknown), operations to work and how often the
        // unknown appears.
        int operands = 0, operations = 0, unknowns = 0;
        for (const char* side : {"left", "right"})
            for (const auto& t : json::requiredList(model, side)) {
                // A token is a number, the question mark or else an operator. In 3 × ? − 2 = 10
                // there are four operands, two operations and one unknown; the equals sign is not
                // counted, as it is not among the tokens.
                const QString token = json::toQString(t);
                bool number = false;
                token.toInt(&number);
                operands += number || token == u"?" ? 1 : 0;
                unknowns += token == u"?" ? 1 : 0;
                operations += !number && token != u"?" ? 1 : 0;
            }
        return {{QStringLiteral("operands"), operands}, {QStringLiteral("steps"), operations},
                {QStringLiteral("unknowns"), unknowns}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        if (json::requiredString(model, "kind") == QLatin1String("trains")) {
            const QList<int> top = intsFrom(json::requiredList(model, "top"));
            const QList<int> bottom = intsFrom(json::requiredList(model, "bottom"));
            const int counter = int(json::requiredInteger(model, "counter"));
            if (counter < 0 || counter >= counterKinds)
                return QStringLiteral("unknown things in the cars");
            // Redrawing the trains from the model ties the picture to the numbers that are added
            // up below. The "-stem" suffix has to match the one makeTrains passes to pictures.add.
            if (item.assets.size() != 1
                || item.assets[0] != PictureSet::pathFor(trainsSvg(top, bottom, Counter(counter)), QStringLiteral("-stem")))
                return QStringLiteral("the picture does not show the trains");
            // The top load minus the bottom load is what the empty car must carry. When nothing is
            // left to carry there is no answer, and picturedChoiceCheck gets none.
            int total = 0;
            for (int n : top)
                total += n;
            for (int n : bottom)
                total -= n;
            return picturedChoiceCheck(item, intsFrom(json::requiredList(model, "choices")),
                                       [&](int n) { return carSvg(n, Counter(counter)); },
                                       total >= 1 ? std::optional<int>(total) : std::nullopt);
        }
        QStringList left, right;
        for (const auto& t : json::requiredList(model, "left"))
            left.append(json::toQString(t));
        for (const auto& t : json::requiredList(model, "right"))
            right.append(json::toQString(t));
        // Joined exactly as makeEquation joins it, with a space between tokens, so the tokens
        // worked out below are those the child sees.
        if (item.stem.text != left.join(u' ') + QStringLiteral(" = ") + right.join(u' '))
            return QStringLiteral("the question does not show the puzzle");
        bool ok = false;
        const QList<int> values = choiceNumbers(item, &ok);
        if (!ok)
            return QStringLiteral("a choice is not a number");
        for (int i = 0; i < values.size(); ++i)
            for (int j = 0; j < i; ++j)
                if (values[i] == values[j])
                    return QStringLiteral("choices %1 and %2 are the same").arg(letter(j), letter(i));
        QList<bool> fits;
        // The equation is not solved; each choice is put in place of the question mark on both
        // sides. A choice that leaves an uneven division gives no value and so does not fit.
        for (int v : values) {
            const auto l = evaluate(left, v), r = evaluate(right, v);
            fits.append(l && r && *l == *r);
        }
        return checkOneFits(item, fits);
    }

private:
    // The loads are drawn first and the answer is what remains, so many draws fail and are
    // repeated. The wrong cars need no test for other readings: the trains balance or they do not,
    // and one load alone does it.
    std::optional<Item> makeTrains(const LevelSettings& level, int difficulty, int rank, Rng& rng, PictureSet& pictures) const
    {
        const int topCars = difficulty <= 2 ? 2 : 3;
        const int bottomKnown = difficulty <= 3 ? 1 : 2;
        QList<int> top, bottom;
        for (int i = 0; i < topCars; ++i)
            top.append(rng.between(1, difficulty <= 2 ? 3 : 4));
        for (int i = 0; i < bottomKnown; ++i)
            bottom.append(rng.between(1, 4));
        int total = 0;
        for (int n : top) total += n;
        int known = 0;
        for (int n : bottom) known += n;
        const int answerValue = total - known;
        // Three cars of up to 4 could carry 12, so totals above 10 are drawn again. An answer
        // below 1 would mean a bottom train that is already full or too heavy.
        if (answerValue < 1 || answerValue > 6 || total > 10)
            return std::nullopt;
        const Counter counter = Counter(rng.below(counterKinds));
        // Wrong cars: a top car copied, a bottom car copied, the whole top train, the bottom train's
        // load, the top train less only one of the bottom cars.
        QList<int> likely{top.last(), top.first(), bottom.first(), bottom.last(), total, known};
        // In the same example this adds 8 and 6. With a single bottom car the difference is the
        // answer itself, and the test passed to rankedChoices turns it away.
        for (int n : bottom)
            likely.append(total - n);
        const auto choices = rankedChoices(answerValue, rank, level.choices, likely, {},
                                           [answerValue](int v) { return v != answerValue; }, rng, 1, 8);
        if (!choices)
            return std::nullopt;
        Item item;
        item.assets = {pictures.add(trainsSvg(top, bottom, counter), trainsWidth, trainsHeight, QStringLiteral("-stem"))};
        QStringList paths;
        for (int n : *choices)
            paths.append(pictures.add(carSvg(n, counter)));
        item.choices = pictureChoices(paths);
        item.answer = letter(int(choices->indexOf(answerValue)));
        item.stem.text = QStringLiteral("Which car makes the bottom train carry just as many as the top train?");
        item.explanation = explanation(
            QStringLiteral("The top train carries %1 in all. The bottom train already has %2, so it needs %3 more.")
                .arg(total).arg(known).arg(answerValue),
            item.answer);
        item.extra["model"] = Json{{"kind", "trains"}, {"top", intsJson(top)}, {"bottom", intsJson(bottom)},
                                   {"counter", int(counter)}, {"choices", intsJson(*choices)}};
        return item;
    }

    // Each tier draws the answer x first and works out the remaining numbers from it, so the
    // equation holds by construction; draws whose numbers come out too small, too large or uneven
    // are given up. The slips are gathered beside each equation, and what they contain may be
    // negative or equal to x, as rankedChoices filters them by range and by `wrong`.
    std::optional<Item> makeEquation(const LevelSettings& level, int difficulty, int rank, Rng& rng) const
    {
        // Operands and operations grow with the tier; from tier 7 the unknown stands on both sides.
        const int tier = difficulty::equationTier(level.grade, difficulty);
        const int s = scaleFor(level);
        const QString n = QStringLiteral("?");
        const QString plus = QStringLiteral("+");
        const auto num = [](int v) { return QString::number(v); };
        QStringList left, right;
        int x = 0;
        // What a child gets who works the puzzle half right: a step left out, an operation done the
        // wrong way, a side not worked out first. Only whole numbers a child would reach.
        QList<int> slips;
        // Adds a quotient only if it is a whole number above 0: slip(24, 4) adds 6 and slip(24, 5)
        // adds nothing. The divisor is tested before the remainder is taken, so 0 cannot be
        // divided by.
        const auto slip = [&slips](int top, int bottom) {
            if (bottom > 0 && top > 0 && top % bottom == 0)
                slips.append(top / bottom);
        };
        switch (tier) {
        case 1: {
            x = rng.between(1, 5 * s + 5);
            const int a = rng.between(1, 5 * s + 5);
            left = rng.chance(50) ? QStringList{num(a), plus, n} : QStringList{n, plus, num(a)};
            // For x = 15 and 8 the puzzle is ? + 8 = 23. The slips are then 31, 7 and 25, the last
            // from 3 and 8 taken the wrong way round in the units.
            right = {num(a + x)};
            // Added instead of taken away, or taken away twice; taken away without borrowing.
            slips = {a + x + a, x - a, withoutBorrowing(a + x, a)};
            break;
        }
        case 2: {
            x = rng.between(3, 8 * s + 5);
            // b stays below x, so both forms show positive numbers. For ? − 8 = 13 the slips are 5
            // and 11, the latter from 3 + 8 with its carry forgotten.
            const int b = rng.between(1, x - 1);
            // Taken away instead of added back, or the other way round; worked without carrying or borrowing.
            if (rng.chance(50)) { left = {n, minusSign, num(b)}; right = {num(x - b)}; slips = {x - 2 * b, withoutCarrying(x - b, b)}; }
            else { left = {num(x + b), minusSign, n}; right = {num(b)}; slips = {x + 2 * b, withoutBorrowing(x + b, b)}; }
            break;
        }
        case 3: {
            x = rng.between(2, 9);
            const int a = rng.between(2, 5 + s);
            left = {num(a), timesSign, n};
            right = {num(a * x)};
            // Taken away or added instead of divided; divided by one more or one fewer.
            slips = {a * x - a, a * x + a};
            slip(a * x, a + 1);
            slip(a * x, a - 1);
            break;
        }
        case 4: {
            x = rng.between(2, 10 * s);
            const int a = rng.between(2, 9 + s), b = rng.between(2, 9 + s);
            // c is whatever balances the two sides. If b were equal to a, c would be x and the
            // answer would stand in the puzzle. With x = 7, a = 5 and b = 8 it reads ? + 5 = 8 +
            // 4.
            const int c = x + a - b;
            if (c < 1 || b == a)
                return std::nullopt;
            left = {n, plus, num(a)};
            right = {num(b), plus, num(c)};
            // a added, or left out; b or c left out; taken away without borrowing.
            slips = {b + c + a, b + c, c - a, b - a, withoutBorrowing(b + c, a)};
            break;
        }
        case 5: {
            if (level.grade <= 4 && difficulty == 5 && rng.chance(50)) {
                // The unknown twice: double it and balance, ? + ? + a = b + c.
                x = rng.between(2, 9 + s);
                // The upper bound of b leaves at least 1 for c. With x = 6, a = 5 and b = 9, c is
                // 8 and the puzzle is ? + ? + 5 = 9 + 8.
                const int a = rng.between(1, 9), b = rng.between(2, 2 * x + a - 1);
                const int c = 2 * x + a - b;
                // No number the same on both sides: nothing cancels out for free.
                if (b == a || c == a)
                    return std::nullopt;
                left = {n, plus, n, plus, num(a)};
                right = {num(b), plus, num(c)};
                // Not halved; a taken the wrong way, left out, or taken from each question mark.
                slips = {b + c - a, b + c + a};
                slip(b + c + a, 2);
                slip(b + c, 2);
                slip(b + c - 2 * a, 2);
                break;
            }
            x = rng.between(2, 9 + s);
            const int a = rng.between(2, 4 + s), b = rng.between(1, 9 + 2 * s);
            if (rng.chance(50)) {
                left = {num(a), timesSign, n, minusSign, num(b)};
                const int r = a * x - b;
                right = {num(r)};
                // Not divided; b taken the wrong way, or left out.
                slips = {r + b, r - b};
                slip(r - b, a);
                slip(r, a);
            } else {
                left = {n, divideSign, num(a), plus, num(b)};
                // x turns from the quotient into the number to be divided, so that the division
                // comes out even; r has to be worked out after this. From 5 and a = 3 it becomes
                // 15, and with b = 4 the puzzle is ? ÷ 3 + 4 = 9, with slips 5, 39, 27 and 23.
                x = a * x;
                const int r = x / a + b;
                right = {num(r)};
                // Not multiplied; b taken the wrong way, or left out; multiplied before taking b away.
                slips = {r - b, (r + b) * a, r * a, r * a - b};
            }
            // The right side is a single number here, so the 0 put in for the unknown plays no
            // part. It refuses puzzles whose result would be 0 or less, which happens when b is as
            // large as a × x.
            if (evaluate(right, 0).value_or(-1) < 1)
                return std::nullopt;
            break;
        }
        case 6: {
            // Three operations on the left and two on the right: work the right side out first.
            x = rng.between(2, 12);
            const int a = rng.between(2, 9), b = rng.between(1, 20);
            const int c = rng.between(2, 9), e = rng.between(1, 20);
            // Moving e across gives a × x + b + e = c × d, so the total has to be a multiple of c.
            // With a = 3, x = 8, b = 5 and e = 7 it is 36, and c = 4 gives d = 9: 3 × ? + 5 = 4 ×
            // 9 − 7, where both sides are 29.
            const int total = a * x + b + e;
            if (total % c != 0)
                return std::nullopt;
            const int d = total / c;
            if (d < 2 || d > 30)
                return std::nullopt;
            left = {num(a), timesSign, n, plus, num(b)};
            right = {num(c), timesSign, num(d), minusSign, num(e)};
            // The right side worked out and left there, or not divided; b the wrong way or left
            // out; e left out or added.
            const int worked = c * d - e;
            slips = {worked, worked - b};
            slip(worked + b, a);
            slip(worked, a);
            slip(c * d - b, a);
            slip(c * d + e - b, a);
            break;
        }
        case 8: {
            // The unknown on both sides and a product to work out: a × ? − b = c × ? + d × e.
            x = rng.between(3, 9 + s);
            const int c = rng.between(2, 6), a = c + rng.between(1, 4);
            const int d = rng.between(2, 9), e = rng.between(2, 9);
            // Solved for b so that both sides balance at x. With a = 5, c = 2, x = 10 and 4 × 5, b
            // is 30 − 20 = 10 and both sides come to 40. A b below 1 would not leave a number to
            // take away.
            const int b = (a - c) * x - d * e;
            if (b < 1)
                return std::nullopt;
            left = {num(a), timesSign, n, minusSign, num(b)};
            right = {num(c), timesSign, n, plus, num(d), timesSign, num(e)};
            // The unknown on the right forgotten or added; d and e added, not multiplied; b the
            // wrong way; not divided.
            slips = {b + d * e};
            slip(b + d * e, a);
            slip(b + d * e, a + c);
            slip(b + d + e, a - c);
            slip(d * e - b, a - c);
            break;
        }
        case 9: {
            // Two products and the unknown on both sides: a × ? + b × c = d × ? + e × f.
            x = rng.between(3, 9 + s);
            const int d = rng.between(2, 6), a = d + rng.between(1, 4);
            const int b = rng.between(2, 9), c = rng.between(2, 9), e = rng.between(2, 9);
            // The rest is what e × f must come to. With a = 5, d = 2, x = 6 and 3 × 4 it is 18 +
            // 12 = 30, so e = 5 gives f = 6 and both sides are 42. An f outside 2 to 12 is drawn
            // again.
            const int rest = (a - d) * x + b * c;
            if (rest % e != 0 || rest / e < 2 || rest / e > 12)
                return std::nullopt;
            const int f = rest / e;
            left = {num(a), timesSign, n, plus, num(b), timesSign, num(c)};
            right = {num(d), timesSign, n, plus, num(e), timesSign, num(f)};
            // The unknown on the right forgotten or added; b × c the wrong way; not divided;
            // the products added, not multiplied.
            slips = {e * f - b * c};
            slip(e * f - b * c, a);
            slip(e * f - b * c, a + d);
            slip(e * f + b * c, a - d);
            slip(e + f - b - c, a - d);
            break;
        }
        default: {
            // The unknown on both sides: a × ? − b = c × ? + d with a > c.
            x = rng.between(2, 9 + s);
            const int c = rng.between(2, 7), a = c + rng.between(1, 5);
            const int d = rng.between(1, 20);
            // With a = 6, c = 3, x = 8 and d = 4, b is 24 − 4 = 20, and 6 × ? − 20 = 3 × ? + 4
            // comes to 28 on both sides. a is larger than c by at least 1, so the unknown does not
            // cancel out.
            const int b = (a - c) * x - d;
            if (b < 1)
                return std::nullopt;
            left = {num(a), timesSign, n, minusSign, num(b)};
            right = {num(c), timesSign, n, plus, num(d)};
            // The unknown on the right forgotten or added; b or d the wrong way; not divided; the
            // number of unknowns left over taken for the answer.
            slips = {b + d, a - c};
            slip(b + d, a);
            slip(b + d, a + c);
            slip(std::abs(d - b), a - c);
            break;
        }
        }
        // Less often than the puzzle's own slips: a number of the puzzle copied.
        QList<int> copied;
        // Operators and question marks fail to parse and are skipped. The flag lives inside the
        // if, and the comma runs the parse before the flag is tested.
        for (const QStringList& side : {left, right})
            for (const QString& token : side)
                if (bool number = false; token.toInt(&number), number)
                    copied.append(token.toInt());
        const auto choices = rankedChoices(x, rank, level.choices, slips, copied,
                                           [&](int v) {
                                               // The same test as in check, so a value that also
                                               // balances the puzzle cannot be offered as wrong.
                                               const auto l = evaluate(left, v), r = evaluate(right, v);
                                               return !(l && r && *l == *r);
                                           },
                                           rng, 1, 999);
        if (!choices)
            return std::nullopt;
        Item item;
        item.choices = textChoices(*choices);
        item.answer = letter(int(choices->indexOf(x)));
        item.stem.text = left.join(u' ') + QStringLiteral(" = ") + right.join(u' ');
        QStringList worked = left, workedRight = right;
        // Works on copies, because `left` and `right` are still needed with their question marks
        // for the model. Both places are filled when the unknown appears twice.
        worked.replaceInStrings(QStringLiteral("?"), num(x));
        workedRight.replaceInStrings(QStringLiteral("?"), num(x));
        // arg fills the lowest number still open, so %5 is filled by the last call although it
        // stands near the front of the text.
        item.explanation = explanation(
            QStringLiteral("Put %1 in place of %5: %2 = %3. Both sides come out as %4.")
                .arg(x).arg(worked.join(u' '), workedRight.join(u' ')).arg(evaluate(left, x).value_or(0))
                .arg(left.count(n) + right.count(n) > 1 ? QStringLiteral("each question mark") : QStringLiteral("the question mark")),
            item.answer);
        // The tokens are stored one by one, as the signs are not ASCII and check would otherwise
        // have to take the text apart again.
        Json l = Json::array(), r = Json::array();
        for (const auto& t : left) l.push_back(t.toStdString());
        for (const auto& t : right) r.push_back(t.toStdString());
        item.extra["model"] = Json{{"kind", "equation"}, {"left", l}, {"right", r}, {"choices", intsJson(*choices)}};
        return item;
    }
};

// ---------------------------------------------------------------------------------------------

class NumberMatrixKind final : public DrawnKind {
public:
    NumberMatrixKind()
        : DrawnKind(QStringLiteral("number_matrix"), QStringLiteral("Number Matrix"), 5)
    {
    }

    // There is no picture form of this kind, so children who do not read yet get none of it.
    bool supports(const LevelSettings& level) const override { return level.reader; }
    QString measures() const override
    {
        return QStringLiteral("Finding the rule that links the numbers across rows and down columns, "
                              "and using it to fill the gap.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("The numbers in each row follow one rule, or the numbers in each column do. "
                              "Find the rule, and use it to find the missing number.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // The rule's steps with the gap filled as the checker fills it.
        const QList<std::optional<int>> cells = termsFrom(json::requiredList(modelOf(item), "cells"));
        // The gap is read as 0, which does not matter to gridGap: it ignores the last entry. The
        // solved value replaces it before the steps are counted.
        QList<int> values;
        for (const auto& c : cells)
            values.append(c.value_or(0));
        const std::optional<int> gap = gridGap(values);
        if (!gap || values.size() != 9)
            throw JsonTypeError("the grid follows no single rule");
        values[8] = *gap;
        return {{QStringLiteral("steps"), gridRuleSteps(values)}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QList<std::optional<int>> cells = termsFrom(json::requiredList(model, "cells"));
        // The size is tested first, so cells[8] exists when it is looked at. The count makes sure
        // that the last cell is the only empty one; a second gap would otherwise be read as 0
        // below.
        if (cells.size() != 9 || cells[8] || std::count(cells.begin(), cells.end(), std::nullopt) != 1)
            return QStringLiteral("a number grid has nine cells, the last one empty");
        if (item.assets.size() != 1 || item.assets[0] != PictureSet::pathFor(numberGridSvg(cells), QStringLiteral("-stem")))
            return QStringLiteral("the picture does not show the grid");
        QList<int> values;
        for (const auto& c : cells)
            values.append(c.value_or(0));
        if (QString problem = checkNumberChoices(item, gridGap(values)); !problem.isEmpty())
            return problem;
        bool ok = false;
        return checkOtherReadings(item, choiceNumbers(item, &ok), Shown::grid, values, 8);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        return withDrawnRank(level.choices, rng, [&](int rank) { return makeGrid(level, difficulty, rank, rng, pictures); });
    }

    // Fills all nine numbers, then keeps the grid only if gridGap works out the ninth from the
    // other eight. The tier decides whether the rule runs along the rows or down the columns and
    // brings its own half-done results.
    std::optional<Item> makeGrid(const LevelSettings& level, int difficulty, int rank, Rng& rng, PictureSet& pictures) const
    {
        const int s = scaleFor(level);
        const int tier = difficulty::numberRuleTier(level.grade, difficulty);
        // Row by row: g[r * 3 + c], so g[2], g[5] and g[8] are the last column and g[8] is the
        // answer.
        QList<int> g(9);
        QString rule;
        // The last row's answer with the rule half done: a step twice or the wrong way, a part left out.
        std::function<QList<int>(int, int)> halfDone = [](int, int) { return QList<int>{}; };
        const bool pick = rng.chance(50);
        // Each row from two numbers and a rule for the third.
        const auto rows = [&](int low, int high, const std::function<int(int, int)>& third) {
            // The third number is worked out from the two just drawn, in all three rows alike, so
            // the last row follows the rule before its end is hidden.
            for (int r = 0; r < 3; ++r) {
                g[r * 3] = rng.between(low, high);
                g[r * 3 + 1] = rng.between(low, high);
                g[r * 3 + 2] = third(g[r * 3], g[r * 3 + 1]);
            }
        };
        // The size starts at 1, so the wording does not have to deal with a constant of 0.
        const int k = (rng.chance(50) ? 1 : -1) * rng.between(1, 9);
        const QString plusOrMinus = k > 0 ? QStringLiteral("add %1").arg(k) : QStringLiteral("take away %1").arg(-k);
        switch (tier) {
        case 1: {
            const int step = rng.between(1, 3 + s);
            for (int r = 0; r < 3; ++r) {
                const int start = rng.between(1, 10 * s);
                for (int c = 0; c < 3; ++c) g[r * 3 + c] = start + c * step;
            }
            rule = QStringLiteral("Across each row, the numbers go up by %1.").arg(step);
            // For a last row of 4, 7 and a step of 3 the answer is 10, and these are 13 and 4.
            halfDone = [step](int, int b) { return QList<int>{b + 2 * step, b - step}; };
            break;
        }
        case 2: {
            const int step = rng.between(2, 4 + s);
            for (int c = 0; c < 3; ++c) {
                const int start = rng.between(1, 10 * s);
                for (int r = 0; r < 3; ++r) g[r * 3 + c] = start + r * step;
            }
            rule = QStringLiteral("Down each column, the numbers go up by %1.").arg(step);
            // Refers to the grid itself and not to a copy, as the lambda is made for use after the
            // switch, when the grid is complete. With a step of 4, g[5] = 10 and b = 9 the answer
            // is 14, and these are 18, 6 and 13.
            halfDone = [step, &g](int, int b) { return QList<int>{g[5] + 2 * step, g[5] - step, b + step}; };
            break;
        }
        case 3:
            if (pick) {
                rows(1, 5 * s + 4, [](int a, int b) { return a + b; });
                rule = QStringLiteral("In each row, the first two numbers add up to the third.");
            } else {
                rows(2, 9, [](int a, int b) { return a * b; });
                rule = QStringLiteral("In each row, the first two numbers multiplied make the third.");
            }
            break;
        case 4: {
            const int sum = rng.between(12, 20 + 5 * s);
            for (int r = 0; r < 3; ++r) {
                // The bounds leave at least 1 for each later number of the row: with a sum of 20
                // and a first number of 7, the second is at most 12. A second number of 5 then
                // makes the third 8.
                g[r * 3] = rng.between(1, sum / 2);
                g[r * 3 + 1] = rng.between(1, sum - g[r * 3] - 1);
                g[r * 3 + 2] = sum - g[r * 3] - g[r * 3 + 1];
            }
            rule = QStringLiteral("Every row adds up to %1.").arg(sum);
            // For 7 and 5 with a sum of 20 these are 13 and 15, where one number was forgotten,
            // and 20 itself.
            halfDone = [sum](int a, int b) { return QList<int>{sum - a, sum - b, sum}; };
            break;
        }
        case 5:
            rows(1, 5 * s + 4, [](int a, int b) { return (a + b) * 2; });
            rule = QStringLiteral("In each row, add the first two numbers, then double: that makes the third.");
            // For 3 and 4 the answer is 14; only one of them doubled gives 10 or 11, and
            // multiplied instead of added gives 24.
            halfDone = [](int a, int b) { return QList<int>{2 * a + b, a + 2 * b, 2 * a * b}; };
            break;
        case 6:
            rows(2, 9, [k](int a, int b) { return a * b + k; });
            rule = QStringLiteral("In each row, multiply the first two numbers, then %1: that makes the third.").arg(plusOrMinus);
            // For 4 and 5 with take away 3 the answer is 17; these are 23 and 6.
            halfDone = [k](int a, int b) { return QList<int>{a * b - k, a + b + k}; };
            break;
        default:
            if (pick) {
                rows(2, tier == 7 ? 7 : 9, [](int a, int b) { return a * b + a + b; });
                rule = QStringLiteral("In each row, multiply the first two numbers, then add both of them: that makes the third.");
                // For 3 and 4 the answer is 19, and adding only one of the numbers gives 15 or 16.
                halfDone = [](int a, int b) { return QList<int>{a * b + a, a * b + b}; };
            } else {
                rows(2, 5 * s + 4, [k](int a, int b) { return (a + b) * 2 + k; });
                rule = QStringLiteral("In each row, add the first two numbers, double, then %1: that makes the third.").arg(plusOrMinus);
                halfDone = [k](int a, int b) { return QList<int>{(a + b) * 2, (a + b) * 2 - k, a + b + k}; };
            }
            break;
        }
        // A constant taken away can push a small product below 0, as 2 × 2 with take away 9 does.
        for (int v : g)
            if (v < 0)
                return std::nullopt;
        const int answerValue = g[8];
        // A grid that follows a second rule as well (the same row twice also steps down the columns)
        // has no single answer.
        if (gridGap(g) != answerValue)
            return std::nullopt;
        // The blank is made in a second list, because the whole grid is still needed to test and
        // to build the wrong choices.
        QList<std::optional<int>> cells(g.begin(), g.end());
        cells[8] = std::nullopt;
        // Wrong numbers: the neighbours above and to the left, the last row's numbers added or
        // multiplied (the wrong operation), the rule half done, the step of the row above, the last
        // row or column read as counting on by its own first step. Then a rule read from one row
        // or column alone.
        const int a = g[6], b = g[7];
        // For rows 2, 3, 6 then 4, 5, 20 then 3, 6 with answer 18, these are 20, 6, 9, 3, 34, 9
        // and 21. A rule that goes on by equal steps can produce the key here; `wrong` turns it
        // away.
        QList<int> likely{g[5], b, a + b, std::abs(a - b), g[5] + (g[5] - g[2]), b + (b - a), b + (g[5] - g[4])};
        // Multiplying is the wrong operation only where a rule multiplies: nobody multiplies 11 by 13
        // in a grid that counts up.
        if (tier == 3 || tier >= 5)
            likely.append(a * b);
        // Called only now, since one of these functions reads the finished grid.
        likely += halfDone(a, b);
        const auto choices = rankedChoices(answerValue, rank, level.choices, likely, valuesFromOneExample(Shown::grid, g),
                                           wrongUnderEveryReading(Shown::grid, g, 8), rng, lowestFor(g), 999);
        if (!choices)
            return std::nullopt;
        Item item;
        // Drawn from `cells`, not from `g`, so the picture shows the gap; check draws it from the
        // same nine entries.
        item.assets = {pictures.add(numberGridSvg(cells), numberGridSide, numberGridSide, QStringLiteral("-stem"))};
        item.choices = textChoices(*choices);
        item.answer = letter(int(choices->indexOf(answerValue)));
        item.stem.text = QStringLiteral("Which number belongs where the question mark is?");
        item.explanation = explanation(QStringLiteral("%1 So the missing number is %2.").arg(rule).arg(answerValue), item.answer);
        item.extra["model"] = Json{{"kind", "grid"}, {"cells", termsJson(cells)}, {"choices", intsJson(*choices)}};
        return item;
    }
};

// ---------------------------------------------------------------------------------------------

class NumericInferenceKind final : public DrawnKind {
public:
    NumericInferenceKind()
        : DrawnKind(QStringLiteral("numeric_inference"), QStringLiteral("Numeric Inference"), 5)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader; }
    QString measures() const override
    {
        return QStringLiteral("Inferring a hidden rule from worked examples and applying it to a new "
                              "case: the reasoning behind mathematics and science.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("In every row, the two numbers turn into the number after the arrow by the "
                              "same rule. Find the rule, and use it on the last row.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // The steps of the simplest rule the finished rows follow.
        QList<std::array<int, 3>> rows;
        // Only finished rows count towards the steps; the last pair takes no part.
        for (const auto& r : json::requiredList(modelOf(item), "rows")) {
            const QList<int> row = intsFrom(r);
            if (row.size() != 3)
                throw JsonTypeError("a finished row has three numbers");
            rows.append({row[0], row[1], row[2]});
        }
        return {{QStringLiteral("steps"), rowRuleSteps(rows)}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        QList<std::array<int, 3>> rows;
        for (const auto& r : json::requiredList(model, "rows")) {
            const QList<int> row = intsFrom(r);
            if (row.size() != 3)
                return QStringLiteral("a finished row has three numbers");
            rows.append({row[0], row[1], row[2]});
        }
        // The last pair and the number of rows are settled before anything is indexed or solved.
        const QList<int> last = intsFrom(json::requiredList(model, "last"));
        if (last.size() != 2 || rows.size() < 2)
            return QStringLiteral("two finished rows and a last pair are needed");
        // The rows are put together as makeRows puts them together, with the last one open, so
        // that the redrawn picture gets the same path.
        QList<std::array<std::optional<int>, 3>> shown;
        for (const auto& r : rows)
            shown.append({r[0], r[1], r[2]});
        shown.append({last[0], last[1], std::nullopt});
        if (item.assets.size() != 1
            || item.assets[0] != PictureSet::pathFor(arrowRowsSvg(shown), QStringLiteral("-stem")))
            return QStringLiteral("the picture does not show the rows");
        // The smaller number goes first, so 3, 5 and 5, 3 count as the same pair.
        QList<std::pair<int, int>> pairs;
        for (const auto& r : rows)
            pairs.append({std::min(r[0], r[1]), std::max(r[0], r[1])});
        pairs.append({std::min(last[0], last[1]), std::max(last[0], last[1])});
        // indexOf finds the first equal entry, so an index other than i means that the pair has
        // appeared before.
        for (int i = 0; i < pairs.size(); ++i)
            if (pairs.indexOf(pairs[i]) != i)
                return QStringLiteral("two rows show the same two numbers");
        if (QString problem = checkNumberChoices(item, rowRule(rows, last[0], last[1])); !problem.isEmpty())
            return problem;
        // Three numbers for each row, and the last row with a 0 in its gap, which each tried
        // choice overwrites.
        QList<int> numbers;
        for (const auto& r : rows)
            numbers << r[0] << r[1] << r[2];
        numbers << last[0] << last[1] << 0;
        bool ok = false;
        return checkOtherReadings(item, choiceNumbers(item, &ok), Shown::rows, numbers, int(numbers.size()) - 1);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        return withDrawnRank(level.choices, rng, [&](int rank) { return makeRows(level, difficulty, rank, rng, pictures); });
    }

    // Draws finished rows and an open last pair for one rule, and keeps them only if rowRule finds
    // the same answer from the rows. With too few rows several rules may fit, and then the attempt
    // is given up.
    std::optional<Item> makeRows(const LevelSettings& level, int difficulty, int rank, Rng& rng, PictureSet& pictures) const
    {
        const int s = scaleFor(level);
        const int tier = difficulty::numberRuleTier(level.grade, difficulty);
        std::function<int(int, int)> f;
        QString rule;
        // The last row's answer with the rule half done: the constant left out or taken the wrong
        // way, the numbers swapped, one of them left out.
        std::function<QList<int>(int, int)> halfDone = [](int, int) { return QList<int>{}; };
        // The ceiling for the two numbers; the rules that multiply bring it down to 9, so that the
        // products stay within the times tables.
        int high = 9 + s;
        // Small, and not 0, so the constant is a real part of the rule.
        const int k = (rng.chance(50) ? 1 : -1) * rng.between(1, 3);
        const QString plusOrMinus = k > 0 ? QStringLiteral("add %1").arg(k) : QStringLiteral("take away %1").arg(-k);
        const bool pick = rng.chance(50);
        switch (tier) {
        case 1: f = [](int a, int b) { return a + b; }; rule = QStringLiteral("add the two numbers"); break;
        case 2:
            f = [](int a, int b) { return a - b; };
            rule = QStringLiteral("take the second number away from the first");
            halfDone = [](int a, int b) { return QList<int>{a, b}; };
            break;
        case 3: f = [](int a, int b) { return a * b; }; rule = QStringLiteral("multiply the two numbers"); high = 9; break;
        case 4:
            if (pick) {
                f = [k](int a, int b) { return a + b + k; };
                rule = QStringLiteral("add the two numbers, then %1").arg(plusOrMinus);
                // For 4 and 6 with add 2 the answer is 12; these are 8, with the constant turned
                // round, and 14, with it added twice.
                halfDone = [k](int a, int b) { return QList<int>{a + b - k, a + b + 2 * k}; };
            } else {
                f = [](int a, int b) { return 2 * a + b; };
                rule = QStringLiteral("double the first number, then add the second");
                // For 4 and 6 the answer is 14; these are 16 (the wrong number doubled), 8 (the
                // second left out) and 20 (both doubled).
                halfDone = [](int a, int b) { return QList<int>{a + 2 * b, 2 * a, 2 * (a + b)}; };
            }
            break;
        case 5:
            f = [k](int a, int b) { return a * b + k; };
            rule = QStringLiteral("multiply the two numbers, then %1").arg(plusOrMinus);
            // For 4 and 6 with take away 1 the answer is 23; these are 25 and 9, the latter from
            // adding instead of multiplying.
            halfDone = [k](int a, int b) { return QList<int>{a * b - k, a + b + k}; };
            high = 9;
            break;
        case 6:
            f = [](int a, int b) { return (a + b) * 2; };
            rule = QStringLiteral("add the two numbers, then double");
            halfDone = [](int a, int b) { return QList<int>{2 * a + b, a + 2 * b, 2 * a * b}; };
            break;
        default:
            if (pick) {
                f = [](int a, int b) { return a * b + a + b; };
                rule = QStringLiteral("multiply the two numbers, then add both of them");
                halfDone = [](int a, int b) { return QList<int>{a * b + a, a * b + b}; };
                high = 9;
            } else {
                f = [k](int a, int b) { return (a + b) * 2 + k; };
                rule = QStringLiteral("add the two numbers, double, then %1").arg(plusOrMinus);
                // For 4 and 6 with add 3 the answer is 23; these are 17 and 13, the latter without
                // the doubling.
                halfDone = [k](int a, int b) { return QList<int>{(a + b) * 2 - k, a + b + k}; };
            }
            break;
        }
        // From the two-step rules on, three finished rows leave fewer rules that fit.
        const int examples = tier >= 6 ? 3 : 2;
        const bool takeAway = tier == 2;
        QList<std::array<int, 3>> rows;
        for (int i = 0; i < examples; ++i) {
            // For taking away, the larger number is moved to the front. Equal numbers are then
            // refused, so an example does not end in 0.
            int a = rng.between(2, high), b = rng.between(1, high);
            if (takeAway && a <= b)
                std::swap(a, b);
            if (a == b)
                return std::nullopt;
            rows.append({a, b, f(a, b)});
        }
        int a = rng.between(2, high), b = rng.between(1, high);
        if (takeAway && a <= b)
            std::swap(a, b);
        // Every row shows a new pair of numbers, so no row repeats an example or gives the answer away.
        QList<std::pair<int, int>> pairs;
        // Pairs are compared without regard to order, as in check, so an item made here does not
        // fail that test later.
        for (const auto& r : rows)
            pairs.append({std::min(r[0], r[1]), std::max(r[0], r[1])});
        pairs.append({std::min(a, b), std::max(a, b)});
        for (int i = 0; i < pairs.size(); ++i)
            if (pairs.indexOf(pairs[i]) != i)
                return std::nullopt;
        const int answerValue = f(a, b);
        if (answerValue < 0)
            return std::nullopt;
        // A product with a constant taken away can fall below 0: 2 × 1 with take away 3 gives -1.
        for (const auto& r : rows)
            if (r[2] < 0)
                return std::nullopt;
        // Rows that follow a second rule of the same kind as well (3, 1 → 3 multiplies and keeps the
        // first number) have no single answer.
        if (rowRule(rows, a, b) != answerValue)
            return std::nullopt;
        // Besides the rule half done: the two numbers added, multiplied or taken apart (the wrong
        // operation), the answer of the row above. Then a rule read from one row alone.
        QList<int> likely = halfDone(a, b);
        // For 5 and 3 under "multiply, then take away 1" the answer is 14. The half-done values
        // are 16 and 7, and this line adds 8, 15, 2 and the result of the row above.
        likely << a + b << a * b << std::abs(a - b) << rows.last()[2];
        // The finished numbers, answer last, in the flat form that check builds for Shown::rows.
        QList<int> numbers;
        for (const auto& r : rows)
            numbers << r[0] << r[1] << r[2];
        numbers << a << b << answerValue;
        const auto choices = rankedChoices(answerValue, rank, level.choices, likely, valuesFromOneExample(Shown::rows, numbers),
                                           wrongUnderEveryReading(Shown::rows, numbers, int(numbers.size()) - 1), rng,
                                           lowestFor(numbers), 999);
        if (!choices)
            return std::nullopt;
        QList<std::array<std::optional<int>, 3>> shown;
        for (const auto& r : rows)
            shown.append({r[0], r[1], r[2]});
        shown.append({a, b, std::nullopt});
        Item item;
        // The height depends on the number of rows, which is three or four with the open one, so
        // it is asked for and not fixed.
        item.assets = {pictures.add(arrowRowsSvg(shown), arrowRowsWidth, arrowRowsHeight(int(shown.size())), QStringLiteral("-stem"))};
        item.choices = textChoices(*choices);
        item.answer = letter(int(choices->indexOf(answerValue)));
        item.stem.text = QStringLiteral("What number goes in place of the question mark?");
        // The first call fills the rule and the list of examples together. For two rows the list
        // reads "for 4 and 6, and for 2 and 5".
        item.explanation = explanation(
            QStringLiteral("The rule is: %1. It works %2 too. So %3 and %4 make %5.")
                .arg(rule, [&] {
                    QStringList pairs;
                    for (const auto& r : rows)
                        pairs.append(QStringLiteral("for %1 and %2").arg(r[0]).arg(r[1]));
                    return pairs.mid(0, pairs.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(", and ") + pairs.last();
                }())
                .arg(a).arg(b).arg(answerValue),
            item.answer);
        Json rowList = Json::array();
        for (const auto& r : rows)
            rowList.push_back(Json::array({r[0], r[1], r[2]}));
        item.extra["model"] = Json{{"kind", "rows"}, {"rows", rowList}, {"last", Json::array({a, b})},
                                   {"choices", intsJson(*choices)}};
        return item;
    }
};

} // namespace

// The classes are local to this source, so these functions are the way to get at them from
// elsewhere. Each call makes a new object that belongs to the caller.
std::unique_ptr<Kind> makeNumberSeriesKind() { return std::make_unique<NumberSeriesKind>(); }
std::unique_ptr<Kind> makeNumberAnalogiesKind() { return std::make_unique<NumberAnalogiesKind>(); }
std::unique_ptr<Kind> makeNumberPuzzlesKind() { return std::make_unique<NumberPuzzlesKind>(); }
std::unique_ptr<Kind> makeNumberMatrixKind() { return std::make_unique<NumberMatrixKind>(); }
std::unique_ptr<Kind> makeNumericInferenceKind() { return std::make_unique<NumericInferenceKind>(); }

} // namespace quorla::gen
