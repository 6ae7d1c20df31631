// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QList>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace quorla::gen {

/**
 * Ways a test-wise child may pick an answer without solving the question. Each is a whole guessing
 * policy: the child takes the choice the rule points at, shares out ties, and guesses among all
 * the choices where the rule says nothing. Done well, none of them beats a blind guess.
 */
enum class Giveaway {
    /** The choice that differs least from all the others (wrong choices made by changing the key). */
    centre,
    /**
     * The choice that differs most from all the others, over the same described features as the
     * centre: where wrong choices share their changes with one another, the key can stand alone.
     */
    oddOneOut,
    /** In a row of things that belong together, the choice that looks most like the row. */
    lookAlike,
    /** Of numbers, the one in the middle (two middle ones share). */
    middle,
    smallest,
    largest,
    /**
     * Of numbers, the one most of the others are one simple slip from (a wrong value made from the
     * key: one, two or ten off, its digits turned round, doubled, halved, squared, its square root,
     * or its neighbour in an evenly spaced run of choices).
     */
    hub,
    /** Words: rule out every choice that repeats a word of the question, guess among the rest. */
    questionWord,
    /**
     * Words: the choice with the rarest word (the lowest spoken frequency in the graded lexicon; a
     * choice of several words counts by its rarest), where every choice's words are in the lexicon.
     */
    rarestWord,
};

inline constexpr std::array<Giveaway, 9> allGiveaways{Giveaway::centre,   Giveaway::oddOneOut, Giveaway::lookAlike,
                                                     Giveaway::middle,   Giveaway::smallest,  Giveaway::largest,
                                                     Giveaway::hub,      Giveaway::questionWord, Giveaway::rarestWord};

/**
 * Whether ruling the policy's choice out helps too: a choice that is never the key is as much a
 * giveaway as one that always is, so these are kept near a blind guess from below as well.
 */
[[nodiscard]] bool rulingOutGains(Giveaway giveaway);

[[nodiscard]] std::string_view giveawayName(Giveaway giveaway);

/**
 * How often the rarest word of a word choice is said (Zipf; articles aside), as the rarest-word policy
 * reads it; none when a word is not in the lexicon or the lexicon cannot be read.
 */
[[nodiscard]] std::optional<double> choiceZipf(const QString& choice);

/**
 * For each policy that applies to the item, the chance that it finds the key (1 / choices when
 * it has nothing to go on). Reads only the choices, the stem text and the item's "model": the
 * model's "choices" (described figures, sheets, scenes, or numbers) and, for a row, its "cells".
 */
[[nodiscard]] std::map<Giveaway, double> giveawayShares(const Item& item);

/**
 * For each number, how many of the others are one simple slip from it (see Giveaway::hub), and
 * the numbers the hub policy picks: those with the most, empty when every number has as many.
 */
[[nodiscard]] QList<int> slipNeighbours(const QList<double>& values);
[[nodiscard]] QList<int> hubOf(const QList<double>& values);

/** How much two described choices differ: one for each feature (leaf value) that is not the same. */
[[nodiscard]] int describedDistance(const Json& a, const Json& b);

/** A running tally of the policies over a section, as `generateSection` keeps it. */
class GiveawayTally {
public:
    /**
     * Whether adding the item keeps every policy within a blind guess's share plus `slack` items
     * and, for a policy where ruling out gains (rulingOutGains), no more than `slackBelow` items
     * below it. Ruling a choice out gains less than picking it (the gain is shared among the
     * choices left), so a little more room is left below and fewer draws are made again.
     */
    [[nodiscard]] bool admits(const std::map<Giveaway, double>& shares, int choices, double slack = 1.0,
                              double slackBelow = 2.0) const;
    void add(const std::map<Giveaway, double>& shares, int choices);
    /** Share of the key found, in percent, per policy that applied to at least one item. */
    [[nodiscard]] std::map<Giveaway, double> percent() const;
    [[nodiscard]] double chancePercent() const;

private:
    struct Sum {
        double found = 0;
        /** What a blind guess would find over the same items. */
        double chance = 0;
        int items = 0;
    };
    std::map<Giveaway, Sum> m_sums;
    double m_chance = 0;
    int m_items = 0;
};

} // namespace quorla::gen
