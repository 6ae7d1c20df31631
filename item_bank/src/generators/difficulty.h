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
