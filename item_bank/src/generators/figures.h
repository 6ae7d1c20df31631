// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/geometry.h"
#include "item.h"
#include "json_read.h"

#include <QList>
#include <QString>

namespace quorla::gen {

enum class Shape { circle, square, triangle, diamond, pentagon, hexagon, star, cross, arrow, heart, half };
enum class Colour { red, blue, green, yellow, purple, orange, black, white };
enum class Fill { solid, outline, striped };

} // namespace quorla::gen

namespace quorla {
template <> struct EnumNames<gen::Shape> {
    static constexpr std::array<std::string_view, 11> names{
        "circle", "square", "triangle", "diamond", "pentagon", "hexagon",
        "star",   "cross",  "arrow",    "heart",   "half"};
};
template <> struct EnumNames<gen::Colour> {
    static constexpr std::array<std::string_view, 8> names{"red",    "blue",   "green", "yellow",
                                                           "purple", "orange", "black", "white"};
};
template <> struct EnumNames<gen::Fill> {
    static constexpr std::array<std::string_view, 3> names{"solid", "outline", "striped"};
};
} // namespace quorla

namespace quorla::gen {

/** The attributes a figure rule can be about. */
enum class Attr { shape, colour, size, fill, turn, count };
inline constexpr std::array<Attr, 6> allAttrs{Attr::shape, Attr::colour, Attr::size,
                                             Attr::fill,  Attr::turn,   Attr::count};

/**
 * One drawn figure: a shape in a colour, size (1 small to 3 large), fill, turn (degrees clockwise,
 * a multiple of 45) and a count of copies (1 to 4). Items carry figures in this form so that a
 * checker can reason about what is drawn.
 */
struct Figure {
    Shape shape = Shape::circle;
    Colour colour = Colour::blue;
    int size = 2;
    Fill fill = Fill::solid;
    int turn = 0;
    int count = 1;

    /** The same figure with its turn reduced by the shape's symmetry: equal canonical forms look alike. */
    [[nodiscard]] Figure canonical() const;
    [[nodiscard]] bool looksLike(const Figure& other) const { return canonical() == other.canonical(); }
    /** The same figure with the smallest turn (a multiple of 45) that looks the same: how items describe it. */
    [[nodiscard]] Figure shown() const;

    [[nodiscard]] int get(Attr attr) const;
    void set(Attr attr, int value);

    [[nodiscard]] Json toJson() const;
    static Figure fromJson(const Json& object);
    bool operator==(const Figure&) const = default;
};

/** Degrees after which a shape looks the same again (360: no symmetry). */
[[nodiscard]] int symmetryOf(Shape shape);
/** Shapes whose turn can be seen. */
[[nodiscard]] bool showsTurn(Shape shape);
/** Straight sides of a shape's outline, or 0 for curved shapes. */
[[nodiscard]] int sidesOf(Shape shape);

[[nodiscard]] quint32 argbOf(Colour colour);

/** The colour set of a pack: full colour, or the four colours of a black-and-blue test. */
struct Palette {
    QList<Colour> colours;
    QList<Fill> fills;
    QList<Shape> shapes;
    QList<Shape> turningShapes;
    /** Whether a colour and fill go together (a white figure cannot be striped). */
    [[nodiscard]] bool allows(Colour colour, Fill fill) const;
};

[[nodiscard]] const Palette& fullPalette();
[[nodiscard]] const Palette& twoTonePalette();

/** The outline of a shape around the origin, radius 1, pointing up at turn 0. */
[[nodiscard]] QList<V> outlineOf(Shape shape);

/** Draws a figure into the square box at (x, y) of the given side. */
class Svg;
void drawFigure(Svg& svg, const Figure& figure, double x, double y, double side);

/** A figure alone on a square picture, 120 × 120 unless a grid asks for its own cell size. */
[[nodiscard]] QString figureSvg(const Figure& figure, double side = 120);

} // namespace quorla::gen
