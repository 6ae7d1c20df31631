// SPDX-License-Identifier: GPL-3.0-or-later
// Figure classification: three pictures share something; the answer is the one choice that
// shares it too, while the other choices each miss part of it.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"

#include <map>

namespace quorla::gen {

namespace {

// Makes and checks questions in which three pictures share some attributes and one choice shares
// them too. tryMake picks a rule, the attributes to share, and a set of free ones to vary, then
// draws four figures from one prototype: three for the row and one as the answer. Wrong choices
// are copies of the answer with a rule attribute changed. check does not see the rule; it works
// out again from the stored figures what the row shares, with sharedAttrs and meets, the same
// functions tryMake uses to test its own drawing. The word helpers serve the explanation.
QString plural(Shape shape)
{
    switch (shape) {
    case Shape::cross: return QStringLiteral("crosses");
    case Shape::half: return QStringLiteral("half circles");
    default: return shapeWord(shape) + u's';
    }
}

QString sizeWord(int size)
{
    return size == 1 ? QStringLiteral("small") : size == 2 ? QStringLiteral("middle-sized") : QStringLiteral("big");
}

// The attributes all the figures share, with turn counted only when every shape shows it.
QList<Attr> sharedAttrs(const QList<Figure>& figures)
{
    // Each figure is compared with the first through canonical(), as meets does, so both judge by
    // the same values. Turn drops out as soon as one shape does not show it, even if the stored
    // turns agree. An empty list would count every attribute as shared, so callers need figures to
    // compare.
    QList<Attr> shared;
    for (Attr attr : allAttrs) {
        bool same = true;
        for (const auto& f : figures) {
            same = same && f.canonical().get(attr) == figures[0].canonical().get(attr);
            if (attr == Attr::turn)
                same = same && showsTurn(f.shape);
        }
        if (same)
            shared.append(attr);
    }
    return shared;
}

// True when the figure agrees with the model in all the given attributes. With no attributes any
// figure passes, which is why check refuses a row that shares nothing before it asks.
bool meets(const Figure& f, const Figure& model, const QList<Attr>& attrs)
{
    for (Attr attr : attrs) {
        if (f.canonical().get(attr) != model.canonical().get(attr))
            return false;
        if (attr == Attr::turn && !showsTurn(f.shape))
            return false;
    }
    return true;
}

// explain merges the phrases that begin with "are " and leaves the others whole, so a new phrase
// has to keep to one of these two forms.
QString propertyWords(Attr attr, const Figure& f)
{
    switch (attr) {
    case Attr::shape: return QStringLiteral("are %1").arg(plural(f.shape));
    case Attr::colour: return QStringLiteral("are %1").arg(colourWord(f.colour));
    case Attr::fill: return QStringLiteral("are %1").arg(fillWord(f.fill));
    case Attr::size: return QStringLiteral("are %1").arg(sizeWord(f.size));
    case Attr::count: {
        // Indexed by the count, so the empty first entry just fills place 0. A count above four
        // gives an empty phrase.
        static const QStringList groups{"", "are on their own", "come in pairs", "come in threes", "come in fours"};
        return groups.value(f.count);
    }
    case Attr::turn: return QStringLiteral("point the same way");
    }
    return {};
}

class ClassificationKind final : public DrawnKind {
public:
    using DrawnKind::DrawnKind;

    QString measures() const override
    {
        return QStringLiteral("Finding what a group of shapes has in common (colour, shape, shading, "
                              "size, number or direction) and using it to sort a new one.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the three pictures in the top row. They are alike in some way. "
                              "Find the picture below that is alike in the same way.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // Counts what the row really shares, which can be more than the rule behind it: a count of
        // one in all three pictures is included even if the rule is about colour alone.
        return {{QStringLiteral("attributes"), double(sharedAttrs(figuresFrom(json::requiredList(modelOf(item), "cells"))).size())}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QList<Figure> cells = figuresFrom(json::requiredList(model, "cells"));
        const QList<Figure> options = figuresFrom(json::requiredList(model, "choices"));
        // Comes before cells[0] is used and before the shared attributes are worked out.
        if (cells.size() != 3)
            return QStringLiteral("a group needs three pictures");
        const Json* layout = item.layout();
        if (!layout)
            return QStringLiteral("no layout");
        QStringList cellPaths;
        for (const auto& path : json::requiredList(*layout, "cells")) {
            if (!path.is_string())
                return QStringLiteral("a cell has no picture");
            cellPaths.append(json::toQString(path));
        }
        // An empty string means no problem. These two tests tie the pictures on the page to the
        // figures in the model, so the judgement further down holds for what is really shown.
        if (auto problem = checkFigurePaths(cellPaths, cells); !problem.isEmpty())
            return problem;
        if (auto problem = checkFigurePaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        if (auto problem = checkDistinct(options); !problem.isEmpty())
            return problem;
        const QList<Attr> shared = sharedAttrs(cells);
        if (shared.isEmpty())
            return QStringLiteral("the three pictures share nothing");
        // If nothing differs, the row does not show which attribute matters.
        if (shared.size() == int(allAttrs.size()))
            return QStringLiteral("the three pictures are the same");
        QList<bool> fits;
        // Any of the three cells could serve as the model, since they agree in all the shared
        // attributes.
        for (const auto& option : options)
            fits.append(meets(option, cells[0], shared));
        return checkOneFits(item, fits);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // The youngest children's rows stay plain, so their key may look like the row a little more often.
        return withGuessTargets(level.choices, rng, level.grade <= 1 ? 15 : 0, [&](const GuessTargets& targets) {
            return draw(level, difficulty, targets, rng, pictures);
        });
    }

    std::optional<Item> draw(const LevelSettings& level, int difficulty, const GuessTargets& targets, Rng& rng,
                             PictureSet& pictures) const
    {
        const Palette& palette = paletteFor(level);
        QList<Attr> rule;
        QList<Attr> first = {Attr::colour, Attr::shape};
        QList<Attr> second = {Attr::fill, Attr::size, Attr::count, Attr::turn};
        rng.shuffle(first);
        rng.shuffle(second);
        // How many things the group shares grows with the grade and the difficulty.
        switch (difficulty::attributesChanged(level.grade, difficulty)) {
        case 1: rule = {difficulty % 2 ? first[0] : second[0]}; break;
        case 2: rule = difficulty % 2 ? QList<Attr>{first[0], second[0]} : QList<Attr>{second[0], second[1]}; break;
        case 3: rule = {first[0], second[0], second[1]}; break;
        default: rule = {first[0], second[0], second[1], second[2]}; break;
        }
        if (level.grade == 0 && difficulty <= 2)
            rule.removeAll(Attr::count);
        if (rule.isEmpty())
            rule = {first[0]};
        const bool turns = rule.contains(Attr::turn);
        if (turns && rule.contains(Attr::shape) && rule.size() == 1)
            return std::nullopt;
        // From grade 2 a wrong choice that looks more like the row than the key does is wrong only
        // by the rule, so the rule holds something besides the look (shape, number or direction).
        const auto isLook = [](Attr attr) { return attr == Attr::colour || attr == Attr::size || attr == Attr::fill; };
        if (level.grade >= 2 && std::all_of(rule.begin(), rule.end(), isLook))
            return std::nullopt;

        // The shared values.
        Figure proto = randomFigure(palette, rng, turns);
        proto.size = rng.between(1, 3);
        proto.count = rule.contains(Attr::count) ? rng.between(2, 3) : 1;

        // Everything outside the rule varies so that it is not shared by accident. Size is hard to
        // judge between groups of different counts, so the two never vary together.
        if (rule.contains(Attr::size))
            proto.count = 1;
        QList<Attr> free;
        for (Attr attr : {Attr::shape, Attr::colour, Attr::fill})
            if (!rule.contains(attr))
                free.append(attr);
        if (!rule.contains(Attr::size) && !rule.contains(Attr::count))
            free.append(rng.chance(50) || level.grade == 0 ? Attr::size : Attr::count);
        else if (rule.contains(Attr::count) && !rule.contains(Attr::size) && level.grade >= 2)
            free.append(Attr::size); // groups of one number can be told apart by size
        if (difficulty >= 4 && free.size() > 2) {
            rng.shuffle(free);
            free.removeLast(); // older children may also find a second thing in common to rule out
        }
        // From grade 2 two things vary, one of them a look, so that wrong choices can look more
        // like the row than the key does.
        if (level.grade >= 2 && (free.size() < 2 || std::none_of(free.begin(), free.end(), isLook)))
            return std::nullopt;

        // Each free attribute takes two values along the row, one of them twice; the key takes
        // the repeated one, the other, or one the row does not show.
        struct Values {
            int twice = 0;
            int once = 0;
            int unseen = -1;
        };
        std::map<Attr, Values> spread;
        for (Attr attr : free) {
            Values v;
            v.twice = rng.chance(50) ? proto.get(attr) : otherValue(attr, proto, palette, rng);
            Figure probe = proto;
            probe.set(attr, v.twice);
            v.once = otherValue(attr, probe, palette, rng);
            for (int tries = 0; tries < 12 && v.unseen < 0; ++tries)
                if (const int u = otherValue(attr, probe, palette, rng); u >= 0 && u != v.once)
                    v.unseen = u;
            if (v.twice < 0 || v.once < 0)
                return std::nullopt;
            spread[attr] = v;
        }
        const auto fitsShape = [&](Figure& f) {
            if (turns && !showsTurn(f.shape))
                return false;
            if (!turns)
                f.turn = showsTurn(f.shape) ? 90 * rng.below(4) : 0;
            return palette.allows(f.colour, f.fill);
        };
        QList<Figure> cells;
        for (int tries = 0; cells.size() < 3 && tries < 30; ++tries) {
            cells.clear();
            std::map<Attr, QList<int>> order;
            for (Attr attr : free) {
                order[attr] = {spread[attr].twice, spread[attr].twice, spread[attr].once};
                rng.shuffle(order[attr]);
            }
            for (int i = 0; i < 3; ++i) {
                Figure f = proto;
                for (Attr attr : free)
                    f.set(attr, order[attr][i]);
                if (!fitsShape(f) || std::any_of(cells.begin(), cells.end(), [&](const Figure& c) { return c.looksLike(f); }))
                    break;
                cells.append(f);
            }
        }
        if (cells.size() < 3)
            return std::nullopt;
        // The rule is shared and what was meant to vary does vary.
        const QList<Attr> shared = sharedAttrs(cells);
        for (Attr attr : rule)
            if (!shared.contains(attr))
                return std::nullopt;
        for (Attr attr : free)
            if (shared.contains(attr))
                return std::nullopt;

        // The key, by where it is to stand against the row: like it in all that varies but, from
        // grade 2, one look it shows less often than a wrong choice can; unlike it; or between.
        QList<Attr> looks;
        for (Attr attr : free)
            if (isLook(attr))
                looks.append(attr);
        const Attr offLook = looks.isEmpty() ? Attr::shape : rng.pick(looks);
        Figure answerFigure = proto;
        for (Attr attr : free) {
            const Values& v = spread[attr];
            const int unseenOrOnce = v.unseen >= 0 ? v.unseen : v.once;
            switch (targets.lookAlike) {
            case KeyStanding::alone:
                answerFigure.set(attr, level.grade >= 2 && attr == offLook ? (rng.chance(50) ? v.once : unseenOrOnce) : v.twice);
                break;
            case KeyStanding::elsewhere: answerFigure.set(attr, unseenOrOnce); break;
            case KeyStanding::allTie: answerFigure.set(attr, rng.pick(QList<int>{v.twice, v.once, unseenOrOnce})); break;
            }
        }
        if (!fitsShape(answerFigure) || !meets(answerFigure, cells[0], shared)
            || std::any_of(cells.begin(), cells.end(), [&](const Figure& c) { return c.looksLike(answerFigure); }))
            return std::nullopt;

        const auto look = [&](const Figure& f) {
            int same = 0;
            for (const auto& c : cells)
                for (Attr attr : {Attr::colour, Attr::size, Attr::fill})
                    same += f.get(attr) == c.get(attr) ? 1 : 0;
            return same;
        };
        const auto broken = [&](const Figure& f) {
            return int(std::count_if(shared.begin(), shared.end(), [&](Attr attr) { return !meets(f, cells[0], {attr}); }));
        };
        // Wrong choices break the rule in one or two things and vary in the rest: a set of them
        // shares its slips with one another, not only with the key.
        Alternatives slips;
        for (Attr attr : allAttrs) {
            QList<int> values;
            if (rule.contains(attr)) {
                if (attr == Attr::count && rule.contains(Attr::size))
                    continue;
                Figure probe = answerFigure;
                for (int tries = 0; tries < 8 && values.size() < 2; ++tries)
                    if (const int v = otherValue(attr, probe, palette, rng); v >= 0 && !values.contains(v))
                        values.append(v);
            } else if (free.contains(attr)) {
                const Values& v = spread.at(attr);
                values = {v.twice, v.once};
                if (v.unseen >= 0)
                    values.append(v.unseen);
            }
            if (!values.isEmpty())
                slips.append({attr, values});
        }
        QList<Figure> pool;
        for (Figure f : figureVariants(answerFigure, slips, 3, palette)) {
            if (!turns && !showsTurn(f.shape))
                f.turn = 0;
            if ((turns && !showsTurn(f.shape)) || meets(f, cells[0], shared)
                || std::any_of(pool.begin(), pool.end(), [&](const Figure& o) { return o.looksLike(f); }))
                continue;
            pool.append(f);
        }
        rng.shuffle(pool);
        // Some near misses among the candidates, so that a set can hold one.
        const auto nearStart = std::stable_partition(pool.begin(), pool.end(), [&](const Figure& f) {
            return broken(f) == 1 && look(f) > look(answerFigure);
        });
        const int nearCount = std::min(8, int(nearStart - pool.begin()));
        pool = pool.mid(0, nearCount) + pool.mid(nearStart - pool.begin(), 22 - nearCount);
        const QList<Json> described = describedFigures(pool);
        const Json key = describedFigure(answerFigure);
        const bool together = needsTwoFeatures(level, difficulty);
        const Json row = figuresJson(cells);
        QList<bool> nearMiss;
        for (const auto& f : pool)
            nearMiss.append(broken(f) == 1 && look(f) > look(answerFigure));
        const auto picked = pickWrongChoices(key, described, level.choices - 1, targets, rng, &row, together,
                                             [&](const WrongSet& set) {
                                                 return level.grade < 2 || std::any_of(set.begin(), set.end(), [&](int i) { return nearMiss[i]; });
                                             });
        if (!picked)
            return std::nullopt;
        QList<Figure> options{answerFigure};
        for (int i : *picked)
            options.append(pool[i]);
        rng.shuffle(options);
        const int answer = int(std::find(options.begin(), options.end(), answerFigure) - options.begin());

        Item item;
        const QStringList cellPaths = addFigures(pictures, cells);
        item.choices = pictureChoices(addFigures(pictures, options));
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("Which picture goes with the pictures in the top row?");
        QList<Attr> told;
        for (Attr attr : allAttrs)
            if (rule.contains(attr))
                told.append(attr);
        item.explanation = explanation(explain(told, cells[0]), item.answer);
        Json cellList = Json::array();
        for (const auto& path : cellPaths)
            cellList.push_back(path.toStdString());
        item.extra["layout"] = Json{{"type", "row"}, {"cells", cellList}};
        item.extra["model"] = Json{{"kind", "classification"},
                                   {"cells", figuresJson(cells)},
                                   {"choices", figuresJson(options)}};
        return item;
    }

    // "All the pictures in the top row are red and striped, and so is the right answer."
    static QString explain(const QList<Attr>& shared, const Figure& f)
    {
        QStringList adjectives;
        QStringList others;
        for (Attr attr : shared) {
            const QString words = propertyWords(attr, f);
            // Cuts off "are " so that it is said once for all such phrases. Red figures in pairs
            // give "red" as an adjective and "come in pairs" as another phrase.
            if (words.startsWith(QStringLiteral("are ")))
                adjectives.append(words.mid(4));
            else
                others.append(words);
        }
        QStringList phrases;
        if (!adjectives.isEmpty())
            phrases.append(QStringLiteral("are ") + joinedPhrases(adjectives));
        phrases += others;
        // The ending must match the verbs: "is" when all phrases used "are", "does" as soon as one
        // has its own verb, such as "come in pairs".
        return QStringLiteral("All the pictures in the top row %1, and so %2 the right answer.")
            .arg(joinedPhrases(phrases), others.isEmpty() ? QStringLiteral("is") : QStringLiteral("does"));
    }

};

} // namespace

std::unique_ptr<Kind> makeClassificationKind(const QString& key, const QString& name)
{
    // 3: wrong choices picked as a set, with near misses that look more like the row from grade 2
    // 4: the key is the odd one out of the choices as often as a blind guess finds it, not more or less
    return std::make_unique<ClassificationKind>(key, name, 4);
}

} // namespace quorla::gen
