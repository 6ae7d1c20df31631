// SPDX-License-Identifier: GPL-3.0-or-later
// Word/letter matrix: a 3 × 3 grid of letters, each row stepping along the alphabet by the same
// amount (and, for harder grids, each column too); the last letter is missing, or, where the
// columns step too, the letter of any corner.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/svg.h"
#include "json_read.h"

namespace quorla::gen {

namespace {

constexpr double gridSide = 264;

QString letterGridSvg(const QString& cells)
{
    Svg svg(gridSide, gridSide);
    const double cell = 80, gap = 6;
    svg.rect(1, 1, gridSide - 2, gridSide - 2, paint(QStringLiteral("#ffffff"), QStringLiteral("#d8cfbb"), 2), 12);
    for (int i = 0; i < 9; ++i) {
        const double x = gap + (i % 3) * (cell + gap), y = gap + (i / 3) * (cell + gap);
        const bool blank = cells[i] == u'?';
        svg.rect(x, y, cell, cell, blank ? paint(QStringLiteral("#fff6e6"), QStringLiteral("#e4901f"), 3)
                                         : paint(QStringLiteral("#fbfaf7"), QStringLiteral("#ebe5d9"), 1.5), 8);
        svg.text(x + cell / 2, y + cell / 2 + 13, QString(cells[i]),
                 QStringLiteral("font-family=\"sans-serif\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#1b2b26\" font-size=\"38\""));
    }
    return svg.str();
}

// The corners a gap may take: from each, the letters of its row and of its column lead to it.
constexpr int corners[4] = {0, 2, 6, 8};

// A grid read back from its cells: where the gap is, the letters (-1 at the gap), the step along
// the rows and the step down the columns where every column steps evenly by one amount.
struct ReadGrid {
    int gap = -1;
    QList<int> v;
    int across = 0;
    int down = 0;
    bool columns = false;
};

// Empty when the cells are a grid with one gap in a corner and rows sharing one step; the reason
// otherwise.
QString readGrid(const QString& cells, ReadGrid& grid)
{
    if (cells.size() != 9 || cells.count(u'?') != 1)
        return QStringLiteral("a letter grid has nine cells, one of them empty");
    grid.gap = int(cells.indexOf(u'?'));
    if (!std::count(std::begin(corners), std::end(corners), grid.gap))
        return QStringLiteral("the gap is not in a corner");
    grid.v.clear();
    for (int i = 0; i < 9; ++i) {
        if (i == grid.gap) {
            grid.v.append(-1);
            continue;
        }
        if (cells[i] < u'A' || cells[i] > u'Z')
            return QStringLiteral("cell %1 is not a capital letter").arg(i + 1);
        grid.v.append(cells[i].unicode() - u'A');
    }
    const auto& v = grid.v;
    // The middle row and the middle column never hold a corner.
    grid.across = v[4] - v[3];
    grid.down = v[4] - v[1];
    bool rows = grid.across != 0;
    grid.columns = grid.down != 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c < 3; ++c) {
            const int left = r * 3 + c - 1, right = r * 3 + c;
            if (left != grid.gap && right != grid.gap && v[right] - v[left] != grid.across)
                rows = false;
            const int up = (c - 1) * 3 + r, below = c * 3 + r;
            if (up != grid.gap && below != grid.gap && v[below] - v[up] != grid.down)
                grid.columns = false;
        }
    if (!rows)
        return QStringLiteral("the rows do not share one step");
    if (grid.gap != 8 && !grid.columns)
        return QStringLiteral("a gap before the last cell needs columns that step too");
    return {};
}

QString placesWord(int step)
{
    const int n = std::abs(step);
    return n == 1 ? QStringLiteral("1 place") : QStringLiteral("%1 places").arg(n);
}

class LetterMatrixKind final : public DrawnKind {
public:
    LetterMatrixKind()
        : DrawnKind(QStringLiteral("word_letter_matrix"), QStringLiteral("Word/Letter Matrix"), 3)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader && level.choices >= 3; }
    QString measures() const override
    {
        return QStringLiteral("Finding how letters move along the alphabet across rows and down columns, "
                              "and using the rule to fill the gap.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look across each row and down each column of letters. Find the rule, and use "
                              "it to find the missing letter.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // The step to count, whether the columns step too and whether a step may go back in the
        // alphabet follow the grade and the difficulty (see difficulty.h).
        const int step = difficulty::letterStep(level.grade, difficulty);
        const bool linkedRows = difficulty::letterColumns(level.grade, difficulty);
        const bool backward = difficulty::letterBackward(level.grade, difficulty);
        int across = step;
        int down = 0;
        if (linkedRows) {
            // Rows and columns both step at least that far, as either leads to the gap; the other
            // steps further, so no diagonal repeats a letter and gives the gap away.
            const int other = rng.between(step + 1, std::max(step + 1, (25 - 2 * step) / 2));
            if (rng.chance(50)) {
                across = other;
                down = step;
            } else {
                down = other;
            }
        }
        if (backward) {
            // At least one step goes back.
            const int which = rng.below(linkedRows ? 3 : 1);
            if (which == 0 || which == 2)
                across = -across;
            if (which == 1 || which == 2)
                down = -down;
        }
        QList<int> g(9);
        for (int r = 0; r < 3; ++r) {
            const int start = rng.between(0, 25);
            for (int c = 0; c < 3; ++c)
                g[r * 3 + c] = start + c * across;
        }
        if (linkedRows) {
            const int base = rng.between(0, 25);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    g[r * 3 + c] = base + r * down + c * across;
        }
        for (int v : g)
            if (v < 0 || v > 25)
                return std::nullopt;
        // Rows that start anywhere must not make columns that step evenly by chance: that would
        // be a second, perhaps shorter, way to the gap.
        if (!linkedRows && g[6] - g[3] == g[3] - g[0] && g[4] - g[1] == g[3] - g[0] && g[7] - g[4] == g[3] - g[0])
            return std::nullopt;
        // Where the columns step too, the gap may be any corner: the child then counts back as
        // well as on.
        const int gap = linkedRows ? corners[rng.below(4)] : 8;
        const int answerValue = g[gap];
        const int rowNext = g[gap % 3 == 0 ? gap + 1 : gap - 1];
        const int columnNext = g[gap / 3 == 0 ? gap + 3 : gap - 3];
        // The neighbours of the gap, one step too far, one letter off.
        QList<int> near{answerValue + 1, answerValue - 1, rowNext, columnNext, 2 * answerValue - rowNext, answerValue - 2, answerValue + 2};
        rng.shuffle(near);
        QList<int> options{answerValue};
        for (int v : near)
            if (options.size() < level.choices && v >= 0 && v <= 25 && !options.contains(v))
                options.append(v);
        if (options.size() < level.choices)
            return std::nullopt;
        rng.shuffle(options);

        QString cells;
        for (int i = 0; i < 9; ++i)
            cells.append(i == gap ? QChar(u'?') : QChar(u'A' + g[i]));
        Item item;
        item.assets = {pictures.add(letterGridSvg(cells), gridSide, gridSide, QStringLiteral("-stem"))};
        for (int i = 0; i < options.size(); ++i)
            item.choices.append(Choice{letter(i), QString(QChar(u'A' + options[i])), std::nullopt, std::nullopt});
        item.answer = letter(int(options.indexOf(answerValue)));
        item.stem.text = QStringLiteral("Which letter belongs where the question mark is?");
        const QString direction = across > 0 ? QStringLiteral("forward") : QStringLiteral("back");
        QString rule = QStringLiteral("Across each row, the letters move %1 %2 in the alphabet, like %3, %4, %5.")
                           .arg(placesWord(across), direction, QString(cells[3]), QString(cells[4]), QString(cells[5]));
        if (linkedRows)
            rule += QStringLiteral(" Down each column they move %1 %2.").arg(placesWord(down), down > 0 ? QStringLiteral("forward") : QStringLiteral("back"));
        item.explanation = explanation(QStringLiteral("%1 So the missing letter is %2.").arg(rule, QString(QChar(u'A' + answerValue))),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "letter_grid"}, {"cells", cells.toStdString()}};
        Json list = Json::array();
        for (int v : options)
            list.push_back(QString(QChar(u'A' + v)).toStdString());
        item.extra["model"]["choices"] = list;
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        ReadGrid grid;
        if (auto problem = readGrid(json::requiredString(modelOf(item), "cells"), grid); !problem.isEmpty())
            throw JsonTypeError(problem.toStdString());
        // The step along the rows, or down the columns where they step evenly and by less: the
        // child may take either way to the gap.
        int step = std::abs(grid.across);
        if (grid.columns)
            step = std::min(step, std::abs(grid.down));
        return {{QStringLiteral("letterStep"), step}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QString cells = json::requiredString(model, "cells");
        ReadGrid grid;
        if (auto problem = readGrid(cells, grid); !problem.isEmpty())
            return problem;
        // The gap's neighbour in its row, stepped once towards it; where the columns step evenly
        // too, they must agree with the rows about the gap.
        const int gap = grid.gap;
        const auto& v = grid.v;
        const int expected = gap % 3 == 0 ? v[gap + 1] - grid.across : v[gap - 1] + grid.across;
        const int fromColumn = gap / 3 == 0 ? v[gap + 3] - grid.down : v[gap - 3] + grid.down;
        if (expected < 0 || expected > 25 || (grid.columns && fromColumn != expected))
            return QStringLiteral("the gap has no letter");
        if (item.assets.size() != 1 || item.assets[0] != PictureSet::pathFor(letterGridSvg(cells), QStringLiteral("-stem")))
            return QStringLiteral("the picture does not show the grid");
        QStringList options;
        for (const auto& o : json::requiredList(model, "choices"))
            options.append(json::toQString(o));
        if (options.size() != item.choices.size())
            return QStringLiteral("the description and the choices disagree in number");
        QList<bool> fits;
        for (int i = 0; i < options.size(); ++i) {
            if (item.choices[i].text != options[i] || options[i].size() != 1)
                return QStringLiteral("choice %1 does not show its letter").arg(letter(i));
            if (options.indexOf(options[i]) != i)
                return QStringLiteral("two choices are the same");
            fits.append(options[i][0].unicode() - u'A' == expected);
        }
        return checkOneFits(item, fits);
    }
};

} // namespace

std::unique_ptr<Kind> makeWordLetterMatrixKind()
{
    return std::make_unique<LetterMatrixKind>();
}

} // namespace quorla::gen
