// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/figures.h"

#include <QList>

#include <optional>

namespace quorla::gen {

/** Values of one attribute along a sequence of figures, turns reduced by the shapes' symmetry. */
[[nodiscard]] QList<int> valuesOf(const QList<Figure>& figures, Attr attr);

/** Whether a change of the attribute can be a step (more, bigger, further round). */
[[nodiscard]] bool isStepAttr(Attr attr);

/** Whether a value of the attribute can be drawn. */
[[nodiscard]] bool validValue(Attr attr, int value);

/**
 * The value that comes next in a sequence, as a child would work it out: the same again, the same
 * step again (for steps), or the shortest repeat that shows at least once in full. Nothing when no
 * rule fits, or when two rules fit and disagree.
 */
[[nodiscard]] std::optional<int> nextInSequence(const QList<int>& values, Attr attr);

/**
 * The missing bottom-right value of a 3 × 3 grid (row-major, last entry ignored): the same
 * everywhere, the same along each row or each column, each row a reordering of the same three
 * values, or the same step along every row or every column. Nothing when no rule fits, or when
 * two rules fit and disagree.
 */
[[nodiscard]] std::optional<int> missingInGrid(const QList<int>& values, Attr attr);

} // namespace quorla::gen
