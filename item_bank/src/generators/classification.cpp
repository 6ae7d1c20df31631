// SPDX-License-Identifier: GPL-3.0-or-later
// Figure classification: three pictures share something; the answer is the one choice that
// shares it too, while the other choices each miss part of it.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"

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
        const Palette& palette = paletteFor(level);
        QList<Attr> rule;
        QList<Attr> first = {Attr::colour, Attr::shape};
        QList<Attr> second = {Attr::fill, Attr::size, Attr::count, Attr::turn};
        rng.shuffle(first);
        rng.shuffle(second);
        // How many things the group shares grows with the grade and the difficulty.
        switch (difficulty::attributesChanged(level.grade, difficulty)) {
        // Odd difficulties take colour or shape, even ones take fill, size, count or turn. The
        // shuffles above decide which of them.
        case 1: rule = {difficulty % 2 ? first[0] : second[0]}; break;
        case 2: rule = difficulty % 2 ? QList<Attr>{first[0], second[0]} : QList<Attr>{second[0], second[1]}; break;
        case 3: rule = {first[0], second[0], second[1]}; break;
        default: rule = {first[0], second[0], second[1], second[2]}; break;
        }
        // This can empty the rule: in the lowest grade at difficulty 2, a rule of count alone is
        // removed, and the fallback below puts colour or shape in its place.
        if (level.grade == 0 && difficulty <= 2)
            rule.removeAll(Attr::count);
        if (rule.isEmpty())
            rule = {first[0]};
        const bool turns = rule.contains(Attr::turn);
        if (turns && rule.contains(Attr::shape) && rule.size() == 1)
            return std::nullopt;

        // The shared values.
        Figure proto = randomFigure(palette, rng, turns);
        proto.size = rng.between(1, 3);
        // A count of two or three is used just when the count is part of the rule. If size is in
        // the rule as well, the lines below set it back to one, and the group then shares being
        // single figures.
        proto.count = rule.contains(Attr::count) ? rng.between(2, 3) : 1;

        // Everything outside the rule varies so that it is not shared by accident. Size is hard to
        // judge between groups of different counts, so the two never vary together.
        if (rule.contains(Attr::size))
            proto.count = 1;
        QList<Attr> free;
        for (Attr attr : {Attr::shape, Attr::colour, Attr::fill})
            if (!rule.contains(attr))
                free.append(attr);
        // At most one of size and count becomes free, and in the lowest grade it is size. Turn is
        // not listed here; the drawing loop varies it by itself when it is outside the rule.
        if (!rule.contains(Attr::size) && !rule.contains(Attr::count))
            free.append(rng.chance(50) || level.grade == 0 ? Attr::size : Attr::count);
        // The attribute dropped here keeps the prototype's value in all the figures, so it becomes
        // shared without being part of the rule.
        if (difficulty >= 4 && free.size() > 2) {
            rng.shuffle(free);
            free.removeLast(); // older children may also find a second thing in common to rule out
        }

        QList<Figure> cells;
        // Draws four different figures, the three cells and the answer, in the same way, so the
        // answer follows the rule without extra work. The limit of 80 tries ends the loop when the
        // palette or the few free attributes do not allow enough different figures.
        for (int tries = 0; cells.size() < 4 && tries < 80; ++tries) {
            Figure f = proto;
            for (Attr attr : free) {
                // About a quarter of the time the prototype's own value stays, so a value may
                // appear twice in the row. A negative result means there is no other value, and
                // the attribute is left alone.
                const int value = rng.chance(75) ? otherValue(attr, proto, palette, rng) : proto.get(attr);
                if (value >= 0)
                    f.set(attr, value);
            }
            if (turns && !showsTurn(f.shape))
                continue;
            // A direction outside the rule gets a random quarter turn, from 0 to 270 degrees, to
            // make it unlikely that all the pictures point the same way.
            if (!turns && showsTurn(f.shape))
                f.turn = 90 * rng.below(4);
            // Colour and fill were changed independently, so the pair has to be tested once both
            // are settled.
            if (!palette.allows(f.colour, f.fill))
                continue;
            if (std::any_of(cells.begin(), cells.end(), [&](const Figure& c) { return c.looksLike(f); }))
                continue;
            cells.append(f);
        }
        if (cells.size() < 4)
            return std::nullopt;
        const Figure answerFigure = cells.takeLast();
        // The rule is shared and what was meant to vary does vary; the answer meets all that is shared.
        const QList<Attr> shared = sharedAttrs(cells);
        for (Attr attr : rule)
            if (!shared.contains(attr))
                return std::nullopt;
        for (Attr attr : free)
            if (shared.contains(attr))
                return std::nullopt;
        // Tests against everything the cells share, not just the rule. A direction that happens to
        // agree in the row also binds the answer, because check will judge by it.
        if (!meets(answerFigure, cells[0], shared))
            return std::nullopt;

        // Wrong choices each break the rule somewhere.
        QList<Figure> options{answerFigure};
        for (int tries = 0; options.size() < level.choices && tries < 80; ++tries) {
            Figure f = answerFigure;
            // Starting from the answer, one attribute of the rule is changed. Half of the time a
            // free attribute changes as well, so the wrong choices do not all differ from the
            // answer in the rule alone.
            const Attr broken = rule[rng.below(int(rule.size()))];
            const int value = otherValue(broken, f, palette, rng);
            if (value < 0)
                continue;
            f.set(broken, value);
            if (rng.chance(50) && !free.isEmpty()) {
                const Attr other = free[rng.below(int(free.size()))];
                const int v = otherValue(other, f, palette, rng);
                if (v >= 0)
                    f.set(other, v);
            }
            // Changing a value does not by itself prove that the figure breaks the group, so it is
            // asked again here. A figure that still fits would be a second right answer.
            if (!palette.allows(f.colour, f.fill) || meets(f, cells[0], shared))
                continue;
            if (std::any_of(options.begin(), options.end(), [&](const Figure& o) { return o.looksLike(f); }))
                continue;
            options.append(f);
        }
        if (options.size() < level.choices)
            return std::nullopt;
        rng.shuffle(options);
        // The answer was the first option before the shuffle, so it is always found.
        const int answer = int(std::find(options.begin(), options.end(), answerFigure) - options.begin());

        Item item;
        // Pictures are added after the last point where the attempt can fail, so a given-up
        // attempt leaves none behind in the shared set.
        const QStringList cellPaths = addFigures(pictures, cells);
        item.choices = pictureChoices(addFigures(pictures, options));
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("Which picture goes with the pictures in the top row?");
        // Going through allAttrs gives the explanation a fixed order, since the rule itself was
        // shuffled. Just the rule is told, not the attributes that happen to be shared besides.
        QList<Attr> told;
        for (Attr attr : allAttrs)
            if (rule.contains(attr))
                told.append(attr);
        item.explanation = explanation(explain(told, cells[0]), item.answer);
        Json cellList = Json::array();
        for (const auto& path : cellPaths)
            cellList.push_back(path.toStdString());
        item.extra["layout"] = Json{{"type", "row"}, {"cells", cellList}};
        // The layout holds picture paths and the model holds the figures behind them, in the same
        // order, because check compares them pairwise.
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

// Key and name come from the caller, so the same generator can be registered under more than one
// section key.
std::unique_ptr<Kind> makeClassificationKind(const QString& key, const QString& name)
{
    return std::make_unique<ClassificationKind>(key, name, 2);
}

} // namespace quorla::gen
