// SPDX-License-Identifier: GPL-3.0-or-later
#include "adaptive_round.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace quorla {

namespace {

// Picks a round's questions one at a time from a shuffled pool. The constructor fixes the
// difficulty range, the starting level and the analogy pairs already met. After that, next() takes
// the item with the lowest score(), and answered() moves the level that the following scores are
// measured from.
const QString objPrefix = QStringLiteral("obj/");

// None means either that no choice has the answer's id or that the right choice has no picture;
// callers treat both alike.
std::optional<QString> answerImage(const Item& item)
{
    for (const Choice& choice : item.choices) {
        if (choice.id == item.answer)
            return choice.image;
    }
    return std::nullopt;
}

// Sorting the two names first makes a pair equal to its reverse: "b" with "a" also gives "a|b".
QString pairKey(QString a, QString b)
{
    if (b < a)
        std::swap(a, b);
    return a + QLatin1Char('|') + b;
}

} // namespace

AdaptiveRound::AdaptiveRound(const QList<Item>& items, HasPhotos hasPhotos, QSet<QString> seenIds,
                             double start, std::optional<quint32> seed)
    : m_pool(items)
    , m_seenIds(std::move(seenIds))
    , m_random(seed ? *seed : QRandomGenerator::global()->generate())
    , m_hasPhotos(std::move(hasPhotos))
{
    Q_ASSERT(!items.isEmpty());
    for (const Item& item : items) {
        // The parameter seenIds has been moved from by now, so the member must be read here.
        if (m_seenIds.contains(item.id))
            m_seenPairs.unite(pairsOf(item));
    }
    if (!items.isEmpty()) {
        const auto [least, greatest] = std::minmax_element(
            items.cbegin(), items.cend(),
            [](const Item& a, const Item& b) { return a.difficulty < b.difficulty; });
        m_minDifficulty = least->difficulty;
        m_maxDifficulty = greatest->difficulty;
    }
    // startFor() can land outside the range: if all items have difficulty 3 and accuracy is 90, it
    // gives 4, which becomes 3 here.
    m_level = std::clamp(start, double(m_minDifficulty), double(m_maxDifficulty));
    std::shuffle(m_pool.begin(), m_pool.end(), m_random);
}

// Takes the upper median: for 1, 2, 3, 4 index 2 gives 3. An accuracy of 85 then starts at 4, and
// one of 49 at 2.
double AdaptiveRound::startFor(const QList<Item>& items, std::optional<double> accuracy)
{
    QList<int> difficulties;
    difficulties.reserve(items.size());
    for (const Item& item : items)
        difficulties.append(item.difficulty);
    std::sort(difficulties.begin(), difficulties.end());
    const double median = difficulties.isEmpty() ? 0 : difficulties.at(difficulties.size() / 2);
    if (!accuracy)
        return median;
    if (*accuracy >= 85)
        return median + 1;
    if (*accuracy < 50)
        return median - 1;
    return median;
}

// Lower is better. Apart from difficulty distance, an unseen item collects at most 50 + 5 + 2 =
// 57, so it beats any seen one while its distance is below 43.
double AdaptiveRound::score(const Item& item) const
{
    double total = 0;
    if (m_seenIds.contains(item.id))
        total += 100;
    const QSet<QString> pictures = picturesOf(item);
    for (const QSet<QString>& shown : m_shownPictures) {
        // Two pictures must be shared with the same earlier question; one each from two questions
        // costs nothing. The copy is needed because intersect() changes its set.
        if (QSet<QString>(shown).intersect(pictures).size() >= 2) {
            total += 50;
            break;
        }
    }
    if (m_hasPhotos && !m_hasPhotos(item))
        total += 5;
    for (const QString& pair : pairsOf(item)) {
        if (m_seenPairs.contains(pair))
            total += 1;
    }
    total += std::abs(item.difficulty - m_level);
    return total;
}

Item AdaptiveRound::next()
{
    Q_ASSERT(!m_pool.isEmpty());
    qsizetype best = 0;
    double bestScore = score(m_pool.first());
    // Scores are worked out afresh on each call because the level and the shown pictures change
    // between calls. The strict comparison leaves ties to the shuffled order.
    for (qsizetype i = 1; i < m_pool.size(); ++i) {
        const double s = score(m_pool.at(i));
        if (s < bestScore) {
            best = i;
            bestScore = s;
        }
    }
    Item chosen = m_pool.takeAt(best);
    m_shownPictures.append(picturesOf(chosen));
    return chosen;
}

// Three right answers balance two wrong ones (+1.5 and −1.5), unless a bound cuts a move short.
void AdaptiveRound::answered(bool correct)
{
    m_level = std::clamp(correct ? m_level + 0.5 : m_level - 0.75, double(m_minDifficulty),
                         double(m_maxDifficulty));
}

QList<std::optional<QString>> AdaptiveRound::cells(const Item& item)
{
    QList<std::optional<QString>> out;
    const auto layout = item.extra.find("layout");
    if (layout == item.extra.end() || !layout->is_object())
        return out;
    const auto list = layout->find("cells");
    if (list == layout->end() || !list->is_array())
        return out;
    for (const Json& cell : *list) {
        if (cell.is_string())
            out.append(QString::fromStdString(cell.get<std::string>()));
        else
            out.append(std::nullopt);
    }
    return out;
}

QSet<QString> AdaptiveRound::picturesOf(const Item& item)
{
    QSet<QString> pictures;
    for (const auto& cell : cells(item)) {
        if (cell && cell->startsWith(objPrefix))
            pictures.insert(*cell);
    }
    const auto image = answerImage(item);
    if (image && image->startsWith(objPrefix))
        pictures.insert(*image);
    return pictures;
}

QSet<QString> AdaptiveRound::pairsOf(const Item& item)
{
    const auto all = cells(item);
    const auto answer = answerImage(item);
    // The first three cells must be texts and the answer stands in for the fourth: a, b, c with
    // answer d give "a|b" and "c|d".
    if (all.size() != 4 || !all[0] || !all[1] || !all[2] || !answer)
        return {};
    return {pairKey(*all[0], *all[1]), pairKey(*all[2], *answer)};
}

} // namespace quorla
