// SPDX-License-Identifier: GPL-3.0-or-later
// 3 × 3 figure grids with the last cell empty: each attribute follows the rows, the columns, a
// reordering of three values, or a steady step, and the child completes the grid.
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/sequence_rules.h"
#include "generators/svg.h"

#include <algorithm>

namespace quorla::gen {

namespace {

// Makes the grid puzzles and verifies them. draw pairs attributes with plans, fills nine figures
// from them, holds the ninth back as the key, and turns likely slips into wrong choices; an empty
// result means that this attempt is dropped. The finished item carries its cells and choices as a
// JSON model, and check works from that model: it renders the grid again to compare picture paths,
// and derives the ninth cell anew from the other eight. The drawing code, the cell order and the
// model layout must therefore stay in step between draw and check.
enum class Plan { rows, columns, reorder, rowSteps, columnSteps };

// Also the size at which the choices are drawn; draw and check must both pass it, or the choice
// picture paths will not match.
constexpr double gridCell = 96;
constexpr double gridGap = 8;
// Three cells and a gap on each side of them: 3 * 96 + 4 * 8 = 320.
constexpr double gridSide = 3 * gridCell + 4 * gridGap;

// Needs only the first eight figures, row by row. check calls this again and compares the
// resulting path, so the output must depend on nothing but the figures.
QString gridSvg(const QList<Figure>& cells)
{
    Svg svg(gridSide, gridSide);
    svg.rect(1, 1, gridSide - 2, gridSide - 2, paint(QStringLiteral("#ffffff"), QStringLiteral("#d8cfbb"), 2), 14);
    for (int i = 0; i < 9; ++i) {
        // Index 5 is column 2 of row 1, so x = 8 + 2 * 104 = 216 and y = 8 + 104 = 112.
        const double x = gridGap + (i % 3) * (gridCell + gridGap);
        const double y = gridGap + (i / 3) * (gridCell + gridGap);
        if (i == 8) {
            svg.rect(x + 3, y + 3, gridCell - 6, gridCell - 6,
                     paint(QStringLiteral("#fff6e6"), QStringLiteral("#e4901f"), 3) + QStringLiteral(" stroke-dasharray=\"8 6\""), 10);
            svg.text(x + gridCell / 2, y + gridCell / 2 + 17, QStringLiteral("?"),
                     QStringLiteral("font-family=\"sans-serif\" font-size=\"48\" font-weight=\"bold\" "
                                    "text-anchor=\"middle\" fill=\"#7a4106\""));
            // Skips the read of cells[8], which does not exist in the eight-figure lists that draw
            // and check pass in.
            continue;
        }
        svg.rect(x, y, gridCell, gridCell, paint(QStringLiteral("#fbfaf7"), QStringLiteral("#ebe5d9"), 1.5), 8);
        drawFigure(svg, cells[i], x, y, gridCell);
    }
    return svg.str();
}

QString planWords(Plan plan, Attr attr)
{
    // Indexed by the numeric value of Attr, so the order here must follow that enum; a value past
    // the end gives an empty word.
    static const QStringList what{QStringLiteral("shape"), QStringLiteral("colour"), QStringLiteral("size"),
                                  QStringLiteral("inside"), QStringLiteral("turn"), QStringLiteral("number of shapes")};
    const QString thing = what.value(int(attr));
    switch (plan) {
    case Plan::rows: return QStringLiteral("each row keeps one %1").arg(thing);
    case Plan::columns: return QStringLiteral("each column keeps one %1").arg(thing);
    case Plan::reorder: return QStringLiteral("every row has each %1 once").arg(thing);
    // Step plans are worded for count and turn only. Any other attribute given a step plan would
    // be described as turning.
    case Plan::rowSteps:
        return attr == Attr::count ? QStringLiteral("across each row there is one more each time")
                                   : QStringLiteral("across each row it turns the same way each time");
    case Plan::columnSteps:
        return attr == Attr::count ? QStringLiteral("down each column there is one more each time")
                                   : QStringLiteral("down each column it turns the same way each time");
    }
    return {};
}

// One class serves both variants: m_serial changes the plans, the base size and the stated
// purpose, while check treats both alike.
class GridKind final : public DrawnKind {
public:
    GridKind(QString key, QString name, bool serial)
        // 3: the wrong choices are picked as a set that does not point at the key
        // 4: the key is the odd one out of the choices as often as a blind guess finds it, not more or less
        : DrawnKind(std::move(key), std::move(name), 4)
        , m_serial(serial)
    {
    }

    QString measures() const override
    {
        return m_serial ? QStringLiteral("Following how shapes change along rows and down columns at the "
                                         "same time: step-by-step reasoning without words.")
                        : QStringLiteral("Finding the rules that hold across the rows and columns of a "
                                         "design and using them to fill the gap.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the rows and the columns of the big square. The pictures follow "
                              "a pattern. Find the picture that belongs in the empty box at the bottom.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // The empty last cell is stored as null and has to be skipped, as there is no figure to
        // read from it.
        QList<Figure> cells;
        for (const auto& c : json::requiredList(modelOf(item), "cells"))
            if (!c.is_null())
                cells.append(Figure::fromJson(c));
        int changing = 0;
        // Counts the attributes that are not constant over the grid: a shape reordering with a
        // rising count gives 2.
        for (Attr attr : allAttrs) {
            const QList<int> values = valuesOf(cells, attr);
            changing += std::any_of(values.begin(), values.end(), [&](int v) { return v != values.first(); }) ? 1 : 0;
        }
        return {{QStringLiteral("attributes"), changing}};
    }

    // Returns the first problem found as text. The order matters: the test for nine cells with a
    // null at the end comes before the cells are read by index.
    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const Json& list = json::requiredList(model, "cells");
        if (list.size() != 9 || !list[8].is_null())
            return QStringLiteral("a grid has nine cells, the last one empty");
        QList<Figure> cells;
        for (int i = 0; i < 8; ++i)
            cells.append(Figure::fromJson(list[i]));
        const QList<Figure> options = figuresFrom(json::requiredList(model, "choices"));
        // Rebuilds the picture from the model and compares paths, so a picture that has drifted
        // from the stored cells is caught.
        if (item.assets.size() != 1 || item.assets[0] != PictureSet::pathFor(gridSvg(cells), QStringLiteral("-stem")))
            return QStringLiteral("the grid picture does not show the grid");
        // The choices are drawn at the grid's own cell size, so a size rule can be judged by eye.
        if (auto problem = checkFigurePaths(choiceImages(item), options, gridCell); !problem.isEmpty())
            return problem;
        if (auto problem = checkDistinct(options); !problem.isEmpty())
            return problem;

        // Cell 7 only serves as a figure to write on; the loop replaces every attribute in
        // allAttrs with the value derived for the empty cell.
        Figure expected = cells[7].canonical();
        for (Attr attr : allAttrs) {
            QList<int> values = valuesOf(cells, attr);
            // Brings the eight known values to nine, holding the place of the empty cell.
            values.append(0);
            const auto missing = missingInGrid(values, attr);
            // Applies to every attribute, not just the planned ones, so one that follows no
            // recognisable rule fails the whole item.
            if (!missing)
                return QStringLiteral("no clear rule in the grid");
            expected.set(attr, *missing);
        }
        QList<bool> fits;
        // Judged by appearance, with one flag per choice in choice order, which checkOneFits then
        // sets against the item.
        for (const auto& option : options)
            fits.append(option.looksLike(expected));
        return checkOneFits(item, fits);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // The targets only steer the wrong choices: draw hands them on to figureChoiceSet, and the
        // grid itself does not depend on them.
        return withGuessTargets(level.choices, rng, 0, [&](const GuessTargets& targets) {
            return draw(level, difficulty, targets, rng, pictures);
        });
    }

    std::optional<Item> draw(const LevelSettings& level, int difficulty, const GuessTargets& targets, Rng& rng,
                             PictureSet& pictures) const
    {
        const Palette& palette = paletteFor(level);
        // Which attributes follow which plan, growing with difficulty and, a step each, at grades 5 and 7.
        const int demand = std::clamp(difficulty + (level.grade >= 5 ? 1 : 0) + (level.grade >= 7 ? 1 : 0), 1, 5);
        QList<std::pair<Attr, Plan>> plans;
        const QList<Attr> looks{Attr::shape, Attr::colour, Attr::fill};
        const Attr a1 = looks[rng.below(3)];
        Attr a2 = looks[rng.below(3)];
        // The two looks must differ, because each plan overwrites its attribute across the whole
        // grid and a second plan for the same one would erase the first.
        while (a2 == a1)
            a2 = looks[rng.below(3)];
        const Plan split = rng.chance(50) ? Plan::rows : Plan::columns;
        // The crossing direction, so that when split and other are used together one rule holds
        // along rows and the other down columns.
        const Plan other = split == Plan::rows ? Plan::columns : Plan::rows;
        if (m_serial) {
            const Attr stepAttr = rng.chance(55) ? Attr::count : Attr::turn;
            const Plan stepPlan = rng.chance(65) ? Plan::rowSteps : Plan::columnSteps;
            switch (demand) {
            case 1: plans = {{stepAttr, stepPlan}}; break;
            case 2: plans = {{stepAttr, stepPlan}, {a1, split}}; break;
            // The look takes the same index as the step, so both change with every move in the
            // step's direction.
            case 3: plans = {{stepAttr, stepPlan}, {a1, stepPlan == Plan::rowSteps ? Plan::columns : Plan::rows}}; break;
            case 4: plans = {{stepAttr, stepPlan}, {a1, Plan::reorder}}; break;
            // Count follows the column index and turn the row index, so the two steps run across
            // each other while the look is reordered.
            default: plans = {{Attr::count, Plan::rowSteps}, {Attr::turn, Plan::columnSteps}, {a1, Plan::reorder}}; break;
            }
        } else {
            switch (demand) {
            case 1: plans = {{a1, split}}; break;
            case 2: plans = {{a1, Plan::reorder}}; break;
            case 3: plans = {{a1, split}, {a2, other}}; break;
            case 4: plans = {{a1, Plan::reorder}, {a2, split}}; break;
            default: plans = {{a1, Plan::reorder}, {a2, Plan::reorder}, {Attr::count, Plan::rowSteps}}; break;
            }
        }
        // Turning has to be known before the base figure is drawn, since it limits which shapes
        // can be used.
        bool turning = false;
        for (const auto& [attr, plan] : plans)
            turning = turning || attr == Attr::turn;
        // A turn rule relies on one shape that shows its turns. Planning shape as well would bring
        // in others that have not passed the symmetry test below.
        for (const auto& [attr, plan] : plans)
            if (turning && attr == Attr::shape)
                return std::nullopt;

        Figure base = randomFigure(palette, rng, turning);
        if (turning && symmetryOf(base.shape) != 360)
            return std::nullopt;
        // Unturned unless turning is a rule: a turned triangle in a row of shapes would change
        // how the turn reads from cell to cell.
        if (!turning)
            base.turn = 0;
        // Size is never given a plan, so all nine cells share this value; only a non-serial grid
        // with a single rule may use 3.
        base.size = plans.size() > 1 || m_serial ? 2 : rng.between(2, 3);

        // Three values per planned attribute, and for reorderings a shift per row.
        QList<Figure> grid(9, base);
        // 0 means that no reordering has been placed yet; afterwards it holds the shift of the
        // latest one.
        int shiftUsed = 0;
        for (const auto& [attr, plan] : plans) {
            QList<int> values;
            if (plan == Plan::rowSteps || plan == Plan::columnSteps) {
                // Count always runs 1, 2, 3. A turn wraps at 360: start 180 with step 270 gives
                // 180, 90, 0, a quarter turn back each time.
                const int start = attr == Attr::count ? 1 : 90 * rng.below(4);
                const int step = attr == Attr::count ? 1 : (rng.chance(50) ? 90 : 270);
                for (int i = 0; i < 3; ++i)
                    values.append(attr == Attr::turn ? (start + step * i) % 360 : start + step * i);
            } else {
                // The probe carries the latest candidate, so each call to otherValue looks for
                // something different from that one.
                Figure probe = base;
                values.append(base.get(attr));
                for (int tries = 0; values.size() < 3; ++tries) {
                    const int value = otherValue(attr, probe, palette, rng);
                    if (tries > 30)
                        return std::nullopt; // the palette has fewer than three of these
                    if (value < 0)
                        return std::nullopt;
                    // otherValue is given only the latest value, so earlier ones have to be
                    // excluded here. Colours must also be far enough from each one already taken
                    // to be told apart.
                    if (!values.contains(value)
                        && !(attr == Attr::colour && std::any_of(values.begin(), values.end(), [&](int v) {
                                 return coloursTooClose(Colour(v), Colour(value));
                             })))
                        values.append(value);
                    // Set even when the candidate was refused, so the search moves on from it.
                    probe.set(attr, value);
                }
                // Keeps the base figure's own value from always landing in the first row or
                // column.
                rng.shuffle(values);
            }
            // Two reorderings in one grid use different shifts, or they would move together.
            const int shift = plan == Plan::reorder ? (shiftUsed == 1 ? 2 : shiftUsed == 2 ? 1 : rng.between(1, 2)) : 0;
            if (plan == Plan::reorder)
                shiftUsed = shift;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    // Picks which of the three values this cell gets. Reordering with shift 1
                    // gives the rows 012, 120, 201, and shift 2 gives 012, 201, 120. Each is
                    // complete in every row and column, and laid over one another they form all
                    // nine pairs once.
                    int index = 0;
                    switch (plan) {
                    case Plan::rows: index = r; break;
                    case Plan::columns:
                    case Plan::rowSteps: index = c; break;
                    case Plan::columnSteps: index = r; break;
                    case Plan::reorder: index = (c + shift * r) % 3; break;
                    }
                    grid[r * 3 + c].set(attr, values[index]);
                }
        }
        // Colour and fill can be planned separately and meet in a pair that the palette does not
        // allow. One such cell, the hidden one included, drops the whole attempt.
        for (const auto& f : grid)
            if (!palette.allows(f.colour, f.fill))
                return std::nullopt;
        // Filled by the same loops as the visible cells, so the key follows every plan by
        // construction.
        const Figure answerFigure = grid[8];

        // Wrong answers come from slips a child might make, one to three at once: a value of a
        // planned attribute taken from the wrong place of the grid or a step too far, or a look
        // the grid keeps drawn differently. Picked as a set, they share their slips with one
        // another, not only with the key.
        Alternatives slips;
        for (Attr attr : allAttrs) {
            QList<int> values;
            const bool planned = std::any_of(plans.begin(), plans.end(), [&](const auto& p) { return p.first == attr; });
            if (planned) {
                // The nearest cells come first: left of the gap, above it, then further off. For a
                // count rising across the rows this collects 2, 3, 1; adding 4 and removing the
                // key's 3 leaves 2, 1, 4.
                for (int i : {7, 5, 6, 2, 4, 0})
                    if (!values.contains(grid[i].get(attr)))
                        values.append(grid[i].get(attr));
                if (attr == Attr::count)
                    values.append(answerFigure.count + 1);
                if (attr == Attr::turn)
                    values.append((answerFigure.turn + 180) % 360);
            } else if (attr == Attr::colour || attr == Attr::fill || attr == Attr::size) {
                // An unplanned colour, fill or size offers one changed value, if otherValue finds
                // one. Unplanned shape, count and turn offer none.
                if (const int v = otherValue(attr, answerFigure, palette, rng); v >= 0)
                    values.append(v);
            }
            // A slip has to change something, and under a row or column plan the neighbours often
            // hold the key's own value.
            values.removeAll(answerFigure.get(attr));
            if (!values.isEmpty())
                slips.append({attr, values});
        }
        const auto choiceSet = figureChoiceSet(answerFigure, slips, level, difficulty, targets, palette, rng, nullptr);
        if (!choiceSet)
            return std::nullopt;
        const QList<Figure>& options = choiceSet->options;
        const int answer = choiceSet->answer;

        Item item;
        // Leaves the key out of both the picture and the stored cells.
        const QList<Figure> shown = grid.mid(0, 8);
        // check expects this to be the only asset, with the same suffix in its path.
        item.assets = {pictures.add(gridSvg(shown), gridSide, gridSide, QStringLiteral("-stem"))};
        item.choices = pictureChoices(addFigures(pictures, options, gridCell));
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("Which picture belongs in the empty box?");
        QStringList words;
        for (const auto& [attr, plan] : plans)
            words.append(planWords(plan, attr));
        item.explanation = explanation(
            QStringLiteral("In the big square, %1. The empty box must fit every rule.").arg(joinedPhrases(words)),
            item.answer);
        // The null restores the list to nine entries, the form that check insists on and measure
        // skips over.
        Json cells = figuresJson(shown);
        cells.push_back(nullptr);
        // The choices are stored in the order of item.choices, because giveawayShares matches the
        // two lists by index.
        item.extra["model"] = Json{{"kind", "grid"}, {"cells", cells}, {"choices", figuresJson(options)}};
        return item;
    }

    bool m_serial;
};

} // namespace

std::unique_ptr<Kind> makeGridKind(const QString& key, const QString& name, bool serial)
{
    return std::make_unique<GridKind>(key, name, serial);
}

} // namespace quorla::gen
