// SPDX-License-Identifier: GPL-3.0-or-later
// Picture questions about everyday objects for children who do not read yet: analogies (a cat is to
// fish as a rabbit is to carrots), classification (three pets and which one joins them) and series
// (a picture that changes step by step).
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/object_facts.h"
#include "generators/svg.h"
#include "generators/text_items.h"
#include "json_read.h"

#include <QHash>

namespace quorla::gen {

namespace {

QString theName(const QString& name)
{
    return QStringLiteral("the ") + name;
}

// Keeps the order of the names, since check pairs the name at each position with the picture at
// that position.
Json namesJson(const QStringList& names)
{
    Json list = Json::array();
    for (const auto& n : names)
        list.push_back(n.toStdString());
    return list;
}

// ---------------------------------------------------------------------------------------------
// Picture analogies

// Whether the pair shows its link plainly, read the one way: a tool only with the thing it is
// plainly used on (a key on a lock, not a lock on a key).
bool clearLink(Link link, const ObjectInfo& a, const ObjectInfo& b)
{
    if (link == Link::group)
        return false;
    return link == Link::with ? plainlyUsedOn(a, b) : linked(link, a, b);
}

// The answers of the link's other pairs: other animals' food, other animals' homes, what other
// things give or become, what other tools are used on.
bool answerOfAnotherPair(Link link, const ObjectInfo& c, const ObjectInfo& x)
{
    for (const auto& y : objectVocabulary())
        if (y.name != c.name && clearLink(link, y, x))
            return true;
    return false;
}

// A near miss of a picture analogy: a wrong choice that tempts. The answer of another pair of the
// same link (meat, a lion's food, offered for a rabbit), or a thing of the third picture's own family
// where the link joins it to something of another kind (a bee for what a caterpillar becomes).
bool pictureNearMiss(Link link, const ObjectInfo& c, const ObjectInfo& x)
{
    if (answerOfAnotherPair(link, c, x))
        return true;
    return link != Link::livesIn && link != Link::with && !groupKey(c).isEmpty() && groupKey(x) == groupKey(c);
}

class PictureAnalogyKind final : public DrawnKind {
public:
    PictureAnalogyKind()
        // 7: no pan with its egg or needle with its thread, no polar bear or penguin in the sea
        : DrawnKind(QStringLiteral("picture_analogies"), QStringLiteral("Picture Analogies"), 7)
    {
    }

    QString measures() const override
    {
        return QStringLiteral("Seeing how two things go together, one way round (what an animal eats, where it "
                              "lives, what something gives us or grows into, what a tool is used on) and "
                              "finding a pair that goes together the same way.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the two pictures at the top. They go together in some way. Now look "
                              "at the picture below them. Find the picture that goes with it in the same way.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        const auto link = linkNamed(json::requiredString(model, "link"));
        const QStringList cells = objectNames(json::requiredList(model, "cells"));
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        if (!link || cells.size() != 3)
            return {};
        int near = 0;
        QString right;
        for (int i = 0; i < item.choices.size() && i < options.size(); ++i)
            if (item.choices[i].id == item.answer)
                right = options[i];
        for (const auto& o : options)
            near += o != right && !right.isEmpty() && pictureNearMiss(*link, *objectNamed(cells[2]), *objectNamed(o));
        return {{QStringLiteral("nearMisses"), near}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const auto link = linkNamed(json::requiredString(model, "link"));
        if (!link)
            return QStringLiteral("unknown link");
        if (*link == Link::group)
            return QStringLiteral("two things of one family are a classification, not a link that goes one way");
        const QStringList cells = objectNames(json::requiredList(model, "cells"));
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        if (cells.size() != 3)
            return QStringLiteral("an analogy shows three pictures");
        const Json* layout = item.layout();
        if (!layout)
            return QStringLiteral("no layout");
        const Json& shown = json::requiredList(*layout, "cells");
        if (shown.size() != 4 || !shown[3].is_null())
            return QStringLiteral("the blank must come last");
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths.append(shown[std::size_t(i)].is_string() ? json::toQString(shown[std::size_t(i)]) : QString());
        if (auto problem = checkObjectPaths(paths, cells); !problem.isEmpty())
            return problem;
        if (auto problem = checkObjectPaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        if (QSet<QString>(options.begin(), options.end()).size() != options.size())
            return QStringLiteral("two choices are the same");
        const ObjectInfo& a = *objectNamed(cells[0]);
        const ObjectInfo& b = *objectNamed(cells[1]);
        const ObjectInfo& c = *objectNamed(cells[2]);
        if (!clearLink(*link, a, b))
            return QStringLiteral("the first two pictures do not go together that way");
        QList<bool> fits;
        for (const auto& option : options)
            fits.append(option != c.name && option != a.name && linked(*link, c, *objectNamed(option)));
        // The answer's pair must be as plain as the first one.
        for (int i = 0; i < options.size(); ++i)
            if (fits[i] && !clearLink(*link, c, *objectNamed(options[i])))
                return QStringLiteral("the third picture and the answer do not plainly go together");
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        // Wrong pictures a child could defend from what they know, though the facts do not list them.
        for (int i = 0; i < options.size(); ++i)
            if (!fits[i])
                if (auto why = mightBeLinked(*link, c, *objectNamed(options[i])); !why.isEmpty())
                    return why;
        // What the choices alone show: no picture of the question again, kinds of thing evenly.
        for (const auto& option : options)
            if (cells.contains(option))
                return QStringLiteral("%1 is a picture of the question again").arg(withArticle(option));
        if (!kindsEven(options))
            return QStringLiteral("one kind of thing comes more often than another among the choices");
        return {};
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        QList<Link> links;
        switch (difficulty) {
        case 1: links = {Link::eats, Link::makes}; break;
        case 2: links = {Link::eats, Link::makes, Link::livesIn}; break;
        case 3: links = {Link::livesIn, Link::becomes, Link::from, Link::with}; break;
        default: links = {Link::eats, Link::from, Link::becomes, Link::livesIn, Link::with}; break;
        }
        const Link link = rng.pick(links);
        QList<std::pair<const ObjectInfo*, const ObjectInfo*>> pairs;
        for (const auto& a : objectVocabulary())
            for (const auto& b : objectVocabulary())
                if (clearLink(link, a, b))
                    pairs.append(std::make_pair(&a, &b));
        if (pairs.size() < 2)
            return std::nullopt;
        const auto [a, b] = rng.pick(pairs);
        const auto [c, d] = rng.pick(pairs);
        if (c == a || c == b || d == a || d == b)
            return std::nullopt;
        if (linked(link, *a, *d) || linked(link, *c, *b))
            return std::nullopt; // the pairs would blur into one another

        // Wrong choices: near misses first (pictureNearMiss), more of them as the difficulty
        // grows; the rest are things that plainly do not go with the third picture. None shows a
        // picture of the question, none might go with the third picture as well (mightBeLinked),
        // and the kinds of thing among the choices come evenly (kindsEven).
        const auto fair = [&](const ObjectInfo& x) {
            return &x != a && &x != b && &x != c && &x != d && !linked(link, *c, x) && mightBeLinked(link, *c, x).isEmpty();
        };
        QList<const ObjectInfo*> near = objectsWhere([&](const ObjectInfo& x) { return fair(x) && pictureNearMiss(link, *c, x); });
        QList<const ObjectInfo*> pool = objectsWhere([&](const ObjectInfo& x) { return fair(x) && !pictureNearMiss(link, *c, x); });
        const int nearWanted = std::min(int(near.size()), difficulty::pictureNearMisses(level.grade, difficulty, int(level.choices) - 1));
        QStringList options;
        for (int tries = 0; tries < 40 && options.isEmpty(); ++tries) {
            rng.shuffle(near);
            rng.shuffle(pool);
            QStringList chosen{d->name};
            for (const ObjectInfo* x : near)
                if (chosen.size() <= nearWanted && canBeEven(chosen + QStringList{x->name}, level.choices))
                    chosen.append(x->name);
            // Fill with things of kinds that keep the choices even.
            for (const ObjectInfo* x : pool)
                if (chosen.size() < level.choices && canBeEven(chosen + QStringList{x->name}, level.choices))
                    chosen.append(x->name);
            if (chosen.size() == level.choices && kindsEven(chosen))
                options = chosen;
        }
        if (options.isEmpty())
            return std::nullopt;
        rng.shuffle(options);
        const int answer = int(options.indexOf(d->name));

        Item item;
        const QStringList cells{a->name, b->name, c->name};
        Json layoutCells = Json::array();
        for (const auto& name : cells)
            layoutCells.push_back(addObject(pictures, name).toStdString());
        layoutCells.push_back(nullptr);
        item.choices = objectChoices(pictures, options);
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("The top two pictures go together. Which picture goes with the %1 in the same way?")
                             .arg(c->name);
        const QString second = linkSentence(link, *c, *d);
        item.explanation = explanation(
            QStringLiteral("%1 In the same way, %2").arg(linkSentence(link, *a, *b), second.left(1).toLower() + second.mid(1)), item.answer);
        item.extra["layout"] = Json{{"type", "matrix2x2"}, {"cells", layoutCells}};
        item.extra["model"] = Json{{"kind", "picture_analogy"},
                                   {"link", linkName(link).toStdString()},
                                   {"cells", namesJson(cells)},
                                   {"choices", namesJson(options)}};
        return item;
    }
};

// ---------------------------------------------------------------------------------------------
// Picture classification

QSet<QString> sharedFeatures(const QStringList& names)
{
    // Starts from the first object's features and keeps those the others have too, so names must
    // not be empty. Three objects that all carry "fly?" still share it after this loop, and it is
    // taken out below; if one has "fly" and another "fly?", neither form survives.
    QSet<QString> shared = featuresOf(*objectNamed(names[0]));
    for (const auto& name : names)
        shared &= featuresOf(*objectNamed(name));
    // A fact that is not clear-cut for all three is no rule.
    QSet<QString> sure;
    for (const auto& f : shared)
        if (!f.endsWith(u'?'))
            sure.insert(f);
    return sure;
}

class PictureClassificationKind final : public DrawnKind {
public:
    PictureClassificationKind()
        // 4: pictures of where animals live and what tools work on join the wrong choices
        // 5: no musical instrument stands as a wrong choice beside toys, nor a basket, a bucket or a
        // broom beside things of the kitchen
        : DrawnKind(QStringLiteral("picture_classification"), QStringLiteral("Picture Classification"), 5)
    {
    }

    // 1 a whole kind of thing, 2 a family, 3 where things live or what they can do.
    static int ruleLevel(const QString& rule)
    {
        // Anything without one of the two prefixes counts as level 3; the rules tryMake draws
        // there begin with "home:", "fly" or "swim".
        return rule.startsWith(QStringLiteral("category:")) ? 1 : rule.startsWith(QStringLiteral("group:")) ? 2 : 3;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        const int right = item.answer.isEmpty() ? -1 : item.answer.at(0).unicode() - 'A';
        if (right < 0 || right >= options.size())
            throw JsonTypeError("the answer is not one of the choices");
        const QString& kind = objectNamed(options[right])->category;
        int near = 0;
        // A near miss here is a wrong choice of the answer's own category. It is the same split as
        // sameKind in tryMake, so a generated item measures exactly the number it was built for.
        for (int i = 0; i < options.size(); ++i)
            near += i != right && objectNamed(options[i])->category == kind ? 1 : 0;
        return {{QStringLiteral("ruleLevel"), double(ruleLevel(json::requiredString(model, "rule")))},
                {QStringLiteral("nearMisses"), double(near)}};
    }

    QString measures() const override
    {
        return QStringLiteral("Sorting everyday things into groups (animals of the farm, things that fly, "
                              "fruits) by what they have in common.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the three pictures in the top row. They are alike in some way. Find "
                              "the picture below that belongs with them.");
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QStringList cells = objectNames(json::requiredList(model, "cells"));
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        if (cells.size() != 3)
            return QStringLiteral("a group needs three pictures");
        const Json* layout = item.layout();
        if (!layout)
            return QStringLiteral("no layout");
        QStringList paths;
        for (const auto& path : json::requiredList(*layout, "cells"))
            paths.append(path.is_string() ? json::toQString(path) : QString());
        if (auto problem = checkObjectPaths(paths, cells); !problem.isEmpty())
            return problem;
        if (auto problem = checkObjectPaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        if (QSet<QString>(options.begin(), options.end()).size() != options.size())
            return QStringLiteral("two choices are the same");
        const QSet<QString> shared = sharedFeatures(cells);
        if (shared.isEmpty())
            return QStringLiteral("the three pictures share nothing");
        // The rule the item was made for, where it names one, is one the three really share.
        if (const auto rule = json::optionalString(model, "rule"); rule && !shared.contains(*rule))
            return QStringLiteral("the three pictures do not share the rule");
        QList<bool> fits;
        for (const auto& option : options) {
            if (cells.contains(option))
                return QStringLiteral("a choice repeats a picture of the group");
            const QSet<QString> has = featuresOf(*objectNamed(option));
            for (const auto& f : shared)
                if (has.contains(f + u'?'))
                    return QStringLiteral("%1 might belong too").arg(withArticle(option));
            fits.append(has.contains(shared));
        }
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        if (!kindsEven(options))
            return QStringLiteral("one kind of thing comes more often than another among the choices");
        return {};
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        // The rule: a whole kind of thing for the easiest, a family, where things belong or what
        // they can do for harder ones (difficulty::classificationRuleLevels).
        const auto [lowest, highest] = difficulty::classificationRuleLevels(level.grade, difficulty);
        const int ruleLevel_ = rng.between(lowest, highest);
        const QStringList prefixes = ruleLevel_ == 1   ? QStringList{"category:"}
                                     : ruleLevel_ == 2 ? QStringList{"group:"}
                                                       : QStringList{"home:", "fly", "swim"};
        const QString prefix = rng.pick(prefixes);
        QStringList rules;
        for (const auto& o : objectVocabulary())
            for (const auto& f : featuresOf(o))
                if (f.startsWith(prefix) && !f.endsWith(u'?') && !rules.contains(f))
                    rules.append(f);
        std::sort(rules.begin(), rules.end());
        if (rules.isEmpty())
            return std::nullopt;
        const QString rule = rng.pick(rules);
        const QList<const ObjectInfo*> members = objectsWhere([&](const ObjectInfo& o) { return featuresOf(o).contains(rule); });
        if (members.size() < 5)
            return std::nullopt;
        QStringList group;
        for (int tries = 0; group.size() < 4 && tries < 40; ++tries) {
            const QString name = rng.pick(members)->name;
            if (!group.contains(name))
                group.append(name);
        }
        if (group.size() < 4)
            return std::nullopt;
        const QString answerName = group.takeLast();
        const QSet<QString> shared = sharedFeatures(group);
        if (!featuresOf(*objectNamed(answerName)).contains(shared))
            return std::nullopt;
        // The rule must be the thing to see: nothing narrower shared by the three than the rule
        // and what the rule itself brings with it.
        for (const auto& f : shared)
            if (f != rule && !f.startsWith(QStringLiteral("category:")) && !rule.startsWith(QStringLiteral("group:")))
                return std::nullopt;

        // Wrong choices: near misses of the answer's own kind (an animal of the zoo among farm
        // animals), as many as difficulty::classificationNearMisses asks; the rest of other kinds.
        const QString& answerKind = objectNamed(answerName)->category;
        const auto wrongWhere = [&](bool sameKind) {
            return objectsWhere([&](const ObjectInfo& o) {
                const QSet<QString> has = featuresOf(o);
                if (group.contains(o.name) || o.name == answerName || has.contains(rule) || has.contains(rule + u'?'))
                    return false;
                for (const auto& f : shared)
                    if (has.contains(f + u'?'))
                        return false;
                return !has.contains(shared) && (o.category == answerKind) == sameKind;
            });
        };
        // The kinds of thing among the choices come evenly (kindsEven), or a child guesses among
        // the animals: with three choices no near miss or two, with four none, one (the other two
        // of one kind) or three.
        int nearWanted = difficulty::classificationNearMisses(level.grade, difficulty, int(level.choices) - 1);
        if (level.choices == 3 && nearWanted == 1)
            nearWanted = 0;
        if (level.choices == 4 && nearWanted == 2)
            nearWanted = 3;
        QStringList options{answerName};
        for (const bool sameKind : {true, false}) {
            const QList<const ObjectInfo*> pool = wrongWhere(sameKind);
            const int until = sameKind ? 1 + nearWanted : int(level.choices);
            for (int tries = 0; options.size() < until && !pool.isEmpty() && tries < 80; ++tries) {
                const QString name = rng.pick(pool)->name;
                if (!options.contains(name) && canBeEven(options + QStringList{name}, level.choices))
                    options.append(name);
            }
            if (options.size() < until)
                return std::nullopt;
        }
        rng.shuffle(options);

        Item item;
        Json cellList = Json::array();
        for (const auto& name : group)
            cellList.push_back(addObject(pictures, name).toStdString());
        item.choices = objectChoices(pictures, options);
        item.answer = letter(int(options.indexOf(answerName)));
        item.stem.text = QStringLiteral("Which picture goes with the pictures in the top row?");
        QStringList named;
        for (const auto& name : group)
            named.append(withArticle(name));
        const QString phrase = featurePhrase(rule);
        QString tail;
        // "the blueberries" are many: "so do", "are too".
        const bool many = withArticle(answerName).startsWith(QStringLiteral("some ")) && answerName.endsWith(u's');
        if (phrase.startsWith(QStringLiteral("can all")))
            tail = QStringLiteral("and so can %1").arg(theName(answerName));
        else if (phrase.startsWith(QStringLiteral("all belong")))
            tail = QStringLiteral("and so %1 %2").arg(many ? QStringLiteral("do") : QStringLiteral("does"), theName(answerName));
        else
            tail = many ? QStringLiteral("and %1 are too").arg(theName(answerName)) : QStringLiteral("and %1 is one too").arg(theName(answerName));
        item.explanation = explanation(QStringLiteral("%1 %2, %3.").arg(capitalised(joinedPhrases(named)), phrase, tail), item.answer);
        item.extra["layout"] = Json{{"type", "row"}, {"cells", cellList}};
        item.extra["model"] = Json{{"kind", "picture_classification"}, {"rule", rule.toStdString()},
                                   {"cells", namesJson(group)}, {"choices", namesJson(options)}};
        return item;
    }
};

// ---------------------------------------------------------------------------------------------
// Picture series

struct Step {
    // Must name an object of the vocabulary; fromJson refuses others, and the drawing is fetched
    // by this name.
    QString name;
    int count = 1;
    /** 1 small to 4 very big; only a single object grows. */
    int size = 3;
    /** Degrees clockwise, a multiple of 45. */
    int turn = 0;

    // Compares the turn as a number, so 0 and 360 would count as different. For that reason turns
    // are brought into 0 to 359 wherever steps are read or made.
    bool operator==(const Step&) const = default;
    [[nodiscard]] Json toJson() const
    {
        return Json{{"name", name.toStdString()}, {"count", count}, {"size", size}, {"turn", turn}};
    }
    static Step fromJson(const Json& o)
    {
        Step s;
        s.name = json::requiredString(o, "name");
        if (!objectNamed(s.name))
            throw JsonTypeError("no object called " + s.name.toStdString());
        s.count = int(json::requiredInteger(o, "count"));
        s.size = int(json::requiredInteger(o, "size"));
        // The remainder of a negative number is negative in C++, hence the second step: -90
        // becomes 270, and 450 becomes 90.
        s.turn = ((int(json::requiredInteger(o, "turn")) % 360) + 360) % 360;
        return s;
    }
    /** Several objects are drawn at one size, so only a single one has a size of its own. */
    [[nodiscard]] bool valid() const
    {
        return count >= 1 && count <= 6 && size >= 1 && size <= 4 && turn % 45 == 0 && (count == 1 || size == 3);
    }
};

// Draws a step as up to three objects in a row, centred in a 120 by 120 picture. The text depends
// on the step alone, which lets check draw it again and compare the path with the stored one.
QString stepSvg(const Step& step)
{
    Svg svg(120, 120);
    svg.rect(1, 1, 118, 118, paint(QStringLiteral("#ffffff")));
    static const double sides[5] = {0, 34, 50, 68, 96};
    const int perRow = step.count <= 3 ? step.count : 3;
    // Rounds up: 4 objects give (4 + 2) / 3 = 2 rows.
    const int rows = (step.count + perRow - 1) / perRow;
    // A single object takes its side from the table by its size; two share one row at 50, and
    // three or more are drawn at 34. Size therefore plays no part once there are several.
    const double side = step.count == 1 ? sides[step.size] : (rows == 1 && step.count <= 2 ? 50 : 34);
    const double gap = 4;
    for (int i = 0; i < step.count; ++i) {
        const int row = i / perRow;
        // The last row may be shorter and is centred by its own length. With 5 objects the second
        // row holds 2, each spaced by 34 + 4 = 38, so they stand at 60 - 19 = 41 and 60 + 19 = 79.
        const int inRow = std::min(perRow, step.count - row * perRow);
        const double cx = 60 + (i % perRow - (inRow - 1) / 2.0) * (side + gap);
        const double cy = 60 + (row - (rows - 1) / 2.0) * (side + gap);
        // The transforms apply from right to left: the 36 by 36 drawing is first moved so that its
        // middle is at the origin, then scaled, turned, and last moved to its place. Turning
        // before centring would swing the object round its corner.
        svg.raw(QStringLiteral("<g transform=\"translate(%1 %2) rotate(%3) scale(%4) translate(-18 -18)\">%5</g>")
                    .arg(Svg::num(cx), Svg::num(cy), Svg::num(step.turn), Svg::num(side / 36), objectBody(step.name)));
    }
    return svg.str();
}

QString numberWord(int n)
{
    static const QStringList words{"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    // Numbers outside the list, negative ones included, are written as digits.
    return n >= 0 && n < words.size() ? words[n] : QString::number(n);
}

// "four dogs, bigger still, turned once more"
QString stepWords(const Step& step, int countStep, int sizeStep, int turnStep)
{
    // The arguments say how much each property changes per step, and only what changes is put into
    // words. Without a change in number the thing is simply "the ...", with no count.
    QStringList parts;
    parts.append(countStep ? QStringLiteral("%1 %2").arg(numberWord(step.count), step.count == 1 ? step.name : pluralOf(step.name))
                           : theName(step.name));
    if (sizeStep)
        parts.append(QStringLiteral("bigger still"));
    if (turnStep)
        parts.append(QStringLiteral("turned once more"));
    return parts.join(QStringLiteral(", "));
}

class PictureSeriesKind final : public DrawnKind {
public:
    PictureSeriesKind()
        // 5: the wrong pictures are picked as a set that does not point at the key
        // 6: the key is the odd one out of the choices as often as a blind guess finds it, not more or less
        : DrawnKind(QStringLiteral("picture_series"), QStringLiteral("Picture Series"), 6)
    {
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        QList<Step> cells;
        for (const auto& c : json::requiredList(model, "cells"))
            cells.append(Step::fromJson(c));
        if (cells.size() < 2)
            throw JsonTypeError("a series shows three pictures");
        const int right = item.answer.isEmpty() ? -1 : item.answer.at(0).unicode() - 'A';
        const Json& choices = json::requiredList(model, "choices");
        if (right < 0 || right >= int(choices.size()))
            throw JsonTypeError("the answer is not one of the choices");
        int near = 0;
        // Wrong choices that show the row's own thing count as near misses; those with another
        // thing do not.
        for (int i = 0; i < int(choices.size()); ++i)
            near += i != right && Step::fromJson(choices[std::size_t(i)]).name == cells[0].name ? 1 : 0;
        // Each comparison gives 0 or 1, so the sum is the number of properties that differ between
        // the first two pictures.
        const int changes = (cells[1].count != cells[0].count) + (cells[1].size != cells[0].size) + (cells[1].turn != cells[0].turn);
        return {{QStringLiteral("attributes"), double(changes)}, {QStringLiteral("nearMisses"), double(near)}};
    }

    QString measures() const override
    {
        return QStringLiteral("Seeing how a picture changes from one step to the next (more of it, bigger, "
                              "turning) and saying what comes next.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the pictures in the row, from left to right. They change a little "
                              "each time. Find the picture that comes next.");
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        QList<Step> cells;
        QList<Step> options;
        for (const auto& s : json::requiredList(model, "cells"))
            cells.append(Step::fromJson(s));
        for (const auto& s : json::requiredList(model, "choices"))
            options.append(Step::fromJson(s));
        if (cells.size() != 3)
            return QStringLiteral("a series shows three pictures");
        const Json* layout = item.layout();
        if (!layout)
            return QStringLiteral("no layout");
        const Json& shown = json::requiredList(*layout, "cells");
        if (shown.size() != 4 || !shown[3].is_null())
            return QStringLiteral("the blank must come last");
        for (int i = 0; i < 3; ++i)
            if (!shown[std::size_t(i)].is_string() || json::toQString(shown[std::size_t(i)]) != PictureSet::pathFor(stepSvg(cells[i])))
                return QStringLiteral("picture %1 does not show its step").arg(i + 1);
        const QStringList images = choiceImages(item);
        if (images.size() != options.size())
            return QStringLiteral("the description and the choices disagree in number");
        for (int i = 0; i < options.size(); ++i) {
            // Tested before the choice is drawn, because stepSvg divides by a value taken from the
            // count and uses the size to look up a table.
            if (!options[i].valid())
                return QStringLiteral("choice %1 cannot be drawn").arg(letter(i));
            if (images[i] != PictureSet::pathFor(stepSvg(options[i])))
                return QStringLiteral("choice %1 does not show its step").arg(letter(i));
            for (int j = 0; j < i; ++j)
                if (options[i] == options[j])
                    return QStringLiteral("choices %1 and %2 are the same").arg(letter(j), letter(i));
        }
        for (const auto& c : cells)
            if (!c.valid() || c.name != cells[0].name)
                return QStringLiteral("the steps do not show one thing");
        // Repeating one picture of the row is a fair temptation, and consider() in tryMake allows
        // one such copy.
        if (std::count_if(options.begin(), options.end(), [&](const Step& o) { return cells.contains(o); }) > 1)
            return QStringLiteral("more than one choice copies a picture of the row");
        const int dc = cells[1].count - cells[0].count;
        const int ds = cells[1].size - cells[0].size;
        // Turns wrap round, so differences are taken in 0 to 359: from 270 to 0 is (0 - 270 + 360)
        // % 360 = 90, a quarter turn like the others. A turn the other way shows as 270 or 315.
        const int dt = (cells[1].turn - cells[0].turn + 360) % 360;
        if (cells[2].count - cells[1].count != dc || cells[2].size - cells[1].size != ds
            || (cells[2].turn - cells[1].turn + 360) % 360 != dt)
            return QStringLiteral("the steps do not change evenly");
        if (dc == 0 && ds == 0 && dt == 0)
            return QStringLiteral("nothing changes");
        // Two half turns lead back to the start, so the row would not show a direction. tryMake
        // uses only 45, 90, 270 and 315.
        if (dt == 180)
            return QStringLiteral("a half turn each time flips back and forth");
        // The next step is the third cell plus the common difference. Counts 1, 2, 3 lead to 4,
        // and turns 180, 270, 0 lead to 90.
        const Step expected{cells[0].name, cells[2].count + dc, cells[2].size + ds, (cells[2].turn + dt) % 360};
        // When the row never turns, a picture that differs from the answer only by a turn is too
        // close to tell apart, and a child may fairly read "the turn does not matter".
        if (dt == 0)
            for (int i = 0; i < options.size(); ++i)
                if (!(options[i] == expected) && options[i].name == expected.name && options[i].count == expected.count
                    && options[i].size == expected.size)
                    return QStringLiteral("choice %1 differs from the answer only by a turn the row never makes").arg(letter(i));
        QList<bool> fits;
        for (const auto& o : options)
            fits.append(o == expected);
        return checkOneFits(item, fits);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        return withGuessTargets(level.choices, rng, level.grade <= 1 ? 15 : 0, [&](const GuessTargets& targets) {
            return draw(level, difficulty, targets, rng, pictures);
        });
    }

    std::optional<Item> draw(const LevelSettings& level, int difficulty, const GuessTargets& targets, Rng& rng,
                             PictureSet& pictures) const
    {
        // Things that look the same turned round are no use for turning.
        static const QStringList roundish{"spider", "octopus", "crab", "ladybug", "butterfly", "fly", "frog",
                                          "polar bear", "panda", "koala", "hamster", "bee"};
        const QList<const ObjectInfo*> things = objectsWhere([](const ObjectInfo& o) {
            return (o.category == u"animal" || o.category == u"vehicle") && !roundish.contains(o.name);
        });
        Step start{rng.pick(things)->name, 1, 3, 0};
        int dc = 0, ds = 0, dt = 0;
        // One thing changes, or two at once (difficulty::attributesChanged); more than a number
        // and a turn, or a size and a turn, cannot be drawn, as several things share one size.
        const int changing = std::min(2, difficulty::attributesChanged(level.grade, difficulty));
        switch (changing == 1 ? std::min(difficulty, 3) : difficulty < 5 ? 4 : 5) {
        case 1: dc = 1; start.count = rng.between(1, 2); break;
        case 2: dt = 90; start.turn = 90 * rng.below(4); break;
        case 3: ds = 1; start.size = 1; break;
        case 4: dc = 1; dt = 90; start.turn = 90 * rng.below(4); break;
        default:
            if (rng.chance(50)) {
                dt = 45; ds = 1; start.size = 1; start.turn = 45 * rng.below(8);
            } else {
                dc = 1; dt = rng.chance(50) ? 90 : 270; start.turn = 90 * rng.below(4);
            }
            break;
        }
        if (rng.chance(30) && dt)
            dt = 360 - dt; // the other way round
        QList<Step> cells{start};
        for (int i = 1; i < 4; ++i) {
            Step s = cells.last();
            s.count += dc;
            s.size += ds;
            s.turn = (s.turn + dt) % 360;
            cells.append(s);
        }
        const Step answerStep = cells.takeLast();
        if (!answerStep.valid())
            return std::nullopt;

        QList<Step> wrong;
        const auto consider = [&](Step s) {
            s.turn = ((s.turn % 360) + 360) % 360;
            if (s.count > 1)
                s.size = 3;
            // One copy of the last picture tempts; more copies of the row only fill the choices.
            if (s.valid() && !(s == answerStep) && !wrong.contains(s) && (!cells.contains(s) || wrong.isEmpty()))
                wrong.append(s);
        };
        // The tempting ones first: the last step again, one step too far, a change left out.
        consider(cells.last());
        if (dc) {
            consider(Step{answerStep.name, answerStep.count + 1, answerStep.size, answerStep.turn});
            consider(Step{answerStep.name, answerStep.count, answerStep.size, cells.last().turn});
        }
        if (ds)
            consider(Step{answerStep.name, answerStep.count, answerStep.size - 2, answerStep.turn});
        if (dt) {
            consider(Step{answerStep.name, answerStep.count, answerStep.size, answerStep.turn + 180});
            consider(Step{answerStep.name, cells.last().count, cells.last().size, answerStep.turn});
        }
        rng.shuffle(wrong);
        QList<Step> more;
        for (int k = 1; k < 4; ++k) {
            // A turned copy is a fair wrong answer only when the row itself turns.
            if (dt)
                more.append(Step{answerStep.name, answerStep.count, answerStep.size, answerStep.turn + 90 * k});
            if (answerStep.count == 1)
                more.append(Step{answerStep.name, 1, answerStep.size - k, answerStep.turn});
            // A row that grows may tempt a child to count rather than measure: more of it instead.
            if (ds && k < 3)
                more.append(Step{answerStep.name, k + 1, 3, answerStep.turn});
            if (dc) {
                more.append(Step{answerStep.name, answerStep.count - k, answerStep.size, answerStep.turn});
                more.append(Step{answerStep.name, answerStep.count + k + 1, answerStep.size, answerStep.turn});
            }
        }
        rng.shuffle(more);
        for (const auto& s : more)
            consider(s);
        // Near misses show the row's own thing (difficulty::seriesNearMisses); the other wrong
        // choices show another thing, plainly not the row's, in the key's number and size or in a
        // near miss's, so that they share their slips with the near misses and not only with the key.
        const int nearWanted = difficulty::seriesNearMisses(level.grade, difficulty, int(level.choices) - 1);
        if (wrong.size() < nearWanted)
            return std::nullopt;
        QList<Step> pool = wrong.mid(0, 10);
        QList<Step> amounts{answerStep};
        amounts += pool;
        for (int names = 0, tries = 0; names < 4 && tries < 40; ++tries) {
            const QString other = rng.pick(things)->name;
            if (other == answerStep.name || std::any_of(pool.begin(), pool.end(), [&](const Step& s) { return s.name == other; }))
                continue;
            ++names;
            rng.shuffle(amounts);
            // Upright and not tiny, so that the other thing is easy to name.
            for (const auto& amount : amounts.mid(0, 3))
                if (Step s{other, amount.count, std::max(2, amount.size), 0}; s.valid() && !pool.contains(s))
                    pool.append(s);
        }
        Json rowModel = Json::array();
        for (const auto& s : cells)
            rowModel.push_back(s.toJson());
        QList<Json> described;
        for (const auto& s : pool)
            described.append(s.toJson());
        const auto picked = pickWrongChoices(answerStep.toJson(), described, level.choices - 1,
                                             targets, rng, &rowModel, false, [&](const WrongSet& set) {
                                                 QStringList others;
                                                 int near = 0;
                                                 for (int i : set) {
                                                     if (pool[i].name == answerStep.name)
                                                         ++near;
                                                     else if (others.contains(pool[i].name))
                                                         return false;
                                                     else
                                                         others.append(pool[i].name);
                                                 }
                                                 return near == nearWanted;
                                             });
        if (!picked)
            return std::nullopt;
        QList<Step> options{answerStep};
        for (int i : *picked)
            options.append(pool[i]);
        rng.shuffle(options);
        const int answer = int(options.indexOf(answerStep));

        Item item;
        Json cellList = Json::array();
        Json cellModel = Json::array();
        for (const auto& s : cells) {
            cellList.push_back(pictures.add(stepSvg(s)).toStdString());
            cellModel.push_back(s.toJson());
        }
        cellList.push_back(nullptr);
        QStringList paths;
        Json choiceModel = Json::array();
        for (const auto& s : options) {
            paths.append(pictures.add(stepSvg(s)));
            choiceModel.push_back(s.toJson());
        }
        item.choices = pictureChoices(paths);
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("Which picture comes next?");
        QStringList changes;
        if (dc)
            changes.append(QStringLiteral("there is one more %1").arg(start.name));
        if (ds)
            changes.append(QStringLiteral("the %1 gets bigger").arg(start.name));
        if (dt)
            changes.append(QStringLiteral("the %1 turns a %2").arg(start.name, dt % 90 ? QStringLiteral("little more") : QStringLiteral("quarter turn")));
        item.explanation = explanation(QStringLiteral("Each time, %1. So the next picture shows %2.")
                                           .arg(joinedPhrases(changes), stepWords(answerStep, dc, ds, dt)),
                                       item.answer);
        item.extra["layout"] = Json{{"type", "row"}, {"cells", cellList}};
        item.extra["model"] = Json{{"kind", "picture_series"}, {"cells", cellModel}, {"choices", choiceModel}};
        return item;
    }
};

} // namespace

// The three functions from here on are how other source files get these classes, which are in the
// unnamed namespace.
std::unique_ptr<Kind> makePictureAnalogiesKind()
{
    return std::make_unique<PictureAnalogyKind>();
}

std::unique_ptr<Kind> makePictureClassificationKind()
{
    return std::make_unique<PictureClassificationKind>();
}

std::unique_ptr<Kind> makePictureSeriesKind()
{
    return std::make_unique<PictureSeriesKind>();
}

} // namespace quorla::gen
