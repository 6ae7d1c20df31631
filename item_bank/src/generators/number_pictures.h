// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorla::gen {

/** Small things children count: the kinds of object in a counting picture. */
enum class Counter { dot, star, heart, square, flower };
inline constexpr int counterKinds = 5;

/** A group of `count` objects (1 to 12), neatly in rows, on a 120 × 120 picture. */
[[nodiscard]] QString groupSvg(int count, Counter counter);

/** The most beads a rod holds: a row of up to a dozen things is what a kindergartner counts. */
inline constexpr int mostBeads = 12;

/** A rod with `count` beads (1 to mostBeads), all of one colour. */
[[nodiscard]] QString beadsSvg(int count);

/** One train car holding `count` objects. */
[[nodiscard]] QString carSvg(int count, Counter counter);

/**
 * Two trains: the top one full, the bottom one with its last car empty (a "?"), as one picture of
 * 360 × 200.
 */
[[nodiscard]] QString trainsSvg(const QList<int>& top, const QList<int>& bottom, Counter counter);
inline constexpr double trainsWidth = 360;
inline constexpr double trainsHeight = 200;

/** A 3 × 3 grid of numbers with the last one shown as "?" (value none). */
[[nodiscard]] QString numberGridSvg(const QList<std::optional<int>>& values);
inline constexpr double numberGridSide = 264;

/** Rows "a  b → c", the last row ending in "?". */
[[nodiscard]] QString arrowRowsSvg(const QList<std::array<std::optional<int>, 3>>& rows);
inline constexpr double arrowRowsWidth = 300;
[[nodiscard]] double arrowRowsHeight(int rows);

} // namespace quorla::gen
