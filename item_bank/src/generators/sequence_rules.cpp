// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/sequence_rules.h"

#include <QSet>

namespace quorla::gen {

namespace {

// Works out, from plain attribute values, which value must follow in a row or fill the last cell
// of a grid. valuesOf extracts one attribute's values from figures, and nextInSequence or
// missingInGrid then tries each rule separately and collects what it predicts. agree turns the
// predictions into a single answer, or none if they differ. The step rules share stepBetween and
// applyStep, which treat turns as a circle of 360 degrees, and a step that leaves the drawable
// range ends the search with no answer.
int wrapTurn(int value)
{
    return ((value % 360) + 360) % 360;
}

// An empty list means no rule fitted and gives nothing, as does one prediction that differs from
// the first: 3 and 3 give 3, while 3 and 4 give nothing.
std::optional<int> agree(const QList<int>& predictions)
{
    if (predictions.isEmpty())
        return std::nullopt;
    for (int p : predictions)
        if (p != predictions.first())
            return std::nullopt;
    return predictions.first();
}

int stepBetween(Attr attr, int from, int to)
{
    // Turns are compared round the circle, so 270 to 0 is a step of 90 and not -270. Without the
    // wrap, a steady turn would seem to break where it passes 360.
    return attr == Attr::turn ? wrapTurn(to - from) : to - from;
}

int applyStep(Attr attr, int value, int step)
{
    return attr == Attr::turn ? wrapTurn(value + step) : value + step;
}

} // namespace

QList<int> valuesOf(const QList<Figure>& figures, Attr attr)
{
    QList<int> values;
    // canonical() is read rather than the raw figure, so turns that look the same on a symmetrical
    // shape count as the same value.
    for (const auto& f : figures)
        values.append(f.canonical().get(attr));
    return values;
}

bool isStepAttr(Attr attr)
{
    return attr == Attr::size || attr == Attr::count || attr == Attr::turn;
}

bool validValue(Attr attr, int value)
{
    // Only size and count have limits here. A turn passes at any value, since applyStep has
    // already brought it into 0 to 359.
    switch (attr) {
    case Attr::size: return value >= 1 && value <= 3;
    case Attr::count: return value >= 1 && value <= 4;
    default: return true;
    }
}

std::optional<int> nextInSequence(const QList<int>& values, Attr attr)
{
    const int n = int(values.size());
    if (n < 2)
        return std::nullopt;
    QList<int> predictions;
    // A repeat: period p shown in full at least once and continued without a break.
    for (int p = 1; p < n; ++p) {
        bool repeats = true;
        for (int i = p; i < n && repeats; ++i)
            repeats = values[i] == values[i - p];
        if (repeats && n >= p + 1) {
            predictions.append(values[n - p]);
            break;
        }
    }
    if (isStepAttr(attr)) {
        const int step = stepBetween(attr, values[0], values[1]);
        // A step of zero is the constant row, which period 1 has already predicted.
        bool steady = step != 0;
        for (int i = 2; i < n && steady; ++i)
            steady = stepBetween(attr, values[i - 1], values[i]) == step;
        if (steady) {
            const int next = applyStep(attr, values[n - 1], step);
            // A steady step that runs out of range gives no answer at all, even if a repeat was
            // found: sizes 1, 2, 3 would lead to 4, which cannot be drawn.
            if (!validValue(attr, next))
                return std::nullopt;
            predictions.append(next);
        }
    }
    return agree(predictions);
}

std::optional<int> missingInGrid(const QList<int>& v, Attr attr)
{
    if (v.size() != 9)
        return std::nullopt;
    const auto at = [&](int r, int c) { return v[r * 3 + c]; };
    QList<int> predictions;

    // The same along each row.
    bool rows = true;
    // The last row stops after two cells, because the ninth entry is the unknown one and must not
    // influence the result. The column and step loops shorten their last line in the same way.
    for (int r = 0; r < 3 && rows; ++r)
        for (int c = 1; c < (r == 2 ? 2 : 3) && rows; ++c)
            rows = at(r, c) == at(r, 0);
    if (rows)
        predictions.append(at(2, 0));

    // The same down each column.
    bool columns = true;
    for (int c = 0; c < 3 && columns; ++c)
        for (int r = 1; r < (c == 2 ? 2 : 3) && columns; ++r)
            columns = at(r, c) == at(0, c);
    if (columns)
        predictions.append(at(0, 2));

    // Each row a reordering of the same three different values, no value twice in a column.
    const QSet<int> first{at(0, 0), at(0, 1), at(0, 2)};
    const QSet<int> second{at(1, 0), at(1, 1), at(1, 2)};
    // The two known cells of the last row must differ and both belong to the set, so that removing
    // them below leaves exactly one value and rest.begin() is valid.
    if (first.size() == 3 && first == second && at(2, 0) != at(2, 1) && first.contains(at(2, 0))
        && first.contains(at(2, 1))) {
        bool columnsDiffer = true;
        for (int c = 0; c < 3; ++c)
            columnsDiffer = columnsDiffer && at(0, c) != at(1, c);
        for (int c = 0; c < 2; ++c)
            columnsDiffer = columnsDiffer && at(2, c) != at(0, c) && at(2, c) != at(1, c);
        if (columnsDiffer) {
            QSet<int> rest = first;
            rest.remove(at(2, 0));
            rest.remove(at(2, 1));
            const int missing = *rest.begin();
            // The value found must also be new to the third column. Rows 1 2 3, 2 3 1 and 3 1
            // leave 2, and the third column holds 3 and 1, so 2 is predicted.
            if (missing != at(0, 2) && missing != at(1, 2))
                predictions.append(missing);
        }
    }

    if (isStepAttr(attr)) {
        // The same step along every row.
        const int rowStep = stepBetween(attr, at(0, 0), at(0, 1));
        bool rowSteps = rowStep != 0;
        for (int r = 0; r < 3 && rowSteps; ++r)
            for (int c = 1; c < (r == 2 ? 2 : 3) && rowSteps; ++c)
                rowSteps = stepBetween(attr, at(r, c - 1), at(r, c)) == rowStep;
        if (rowSteps) {
            // The row rule continues from the cell to the left of the blank, the column rule below
            // from the cell above it. With turns 0 90 180, 90 180 270 and 180 270, both steps are
            // 90 and both predict 0.
            const int next = applyStep(attr, at(2, 1), rowStep);
            if (validValue(attr, next))
                predictions.append(next);
            else
                return std::nullopt;
        }
        const int columnStep = stepBetween(attr, at(0, 0), at(1, 0));
        bool columnSteps = columnStep != 0;
        for (int c = 0; c < 3 && columnSteps; ++c)
            for (int r = 1; r < (c == 2 ? 2 : 3) && columnSteps; ++r)
                columnSteps = stepBetween(attr, at(r - 1, c), at(r, c)) == columnStep;
        if (columnSteps) {
            const int next = applyStep(attr, at(1, 2), columnStep);
            if (validValue(attr, next))
                predictions.append(next);
            else
                return std::nullopt;
        }
    }
    return agree(predictions);
}

} // namespace quorla::gen
