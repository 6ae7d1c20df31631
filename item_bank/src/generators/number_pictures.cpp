// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/number_pictures.h"

#include "generators/figures.h"
#include "generators/svg.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quorla::gen {

namespace {

// Draws counting and number puzzles as SVG pictures and hands each back as a string. The public
// functions set up a canvas of fixed or computed size, draw on it and return its text. The
// pictures of objects are layered: a car places a group inside its body, and a group works out a
// position and radius for each single object. Drawing order matters, since later shapes cover
// earlier ones. The only shared state is two constants, the outline colour and the base text
// style.
const QString ink = QStringLiteral("#263238");

void drawCounter(Svg& svg, Counter counter, V c, double r)
{
    switch (counter) {
    case Counter::dot: svg.circle(c.x, c.y, r, paint(QStringLiteral("#e53935"), ink, 1.5)); break;
    case Counter::square: svg.rect(c.x - r * 0.85, c.y - r * 0.85, r * 1.7, r * 1.7, paint(QStringLiteral("#1e6fd9"), ink, 1.5), 2); break;
    case Counter::star:
    case Counter::heart: {
        // The outline points are scaled by r first and then moved to c, so the outline must be
        // given around the origin.
        QList<V> points;
        for (V p : outlineOf(counter == Counter::star ? Shape::star : Shape::heart))
            points.append(c + p * r);
        svg.polygon(points, paint(counter == Counter::star ? QStringLiteral("#ffcc1a") : QStringLiteral("#e91e63"), ink, 1.5));
        break;
    }
    case Counter::flower: {
        for (int i = 0; i < 5; ++i) {
            // Petals are 72 degrees apart, starting at -90, which points up because y grows
            // downwards in SVG. A petal reaches 0.55 r + 0.45 r, exactly r from the centre.
            const double a = (-90 + 72 * i) * std::numbers::pi / 180;
            svg.circle(c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55, r * 0.45,
                       paint(QStringLiteral("#8e3fb5"), ink, 1));
        }
        // Drawn last so that it covers the place where the petals overlap.
        svg.circle(c.x, c.y, r * 0.35, paint(QStringLiteral("#ffcc1a"), ink, 1));
        break;
    }
    }
}

// Positions for up to 12 objects in rows of at most four, centred in a box.
void drawGroup(Svg& svg, int count, Counter counter, double x, double y, double w, double h)
{
    // Up to four objects share one row, five or six go in threes, and more go in fours: 5 gives 3
    // + 2, and 7 gives 4 + 3. The count must be at least 1, because perRow is the divisor below.
    const int perRow = count <= 4 ? count : count <= 6 ? 3 : 4;
    const int rows = (count + perRow - 1) / perRow;
    // Counting at least two columns and two rows keeps a lone object from filling the box: in a
    // box of 108, one object gets a cell of 54, and twelve get cells of 27.
    const double cell = std::min(w / std::max(perRow, 2), h / std::max(rows, 2));
    // The diameter is 0.72 of a cell, which leaves a gap between neighbours.
    const double r = cell * 0.36;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is centred by its own length. With 5 objects the second row holds 2, at
        // -0.5 and +0.5 cells from the middle.
        const int inRow = std::min(perRow, count - row * perRow);
        const double cx = x + w / 2 + (i % perRow - (inRow - 1) / 2.0) * cell;
        const double cy = y + h / 2 + (row - (rows - 1) / 2.0) * cell;
        drawCounter(svg, counter, {cx, cy}, r);
    }
}

// Here x and y are the top left corner of the body. The wheels hang 14 below y + h, so the caller
// must leave that room.
void drawCar(Svg& svg, double x, double y, double w, double h, std::optional<int> count, Counter counter)
{
    svg.rect(x, y, w, h, paint(QStringLiteral("#fff6e6"), ink, 2.5), 8);
    svg.circle(x + w * 0.25, y + h + 7, 7, paint(QStringLiteral("#455a64"), ink, 1.5));
    svg.circle(x + w * 0.75, y + h + 7, 7, paint(QStringLiteral("#455a64"), ink, 1.5));
    // The objects are inset by 4 on each side to stay off the outline. A count of none gives the
    // question mark instead.
    if (count)
        drawGroup(svg, *count, counter, x + 4, y + 4, w - 8, h - 8);
    else
        svg.text(x + w / 2, y + h / 2 + 14, QStringLiteral("?"),
                 QStringLiteral("font-family=\"sans-serif\" font-size=\"40\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#7a4106\""));
}

// Leaves out the font size, which each user appends.
const QString numberFont = QStringLiteral("font-family=\"sans-serif\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#1b2b26\"");

} // namespace

QString groupSvg(int count, Counter counter)
{
    Svg svg(120, 120);
    drawGroup(svg, count, counter, 6, 6, 108, 108);
    return svg.str();
}

QString beadsSvg(int count)
{
    Svg svg(120, 120);
    svg.rect(8, 110, 104, 6, paint(QStringLiteral("#8d6e63"), ink, 1.5), 2);
    // The rod runs down to 112 and so overlaps the base, which starts at 110.
    svg.rect(57, 3, 6, 109, paint(QStringLiteral("#a1887f"), ink, 1.5), 2);
    // Beads apart so that each one can be counted, all of one colour: only their number counts. A
    // full rod of mostBeads reaches the top, so a string's height shows its number too.
    const double pitch = 8.6;
    // A bead is 6.2 high on a pitch of 8.6, so the outlines don't touch. The twelfth bead is
    // centred at 9.4 and its top is at 6.3, just below the rod's end at 3.
    const double radius = 3.1;
    for (int i = 0; i < count; ++i) {
        const double cy = 104 - i * pitch;
        // A flat bar of 22 with a half circle at each end. It spans 45.9 to 74.1, centred on 60
        // like the rod.
        svg.path(QStringLiteral("M %1 %2 h 22 a %3 %3 0 0 1 0 %4 h -22 a %3 %3 0 0 1 0 -%4 z")
                     .arg(Svg::num(49), Svg::num(cy - radius), Svg::num(radius), Svg::num(2 * radius)),
                 paint(QStringLiteral("#e53935"), ink, 1.2));
    }
    return svg.str();
}

QString carSvg(int count, Counter counter)
{
    Svg svg(120, 120);
    drawCar(svg, 10, 22, 100, 70, count, counter);
    return svg.str();
}

QString trainsSvg(const QList<int>& top, const QList<int>& bottom, Counter counter)
{
    Svg svg(trainsWidth, trainsHeight);
    // Draws one train with y as the top of its cars. Cars start 84 apart from x = 56, so the third
    // ends at 298 and a fourth would pass the picture's width of 360.
    const auto train = [&](const QList<std::optional<int>>& cars, double y) {
        const double w = 74, h = 58, gap = 10;
        // The engine in front.
        svg.rect(8, y + 8, 40, h - 8, paint(QStringLiteral("#2e9e48"), ink, 2.5), 6);
        svg.rect(14, y - 6, 14, 16, paint(QStringLiteral("#455a64"), ink, 2), 2);
        svg.circle(20, y + h + 7, 7, paint(QStringLiteral("#455a64"), ink, 1.5));
        svg.circle(38, y + h + 7, 7, paint(QStringLiteral("#455a64"), ink, 1.5));
        for (int i = 0; i < cars.size(); ++i) {
            const double x = 56 + i * (w + gap);
            // The coupling starts 10 before the car. For the first car that is x = 46, just inside
            // the engine, which ends at 48.
            svg.line({x - gap, y + h - 10}, {x, y + h - 10}, QStringLiteral("stroke=\"#263238\" stroke-width=\"3\""));
            drawCar(svg, x, y, w, h, cars[i], counter);
        }
    };
    QList<std::optional<int>> topCars(top.begin(), top.end());
    QList<std::optional<int>> bottomCars(bottom.begin(), bottom.end());
    // The unknown car is added here, so callers pass only the known counts in bottom.
    bottomCars.append(std::nullopt);
    train(topCars, 14);
    train(bottomCars, 112);
    return svg.str();
}

QString numberGridSvg(const QList<std::optional<int>>& values)
{
    Svg svg(numberGridSide, numberGridSide);
    // Three cells of 80 and four gaps of 6 make 264, which is numberGridSide. Change them
    // together.
    const double cell = 80, gap = 6;
    svg.rect(1, 1, numberGridSide - 2, numberGridSide - 2, paint(QStringLiteral("#ffffff"), QStringLiteral("#d8cfbb"), 2), 12);
    for (int i = 0; i < values.size(); ++i) {
        // Values run row by row: index 5 is column 2, row 1.
        const double x = gap + (i % 3) * (cell + gap), y = gap + (i / 3) * (cell + gap);
        // Tests whether a value is present, so a 0 is drawn as a number.
        const bool blank = !values[i];
        svg.rect(x, y, cell, cell, blank ? paint(QStringLiteral("#fff6e6"), QStringLiteral("#e4901f"), 3)
                                         : paint(QStringLiteral("#fbfaf7"), QStringLiteral("#ebe5d9"), 1.5), 8);
        svg.text(x + cell / 2, y + cell / 2 + 13, blank ? QStringLiteral("?") : QString::number(*values[i]),
                 numberFont + QStringLiteral(" font-size=\"36\""));
    }
    return svg.str();
}

double arrowRowsHeight(int rows)
{
    // Ten above and below plus 56 for each row, so 3 rows give 188. The row pitch in arrowRowsSvg
    // must stay the same.
    return 20 + rows * 56;
}

QString arrowRowsSvg(const QList<std::array<std::optional<int>, 3>>& rows)
{
    Svg svg(arrowRowsWidth, arrowRowsHeight(int(rows.size())));
    svg.rect(1, 1, arrowRowsWidth - 2, arrowRowsHeight(int(rows.size())) - 2,
             paint(QStringLiteral("#ffffff"), QStringLiteral("#d8cfbb"), 2), 12);
    for (int r = 0; r < rows.size(); ++r) {
        // The text baseline, 50 for the first row and 106 for the second.
        const double y = 10 + r * 56 + 40;
        const auto text = [&](double x, const std::optional<int>& v) {
            svg.text(x, y, v ? QString::number(*v) : QStringLiteral("?"),
                     numberFont + QStringLiteral(" font-size=\"32\"") + (v ? QString() : QStringLiteral(" fill=\"#c2410c\"")));
        };
        text(50, rows[r][0]);
        text(120, rows[r][1]);
        svg.line({160, y - 11}, {205, y - 11}, QStringLiteral("stroke=\"#263238\" stroke-width=\"3\""));
        // The head begins at 202, before the line ends at 205, so no gap shows between them.
        svg.polygon({{214, y - 11}, {202, y - 18}, {202, y - 4}}, paint(ink));
        text(255, rows[r][2]);
    }
    return svg.str();
}

} // namespace quorla::gen
