// SPDX-License-Identifier: GPL-3.0-or-later
// Figure analogies in a 2 × 2 matrix: the top picture changes into the one beside it; the bottom
// picture must change the same way. Used by three tests under their own section names.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"

#include <QSet>

namespace quorla::gen {

namespace {

// These attributes change by an amount carried over to the bottom picture; the others change into
// a fixed value. Both draw and check work the answer out by this split, so it must be the same for
// the two.
bool isRelative(Attr attr)
{
    return attr == Attr::size || attr == Attr::turn || attr == Attr::count;
}

// The remainder of a negative number is negative, so a full turn is added before the second
// remainder: -90 becomes 270, and 450 becomes 90. Other attributes pass through unchanged and are
// left to inRange.
int bounded(Attr attr, int value)
{
    if (attr == Attr::turn)
        return ((value % 360) + 360) % 360;
    return value;
}

QString attrWord(Attr attr)
{
    switch (attr) {
    case Attr::shape: return QStringLiteral("shape");
    case Attr::colour: return QStringLiteral("colour");
    case Attr::size: return QStringLiteral("size");
    case Attr::fill: return QStringLiteral("fill");
    case Attr::turn: return QStringLiteral("turn");
    case Attr::count: return QStringLiteral("count");
    }
    return {};
}

// Only size and count can be moved past their ends by adding a difference. Turns wrap round in
// bounded first, and the rest are replaced outright.
bool inRange(Attr attr, int value)
{
    switch (attr) {
    case Attr::size: return value >= 1 && value <= 3;
    case Attr::count: return value >= 1 && value <= 4;
    default: return true;
    }
}

// How the top row changes one attribute, in words a child follows.
QString changeWords(Attr attr, const Figure& from, const Figure& to)
{
    switch (attr) {
    case Attr::shape:
        return QStringLiteral("the %1 becomes %2").arg(shapeWord(from.shape), aShape(to.shape));
    case Attr::colour:
        return QStringLiteral("the colour changes from %1 to %2").arg(colourWord(from.colour), colourWord(to.colour));
    case Attr::size:
        return to.size > from.size ? QStringLiteral("it gets bigger") : QStringLiteral("it gets smaller");
    case Attr::fill:
        // A white shape filled in looks plain, not filled.
        if (to.fill == Fill::solid && to.colour == Colour::white)
            return QStringLiteral("its stripes go away");
        return QStringLiteral("it becomes %1").arg(fillWord(to.fill));
    case Attr::turn: {
        // Wrapped into 0 to 359 so that passing the full circle reads correctly: from 270 to 0 is
        // a quarter turn to the right, not three to the left. Whatever is neither 180 nor 90 is
        // worded as left, which holds because draw turns by quarters.
        const int delta = ((to.turn - from.turn) % 360 + 360) % 360;
        if (delta == 180)
            return QStringLiteral("it turns upside down");
        return delta == 90 ? QStringLiteral("it turns a quarter turn to the right")
                           : QStringLiteral("it turns a quarter turn to the left");
    }
    case Attr::count: {
        // draw changes a count by one at a time; the last wording covers larger differences.
        const int delta = to.count - from.count;
        if (delta == 1)
            return QStringLiteral("there is one more");
        if (delta == -1)
            return QStringLiteral("there is one fewer");
        return delta > 0 ? QStringLiteral("there are %1 more").arg(delta)
                         : QStringLiteral("there are %1 fewer").arg(-delta);
    }
    }
    return {};
}

// draw builds a question from a chosen rule, while check works the rule out again from the stored
// figures and never sees the one draw chose. A new kind of change therefore has to be taught to
// both, and to changeWords for the explanation.
class AnalogyKind final : public DrawnKind {
public:
    using DrawnKind::DrawnKind;

    QString measures() const override
    {
        return QStringLiteral("Seeing how two shapes are related and carrying the same change over to "
                              "a new shape: the reasoning behind analogies, without words.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the two pictures on top. They go together in a special way. "
                              "Now look at the picture on the bottom. Find the picture that goes with "
                              "it in the same way, and put it in the empty box.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        const Palette& palette = paletteFor(level);
        return withGuessTargets(level.choices, rng, 0, [&](const GuessTargets& targets) {
            return draw(level, palette, difficulty, targets, rng, pictures);
        });
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const QList<Figure> cells = figuresFrom(json::requiredList(modelOf(item), "cells"));
        if (cells.size() != 3)
            return {};
        // Counts the attributes that differ between the two top pictures, in the same canonical
        // form check uses. The bottom picture has no part in it.
        int changed = 0;
        for (Attr attr : allAttrs)
            changed += cells[0].canonical().get(attr) != cells[1].canonical().get(attr) ? 1 : 0;
        return {{QStringLiteral("attributes"), changed}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QList<Figure> cells = figuresFrom(json::requiredList(model, "cells"));
        const QList<Figure> options = figuresFrom(json::requiredList(model, "choices"));
        // Everything below reads cells 0 to 2, so the number has to be settled first.
        if (cells.size() != 3)
            return QStringLiteral("an analogy needs three pictures");
        const Json* layout = item.layout();
        if (!layout)
            return QStringLiteral("no layout");
        const Json& shown = json::requiredList(*layout, "cells");
        // The size is tested before the fourth entry is read. That entry is null by agreement with
        // draw, which writes it so for the empty box.
        if (shown.size() != 4 || !shown[3].is_null())
            return QStringLiteral("the blank must be the fourth cell");
        QStringList cellPaths;
        for (int i = 0; i < 3; ++i)
            cellPaths.append(json::toQString(shown[i]));
        if (auto problem = checkFigurePaths(cellPaths, cells); !problem.isEmpty())
            return problem;
        if (auto problem = checkFigurePaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        if (auto problem = checkDistinct(options); !problem.isEmpty())
            return problem;

        // Work the rule out from what is drawn.
        const Figure a = cells[0].canonical();
        const Figure b = cells[1].canonical();
        const Figure c = cells[2].canonical();
        if (a == b)
            return QStringLiteral("the top pictures are the same");
        // Starts as the bottom picture, and only what changed on top is overwritten. Whatever
        // makes the bottom picture different thus carries through to the answer.
        Figure expected = c;
        for (Attr attr : allAttrs) {
            const int va = a.get(attr), vb = b.get(attr), vc = c.get(attr);
            if (va == vb)
                continue;
            if (isRelative(attr)) {
                // "One more" and "make three" must agree, or a child may fairly take either.
                if (vc != va)
                    return QStringLiteral("the change of %1 can be read two ways").arg(attrWord(attr));
                const int value = bounded(attr, vc + (vb - va));
                if (!inRange(attr, value))
                    return QStringLiteral("the change cannot be made to the bottom picture");
                expected.set(attr, value);
            } else if (vc == va) {
                expected.set(attr, vb);
            } else {
                // If red becomes blue on top and the bottom picture is green, nothing shown says
                // what green should become.
                return QStringLiteral("the bottom picture does not start where the top one did");
            }
        }
        QList<bool> fits;
        // Compared by looks rather than by stored values, since two figures described differently
        // can look alike to the child. The list keeps the order of the choices.
        for (const auto& option : options)
            fits.append(option.looksLike(expected));
        return checkOneFits(item, fits);
    }

private:
    // Builds the top pair, then the bottom picture, then the key and the wrong choices. Each
    // picture rests on the one before, and a random pick that breaks a rule gives up with nothing
    // instead of being mended.
    std::optional<Item> draw(const LevelSettings& level, const Palette& palette, int difficulty,
                             const GuessTargets& targets, Rng& rng, PictureSet& pictures) const
    {
        // Harder questions change more at once, and use turns and counts.
        static const QList<Attr> simple{Attr::shape, Attr::colour, Attr::size};
        QList<Attr> pool = difficulty <= 1 ? simple
                                           : QList<Attr>{Attr::shape, Attr::colour, Attr::size,
                                                         Attr::fill, Attr::turn, Attr::count};
        // This comes before the size test below, which brings back all six attributes, counts
        // included, when too few are left for the number of changes wanted.
        if (level.grade == 0 && difficulty <= 2)
            pool.removeAll(Attr::count);
        const int changes = difficulty::attributesChanged(level.grade, difficulty);
        if (pool.size() < changes)
            pool = {Attr::shape, Attr::colour, Attr::size, Attr::fill, Attr::turn, Attr::count};
        rng.shuffle(pool);
        // The pool has just been shuffled, so its first entries are a random pick without repeats.
        QList<Attr> changed = pool.mid(0, changes);
        const bool turns = changed.contains(Attr::turn);

        Figure a = randomFigure(palette, rng, turns);
        // Starting at three or fewer leaves room for one more within the four that inRange allows.
        if (changed.contains(Attr::count))
            a.count = rng.between(1, 3);
        if (changed.contains(Attr::size) || difficulty >= 4)
            a.size = rng.between(1, 3);

        Figure b = a;
        for (Attr attr : changed) {
            // A value below 0 stands for "none found" and ends the attempt after the branches.
            int value = -1;
            // One to three quarters, never a full turn, which would leave the picture as it was.
            // From 270, one quarter gives 360, wrapped to 0.
            if (attr == Attr::turn)
                value = bounded(attr, a.turn + 90 * rng.between(1, 3));
            else if (attr == Attr::size)
                value = a.size + (a.size == 3 || (a.size == 2 && rng.chance(50)) ? -1 : 1);
            else if (attr == Attr::count)
                value = a.count + (a.count == 4 || (a.count > 1 && rng.chance(40)) ? -1 : 1);
            else
                value = otherValue(attr, b, palette, rng);
            if (value < 0)
                return std::nullopt;
            b.set(attr, value);
        }
        // Asked once all changes are in: colour and fill may each be changed in turn, and it is
        // the final pair that must be allowed.
        if (!palette.allows(b.colour, b.fill))
            return std::nullopt;

        // The bottom picture differs from the top one in something the rule leaves alone.
        Figure c = a;
        // Only attributes the rule leaves alone may vary, so the bottom picture keeps the top
        // one's value in every changed attribute. check insists on exactly that. Turn is not
        // offered here, so the two starting pictures always share it.
        QList<Attr> free;
        for (Attr attr : {Attr::shape, Attr::colour, Attr::fill, Attr::size, Attr::count})
            if (!changed.contains(attr))
                free.append(attr);
        rng.shuffle(free);
        const int varied = difficulty >= 4 ? 2 : 1;
        for (int i = 0; i < varied && i < free.size(); ++i) {
            // When no other value is found, the picture simply stays as it is in that attribute.
            // The comparison with the top picture further down catches the case where nothing
            // varied at all.
            const int value = otherValue(free[i], c, palette, rng);
            if (value >= 0)
                c.set(free[i], value);
        }
        // A turn is worked out from how the pictures look: a shape that looks the same after a
        // third of a turn (a triangle) would make a quarter turn read as something else.
        if (turns && (symmetryOf(a.shape) != 360 || symmetryOf(c.shape) != 360))
            return std::nullopt;
        // If the bottom picture looked like the top one, the answer would be the picture already
        // shown beside it.
        if (c.looksLike(a) || !palette.allows(c.colour, c.fill))
            return std::nullopt;

        Figure d = c;
        // Adds the top row's difference to a relative attribute and copies the new value for the
        // rest. From turns 270 → 0 on top and 270 below, 270 + 0 - 270 gives 0.
        for (Attr attr : changed) {
            const int value = isRelative(attr) ? bounded(attr, c.get(attr) + b.get(attr) - a.get(attr))
                                               : b.get(attr);
            if (!inRange(attr, value))
                return std::nullopt;
            d.set(attr, value);
        }
        // Tested again although b passed: the key may join the new colour with a fill that only
        // the bottom picture has, or the other way round.
        if (!palette.allows(d.colour, d.fill))
            return std::nullopt;

        // Wrong answers come from slips a child might make, one to three at once: a change left
        // out, made the wrong way or too far, made into another value, or a part of the bottom
        // picture swapped for the top one's. Picked as a set, they share slips with one another.
        Alternatives slips;
        for (Attr attr : allAttrs) {
            QList<int> values;
            const int va = a.get(attr), vb = b.get(attr), vc = c.get(attr), vd = d.get(attr);
            if (changed.contains(attr)) {
                // The change left out. For a turn from 0 to 90 this gives 0, the two lines below
                // give 270 for the wrong way and 180 for too far, and the key has 90.
                values.append(vc);
                if (isRelative(attr)) {
                    values.append(bounded(attr, vc - (vb - va)));
                    values.append(bounded(attr, vc + 2 * (vb - va)));
                } else {
                    Figure probe = d;
                    // The list already holds one value, so this stops at the first further one.
                    // The pick is random and may hit the value already listed, hence several
                    // tries, but no more than six.
                    for (int tries = 0; tries < 6 && values.size() < 2; ++tries)
                        if (const int other = otherValue(attr, probe, palette, rng); other >= 0 && other != vc)
                            values.append(other);
                }
            } else {
                // A slip back to the top picture's value exists only where the two starting
                // pictures differ.
                if (vc != va)
                    values.append(va);
                if (attr != Attr::turn && attr != Attr::shape)
                    if (const int other = otherValue(attr, d, palette, rng); other >= 0 && !values.contains(other))
                        values.append(other);
            }
            // A slip can land on the right value: a half turn made the wrong way is the same half
            // turn. Such a value would be no mistake, so it goes, and an attribute with nothing
            // left offers no slip.
            values.removeAll(vd);
            if (!values.isEmpty())
                slips.append({attr, values});
        }
        // The key goes in as the figure the slips are applied to, and its place among the finished
        // options comes back with them. The letter of the answer is taken from that place.
        const auto choiceSet = figureChoiceSet(d, slips, level, difficulty, targets, palette, rng, nullptr);
        if (!choiceSet)
            return std::nullopt;
        const QList<Figure>& options = choiceSet->options;
        const int answer = choiceSet->answer;

        Item item;
        const QStringList cells = addFigures(pictures, {a, b, c});
        item.choices = pictureChoices(addFigures(pictures, options));
        item.answer = letter(answer);
        item.stem.text = level.reader ? QStringLiteral("Which figure goes in the empty box?")
                                      : QStringLiteral("Which picture goes in the empty box?");
        QStringList words;
        // Goes through the attributes in their fixed order, not the shuffled one, so the
        // explanation names the changes in the same order from item to item.
        for (Attr attr : allAttrs)
            if (changed.contains(attr))
                words.append(changeWords(attr, a, b));
        item.explanation = explanation(
            QStringLiteral("On top, %1. Do the same to the bottom picture.").arg(joinedPhrases(words)), item.answer);
        // Three pictures and a null for the empty box, in reading order. check refuses any other
        // arrangement.
        item.extra["layout"] = Json{{"type", "matrix2x2"},
                                    {"cells", Json::array({cells[0].toStdString(), cells[1].toStdString(),
                                                           cells[2].toStdString(), nullptr})}};
        // The figures behind the pictures, from which measure and check work. They must be in the
        // same order as the picture paths, since check compares the two lists.
        item.extra["model"] = Json{{"kind", "analogy"},
                                   {"cells", figuresJson({a, b, c})},
                                   {"choices", figuresJson(options)}};
        return item;
    }

};

} // namespace

// The key and name only label the kind; nothing in the drawing or checking above depends on them,
// so the same questions can serve under several names.
std::unique_ptr<Kind> makeAnalogyKind(const QString& key, const QString& name)
{
    // 3: the wrong choices are picked as a set that does not point at the key
    // 4: the key is the odd one out of the choices as often as a blind guess finds it, not more or less
    return std::make_unique<AnalogyKind>(key, name, 4);
}

} // namespace quorla::gen
