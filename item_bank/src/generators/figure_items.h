// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/figures.h"
#include "generators/kind.h"

#include <functional>
#include <optional>

namespace quorla::gen {

/** The palette of a level. */
[[nodiscard]] const Palette& paletteFor(const LevelSettings& level);

/** A figure drawn at random from the palette: one copy, medium size, unturned unless asked. */
[[nodiscard]] Figure randomFigure(const Palette& palette, Rng& rng, bool mustTurn = false);

/** Colours too hard to tell apart in a thin outline or a small stripe to be told apart by a child: yellow and orange. */
[[nodiscard]] bool coloursTooClose(Colour a, Colour b);

/**
 * Picks a value of an attribute different from `current` that the palette allows; -1 when none.
 * A colour is never one too close to the current one.
 */
[[nodiscard]] int otherValue(Attr attr, const Figure& current, const Palette& palette, Rng& rng);

/** Words a child knows for shapes, colours and fills. */
[[nodiscard]] QString shapeWord(Shape shape);
/** "a circle", "an arrow". */
[[nodiscard]] QString aShape(Shape shape);
[[nodiscard]] QString colourWord(Colour colour);
[[nodiscard]] QString fillWord(Fill fill);

/** Figures as items describe them, each in the turn it is seen in (Figure::shown). */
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

/**
 * Empty when choice i's picture is `drawn(options[i])`, no two choices look alike and exactly the
 * one equal to `expected` fits; otherwise the problem. `what` names a choice's content ("piece").
 */
template <typename T, typename Draw>
[[nodiscard]] QString checkDrawnChoices(const Item& item, const QList<T>& options, const T& expected, Draw drawn,
                                        const QString& what)
{
    const QStringList images = choiceImages(item);
    QList<bool> fits;
    for (int i = 0; i < options.size(); ++i) {
        if (images.value(i) != PictureSet::pathFor(drawn(options[i])))
            return QStringLiteral("picture %1 does not show its %2").arg(i + 1).arg(what);
        for (int j = 0; j < i; ++j)
            if (options[j] == options[i])
                return QStringLiteral("choices %1 and %2 look the same").arg(letter(j), letter(i));
        fits.append(options[i] == expected);
    }
    return checkOneFits(item, fits);
}

/** Where the key stands by a guess that takes the lowest score of the choices. */
enum class KeyStanding {
    /** The key alone scores lowest. */
    alone,
    /** Some wrong choice scores lowest and the key does not. */
    elsewhere,
    /** Every choice scores the same, so the guess has nothing to go on. */
    allTie,
};

/**
 * Where a test-wise child's guesses from the choices alone should land on one item, drawn before
 * the item is built: the centre of the choices (the one differing least from all the others), the
 * odd one out (the one differing most) and, for a row, the choice most like the row. The key stands alone in one item in the number of
 * choices of those that are not ties, so that over a section neither guess beats a blind one.
 */
struct GuessTargets {
    KeyStanding centre = KeyStanding::allTie;
    KeyStanding lookAlike = KeyStanding::allTie;
    /**
     * The odd one out: the choice differing most from all the others, as a highest score. Wrong
     * choices that share their changes with one another leave the key there instead of at the
     * centre, so it is drawn with the centre: the key is one, the other or neither.
     */
    KeyStanding oddOneOut = KeyStanding::allTie;
};

/**
 * Draws the targets of one item. `lookAlikeExtra` percent more items may have the key as the
 * row's look-alike: the youngest children's rows stay plain, so their key may look like the row.
 */
[[nodiscard]] GuessTargets drawGuessTargets(int choices, Rng& rng, int lookAlikeExtra = 0);

/**
 * Draws one item's targets and tries `attempt(targets)` until it gives an item. Drawing them again
 * after a failed try would favour whichever targets are easier to meet.
 */
template <typename Attempt>
std::optional<Item> withGuessTargets(int choices, Rng& rng, int lookAlikeExtra, Attempt attempt)
{
    const GuessTargets targets = drawGuessTargets(choices, rng, lookAlikeExtra);
    for (int tries = 0; tries < 150; ++tries)
        if (std::optional<Item> item = attempt(targets))
            return item;
    return std::nullopt;
}

/** Wrong choices by their place in a pool of candidates. */
using WrongSet = QList<int>;

/**
 * Picks `wrong` of the candidate wrong choices in `pool`, each described as the item's model
 * describes its choices, so that the key stands among the choices as `targets` asks: as their
 * centre, as the odd one out and, when `row` lists the cells of a row, as the choice most like them. With
 * `featuresTogether`, every feature of the key shows in some wrong choice too (see
 * noFeatureSinglesOut). Of the sets that qualify and that `acceptable` allows, one is drawn at
 * random; nothing when none does.
 */
[[nodiscard]] std::optional<WrongSet> pickWrongChoices(const Json& key, const QList<Json>& pool, int wrong,
                                                       const GuessTargets& targets, Rng& rng, const Json* row = nullptr,
                                                       bool featuresTogether = false,
                                                       const std::function<bool(const WrongSet&)>& acceptable = {});

/** The look of a figure as a model describes a choice or cell: its turn as far as it shows. */
[[nodiscard]] Json describedFigure(const Figure& figure);
[[nodiscard]] QList<Json> describedFigures(const QList<Figure>& figures);

/** Other values a wrong choice may take, attribute by attribute: each a slip a child can make. */
using Alternatives = QList<std::pair<Attr, QList<int>>>;

/**
 * Every figure made from `key` by giving one to `most` of its attributes one of their
 * alternatives, that the palette can draw and that looks unlike the key and unlike each other.
 * Wrong choices drawn from these share their slips with one another, not only with the key.
 */
[[nodiscard]] QList<Figure> figureVariants(const Figure& key, const Alternatives& alternatives, int most,
                                           const Palette& palette);

/** The choices of a figure question in the order shown, and where the key stands among them. */
struct FigureChoices {
    QList<Figure> options;
    int answer = 0;
};

/**
 * The key and `level.choices - 1` wrong choices drawn from the figures `slips` can make of it (one
 * to three slips each), picked as a set that stands as `targets` asks (see pickWrongChoices; `row`
 * for a row's look-alike), hanging on two features at once where the level and difficulty ask,
 * then shuffled. Nothing when no set qualifies.
 */
[[nodiscard]] std::optional<FigureChoices> figureChoiceSet(const Figure& key, const Alternatives& slips,
                                                           const LevelSettings& level, int difficulty,
                                                           const GuessTargets& targets, const Palette& palette,
                                                           Rng& rng, const Json* row = nullptr);

/**
 * Whether every feature of the key (a field of an object, a place of a list) is shown by some
 * wrong choice too, so that no single feature picks the key out and the child must weigh two or
 * more at once.
 */
[[nodiscard]] bool noFeatureSinglesOut(const Json& key, const QList<Json>& wrongs);

/**
 * Whether a figure question of this level and difficulty must hang on two or more features at
 * once, with near misses that get one of them right: from grade 5 at difficulties 4 and 5.
 */
[[nodiscard]] inline bool needsTwoFeatures(const LevelSettings& level, int difficulty)
{
    return level.grade >= 5 && difficulty >= 4;
}

/** Joins phrases the way people say them: "a, b and c". */
[[nodiscard]] QString joinedPhrases(const QStringList& phrases);

} // namespace quorla::gen
