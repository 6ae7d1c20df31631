// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/alternative_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

namespace quorla::gen {

namespace {

using Numbers = QList<int>;
/** A rule a child may read into numbers: its words when every number follows it. */
using Reading = std::function<std::optional<QString>(const Numbers&)>;

// The caller builds the words before the test is made, so they must be cheap and valid even for a
// row that does not fit. Anything that could fail on a short row has to be guarded before this
// call.
std::optional<QString> when(bool fits, const QString& words)
{
    return fits ? std::optional<QString>(words) : std::nullopt;
}

// The sign picks the verb and the amount is shown without it: 4 gives "add 4", -4 gives "take away
// 4". Zero would read "add 0", so the callers deal with a zero constant before they come here.
QString addOrTake(int k)
{
    return k >= 0 ? QStringLiteral("add %1").arg(k) : QStringLiteral("take away %1").arg(-k);
}

// A zero constant leaves the rule's words bare. "multiply by 3" with -2 becomes "multiply by 3,
// then take away 2".
QString withConstant(const QString& rule, int k)
{
    return k == 0 ? rule : QStringLiteral("%1, then %2").arg(rule, addOrTake(k));
}

/**
 * A rule that makes one number from one or two others, and then may add or take away a constant
 * of up to `most` (none when 0), the same for every example.
 */
template <typename Rule> struct Base {
    // Given the constant that withOneConstant found, not the numbers themselves. The lists below
    // fill these three members by position, so their order matters.
    std::function<QString(int)> words;
    // Gives nothing when the rule cannot be applied to the numbers, such as a division that leaves
    // a remainder. That one example then rules the whole rule out.
    Rule rule;
    int most = 9;
};
using One = Base<std::function<std::optional<int>(int)>>;
using Two = Base<std::function<std::optional<int>(int, int)>>;

// Tests one rule against all examples at once. Outputs 9 and 11 where the rule alone makes 7 and 9
// both leave 2, so the constant is 2 and the rule fits. Outputs 9 and 12 would leave 2 and 3, and
// the rule is dropped. With a single example there is nothing to disagree with, so every rule
// whose constant is small enough fits.
template <typename Make> std::optional<QString> withOneConstant(const Numbers& outputs, Make made, int most,
                                                              const std::function<QString(int)>& words)
{
    // made(i) is the rule's own value for example i; the constant is what every example adds to it.
    std::optional<int> k;
    for (int i = 0; i < outputs.size(); ++i) {
        const std::optional<int> v = made(i);
        if (!v)
            return std::nullopt;
        // The first example only sets the constant; from the second on, each must leave the same
        // one.
        if (k && *k != outputs[i] - *v)
            return std::nullopt;
        k = outputs[i] - *v;
    }
    // No constant at all means there were no examples, and an empty list must not count as
    // following every rule. With a limit of 0 only an exact match passes.
    if (!k || std::abs(*k) > most)
        return std::nullopt;
    return words(*k);
}

// Whole-number division or nothing: 12 by 4 gives 3, 7 by 2 gives nothing. The zero test has to
// come first, because the remainder of a division by zero is undefined.
std::optional<int> exactly(int a, int b)
{
    return b != 0 && a % b == 0 ? std::optional<int>(a / b) : std::nullopt;
}

int square(int a)
{
    return a * a;
}

// ---- Two numbers make a third: numeric inference rows, and the rows and columns of a grid.

const QList<Two>& twoToOne()
{
    // Built on the first call and shared from then on. The order is the order in which readings
    // are reported, and firstReading stops at the first that fits, so a new rule placed higher can
    // change the words it returns.
    static const QList<Two> bases = [] {
        QList<Two> list;
        // The name is copied into the closure because the closure lives on in the static list
        // after this call has ended. The default limit of 9 applies unless a rule passes its own.
        const auto add = [&](const QString& name, std::function<std::optional<int>(int, int)> rule, int most = 9) {
            list.append({[name](int k) { return withConstant(name, k); }, std::move(rule), most});
        };
        // 9, 7 → 2 and 5, 3 → 2 may simply always make 2.
        list.append({[](int k) { return QStringLiteral("always %1").arg(k); }, [](int, int) { return 0; }, 999});
        add(QStringLiteral("add the two numbers"), [](int a, int b) { return a + b; });
        add(QStringLiteral("take the second number from the first"), [](int a, int b) { return a - b; });
        add(QStringLiteral("take the first number from the second"), [](int a, int b) { return b - a; });
        // The order of the two does not matter here: 3, 7 and 7, 3 both make 4. The two rules
        // above fit only when one side is taken from the other in the same direction throughout,
        // apart from a shared constant.
        add(QStringLiteral("take the smaller number from the bigger"), [](int a, int b) { return std::abs(a - b); });
        add(QStringLiteral("multiply the two numbers"), [](int a, int b) { return a * b; });
        add(QStringLiteral("divide the first number by the second"), [](int a, int b) { return exactly(a, b); });
        add(QStringLiteral("divide the second number by the first"), [](int a, int b) { return exactly(b, a); });
        add(QStringLiteral("keep the first number"), [](int a, int) { return a; });
        add(QStringLiteral("keep the second number"), [](int, int b) { return b; });
        add(QStringLiteral("keep the bigger number"), [](int a, int b) { return std::max(a, b); });
        add(QStringLiteral("keep the smaller number"), [](int a, int b) { return std::min(a, b); });
        add(QStringLiteral("double the first number and add the second"), [](int a, int b) { return 2 * a + b; });
        add(QStringLiteral("double the second number and add the first"), [](int a, int b) { return a + 2 * b; });
        // Also the next number of a row that steps evenly.
        add(QStringLiteral("double the second number and take away the first"), [](int a, int b) { return 2 * b - a; });
        add(QStringLiteral("double the first number and take away the second"), [](int a, int b) { return 2 * a - b; });
        add(QStringLiteral("triple the first number and add the second"), [](int a, int b) { return 3 * a + b; });
        add(QStringLiteral("triple the second number and add the first"), [](int a, int b) { return a + 3 * b; });
        add(QStringLiteral("add the two numbers, then double"), [](int a, int b) { return 2 * (a + b); });
        add(QStringLiteral("add the two numbers, then triple"), [](int a, int b) { return 3 * (a + b); });
        // An odd sum has no half, so 3 and 4 drop this rule even where a constant could have made
        // up the difference.
        add(QStringLiteral("add the two numbers, then halve"), [](int a, int b) { return exactly(a + b, 2); });
        add(QStringLiteral("multiply the two numbers, then double"), [](int a, int b) { return 2 * a * b; });
        add(QStringLiteral("multiply the two numbers, then halve"), [](int a, int b) { return exactly(a * b, 2); });
        // The same as raising both numbers by one, multiplying, and taking one away: 3 and 4 make
        // 19, which is 4 × 5 - 1. With a constant of 1 this rule therefore also covers the product
        // of the two next numbers.
        add(QStringLiteral("multiply the two numbers and add both of them"), [](int a, int b) { return a * b + a + b; });
        add(QStringLiteral("multiply the two numbers and take both of them away"), [](int a, int b) { return a * b - a - b; });
        add(QStringLiteral("multiply the two numbers and add the first"), [](int a, int b) { return a * b + a; });
        add(QStringLiteral("multiply the two numbers and add the second"), [](int a, int b) { return a * b + b; });
        add(QStringLiteral("multiply the two numbers and take away the first"), [](int a, int b) { return a * b - a; });
        add(QStringLiteral("multiply the two numbers and take away the second"), [](int a, int b) { return a * b - b; });
        add(QStringLiteral("multiply the two numbers and add their difference"), [](int a, int b) { return a * b + std::abs(a - b); });
        add(QStringLiteral("multiply the two numbers and take away their difference"), [](int a, int b) { return a * b - std::abs(a - b); });
        add(QStringLiteral("multiply the first number by itself and add the second"), [](int a, int b) { return square(a) + b; });
        add(QStringLiteral("multiply the second number by itself and add the first"), [](int a, int b) { return a + square(b); });
        add(QStringLiteral("multiply each number by itself and add"), [](int a, int b) { return square(a) + square(b); });
        // The absolute value makes the order irrelevant: 3 and 5 make 25 - 9 = 16, and so do 5 and
        // 3.
        add(QStringLiteral("multiply each number by itself and take the smaller away"),
            [](int a, int b) { return std::abs(square(a) - square(b)); });
        add(QStringLiteral("add the two numbers and multiply that by itself"), [](int a, int b) { return square(a + b); });
        add(QStringLiteral("multiply the difference by itself"), [](int a, int b) { return square(a - b); });
        // Digit rules take no constant: nobody writes 2 and 5 side by side and then adds 3.
        add(QStringLiteral("write the two numbers side by side"),
            [](int a, int b) { return a >= 1 && a <= 9 && b >= 0 && b <= 9 ? std::optional<int>(10 * a + b) : std::nullopt; }, 0);
        add(QStringLiteral("write the two numbers side by side, the second first"),
            [](int a, int b) { return b >= 1 && b <= 9 && a >= 0 && a <= 9 ? std::optional<int>(10 * b + a) : std::nullopt; }, 0);
        add(QStringLiteral("add the digits of the two numbers"), [](int a, int b) { return digitSum(a) + digitSum(b); }, 0);
        add(QStringLiteral("multiply the two numbers and add the digits of the answer"),
            [](int a, int b) { return digitSum(a * b); }, 0);
        // 6 and 7 make 42, which turns into 24.
        add(QStringLiteral("multiply the two numbers and turn the digits round"),
            [](int a, int b) { return reversedDigits(a * b); }, 0);
        return list;
    }();
    return bases;
}

using Triple = std::array<int, 3>;

// Takes the third number of each triple as the output and the first two as the inputs. `where` is
// put in front of the words, so the same rules can speak of rows, columns or no place at all.
void eachTripleRule(const QList<Triple>& triples, const QString& where, QStringList& found, bool firstOnly)
{
    Numbers outputs;
    for (const auto& t : triples)
        outputs.append(t[2]);
    for (const Two& base : twoToOne()) {
        const auto words = withOneConstant(
            outputs, [&](int i) { return base.rule(triples[i][0], triples[i][1]); }, base.most, base.words);
        if (words) {
            found.append(where + *words);
            // Leaving at the first fit is only a saving: it must give the same first entry as the
            // full search, which it does because both walk the list in the same order.
            if (firstOnly)
                return;
        }
    }
}

// Numbers left over at the end are dropped: seven numbers make two triples.
QList<Triple> triplesOf(const Numbers& flat)
{
    QList<Triple> triples;
    for (int i = 0; i + 2 < flat.size(); i += 3)
        triples.append({flat[i], flat[i + 1], flat[i + 2]});
    return triples;
}

// ---- One number makes another: number analogies.

const QList<One>& oneToOne()
{
    // Like twoToOne, built once and kept for good. The list must stay unchanged after that, since
    // valuesFromOneExample recognises an entry by its address.
    static const QList<One> bases = [] {
        QList<One> list;
        // The default limit is wider than for two numbers: up to 20 may be added or taken away
        // after the rule.
        const auto add = [&](const QString& name, std::function<std::optional<int>(int)> rule, int most = 20) {
            list.append({[name](int k) { return withConstant(name, k); }, std::move(rule), most});
        };
        // Must stay the first entry: valuesFromOneExample takes the first rule to be plain adding
        // and allows it any amount up to this limit. The rule returns the number unchanged, so the
        // constant is the whole change: 5 → 8 gives "add 3", 8 → 5 "take away 3".
        list.append({[](int k) {
                         return k == 0 ? QStringLiteral("keep the number") : addOrTake(k);
                     },
                     [](int x) { return x; }, 999});
        // With the number negated, the constant is the sum of input and output: 3 → 7 and 4 → 6
        // both leave 10, worded "take the number away from 10".
        list.append({[](int k) { return QStringLiteral("take the number away from %1").arg(k); }, [](int x) { return -x; }, 999});
        list.append({[](int k) { return QStringLiteral("always %1").arg(k); }, [](int) { return 0; }, 999});
        for (int m = 2; m <= 12; ++m) {
            add(QStringLiteral("multiply by %1").arg(m), [m](int x) { return x * m; });
            // Only exact divisions count, so one input that m does not divide drops the rule for
            // every pair.
            add(QStringLiteral("divide by %1").arg(m), [m](int x) { return exactly(x, m); });
        }
        add(QStringLiteral("multiply the number by itself"), [](int x) { return square(x); });
        for (int m = 2; m <= 3; ++m)
            add(QStringLiteral("multiply the number by itself, then by %1").arg(m), [m](int x) { return m * square(x); });
        add(QStringLiteral("multiply the number by itself, and by itself again"), [](int x) { return x * x * x; });
        // 4 makes 4 × 5 = 20. This and the next two keep to a smaller constant than the plain
        // squares.
        add(QStringLiteral("multiply the number by the next number"), [](int x) { return x * (x + 1); }, 9);
        add(QStringLiteral("multiply the next number by itself"), [](int x) { return square(x + 1); }, 9);
        add(QStringLiteral("multiply the number before by itself"), [](int x) { return square(x - 1); }, 9);
        add(QStringLiteral("add the digits"), [](int x) { return digitSum(x); }, 0);
        add(QStringLiteral("turn the digits round"), [](int x) { return reversedDigits(x); }, 0);
        add(QStringLiteral("add the number's digits to it"), [](int x) { return x + digitSum(x); }, 0);
        add(QStringLiteral("multiply the digits"), [](int x) {
            int product = 1;
            for (int rest = std::abs(x); rest > 0; rest /= 10)
                product *= rest % 10;
            // The loop does not run for 0 and would leave the product at 1, while the only digit
            // of 0 is 0. Elsewhere a 0 among the digits makes the product 0 by itself, as in 105.
            return x == 0 ? 0 : product;
        }, 0);
        return list;
    }();
    return bases;
}

// What a counting child does with one example: more or fewer, or double, triple, half.
const QList<One>& countedRules()
{
    static const QList<One> bases = [] {
        QList<One> list;
        // The sign of the constant picks the word: 5 → 8 is "3 more", 7 → 4 is "3 fewer".
        // Differences above 12 are not read as counting on or back.
        list.append({[](int k) {
                         return k >= 0 ? QStringLiteral("%1 more").arg(k) : QStringLiteral("%1 fewer").arg(-k);
                     },
                     [](int x) { return x; }, 12});
        // The limit of 0 lets only exact matches through, so the constant is 0 whenever the words
        // are asked for and can be ignored.
        const auto add = [&](const QString& name, std::function<std::optional<int>(int)> rule) {
            list.append({[name](int) { return name; }, std::move(rule), 0});
        };
        add(QStringLiteral("double"), [](int x) { return 2 * x; });
        add(QStringLiteral("triple"), [](int x) { return 3 * x; });
        add(QStringLiteral("half"), [](int x) { return exactly(x, 2); });
        add(QStringLiteral("a third"), [](int x) { return exactly(x, 3); });
        return list;
    }();
    return bases;
}

// The question's own pair is tested with the others, its gap filled in, so a rule found here is
// one that makes this very answer right. A number without a partner at the end is dropped.
void eachPairRule(const QList<One>& bases, const Numbers& flat, QStringList& found, bool firstOnly)
{
    Numbers inputs, outputs;
    for (int i = 0; i + 1 < flat.size(); i += 2) {
        inputs.append(flat[i]);
        outputs.append(flat[i + 1]);
    }
    for (const One& base : bases) {
        const auto words = withOneConstant(outputs, [&](int i) { return base.rule(inputs[i]); }, base.most, base.words);
        if (words) {
            found.append(*words);
            if (firstOnly)
                return;
        }
    }
}

// ---- A row of numbers.

/** Whether every `stride`-th number from `start` goes up (or down) by one step, seen at least twice. */
bool steady(const Numbers& t, int start, int stride)
{
    Numbers picked;
    for (int i = start; i < t.size(); i += stride)
        picked.append(t[i]);
    // Two numbers have only one step, which would agree with itself. A row that never changes does
    // pass, with a step of 0.
    if (picked.size() < 3)
        return false;
    for (int i = 2; i < picked.size(); ++i)
        if (picked[i] - picked[i - 1] != picked[1] - picked[0])
            return false;
    return true;
}

// One shorter than the row, and empty for a row of one number or none: 3, 5, 9 gives 2, 4. Applied
// twice it gives the steps of the steps.
Numbers stepsOf(const Numbers& t)
{
    Numbers steps;
    for (int i = 1; i < t.size(); ++i)
        steps.append(t[i] - t[i - 1]);
    return steps;
}

/** Each number from the one before by `next`, from the second on. */
bool eachFromBefore(const Numbers& t, const std::function<std::optional<int>(int)>& next)
{
    // An inexact division yields nothing, which never equals a number, so it fails the row. A row
    // with fewer than two numbers passes untested; the callers check the length themselves.
    for (int i = 1; i < t.size(); ++i)
        if (next(t[i - 1]) != std::optional<int>(t[i]))
            return false;
    return true;
}

// Every rule is seen at work at least twice before it counts: a row needs enough numbers for it.
const QList<Reading>& seriesReadings()
{
    // One row can fit several of these: 2, 4, 6, 8, 10 has the same step each time, but its steps
    // also "take turns" with equal values. The plainest wording comes first so that firstReading
    // reports that one.
    static const QList<Reading> readings = [] {
        QList<Reading> list;
        list.append([](const Numbers& t) { return when(steady(t, 0, 1), QStringLiteral("the same step each time")); });
        for (int m = 2; m <= 10; ++m) {
            list.append([m](const Numbers& t) {
                // A row of zeros would fit every multiplier, so a row that starts at 0 is refused.
                // The length and zero tests stand before the row is walked.
                return when(t.size() >= 3 && t[0] != 0 && eachFromBefore(t, [m](int x) { return x * m; }),
                            QStringLiteral("multiply by %1 each time").arg(m));
            });
            list.append([m](const Numbers& t) {
                return when(t.size() >= 3 && t.last() != 0 && eachFromBefore(t, [m](int x) { return exactly(x, m); }),
                            QStringLiteral("divide by %1 each time").arg(m));
            });
        }
        list.append([](const Numbers& t) {
            // Four numbers have three steps, the fewest steady accepts: 1, 2, 4, 7 has the steps
            // 1, 2, 3.
            return when(t.size() >= 4 && steady(stepsOf(t), 0, 1), QStringLiteral("the steps grow by the same amount each time"));
        });
        for (int m = 2; m <= 3; ++m)
            list.append([m](const Numbers& t) {
                const Numbers s = stepsOf(t);
                // The length test must come before s[0], since a short row may have no steps. A
                // first step of 0 is refused because a row that never changes would fit every
                // multiplier. 1, 3, 7, 15 has the steps 2, 4, 8 and fits for 2.
                return when(t.size() >= 4 && s[0] != 0 && eachFromBefore(s, [m](int x) { return x * m; }),
                            QStringLiteral("each step is %1 times the step before").arg(m));
            });
        list.append([](const Numbers& t) {
            const Numbers s = stepsOf(t);
            // Four steps, so five numbers, let each of the two steps be seen twice: 1, 3, 4, 6, 7
            // has the steps 2, 1, 2, 1.
            bool fits = s.size() >= 4;
            for (int i = 2; i < s.size() && fits; ++i)
                fits = s[i] == s[i - 2];
            return when(fits, QStringLiteral("two steps take turns"));
        });
        list.append([](const Numbers& t) {
            const Numbers s = stepsOf(t);
            bool fits = s.size() >= 6;
            for (int i = 3; i < s.size() && fits; ++i)
                fits = s[i] == s[i - 3];
            return when(fits, QStringLiteral("three steps take turns"));
        });
        for (int p = 2; p <= 3; ++p)
            list.append([p](const Numbers& t) {
                // Two numbers must be seen to repeat, not the whole group: for p = 3, the row 4,
                // 7, 1, 4, 7 is already enough.
                bool fits = t.size() >= p + 2;
                for (int i = p; i < t.size() && fits; ++i)
                    fits = t[i] == t[i - p];
                return when(fits, QStringLiteral("the same %1 numbers again and again").arg(p));
            });
        list.append([](const Numbers& t) {
            // Each of the two rows needs three numbers of its own: 1, 10, 2, 20, 3, 30 splits into
            // 1, 2, 3 and 10, 20, 30.
            return when(t.size() >= 6 && steady(t, 0, 2) && steady(t, 1, 2), QStringLiteral("two rows of numbers take turns"));
        });
        list.append([](const Numbers& t) {
            bool fits = t.size() >= 4;
            for (int i = 2; i < t.size() && fits; ++i)
                fits = t[i] == t[i - 1] + t[i - 2];
            return when(fits, QStringLiteral("each number is the two before added"));
        });
        for (int m = 2; m <= 3; ++m)
            list.append([m](const Numbers& t) {
                if (t.size() < 4)
                    return std::optional<QString>();
                // The first step fixes the constant and the later ones test it: 1, 3, 7, 15 with m
                // = 2 gives 3 - 2 = 1, then 2 × 3 + 1 = 7 and 2 × 7 + 1 = 15. A constant of 0 is
                // left to plain multiplying above.
                const int c = t[1] - m * t[0];
                return when(c != 0 && std::abs(c) <= 20 && eachFromBefore(t, [m, c](int x) { return m * x + c; }),
                            withConstant(QStringLiteral("multiply by %1").arg(m), c) + QStringLiteral(" each time"));
            });
        for (int m = 2; m <= 3; ++m)
            list.append([m](const Numbers& t) {
                // Multiplying and adding take turns; which comes first shows in the first step.
                if (t.size() < 5)
                    return std::optional<QString>();
                for (int first = 0; first < 2; ++first) {
                    // The amount is read from the first step that adds: the second when
                    // multiplying comes first, the first otherwise. In 3, 6, 7, 14, 15 with m = 2
                    // and multiplying first, it is 7 - 6 = 1, and the steps ×2, +1, ×2, +1 all
                    // hold.
                    const int added = first == 0 ? t[2] - t[1] : t[1] - t[0];
                    bool fits = added != 0;
                    for (int i = 1; i < t.size() && fits; ++i)
                        fits = (i - 1) % 2 == first ? t[i] == t[i - 1] * m : t[i] == t[i - 1] + added;
                    if (fits)
                        return std::optional<QString>(
                            QStringLiteral("multiply by %1 and %2 take turns").arg(m).arg(addOrTake(added)));
                }
                return std::optional<QString>();
            });
        list.append([](const Numbers& t) {
            // Six numbers leave four second steps. The cubes 1, 8, 27, 64, 125, 216 have the steps
            // 7, 19, 37, 61, 91, and those grow by 12, 18, 24, 30, which is steady.
            return when(t.size() >= 6 && steady(stepsOf(stepsOf(t)), 0, 1),
                        QStringLiteral("the steps grow by amounts that grow the same each time"));
        });
        list.append([](const Numbers& t) {
            // 12, 15, 21 fits: 12 + 3, then 15 + 6. Starting above 0 keeps out a row of zeros,
            // which would add nothing for ever.
            return when(t.size() >= 3 && t[0] > 0 && eachFromBefore(t, [](int x) { return x + digitSum(x); }),
                        QStringLiteral("add the number's digits each time"));
        });
        return list;
    }();
    return readings;
}

void eachSeriesRule(const Numbers& t, const QString& where, QStringList& found, bool firstOnly)
{
    for (const Reading& reading : seriesReadings())
        if (const auto words = reading(t)) {
            found.append(where + *words);
            if (firstOnly)
                return;
        }
}

// ---- A 3 × 3 grid.

void eachGridRule(const Numbers& g, QStringList& found, bool firstOnly)
{
    // The places below are worked out for nine numbers, so any other size has no reading.
    if (g.size() != 9)
        return;
    const auto at = [&](int r, int c) { return g[r * 3 + c]; };
    // Looks at the whole list rather than the last search, so it relies on `found` being empty
    // when the grid search starts. It is asked after every kind of rule to keep to one reading.
    const auto done = [&] { return firstOnly && !found.isEmpty(); };
    QList<Triple> rows, columns;
    for (int i = 0; i < 3; ++i) {
        rows.append({at(i, 0), at(i, 1), at(i, 2)});
        columns.append({at(0, i), at(1, i), at(2, i)});
    }
    eachTripleRule(rows, QStringLiteral("in each row, "), found, firstOnly);
    if (done())
        return;
    eachTripleRule(columns, QStringLiteral("down each column, "), found, firstOnly);
    if (done())
        return;
    for (const auto& [lines, where] : {std::pair{rows, QStringLiteral("row")}, std::pair{columns, QStringLiteral("column")}}) {
        // Compares one value of each line with that of the first line; two comparisons cover all
        // three.
        const auto same = [&](const std::function<int(const Triple&)>& of) {
            return of(lines[1]) == of(lines[0]) && of(lines[2]) == of(lines[0]);
        };
        if (same([](const Triple& t) { return t[0] + t[1] + t[2]; }))
            found.append(QStringLiteral("every %1 adds up to the same").arg(where));
        if (done())
            return;
        if (same([](const Triple& t) { return t[0] * t[1] * t[2]; }))
            found.append(QStringLiteral("every %1 multiplies to the same").arg(where));
        if (done())
            return;
        // Works on its own copy, so the lines keep their order. In the grid 1 2 3 / 2 3 1 / 3 1 2
        // every line sorts to 1, 2, 3; the sums and products agree there too, so those readings
        // come first.
        const auto sorted = [](Triple t) {
            std::sort(t.begin(), t.end());
            return t;
        };
        if (sorted(lines[1]) == sorted(lines[0]) && sorted(lines[2]) == sorted(lines[0]))
            found.append(QStringLiteral("every %1 holds the same three numbers").arg(where));
        if (done())
            return;
    }
    // The nine numbers are already stored row by row, so the grid serves as the series as it
    // stands. For the other direction they have to be gathered anew below.
    eachSeriesRule(g, QStringLiteral("read row by row, "), found, firstOnly);
    if (done())
        return;
    Numbers byColumn;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            byColumn.append(at(r, c));
    eachSeriesRule(byColumn, QStringLiteral("read column by column, "), found, firstOnly);
}

// The one way into the rule searches, shared by readingsOf and firstReading so that the two cannot
// disagree on what fits. `firstOnly` stops at the first reading found.
QStringList readings(Shown shown, const Numbers& complete, bool firstOnly)
{
    QStringList found;
    switch (shown) {
    case Shown::series: eachSeriesRule(complete, QString(), found, firstOnly); break;
    case Shown::pairs: eachPairRule(oneToOne(), complete, found, firstOnly); break;
    case Shown::counted: eachPairRule(countedRules(), complete, found, firstOnly); break;
    case Shown::rows: eachTripleRule(triplesOf(complete), QString(), found, firstOnly); break;
    case Shown::grid: eachGridRule(complete, found, firstOnly); break;
    }
    return found;
}

/** Values of the last triple's third number under each rule that one earlier triple alone follows. */
void oneTripleValues(const QList<Triple>& triples, QList<int>& values)
{
    // The last triple is the question's, so it is never used as the example; with fewer than two
    // triples the loop does not run and last() is not reached.
    for (int i = 0; i + 1 < triples.size(); ++i)
        for (const Two& base : twoToOne()) {
            const auto own = base.rule(triples[i][0], triples[i][1]);
            const auto asked = base.rule(triples.last()[0], triples.last()[1]);
            // The constant comes from this one triple and is carried over to the last. From 6, 2 →
            // 4 and a last row starting 9, 3, subtracting gives 6, while "keep the second number,
            // then add 2" gives 5. The other examples are not asked, so the rule meant is tried
            // too and the key's own value may be among the results.
            if (own && asked && std::abs(triples[i][2] - *own) <= std::min(base.most, 3))
                values.append(*asked + triples[i][2] - *own);
        }
}

} // namespace

QList<int> valuesFromOneExample(Shown shown, const QList<int>& complete)
{
    QList<int> values;
    switch (shown) {
    case Shown::rows: oneTripleValues(triplesOf(complete), values); break;
    case Shown::grid:
        if (complete.size() == 9) {
            oneTripleValues(triplesOf(complete), values);
            QList<Triple> columns;
            for (int c = 0; c < 3; ++c)
                columns.append({complete[c], complete[3 + c], complete[6 + c]});
            oneTripleValues(columns, values);
        }
        break;
    case Shown::pairs:
        // Stops before the last pair, whose input is the question's. From 5 → 8 with 10 asked,
        // adding 3 gives 13, and doubling then taking away 2 gives 18.
        for (int i = 0; i + 3 < complete.size(); i += 2)
            for (const One& base : oneToOne()) {
                const auto own = base.rule(complete[i]);
                const auto asked = base.rule(complete[complete.size() - 2]);
                // Adding takes any amount from one pair; every other rule only a small constant.
                const int most = &base == &oneToOne().first() ? base.most : std::min(base.most, 3);
                if (own && asked && std::abs(complete[i + 1] - *own) <= most)
                    values.append(*asked + complete[i + 1] - *own);
            }
        break;
    case Shown::series:
    case Shown::counted: break;
    }
    // Nothing far beyond the numbers on show: 27 × 23 is no answer a child considers for a grid of twenties.
    int largest = 0;
    for (int v : complete)
        largest = std::max(largest, std::abs(v));
    QList<int> distinct;
    // Negative values are dropped, and the limit is twice the largest number shown plus 10: with
    // 20 as the largest, up to 50 stays. The 10 leaves some room where all the numbers are small.
    // Each value is kept once, in the order it was found.
    for (int v : values)
        if (v >= 0 && v <= 2 * largest + 10 && !distinct.contains(v))
            distinct.append(v);
    return distinct;
}

QStringList readingsOf(Shown shown, const QList<int>& complete)
{
    return readings(shown, complete, false);
}

std::optional<QString> firstReading(Shown shown, const QList<int>& complete)
{
    const QStringList found = readings(shown, complete, true);
    return found.isEmpty() ? std::nullopt : std::optional<QString>(found.first());
}

// The size is taken first because the remainder of a negative number is negative. For 0 the loop
// does not run and the sum is 0.
int digitSum(int n)
{
    int sum = 0;
    for (int rest = std::abs(n); rest > 0; rest /= 10)
        sum += rest % 10;
    return sum;
}

// Works on the size and puts the sign back at the end: -35 gives 3 × 0 + 5, then 5 × 10 + 3, so
// -53. Zeros at the end are lost, so turning twice need not bring the number back.
int reversedDigits(int n)
{
    int reversed = 0;
    for (int rest = std::abs(n); rest > 0; rest /= 10)
        reversed = reversed * 10 + rest % 10;
    return n < 0 ? -reversed : reversed;
}

} // namespace quorla::gen
