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
 * smallest, the middle or the largest choice no more often than any other place.
 *
 * Wrong values come from `likely` (what plausible wrong rules give on the question's own numbers:
 * a step misread, the wrong operation, a neighbour term, a rule read from one example), less often
 * from `spare` (lesser slips of reasoning), and now and then from a slip of one (at most two such
 * values where the numbers are large) made on a likely value as readily as on the key. Each lies in
 * [low, high], differs from the others and passes `wrong`, which keeps out values that another
 * reading of the question makes right.
 *
 * No three choices with the key among them are evenly spaced, so the key neither ends nor centres a
 * run; and the sets are drawn so that the key is the hub (the choice most others are one slip from,
 * see Giveaway::hub) exactly as often as a blind guess finds it. The result is shuffled; nothing
 * when no such set is found.
 */
[[nodiscard]] std::optional<QList<int>> rankedChoices(int key, int rank, int count, const QList<int>& likely,
                                                      const QList<int>& spare,
                                                      const std::function<bool(int)>& wrong, Rng& rng,
                                                      int low, int high);

/** Slips in counting or writing a number: one more or one fewer. */
[[nodiscard]] QList<int> writingSlips(int value);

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
