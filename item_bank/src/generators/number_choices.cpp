// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/number_choices.h"

#include "generators/alternative_rules.h"

#include <algorithm>
#include <map>

namespace quorla::gen {

bool threeInARun(const QList<int>& choices)
{
    return std::any_of(choices.begin(), choices.end(),
                       [&](int v) { return choices.contains(v + 1) && choices.contains(v + 2); });
}

std::optional<QList<int>> rankedChoices(int key, int rank, int count, QList<int> likely, const QList<int>& spare,
                                        const std::function<bool(int)>& wrong, Rng& rng, int low, int high)
{
    if (rank < 0 || rank >= count)
        return std::nullopt;
    // Counting slips counted off from the key alone gather round it (24, 25, 26 beside 27), so
    // that the end or the middle of a run, or a number with a neighbour, points at the key. They
    // are counted off from the plausible wrong values too, taken in any order, and no three
    // choices ever count up by one.
    const int countingLow = std::max(low, 1);
    QList<int> counting;
    for (int d : {1, 2, 3, 4, 5, 6})
        for (int v : {key - d, key + d})
            if (v >= countingLow)
                counting.append(v);
    for (int w : likely)
        for (int v : {w - 1, w + 1, w - 2, w + 2})
            if (v >= countingLow && !counting.contains(v))
                counting.append(v);
    // `wrong` may try every other reading of the question, so each value is asked once.
    std::map<int, bool> isWrong;
    const auto wrongValue = [&](int v) {
        const auto known = isWrong.find(v);
        return known != isWrong.end() ? known->second : isWrong.emplace(v, wrong(v)).first->second;
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        rng.shuffle(likely);
        rng.shuffle(counting);
        const QList<int> candidates = likely + spare + counting;
        QList<int> below, above;
        QList<int> taken{key};
        for (int v : candidates) {
            if (v < low || v > high || taken.contains(v) || !wrongValue(v))
                continue;
            QList<int>& side = v < key ? below : above;
            if (side.size() >= (v < key ? rank : count - 1 - rank) || threeInARun(taken + QList<int>{v}))
                continue;
            side.append(v);
            taken.append(v);
        }
        if (below.size() != rank || above.size() != count - 1 - rank)
            continue;
        rng.shuffle(taken);
        return taken;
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
