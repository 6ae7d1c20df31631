// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The difficulty model: what grows with a pack's grade (0 for kindergarten to 8) and with an
// item's difficulty (d1 easy to d5 hard) within the pack. The kinds take their demands from here,
// and `quorla-content report` reads the measures back out of the items (Kind::measure), so a
// reviewer sees the levels climb.
//
// Figure analogies, matrices, classification and series: attributes that change (or, in a
// classification, that the group shares) at once.
//     grades K–1: d1–3 one, d4–5 two          grades 2–4: d1 one, d2–4 two, d5 three
//     grades 5–6: d1–2 two, d3–5 three        grades 7–8: d1 two, d2–4 three, d5 four (series: three)
//   Figure grids (pattern matrix, serial reasoning): the difficulty's plan of rules, one step
//   harder from grade 5 and another from grade 7.
// Number puzzles for readers, by tier: grades 3–4 d1–d5 tiers 1–5; grades 5–6 4, 5, 5, 6, 7;
// grades 7–8 6, 7, 8, 8, 9, so that a level's easiest puzzle is harder than the middle of the
// level below:
//     1  a + ? = b        2  ? − b = c        3  a × ? = c        4  ? + a = b + c
//     5  a × ? − b = c, ? ÷ a + b = c         6  a × ? + b = c × d − e
//     7  a × ? − b = c × ? + d   (the unknown on both sides)
//     8  a × ? − b = c × ? + d × e            9  a × ? + b × c = d × ? + e × f
//   measured as operands, steps (operations) and unknowns.
// Picture analogies for pre-readers: near-miss wrong choices of three (two with three choices):
//     K: d1 1, d2 1, d3 2, d4 2, d5 3    grade 1: 1, 2, 2, 3, 3    grade 2: 2, 2, 3, 3, 3
//     (two wrong choices: K d1–3 one, then two; grades 1–2 d1 one, then two)
// Aural reasoning: clues. d1 one at kindergarten, else two; d2–3 two; d4–5 three.
// Sentence arrangement: words in the sentence (see sentenceLength) and clauses, 5 words at
//   grade 3 d1 to 12–14 words with two clauses at grades 7–8 d5.
// Reader word questions (antonyms, verbal analogies, verbal classification):
//   word tier: see "Word kinds" below.
//   near misses (wrong choices tied to the question's words by another relation, or from their
//   word family or a neighbouring one), of four wrong choices:
//     grades 3–4: d1 1, d2 1, d3 2, d4 2, d5 3    grades 5–6: 1, 2, 2, 3, 4    grades 7–8: 2, 2, 3, 4, 4
#include <algorithm>
#include <array>
#include <utility>

namespace quorla::gen::difficulty {

/** How many attributes of a figure change at once (or a group shares) in figure items. */
[[nodiscard]] inline int attributesChanged(int grade, int level)
{
    if (grade <= 1)
        return level <= 3 ? 1 : 2;
    if (grade <= 4)
        return level <= 1 ? 1 : level <= 4 ? 2 : 3;
    if (grade <= 6)
        return level <= 2 ? 2 : 3;
    return level <= 1 ? 2 : level <= 4 ? 3 : 4;
}

/** The number-puzzle tier of the table above, 1 to 9. */
[[nodiscard]] inline int equationTier(int grade, int level)
{
    static constexpr int byBand[3][5] = {{1, 2, 3, 4, 5}, {4, 5, 5, 6, 7}, {6, 7, 8, 8, 9}};
    const int band = grade >= 7 ? 2 : grade >= 5 ? 1 : 0;
    return byBand[band][std::clamp(level, 1, 5) - 1];
}

/** How many clues a spoken riddle gives. */
[[nodiscard]] inline int clues(int grade, int level)
{
    if (level <= 1)
        return grade == 0 ? 1 : 2;
    return level <= 3 ? 2 : 3;
}

/**
 * How many wrong choices of a reader's word question are near misses (tied to the question's
 * words another way, or of one family with them or with the answer); the rest are words of the
 * level with nothing to do with the question.
 */
[[nodiscard]] inline int nearMisses(int grade, int level, int wrongChoices)
{
    if (grade < 3)
        return 0;
    static constexpr int byBand[3][5] = {{1, 1, 2, 2, 3}, {1, 2, 2, 3, 4}, {2, 2, 3, 4, 4}};
    const int band = grade >= 7 ? 2 : grade >= 5 ? 1 : 0;
    return std::min(wrongChoices, byBand[band][std::clamp(level, 1, 5) - 1]);
}

/**
 * How many wrong choices of a pre-reader's picture analogy are near misses (the first pair's
 * answer, things of the third picture's family, things of the answer's kind that plainly do not
 * fit); the rest are things of other kinds.
 */
[[nodiscard]] inline int pictureNearMisses(int grade, int level, int wrongChoices)
{
    static constexpr int byGrade[3][5] = {{1, 1, 2, 2, 3}, {1, 2, 2, 3, 3}, {2, 2, 3, 3, 3}};
    const int wanted = byGrade[std::clamp(grade, 0, 2)][std::clamp(level, 1, 5) - 1];
    // With only two wrong pictures: one near miss on the easier items (up to difficulty 3 in
    // kindergarten, difficulty 1 later), then both.
    if (wrongChoices <= 2)
        return std::min(wrongChoices, level <= (grade == 0 ? 3 : 1) ? 1 : 2);
    return std::min(wrongChoices, wanted);
}

/** Whether a reader's word question asks for words of the grade's own band rather than younger ones. */
[[nodiscard]] inline bool ownBandWords(int grade, int level)
{
    return grade <= 4 || level >= 3;
}

/**
 * The shortest and longest sentence of a sentence arrangement, by tier = d, d + 1 from grade 5,
 * d + 2 from grade 7: 1 five words, 2 seven (a place or a tool), 3 eight or nine (a reason
 * begins), 4 nine or ten, 5 ten or eleven, 6 eleven or twelve, 7 twelve or more (two clauses).
 */
[[nodiscard]] inline std::pair<int, int> sentenceLength(int grade, int level)
{
    const int tier = std::clamp(level + (grade >= 7 ? 2 : grade >= 5 ? 1 : 0), 1, 7);
    static constexpr std::pair<int, int> lengths[] = {{5, 5}, {7, 7}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 14}};
    return lengths[tier - 1];
}

} // namespace quorla::gen::difficulty

// --- Number kinds ---
//
// Number series, number analogies, numeric inference, number matrices and arithmetic stories for
// readers take a rule tier from numberRuleTier: grades 3–4 d1–d5 tiers 1–5; grades 5–6
// 4, 5, 5, 6, 7; grades 7–8 5, 6, 7, 8, 9. Each is measured as steps: the operations a child works
// to make one number from the ones it depends on, read back from the numbers shown (the simplest
// rule that fits them), so the measure is what the child faces whatever the generator meant.
//   series     1 +k    2 −k, ×2    3 steps growing by one, up a / down b    4 ×m ± 1, two rows
//              woven    5 each the two before added, steps growing by 2–3    6–9 three steps
//              taking turns (seven numbers), steps that grow by growing amounts; bigger numbers
//              steps by tier: 1 1 2 2 2 3 3 3 3
//   analogies  1 +k    2 −k    3 ×k, ÷k    4 ×m ± c    5 ×m ± c, m up to 5    6 x × x ± c
//              7–9 m × x × x ± c, from 8 also x × x × x ± c (three example pairs for these)
//              steps by tier: 1 1 1 2 2 2 3 3 3
//   inference  1 a + b    2 a − b    3 a × b    4 a + b ± k, 2a + b    5 a × b ± k    6 (a + b) × 2
//              7–9 a × b + a + b, (a + b) × 2 ± k (three example rows from tier 6)
//              steps by tier: 1 1 1 2 2 2 3 3 3
//   matrix     1 rows +k    2 columns +k    3 a + b = c, a × b = c    4 rows adding up to one sum
//              5 (a + b) × 2 = c    6 a × b ± k = c    7–9 a × b + a + b = c, (a + b) × 2 ± k = c
//              steps by tier: 1 1 1 2 2 2 3 3 3
//   stories    1 add or take away    2 groups of    3 sharing    4 add then take away
//              5 groups, then share    6 groups, then add or take away    7–9 three steps
//              steps by tier: 1 1 1 2 2 2 3 3 3
//   So d5 takes more steps than d1 in every band, and a band's d1 at least the steps of the
//   middle of the band below (numbers grow with the grade too).
// Pre-readers, on the same steps scale: bead strings one step (more or fewer each time) up to d3,
//   two steps taking turns at d5 (and at d4 from grade 1, half of d4 in kindergarten); spoken
//   stories one step, two from d5 (from d4 at grades 1–2).
// Counting analogies for pre-readers: change (things added or taken away), by grade
//     K: d1 1, d2 1, d3 2, d4 3, d5 4    grade 1: 1, 2, 3, 4, 5    grade 2: 2, 3, 4, 5, 6
// Number puzzles at grades 3–4: half of the d5 puzzles hold the unknown twice
//   (? + ? + a = b + c: double a number, the first step to 2 × ?), so unknowns rise there too.
//   Their operands count every term, each place of the unknown included (a train's empty car
//   too: the trains are measured as the sum they show, top cars = bottom cars + the empty car),
//   so the unknown on both sides (tier 7) counts as much as the numbers it replaces.

namespace quorla::gen::difficulty {

/** The rule tier of a reader's number question (series, analogies, inference, matrix, story), 1 to 9. */
[[nodiscard]] inline int numberRuleTier(int grade, int level)
{
    static constexpr int byBand[3][5] = {{1, 2, 3, 4, 5}, {4, 5, 5, 6, 7}, {5, 6, 7, 8, 9}};
    const int band = grade >= 7 ? 2 : grade >= 5 ? 1 : 0;
    return byBand[band][std::clamp(level, 1, 5) - 1];
}

/** Things added or taken away in a pre-reader's counting analogy. */
[[nodiscard]] inline int countingChange(int grade, int level)
{
    static constexpr int byGrade[3][5] = {{1, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}};
    return byGrade[std::clamp(grade, 0, 2)][std::clamp(level, 1, 5) - 1];
}

/** Whether a pre-reader's number row or spoken story takes two steps rather than one. */
[[nodiscard]] inline bool twoStepsForPreReaders(int grade, int level, bool coin)
{
    if (level >= 5)
        return true;
    return level == 4 && (grade >= 1 || coin);
}

} // namespace quorla::gen::difficulty

// --- Pictures and space ---
//
// Each of these kinds climbs a ladder of tiers; a pack's grade moves its difficulties 1–5 up the
// ladder, so that d5 within a pack is harder than d1 and the oldest pack harder than the youngest.
//
// Paper folding, by grade and difficulty; measured as folds, holes (punched through the folded
// paper) and foldDirections (how many ways the fold lines run: across, down, corner to corner):
//     K            one fold, round holes: d1 one hole, d2 one hole and a corner may be folded over,
//                  d3 one or two holes, d4–5 two holes (a corner may be folded over)
//     grade 1      the same, a step on: d1 one hole (corner), d2–3 one or two, d4–5 two
//     grade 2      round holes; d1–3 one fold with one or two holes, d4–5 two folds
//     grades 3–4   squares and pointed holes besides circles; d1 one fold, d2–5 two folds,
//                  holes 1–2 to 2–3, two ways of folding from d3
//     grade 5      two folds at every difficulty, holes 1–2 to 3
//     grade 6      two folds at d1–2, three from d3
//     grades 7–8   two folds at d1, three from d2, three ways of folding at d4–5
//   (1–2: one item in two has the larger number). A single fold may run corner to corner where
//   the plan allows it; with three ways of folding the last fold does. Blue-and-yellow levels
//   have circles and triangles only. Holes are smaller on paper folded three times.
// Spatial visualization (NNAT C–F): rows of designs put together; by difficulty, side by side
// (two halves) at d1, two laid one over the other at d2–3, and at d4–5 three laid together or,
// from grade 3, the first turned before it is laid on the second (a half turn at grade 3–4 d4,
// a quarter turn from there on; from grade 5 at d5 the turned one is laid on two others).
// Parts per design (coloured corners and triangles, dots, lines) by tier = d + a step at grades
// 3, 5 and 7: 1–2, 2, 2–3, 3, 3–4, 4, 4–5, 4–5 (one fewer when three are laid together; three
// at most in a half).
// Measured as moves (pictures put together after the first, and a turn: a half turn counts one,
// a quarter turn two) and marks (coloured parts, lines and dots of the answer).
// Pattern completion (NNAT A–E), tier = d + grade (K 0 to grade 4); measured as patternTiles
// (different squares in the repeating block) and nearMisses (wrong pieces, of four, that differ
// from the right one in a single square):
//     tier          1  2  3  4  5  6  7  8  9
//     patternTiles  2  2  3  4  6  6  9  9  9     (slanting from tier 2, marks on the squares from 4)
//     nearMisses    0  1  1  2  2  3  3  4  4
// Picture classification (pre-readers), tier = d + grade (K 0 to grade 2); measured as ruleLevel
// (1 a whole kind such as animals, 2 a family such as farm animals, 3 where things live or what
// they can do) and nearMisses (wrong choices of the answer's own kind, of two or three):
//     tier        1  2  3    4      5  6  7
//     ruleLevel   1  2  2–3  2–3    3  3  3
//     nearMisses  0  0  1    1      2  2  3
// Picture series (OLSAT A): attributes that change at once as attributesChanged (K: d1–3 one,
//   d4–5 two); nearMisses, wrong choices that show the row's own thing rather than another,
//   of three: d1 1, d2 1, d3 2, d4 2, d5 3, one more for each grade after kindergarten.
// Following directions (OLSAT A–C), tier = d + grade; measured as clues (position sentences that
// must all hold) and nearMisses (wrong pictures, of three, in which every sentence holds or holds
// with one thing changed or two swapped: the cat below the ball for "the cat is above the ball"):
//     tier        1  2  3  4  5  6  7
//     clues       1  1  1  2  2  2  3      (three sentences name four things)
//     nearMisses  0  1  1  2  2  3  3

namespace quorla::gen::difficulty {

/** How a paper-folding question of a grade and difficulty is made. */
struct FoldPlan {
    int folds = 1;
    /** Holes punched; one more in `extraHolePercent` of the items. */
    int holes = 1;
    int extraHolePercent = 0;
    /** How many ways the fold lines run; one more in `extraDirectionPercent` of the items. */
    int directions = 1;
    int extraDirectionPercent = 0;
    /** Whether a single fold may run corner to corner. */
    bool cornerFold = false;
    /** Squares and triangles besides circles. */
    bool shapes = false;
};

[[nodiscard]] inline FoldPlan foldPlan(int grade, int level)
{
    // folds, holes, extra hole %, directions, extra direction %, corner fold, shapes
    static constexpr FoldPlan byBand[7][5] = {
        // kindergarten
        {{1, 1, 0, 1, 0, false, false}, {1, 1, 0, 1, 0, true, false}, {1, 1, 50, 1, 0, false, false},
         {1, 2, 0, 1, 0, true, false}, {1, 2, 0, 1, 0, true, false}},
        // grade 1
        {{1, 1, 0, 1, 0, true, false}, {1, 1, 50, 1, 0, false, false}, {1, 1, 50, 1, 0, true, false},
         {1, 2, 0, 1, 0, true, false}, {1, 2, 0, 1, 0, true, false}},
        // grade 2
        {{1, 1, 0, 1, 0, true, false}, {1, 1, 50, 1, 0, true, false}, {1, 2, 0, 1, 0, true, false},
         {2, 1, 0, 1, 0, false, false}, {2, 1, 50, 1, 50, false, false}},
        // grades 3–4
        {{1, 2, 0, 1, 0, true, true}, {2, 1, 50, 1, 0, false, true}, {2, 1, 50, 2, 0, false, true},
         {2, 2, 0, 2, 0, false, true}, {2, 2, 50, 2, 0, false, true}},
        // grade 5
        {{2, 1, 50, 1, 0, false, true}, {2, 1, 50, 2, 0, false, true}, {2, 2, 0, 2, 0, false, true},
         {2, 2, 50, 2, 0, false, true}, {2, 3, 0, 2, 0, false, true}},
        // grade 6
        {{2, 2, 0, 2, 0, false, true}, {2, 2, 50, 2, 0, false, true}, {3, 2, 0, 2, 0, false, true},
         {3, 2, 0, 2, 50, false, true}, {3, 2, 50, 3, 0, false, true}},
        // grades 7–8
        {{2, 2, 0, 2, 0, false, true}, {3, 2, 0, 2, 0, false, true}, {3, 2, 0, 2, 50, false, true},
         {3, 2, 50, 3, 0, false, true}, {3, 3, 0, 3, 0, false, true}},
    };
    static constexpr int bandOfGrade[9] = {0, 1, 2, 3, 3, 4, 5, 6, 6};
    return byBand[bandOfGrade[std::clamp(grade, 0, 8)]][std::clamp(level, 1, 5) - 1];
}

/** How a spatial-visualization row puts its designs together. */
enum class CombineRule { side, overlay, turn };

/** How a spatial-visualization question of a grade and difficulty is made. */
struct CombinePlan {
    CombineRule rule = CombineRule::side;
    /** Designs put together in a row: two or three. */
    int pieces = 2;
    /** Quarter turns, clockwise, the first design of a turn row takes: drawn from these. */
    std::array<int, 3> turns{0, 0, 0};
    int turnChoices = 0;
    /** Side by side: whether the halves may be cut corner to corner, and whether the first half may be the right or bottom one. */
    bool slantedCuts = false;
    bool anyFirstHalf = false;
    /** Parts per design. */
    int partsMin = 1;
    int partsMax = 2;
    /** Kinds of part that may appear: 0 corners and triangles, 1 dots as well, 2 lines as well, 3 small triangles as well. */
    int partKinds = 0;
};

[[nodiscard]] inline CombinePlan combinePlan(int grade, int level)
{
    const int d = std::clamp(level, 1, 5);
    const int step = (grade >= 3 ? 1 : 0) + (grade >= 5 ? 1 : 0) + (grade >= 7 ? 1 : 0);
    const int tier = d + step;
    static constexpr int partsMin[8] = {1, 2, 2, 3, 3, 4, 4, 4};
    static constexpr int partsMax[8] = {2, 2, 3, 3, 4, 4, 5, 5};
    CombinePlan plan;
    plan.partsMin = partsMin[tier - 1];
    plan.partsMax = partsMax[tier - 1];
    plan.partKinds = std::min(3, tier - 1);
    if (d == 1) {
        plan.rule = CombineRule::side;
        plan.anyFirstHalf = step >= 1;
        plan.slantedCuts = step >= 2;
    } else if (d <= 3) {
        plan.rule = CombineRule::overlay;
    } else if (step == 0) {
        plan.rule = CombineRule::overlay;
        plan.pieces = 3;
    } else {
        plan.rule = CombineRule::turn;
        if (d == 4 && step == 1) {
            plan.turns = {2, 0, 0};
            plan.turnChoices = 1;
        } else {
            plan.turns = {1, 3, 2};
            plan.turnChoices = d == 4 ? 3 : 2;
        }
        plan.pieces = d == 5 && step >= 2 ? 3 : 2;
    }
    if (plan.pieces == 3) {
        plan.partsMin = std::max(1, plan.partsMin - 1);
        plan.partsMax = std::max(1, plan.partsMax - 1);
    }
    return plan;
}

/** How a pattern-completion design of a tier repeats. */
struct PatternPlan {
    /** The repeating block: `across` squares by `down` squares. */
    int across = 2;
    int down = 1;
    /** Each row starts this many squares further on (this many or one fewer when `slantChoice`). */
    int slant = 0;
    bool slantChoice = false;
    /** Dots and corner triangles on the squares. */
    bool marks = false;
    /** Wrong pieces that differ from the right one in one square. */
    int nearMisses = 0;
};

[[nodiscard]] inline PatternPlan patternPlan(int grade, int level)
{
    static constexpr PatternPlan byTier[9] = {
        {2, 1, 0, false, false, 0}, {2, 1, 1, false, false, 1}, {3, 1, 2, true, false, 1},
        {2, 2, 1, true, true, 2},   {3, 2, 2, true, true, 2},   {3, 2, 2, true, true, 3},
        {3, 3, 2, true, true, 3},   {3, 3, 2, true, true, 4},   {3, 3, 2, true, true, 4},
    };
    return byTier[std::clamp(std::clamp(level, 1, 5) + std::clamp(grade, 0, 8), 1, 9) - 1];
}

/** The tier of a pre-reader's picture classification or following directions: d + grade, 1 to 7. */
[[nodiscard]] inline int preReaderTier(int grade, int level)
{
    return std::clamp(std::clamp(level, 1, 5) + std::clamp(grade, 0, 2), 1, 7);
}

/** The rules a picture classification may rest on: 1 a whole kind, 2 a family, 3 home or ability. */
[[nodiscard]] inline std::pair<int, int> classificationRuleLevels(int grade, int level)
{
    static constexpr std::pair<int, int> byTier[7] = {{1, 1}, {2, 2}, {2, 3}, {2, 3}, {3, 3}, {3, 3}, {3, 3}};
    return byTier[preReaderTier(grade, level) - 1];
}

/** Wrong choices of a picture classification that are of the answer's own kind. */
[[nodiscard]] inline int classificationNearMisses(int grade, int level, int wrongChoices)
{
    static constexpr int byTier[7] = {0, 0, 1, 1, 2, 2, 3};
    return std::min(wrongChoices, byTier[preReaderTier(grade, level) - 1]);
}

/** Wrong choices of a picture series that show the row's own thing. */
[[nodiscard]] inline int seriesNearMisses(int grade, int level, int wrongChoices)
{
    static constexpr int byLevel[5] = {1, 1, 2, 2, 3};
    return std::min(wrongChoices, byLevel[std::clamp(level, 1, 5) - 1] + std::clamp(grade, 0, 2));
}

/** Position sentences of a following-directions question. */
[[nodiscard]] inline int directionClues(int grade, int level)
{
    static constexpr int byTier[7] = {1, 1, 1, 2, 2, 2, 3};
    return byTier[preReaderTier(grade, level) - 1];
}

/** Wrong pictures of a following-directions question that nearly fit the sentences. */
[[nodiscard]] inline int directionNearMisses(int grade, int level, int wrongChoices)
{
    static constexpr int byTier[7] = {0, 1, 1, 2, 2, 3, 3};
    return std::min(wrongChoices, byTier[preReaderTier(grade, level) - 1]);
}

} // namespace quorla::gen::difficulty

// --- Word kinds ---
// Reader word questions (antonyms, verbal analogies, verbal classification, written sentence
// completion, logical selection): wordTier, the word-list band (3, 5 or 7) of the hardest word of
// the question and its answer. Each item takes the lower or the higher of two bands, the higher
// for a share of the items, so the grade's own band is the middle of its pack:
//     grades 3–4: 3 or 5, of 5: d1–d3 none, d4 a quarter, d5 half     (3, 3, 3, 3.5, 4)
//     grades 5–6: 3 or 5 on d1–d2, 5 of 5: d1 60%, d2 80%;
//                 5 or 7 on d3–d5, of 7: d3 none, d4 a quarter, d5 half (4.2, 4.6, 5, 5.5, 6)
//     grades 7–8: 5 or 7, of 7: d1 30%, d2 60%, d3–d5 all            (5.6, 6.2, 7, 7, 7)
// Written sentence completion also takes near misses as above (nearMisses): for opposites a word
// meaning the same as the question's word or one it brings to mind, for words of one meaning its
// opposite or what the opposite brings to mind, for kinds a neighbouring category, for young
// animals a grown animal of the same class.
// Sentence completion for pre-readers: near misses (wrong pictures of the answer's own kind, such
// as a coat of summer for a warm thing to wear) as for picture analogies with two wrong pictures:
//     K: d1–3 one, d4–5 two        grades 1–2: d1 one, d2–5 two
// Inference (grades 4 and up): people to put in order from the facts (people):
//     grades 4–5: d1 3, d2 3, d3 4, d4 4, d5 5     grades 6–8: d1 5, d2 5, d3 5, d4 6, d5 6
//   facts told out of order from d2, and from d4 a fact left open ("We cannot tell" may be right).
// Word/letter matrix: the step in the alphabet the child must count to reach the gap
// (letterStep); where rows and columns both step, the smaller of the two, since either leads there:
//     grade 3: d1 1, d2 2, d3 2, d4 3, d5 3         grades 4–5: 3, 3, 3, 4, 4
//     grades 6–8: 4, 4, 5, 5, 5   (the other step is larger, so two steps of 5 or 6 nearly fill the
//     alphabet: larger steps would leave only a handful of grids)
//   rows only on d1–d2 of grade 3 and d1 of grades 4–5, rows and columns after; steps back in the
//   alphabet from d4 of grade 3, d3 of grades 4–5 and d2 of grades 6–8.

namespace quorla::gen::difficulty {

/** The word band of an item's hardest word (table above); `roll` is a draw from 0 to 99. */
[[nodiscard]] inline int wordTier(int grade, int level, int roll)
{
    struct Choice {
        int low;
        int high;
        int percentHigh;
    };
    static constexpr Choice byBand[3][5] = {
        {{3, 5, 0}, {3, 5, 0}, {3, 5, 0}, {3, 5, 25}, {3, 5, 50}},
        {{3, 5, 60}, {3, 5, 80}, {5, 7, 0}, {5, 7, 25}, {5, 7, 50}},
        {{5, 7, 30}, {5, 7, 60}, {5, 7, 100}, {5, 7, 100}, {5, 7, 100}},
    };
    const int band = grade >= 7 ? 2 : grade >= 5 ? 1 : 0;
    const Choice& c = byBand[band][std::clamp(level, 1, 5) - 1];
    return roll < c.percentHigh ? c.high : c.low;
}

/** How many people an inference question asks the child to put in order. */
[[nodiscard]] inline int inferencePeople(int grade, int level)
{
    static constexpr int byBand[2][5] = {{3, 3, 4, 4, 5}, {5, 5, 5, 6, 6}};
    return byBand[grade >= 6 ? 1 : 0][std::clamp(level, 1, 5) - 1];
}

/** The step a child counts to reach the gap of a word/letter matrix (the smaller of row and column). */
[[nodiscard]] inline int letterStep(int grade, int level)
{
    static constexpr int byBand[3][5] = {{1, 2, 2, 3, 3}, {3, 3, 3, 4, 4}, {4, 4, 5, 5, 5}};
    return byBand[grade >= 6 ? 2 : grade >= 4 ? 1 : 0][std::clamp(level, 1, 5) - 1];
}

/** Whether a word/letter matrix steps down its columns as well as along its rows. */
[[nodiscard]] inline bool letterColumns(int grade, int level)
{
    return grade >= 6 || level >= (grade >= 4 ? 2 : 3);
}

/** Whether a word/letter matrix may step back in the alphabet. */
[[nodiscard]] inline bool letterBackward(int grade, int level)
{
    return level >= (grade >= 6 ? 2 : grade >= 4 ? 3 : 4);
}

} // namespace quorla::gen::difficulty
