// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/figures.h"
#include "generators/kind.h"

namespace quorla::gen {

/** The palette of a level. */
[[nodiscard]] const Palette& paletteFor(const LevelSettings& level);

/** A figure drawn at random from the palette: one copy, medium size, unturned unless asked. */
[[nodiscard]] Figure randomFigure(const Palette& palette, Rng& rng, bool mustTurn = false);

/** Picks a value of an attribute different from `current` that the palette allows; -1 when none. */
[[nodiscard]] int otherValue(Attr attr, const Figure& current, const Palette& palette, Rng& rng);

/** Words a child knows for shapes, colours and fills. */
[[nodiscard]] QString shapeWord(Shape shape);
/** "a circle", "an arrow". */
[[nodiscard]] QString aShape(Shape shape);
[[nodiscard]] QString colourWord(Colour colour);
[[nodiscard]] QString fillWord(Fill fill);

[[nodiscard]] Json figuresJson(const QList<Figure>& figures);
[[nodiscard]] QList<Figure> figuresFrom(const Json& list);

/** Stores each figure as its own picture of the given side and gives the paths. */
[[nodiscard]] QStringList addFigures(PictureSet& pictures, const QList<Figure>& figures, double side = 120);
/** Empty when every path shows its figure at that side, otherwise the problem. */
[[nodiscard]] QString checkFigurePaths(const QStringList& paths, const QList<Figure>& figures, double side = 120);

/** Empty when no two figures look alike. */
[[nodiscard]] QString checkDistinct(const QList<Figure>& figures);

/** Choices from pictures, lettered in order. */
[[nodiscard]] QList<Choice> pictureChoices(const QStringList& paths);
[[nodiscard]] QStringList choiceImages(const Item& item);

/** Joins phrases the way people say them: "a, b and c". */
[[nodiscard]] QString joinedPhrases(const QStringList& phrases);

} // namespace quorla::gen
