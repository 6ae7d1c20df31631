// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/number_choices.h"

#include "generators/giveaways.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace quorla::gen {

namespace {

// How readily a value of each source is taken: plausible wrong rules before lesser ones, writing slips last.
constexpr double likelyWeight = 20;
constexpr double spareWeight = 6;
constexpr double slipWeight = 1;

constexpr int drawsPerSet = 60;

// Ranges no wider than this (pictures counted to ten or twelve) are small.
constexpr int smallRange = 20;

bool evenlySpaced(int a, int b, int c)
{
    return a + b == 2 * c || a + c == 2 * b || b + c == 2 * a;
}

/** The chance that the hub policy finds the key, which stands last in `choices`. */
double hubShare(const QList<int>& choices)
{
    QList<double> values;
    for (int v : choices)
        values.append(v);
    const QList<int> at = hubOf(values);
    if (at.isEmpty())
        return 1.0 / double(choices.size());
    return at.contains(int(choices.size()) - 1) ? 1.0 / double(at.size()) : 0.0;
}

} // namespace

QList<int> writingSlips(int value)
{
    // One off only: ten off or the digits turned round, made on a wrong value, give numbers nobody
    // reaches (41 to 31, 51 to 15 in a row of forties), and made on the key alone they point at it.
    return {value + 1, value - 1};
}

std::optional<QList<int>> rankedChoices(int key, int rank, int count, const QList<int>& likely, const QList<int>& spare,
                                        const std::function<bool(int)>& wrong, Rng& rng, int low, int high)
{
    if (rank < 0 || rank >= count)
        return std::nullopt;
    struct Candidate {
        int value;
        double weight;
    };
    QList<Candidate> pool;
    QSet<int> seen{key};
    // Writing slips count from one up: nought only where a rule gives it.
    const int slipLow = std::max(low, 1);
    const auto offer = [&](int v, double weight) {
        if (seen.contains(v) || v < (weight == slipWeight ? slipLow : low) || v > high)
            return;
        seen.insert(v);
        if (wrong(v))
            pool.append({v, weight});
    };
    for (int v : likely)
        offer(v, likelyWeight);
    for (int v : spare)
        offer(v, spareWeight);
    // Slips of the pen on what a child worked out, right or wrong: every source alike.
    QList<int> sources{key};
    for (const Candidate& c : pool)
        if (c.weight == likelyWeight)
            sources.append(c.value);
    for (int source : sources)
        for (int v : writingSlips(source))
            offer(v, slipWeight);

    const int needBelow = rank, needAbove = count - 1 - rank;
    // Most wrong values have a reason a child can see; slips only fill in. Counts to ten have few
    // reasons, and one more or one fewer is one of them.
    const int mostSlips = high - low <= smallRange ? count - 1 : count >= 5 ? 2 : 1;
    const auto onSide = [&](bool below) {
        return std::count_if(pool.begin(), pool.end(), [&](const Candidate& c) { return (c.value < key) == below; });
    };
    if (onSide(true) < needBelow || onSide(false) < needAbove)
        return std::nullopt;

    // Sets where the hub finds the key more often than a blind guess, as often, and less often:
    // one as often is taken as it is; otherwise one of each side is picked with the odds that bring
    // the item's share back to a blind guess.
    const double blind = 1.0 / count;
    std::optional<std::pair<QList<int>, double>> over, under;
    std::optional<QList<int>> even;
    for (int draw = 0; draw < drawsPerSet && !even && !(over && under); ++draw) {
        // A weighted order without repeats: each value's place in the queue is an exponential draw
        // over its weight.
        QList<std::pair<double, Candidate>> queue;
        for (const Candidate& c : pool) {
            const double u = (double(rng.below(1 << 30)) + 1.0) / double(1 << 30);
            queue.append({-std::log(u) / c.weight, c});
        }
        std::sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<int> chosen;
        int below = 0, above = 0, slips = 0;
        for (const auto& entry : queue) {
            const int v = entry.second.value;
            const bool isBelow = v < key;
            if (isBelow ? below >= needBelow : above >= needAbove)
                continue;
            const bool slip = entry.second.weight == slipWeight;
            if (slip && slips >= mostSlips)
                continue;
            // Three choices evenly spaced are the whole set, and the key's place in it is its rank.
            if (count > 3 && std::any_of(chosen.begin(), chosen.end(), [&](int other) { return evenlySpaced(key, v, other); }))
                continue;
            chosen.append(v);
            (isBelow ? below : above) += 1;
            slips += slip ? 1 : 0;
            if (below == needBelow && above == needAbove)
                break;
        }
        if (below != needBelow || above != needAbove)
            continue;
        chosen.append(key);
        const double share = hubShare(chosen);
        if (std::abs(share - blind) < 1e-9)
            even = chosen;
        else if (share > blind && !over)
            over = {chosen, share};
        else if (share < blind && !under)
            under = {chosen, share};
    }
    QList<int> choices;
    if (even) {
        choices = *even;
    } else if (over && under) {
        const double odds = (blind - under->second) / (over->second - under->second);
        choices = double(rng.below(1 << 20)) < odds * double(1 << 20) ? over->first : under->first;
    } else if (under && high - low <= smallRange) {
        // Counts to ten or so leave few wrong values: a set where the key is not the hub is taken
        // rather than none, though it misleads a child who looks for the hub.
        choices = under->first;
    } else {
        return std::nullopt;
    }
    rng.shuffle(choices);
    return choices;
}

} // namespace quorla::gen
