// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/figure_items.h"

#include "generators/giveaways.h"
#include "generators/svg.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace quorla::gen {

// Makes random figures, writes them as words, JSON and picture paths, and chooses wrong answers to
// set beside a key figure. figureChoiceSet ties the main steps together: figureVariants lists
// altered copies of the key, pickWrongChoices searches them for a set that meets the guess
// targets, and the options are then shuffled and the answer's place noted. Targets come from
// drawGuessTargets and say how the key should stand when someone guesses from the choices alone.
// Random steps draw from the caller's Rng, so adding, removing or reordering a draw changes all
// that follows from the same state. The check functions return an empty string when nothing is
// wrong.
const Palette& paletteFor(const LevelSettings& level)
{
    return level.twoTone ? twoTonePalette() : fullPalette();
}

// mustTurn only narrows the shape to those on which a turn can be seen; the turn itself may still
// come out as 0. Size 2 and count 1 leave room for a later change of either.
Figure randomFigure(const Palette& palette, Rng& rng, bool mustTurn)
{
    Figure f;
    f.shape = rng.pick(mustTurn ? palette.turningShapes : palette.shapes);
    // Colour and fill are drawn again together until the palette allows the pair, so the palette
    // must allow at least one.
    do {
        f.colour = rng.pick(palette.colours);
        f.fill = rng.chance(60) ? Fill::solid : rng.pick(palette.fills);
    } while (!palette.allows(f.colour, f.fill));
    f.size = 2;
    f.count = 1;
    // The second draw can give 0 as well, so a shape that shows its turn stays upright in 5 of 8
    // cases: half outright, and a quarter of the other half. Other shapes keep 0, as a turn nobody
    // can see would make two figures differ in data but not in looks.
    f.turn = showsTurn(f.shape) && rng.chance(50) ? 90 * rng.below(4) : 0;
    return f;
}

// Equal colours give false here, so a caller that wants a different colour must test for equality
// too.
bool coloursTooClose(Colour a, Colour b)
{
    return (a == Colour::yellow && b == Colour::orange) || (a == Colour::orange && b == Colour::yellow);
}

// Gives one value of the attribute, as an int, that differs from the figure's own and still suits
// its other attributes; each option is equally likely. The result is -1 when there is none, so
// test for that before casting back to an enum.
int otherValue(Attr attr, const Figure& current, const Palette& palette, Rng& rng)
{
    QList<int> options;
    switch (attr) {
    case Attr::shape:
        // A turned figure may only change into another shape that shows its turn, or the turn
        // would be lost from view.
        for (Shape s : showsTurn(current.shape) && current.turn != 0 ? palette.turningShapes : palette.shapes)
            if (s != current.shape)
                options.append(int(s));
        break;
    case Attr::colour:
        for (Colour c : palette.colours)
            if (c != current.colour && !coloursTooClose(c, current.colour) && palette.allows(c, current.fill))
                options.append(int(c));
        break;
    case Attr::fill:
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
        // A shape that shows no turn leaves the options empty, which ends in -1.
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
    // Goes by the first letter alone and needs a word that is not empty.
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
    // Starting from an array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const auto& f : figures)
        list.push_back(f.shown().toJson());
    return list;
}

QList<Figure> figuresFrom(const Json& list)
{
    // Checked first because looping over null would quietly give an empty list.
    if (!list.is_array())
        throw JsonTypeError("a list of figures is expected");
    QList<Figure> figures;
    for (const auto& object : list)
        figures.append(Figure::fromJson(object));
    return figures;
}

// Paths come back in the order of the figures, which checkFigurePaths relies on to pair them up
// again.
QStringList addFigures(PictureSet& pictures, const QList<Figure>& figures, double side)
{
    QStringList paths;
    for (const auto& f : figures)
        paths.append(pictures.add(figureSvg(f, side), side, side));
    return paths;
}

// Draws each figure again and compares the path its picture would get with the stored one. The
// side must be the one given to addFigures, as it is part of the drawing.
QString checkFigurePaths(const QStringList& paths, const QList<Figure>& figures, double side)
{
    if (paths.size() != figures.size())
        return QStringLiteral("pictures and figures differ in number");
    for (int i = 0; i < paths.size(); ++i)
        if (paths[i] != PictureSet::pathFor(figureSvg(figures[i], side)))
            return QStringLiteral("picture %1 does not show its figure").arg(i + 1);
    return {};
}

// Compares each pair once by looks, not by stored values, and names the first pair that clashes.
QString checkDistinct(const QList<Figure>& figures)
{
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
    // A choice without an image adds an empty path, so that path i still belongs to choice i.
    for (const auto& c : item.choices)
        paths.append(c.image.value_or(QString()));
    return paths;
}

// The extra is in percentage points and touches the look-alike target only. With 4 choices and no
// extra, that target is a tie in 25% of draws, and the key stands alone in a quarter of the rest,
// about 19% overall.
GuessTargets drawGuessTargets(int choices, Rng& rng, int lookAlikeExtra)
{
    // A tie gives a blind guess's share by itself; of the rest the key stands alone in its share.
    // Drawn anew, a target that cannot be met gives way to the same mix, so none is favoured.
    const int chance = 100 / std::max(1, choices);
    const auto draw = [&](int extra) {
        if (rng.chance(25))
            return KeyStanding::allTie;
        return rng.chance(chance + extra) ? KeyStanding::alone : KeyStanding::elsewhere;
    };
    GuessTargets targets;
    // The centre and the odd one out together: all alike, or the key alone at one of the two ends
    // as often as a blind guess finds it, or at neither.
    if (!rng.chance(25)) {
        // One draw settles both targets because the key cannot have both the lowest and the
        // highest sum of distances by itself. With 4 choices, 0 makes it the centre, 1 the odd one
        // out, and 2 or 3 neither. When this branch is skipped, both keep the defaults of
        // GuessTargets.
        const int place = rng.below(std::max(1, choices));
        targets.centre = place == 0 ? KeyStanding::alone : KeyStanding::elsewhere;
        targets.oddOneOut = place == 1 ? KeyStanding::alone : KeyStanding::elsewhere;
    }
    targets.lookAlike = draw(lookAlikeExtra);
    return targets;
}

namespace {

// Where the key (the first score) stands by a score that a guess takes the lowest of, as the
// giveaway measure reads it; nothing when it shares the lowest score with some choices only.
std::optional<KeyStanding> standingOf(const QList<int>& scores)
{
    // The list must not be empty. Scores 3, 5, 5 give alone, 4, 4, 4 a tie of all, 5, 3, 4
    // elsewhere, and 3, 3, 5 nothing.
    const int best = *std::min_element(scores.begin(), scores.end());
    const auto lowest = std::count(scores.begin(), scores.end(), best);
    if (lowest == scores.size())
        return KeyStanding::allTie;
    if (scores[0] != best)
        return KeyStanding::elsewhere;
    return lowest == 1 ? std::optional(KeyStanding::alone) : std::nullopt;
}

// Every way of taking `k` of `n`, or a random sample of them when there are too many to try, in
// the order to try them. Sets are made only when asked for: most draws take one of the first few.
class SetsToTry {
public:
    SetsToTry(int n, int k, Rng& rng)
        : m_n(n)
        , m_k(k)
    {
        // Counts the sets in floating point, so a large count cannot overflow an integer before it
        // is compared with the limit. 22 over 3 is 1540 and is tried in full; 22 over 4 is 7315
        // and is sampled.
        double total = 1;
        for (int i = 0; i < k; ++i)
            total = total * (n - i) / (i + 1);
        if (total <= 4000) {
            // The order is that of shuffling the sets in lexicographic order; the same swaps on
            // their ranks give it without making a single set.
            m_order.resize(qsizetype(std::llround(total)));
            std::iota(m_order.begin(), m_order.end(), 0);
            rng.shuffle(m_order);
            m_ranked = true;
            // Pascal's triangle up to n over k, for turning a rank into its set.
            m_choose.assign(std::size_t(n + 1) * std::size_t(k + 1), 0);
            for (int a = 0; a <= n; ++a)
                for (int b = 0; b <= std::min(a, k); ++b)
                    m_choose[std::size_t(a) * std::size_t(k + 1) + std::size_t(b)] =
                        b == 0 || b == a ? 1
                                         : m_choose[std::size_t(a - 1) * std::size_t(k + 1) + std::size_t(b - 1)]
                                               + (b <= a - 1 ? m_choose[std::size_t(a - 1) * std::size_t(k + 1) + std::size_t(b)] : 0);
            return;
        }
        m_sampled.reserve(qsizetype(2500) * k);
        QList<int> all(n);
        for (int tries = 0; tries < 2500; ++tries) {
            std::iota(all.begin(), all.end(), 0);
            // Shuffles only the first k places, which is enough for a fair draw without repeats
            // inside a set. The same set may still turn up in more than one sample.
            for (int i = 0; i < k; ++i)
                std::swap(all[i], all[i + rng.below(n - i)]);
            // Sorted so that sampled sets have the same ascending form as ranked ones.
            std::sort(all.begin(), all.begin() + k);
            m_sampled.append(all.mid(0, k));
        }
    }

    [[nodiscard]] qsizetype size() const { return m_ranked ? m_order.size() : m_sampled.size() / m_k; }

    /** The `index`th set to try, into `set` (resized to k). */
    void get(qsizetype index, WrongSet& set) const
    {
        set.resize(m_k);
        if (!m_ranked) {
            std::copy_n(m_sampled.begin() + index * m_k, m_k, set.begin());
            return;
        }
        // The set of that rank in lexicographic order.
        qint64 rank = m_order[index];
        int from = 0;
        for (int i = 0; i < m_k; ++i) {
            // Skips whole blocks of sets that share a smaller next member. For 2 of 4 and rank 3,
            // the 3 sets starting with 0 are passed, leaving rank 0; the first member is then 1
            // and the second 2, which is the fourth set in the order 01, 02, 03, 12, 13, 23.
            for (int v = from;; ++v) {
                const qint64 after = choose(m_n - v - 1, m_k - i - 1);
                if (rank < after) {
                    set[i] = v;
                    from = v + 1;
                    break;
                }
                rank -= after;
            }
        }
    }

private:
    [[nodiscard]] qint64 choose(int n, int k) const
    {
        // Answers before the table is read, since n can fall below k and would then point at an
        // unfilled or wrong cell.
        if (k < 0 || n < k)
            return 0;
        return m_choose[std::size_t(n) * std::size_t(m_k + 1) + std::size_t(k)];
    }

    int m_n;
    int m_k;
    bool m_ranked = false;
    // Row a, column b sits at a * (k + 1) + b; filled only when sets are ranked.
    std::vector<qint64> m_choose;
    // Shuffled ranks, one for each possible set.
    QList<int> m_order;
    // Samples laid end to end, k numbers to a set, which is why size() divides by k.
    QList<int> m_sampled;
};

} // namespace

// Returns places in the pool, in ascending order, of the first set in random order that passes
// each test. Nothing comes back when fewer than one wrong choice is asked for, the pool is too
// small, or no set tried fits the targets; after sampling, that does not prove that no such set
// exists.
std::optional<WrongSet> pickWrongChoices(const Json& key, const QList<Json>& pool, int wrong, const GuessTargets& targets,
                                         Rng& rng, const Json* row, bool featuresTogether,
                                         const std::function<bool(const WrongSet&)>& acceptable)
{
    const int n = int(pool.size());
    if (wrong < 1 || n < wrong)
        return std::nullopt;
    // Distances between the key (0) and the candidates (1 on), and from each to the row.
    QList<Json> all{key};
    all += pool;
    QList<QList<int>> apart(n + 1, QList<int>(n + 1, 0));
    for (int i = 0; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            apart[i][j] = apart[j][i] = describedDistance(all[i], all[j]);
    // A null, empty or non-array row switches off the look-alike target altogether.
    const bool hasRow = row && row->is_array() && !row->empty();
    QList<int> unlike(n + 1, 0);
    if (hasRow)
        for (int i = 0; i <= n; ++i)
            for (const auto& cell : *row)
                unlike[i] += describedDistance(all[i], cell);

    // Which of the key's features each candidate shows too, one bit a feature.
    QList<std::uint64_t> sameAsKey(n, 0);
    std::uint64_t everyFeature = 0;
    if (featuresTogether) {
        QList<std::function<bool(const Json&)>> features;
        if (key.is_object())
            for (const auto& [field, value] : key.items())
                features.append([field, value](const Json& c) { return c.is_object() && c.contains(field) && c.at(field) == value; });
        else if (key.is_array())
            for (std::size_t i = 0; i < key.size(); ++i)
                features.append([i, value = key.at(i)](const Json& c) { return c.is_array() && c.size() > i && c.at(i) == value; });
        // The mask has 64 bits, so features past the 64th are not looked at.
        for (int f = 0; f < features.size() && f < 64; ++f) {
            everyFeature |= std::uint64_t(1) << f;
            for (int i = 0; i < n; ++i)
                if (features[f](pool[i]))
                    sameAsKey[i] |= std::uint64_t(1) << f;
        }
    }

    // With the key alone or tied as the row's look-alike, only candidates as far from the row or
    // further can take part; with some other choice, at least one must be nearer.
    QList<int> usable;
    for (int i = 0; i < n; ++i)
        if (!hasRow || targets.lookAlike == KeyStanding::elsewhere
            || (targets.lookAlike == KeyStanding::alone ? unlike[i + 1] > unlike[0] : unlike[i + 1] == unlike[0]))
            usable.append(i);
    // Gives up early where no set could succeed: too few candidates, or none nearer to the row
    // than the key although some other choice must be.
    if (usable.size() < wrong
        || (hasRow && targets.lookAlike == KeyStanding::elsewhere
            && std::none_of(usable.begin(), usable.end(), [&](int i) { return unlike[i + 1] < unlike[0]; })))
        return std::nullopt;

    const SetsToTry sets(int(usable.size()), wrong, rng);
    // Read-only from here: plain reads of the lists, without the checks for a shared copy.
    const QList<QList<int>>& distances = apart;
    const QList<int>& candidates = usable;
    const QList<int>& rowDistance = unlike;
    const QList<std::uint64_t>& keyFeatures = sameAsKey;
    WrongSet places;
    QList<int> centre;
    QList<int> looks;
    for (qsizetype index = 0; index < sets.size(); ++index) {
        sets.get(index, places);
        WrongSet set;
        set.reserve(wrong);
        std::uint64_t shown = 0;
        for (int p : std::as_const(places)) {
            // Sets hold places in the usable list; this turns them into places in the pool, which
            // the masks and the caller use.
            set.append(candidates[p]);
            shown |= keyFeatures[candidates[p]];
        }
        // Each feature of the key must appear in at least one wrong choice. With three features
        // the full mask is 7, so candidates with masks 3 and 4 pass together, while 3 and 1 do
        // not. Without featuresTogether both sides are 0 and each set passes.
        if (shown != everyFeature)
            continue;
        centre.clear();
        looks.clear();
        // Scores the key first, at -1, as standingOf expects, then the wrong choices. If three
        // wrongs each lie 1 from the key and 2 from one another, the sums are 3, 5, 5, 5 and the
        // key alone is the centre.
        for (int m = -1; m < wrong; ++m) {
            const int at = m < 0 ? 0 : std::as_const(set)[m] + 1;
            const QList<int>& from = distances[at];
            int sum = from[0];
            for (int o : std::as_const(set))
                sum += from[o + 1];
            centre.append(sum);
            looks.append(rowDistance[at]);
        }
        // An empty standing equals no target, so a set where the key shares the lowest score with
        // only some choices is dropped here and in the two tests below.
        if (standingOf(centre) != targets.centre)
            continue;
        // The odd one out has the largest sum; negating lets standingOf look for the lowest again.
        QList<int> sameness;
        for (int score : centre)
            sameness.append(-score);
        if (standingOf(sameness) != targets.oddOneOut)
            continue;
        if (hasRow && standingOf(looks) != targets.lookAlike)
            continue;
        // The caller's own test comes last and sees only sets that already meet the targets.
        if (acceptable && !acceptable(set))
            continue;
        return set;
    }
    return std::nullopt;
}

Json describedFigure(const Figure& figure)
{
    return figure.shown().toJson();
}

QList<Json> describedFigures(const QList<Figure>& figures)
{
    QList<Json> out;
    for (const auto& f : figures)
        out.append(describedFigure(f));
    return out;
}

// Lists figures that differ from the key in one to `most` attributes, each looking different from
// the key and from the others. Three attributes with two other values each give at most 6 + 12 + 8
// = 26 when `most` is 3.
QList<Figure> figureVariants(const Figure& key, const Alternatives& alternatives, int most, const Palette& palette)
{
    QList<Figure> out;
    const auto keep = [&](const Figure& f) {
        if (f.size < 1 || f.size > 3 || f.count < 1 || f.count > 4 || f.turn % 45 != 0 || !palette.allows(f.colour, f.fill)
            || f.looksLike(key) || std::any_of(out.begin(), out.end(), [&](const Figure& o) { return o.looksLike(f); }))
            return;
        out.append(f);
    };
    // Depth first over the attributes, changing each at most once.
    const std::function<void(int, const Figure&, int)> walk = [&](int from, const Figure& f, int changed) {
        // A figure that keep turns down is still walked further: a colour not allowed with the
        // present fill may be allowed once the fill changes too.
        if (changed > 0)
            keep(f);
        if (changed == most)
            return;
        for (int i = from; i < alternatives.size(); ++i)
            for (int value : alternatives[i].second) {
                // Taking the key's own value would count as a change without being one.
                if (value == key.get(alternatives[i].first))
                    continue;
                Figure next = f;
                next.set(alternatives[i].first, value);
                // Going on from i + 1 stops an entry from being used twice and the same changes
                // from being made in another order.
                walk(i + 1, next, changed + 1);
            }
    };
    walk(0, key, 0);
    return out;
}

std::optional<FigureChoices> figureChoiceSet(const Figure& key, const Alternatives& slips, const LevelSettings& level,
                                             int difficulty, const GuessTargets& targets, const Palette& palette,
                                             Rng& rng, const Json* row)
{
    QList<Figure> pool = figureVariants(key, slips, 3, palette);
    rng.shuffle(pool);
    // A bounded pool keeps the search over sets quick; the shuffle keeps it fair.
    pool = pool.mid(0, 22);
    // The result indexes the pool as it stands now, so the pool must not be reordered before the
    // options are taken from it.
    const auto picked = pickWrongChoices(describedFigure(key), describedFigures(pool), level.choices - 1, targets,
                                         rng, row, needsTwoFeatures(level, difficulty));
    if (!picked)
        return std::nullopt;
    FigureChoices out;
    out.options.append(key);
    for (int i : *picked)
        out.options.append(pool[i]);
    rng.shuffle(out.options);
    // The key's place is looked up after the shuffle; no variant looks like the key, so the match
    // is the key itself.
    out.answer = int(std::find(out.options.begin(), out.options.end(), key) - out.options.begin());
    return out;
}

// Tells whether each field or element of the key is shared by at least one wrong choice, the rule
// that featuresTogether applies during the search. An empty object or array passes; a key of any
// other kind fails.
bool noFeatureSinglesOut(const Json& key, const QList<Json>& wrongs)
{
    const auto sharedBySome = [&](const auto& valueOf) {
        return std::any_of(wrongs.begin(), wrongs.end(), [&](const Json& w) { return valueOf(w); });
    };
    if (key.is_object()) {
        for (const auto& [field, value] : key.items())
            if (!sharedBySome([&](const Json& w) { return w.is_object() && w.contains(field) && w.at(field) == value; }))
                return false;
        return true;
    }
    if (key.is_array()) {
        for (std::size_t i = 0; i < key.size(); ++i)
            if (!sharedBySome([&](const Json& w) { return w.is_array() && w.size() > i && w.at(i) == key.at(i); }))
                return false;
        return true;
    }
    return false;
}

QString joinedPhrases(const QStringList& phrases)
{
    // value(0) gives an empty string for an empty list. Three phrases a, b, c become "a, b and c".
    if (phrases.size() <= 1)
        return phrases.value(0);
    return phrases.mid(0, phrases.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + phrases.last();
}

} // namespace quorla::gen
