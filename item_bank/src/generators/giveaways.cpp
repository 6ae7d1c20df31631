// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/giveaways.h"

#include "generators/alternative_rules.h"
#include "generators/lexicon.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace quorla::gen {

// Scores an item by how often fixed guessing rules would land on its key, and keeps running totals
// of those scores. giveawayShares locates the key, then either reads the choices as numbers and
// stops there, or compares their described structures and their words. Each rule yields a list of
// picked indices, and shareOfKey turns that list into a probability, with an empty list standing
// for a blind guess. GiveawayTally consumes the resulting maps: admits tests a candidate without
// recording it, so add has to follow for every item that is kept.
std::string_view giveawayName(Giveaway giveaway)
{
    switch (giveaway) {
    case Giveaway::centre: return "centre";
    case Giveaway::oddOneOut: return "odd one out";
    case Giveaway::lookAlike: return "look-alike";
    case Giveaway::middle: return "middle";
    case Giveaway::smallest: return "smallest";
    case Giveaway::largest: return "largest";
    case Giveaway::hub: return "hub";
    case Giveaway::questionWord: return "question word";
    case Giveaway::rarestWord: return "rarest word";
    }
    return "?";
}

// GiveawayTally::admits applies its lower limit to these three alone; a low share under another
// policy never rejects an item.
bool rulingOutGains(Giveaway giveaway)
{
    return giveaway == Giveaway::centre || giveaway == Giveaway::oddOneOut || giveaway == Giveaway::lookAlike;
}

// Recurses through objects key by key. {shape:1, size:2} against {shape:1, size:3, turn:90} gives
// 0 + 1 for the size + 1 for the missing turn = 2. A key found on one side only counts as one,
// however much is nested under it.
int describedDistance(const Json& a, const Json& b)
{
    if (a.is_object() && b.is_object()) {
        int distance = 0;
        for (const auto& [key, value] : a.items())
            distance += b.contains(key) ? describedDistance(value, b[key]) : 1;
        // Shared keys were compared in the first pass, so this one adds only the keys that a
        // lacks.
        for (const auto& [key, value] : b.items())
            distance += a.contains(key) ? 0 : 1;
        return distance;
    }
    if (a.is_array() && b.is_array()) {
        const bool structured = std::any_of(a.begin(), a.end(), [](const Json& e) { return e.is_structured(); })
                                || std::any_of(b.begin(), b.end(), [](const Json& e) { return e.is_structured(); });
        if (!structured) {
            // A position, a row of numbers: place by place.
            int distance = int(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
            // Surplus places are already counted in the length difference, so the loop stops at
            // the shorter array: [1,2,3] against [1,5] gives 1 + 1 = 2.
            for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
                distance += a[i] == b[i] ? 0 : 1;
            return distance;
        }
        // A list of parts (holes, figures in a cell): what one has and the other lacks, whatever the order.
        std::multiset<std::string> left, right;
        // Serialised text gives the parts an order, and a multiset keeps repeats. [A,A,B] against
        // [A,C] leaves A, B and C, so 3; a part that was changed rather than added therefore
        // counts twice, once from each side.
        for (const auto& e : a)
            left.insert(e.dump());
        for (const auto& e : b)
            right.insert(e.dump());
        std::vector<std::string> onlyOne;
        std::set_symmetric_difference(left.begin(), left.end(), right.begin(), right.end(),
                                      std::back_inserter(onlyOne));
        return int(onlyOne.size());
    }
    // Reached by plain values and by mismatched kinds, such as an object against an array; either
    // way the difference is at most one.
    return a == b ? 0 : 1;
}

namespace {

/** The share of the key when a child picks uniformly among `picked` (all choices when empty). */
double shareOfKey(const QList<int>& picked, int key, int choices)
{
    if (picked.isEmpty())
        return 1.0 / choices;
    // With four choices, a pick of two that includes the key gives 0.5; a pick without it gives 0,
    // which is worse than the blind 0.25.
    return picked.contains(key) ? 1.0 / double(picked.size()) : 0.0;
}

/** The indices whose score is lowest; empty when every choice scores the same. */
QList<int> lowest(const QList<double>& scores)
{
    // The minimum is dereferenced at once, so the list must hold at least one score.
    const double best = *std::min_element(scores.begin(), scores.end());
    QList<int> at;
    for (int i = 0; i < scores.size(); ++i)
        if (scores[i] <= best + 1e-9)
            at.append(i);
    // A full tie tells the child nothing, so it becomes the empty list that shareOfKey reads as a
    // blind guess: [2,2,5] gives {0,1}, [3,3,3] gives {}.
    return at.size() == scores.size() ? QList<int>{} : at;
}

// The whole text has to be a number or a simple fraction: "3/4" gives 0.75, while "5 cm" gives
// nothing.
std::optional<double> numberIn(const QString& text)
{
    static const QRegularExpression fraction(QStringLiteral(R"(^\s*(-?\d+)\s*/\s*(\d+)\s*$)"));
    bool ok = false;
    const double whole = text.trimmed().toDouble(&ok);
    if (ok)
        return whole;
    // toInt returns 0 for a zero denominator and also for one too large for an int, so both end as
    // "no number" and the division never sees zero.
    if (const auto m = fraction.match(text); m.hasMatch() && m.captured(2).toInt() != 0)
        return m.captured(1).toDouble() / m.captured(2).toDouble();
    return std::nullopt;
}

/** The numbers the choices stand for, from the model or from the choice texts; empty when not numbers. */
QList<double> numbersOf(const Item& item, const Json* described)
{
    QList<double> values;
    if (described && !described->empty()
        && std::all_of(described->begin(), described->end(), [](const Json& e) { return e.is_number(); })) {
        for (const auto& e : *described)
            values.append(e.get<double>());
        return values;
    }
    // One choice that is not a number discards the whole list; giveawayShares then sees a size
    // other than n and moves on to the other policies.
    for (const auto& choice : item.choices) {
        const auto value = choice.text ? numberIn(*choice.text) : std::nullopt;
        if (!value)
            return {};
        values.append(*value);
    }
    return values;
}

// Lower-cased and without repeats, so lookups ignore case and word order. An apostrophe ending
// stays with its word: "The dog's bowl" gives the, dog's and bowl.
QSet<QString> wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[a-z]+)?"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.insert(it.next().captured().toLower());
    return words;
}

/** Whether a choice's word stands in the question, also as a plural or singular. */
bool echoes(const QString& choice, const QSet<QString>& question)
{
    const QSet<QString> words = wordsOf(choice);
    // A choice without letters, such as "12", repeats nothing; without this test the loop below
    // would pass it as an echo.
    if (words.isEmpty())
        return false;
    for (const QString& w : words) {
        // Both directions are covered: "box" is found through "boxes", and "cats" through "cat".
        const bool found = question.contains(w) || question.contains(w + u's') || question.contains(w + QStringLiteral("es"))
                           || (w.endsWith(u's') && question.contains(w.chopped(1)));
        if (!found)
            return false;
    }
    return true;
}

bool same(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

/** Whether one of two numbers is a slip away from the other, leaving evenly spaced runs aside. */
bool oneSlipApart(double a, double b)
{
    // Equal values must leave here, or 0 would pass as its own double and 1 as its own square.
    if (same(a, b))
        return false;
    const double apart = std::abs(a - b);
    if (same(apart, 1) || same(apart, 2) || same(apart, 10))
        return true;
    if (same(a, 2 * b) || same(b, 2 * a) || same(a, b * b) || same(b, a * a))
        return true;
    // The bound keeps the conversion to int in range, and fractions and negative numbers have no
    // digits to turn round here.
    const auto whole = [](double v) { return v >= 0 && v < 1e6 && same(v, std::round(v)); };
    if (whole(a) && whole(b) && std::max(a, b) >= 10) {
        const int x = int(std::lround(a)), y = int(std::lround(b));
        return reversedDigits(x) == y || reversedDigits(y) == x;
    }
    return false;
}

/** The indices whose score is highest; empty when every choice scores the same. */
QList<int> highest(const QList<int>& scores)
{
    // Negating the scores lets lowest supply the same handling of ties and of full ties.
    QList<double> negated;
    for (int s : scores)
        negated.append(-double(s));
    return lowest(negated);
}

/** How often the rarest word of a choice is said (articles aside); none when a word is not in the lexicon. */
std::optional<double> rarestZipf(const Lexicon& lexicon, const QString& choice)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    std::optional<double> rarest;
    for (auto it = word.globalMatch(choice); it.hasNext();) {
        const QString w = it.next().captured().toLower();
        if (w == u"a" || w == u"an" || w == u"the")
            continue;
        const auto zipf = lexicon.zipf(w);
        // One unknown word leaves the whole choice unscored, since that word might be the rarest
        // of all.
        if (!zipf)
            return std::nullopt;
        rarest = rarest ? std::min(*rarest, *zipf) : *zipf;
    }
    // Still empty when the choice held only articles or no letters.
    return rarest;
}

} // namespace

QList<int> slipNeighbours(const QList<double>& values)
{
    const int n = int(values.size());
    // A table of links rather than running counts, so a pair joined by both a slip and an even run
    // counts once. For 4, 8, 12 the doubling links 4 with 8 and the even spacing links 8 with
    // both, giving 1, 2, 1.
    std::vector<std::vector<char>> linked(std::size_t(n), std::vector<char>(std::size_t(n), 0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && oneSlipApart(values[i], values[j]))
                linked[i][j] = 1;
    // Three choices evenly spaced: the middle one is a step from each end.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                if (i != j && j != k && i != k && !same(values[i], values[j])
                    && same(values[j] - values[i], values[k] - values[j]))
                    linked[i][j] = linked[j][i] = linked[j][k] = linked[k][j] = 1;
    QList<int> counts;
    for (const auto& row : linked)
        counts.append(int(std::count(row.begin(), row.end(), 1)));
    return counts;
}

QList<int> hubOf(const QList<double>& values)
{
    // The guard is needed because lowest cannot take an empty list. 4, 8, 12 gives {1}; 1, 2, 3
    // are all within two of each other, tie at two links each, and give {}.
    return values.isEmpty() ? QList<int>{} : highest(slipNeighbours(values));
}

std::optional<double> choiceZipf(const QString& choice)
{
    const Lexicon* lexicon = Lexicon::sharedOrNone();
    return lexicon ? rarestZipf(*lexicon, choice) : std::nullopt;
}

std::map<Giveaway, double> giveawayShares(const Item& item)
{
    std::map<Giveaway, double> shares;
    const int n = int(item.choices.size());
    int key = -1;
    for (int i = 0; i < n; ++i)
        if (item.choices[i].id == item.answer)
            key = i;
    // An empty map means that no policy applies, which differs from a share of 1 / n; admits
    // accepts it without a test.
    if (n < 2 || key < 0)
        return shares;
    const Json* model = item.extra.is_object() && item.extra.contains("model") && item.extra["model"].is_object()
                            ? &item.extra["model"]
                            : nullptr;
    // Described choices are matched to item.choices by index, so a list of another length is
    // ignored entirely.
    const Json* described = model && model->contains("choices") && (*model)["choices"].is_array()
                                    && (*model)["choices"].size() == std::size_t(n)
                                ? &(*model)["choices"]
                                : nullptr;

    if (const QList<double> values = numbersOf(item, described); values.size() == n) {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // Exact comparison is enough, as the sorted numbers are copies of these values. Equal
        // numbers are all picked and share the guess.
        const auto at = [&](double value) {
            QList<int> picked;
            for (int i = 0; i < n; ++i)
                if (values[i] == value)
                    picked.append(i);
            return picked;
        };
        shares[Giveaway::smallest] = shareOfKey(at(sorted.front()), key, n);
        shares[Giveaway::largest] = shareOfKey(at(sorted.back()), key, n);
        // For 2, 5, 7, 9 this takes 7 and then 5, so a key of 5 scores 0.5. The contains test
        // keeps an index from entering twice when both middle values are equal.
        QList<int> middle = at(sorted[n / 2]);
        if (n % 2 == 0)
            for (int i : at(sorted[n / 2 - 1]))
                if (!middle.contains(i))
                    middle.append(i);
        shares[Giveaway::middle] = shareOfKey(middle, key, n);
        shares[Giveaway::hub] = shareOfKey(hubOf(values), key, n);
        return shares;
    }

    if (described && std::all_of(described->begin(), described->end(), [](const Json& e) { return e.is_structured(); })) {
        // Sums each choice's distance to all the others; its distance to itself is 0. If three
        // wrong choices each change a different single feature of the key, the key sums to 3 and
        // the others to 1 + 2 + 2 = 5, so centre scores 1 and oddOneOut 0.
        QList<double> apart(n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                apart[i] += describedDistance((*described)[std::size_t(i)], (*described)[std::size_t(j)]);
        shares[Giveaway::centre] = shareOfKey(lowest(apart), key, n);
        QList<double> alike;
        for (double sum : apart)
            alike.append(-sum);
        shares[Giveaway::oddOneOut] = shareOfKey(lowest(alike), key, n);

        const Json* layout = item.layout();
        const bool row = layout && layout->is_object() && layout->value("type", std::string()) == "row";
        // model needs no null test here, because described is only set when model is. A null cell
        // adds one to every choice and leaves their ranking as it was.
        if (row && model->contains("cells") && (*model)["cells"].is_array() && !(*model)["cells"].empty()) {
            QList<double> unlike(n, 0.0);
            for (int i = 0; i < n; ++i)
                for (const auto& cell : (*model)["cells"])
                    unlike[i] += describedDistance((*described)[std::size_t(i)], cell);
            shares[Giveaway::lookAlike] = shareOfKey(lowest(unlike), key, n);
        }
    }

    const bool allText = std::all_of(item.choices.begin(), item.choices.end(),
                                     [](const Choice& c) { return c.text && !c.text->trimmed().isEmpty(); });
    if (allText && item.stem.text) {
        const QSet<QString> question = wordsOf(*item.stem.text);
        QList<int> kept;
        for (int i = 0; i < n; ++i)
            if (!echoes(*item.choices[i].text, question))
                kept.append(i);
        // Nothing ruled out and everything ruled out both end as a blind guess. If one choice of
        // four echoes the question, a key among the other three scores 1/3, and a key that echoes
        // scores 0.
        shares[Giveaway::questionWord] = shareOfKey(kept.size() == n ? QList<int>{} : kept, key, n);
        {
            QList<double> zipfs;
            for (const Choice& c : item.choices)
                if (const auto zipf = choiceZipf(*c.text))
                    zipfs.append(*zipf);
            // Unscored choices leave no gap in the list, so its positions match the choice indices
            // only when all n were scored.
            if (zipfs.size() == n)
                shares[Giveaway::rarestWord] = shareOfKey(lowest(zipfs), key, n);
        }
    }
    return shares;
}

bool GiveawayTally::admits(const std::map<Giveaway, double>& shares, int choices, double slack, double slackBelow) const
{
    for (const auto& [giveaway, share] : shares) {
        const auto found = m_sums.find(giveaway);
        const Sum sum = found == m_sums.end() ? Sum{} : found->second;
        // Only an item that raises the policy above chance is tested. With four choices and slack
        // 1, a first hit passes (1 against 1.25), but a second in a row fails (2 against 1.5).
        if (share > 1.0 / choices && sum.found + share > sum.chance + 1.0 / choices + slack)
            return false;
        // With four choices and slackBelow 2, eight misses in a row pass, the eighth exactly on
        // the limit (0 against 1.75 + 0.25 - 2); the ninth is refused.
        if (share < 1.0 / choices && rulingOutGains(giveaway) && sum.found + share < sum.chance + 1.0 / choices - slackBelow)
            return false;
    }
    return true;
}

void GiveawayTally::add(const std::map<Giveaway, double>& shares, int choices)
{
    for (const auto& [giveaway, share] : shares) {
        Sum& sum = m_sums[giveaway];
        sum.found += share;
        // Chance is summed per policy, so one that applies to few items is compared with a blind
        // guess over those items alone.
        sum.chance += 1.0 / choices;
        ++sum.items;
    }
    // Counted once per item, even when no policy applied and shares is empty.
    m_chance += 1.0 / choices;
    ++m_items;
}

std::map<Giveaway, double> GiveawayTally::percent() const
{
    std::map<Giveaway, double> out;
    for (const auto& [giveaway, sum] : m_sums)
        if (sum.items > 0)
            out[giveaway] = 100.0 * sum.found / sum.items;
    return out;
}

double GiveawayTally::chancePercent() const
{
    // Averages over items that may differ in size: one with four choices and one with five give
    // (0.25 + 0.2) / 2, or 22.5 percent.
    return m_items > 0 ? 100.0 * m_chance / m_items : 0.0;
}

} // namespace quorla::gen
