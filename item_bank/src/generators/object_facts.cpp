// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/object_facts.h"

#include "generators/figure_items.h"
#include "json_read.h"

#include <QHash>

#include <algorithm>

namespace quorla::gen {

namespace {

// Turns the vocabulary's object records into material for picture questions: feature strings,
// spoken phrases, links between two objects, and picture choices. The three word tables decide
// what counts, because a category, group or home missing from its table gives no feature and no
// wording. A feature built by featuresOf carries the table key after its colon, and featurePhrase
// looks that same key up again. In the same way linked tests a pair on the facts and linkSentence
// words it, so linkSentence expects a pair that linked has accepted. Names and pictures come from
// the object functions, which throw on unknown names.
const QHash<QString, QString>& groupWords()
{
    // Each value must read well after both "are all" and "are both", since featurePhrase and
    // linkSentence put it there. The key is category, slash, sub, spelled exactly as in the object
    // table.
    static const QHash<QString, QString> words{
        {"animal/pet", "pets"},
        {"animal/farm", "farm animals"},
        {"animal/bird", "birds"},
        {"animal/sea", "sea animals"},
        {"animal/wild", "wild animals"},
        {"animal/insect", "bugs and creepy crawlies"},
        {"animal/reptile", "reptiles"},
        {"food/fruit", "fruits"},
        {"food/vegetable", "vegetables"},
        {"food/sweet", "sweet treats"},
        {"vehicle/road", "things that drive on the road"},
        {"vehicle/air", "things that fly people through the air"},
        {"vehicle/water", "boats"},
        {"clothing/head", "things you wear on your head"},
        {"clothing/feet", "things you wear on your feet"},
        {"clothing/body", "clothes for your body"},
        {"tool/school", "things you use at school"},
        {"tool/kitchen", "things you use in the kitchen"},
        {"tool/work", "tools for building"},
        {"instrument/strings", "instruments with strings"},
        {"instrument/wind", "instruments you blow"},
        {"toy/sport", "balls for games"},
        {"plant/flower", "flowers"},
        {"plant/tree", "trees"},
        {"nature/weather", "kinds of weather"},
        {"nature/sky", "things you see in the sky"},
    };
    return words;
}

// Categories that have an everyday plural. A category left out, such as "tool" or "nature", gives
// no category feature: a hammer yields just "group:tool/work".
const QHash<QString, QString>& categoryWords()
{
    static const QHash<QString, QString> words{
        {"animal", "animals"},   {"food", "things to eat"},        {"vehicle", "things that carry people"},
        {"clothing", "clothes"}, {"instrument", "musical instruments"}, {"toy", "toys"},
        {"plant", "plants"},     {"furniture", "furniture"},       {"building", "buildings"},
    };
    return words;
}

// Homes a question may name, worded to follow "all belong". Homes absent here, such as "garden" or
// "house", give no plain home feature.
const QHash<QString, QString>& homeWords()
{
    static const QHash<QString, QString> words{
        {"farm", "on a farm"},          {"sea", "in the sea"},           {"pond", "in or by a pond"},
        {"forest", "in the forest"},    {"jungle", "in the jungle"},     {"ice", "where it is icy and cold"},
        {"grassland", "on wide grassy plains"}, {"desert", "in the desert"},  {"kitchen", "in the kitchen"},
        {"bathroom", "in the bathroom"}, {"school", "at school"},        {"beach", "at the beach"},
    };
    return words;
}

} // namespace

// Returns the key only when groupWords has a phrase for it, so a non-empty key can be put into
// words. A frog has the sub "pond", and "animal/pond" is not listed, so its key is empty.
QString groupKey(const ObjectInfo& object)
{
    const QString key = object.category + u'/' + object.sub;
    return groupWords().contains(key) ? key : QString();
}

// Looks up the same key as groupKey, and a missing key gives an empty string. The two functions
// are therefore empty for the same objects, as long as no phrase in the table is empty.
QString groupWord(const ObjectInfo& object)
{
    return groupWords().value(object.category + u'/' + object.sub);
}

QSet<QString> featuresOf(const ObjectInfo& o)
{
    QSet<QString> features;
    if (categoryWords().contains(o.category))
        features.insert(QStringLiteral("category:") + o.category);
    if (const QString group = groupKey(o); !group.isEmpty())
        features.insert(QStringLiteral("group:") + group);
    if (homeWords().contains(o.home))
        features.insert(QStringLiteral("home:") + o.home);
    const auto flag = [&](Fact fact, const QString& word) {
        if (fact == Fact::yes)
            features.insert(word);
        else if (fact == Fact::unsure)
            features.insert(word + u'?');
    };
    flag(o.fly, QStringLiteral("fly"));
    flag(o.swim, QStringLiteral("swim"));
    // Things to eat are kept in the kitchen wherever they grow or are served; animals of the ice
    // that swim find their food in the sea. Neither may decide a question.
    if (o.edible == Fact::yes && o.home != u"kitchen")
        features.insert(QStringLiteral("home:kitchen?"));
    if (o.home == u"ice" && o.swim == Fact::yes)
        features.insert(QStringLiteral("home:sea?"));
    // A basket, a bucket or a broom is often kept in the kitchen too.
    if (o.name == u"basket" || o.name == u"bucket" || o.name == u"broom")
        features.insert(QStringLiteral("home:kitchen?"));
    // A drum or a guitar is a toy to many a young child: it may not decide a question of toys.
    if (o.category == u"instrument")
        features.insert(QStringLiteral("category:toy?"));
    // Birds of the open sky nest in trees as well.
    if (o.home == u"sky" && o.category == u"animal")
        features.insert(QStringLiteral("home:forest?"));
    return features;
}

// Words a clear-cut feature, one without the trailing "?". "fly?" matches no branch and gives an
// empty string, and the key in "home:sea?" would not be found in homeWords.
QString featurePhrase(const QString& feature)
{
    if (feature == u"fly")
        return QStringLiteral("can all fly");
    if (feature == u"swim")
        return QStringLiteral("can all swim");
    // Takes everything after the first colon, so "group:food/fruit" gives "food/fruit", the very
    // key groupWords uses.
    const QString value = feature.section(u':', 1);
    if (feature.startsWith(QStringLiteral("category:")))
        return QStringLiteral("are all ") + categoryWords().value(value);
    if (feature.startsWith(QStringLiteral("group:")))
        return QStringLiteral("are all ") + groupWords().value(value);
    if (feature.startsWith(QStringLiteral("home:")))
        return QStringLiteral("all belong ") + homeWords().value(value);
    return {};
}

QString linkName(Link link)
{
    switch (link) {
    case Link::group: return QStringLiteral("group");
    case Link::eats: return QStringLiteral("eats");
    case Link::from: return QStringLiteral("from");
    case Link::makes: return QStringLiteral("makes");
    case Link::becomes: return QStringLiteral("becomes");
    case Link::livesIn: return QStringLiteral("livesIn");
    case Link::with: return QStringLiteral("with");
    }
    return {};
}

std::optional<Link> linkNamed(const QString& name)
{
    for (Link link : {Link::group, Link::eats, Link::from, Link::makes, Link::becomes, Link::livesIn, Link::with})
        if (linkName(link) == name)
            return link;
    return std::nullopt;
}

bool linked(Link link, const ObjectInfo& a, const ObjectInfo& b)
{
    if (a.name == b.name)
        return false;
    switch (link) {
    case Link::group: return !groupKey(a).isEmpty() && groupKey(a) == groupKey(b);
    case Link::eats: return a.eats.contains(b.name);
    case Link::from: return a.from == b.name;
    case Link::makes: return b.from == a.name;
    case Link::becomes: return a.becomes.contains(b.name);
    case Link::livesIn: return a.livesIn.contains(b.name);
    case Link::with: return a.with.contains(b.name);
    }
    return false;
}

namespace {

// What a tool is plainly used on, with the sentence that says so: one way, a tool and its thing.
// Not a tool whose drawing already shows its thing (the pan's egg, the needle's thread): the
// picture would give the answer away.
struct UsedOn {
    const char* tool;
    const char* thing;
    const char* sentence;
};
const UsedOn usedOnPairs[] = {
    {"key", "lock", "A key is used to open a lock."},
    {"scissors", "paper", "Scissors are used to cut paper."},
    {"pencil", "paper", "A pencil is used to write on paper."},
    {"crayon", "paper", "A crayon is used to draw on paper."},
    {"knife", "bread", "A knife is used to cut bread."},
    {"paintbrush", "palette", "A paintbrush is used with a palette of paint."},
    {"saw", "wood", "A saw is used to cut wood."},
    {"toothbrush", "tooth", "A toothbrush is used to brush a tooth."},
    {"sunglasses", "sun", "Sunglasses are used against the sun."},
};

const UsedOn* usedOn(const QString& tool, const QString& thing)
{
    for (const auto& p : usedOnPairs)
        if (tool == QLatin1String(p.tool) && thing == QLatin1String(p.thing))
            return &p;
    return nullptr;
}

// What an animal eats, as a young child sorts it: meat and fish, or plants.
enum class Diet { anything, meat, plants };
bool meatFood(const ObjectInfo& food)
{
    return food.category == u"animal" || food.name == u"meat" || food.name == u"bone";
}

Diet dietOf(const ObjectInfo& animal)
{
    // Animals that will eat almost anything a child offers them.
    static const QStringList anything{"dog", "pig", "hamster", "mouse", "bear", "fly"};
    if (anything.contains(animal.name))
        return Diet::anything;
    bool meat = false, plants = false;
    for (const auto& food : animal.eats)
        if (const ObjectInfo* f = objectNamed(food); f && food != u"cheese")
            (meatFood(*f) ? meat : plants) = true;
    return meat == plants ? Diet::anything : meat ? Diet::meat : Diet::plants;
}

// Whether some animal of the list eats it: a mouse is food to an owl.
bool eatenBySome(const ObjectInfo& x)
{
    for (const auto& animal : objectVocabulary())
        if (animal.eats.contains(x.name))
            return true;
    return false;
}

// The things reached from `from` in one or two steps of the links that make or grow one thing from
// another: a cow gives milk, milk gives cheese; an egg becomes a chick, a chick a hen.
QStringList madeOrGrownFrom(const ObjectInfo& from)
{
    QStringList reached{from.name};
    for (int i = 0; i < reached.size() && i < 12; ++i) {
        const ObjectInfo* at = objectNamed(reached[i]);
        if (!at)
            continue;
        for (const auto& o : objectVocabulary())
            if ((o.from == at->name || at->becomes.contains(o.name) || at->young == o.name) && !reached.contains(o.name))
                reached.append(o.name);
    }
    reached.removeFirst();
    return reached;
}

} // namespace

bool plainlyUsedOn(const ObjectInfo& tool, const ObjectInfo& thing)
{
    return usedOn(tool.name, thing.name) && tool.with.contains(thing.name);
}

QString mightBeLinked(Link link, const ObjectInfo& a, const ObjectInfo& b)
{
    if (a.name == b.name)
        return {};
    switch (link) {
    case Link::group:
        return {};
    case Link::eats: {
        // Food, or an animal some animal eats, might be eaten unless the animal plainly eats the
        // other kind: meat for a rabbit, a carrot for a lion. An animal that eats meat might eat
        // any animal, one that eats plants any plant.
        if (a.eats.contains(b.name))
            return {};
        const Diet diet = dietOf(a);
        if ((b.category == u"animal" && diet != Diet::plants) || (b.category == u"plant" && diet != Diet::meat))
            return QStringLiteral("%1 might eat %2").arg(withArticle(a.name), withArticle(b.name));
        if (b.edible == Fact::no && !eatenBySome(b))
            return {};
        if ((diet == Diet::meat && !meatFood(b)) || (diet == Diet::plants && meatFood(b)))
            return {};
        return QStringLiteral("%1 might eat %2").arg(withArticle(a.name), withArticle(b.name));
    }
    case Link::from:
        // Cheese comes from a cow too, through milk.
        if (madeOrGrownFrom(b).contains(a.name))
            return QStringLiteral("%1 comes from %2 too").arg(withArticle(a.name), withArticle(b.name));
        return {};
    case Link::makes:
    case Link::becomes:
        // A hen gives us chicks as well as eggs; an egg becomes a hen in the end.
        if (madeOrGrownFrom(a).contains(b.name))
            return QStringLiteral("%1 comes from %2 too").arg(withArticle(b.name), withArticle(a.name));
        return {};
    case Link::livesIn:
        if (a.livesIn.contains(b.name + u'?'))
            return QStringLiteral("%1 is often found %2 too").arg(withArticle(a.name), b.name == u"sea" ? QStringLiteral("in the sea") : withArticle(b.name));
        return {};
    case Link::with:
        // Used the other way round (a door with its key), or a tool that does the same job: a
        // knife cuts paper as scissors do.
        if (b.with.contains(a.name))
            return QStringLiteral("%1 is used with %2 too").arg(withArticle(a.name), withArticle(b.name));
        for (const auto& other : objectVocabulary())
            if (other.name != a.name && !a.use.isEmpty() && other.use == a.use && other.with.contains(b.name))
                return QStringLiteral("the %1 can %2 the %3 as the %4 can").arg(a.name, a.use, b.name, other.name);
        return {};
    }
    return {};
}

QString linkSentence(Link link, const ObjectInfo& a, const ObjectInfo& b)
{
    // "a cow", but "milk" rather than "some milk".
    const auto bare = [](const QString& name) {
        const QString said = withArticle(name);
        return said.startsWith(QStringLiteral("some ")) ? name : said;
    };
    // "Socks go with shoes", but "milk comes from a cow".
    const auto many = [](const QString& name) {
        return withArticle(name).startsWith(QStringLiteral("some ")) && name.endsWith(u's');
    };
    // "eggs", "milk": what a thing gives is said of many.
    const auto plenty = [](const ObjectInfo& o) { return withArticle(o.name).startsWith(QStringLiteral("some ")) ? o.name : pluralOf(o.name); };
    const auto capital = [](QString s) {
        s[0] = s[0].toUpper();
        return s;
    };
    switch (link) {
    case Link::group:
        return QStringLiteral("%1 and %2 are both %3.").arg(capital(withArticle(a.name)), withArticle(b.name), groupWord(a));
    case Link::eats: {
        const bool drink = b.sub == u"drink";
        return QStringLiteral("%1 %2 %3.").arg(capital(withArticle(a.name)), drink ? QStringLiteral("drinks") : QStringLiteral("eats"), plenty(b));
    }
    case Link::from: return QStringLiteral("%1 %2 from %3.").arg(capital(bare(a.name)), many(a.name) ? QStringLiteral("come") : QStringLiteral("comes"), bare(b.name));
    case Link::makes:
        if (a.category == u"animal" || a.category == u"plant")
            return QStringLiteral("%1 gives us %2.").arg(capital(withArticle(a.name)), plenty(b));
        return QStringLiteral("%1 comes from %2.").arg(capital(bare(b.name)), bare(a.name));
    case Link::becomes:
        return QStringLiteral("%1 %2 into %3.").arg(capital(withArticle(a.name)), a.name == u"egg" ? QStringLiteral("hatches") : QStringLiteral("grows"),
                                                  withArticle(b.name));
    case Link::livesIn: {
        static const QHash<QString, QString> where{{"nest", "in a nest"}, {"tree", "in a tree"}, {"web", "on a web"},
                                                   {"sea", "in the sea"}, {"desert", "in the desert"}, {"ice", "on the ice"},
                                                   {"house", "in a house"}};
        return QStringLiteral("%1 lives %2.").arg(capital(withArticle(a.name)), where.value(b.name, QStringLiteral("in ") + withArticle(b.name)));
    }
    case Link::with:
        if (const UsedOn* pair = usedOn(a.name, b.name))
            return QString::fromLatin1(pair->sentence);
        return QStringLiteral("%1 %2 with %3.").arg(capital(bare(a.name)), many(a.name) ? QStringLiteral("go") : QStringLiteral("goes"), bare(b.name));
    }
    return {};
}

namespace {

QHash<QString, int> kindCounts(const QStringList& names)
{
    QHash<QString, int> counts;
    for (const auto& n : names)
        if (const ObjectInfo* o = objectNamed(n))
            ++counts[o->category];
    return counts;
}

} // namespace

bool kindsEven(const QStringList& names)
{
    const QHash<QString, int> counts = kindCounts(names);
    if (counts.isEmpty())
        return true;
    const int first = counts.constBegin().value();
    return std::all_of(counts.constBegin(), counts.constEnd(), [&](int c) { return c == first; });
}

bool canBeEven(const QStringList& names, int total)
{
    const QHash<QString, int> counts = kindCounts(names);
    const int left = total - int(names.size());
    for (int each = 1; each <= total; ++each) {
        if (total % each)
            continue;
        int toFill = 0;
        bool fits = true;
        for (int c : counts) {
            fits = fits && c <= each;
            toFill += each - c;
        }
        if (fits && toFill <= left && (left - toFill) % each == 0)
            return true;
    }
    return false;
}

// Keeps table order. The pointers refer to elements of the static vocabulary list, so they stay
// valid for the life of the program and must not be deleted.
QList<const ObjectInfo*> objectsWhere(const std::function<bool(const ObjectInfo&)>& test)
{
    QList<const ObjectInfo*> list;
    for (const auto& o : objectVocabulary())
        if (test(o))
            list.append(&o);
    return list;
}

// Returns the first mismatch as a message, counting pictures from one, and an empty string when
// all agree. Two empty lists agree.
QString checkObjectPaths(const QStringList& paths, const QStringList& names)
{
    // Must come before the loop, which uses one index for both lists.
    if (paths.size() != names.size())
        return QStringLiteral("the pictures and the description disagree in number");
    for (int i = 0; i < paths.size(); ++i)
        if (paths[i] != objectPath(names[i]))
            return QStringLiteral("picture %1 does not show %2").arg(i + 1).arg(withArticle(names[i]));
    return {};
}

// The paths keep the order of the names. An unknown name or an unreadable drawing makes addObject
// throw, and pictures added earlier in the loop are not taken back.
QList<Choice> objectChoices(PictureSet& pictures, const QStringList& names)
{
    QStringList paths;
    for (const auto& name : names)
        paths.append(addObject(pictures, name));
    return pictureChoices(paths);
}

// Throws JsonTypeError at the first entry that is not text or not in the vocabulary, so callers
// get a complete list or none. Order and repeated names are kept, and an empty list gives an empty
// result.
QStringList objectNames(const Json& list)
{
    QStringList names;
    for (const auto& entry : list) {
        // The type is checked before the conversion to a string, so a number or null is reported
        // with this message.
        if (!entry.is_string())
            throw JsonTypeError("an object name must be text");
        const QString name = json::toQString(entry);
        if (!objectNamed(name))
            throw JsonTypeError("no object called " + name.toStdString());
        names.append(name);
    }
    return names;
}

} // namespace quorla::gen
