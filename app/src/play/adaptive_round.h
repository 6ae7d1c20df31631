// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <random>

namespace quorla {

/**
 * Chooses the questions of one practice round one at a time: each is the one whose difficulty is
 * closest to a target that rises after right answers and falls further after wrong ones, with
 * penalties that keep the round fresh (answered before, repeated pictures, repeated analogy pairs,
 * missing photographs). Ties go to a random order fixed when the round is built.
 */
class AdaptiveRound {
public:
    using HasPhotos = std::function<bool(const Item&)>;

    /**
     * `items` must not be empty. `seed` fixes the shuffle for tests; without it every round is
     * shuffled differently.
     */
    AdaptiveRound(const QList<Item>& items, HasPhotos hasPhotos, QSet<QString> seenIds, double start,
                  std::optional<quint32> seed = std::nullopt);

    /** The starting level from the child's accuracy in the section (0–100), none when never answered. */
    [[nodiscard]] static double startFor(const QList<Item>& items, std::optional<double> accuracy);

    /** Removes and returns the best item; the round must not be empty. */
    Item next();
    void answered(bool correct);

    [[nodiscard]] bool isEmpty() const { return m_pool.isEmpty(); }
    [[nodiscard]] double level() const { return m_level; }
    [[nodiscard]] int minDifficulty() const { return m_minDifficulty; }
    [[nodiscard]] int maxDifficulty() const { return m_maxDifficulty; }
    /** The pool in its current order, for tests and debugging. */
    [[nodiscard]] const QList<Item>& pool() const { return m_pool; }
    [[nodiscard]] double score(const Item& item) const;

    /** The "obj/" pictures of the item's layout cells plus its correct choice's "obj/" picture. */
    [[nodiscard]] static QSet<QString> picturesOf(const Item& item);
    /** The two picture pairs of a 2 × 2 analogy ("a|b", sorted), empty for any other item. */
    [[nodiscard]] static QSet<QString> pairsOf(const Item& item);
    /** The layout's cells, texts kept and anything else as none; empty without a cell list. */
    [[nodiscard]] static QList<std::optional<QString>> cells(const Item& item);

private:
    QList<Item> m_pool;
    QSet<QString> m_seenIds;
    std::mt19937 m_random;
    int m_minDifficulty = 0;
    int m_maxDifficulty = 0;
    double m_level = 0;
    QSet<QString> m_seenPairs;
    HasPhotos m_hasPhotos;
    QList<QSet<QString>> m_shownPictures;
};

} // namespace quorla
