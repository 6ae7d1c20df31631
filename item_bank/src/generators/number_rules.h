// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace quorla::gen {

/**
 * Number rules as a checker sees them: each function tries every value for the gap, keeps those
 * that make the whole thing follow one of the rules a child is taught, and answers only when
 * exactly one value does.
 */

/** A sequence with one gap (none): constant steps, a constant multiplier, steps that grow
 * steadily, two steps taking turns, two sequences woven together, each the sum of the two before,
 * each a fixed multiple of the one before plus a fixed amount, three steps taking turns, or steps
 * whose growth grows steadily. */
[[nodiscard]] std::optional<int> sequenceGap(const QList<std::optional<int>>& terms, int low = 0, int high = 999);

/** What `x` becomes when every pair (a → b) follows one rule: adding, taking away, multiplying,
 * sharing, multiplying then adding (any straight-line rule), squaring then adding, squaring,
 * multiplying and adding, or cubing then adding; with `addingOnly`, adding or taking away
 * alone (what a counting child reasons with). */
[[nodiscard]] std::optional<int> pairRule(const QList<std::pair<int, int>>& pairs, int x, int low = 0,
                                          int high = 999, bool addingOnly = false);

/** The missing last number of rows (a, b → c) that all follow one rule. */
[[nodiscard]] std::optional<int> rowRule(const QList<std::array<int, 3>>& rows, int a, int b);

/** The missing bottom-right number of a 3 × 3 grid (row-major; the last entry is ignored). */
[[nodiscard]] std::optional<int> gridGap(const QList<int>& grid);

/** Evaluates "3 × ? − 2" style token lists with ? replaced: numbers and + − × ÷, × and ÷ first.
 * Nothing when a division does not come out even. */
[[nodiscard]] std::optional<int> evaluate(const QStringList& tokens, int unknown);

/**
 * The steps of the simplest rule that numbers follow (0 when they follow none): the operations a
 * child works to make one number from the ones it depends on. A whole sequence; example pairs
 * (a → b); finished rows (a, b → c); a full 3 × 3 grid, row-major.
 */
[[nodiscard]] int sequenceRuleSteps(const QList<int>& terms);
[[nodiscard]] int pairRuleSteps(const QList<std::pair<int, int>>& pairs);
[[nodiscard]] int rowRuleSteps(const QList<std::array<int, 3>>& rows);
[[nodiscard]] int gridRuleSteps(const QList<int>& grid);

} // namespace quorla::gen
