// SPDX-License-Identifier: GPL-3.0-or-later
// Spatial visualization for the picture-only tests: a grid of designs in which the last picture
// of each row is the pictures before it put together, fitted side by side as two halves or laid
// one over the other, and at the higher levels with the first one turned before it is laid on.
// The child puts the bottom row together.
//
// A design is a square tile cut into eight triangles around its centre (by its two middle lines
// and its two diagonals), each white, blue or yellow, with black lines from the centre to the
// eight points of the edge and black dots in the triangles. Every part a design is made of
// (corners, triangles, bars, lines, dots) is a set of these pieces, so putting designs together,
// turning and mirroring them are exact, and two designs look the same exactly when their pieces
// are the same.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/svg.h"

#include <array>
#include <functional>

namespace quorla::gen {

namespace {

using difficulty::CombinePlan;
using difficulty::CombineRule;

constexpr int around = 8;

int wrap(int k)
{
    return ((k % around) + around) % around;
}

enum class Tint { none, blue, yellow };

/** One design: the tint of each triangle, and the lines and dots drawn over them. */
struct Design {
    std::array<Tint, around> sectors{};
    std::array<bool, around> lines{};
    std::array<bool, around> dots{};
    bool operator==(const Design&) const = default;

    [[nodiscard]] int marks() const
    {
        int n = 0;
        for (int k = 0; k < around; ++k)
            n += (sectors[k] != Tint::none) + lines[k] + dots[k];
        return n;
    }
    [[nodiscard]] bool empty() const { return marks() == 0; }
};

// The points of the edge, clockwise from the top left corner; triangle k runs from point k to
// point k + 1 through the centre, line k from the centre to point k, dot k sits in triangle k.
V edgePoint(int k)
{
    static const std::array<V, around> points{V{0, 0}, V{0.5, 0}, V{1, 0}, V{1, 0.5}, V{1, 1}, V{0.5, 1}, V{0, 1}, V{0, 0.5}};
    return points[std::size_t(wrap(k))];
}

const V middle{0.5, 0.5};

V dotPlace(int k)
{
    const V a = edgePoint(k), b = edgePoint(k + 1);
    return V{(middle.x + a.x + b.x) / 3, (middle.y + a.y + b.y) / 3};
}

/** Turned clockwise by `quarters` quarter turns. */
Design turned(const Design& d, int quarters)
{
    Design out;
    for (int k = 0; k < around; ++k) {
        out.sectors[std::size_t(wrap(k + 2 * quarters))] = d.sectors[std::size_t(k)];
        out.lines[std::size_t(wrap(k + 2 * quarters))] = d.lines[std::size_t(k)];
        out.dots[std::size_t(wrap(k + 2 * quarters))] = d.dots[std::size_t(k)];
    }
    return out;
}

/** Mirrored across the line through edge points j and j + 4 (0 and 2 the diagonals, 1 up and down, 3 across). */
Design mirrored(const Design& d, int j)
{
    Design out;
    for (int k = 0; k < around; ++k) {
        out.sectors[std::size_t(wrap(2 * j - k - 1))] = d.sectors[std::size_t(k)];
        out.lines[std::size_t(wrap(2 * j - k))] = d.lines[std::size_t(k)];
        out.dots[std::size_t(wrap(2 * j - k - 1))] = d.dots[std::size_t(k)];
    }
    return out;
}

bool overlap(const Design& a, const Design& b)
{
    for (std::size_t k = 0; k < around; ++k)
        if ((a.sectors[k] != Tint::none && b.sectors[k] != Tint::none) || (a.lines[k] && b.lines[k]) || (a.dots[k] && b.dots[k]))
            return true;
    return false;
}

/** Designs laid one over the other; nothing when two of them would cover the same place. */
std::optional<Design> together(const QList<Design>& designs)
{
    Design out;
    for (const Design& d : designs) {
        if (overlap(out, d))
            return std::nullopt;
        for (std::size_t k = 0; k < around; ++k) {
            if (d.sectors[k] != Tint::none)
                out.sectors[k] = d.sectors[k];
            out.lines[k] = out.lines[k] || d.lines[k];
            out.dots[k] = out.dots[k] || d.dots[k];
        }
    }
    return out;
}

Design without(Design d, const Design& part)
{
    for (std::size_t k = 0; k < around; ++k) {
        if (part.sectors[k] != Tint::none)
            d.sectors[k] = Tint::none;
        d.lines[k] = d.lines[k] && !part.lines[k];
        d.dots[k] = d.dots[k] && !part.dots[k];
    }
    return d;
}

// Half s of the tile holds triangles s to s + 3; its cut runs from edge point s to s + 4, so
// lines s and s + 4 lie on the cut and belong to neither half.
bool withinHalf(const Design& d, int s)
{
    for (int k = 0; k < around; ++k) {
        const int from = wrap(k - s);
        if ((d.sectors[std::size_t(k)] != Tint::none || d.dots[std::size_t(k)]) && from > 3)
            return false;
        if (d.lines[std::size_t(k)] && (from == 0 || from >= 4))
            return false;
    }
    return true;
}

QString tintName(Tint t)
{
    return t == Tint::blue ? QStringLiteral("blue") : t == Tint::yellow ? QStringLiteral("yellow") : QStringLiteral("none");
}

Json designJson(const Design& d)
{
    Json sectors = Json::array(), lines = Json::array(), dots = Json::array();
    for (std::size_t k = 0; k < around; ++k) {
        sectors.push_back(json::fromQString(tintName(d.sectors[k])));
        lines.push_back(d.lines[k]);
        dots.push_back(d.dots[k]);
    }
    return Json{{"sectors", sectors}, {"lines", lines}, {"dots", dots}};
}

Design designFrom(const Json& object)
{
    json::requireObject(object, "A design");
    Design d;
    const Json& sectors = json::requiredList(object, "sectors");
    const Json& lines = json::requiredList(object, "lines");
    const Json& dots = json::requiredList(object, "dots");
    if (sectors.size() != around || lines.size() != around || dots.size() != around)
        throw JsonTypeError("a design has eight triangles, lines and dots");
    for (std::size_t k = 0; k < around; ++k) {
        if (!sectors[k].is_string() || !lines[k].is_boolean() || !dots[k].is_boolean())
            throw JsonTypeError("a design's triangles are colour names, its lines and dots true or false");
        const std::string tint = sectors[k].get<std::string>();
        if (tint == "blue")
            d.sectors[k] = Tint::blue;
        else if (tint == "yellow")
            d.sectors[k] = Tint::yellow;
        else if (tint != "none")
            throw JsonTypeError("a triangle is blue, yellow or none, not " + tint);
        d.lines[k] = lines[k].get<bool>();
        d.dots[k] = dots[k].get<bool>();
    }
    return d;
}

// Drawing. A tile fills most of its box; halves are drawn at the tile's own scale, centred.

const QString blueInk = Svg::colour(argbOf(Colour::blue));
const QString yellowInk = Svg::colour(argbOf(Colour::yellow));
const QString blackInk = Svg::colour(argbOf(Colour::black));

constexpr double cellSide = 96;
constexpr double cellGap = 8;
constexpr double tileShare = 0.72;

/** Draws design `d` in the box at (x, y); `half` is -1 for the whole tile, else the half shown. */
void drawDesign(Svg& svg, const Design& d, double x, double y, double side, int half = -1)
{
    const double t = side * tileShare;
    QList<V> outline;
    if (half < 0)
        outline = {edgePoint(0), edgePoint(2), edgePoint(4), edgePoint(6)};
    else
        for (int i = 0; i <= 4; ++i)
            outline.append(edgePoint(half + i));
    double minX = 1, maxX = 0, minY = 1, maxY = 0;
    for (V p : outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const V origin{x + side / 2 - t * (minX + maxX) / 2, y + side / 2 - t * (minY + maxY) / 2};
    const auto at = [&](V p) { return V{origin.x + p.x * t, origin.y + p.y * t}; };
    QList<V> shape;
    for (V p : outline)
        shape.append(at(p));
    svg.polygon(shape, paint(QStringLiteral("#ffffff")));
    for (int k = 0; k < around; ++k) {
        const Tint tint = d.sectors[std::size_t(k)];
        if (tint == Tint::none)
            continue;
        const QString ink = tint == Tint::blue ? blueInk : yellowInk;
        svg.polygon({at(middle), at(edgePoint(k)), at(edgePoint(k + 1))},
                    paint(ink, ink, 1) + QStringLiteral(" stroke-linejoin=\"round\""));
    }
    for (int k = 0; k < around; ++k)
        if (d.lines[std::size_t(k)])
            svg.line(at(middle), at(edgePoint(k)),
                     QStringLiteral("stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\"").arg(blackInk, Svg::num(t * 0.06)));
    for (int k = 0; k < around; ++k)
        if (d.dots[std::size_t(k)]) {
            const V c = at(dotPlace(k));
            svg.circle(c.x, c.y, t * 0.07, paint(blackInk, QStringLiteral("#ffffff"), 1.5));
        }
    svg.polygon(shape, paint(QStringLiteral("none"), blackInk, 2.5) + QStringLiteral(" stroke-linejoin=\"round\""));
}

QString designSvg(const Design& d)
{
    Svg svg(cellSide, cellSide);
    drawDesign(svg, d, 0, 0, cellSide);
    return svg.str();
}

/** What a row shows: the designs, the last one of the last row missing. */
struct Grid {
    CombineRule rule = CombineRule::overlay;
    int pieces = 2;
    /** Side by side: the first design is half `cut`, the second half `cut` + 4. */
    int cut = 0;
    /** Turn rows: quarter turns clockwise of the first design. */
    int quarters = 0;
    QList<QList<Design>> rows;
};

QString gridSvg(const Grid& grid)
{
    const int columns = grid.pieces + 1;
    const int rowCount = int(grid.rows.size());
    const double width = columns * cellSide + (columns + 1) * cellGap;
    const double height = rowCount * cellSide + (rowCount + 1) * cellGap;
    Svg svg(width, height);
    svg.rect(1, 1, width - 2, height - 2, paint(QStringLiteral("#ffffff"), QStringLiteral("#cfcfcf"), 2), 14);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columns; ++c) {
            const double x = cellGap + c * (cellSide + cellGap);
            const double y = cellGap + r * (cellSide + cellGap);
            if (r == rowCount - 1 && c == columns - 1) {
                svg.rect(x + 3, y + 3, cellSide - 6, cellSide - 6,
                         paint(QStringLiteral("#ffffff"), blueInk, 3) + QStringLiteral(" stroke-dasharray=\"8 6\""), 10);
                svg.text(x + cellSide / 2, y + cellSide / 2 + 17, QStringLiteral("?"),
                         QStringLiteral("font-family=\"sans-serif\" font-size=\"48\" font-weight=\"bold\" "
                                        "text-anchor=\"middle\" fill=\"%1\"").arg(blueInk));
                continue;
            }
            svg.rect(x, y, cellSide, cellSide, paint(QStringLiteral("#ffffff"), QStringLiteral("#e3e3e3"), 1.5), 8);
            const bool half = grid.rule == CombineRule::side && c < grid.pieces;
            drawDesign(svg, grid.rows[r][c], x, y, cellSide, half ? wrap(grid.cut + 4 * c) : -1);
        }
    return svg.str();
}

/** The rule of the grid applied to the designs of a row: what they make together. */
std::optional<Design> combined(const Grid& grid, QList<Design> pieces)
{
    if (grid.rule == CombineRule::turn && !pieces.isEmpty())
        pieces[0] = turned(pieces[0], grid.quarters);
    return together(pieces);
}

/**
 * Other ways a child might read the rows: any one design turned or mirrored before the designs
 * are laid together, or the whole turned or mirrored after, as well as plainly laid together.
 */
QList<std::function<std::optional<Design>(const QList<Design>&)>> readings(int pieces)
{
    QList<std::function<Design(const Design&)>> moves;
    for (int q = 1; q <= 3; ++q)
        moves.append([q](const Design& d) { return turned(d, q); });
    for (int j = 0; j < 4; ++j)
        moves.append([j](const Design& d) { return mirrored(d, j); });
    QList<std::function<std::optional<Design>(const QList<Design>&)>> out;
    out.append([](const QList<Design>& p) { return together(p); });
    for (const auto& move : moves) {
        for (int i = 0; i < pieces; ++i)
            out.append([move, i](QList<Design> p) {
                p[i] = move(p[i]);
                return together(p);
            });
        out.append([move](const QList<Design>& p) -> std::optional<Design> {
            const auto whole = together(p);
            return whole ? std::optional<Design>(move(*whole)) : std::nullopt;
        });
    }
    return out;
}

// Words.

QString halfName(int s)
{
    static const QStringList names{QStringLiteral("top right"), QStringLiteral("right"),    QStringLiteral("bottom right"),
                                   QStringLiteral("bottom"),    QStringLiteral("bottom left"), QStringLiteral("left"),
                                   QStringLiteral("top left"),  QStringLiteral("top")};
    return names[wrap(s)];
}

QString turnWords(int quarters)
{
    switch (wrap(quarters) % 4) {
    case 1: return QStringLiteral("a quarter turn the way a clock's hands go");
    case 2: return QStringLiteral("a half turn, so it is upside down");
    case 3: return QStringLiteral("a quarter turn the other way from a clock's hands");
    default: return {};
    }
}

QString ruleWords(const Grid& grid)
{
    switch (grid.rule) {
    case CombineRule::side:
        return QStringLiteral("In each row, the first two pieces fit together side by side to make the whole square "
                              "in the last box: the first piece is the %1 half and the second piece is the %2 half. "
                              "Put the bottom row's two pieces together the same way.")
            .arg(halfName(grid.cut), halfName(grid.cut + 4));
    case CombineRule::overlay:
        return grid.pieces == 2
                   ? QStringLiteral("In each row, the last picture is the first two laid one on top of the other: "
                                    "everything in both of them shows. Lay the bottom row's two pictures together.")
                   : QStringLiteral("In each row, the last picture is the first three laid on top of each other: "
                                    "everything in all three shows. Lay the bottom row's three pictures together.");
    case CombineRule::turn:
        return QStringLiteral("In each row, the first picture is given %1, and then it is laid on top of the %2. "
                              "Do the same with the bottom row.")
            .arg(turnWords(grid.quarters),
                 grid.pieces == 2 ? QStringLiteral("second picture") : QStringLiteral("next two pictures"));
    }
    return {};
}

QString ruleName(CombineRule rule)
{
    switch (rule) {
    case CombineRule::side: return QStringLiteral("side");
    case CombineRule::overlay: return QStringLiteral("overlay");
    case CombineRule::turn: return QStringLiteral("turn");
    }
    return {};
}

CombineRule ruleFrom(const QString& name)
{
    if (name == QLatin1String("side"))
        return CombineRule::side;
    if (name == QLatin1String("overlay"))
        return CombineRule::overlay;
    if (name == QLatin1String("turn"))
        return CombineRule::turn;
    throw JsonTypeError("a rule is side, overlay or turn, not " + name.toStdString());
}

Grid gridFrom(const Json& model)
{
    Grid grid;
    grid.rule = ruleFrom(json::requiredString(model, "rule"));
    const Json& rows = json::requiredList(model, "rows");
    if (rows.size() != 3)
        throw JsonTypeError("a grid has three rows");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_array() || rows[r].size() < 3 || rows[r].size() > 4 || rows[r].size() != rows[0].size())
            throw JsonTypeError("every row holds three or four pictures, as many as the first");
        QList<Design> row;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (r == rows.size() - 1 && c == rows[r].size() - 1) {
                if (!rows[r][c].is_null())
                    throw JsonTypeError("the last box of the grid is empty");
                continue;
            }
            row.append(designFrom(rows[r][c]));
        }
        grid.rows.append(row);
    }
    grid.pieces = int(rows[0].size()) - 1;
    if (grid.rule == CombineRule::side) {
        grid.cut = int(json::requiredReal(model, "cut"));
        if (grid.cut < 0 || grid.cut >= around || grid.pieces != 2)
            throw JsonTypeError("two halves are cut along one of four lines");
    }
    if (grid.rule == CombineRule::turn) {
        grid.quarters = int(json::requiredReal(model, "quarters"));
        if (grid.quarters < 1 || grid.quarters > 3)
            throw JsonTypeError("a turn is one to three quarter turns");
    }
    return grid;
}

// Making designs from parts.

enum class PartType { corner, triangle, small, bar, line, dot };

struct Part {
    PartType type = PartType::corner;
    int at = 0;
    Tint tint = Tint::blue;
};

Design partDesign(const Part& p)
{
    Design d;
    switch (p.type) {
    case PartType::corner:
        d.sectors[std::size_t(wrap(2 * p.at - 1))] = p.tint;
        d.sectors[std::size_t(wrap(2 * p.at))] = p.tint;
        break;
    case PartType::triangle:
        d.sectors[std::size_t(wrap(2 * p.at))] = p.tint;
        d.sectors[std::size_t(wrap(2 * p.at + 1))] = p.tint;
        break;
    case PartType::small: d.sectors[std::size_t(wrap(p.at))] = p.tint; break;
    case PartType::bar:
        d.lines[std::size_t(wrap(p.at))] = true;
        d.lines[std::size_t(wrap(p.at + 4))] = true;
        break;
    case PartType::line: d.lines[std::size_t(wrap(p.at))] = true; break;
    case PartType::dot: d.dots[std::size_t(wrap(p.at))] = true; break;
    }
    return d;
}

QList<PartType> partTypes(int kinds)
{
    QList<PartType> types{PartType::corner, PartType::triangle};
    if (kinds >= 1)
        types.append(PartType::dot);
    if (kinds >= 2)
        types += {PartType::line, PartType::bar};
    if (kinds >= 3)
        types.append(PartType::small);
    return types;
}

Part randomPart(const QList<PartType>& types, Rng& rng)
{
    Part p;
    p.type = rng.pick(types);
    const bool four = p.type == PartType::corner || p.type == PartType::triangle || p.type == PartType::bar;
    p.at = rng.below(four ? 4 : around);
    p.tint = rng.chance(50) ? Tint::blue : Tint::yellow;
    return p;
}

/** A design of `count` parts inside half `half` (or anywhere for -1), clear of `blocked`. */
std::optional<std::pair<Design, QList<Part>>> makeDesign(int count, const QList<PartType>& types, int half,
                                                         const Design& blocked, Rng& rng)
{
    Design d;
    QList<Part> parts;
    for (int tries = 0; tries < 60 && parts.size() < count; ++tries) {
        const Part p = randomPart(types, rng);
        const Design piece = partDesign(p);
        if ((half >= 0 && !withinHalf(piece, half)) || overlap(piece, d) || overlap(piece, blocked))
            continue;
        d = *together({d, piece});
        parts.append(p);
    }
    if (parts.size() < count)
        return std::nullopt;
    return std::pair{d, parts};
}

/** How a wrong picture is made from the bottom row: parts left out or added, a design turned or mirrored. */
struct Variant {
    QList<Design> pieces;
    /** Quarter turns and mirror line (-1 none) of each design before they are laid together. */
    QList<int> turns;
    QList<int> mirrors;
    Design extra;
    /** Mirror line of the whole, -1 none. */
    int wholeMirror = -1;
};

std::optional<Design> build(const Variant& v)
{
    QList<Design> placed;
    for (qsizetype i = 0; i < v.pieces.size(); ++i) {
        Design d = turned(v.pieces[i], v.turns[i]);
        if (v.mirrors[i] >= 0)
            d = mirrored(d, v.mirrors[i]);
        placed.append(d);
    }
    placed.append(v.extra);
    auto whole = together(placed);
    if (whole && v.wholeMirror >= 0)
        whole = mirrored(*whole, v.wholeMirror);
    return whole;
}

using Edit = std::function<void(Variant&)>;

class SpatialKind final : public DrawnKind {
public:
    using DrawnKind::DrawnKind;

    QString measures() const override
    {
        return QStringLiteral("Picturing how designs look when they are put together, laid one over another or "
                              "turned: spatial visualization without words.");
    }

    QString directions(const LevelSettings& level) const override
    {
        return QStringLiteral("Look at each row of the big square. The last picture in a row is the pictures before "
                              "it put together: fitted side by side, or laid one on top of the other.")
               + (level.grade >= 3 ? QStringLiteral(" Sometimes the first picture is turned before it is laid on.") : QString())
               + QStringLiteral(" Find the picture that belongs in the empty box.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Grid grid = gridFrom(modelOf(item));
        const int turn = grid.rule == CombineRule::turn ? (grid.quarters == 2 ? 1 : 2) : 0;
        const auto answer = combined(grid, grid.rows.last());
        if (!answer)
            throw JsonTypeError("the bottom row's designs cover the same place");
        return {{QStringLiteral("moves"), double(grid.pieces - 1 + turn)},
                {QStringLiteral("marks"), double(answer->marks())}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const Grid grid = gridFrom(model);
        for (int r = 0; r < grid.rows.size(); ++r)
            for (int c = 0; c < grid.pieces; ++c) {
                const Design& piece = grid.rows[r][c];
                if (piece.empty())
                    return QStringLiteral("row %1 has an empty picture").arg(r + 1);
                if (grid.rule == CombineRule::side && !withinHalf(piece, wrap(grid.cut + 4 * c)))
                    return QStringLiteral("a piece of row %1 is not a half").arg(r + 1);
            }
        // Every finished row is its designs put together by the rule.
        for (int r = 0; r + 1 < grid.rows.size(); ++r) {
            const auto made = combined(grid, grid.rows[r].mid(0, grid.pieces));
            if (!made)
                return QStringLiteral("the pictures of row %1 cover the same place").arg(r + 1);
            if (*made != grid.rows[r][grid.pieces])
                return QStringLiteral("row %1 is not its pictures put together").arg(r + 1);
        }
        for (int r = 0; r < grid.rows.size(); ++r)
            for (int o = 0; o < r; ++o)
                if (grid.rows[r].mid(0, grid.pieces) == grid.rows[o].mid(0, grid.pieces))
                    return QStringLiteral("rows %1 and %2 are the same").arg(o + 1).arg(r + 1);
        const QList<Design> question = grid.rows.last();
        const auto expected = combined(grid, question);
        if (!expected)
            return QStringLiteral("the pictures of the bottom row cover the same place");

        QList<Design> options;
        for (const Json& c : json::requiredList(model, "choices"))
            options.append(designFrom(c));
        // No other reading of the finished rows may lead to a wrong choice.
        for (const auto& reading : readings(grid.pieces)) {
            bool fits = true;
            for (int r = 0; r + 1 < grid.rows.size() && fits; ++r) {
                const auto made = reading(grid.rows[r].mid(0, grid.pieces));
                fits = made && *made == grid.rows[r][grid.pieces];
            }
            const auto other = fits ? reading(question) : std::nullopt;
            if (!other || *other == *expected)
                continue;
            for (int i = 0; i < options.size(); ++i)
                if (options[i] == *other)
                    return QStringLiteral("another reading of the rows gives choice %1").arg(letter(i));
        }

        if (item.assets.size() != 1 || item.assets[0] != PictureSet::pathFor(gridSvg(grid), QStringLiteral("-stem")))
            return QStringLiteral("the grid picture does not show the grid");
        return checkDrawnChoices(item, options, *expected, designSvg, QStringLiteral("design"));
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        const CombinePlan plan = difficulty::combinePlan(level.grade, difficulty);
        const QList<PartType> types = partTypes(plan.partKinds);
        Grid grid;
        grid.rule = plan.rule;
        grid.pieces = plan.pieces;
        if (plan.rule == CombineRule::side) {
            // Odd cuts run down or across the middle, even ones corner to corner.
            QList<int> cuts = plan.anyFirstHalf ? QList<int>{1, 3, 5, 7} : QList<int>{5, 7};
            if (plan.slantedCuts)
                cuts += {0, 2, 4, 6};
            grid.cut = rng.pick(cuts);
        }
        if (plan.rule == CombineRule::turn)
            grid.quarters = plan.turns[std::size_t(rng.below(plan.turnChoices))];

        // Three rows of designs; the bottom row's parts are kept to make the wrong pictures from.
        QList<QList<Part>> bottomParts;
        for (int r = 0; r < 3; ++r) {
            QList<Design> row;
            QList<QList<Part>> parts;
            Design used;
            for (int i = 0; i < grid.pieces; ++i) {
                const int half = grid.rule == CombineRule::side ? wrap(grid.cut + 4 * i) : -1;
                const int count = std::min(rng.between(plan.partsMin, plan.partsMax), half >= 0 ? 3 : 5);
                // The turned design must be clear of the others once it is turned.
                const bool turning = grid.rule == CombineRule::turn && i == 0;
                auto drawn = makeDesign(count, types, half, turning ? turned(used, -grid.quarters) : used, rng);
                if (!drawn)
                    return std::nullopt;
                row.append(drawn->first);
                parts.append(drawn->second);
                used = *together({used, turning ? turned(drawn->first, grid.quarters) : drawn->first});
            }
            const auto result = combined(grid, row);
            if (!result)
                return std::nullopt;
            // A turn must show: the turned design looks different turned, and a quarter turn
            // differs from one the other way.
            if (grid.rule == CombineRule::turn
                && (turned(row[0], grid.quarters) == row[0]
                    || (grid.quarters != 2 && turned(row[0], grid.quarters) == turned(row[0], -grid.quarters))))
                return std::nullopt;
            if (r < 2)
                row.append(*result);
            grid.rows.append(row);
            bottomParts = parts;
        }
        const QList<Design> question = grid.rows.last();
        const Design answer = *combined(grid, question);

        // The wrong pictures come from three mistakes a child can make: a part left out or in the
        // wrong colour, a part that is in no picture, and the turn or the sides got wrong. Each
        // wrong picture has some of the mistakes, and the answer takes every place in the set
        // equally often, so the picture most like the others is the answer only by chance.
        Variant base;
        base.pieces = question;
        base.turns = QList<int>(grid.pieces, 0);
        base.mirrors = QList<int>(grid.pieces, -1);
        if (grid.rule == CombineRule::turn)
            base.turns[0] = grid.quarters;
        // A wrong picture must be one a child could draw: the designs still fit together.
        const auto buildsFromBase = [&](const Edit& edit) {
            Variant v = base;
            edit(v);
            const auto made = build(v);
            return made && *made != answer;
        };
        QList<std::pair<int, Edit>> small; // with the part each one changes
        int partId = 0;
        for (int i = 0; i < grid.pieces; ++i)
            for (const Part& part : bottomParts[i]) {
                const Design shape = partDesign(part);
                small.append({partId, [i, shape](Variant& v) { v.pieces[i] = without(v.pieces[i], shape); }});
                if (part.type == PartType::corner || part.type == PartType::triangle || part.type == PartType::small)
                    small.append({partId, [i, part](Variant& v) {
                                      Part other = part;
                                      other.tint = part.tint == Tint::blue ? Tint::yellow : Tint::blue;
                                      v.pieces[i] = *together({without(v.pieces[i], partDesign(part)), partDesign(other)});
                                  }});
                ++partId;
            }
        QList<Edit> extras;
        for (int tries = 0; tries < 20 && extras.size() < 3; ++tries) {
            const Part part = randomPart(types, rng);
            const Design shape = partDesign(part);
            if (!overlap(shape, answer))
                extras.append([shape](Variant& v) { v.extra = shape; });
        }
        QList<Edit> wrongWay;
        switch (grid.rule) {
        case CombineRule::side:
            // The halves swapped over, each landing the wrong way round.
            wrongWay.append([cut = grid.cut](Variant& v) { v.wholeMirror = cut; });
            break;
        case CombineRule::turn:
            for (int q = 0; q < 4; ++q)
                if (q != grid.quarters)
                    wrongWay.append([q](Variant& v) { v.turns[0] = q; });
            wrongWay.append([](Variant& v) { v.mirrors[0] = 1; });
            break;
        case CombineRule::overlay:
            for (int i = 0; i < grid.pieces; ++i) {
                wrongWay.append([i](Variant& v) { v.turns[i] = 2; });
                wrongWay.append([i](Variant& v) { v.mirrors[i] = 1; });
                wrongWay.append([i](Variant& v) { v.mirrors[i] = 3; });
            }
            break;
        }
        wrongWay.removeIf([&](const Edit& e) { return !buildsFromBase(e); });
        if (small.size() < 2 || extras.isEmpty())
            return std::nullopt;
        rng.shuffle(small);
        const auto otherPart = std::find_if(small.begin() + 1, small.end(), [&](const auto& e) { return e.first != small[0].first; });
        const bool turnMatters = !wrongWay.isEmpty() && (grid.rule != CombineRule::overlay || rng.chance(60));
        if (!turnMatters && otherPart == small.end())
            return std::nullopt;
        const std::array<Edit, 3> edits{small[0].second, turnMatters ? rng.pick(wrongWay) : otherPart->second, rng.pick(extras)};
        // The set: the answer, and wrong pictures with mistakes {a, b}, {a, c}, {b, c} and {a}
        // (the first as many as the level has choices); the answer is then moved to a place in
        // the set drawn at random.
        static constexpr std::array<int, 5> mistakes{0b000, 0b011, 0b101, 0b110, 0b001};
        const int count = std::clamp(level.choices, 3, 5);
        const int shift = mistakes[std::size_t(rng.below(count))];
        QList<Design> options;
        for (int at = 0; at < count; ++at) {
            Variant v = base;
            for (int e = 0; e < 3; ++e)
                if ((mistakes[std::size_t(at)] ^ shift) & (1 << e))
                    edits[std::size_t(e)](v);
            const auto made = build(v);
            if (!made || made->empty() || options.contains(*made))
                return std::nullopt;
            options.append(*made);
        }
        rng.shuffle(options);
        const int key = int(options.indexOf(answer));

        Item item;
        item.answer = letter(key);
        item.stem.text = QStringLiteral("Which picture belongs in the empty box?");
        item.explanation = explanation(ruleWords(grid), item.answer);
        Json rows = Json::array();
        for (int r = 0; r < grid.rows.size(); ++r) {
            Json row = Json::array();
            for (const Design& d : grid.rows[r])
                row.push_back(designJson(d));
            if (r == grid.rows.size() - 1)
                row.push_back(nullptr);
            rows.push_back(row);
        }
        Json choices = Json::array();
        for (const Design& d : options)
            choices.push_back(designJson(d));
        Json model{{"kind", "combine"}, {"rule", json::fromQString(ruleName(grid.rule))}};
        if (grid.rule == CombineRule::side)
            model["cut"] = grid.cut;
        if (grid.rule == CombineRule::turn)
            model["quarters"] = grid.quarters;
        model["rows"] = rows;
        model["choices"] = choices;
        item.extra["model"] = model;
        drawSpatialItem(item, pictures);
        if (const QString problem = check(item, pictures); !problem.isEmpty())
            return std::nullopt;
        return item;
    }
};

} // namespace

void drawSpatialItem(Item& item, PictureSet& pictures)
{
    const Json& model = modelOf(item);
    const Grid grid = gridFrom(model);
    const int columns = grid.pieces + 1;
    item.assets = {pictures.add(gridSvg(grid), columns * cellSide + (columns + 1) * cellGap,
                                double(grid.rows.size()) * cellSide + double(grid.rows.size() + 1) * cellGap, QStringLiteral("-stem"))};
    QStringList paths;
    for (const Json& c : json::requiredList(model, "choices"))
        paths.append(pictures.add(designSvg(designFrom(c)), cellSide, cellSide));
    item.choices = pictureChoices(paths);
}

std::unique_ptr<Kind> makeSpatialKind()
{
    // 4: designs put together, no longer paper folding
    return std::make_unique<SpatialKind>(QStringLiteral("spatial_visualization"), QStringLiteral("Spatial Visualization"), 4);
}

} // namespace quorla::gen
