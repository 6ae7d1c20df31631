// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorla::gen {

/** How numbers shown by example are laid out, as a child reads them. */
enum class Shown {
    /** A row of numbers, each made from the ones before it. */
    series,
    /** Pairs a → b written out in turn: a1, b1, a2, b2, …; the last pair is the question's. */
    pairs,
    /** Pairs of amounts a pre-reader counts in pictures: more, fewer, double or half. */
    counted,
    /** Rows a, b → c written out in turn: a1, b1, c1, a2, …; the last row is the question's. */
    rows,
    /** A 3 × 3 grid, row by row. */
    grid,
};

/**
 * The simple rules, in words, that all of `complete` follows: what a child may reasonably read
 * into numbers shown by example (sums, products and differences, each with a constant; squares;
 * digit rules; steps, repeats and turns of a row of numbers; the same along rows or down columns),
 * the rule meant among them. `complete` holds every number with the question's gap filled in.
 *
 * A wrong choice that any of these makes right is a second answer: the checkers refuse it, and the
 * generators keep such values out of the choices.
 */
[[nodiscard]] QStringList readingsOf(Shown shown, const QList<int>& complete);

/** The first rule of readingsOf, without looking for the others; nothing when none fits. */
[[nodiscard]] std::optional<QString> firstReading(Shown shown, const QList<int>& complete);

/**
 * What the question's gap becomes under rules that fit one example but not every one: a rule read
 * from the first pair or row alone, with a constant of at most three (any amount for adding). These
 * are wrong answers a child reaches for a reason, on either side of the key. Rows, pairs and grids
 * (rows and columns); nothing for a series.
 */
[[nodiscard]] QList<int> valuesFromOneExample(Shown shown, const QList<int>& complete);

/** The digits of a whole number added up (of its size, for a negative number). */
[[nodiscard]] int digitSum(int n);

/** A whole number with its digits the other way round: 35 gives 53, 40 gives 4. */
[[nodiscard]] int reversedDigits(int n);

} // namespace quorla::gen
