// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/figures.h"

#include "generators/svg.h"

#include <cmath>
#include <numbers>

namespace quorla::gen {

namespace {

// Turns figure values into SVG pictures and to and from JSON, and holds the tables of symmetry,
// side counts, colours and palettes behind them. For a picture, figureSvg opens a square canvas
// and drawFigure takes the shape's unit outline, turns, scales and moves it for each copy, then
// paints it by fill. Comparing and drawing both go through canonical(), so figures that count as
// alike also give the same outline points. The palettes are the only shared data, and they are
// constant.
constexpr quint32 inkColour = 0xFF263238;

// Corners run from startDeg round a circle, clockwise on screen because y grows downwards. A start
// of -90 puts the first corner at the top. The first point is not repeated at the end.
QList<V> regular(int corners, double startDeg, double radius = 1.0)
{
    QList<V> points;
    for (int i = 0; i < corners; ++i) {
        const double a = (startDeg + 360.0 * i / corners) * std::numbers::pi / 180.0;
        points.append({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// With y growing downwards, positive degrees turn clockwise: the top point (0, -1) turned by 90
// lands at (1, 0), on the right.
V rotate(V p, int degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Where the copies of a figure sit in its box, as fractions of the side, and how big each is.
struct Spot {
    double x, y;
};
// A count other than 2, 3 or 4 gives one copy in the middle.
QList<Spot> spotsFor(int count)
{
    switch (count) {
    case 2: return {{0.27, 0.5}, {0.73, 0.5}};
    case 3: return {{0.5, 0.27}, {0.27, 0.72}, {0.73, 0.72}};
    case 4: return {{0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}};
    default: return {{0.5, 0.5}};
    }
}

// Size is clamped to 1 to 3, so entry 0 of the table only pads the index. Copies shrink to about
// half to fit side by side: at side 120, size 3 gives 50.4 alone and about 26.2 when there are two
// or more.
double radiusFor(int size, int count, double side)
{
    static const double bySize[] = {0.0, 0.2, 0.3, 0.42};
    const double r = bySize[std::clamp(size, 1, 3)] * side;
    return count > 1 ? r * 0.52 : r;
}

// Stripes run at 45°: each band is the shape cut by two parallel lines.
void drawStripes(Svg& svg, const QList<V>& polygon, V centre, double radius, const QString& colour)
{
    // The floor of 4 keeps stripes apart on small figures. A radius of 36 gives a gap of 12.24,
    // half of it coloured.
    const double gap = std::max(4.0, radius * 0.34);
    const V dir{1, -1};
    const V normal = V{1, 1}.unit();
    // The sweep goes out to 1.5 radii because corners can lie beyond radius 1: the triangle's
    // lower ones, at (0.96, 0.72), are 1.2 away.
    for (double offset = -radius * 1.5; offset < radius * 1.5; offset += gap) {
        const V a = centre + normal * offset;
        const V b = centre + normal * (offset + gap / 2);
        QList<V> band = clip(polygon, Line{a, dir}, 1);
        band = clip(band, Line{b, dir}, -1);
        // A band that misses the shape is cut down to fewer than three points and has no area to
        // paint.
        if (band.size() >= 3)
            svg.polygon(band, paint(colour));
    }
}

} // namespace

Figure Figure::canonical() const
{
    Figure f = *this;
    const int sym = symmetryOf(shape);
    // Adding sym before the second remainder brings negative turns into 0 to sym - 1. A square at
    // 135 becomes 45; a star at 90 becomes 18, so the result need not be a multiple of 45.
    f.turn = ((turn % sym) + sym) % sym;
    return f;
}

// Tries the eight turns from 0 upwards and takes the first with the same canonical turn: a hexagon
// at 225 reduces to 45 and is shown at 45. A turn that matches none of them, such as an arrow at
// 30, comes back unchanged.
Figure Figure::shown() const
{
    Figure f = *this;
    const int seen = canonical().turn;
    for (int t = 0; t < 360; t += 45) {
        f.turn = t;
        if (f.canonical().turn == seen)
            return f;
    }
    return *this;
}

int Figure::get(Attr attr) const
{
    switch (attr) {
    case Attr::shape: return int(shape);
    case Attr::colour: return int(colour);
    case Attr::size: return size;
    case Attr::fill: return int(fill);
    case Attr::turn: return turn;
    case Attr::count: return count;
    }
    return 0;
}

// Only the turn is brought into range, so -45 is stored as 315. Other values are stored as given,
// and the caller must pass ones that are valid for the attribute.
void Figure::set(Attr attr, int value)
{
    switch (attr) {
    case Attr::shape: shape = Shape(value); break;
    case Attr::colour: colour = Colour(value); break;
    case Attr::size: size = value; break;
    case Attr::fill: fill = Fill(value); break;
    case Attr::turn: turn = ((value % 360) + 360) % 360; break;
    case Attr::count: count = value; break;
    }
}

// The turn is written as held; a caller that wants the smallest equal turn calls shown() first.
Json Figure::toJson() const
{
    Json out = Json::object();
    out["shape"] = enumName(shape);
    out["colour"] = enumName(colour);
    out["size"] = size;
    out["fill"] = enumName(fill);
    out["turn"] = turn;
    out["count"] = count;
    return out;
}

Figure Figure::fromJson(const Json& object)
{
    json::requireObject(object, "A figure");
    const auto named = [&](const char* key) {
        return json::requiredString(object, key).toStdString();
    };
    Figure f;
    // The temporary string lives until the end of this statement, so the view stays valid during
    // the lookup.
    const auto shape = enumFromName<Shape>(std::string_view(named("shape")));
    const auto colour = enumFromName<Colour>(std::string_view(named("colour")));
    const auto fill = enumFromName<Fill>(std::string_view(named("fill")));
    if (!shape || !colour || !fill)
        throw JsonTypeError("A figure names an unknown shape, colour or fill");
    f.shape = *shape;
    f.colour = *colour;
    f.fill = *fill;
    f.size = int(json::requiredInteger(object, "size"));
    f.turn = int(json::requiredInteger(object, "turn"));
    f.count = int(json::requiredInteger(object, "count"));
    // Negative turns and turns of 360 or more pass if they are multiples of 45; canonical()
    // reduces them later.
    if (f.size < 1 || f.size > 3 || f.count < 1 || f.count > 4 || f.turn % 45 != 0)
        throw JsonTypeError("A figure's size, count or turn is out of range");
    return f;
}

// The result must stay above zero because canonical() divides by it. A value of 1 reduces every
// turn to 0.
int symmetryOf(Shape shape)
{
    switch (shape) {
    case Shape::circle:
    case Shape::heart: return 1; // a heart is always drawn upright
    case Shape::square:
    case Shape::cross: return 90;
    case Shape::diamond: return 180;
    case Shape::pentagon:
    case Shape::star: return 72;
    case Shape::hexagon: return 60;
    case Shape::triangle: return 120;
    case Shape::arrow:
    case Shape::half: return 360;
    }
    return 360;
}

// Both palettes list these same three shapes as turningShapes, so a change here belongs there too.
bool showsTurn(Shape shape)
{
    return shape == Shape::triangle || shape == Shape::arrow || shape == Shape::half;
}

// For the straight-edged shapes this equals the number of points in outlineOf. The half gives 0
// despite its flat base.
int sidesOf(Shape shape)
{
    switch (shape) {
    case Shape::triangle: return 3;
    case Shape::square:
    case Shape::diamond: return 4;
    case Shape::pentagon: return 5;
    case Shape::hexagon: return 6;
    case Shape::arrow: return 7;
    case Shape::star: return 10;
    case Shape::cross: return 12;
    default: return 0;
    }
}

quint32 argbOf(Colour colour)
{
    switch (colour) {
    case Colour::red: return 0xFFE53935;
    case Colour::blue: return 0xFF1E6FD9;
    case Colour::green: return 0xFF2E9E48;
    case Colour::yellow: return 0xFFFFCC1A;
    case Colour::purple: return 0xFF8E3FB5;
    case Colour::orange: return 0xFFFB8C00;
    case Colour::black: return 0xFF222222;
    case Colour::white: return 0xFFFFFFFF;
    }
    return 0xFF000000;
}

bool Palette::allows(Colour colour, Fill fill) const
{
    // Outlined and striped figures are painted on a white ground, where white would vanish; a
    // solid white figure still has its ink edge.
    return !(colour == Colour::white && fill != Fill::solid);
}

const Palette& fullPalette()
{
    // Built on the first call and kept, so the reference stays valid. The lists must follow the
    // member order: colours, fills, shapes, turningShapes.
    static const Palette palette{
        {Colour::red, Colour::blue, Colour::green, Colour::yellow, Colour::purple, Colour::orange},
        {Fill::solid, Fill::outline, Fill::striped},
        {Shape::circle, Shape::square, Shape::triangle, Shape::diamond, Shape::pentagon,
         Shape::hexagon, Shape::star, Shape::cross, Shape::arrow, Shape::heart, Shape::half},
        {Shape::triangle, Shape::arrow, Shape::half}};
    return palette;
}

const Palette& twoTonePalette()
{
    static const Palette palette{
        {Colour::blue, Colour::yellow, Colour::black, Colour::white},
        {Fill::solid, Fill::striped},
        {Shape::circle, Shape::square, Shape::triangle, Shape::diamond, Shape::pentagon,
         Shape::hexagon, Shape::star, Shape::cross, Shape::arrow, Shape::half},
        {Shape::triangle, Shape::arrow, Shape::half}};
    return palette;
}

QList<V> outlineOf(Shape shape)
{
    switch (shape) {
    case Shape::circle: return regular(48, -90);
    case Shape::square: return {{-0.82, -0.82}, {0.82, -0.82}, {0.82, 0.82}, {-0.82, 0.82}};
    case Shape::triangle: return {{0, -1}, {0.96, 0.72}, {-0.96, 0.72}};
    case Shape::diamond: return {{0, -1}, {0.7, 0}, {0, 1}, {-0.7, 0}};
    case Shape::pentagon: return regular(5, -90);
    case Shape::hexagon: return regular(6, -90);
    case Shape::star: {
        QList<V> points;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 1.0 : 0.45;
            const double a = (-90 + 36.0 * i) * std::numbers::pi / 180.0;
            // Tips at radius 1 alternate with notches at 0.45. The top tip is at -1 but the lowest
            // ones only at about 0.81, so the shift of 0.06 brings the star nearer the middle.
            points.append({r * std::cos(a), r * std::sin(a) + 0.06});
        }
        return points;
    }
    case Shape::cross: {
        const double w = 0.32;
        return {{-w, -0.9}, {w, -0.9}, {w, -w}, {0.9, -w},  {0.9, w},  {w, w},
                {w, 0.9},   {-w, 0.9}, {-w, w}, {-0.9, w}, {-0.9, -w}, {-w, -w}};
    }
    case Shape::arrow:
        return {{0, -1}, {0.78, -0.12}, {0.3, -0.12}, {0.3, 0.95}, {-0.3, 0.95}, {-0.3, -0.12},
                {-0.78, -0.12}};
    case Shape::heart: {
        // Point down at turn 0, the usual way a heart is drawn.
        QList<V> points;
        for (int i = 0; i < 60; ++i) {
            const double t = 2 * std::numbers::pi * i / 60;
            const double x = 16 * std::pow(std::sin(t), 3);
            const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            // The curve has y upwards, so the sign is flipped for the screen. At t = pi, y is -17,
            // which puts the point at 0.95.
            points.append({x / 17.0, -y / 17.0 - 0.05});
        }
        return points;
    }
    case Shape::half: {
        // A dome with its flat side down.
        QList<V> points;
        // Both ends are included, from (-1, 0.45) to (1, 0.45), so that closing the polygon draws
        // the flat side.
        for (int i = 0; i <= 24; ++i) {
            const double a = std::numbers::pi + std::numbers::pi * i / 24;
            points.append({std::cos(a), std::sin(a) * 1.0 + 0.45});
        }
        return points;
    }
    }
    return {};
}

void drawFigure(Svg& svg, const Figure& figure, double x, double y, double side)
{
    const QList<V> unitOutline = outlineOf(figure.shape);
    const double radius = radiusFor(figure.size, figure.count, side);
    const QString colour = Svg::colour(argbOf(figure.colour));
    const QString ink = Svg::colour(inkColour);
    // At side 120 the line is 3 wide; below side 80 it stays at 2.
    const double stroke = std::max(2.0, side / 40);

    for (const Spot& spot : spotsFor(figure.count)) {
        const V centre{x + spot.x * side, y + spot.y * side};
        QList<V> polygon;
        polygon.reserve(unitOutline.size());
        for (V p : unitOutline)
            polygon.append(centre + rotate(p, figure.canonical().turn) * radius);

        switch (figure.fill) {
        case Fill::solid:
            svg.polygon(polygon, paint(colour, ink, stroke));
            break;
        case Fill::outline:
            svg.polygon(polygon, paint(QStringLiteral("#ffffff"), colour, stroke * 2.2));
            break;
        // The order matters: white ground, then stripes, then the edge without a fill, which would
        // otherwise cover the stripes.
        case Fill::striped:
            svg.polygon(polygon, paint(QStringLiteral("#ffffff")));
            drawStripes(svg, polygon, centre, radius, colour);
            svg.polygon(polygon, paint(QStringLiteral("none"), ink, stroke));
            break;
        }
    }
}

QString figureSvg(const Figure& figure, double side)
{
    Svg svg(side, side);
    drawFigure(svg, figure, 0, 0, side);
    return svg.str();
}

} // namespace quorla::gen
