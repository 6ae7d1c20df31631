// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/number_choices.h"

#include "generators/alternative_rules.h"

#include <algorithm>

namespace quorla::gen {

bool keyEndsRun(int key, const QList<int>& choices)
{
    QList<int> sorted = choices;
    std::sort(sorted.begin(), sorted.end());
    const auto at = std::find(sorted.begin(), sorted.end(), key);
    if (at == sorted.end())
        return false;
    const auto i = at - sorted.begin();
    const auto runs = [&](qsizetype from, int step) {
        qsizetype length = 1;
        for (qsizetype j = from + step; j >= 0 && j < sorted.size() && sorted[j] == sorted[j - step] + step; j += step)
            ++length;
        return length;
    };
    const bool leftEnd = i == 0 || sorted[i - 1] != key - 1;
    const bool rightEnd = i + 1 == sorted.size() || sorted[i + 1] != key + 1;
    return (leftEnd && runs(i, 1) >= 3) || (rightEnd && runs(i, -1) >= 3);
}

std::optional<QList<int>> rankedChoices(int key, int rank, int count, QList<int> likely, const QList<int>& spare,
                                        const std::function<bool(int)>& wrong, Rng& rng, int low, int high)
{
    if (rank < 0 || rank >= count)
        return std::nullopt;
    const int countingLow = std::max(low, 1);
    QList<int> counting;
    for (int d : {1, 2, 3, 4, 5, 6})
        for (int v : {key - d, key + d})
            if (v >= countingLow)
                counting.append(v);
    // Counting slips taken nearest first line up beside the key (24, 25, 26 beside 27), and a
    // child learns that the end of such a run is the key; the later tries take them in any order.
    for (int attempt = 0; attempt < 8; ++attempt) {
        rng.shuffle(likely);
        if (attempt > 0)
            rng.shuffle(counting);
        const QList<int> candidates = likely + spare + counting;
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
        if (keyEndsRun(key, choices))
            continue;
        rng.shuffle(choices);
        return choices;
    }
    return std::nullopt;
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
