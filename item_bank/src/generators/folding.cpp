// SPDX-License-Identifier: GPL-3.0-or-later
// Paper folding: a square sheet is folded one to three times and punched; the child picks the
// sheet opened up. Each item carries its worked solution, stage by stage, for the replay. How many
// folds, holes and ways of folding an item has follows difficulty::foldPlan.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/giveaways.h"
#include "generators/kinds.h"
#include "generators/paper_folding.h"
#include "generators/svg.h"

#include <cmath>
#include <functional>

namespace quorla::gen {

namespace {

constexpr double holeSize = 0.09;
// Holes on paper folded three times are smaller, so that two or three fit on the little piece.
constexpr double smallHoleSize = 0.065;

// How far a hole reaches from its centre: a square's corners and a triangle's tips lie further
// out than a circle's edge.
double reach(const Hole& h)
{
    return h.shape == HoleShape::square ? 1.42 * h.r : h.shape == HoleShape::triangle ? 1.3 * h.r : h.r;
}

// Two holes of the opened sheet must stand clear of each other, corners and all.
bool tooClose(const Hole& a, const Hole& b)
{
    return std::hypot(a.c.x - b.c.x, a.c.y - b.c.y) < std::max(1.2 * (a.r + b.r), 1.05 * (reach(a) + reach(b)));
}

// Which way a fold line runs: 0 down, 1 across, 2 and 3 corner to corner.
int lineDirection(const Line& line)
{
    const V d = line.dir.unit();
    if (std::abs(d.x) < 1e-6)
        return 0;
    if (std::abs(d.y) < 1e-6)
        return 1;
    return d.x * d.y > 0 ? 2 : 3;
}

int directionCount(const QList<Fold>& folds)
{
    QList<int> seen;
    for (const auto& f : folds)
        if (const int d = lineDirection(f.line); !seen.contains(d))
            seen.append(d);
    return int(seen.size());
}

V reflectPoint(V p, const Line& line)
{
    const V u = line.dir.unit();
    const V rel = p - line.point;
    const double along = rel.x * u.x + rel.y * u.y;
    return line.point + u * (2 * along) - rel;
}

V reflectDirection(V d, const Line& line)
{
    const V u = line.dir.unit();
    const double along = d.x * u.x + d.y * u.y;
    return u * (2 * along) - d;
}

double sideOf(V p, const Line& line)
{
    return cross(line.dir.unit(), p - line.point);
}

Hole reflected(const Hole& hole, const Line& line)
{
    return Hole{reflectPoint(hole.c, line), hole.shape, reflectDirection(hole.dir, line), hole.r};
}

// Two hole patterns are the same when every hole of one has a hole of the same shape at the same
// place in the other; coordinates are compared to a thousandth.
QList<QString> patternKey(const QList<Hole>& holes)
{
    QList<QString> keys;
    for (const auto& h : holes) {
        const bool turned = h.shape == HoleShape::triangle;
        keys.append(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(int(h.shape))
                        .arg(std::lround(h.c.x * 1000))
                        .arg(std::lround(h.c.y * 1000))
                        .arg(turned ? std::lround(h.dir.x * 100) : 0)
                        .arg(turned ? std::lround(h.dir.y * 100) : 0));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool samePattern(const QList<Hole>& a, const QList<Hole>& b)
{
    return patternKey(a) == patternKey(b);
}

// How two sheets stand to each other as a child sees them side by side, from their holes' looks
// and places: one change apart (a hole missing, turned, of another shape or moved), or one a
// part of the other (all its holes in the other, which has at least twice as many: the folded
// state beside the sheet opened from it).
struct SheetLinks {
    QList<QList<bool>> oneChange;
    /** half[a][b]: sheet a is a half (or a smaller part) of sheet b. */
    QList<QList<bool>> half;

    explicit SheetLinks(const QList<QList<Hole>>& sheets)
        : oneChange(sheets.size(), QList<bool>(sheets.size(), false))
        , half(sheets.size(), QList<bool>(sheets.size(), false))
    {
        QList<QList<QString>> keys;
        for (const auto& sheet : sheets)
            keys.append(patternKey(sheet));
        for (qsizetype a = 0; a < sheets.size(); ++a)
            for (qsizetype b = 0; b < sheets.size(); ++b) {
                if (a == b)
                    continue;
                QList<QString> onlyA, onlyB;
                std::set_difference(keys[a].begin(), keys[a].end(), keys[b].begin(), keys[b].end(), std::back_inserter(onlyA));
                std::set_difference(keys[b].begin(), keys[b].end(), keys[a].begin(), keys[a].end(), std::back_inserter(onlyB));
                oneChange[a][b] = onlyA.size() <= 1 && onlyB.size() <= 1 && onlyA.size() + onlyB.size() > 0;
                half[a][b] = onlyA.isEmpty() && !keys[a].isEmpty() && keys[b].size() >= 2 * keys[a].size();
            }
    }
};


// Two sheets a child cannot tell apart: as many holes, and every hole of one has a hole of the
// same look in the other less than a hole's radius away.
bool looksSame(const QList<Hole>& a, const QList<Hole>& b)
{
    if (a.size() != b.size())
        return false;
    for (const auto& h : a) {
        const bool matched = std::any_of(b.begin(), b.end(), [&](const Hole& o) {
            const bool turned = h.shape == HoleShape::triangle;
            return o.shape == h.shape && (!turned || std::hypot(o.dir.x - h.dir.x, o.dir.y - h.dir.y) < 0.1)
                   && std::hypot(o.c.x - h.c.x, o.c.y - h.c.y) < std::max(h.r, o.r);
        });
        if (!matched)
            return false;
    }
    return true;
}

bool insideConvex(const QList<V>& polygon, V p, double margin)
{
    // The region is convex and wound one way; a point is inside when it is on the same side of
    // every edge, at least `margin` away.
    int sign = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const V a = polygon[i];
        const V b = polygon[(i + 1) % polygon.size()];
        const double s = cross((b - a).unit(), p - a);
        if (std::abs(s) < margin)
            return false;
        const int here = s > 0 ? 1 : -1;
        if (sign == 0)
            sign = here;
        else if (here != sign)
            return false;
    }
    return true;
}

// Every stage from the folds and the holes punched through the folded paper: regions by folding
// forwards, openings by unfolding backwards.
FoldSolution solve(const QList<Fold>& folds, const QList<Hole>& punched)
{
    FoldSolution solution;
    QList<QList<V>> regions{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const auto& fold : folds)
        regions.append(clip(regions.last(), fold.line, fold.keep));
    QList<QList<Hole>> holes(folds.size() + 1);
    holes.last() = punched;
    for (qsizetype i = folds.size() - 1; i >= 0; --i) {
        holes[i] = holes[i + 1];
        for (const auto& h : holes[i + 1])
            holes[i].append(reflected(h, folds[i].line));
    }
    solution.folds = folds;
    for (qsizetype i = 0; i < regions.size(); ++i)
        solution.stages.append(FoldStage{holes[i], regions[i]});
    return solution;
}

V toBox(V p, double side)
{
    const double m = side * 0.1;
    return {m + p.x * (side - 2 * m), m + p.y * (side - 2 * m)};
}

void drawHole(Svg& svg, const Hole& h, double side)
{
    const double s = side * 0.8;
    const V c = toBox(h.c, side);
    const double r = h.r * s;
    const QString look = paint(QStringLiteral("#ffffff"), QStringLiteral("#111111"), 2.2);
    switch (h.shape) {
    case HoleShape::circle: svg.circle(c.x, c.y, r, look); break;
    case HoleShape::square: svg.rect(c.x - r, c.y - r, 2 * r, 2 * r, look); break;
    case HoleShape::triangle: {
        const V d = h.dir.unit();
        const V p{-d.y, d.x};
        svg.polygon({c + d * (1.2 * r), c - d * (0.8 * r) + p * r, c - d * (0.8 * r) - p * r}, look);
        break;
    }
    }
}

QList<V> boxed(const QList<V>& region, double side)
{
    QList<V> out;
    for (V p : region)
        out.append(toBox(p, side));
    return out;
}

const QString paperFill = QStringLiteral("#e2e2e2");
const QString paperEdge = QStringLiteral("#263238");

// One fold being made: the paper, the fold line dashed, and an arrow from the flap across it.
QString foldStepSvg(const QList<V>& region, const Fold& fold)
{
    constexpr double side = 120;
    Svg svg(side, side);
    svg.polygon(boxed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, side),
                paint(QStringLiteral("none"), QStringLiteral("#c9c2b4"), 1) + QStringLiteral(" stroke-dasharray=\"3 3\""));
    const QList<V> kept = clip(region, fold.line, fold.keep);
    const QList<V> flap = clip(region, fold.line, -fold.keep);
    svg.polygon(boxed(kept, side), paint(paperFill, paperEdge, 2));
    svg.polygon(boxed(flap, side), paint(QStringLiteral("#f4f4f4"), paperEdge, 2));
    // The fold line across the region.
    const QList<V> onLine = [&] {
        QList<V> pts;
        for (qsizetype i = 0; i < region.size(); ++i) {
            const V a = region[i], b = region[(i + 1) % region.size()];
            const double sa = sideOf(a, fold.line), sb = sideOf(b, fold.line);
            if (std::abs(sa) < 1e-9)
                pts.append(a);
            else if ((sa > 0) != (sb > 0) && std::abs(sb) > 1e-9)
                pts.append(a + (b - a) * (sa / (sa - sb)));
        }
        return pts;
    }();
    if (onLine.size() >= 2)
        svg.line(toBox(onLine[0], side), toBox(onLine[1], side),
                 QStringLiteral("stroke=\"#e4901f\" stroke-width=\"3\" stroke-dasharray=\"6 4\""));
    // The arrow: from the middle of the flap to its mirror place, bowed like a turning page.
    const V from = centroid(flap);
    const V to = reflectPoint(from, fold.line);
    const V a = toBox(from, side), b = toBox(to, side);
    const V mid = (a + b) * 0.5;
    const V across = (b - a);
    const V bow = V{-across.y, across.x} * 0.35;
    const V control = mid + bow;
    svg.path(QStringLiteral("M %1 %2 Q %3 %4 %5 %6")
                 .arg(Svg::num(a.x), Svg::num(a.y), Svg::num(control.x), Svg::num(control.y), Svg::num(b.x), Svg::num(b.y)),
             QStringLiteral("fill=\"none\" stroke=\"#1e6fd9\" stroke-width=\"3.5\" stroke-linecap=\"round\""));
    // Arrow head along the last part of the curve.
    const V tangent = (b - control).unit();
    const V normal{-tangent.y, tangent.x};
    svg.polygon({b + tangent * 2, b - tangent * 9 + normal * 6, b - tangent * 9 - normal * 6},
                paint(QStringLiteral("#1e6fd9")));
    return svg.str();
}

QString paperSvg(const QList<V>& region, const QList<Hole>& holes, bool withSheetOutline)
{
    constexpr double side = 120;
    Svg svg(side, side);
    if (withSheetOutline)
        svg.polygon(boxed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, side),
                    paint(QStringLiteral("none"), QStringLiteral("#c9c2b4"), 1) + QStringLiteral(" stroke-dasharray=\"3 3\""));
    svg.polygon(boxed(region, side), paint(paperFill, paperEdge, 2.5));
    for (const auto& h : holes)
        drawHole(svg, h, side);
    return svg.str();
}

Json holesJson(const QList<Hole>& holes)
{
    FoldSolution carrier;
    carrier.stages.append(FoldStage{holes, {}});
    return carrier.toJson()["stages"][0]["holes"];
}

QList<Hole> holesFrom(const Json& list)
{
    Json wrapped = {{"folds", Json::array()}, {"stages", Json::array({{{"region", Json::array()}, {"holes", list}}})}};
    return FoldSolution::fromJson(wrapped).stages[0].holes;
}

struct FoldChoice {
    Line line;
    double keep;
    QString phrase;
};

// The half folds that can be made of a region: down the middle, across the middle and, for a
// square, corner to corner.
QList<FoldChoice> foldsFor(const QList<V>& region, bool diagonals)
{
    double minX = 1, maxX = 0, minY = 1, maxY = 0;
    for (V p : region) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    QList<FoldChoice> out{
        {{{cx, 0}, {0, 1}}, 1, QStringLiteral("the right half over to the left")},
        {{{cx, 0}, {0, 1}}, -1, QStringLiteral("the left half over to the right")},
        {{{0, cy}, {1, 0}}, -1, QStringLiteral("the bottom half up to the top")},
        {{{0, cy}, {1, 0}}, 1, QStringLiteral("the top half down to the bottom")},
    };
    const bool square = region.size() == 4 && std::abs((maxX - minX) - (maxY - minY)) < 1e-9;
    if (diagonals && square) {
        out.append({{{minX, minY}, {1, 1}}, -1, QStringLiteral("the bottom left corner up to the top right")});
        out.append({{{minX, minY}, {1, 1}}, 1, QStringLiteral("the top right corner down to the bottom left")});
        out.append({{{maxX, minY}, {-1, 1}}, 1, QStringLiteral("the bottom right corner up to the top left")});
        out.append({{{maxX, minY}, {-1, 1}}, -1, QStringLiteral("the top left corner down to the bottom right")});
    }
    return out;
}

QString timesWord(int n)
{
    return n == 1 ? QStringLiteral("once") : n == 2 ? QStringLiteral("twice") : QStringLiteral("three times");
}

class FoldingKind final : public DrawnKind {
public:
    using DrawnKind::DrawnKind;

    QString measures() const override
    {
        return QStringLiteral("Picturing how a folded and punched sheet looks when it is opened: "
                              "spatial visualization, turning and mirroring shapes in the mind.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Watch how the paper is folded. Then holes are punched through all the "
                              "layers. Find the picture that shows the paper when it is opened up again.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const FoldSolution given = FoldSolution::fromJson(json::requiredObject(item.extra, "solution"));
        if (given.stages.isEmpty())
            throw JsonTypeError("a paper-folding solution has stages");
        return {{QStringLiteral("folds"), double(given.folds.size())},
                {QStringLiteral("holes"), double(given.stages.last().holes.size())},
                {QStringLiteral("foldDirections"), double(directionCount(given.folds))}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const FoldSolution given = FoldSolution::fromJson(json::requiredObject(item.extra, "solution"));
        if (given.folds.isEmpty() || given.stages.size() != given.folds.size() + 1)
            return QStringLiteral("the solution needs one more stage than folds");
        // Fold and unfold afresh from the folds and the punched holes alone.
        const FoldSolution worked = solve(given.folds, given.stages.last().holes);
        for (const auto& h : given.stages.last().holes)
            if (!insideConvex(worked.stages.last().region, h.c, h.r))
                return QStringLiteral("a hole is not on the folded paper");
        for (qsizetype i = 0; i < worked.stages.size(); ++i)
            if (!samePattern(worked.stages[i].holes, given.stages[i].holes))
                return QStringLiteral("stage %1 of the solution is wrong").arg(i);
        const QList<Hole> opened = worked.stages.first().holes;
        for (qsizetype i = 0; i < opened.size(); ++i)
            for (qsizetype j = i + 1; j < opened.size(); ++j)
                if (tooClose(opened[i], opened[j]))
                    return QStringLiteral("two holes of the opened sheet run into each other");

        const Json& choices = json::requiredList(modelOf(item), "choices");
        QList<QList<Hole>> options;
        for (const auto& c : choices)
            options.append(holesFrom(c));
        const QStringList images = choiceImages(item);
        for (qsizetype i = 0; i < options.size(); ++i) {
            if (images.value(i) != PictureSet::pathFor(paperSvg({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, options[i], false)))
                return QStringLiteral("picture %1 does not show its sheet").arg(i + 1);
            for (qsizetype j = 0; j < i; ++j)
                if (looksSame(options[i], options[j]) || looksSame(options[j], options[i]))
                    return QStringLiteral("choices %1 and %2 look the same").arg(letter(int(j)), letter(int(i)));
        }
        // Counting holes must not single the answer out: at least half the wrong sheets have as
        // many as the answer.
        qsizetype sameCount = 0;
        for (const auto& option : options)
            sameCount += option.size() == opened.size() && !samePattern(option, opened);
        if (2 * sameCount < options.size() - 1)
            return QStringLiteral("the answer is the only sheet with %1 holes").arg(opened.size());
        QList<bool> fits;
        for (const auto& option : options)
            fits.append(samePattern(option, opened));
        return checkOneFits(item, fits);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // The extra hole and fold way are drawn once and kept while the sheet is folded again,
        // so that the harder sheets are not given up for easier ones that find a fair set sooner.
        const difficulty::FoldPlan plan = difficulty::foldPlan(level.grade, difficulty);
        const int holeCount = plan.holes + (plan.extraHolePercent && rng.chance(plan.extraHolePercent) ? 1 : 0);
        const int directions = plan.directions + (plan.extraDirectionPercent && rng.chance(plan.extraDirectionPercent) ? 1 : 0);
        // Where the answer is to stand among the sheets, drawn once too: drawn again after a
        // failed sheet, the easier places would win. It is the centre in one item of as many as
        // there are choices, the odd one out in another, neither in the rest. Wrong sheets around
        // the answer make it their hub as well, so the hub is left free where it is the centre and
        // is some other sheet everywhere else: the hub finds it at most as often as a blind guess.
        const int place = rng.below(level.choices);
        const SheetTargets targets{place == 0 ? KeyStanding::alone : KeyStanding::elsewhere,
                                   place == 1 ? KeyStanding::alone : KeyStanding::elsewhere,
                                   place == 0 ? std::nullopt : std::optional(KeyStanding::elsewhere)};
        for (int tries = 0; tries < 150; ++tries)
            if (auto item = draw(level, plan, holeCount, directions, targets, rng, pictures))
                return item;
        return std::nullopt;
    }

    struct SheetTargets {
        KeyStanding centre;
        KeyStanding oddOneOut;
        /** Nothing where any sheet may be the hub. */
        std::optional<KeyStanding> hub;
    };

    std::optional<Item> draw(const LevelSettings& level, const difficulty::FoldPlan& plan, int holeCount,
                             int directions, const SheetTargets& targets, Rng& rng, PictureSet& pictures) const
    {
        const int foldCount = plan.folds;
        const double size = foldCount >= 3 ? smallHoleSize : holeSize;
        QList<HoleShape> shapes{HoleShape::circle};
        if (plan.shapes && !level.twoTone)
            shapes = {HoleShape::circle, HoleShape::square, HoleShape::triangle};
        else if (plan.shapes)
            shapes = {HoleShape::circle, HoleShape::triangle};

        // The folds, drawn until they run the planned number of ways. A corner-to-corner fold
        // only last, so every fold halves a square or a rectangle; with three ways it is the
        // third.
        // The plan is kept while the draw is repeated, so the harder plans are not given up for
        // easier ones that happen to fit at the first go.
        QList<Fold> folds;
        QList<V> region;
        for (int tries = 0; tries < 40 && (folds.isEmpty() || directionCount(folds) != directions); ++tries) {
            folds.clear();
            region = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < foldCount; ++i) {
                const bool last = i == foldCount - 1;
                const bool corner = last && (foldCount == 1 ? plan.cornerFold : directions >= 3);
                const QList<FoldChoice> options = foldsFor(region, corner);
                const FoldChoice& choice = options[rng.below(int(options.size()))];
                folds.append(Fold{choice.line, choice.keep, choice.phrase});
                region = clip(region, choice.line, choice.keep);
            }
        }
        if (directionCount(folds) != directions)
            return std::nullopt;

        // Holes at places drawn from a fine grid over the folded paper, each clear of the others
        // and of the copies the unfolding makes.
        QList<V> spots;
        for (int x = 5; x <= 95; ++x)
            for (int y = 5; y <= 95; ++y)
                if (const V c{x / 100.0, y / 100.0}; insideConvex(region, c, size * 1.25))
                    spots.append(c);
        static const QList<V> pointing{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        QList<Hole> punched;
        FoldSolution solution;
        bool placed = false;
        for (int tries = 0; tries < 12 && !placed; ++tries) {
            rng.shuffle(spots);
            punched.clear();
            for (const V c : spots) {
                if (punched.size() == holeCount)
                    break;
                const Hole hole{c, rng.pick(shapes), rng.pick(pointing), size};
                bool clear = true;
                for (const auto& h : punched)
                    clear = clear && std::hypot(h.c.x - c.x, h.c.y - c.y) > 2.7 * size && !tooClose(h, hole);
                if (clear)
                    punched.append(hole);
            }
            if (punched.size() < holeCount)
                continue;
            solution = solve(folds, punched);
            placed = true;
            const QList<Hole>& holes = solution.stages.first().holes;
            for (qsizetype i = 0; i < holes.size() && placed; ++i)
                for (qsizetype j = i + 1; j < holes.size() && placed; ++j)
                    placed = !tooClose(holes[i], holes[j]);
        }
        if (!placed)
            return std::nullopt;
        const QList<Hole> opened = solution.stages.first().holes;

        // Wrong sheets: not unfolded at all, unfolded only part of the way, mirrored the wrong
        // way, one fold undone across the wrong line, a hole moved or turned, a hole too few or
        // too many.
        const QList<Line> standardLines{Line{{0.5, 0}, {0, 1}}, Line{{0, 0.5}, {1, 0}}, Line{{0, 0}, {1, 1}}, Line{{1, 0}, {-1, 1}}};
        QList<QList<Hole>> candidates;
        for (int i = int(folds.size()); i >= 1; --i)
            candidates.append(solution.stages[i].holes);
        for (const Line& wrong : {Line{{0.5, 0}, {0, 1}}, Line{{0, 0.5}, {1, 0}}, Line{{0, 0}, {1, 1}}, Line{{1, 0}, {-1, 1}}}) {
            QList<Hole> mirrored;
            for (const auto& h : opened)
                mirrored.append(reflected(h, wrong));
            candidates.append(mirrored);
            QList<Hole> halfWrong = punched;
            for (const auto& h : punched)
                halfWrong.append(reflected(h, wrong));
            candidates.append(halfWrong);
        }
        if (opened.size() > 1) {
            QList<Hole> fewer = opened;
            fewer.removeAt(rng.below(int(fewer.size())));
            candidates.append(fewer);
        }
        for (const auto& h : opened) {
            QList<Hole> moved = opened;
            for (auto& m : moved)
                if (m.c == h.c)
                    m.c = V{1, 1} - m.c;
            candidates.append(moved);
        }
        for (qsizetype k = folds.size() - 1; k >= 0; --k)
            for (const Line& wrong : standardLines) {
                if (lineDirection(wrong) == lineDirection(folds[k].line))
                    continue;
                QList<Hole> undone = solution.stages[k + 1].holes;
                for (const auto& h : solution.stages[k + 1].holes)
                    undone.append(reflected(h, wrong));
                for (qsizetype i = k - 1; i >= 0; --i)
                    for (const auto& h : QList<Hole>(undone))
                        undone.append(reflected(h, folds[i].line));
                candidates.append(undone);
            }
        // Punched at another place of the folded paper (mirrored within it), then opened right.
        {
            double minX = 1, maxX = 0, minY = 1, maxY = 0;
            for (V p : region) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
            const V mid{(minX + maxX) / 2, (minY + maxY) / 2};
            for (const Line& across : {Line{mid, {0, 1}}, Line{mid, {1, 0}}}) {
                QList<Hole> elsewhere;
                for (const auto& h : punched)
                    if (const Hole moved = reflected(h, across); insideConvex(region, moved.c, size * 1.25))
                        elsewhere.append(moved);
                if (elsewhere.size() == punched.size())
                    candidates.append(solve(folds, elsewhere).stages.first().holes);
            }
        }
        rng.shuffle(candidates);
        // A sheet with one hole of another look is spotted without any folding in the mind: only
        // when nothing better is left.
        QList<QList<Hole>> oddOnes;
        for (qsizetype i = 0; i < opened.size() && shapes.size() > 1; ++i) {
            QList<Hole> turned = opened;
            if (turned[i].shape == HoleShape::triangle)
                turned[i].dir = V{-turned[i].dir.y, turned[i].dir.x};
            else
                turned[i].shape = turned[i].shape == HoleShape::circle ? shapes.last() : HoleShape::circle;
            oddOnes.append(turned);
        }
        rng.shuffle(oddOnes);
        // The wrong sheets a child could be shown: on the paper, holes clear of each other, and
        // none looking like the answer or like another. Sheets with as many holes as the answer
        // first, so that counting holes never finds it; odd sheets only when too few are left.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [&](const QList<Hole>& c) { return c.size() == opened.size(); });
        QList<QList<Hole>> pool;
        QList<bool> poolOdd;
        int sameInPool = 0, otherInPool = 0;
        const auto admit = [&](const QList<Hole>& c, bool isOdd) {
            bool onSheet = true;
            for (const auto& h : c)
                onSheet = onSheet && h.c.x > h.r && h.c.x < 1 - h.r && h.c.y > h.r && h.c.y < 1 - h.r;
            for (qsizetype i = 0; i < c.size() && onSheet; ++i)
                for (qsizetype j = i + 1; j < c.size() && onSheet; ++j)
                    onSheet = !tooClose(c[i], c[j]);
            const auto alike = [&](const QList<Hole>& o) { return looksSame(o, c) || looksSame(c, o); };
            if (!onSheet || alike(opened) || std::any_of(pool.begin(), pool.end(), alike))
                return;
            pool.append(c);
            poolOdd.append(isOdd);
        };
        for (const auto& c : candidates) {
            const bool same = c.size() == opened.size();
            if ((same && sameInPool >= 6) || (!same && otherInPool >= 2))
                continue;
            const qsizetype before = pool.size();
            admit(c, false);
            if (pool.size() > before)
                ++(same ? sameInPool : otherInPool);
        }
        for (qsizetype i = 0, admitted = 0; i < oddOnes.size() && admitted < 2; ++i) {
            const qsizetype before = pool.size();
            admit(oddOnes[i], true);
            admitted += pool.size() - before;
        }

        // Lures of the wrong sheets made the way the answer's own lures are (a hole moved, one
        // missing, one turned), so that the answer is not the sheet most others are one change from.
        const qsizetype firstLures = pool.size();
        for (qsizetype w = 0; w < firstLures && pool.size() < 16; ++w) {
            if (poolOdd[w] || pool[w].size() != opened.size())
                continue;
            const QList<Hole>& sheet = pool[w];
            const int at = rng.below(int(sheet.size()));
            QList<Hole> moved = sheet;
            moved[at].c = V{1, 1} - moved[at].c;
            admit(moved, false);
            if (sheet.size() > 1) {
                QList<Hole> fewer = sheet;
                fewer.removeAt(at);
                admit(fewer, false);
            }
            if (shapes.size() > 1) {
                QList<Hole> turned = sheet;
                if (turned[at].shape == HoleShape::triangle)
                    turned[at].dir = V{-turned[at].dir.y, turned[at].dir.x};
                else
                    turned[at].shape = turned[at].shape == HoleShape::circle ? shapes.last() : HoleShape::circle;
                admit(turned, true);
            }
        }

        // The wrong sheets are chosen as a set, so that no way of looking at the sheets alone
        // finds the answer more or less often than a blind guess: the sheet most like all the
        // others (the centre), the one most unlike them (the odd one out) and the one most others
        // are one change from (the hub) are the answer as `targets` asks. A wrong sheet that is
        // a part of the answer (the folded state) comes only with another sheet that it is a part
        // of too. Of the sets that keep the hole counts fair (at most one other count, at most one
        // sheet with a hole of another look), those with the fewest odd sheets are taken.
        const int wrong = level.choices - 1;
        QList<QList<Hole>> sheets{opened};
        sheets += pool;
        Json described = Json::array();
        for (const auto& sheet : sheets)
            described.push_back(holesJson(sheet));
        const int count = int(sheets.size());
        QList<QList<int>> distance(count, QList<int>(count, 0));
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                distance[a][b] = distance[b][a] = describedDistance(described[std::size_t(a)], described[std::size_t(b)]);
        const SheetLinks links(sheets);
        const auto meets = [](const QList<int>& lowFirst, std::optional<KeyStanding> target) {
            if (!target)
                return true;
            const int best = *std::min_element(lowFirst.begin(), lowFirst.end());
            const auto atBest = std::count(lowFirst.begin(), lowFirst.end(), best);
            if (atBest == lowFirst.size())
                return true; // nothing to go on: a blind guess whatever the target
            return lowFirst.first() == best ? atBest == 1 && target == KeyStanding::alone : target == KeyStanding::elsewhere;
        };
        QList<QList<int>> fitting;
        int fewestOdd = 2;
        QList<int> picked;
        const std::function<void(int)> choose = [&](int from) {
            if (picked.size() == wrong) {
                int otherCount = 0, oddCount = 0;
                for (int i : picked)
                    otherCount += pool[i].size() != opened.size(), oddCount += poolOdd[i];
                if (otherCount > 1 || oddCount > 1 || oddCount > fewestOdd)
                    return;
                QList<int> members{0};
                for (int i : picked)
                    members.append(i + 1);
                QList<int> apart, unlike, hub;
                for (int a : members) {
                    int sum = 0, near = 0;
                    for (int b : members) {
                        sum += distance[a][b];
                        near += links.oneChange[a][b];
                    }
                    apart.append(sum);
                    unlike.append(-sum);
                    hub.append(-near);
                }
                if (!meets(apart, targets.centre) || !meets(unlike, targets.oddOneOut) || !meets(hub, targets.hub))
                    return;
                for (int w : members)
                    if (w != 0 && links.half[w][0]
                        && std::none_of(members.begin(), members.end(), [&](int o) { return o != 0 && links.half[w][o]; }))
                        return;
                if (oddCount < fewestOdd)
                    fitting.clear(), fewestOdd = oddCount;
                fitting.append(picked);
                return;
            }
            for (int i = from; i < pool.size(); ++i) {
                picked.append(i);
                choose(i + 1);
                picked.removeLast();
            }
        };
        choose(0);
        if (fitting.isEmpty())
            return std::nullopt;
        const QList<int> chosen = rng.pick(fitting);
        QList<QList<Hole>> options{opened};
        for (int i : chosen)
            options.append(pool[i]);
        if (options.size() < level.choices)
            return std::nullopt;
        rng.shuffle(options);
        int answer = 0;
        while (!samePattern(options[answer], opened))
            ++answer;

        Item item;
        for (int i = 0; i < folds.size(); ++i)
            item.assets.append(pictures.add(foldStepSvg(solution.stages[i].region, folds[i]), 120, 120,
                                            QStringLiteral("-step%1").arg(i + 1)));
        item.assets.append(pictures.add(paperSvg(region, punched, true), 120, 120,
                                        QStringLiteral("-step%1").arg(folds.size() + 1)));
        QStringList paths;
        for (const auto& o : options)
            paths.append(pictures.add(paperSvg({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, o, false)));
        item.choices = pictureChoices(paths);
        item.answer = letter(answer);
        item.stem.text = level.reader
                             ? QStringLiteral("The paper is folded and then punched. Which picture shows it opened up?")
                             : QStringLiteral("The paper is folded, and holes are punched through it. Which picture shows the paper opened up?");
        const int layers = 1 << folds.size();
        item.explanation = explanation(
            QStringLiteral("The paper is folded %1, so it has %2 layers and every hole goes through all of them. "
                           "Unfold it one fold at a time: each hole gets a mirror copy across the fold. "
                           "Opened up, there are %3 holes.")
                .arg(timesWord(int(folds.size())))
                .arg(layers)
                .arg(opened.size()),
            item.answer);
        item.extra["solution"] = solution.toJson();
        Json choiceList = Json::array();
        for (const auto& o : options)
            choiceList.push_back(holesJson(o));
        item.extra["model"] = Json{{"kind", "folding"}, {"choices", choiceList}};
        return item;
    }

};

} // namespace

std::unique_ptr<Kind> makeFoldingKind(const QString& key, const QString& name)
{
    // 4: kindergarten and grade 1 fold once with round holes, two folds from grade 2, three only from
    // grade 6; the wrong sheets are chosen as a set
    // 5: the answer is the sheet most like the others exactly as often as a blind guess finds it
    // 6: nor the sheet most unlike them, nor the one most others are one change from, as often; a
    // folded state only beside another sheet it is the half of
    return std::make_unique<FoldingKind>(key, name, 6);
}

} // namespace quorla::gen
