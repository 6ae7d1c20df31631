// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern completion: a large tiled design repeats across and down (in stripes, checks or on a
// slant) and a 2 × 2 piece is cut out; the child finds the piece that continues the design. The
// repeating block and the wrong pieces follow difficulty::patternPlan.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/svg.h"

#include <map>
#include <set>

namespace quorla::gen {

namespace {

// The design is a square grid of 6 tiles a side, kept everywhere as a flat list row by row: tile i
// stands in column i % 6 and row i / 6, so i = 20 is column 2, row 3.
constexpr int designTiles = 6;
constexpr double tileSide = 44;
// 6 × 44 = 264 for the tiles plus a margin of 8 on each side gives 280. The 8 in designSvg's
// positions is that margin, so the two must change together.
constexpr double designSide = designTiles * tileSide + 16;

/** One square of the design: a background colour and an optional mark in a second colour. */
struct Tile {
    // An index into tileColours(), 0 to 3, as is markColour.
    int colour = 0;
    int mark = 0; // 0 plain, 1 dot, 2 corner triangle
    // Kept at 0 when there is no mark. Otherwise two plain tiles that look the same would compare
    // as different.
    int markColour = 0;
    bool operator==(const Tile&) const = default;
    // The ordering lets measure() collect tiles in a std::set.
    auto operator<=>(const Tile&) const = default;
};

using Piece = std::array<Tile, 4>; // top-left, top-right, bottom-left, bottom-right

// Items store colours as indexes into this list, so another order would change what a stored item
// shows. draw() also counts on four entries, with its below(4) and % 4.
const QList<Colour>& tileColours()
{
    static const QList<Colour> colours{Colour::blue, Colour::yellow, Colour::white, Colour::black};
    return colours;
}

// The triangle has its right angle at the bottom left, whichever square of a piece the tile fills.
void drawTile(Svg& svg, const Tile& t, double x, double y, double side)
{
    const auto colour = [](int i) { return Svg::colour(argbOf(tileColours()[i])); };
    svg.rect(x, y, side, side, paint(colour(t.colour), QStringLiteral("#263238"), 1));
    if (t.mark == 1)
        svg.circle(x + side / 2, y + side / 2, side * 0.28, paint(colour(t.markColour), QStringLiteral("#263238"), 1));
    else if (t.mark == 2)
        svg.polygon({{x + 2, y + 2}, {x + 2, y + side - 2}, {x + side - 2, y + side - 2}},
                    paint(colour(t.markColour), QStringLiteral("#263238"), 1));
}

// An empty entry is a square of the gap. The same tiles must give the same text each time, because
// check() draws the design again and compares its path with the item's.
QString designSvg(const QList<std::optional<Tile>>& tiles)
{
    Svg svg(designSide, designSide);
    svg.rect(1, 1, designSide - 2, designSide - 2, paint(QStringLiteral("#ffffff"), QStringLiteral("#d8cfbb"), 2), 10);
    for (int i = 0; i < tiles.size(); ++i) {
        const double x = 8 + (i % designTiles) * tileSide;
        const double y = 8 + (i / designTiles) * tileSide;
        if (tiles[i])
            drawTile(svg, *tiles[i], x, y, tileSide);
    }
    // The cut-out: one dashed outline round the empty 2 × 2 square.
    for (int i = 0; i < tiles.size(); ++i) {
        // Only the gap's top-left square gets past this test: the others have an empty square to
        // their left or above. With the gap at column 2, row 3, i = 20 draws the outline, 21 is
        // skipped because of 20, and 26 and 27 because of 20 and 21. The i % designTiles > 0 guard
        // stops a tile in the first column from looking at the end of the row above.
        if (tiles[i] || (i % designTiles > 0 && !tiles[i - 1]) || (i >= designTiles && !tiles[i - designTiles]))
            continue;
        const double x = 8 + (i % designTiles) * tileSide;
        const double y = 8 + (i / designTiles) * tileSide;
        svg.rect(x + 2, y + 2, 2 * tileSide - 4, 2 * tileSide - 4,
                 paint(QStringLiteral("#fff6e6"), QStringLiteral("#e4901f"), 3) + QStringLiteral(" stroke-dasharray=\"8 6\""), 6);
        // The text is placed by its baseline, so it sits 16 below the middle of the gap to look
        // centred.
        svg.text(x + tileSide, y + tileSide + 16, QStringLiteral("?"),
                 QStringLiteral("font-family=\"sans-serif\" font-size=\"44\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#7a4106\""));
    }
    return svg.str();
}

QString pieceSvg(const Piece& piece)
{
    // Four squares of 48 make 96, which leaves a border of 12 round the piece in its box of 120.
    Svg svg(120, 120);
    const double side = 48;
    const double origin = 60 - side;
    for (int i = 0; i < 4; ++i)
        drawTile(svg, piece[i], origin + (i % 2) * side, origin + (i / 2) * side, side);
    // Drawn last and without a fill, so that the heavy frame lies over the thin tile outlines and
    // hides no tile.
    svg.rect(origin, origin, 2 * side, 2 * side, paint(QStringLiteral("none"), QStringLiteral("#263238"), 3));
    return svg.str();
}

Json tileJson(const Tile& t)
{
    return Json::array({t.colour, t.mark, t.markColour});
}

// Reads what tileJson wrote; anything but a list of exactly three integers throws JsonTypeError.
Tile tileFrom(const Json& j)
{
    if (!j.is_array() || j.size() != 3 || !j[0].is_number_integer() || !j[1].is_number_integer()
        || !j[2].is_number_integer())
        throw JsonTypeError("a tile is [colour, mark, mark colour]");
    return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>()};
}

// A piece by the places of its squares, so that two pieces compare square by square.
constexpr std::array<const char*, 4> piecePlaces{"topLeft", "topRight", "bottomLeft", "bottomRight"};

Json pieceJson(const Piece& p)
{
    Json out = Json::object();
    for (std::size_t k = 0; k < 4; ++k)
        out[piecePlaces[k]] = tileJson(p[k]);
    return out;
}

Piece pieceFrom(const Json& j)
{
    // Exactly four members, together with the test for each place below, means that no other name
    // can be present.
    if (!j.is_object() || j.size() != 4)
        throw JsonTypeError("a piece has four squares by place");
    Piece p;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!j.contains(piecePlaces[k]))
            throw JsonTypeError("a piece has four squares by place");
        p[k] = tileFrom(j.at(piecePlaces[k]));
    }
    return p;
}

// The smallest repeat (across px, down py, slanting by s each row) that explains every visible
// tile, and what it puts in the gap; nothing when no repeat explains them or two disagree.
std::optional<Piece> predictGap(const QList<std::optional<Tile>>& tiles, int hx, int hy)
{
    // All repeats up to 3 by 3 are tried, not just the first that fits. A slant of px or more
    // would repeat a smaller one, as only s * y modulo px counts, so 18 combinations cover
    // everything.
    std::optional<Piece> found;
    for (int px = 1; px <= 3; ++px)
        for (int py = 1; py <= 3; ++py)
            for (int s = 0; s < px; ++s) {
                std::map<std::pair<int, int>, Tile> base;
                bool consistent = true;
                for (int i = 0; i < tiles.size() && consistent; ++i) {
                    if (!tiles[i])
                        continue;
                    const int x = i % designTiles, y = i / designTiles;
                    // The place in the repeating block that this square shows. For a checkerboard
                    // (px 2, py 1, s 1), column 3 of row 2 gives (3 + 2) % 2 = 1, and column 3 of
                    // row 1 gives 0.
                    const std::pair<int, int> key{(x + s * y) % px, y % py};
                    // The first tile seen at a place sets it, and each later one must equal it.
                    // One mismatch rules out this repeat.
                    const auto [it, inserted] = base.try_emplace(key, *tiles[i]);
                    consistent = inserted || it->second == *tiles[i];
                }
                if (!consistent)
                    continue;
                Piece piece;
                bool complete = true;
                for (int k = 0; k < 4 && complete; ++k) {
                    const int x = hx + k % 2, y = hy + k / 2;
                    const auto it = base.find({(x + s * y) % px, y % py});
                    complete = it != base.end();
                    if (complete)
                        piece[k] = it->second;
                }
                // A repeat that has no tile for some square of the gap predicts nothing, so it
                // neither supports nor spoils the others.
                if (!complete)
                    continue;
                // Several repeats often fit at once: a design that repeats every 2 rows under px
                // also fits some longer ones. That does no harm while they give the same piece;
                // two different pieces mean the child could defend either.
                if (found && *found != piece)
                    return std::nullopt;
                found = piece;
            }
    return found;
}

// How many of the four squares two pieces differ in.
int squaresApart(const Piece& a, const Piece& b)
{
    // The result runs from 0 (the same piece) to 4. A square counts once, whether its colour, its
    // mark or both differ; exactly 1 makes a near miss.
    int apart = 0;
    for (int k = 0; k < 4; ++k)
        apart += a[k] == b[k] ? 0 : 1;
    return apart;
}

// Items are made by draw(), which tryMake() runs with guess targets, and are described in
// extra["model"]. measure() and check() work from that model alone, so the member names and the
// order of the lists there must stay the same in all of them.
class PatternCompletionKind final : public DrawnKind {
public:
    PatternCompletionKind()
        // 3: the wrong pieces are picked as a set that does not point at the key
        // 4: the key is the odd one out of the choices as often as a blind guess finds it, not more or less
        : DrawnKind(QStringLiteral("pattern_completion"), QStringLiteral("Pattern Completion"), 4)
    {
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        // Distinct tiles that can be seen; the null entries of the gap are left out.
        std::set<Tile> kinds;
        for (const auto& t : json::requiredList(model, "tiles"))
            if (!t.is_null())
                kinds.insert(tileFrom(t));
        QList<Piece> options;
        for (const auto& p : json::requiredList(model, "choices"))
            options.append(pieceFrom(p));
        // The letter becomes an index, "C" giving 2. An empty answer gives -1 and is refused below
        // with the letters beyond the list.
        const int right = item.answer.isEmpty() ? -1 : item.answer.at(0).unicode() - 'A';
        if (right < 0 || right >= options.size())
            throw JsonTypeError("the answer is not one of the pieces");
        int near = 0;
        // The right piece is 0 squares apart from itself, so it never counts as a near miss.
        for (const auto& option : options)
            near += squaresApart(option, options[right]) == 1 ? 1 : 0;
        return {{QStringLiteral("patternTiles"), double(kinds.size())}, {QStringLiteral("nearMisses"), double(near)}};
    }

    QString measures() const override
    {
        return QStringLiteral("Seeing how a design repeats across, down and on a slant, and picking "
                              "the piece that continues it: visual reasoning and attention to detail.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the big picture. A piece is missing. Find the piece that fits "
                              "in the empty space, so the pattern keeps going.");
    }

    // Works the answer out afresh from the visible tiles instead of relying on the stored letter.
    // The order matters: the tiles are rebuilt first, then compared with the picture, then used
    // for the prediction. An empty string means no problem was found.
    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const Json& list = json::requiredList(model, "tiles");
        const Json& hole = json::requiredList(model, "hole");
        if (list.size() != designTiles * designTiles || hole.size() != 2)
            return QStringLiteral("the design is not 6 by 6 with one gap");
        const int hx = hole[0].get<int>(), hy = hole[1].get<int>();
        QList<std::optional<Tile>> tiles;
        for (int i = 0; i < int(list.size()); ++i) {
            const int x = i % designTiles, y = i / designTiles;
            const bool inGap = x >= hx && x < hx + 2 && y >= hy && y < hy + 2;
            // Wrong both ways: a tile inside the gap, or a null outside it.
            if (inGap != list[i].is_null())
                return QStringLiteral("the gap does not match the design");
            tiles.append(inGap ? std::nullopt : std::optional<Tile>(tileFrom(list[i])));
        }
        // The suffix must be the one draw() stores the design under, or the paths would never
        // match.
        if (item.assets.size() != 1 || item.assets[0] != PictureSet::pathFor(designSvg(tiles), QStringLiteral("-stem")))
            return QStringLiteral("the design picture does not show the design");
        QList<Piece> options;
        for (const auto& p : json::requiredList(model, "choices"))
            options.append(pieceFrom(p));
        const auto expected = predictGap(tiles, hx, hy);
        if (!expected)
            return QStringLiteral("the design does not repeat clearly");
        return checkDrawnChoices(item, options, *expected, pieceSvg, QStringLiteral("piece"));
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        return withGuessTargets(level.choices, rng, 0, [&](const GuessTargets& targets) {
            return draw(level, difficulty, targets, rng, pictures);
        });
    }

    // Returns nothing when the random choices lead nowhere. Pictures are added only after the last
    // such return, so a failed attempt leaves none behind in the set.
    std::optional<Item> draw(const LevelSettings& level, int difficulty, const GuessTargets& targets, Rng& rng,
                             PictureSet& pictures) const
    {
        const difficulty::PatternPlan plan = difficulty::patternPlan(level.grade, difficulty);
        int px = plan.across, py = plan.down;
        // The slant is how many places the repeat shifts from one row to the next.
        const int s = plan.slantChoice ? rng.between(plan.slant - 1, plan.slant) : plan.slant;
        const bool marks = plan.marks;
        // The plainest designs run in stripes down as often as across.
        if (py == 1 && s == 0 && rng.chance(50))
            std::swap(px, py);
        // Distinct tiles for the repeat.
        std::map<std::pair<int, int>, Tile> base;
        // The same tiles as in base, as a list: it serves to test for duplicates and to pick a
        // random tile for the wrong pieces.
        QList<Tile> used;
        for (int bx = 0; bx < px; ++bx)
            for (int by = 0; by < py; ++by) {
                Tile t;
                for (int tries = 0; tries < 40; ++tries) {
                    t.colour = rng.below(4);
                    t.mark = marks ? rng.between(0, 2) : 0;
                    t.markColour = t.mark ? rng.below(4) : 0;
                    // A mark in the tile's own colour would not show: the tile would look plain,
                    // yet compare as different from the plain one.
                    if (t.mark && t.markColour == t.colour)
                        continue;
                    if (!used.contains(t))
                        break;
                }
                // The tries can run out on a tile already in use. Without marks there are only 4
                // different tiles, so a block of more than 4 places always ends here.
                if (used.contains(t))
                    return std::nullopt;
                used.append(t);
                base[{bx, by}] = t;
            }
        // The same formula as in predictGap, so the two must change together. With px 3, py 1 and
        // s 1, row 0 shows places 0 1 2 0 1 2 and row 1 shows 1 2 0 1 2 0.
        const auto tileAt = [&](int x, int y) { return base.at({(x + s * y) % px, y % py}); };

        // The gap stays off the edge, with visible tiles on every side: at most 3 here means
        // columns 3 and 4 of 0 to 5.
        const int hx = rng.between(1, designTiles - 3);
        const int hy = rng.between(1, designTiles - 3);
        QList<std::optional<Tile>> tiles;
        for (int y = 0; y < designTiles; ++y)
            for (int x = 0; x < designTiles; ++x)
                tiles.append(x >= hx && x < hx + 2 && y >= hy && y < hy + 2 ? std::nullopt
                                                                             : std::optional<Tile>(tileAt(x, y)));
        // Works beyond the edge of the design too, since tileAt computes tiles from the repeat.
        // The candidates below need this: with hx = 3, the piece at hx + 2 reaches column 6.
        const auto pieceAt = [&](int x, int y) {
            return Piece{tileAt(x, y), tileAt(x + 1, y), tileAt(x, y + 1), tileAt(x + 1, y + 1)};
        };
        const Piece answerPiece = pieceAt(hx, hy);
        // check() makes the same prediction, so a design that can be continued in two ways is
        // dropped here.
        if (predictGap(tiles, hx, hy) != answerPiece)
            return std::nullopt;

        // Wrong pieces: other pieces of the design, the right one mirrored, and pieces with
        // squares changed. Near misses differ from the right piece in one square only.
        const auto changedSquare = [&](Piece piece, int k) {
            piece[k] = used[rng.below(int(used.size()))];
            // Adding 1 to 3 modulo 4 always gives another colour than the picked tile had: 3 + 2 =
            // 5 becomes 1. The result can still equal the square it replaces, which is why
            // differences are counted again later.
            piece[k].colour = (piece[k].colour + 1 + rng.below(3)) % 4;
            if (piece[k].mark && piece[k].markColour == piece[k].colour)
                piece[k].mark = 0, piece[k].markColour = 0;
            return piece;
        };
        // Of the candidates, a set with the plan's near misses in which the right piece is the
        // centre no more often than a blind guess would find it: near misses that change the same
        // square share that slip with one another.
        QList<Piece> candidates{pieceAt(hx + 1, hy), pieceAt(hx, hy + 1), pieceAt(hx + 1, hy + 1),
                                pieceAt(hx + 2, hy), pieceAt(hx, hy + 2)};
        // Swapped left to right, then top to bottom. Only the squares change places; a triangle
        // inside a square is not flipped.
        candidates.append(Piece{answerPiece[1], answerPiece[0], answerPiece[3], answerPiece[2]});
        candidates.append(Piece{answerPiece[2], answerPiece[3], answerPiece[0], answerPiece[1]});
        for (int k = 0; k < 4; ++k)
            for (int n = 0; n < 2; ++n) {
                const Piece changed = changedSquare(answerPiece, k);
                candidates.append(changed);
                // The second square is never k itself: for k = 2 the sum gives 3, 0 or 1.
                candidates.append(changedSquare(changed, (k + 1 + rng.below(3)) % 4));
                // The same square in another colour: a near miss that shares its slip.
                Piece recoloured = changed;
                recoloured[k].colour = (recoloured[k].colour + 1 + rng.below(3)) % 4;
                if (recoloured[k].mark && recoloured[k].markColour == recoloured[k].colour)
                    recoloured[k].mark = 0, recoloured[k].markColour = 0;
                candidates.append(recoloured);
            }
        QList<Piece> pool;
        // Symmetric designs yield the right piece or the same wrong one several times. Removing
        // them here keeps every choice distinct and the key unique.
        for (const auto& p : candidates)
            if (p != answerPiece && !pool.contains(p))
                pool.append(p);
        // Shuffled before the cut to 16, so that the shifted pieces at the front of the up to 31
        // candidates are not favoured.
        rng.shuffle(pool);
        pool = pool.mid(0, 16);
        QList<Json> described;
        for (const auto& p : pool)
            described.append(pieceJson(p));
        const Json key = pieceJson(answerPiece);
        const int nearWanted = std::min(plan.nearMisses, int(level.choices) - 1);
        // pool, described and near run in parallel: the indexes in a picked set hold for all
        // three.
        QList<bool> near;
        for (const auto& p : pool)
            near.append(squaresApart(p, answerPiece) == 1);
        const auto picked = pickWrongChoices(key, described, level.choices - 1, targets, rng, nullptr,
                                             needsTwoFeatures(level, difficulty), [&](const WrongSet& set) {
                                                 // Exactly the planned number, not at least: more
                                                 // near misses would make the item harder than its
                                                 // level asks.
                                                 return std::count_if(set.begin(), set.end(), [&](int i) { return near[i]; }) == nearWanted;
                                             });
        if (!picked)
            return std::nullopt;
        QList<Piece> options{answerPiece};
        for (int i : *picked)
            options.append(pool[i]);
        rng.shuffle(options);
        const int answer = int(options.indexOf(answerPiece));

        Item item;
        item.assets = {pictures.add(designSvg(tiles), designSide, designSide, QStringLiteral("-stem"))};
        QStringList paths;
        for (const auto& p : options)
            paths.append(pictures.add(pieceSvg(p)));
        item.choices = pictureChoices(paths);
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("Which piece fits in the empty space?");
        QString how;
        // The order of the tests matters. Once this one has taken the upright stripes, the later
        // branches with py == 1 are left with slanted designs only.
        if (py == 1 && s == 0)
            how = QStringLiteral("The squares repeat across the picture.");
        else if (px == 1)
            how = QStringLiteral("The squares repeat down the picture.");
        else if (py == 1 && px == 2)
            how = QStringLiteral("The squares take turns, like a checkerboard.");
        else if (py == 1)
            how = QStringLiteral("The squares repeat in slanting lines.");
        else if (s == 0)
            how = QStringLiteral("The squares repeat in little blocks, across and down.");
        else
            how = QStringLiteral("The squares repeat across, down and on a slant.");
        item.explanation = explanation(how + QStringLiteral(" Keep the pattern going into the empty space."), item.answer);
        Json tileList = Json::array();
        // The gap is written as null, which check() compares with the hole.
        for (const auto& t : tiles)
            tileList.push_back(t ? tileJson(*t) : Json(nullptr));
        Json choiceList = Json::array();
        for (const auto& p : options)
            choiceList.push_back(pieceJson(p));
        // The hole is stored as column, then row, and the choices in the order of the answer
        // letters.
        item.extra["model"] = Json{{"kind", "design"}, {"hole", Json::array({hx, hy})},
                                   {"tiles", tileList}, {"choices", choiceList}};
        return item;
    }
};

} // namespace

std::unique_ptr<Kind> makePatternCompletionKind()
{
    return std::make_unique<PatternCompletionKind>();
}

} // namespace quorla::gen
