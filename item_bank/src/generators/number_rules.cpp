// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/number_rules.h"

#include <array>
#include <functional>

namespace quorla::gen {

namespace {

// Finds the one number that completes a puzzle, and rates how many steps its rule takes, by
// testing limited families of rules. For sequences and grids, each candidate is put in the gap and
// kept if the step counter recognises a rule; for pairs and rows, each fitting rule is applied to
// the question. Either way an answer comes back only if exactly one distinct value is left. The
// rating functions use the same checks and tables, so 0 means no known rule. A separate evaluator
// works out written sums.
bool constantSteps(const QList<int>& t, int start, int stride)
{
    QList<int> picked;
    for (int i = start; i < t.size(); i += stride)
        picked.append(t[i]);
    if (picked.size() < 3)
        return false;
    const int d = picked[1] - picked[0];
    for (int i = 2; i < picked.size(); ++i)
        if (picked[i] - picked[i - 1] != d)
            return false;
    return true;
}

// The steps of the simplest rule a sequence follows, 0 when it follows none: a constant step or
// multiplier is one step; a step that grows steadily, two steps taking turns, two sequences woven
// together, each the sum of the two before, or a multiple of the one before plus a fixed amount
// are two; three steps taking turns, or steps that grow by steadily growing amounts, are three.
int sequenceSteps(const QList<int>& t)
{
    const int n = int(t.size());
    // The checks go from simple to complex and the first match decides, so their order sets the
    // rating. Equal terms such as 5, 5, 5 pass here as a constant step of 0.
    if (constantSteps(t, 0, 1))
        return 1;
    // A constant whole-number multiplier.
    for (int m = 2; m <= 5; ++m) {
        // A start of 0 is refused because multiplying it never leaves 0.
        bool ok = t[0] != 0;
        for (int i = 1; i < n && ok; ++i)
            ok = t[i] == t[i - 1] * m;
        if (ok)
            return 1;
        // The falling case, such as 80, 40, 20 with m = 2. Multiplying the later term avoids
        // rounding: 5, 2 fails because 4 is not 5, while 5 / 2 in whole numbers would give 2.
        ok = true;
        for (int i = 1; i < n && ok; ++i)
            ok = t[i] * m == t[i - 1];
        if (ok)
            return 1;
    }
    // There is one step fewer than there are terms, and the size limits below count steps.
    // Steadily growing steps therefore need four terms: 1, 2, 4, 7 has steps 1, 2, 3.
    QList<int> steps;
    for (int i = 1; i < n; ++i)
        steps.append(t[i] - t[i - 1]);
    // Steps that grow by the same amount each time.
    if (steps.size() >= 3 && constantSteps(steps, 0, 1))
        return 2;
    // Two steps taking turns.
    if (steps.size() >= 4) {
        // Two different steps are required, and four steps show each of them twice: 1, 3, 4, 6, 7
        // has steps 2, 1, 2, 1.
        bool ok = steps[0] != steps[1];
        for (int i = 2; i < steps.size() && ok; ++i)
            ok = steps[i] == steps[i - 2];
        if (ok)
            return 2;
    }
    // Two sequences woven together.
    if (n >= 6 && constantSteps(t, 0, 2) && constantSteps(t, 1, 2))
        return 2;
    // Each the sum of the two before; seen at least three times before it counts.
    if (n >= 5) {
        bool ok = true;
        for (int i = 2; i < n && ok; ++i)
            ok = t[i] == t[i - 1] + t[i - 2];
        if (ok)
            return 2;
    }
    // Each a multiple of the one before plus a fixed amount.
    if (n >= 5)
        for (int m = 2; m <= 3; ++m) {
            // The first two terms fix c, and the later ones test it: 1, 3, 7, 15, 31 gives c = 1
            // for m = 2. A c of 0 would be a plain multiplier, already tried above.
            const int c = t[1] - m * t[0];
            bool ok = c != 0;
            for (int i = 1; i < n && ok; ++i)
                ok = t[i] == m * t[i - 1] + c;
            if (ok)
                return 2;
        }
    // Three steps taking turns, each seen twice.
    if (steps.size() >= 6) {
        // Three equal steps are not a cycle. Steps of 1, 2, 3, 1, 2, 3 are.
        bool ok = !(steps[0] == steps[1] && steps[1] == steps[2]);
        for (int i = 3; i < steps.size() && ok; ++i)
            ok = steps[i] == steps[i - 3];
        if (ok)
            return 3;
    }
    // Steps whose growth grows by the same amount each time (seen three times).
    if (steps.size() >= 5) {
        // Takes differences once more. The cubes 1, 8, 27, 64, 125, 216 have steps 7, 19, 37, 61,
        // 91, whose growth 12, 18, 24, 30 rises by 6 each time.
        QList<int> growth;
        for (int i = 1; i < steps.size(); ++i)
            growth.append(steps[i] - steps[i - 1]);
        if (constantSteps(growth, 0, 1))
            return 3;
    }
    return 0;
}

// A rule with the steps it takes, simplest first.
template <typename F> struct Stepped {
    // Returns none where the rule can't be applied. None never equals a given number, so such a
    // rule simply doesn't fit.
    std::function<F> rule;
    int steps = 1;
};
using PairRule = Stepped<std::optional<int>(int)>;

const QList<PairRule>& pairRules()
{
    // Built once, on the first call, and then shared read-only.
    static const QList<PairRule> rules = [] {
        QList<PairRule> list;
        // These 30 rounds add 60 entries, the number pairRule uses for its adding-only mode. Keep
        // them first, and change that number if this range changes.
        for (int k = 1; k <= 30; ++k) {
            list.append({[k](int x) { return std::optional<int>(x + k); }, 1});
            list.append({[k](int x) { return std::optional<int>(x - k); }, 1});
        }
        for (int k = 2; k <= 10; ++k) {
            list.append({[k](int x) { return std::optional<int>(x * k); }, 1});
            // Division counts only when it is exact: 7 halved gives none, not 3.
            list.append({[k](int x) { return x % k == 0 ? std::optional<int>(x / k) : std::nullopt; }, 1});
        }
        // An offset of 0 is left out, because the plain multiplier is already listed with one
        // step.
        for (int m = 2; m <= 5; ++m)
            for (int c = -9; c <= 9; ++c)
                if (c != 0)
                    list.append({[m, c](int x) { return std::optional<int>(x * m + c); }, 2});
        // A bare square counts as one step and an offset adds another: x = 3 with c = -2 gives 7
        // in two steps. So the list as a whole is not sorted by steps.
        for (int c = -9; c <= 9; ++c)
            list.append({[c](int x) { return std::optional<int>(x * x + c); }, c == 0 ? 1 : 2});
        for (int m = 2; m <= 3; ++m)
            for (int c = -9; c <= 9; ++c)
                list.append({[m, c](int x) { return std::optional<int>(m * x * x + c); }, c == 0 ? 2 : 3});
        for (int c = -9; c <= 9; ++c)
            list.append({[c](int x) { return std::optional<int>(x * x * x + c); }, c == 0 ? 2 : 3});
        return list;
    }();
    return rules;
}

using RowRule = Stepped<std::optional<int>(int, int)>;

const QList<RowRule>& rowRules()
{
    static const QList<RowRule> rules = [] {
        QList<RowRule> list;
        list.append({[](int a, int b) { return std::optional<int>(a - b); }, 1});
        list.append({[](int a, int b) { return std::optional<int>(b - a); }, 1});
        // The zero test must come before the remainder, which is undefined for b = 0.
        list.append({[](int a, int b) { return b != 0 && a % b == 0 ? std::optional<int>(a / b) : std::nullopt; }, 1});
        // Small offsets around three basic forms, each offset costing one more step. For a = 2, b
        // = 5 and k = 1 they give 8, 11 and 15.
        for (int k = -3; k <= 3; ++k) {
            list.append({[k](int a, int b) { return std::optional<int>(a + b + k); }, k == 0 ? 1 : 2});
            list.append({[k](int a, int b) { return std::optional<int>(a * b + k); }, k == 0 ? 1 : 2});
            list.append({[k](int a, int b) { return std::optional<int>((a + b) * 2 + k); }, k == 0 ? 2 : 3});
        }
        list.append({[](int a, int b) { return std::optional<int>(2 * a + b); }, 2});
        list.append({[](int a, int b) { return std::optional<int>(a + 2 * b); }, 2});
        list.append({[](int a, int b) { return std::optional<int>(a * b + a + b); }, 3});
        list.append({[](int a, int b) { return std::optional<int>(a * b - a - b); }, 3});
        return list;
    }();
    return rules;
}

// The steps of the simplest rule a 3 × 3 grid follows, 0 when it follows none.
int gridSteps(const QList<int>& g)
{
    // The nine numbers are stored row by row, so index 8 is the bottom right cell.
    const auto at = [&](int r, int c) { return g[r * 3 + c]; };
    const auto everyRow = [&](const std::function<bool(int, int, int)>& rule) {
        for (int r = 0; r < 3; ++r)
            if (!rule(at(r, 0), at(r, 1), at(r, 2)))
                return false;
        return true;
    };
    const auto everyColumn = [&](const std::function<bool(int, int, int)>& rule) {
        for (int c = 0; c < 3; ++c)
            if (!rule(at(0, c), at(1, c), at(2, c)))
                return false;
        return true;
    };
    // The top row sets the step and all rows must share it, though each may start anywhere: 1 2 3,
    // 10 11 12, 5 6 7 passes.
    const int rowStep = at(0, 1) - at(0, 0);
    if (everyRow([&](int a, int b, int c) { return b - a == rowStep && c - b == rowStep; }))
        return 1;
    const int columnStep = at(1, 0) - at(0, 0);
    if (everyColumn([&](int a, int b, int c) { return b - a == columnStep && c - b == columnStep; }))
        return 1;
    if (everyRow([](int a, int b, int c) { return a + b == c; }))
        return 1;
    if (everyRow([](int a, int b, int c) { return a * b == c; }))
        return 1;
    if (everyRow([](int a, int b, int c) { return a - b == c; }))
        return 1;
    if (everyColumn([](int a, int b, int c) { return a + b == c; }))
        return 1;
    // The top row sets the total for the others: 2 7 6, 9 5 1, 4 3 8 has 15 in each row.
    const int sum = at(0, 0) + at(0, 1) + at(0, 2);
    if (everyRow([&](int a, int b, int c) { return a + b + c == sum; }))
        return 2;
    if (everyRow([](int a, int b, int c) { return (a + b) * 2 == c; }))
        return 2;
    // The distance from the product must be the same in all rows: 2 3 7 and 4 5 21 are both 1
    // above it. A distance of 0 has already returned 1 step.
    const int productOff = at(0, 2) - at(0, 0) * at(0, 1);
    if (everyRow([&](int a, int b, int c) { return c - a * b == productOff; }))
        return 2;
    if (everyRow([](int a, int b, int c) { return a * b + a + b == c; }))
        return 3;
    // Works like the product offset, but from twice the sum: 1 2 7 is 1 above 6.
    const int doubleOff = at(0, 2) - 2 * (at(0, 0) + at(0, 1));
    if (everyRow([&](int a, int b, int c) { return c - 2 * (a + b) == doubleOff; }))
        return 3;
    return 0;
}

std::optional<int> single(const QList<int>& found)
{
    // No candidate and several candidates both give none, so a puzzle that can be read in two ways
    // has no answer. Callers must pass distinct values.
    return found.size() == 1 ? std::optional<int>(found.first()) : std::nullopt;
}

} // namespace

std::optional<int> sequenceGap(const QList<std::optional<int>>& terms, int low, int high)
{
    const auto gap = std::find(terms.begin(), terms.end(), std::nullopt) - terms.begin();
    // Exactly one gap is accepted, at any position. Without one, the index equals the size.
    if (gap >= terms.size() || std::count(terms.begin(), terms.end(), std::nullopt) != 1)
        return std::nullopt;
    QList<int> filled;
    // The 0 only holds the gap's place and is overwritten before each test.
    for (const auto& t : terms)
        filled.append(t.value_or(0));
    QList<int> found;
    // Both ends of the range are tried. With 0 to 20, 1, 2, 4, ? allows 7 by growing steps and 8
    // by doubling, so the result is none.
    for (int v = low; v <= high; ++v) {
        filled[gap] = v;
        if (sequenceSteps(filled) > 0)
            found.append(v);
    }
    return single(found);
}

std::optional<int> pairRule(const QList<std::pair<int, int>>& pairs, int x, int low, int high, bool addingOnly)
{
    QList<int> found;
    const auto& rules = pairRules();
    // The adding and taking-away rules come first in the list.
    const qsizetype count = addingOnly ? 60 : rules.size();
    for (qsizetype i = 0; i < count; ++i) {
        const auto& rule = rules[i].rule;
        bool fits = true;
        for (const auto& [a, b] : pairs)
            fits = fits && rule(a) == b;
        if (!fits)
            continue;
        // A rule may fit the pairs and still give nothing for x: halving fits 6 to 3 but not an x
        // of 7.
        const auto value = rule(x);
        // Values outside the range are dropped before they can count as a second reading. Rules
        // that agree on a value count once.
        if (value && *value >= low && *value <= high && !found.contains(*value))
            found.append(*value);
    }
    // Any straight-line rule with whole numbers (× m + c for any m and c) is a reading too.
    if (!addingOnly && pairs.size() >= 2 && pairs[0].first != pairs[1].first) {
        // The first two pairs fix the line: (1, 8) and (3, 22) give run 2, rise 14, m = 7 and c =
        // 1, so x = 5 gives 36. Their different first numbers keep run from being 0.
        const int run = pairs[1].first - pairs[0].first, rise = pairs[1].second - pairs[0].second;
        if (rise % run == 0) {
            const int m = rise / run, c = pairs[0].second - m * pairs[0].first;
            bool fits = true;
            // Pairs after the first two have not been used yet, and must lie on the same line.
            for (const auto& [a, b] : pairs)
                fits = fits && m * a + c == b;
            const int value = m * x + c;
            if (fits && value >= low && value <= high && !found.contains(value))
                found.append(value);
        }
    }
    return single(found);
}

std::optional<int> rowRule(const QList<std::array<int, 3>>& rows, int a, int b)
{
    QList<int> found;
    for (const auto& [rule, steps] : rowRules()) {
        bool fits = true;
        for (const auto& row : rows)
            fits = fits && rule(row[0], row[1]) == row[2];
        if (!fits)
            continue;
        const auto value = rule(a, b);
        // Negative results are dropped, but there is no upper limit. Rows 5 2 3 and 7 3 4 fit only
        // a - b, so 9 and 4 give 5.
        if (value && *value >= 0 && !found.contains(*value))
            found.append(*value);
    }
    return single(found);
}

std::optional<int> gridGap(const QList<int>& grid)
{
    if (grid.size() != 9)
        return std::nullopt;
    QList<int> filled = grid;
    QList<int> found;
    for (int v = 0; v <= 999; ++v) {
        // The last cell is overwritten each time, so whatever the caller put there has no effect.
        filled[8] = v;
        if (gridSteps(filled) > 0)
            found.append(v);
    }
    return single(found);
}

std::optional<int> evaluate(const QStringList& tokens, int unknown)
{
    // Numbers and operators alternate; multiply and divide first, then add and take away.
    QList<int> values;
    // Holds the operators still waiting for their right-hand number.
    QList<QChar> ops;
    for (int i = 0; i < tokens.size(); ++i) {
        if (i % 2 == 0) {
            bool ok = true;
            // The question mark leaves ok true, while other text that isn't a whole number ends
            // the evaluation with none.
            const int value = tokens[i] == QLatin1String("?") ? unknown : tokens[i].toInt(&ok);
            if (!ok)
                return std::nullopt;
            // A waiting multiply or divide is applied as soon as its right-hand number arrives,
            // which also keeps these left to right. In 2 + 3 × 4 the 4 turns 3 into 12, and 2 + 12
            // is left for the end.
            if (!ops.isEmpty() && (ops.last() == QChar(0x00D7) || ops.last() == QChar(0x00F7))) {
                const QChar op = ops.takeLast();
                const int left = values.takeLast();
                // Refuses division by zero and division with a remainder, so 8 ÷ 3 gives none.
                if (op == QChar(0x00F7) && (value == 0 || left % value != 0))
                    return std::nullopt;
                values.append(op == QChar(0x00D7) ? left * value : left / value);
            } else {
                values.append(value);
            }
        } else {
            if (tokens[i].size() != 1)
                return std::nullopt;
            // Any single character is accepted here; unknown operators are refused in the final
            // loop.
            ops.append(tokens[i][0]);
        }
    }
    // Refuses an empty list and a trailing operator, which leaves as many operators as values.
    if (values.isEmpty() || values.size() != ops.size() + 1)
        return std::nullopt;
    int result = values[0];
    for (int i = 0; i < ops.size(); ++i) {
        // Subtraction is the minus sign U+2212. An ordinary hyphen as an operator gives none.
        if (ops[i] == u'+')
            result += values[i + 1];
        else if (ops[i] == QChar(0x2212))
            result -= values[i + 1];
        else
            return std::nullopt;
    }
    return result;
}

int sequenceRuleSteps(const QList<int>& terms)
{
    // Shorter lists prove nothing: 3, 6 alone would pass as doubling.
    return terms.size() >= 3 ? sequenceSteps(terms) : 0;
}

int pairRuleSteps(const QList<std::pair<int, int>>& pairs)
{
    // The whole list is searched for the lowest count, since one-step squares come after two-step
    // rules. It stays 0 when nothing fits.
    int simplest = 0;
    for (const auto& [rule, steps] : pairRules()) {
        bool fits = true;
        for (const auto& [a, b] : pairs)
            fits = fits && rule(a) == b;
        if (fits && (simplest == 0 || steps < simplest))
            simplest = steps;
    }
    return simplest;
}

int rowRuleSteps(const QList<std::array<int, 3>>& rows)
{
    // A full search is needed here too, because the offsets start at -3 and so put costlier rules
    // before the plain sum.
    int simplest = 0;
    for (const auto& [rule, steps] : rowRules()) {
        bool fits = true;
        for (const auto& row : rows)
            fits = fits && rule(row[0], row[1]) == row[2];
        if (fits && (simplest == 0 || steps < simplest))
            simplest = steps;
    }
    return simplest;
}

int gridRuleSteps(const QList<int>& grid)
{
    // The size check protects the fixed indexes 0 to 8 used by gridSteps.
    return grid.size() == 9 ? gridSteps(grid) : 0;
}

} // namespace quorla::gen
