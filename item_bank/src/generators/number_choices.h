// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/rng.h"

#include <QList>

#include <functional>
#include <optional>

namespace quorla::gen {

/**
 * The choices of a number question: the key and `count − 1` wrong values, `rank` of them smaller
 * than the key and the rest larger. With the rank drawn evenly (rng.below(count)) the key is the
 * smallest, the middle or the largest choice no more often than any other place, so a child who
 * guesses from the numbers alone does no better than chance.
 *
 * Wrong values come from `likely` first (what plausible wrong rules give: a neighbour, a step the
 * wrong way, the wrong operation), in a random order; then from `spare` in its order (lesser
 * slips); then from counting slips (one to six off the key, one or two off a plausible value) in
 * a random order. Each lies in [low, high] (counting slips from 1 up), differs from the others
 * and passes `wrong`, which keeps out values that another reading of the question makes right;
 * no three choices count up by one (threeInARun). The result is shuffled; nothing when one side
 * runs short.
 */
[[nodiscard]] std::optional<QList<int>> rankedChoices(int key, int rank, int count, QList<int> likely,
                                                      const QList<int>& spare,
                                                      const std::function<bool(int)>& wrong, Rng& rng,
                                                      int low, int high);

/**
 * Whether three of the choices count up by one (24, 25, 26): wrong values counted off from the
 * key line up that way, so a run's end or middle would point at the key.
 */
[[nodiscard]] bool threeInARun(const QList<int>& choices);

/** Slips in writing a number of two digits or more: the digits turned round, ten more or ten fewer. */
[[nodiscard]] QList<int> digitSlips(int key);

/**
 * Draws the key's rank evenly and calls `attempt(rank)` until it gives something (at most
 * `tries` times): the rank stays as drawn while the question's numbers are drawn again, so that
 * questions whose key is small do not push the key to the low end.
 */
template <typename Attempt> auto withDrawnRank(int count, Rng& rng, Attempt attempt, int tries = 250)
    -> decltype(attempt(0))
{
    const int rank = rng.below(count);
    for (int i = 0; i < tries; ++i)
        if (auto made = attempt(rank))
            return made;
    return {};
}

} // namespace quorla::gen
