// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/number_choices.h"

#include "generators/alternative_rules.h"

namespace quorla::gen {

std::optional<QList<int>> rankedChoices(int key, int rank, int count, QList<int> likely, const QList<int>& spare,
                                        const std::function<bool(int)>& wrong, Rng& rng, int low, int high)
{
    if (rank < 0 || rank >= count)
        return std::nullopt;
    rng.shuffle(likely);
    QList<int> candidates = likely + spare;
    const int countingLow = std::max(low, 1);
    for (int d : {1, 2, 3, 4, 5, 6})
        for (int v : {key - d, key + d})
            if (v >= countingLow)
                candidates.append(v);
    QList<int> below, above;
    for (int v : candidates) {
        if (v == key || v < low || v > high || below.contains(v) || above.contains(v) || !wrong(v))
            continue;
        QList<int>& side = v < key ? below : above;
        if (side.size() < (v < key ? rank : count - 1 - rank))
            side.append(v);
    }
    if (below.size() != rank || above.size() != count - 1 - rank)
        return std::nullopt;
    QList<int> choices = below + above;
    choices.append(key);
    rng.shuffle(choices);
    return choices;
}

QList<int> digitSlips(int key)
{
    if (key < 10)
        return {};
    QList<int> slips{key + 10, key - 10};
    if (const int turned = reversedDigits(key); turned != key && turned >= 10)
        slips.prepend(turned);
    return slips;
}

} // namespace quorla::gen
