// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/figure_items.h"

#include "generators/svg.h"

namespace quorla::gen {

// Picks and varies the figures of an item, turns them into stored pictures, lettered choices and
// phrases, and checks the result. randomFigure draws a figure from a palette, and otherValue finds
// a changed value for one attribute within the same palette. addFigures gives the paths that
// pictureChoices puts into choices. choiceImages takes them out again, in a form checkFigurePaths
// can compare with the figures.
const Palette& paletteFor(const LevelSettings& level)
{
    return level.twoTone ? twoTonePalette() : fullPalette();
}

Figure randomFigure(const Palette& palette, Rng& rng, bool mustTurn)
{
    Figure f;
    f.shape = rng.pick(mustTurn ? palette.turningShapes : palette.shapes);
    // Colour and fill are drawn again together until the palette allows the pair, so a white
    // striped figure never leaves here. The palette must hold at least one allowed pair, or the
    // loop would not end.
    do {
        f.colour = rng.pick(palette.colours);
        f.fill = rng.chance(60) ? Fill::solid : rng.pick(palette.fills);
    } while (!palette.allows(f.colour, f.fill));
    f.size = 2;
    f.count = 1;
    f.turn = showsTurn(f.shape) && rng.chance(50) ? 90 * rng.below(4) : 0;
    return f;
}

int otherValue(Attr attr, const Figure& current, const Palette& palette, Rng& rng)
{
    QList<int> options;
    switch (attr) {
    case Attr::shape:
        // A turned figure may only change into a shape that shows its turn, or the turn would
        // vanish along with the old shape.
        for (Shape s : showsTurn(current.shape) && current.turn != 0 ? palette.turningShapes : palette.shapes)
            if (s != current.shape)
                options.append(int(s));
        break;
    case Attr::colour:
        for (Colour c : palette.colours)
            if (c != current.colour && palette.allows(c, current.fill))
                options.append(int(c));
        break;
    case Attr::fill:
        // A solid white figure of the two-tone palette finds no option here: striped is the only
        // other fill and white does not allow it, so the result is -1.
        for (Fill f : palette.fills)
            if (f != current.fill && palette.allows(current.colour, f))
                options.append(int(f));
        break;
    case Attr::size:
        for (int s = 1; s <= 3; ++s)
            if (s != current.size)
                options.append(s);
        break;
    case Attr::count:
        for (int c = 1; c <= 4; ++c)
            if (c != current.count)
                options.append(c);
        break;
    case Attr::turn:
        if (showsTurn(current.shape))
            for (int t = 0; t < 360; t += 90)
                if (t != current.turn)
                    options.append(t);
        break;
    }
    return options.isEmpty() ? -1 : options[rng.below(int(options.size()))];
}

QString shapeWord(Shape shape)
{
    switch (shape) {
    case Shape::half: return QStringLiteral("half circle");
    default: return enumQName(shape);
    }
}

QString aShape(Shape shape)
{
    const QString word = shapeWord(shape);
    return (QStringLiteral("aeiou").contains(word.front()) ? QStringLiteral("an ") : QStringLiteral("a ")) + word;
}

QString colourWord(Colour colour)
{
    return enumQName(colour);
}

QString fillWord(Fill fill)
{
    switch (fill) {
    case Fill::solid: return QStringLiteral("filled in");
    case Fill::outline: return QStringLiteral("empty inside");
    case Fill::striped: return QStringLiteral("striped");
    }
    return {};
}

Json figuresJson(const QList<Figure>& figures)
{
    Json list = Json::array();
    for (const auto& f : figures)
        list.push_back(f.toJson());
    return list;
}

QList<Figure> figuresFrom(const Json& list)
{
    if (!list.is_array())
        throw JsonTypeError("a list of figures is expected");
    QList<Figure> figures;
    for (const auto& object : list)
        figures.append(Figure::fromJson(object));
    return figures;
}

QStringList addFigures(PictureSet& pictures, const QList<Figure>& figures, double side)
{
    QStringList paths;
    for (const auto& f : figures)
        paths.append(pictures.add(figureSvg(f, side), side, side));
    return paths;
}

QString checkFigurePaths(const QStringList& paths, const QList<Figure>& figures, double side)
{
    if (paths.size() != figures.size())
        return QStringLiteral("pictures and figures differ in number");
    // The sizes are equal by now, so one index serves both lists. Each path is worked out again
    // from the SVG text, so the side must be the one given to addFigures.
    for (int i = 0; i < paths.size(); ++i)
        if (paths[i] != PictureSet::pathFor(figureSvg(figures[i], side)))
            return QStringLiteral("picture %1 does not show its figure").arg(i + 1);
    return {};
}

QString checkDistinct(const QList<Figure>& figures)
{
    // Each pair is compared once by canonical form: triangles turned 0 and 120 count as the same
    // if all else is equal.
    for (int i = 0; i < figures.size(); ++i)
        for (int j = i + 1; j < figures.size(); ++j)
            if (figures[i].looksLike(figures[j]))
                return QStringLiteral("choices %1 and %2 look the same").arg(letter(i), letter(j));
    return {};
}

QList<Choice> pictureChoices(const QStringList& paths)
{
    QList<Choice> choices;
    for (int i = 0; i < paths.size(); ++i)
        choices.append(Choice{letter(i), std::nullopt, paths[i], std::nullopt});
    return choices;
}

QStringList choiceImages(const Item& item)
{
    QStringList paths;
    // A choice without an image gives an empty path instead of being skipped, which keeps path i
    // in step with choice i.
    for (const auto& c : item.choices)
        paths.append(c.image.value_or(QString()));
    return paths;
}

QString joinedPhrases(const QStringList& phrases)
{
    // value(0) gives an empty string for an empty list, where last() needs at least one phrase.
    if (phrases.size() <= 1)
        return phrases.value(0);
    return phrases.mid(0, phrases.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + phrases.last();
}

} // namespace quorla::gen
