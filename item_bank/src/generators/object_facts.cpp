// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/object_facts.h"

#include "generators/figure_items.h"
#include "json_read.h"

#include <QHash>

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

// Collects the features from the word tables first and then from the yes, unsure and no facts. A
// shrimp (home "sea", flags "swim,eat") gets "category:animal", "group:animal/sea", "home:sea",
// "swim" and "home:kitchen?".
QSet<QString> featuresOf(const ObjectInfo& o)
{
    QSet<QString> features;
    if (categoryWords().contains(o.category))
        features.insert(QStringLiteral("category:") + o.category);
    if (const QString group = groupKey(o); !group.isEmpty())
        features.insert(QStringLiteral("group:") + group);
    if (homeWords().contains(o.home))
        features.insert(QStringLiteral("home:") + o.home);
    // Three outcomes: yes adds the word, unsure adds the word with "?", and no adds nothing. A
    // hen, flagged "fly?", gets "fly?" and no swim feature at all, so a missing word means a clear
    // no.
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
    // A penguin has the home "ice" and the flag "swim", so it carries "home:ice" and also
    // "home:sea?". A polar bear and a seal come out the same way.
    if (o.home == u"ice" && o.swim == Fact::yes)
        features.insert(QStringLiteral("home:sea?"));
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

// These names are also what linkNamed compares against, so changing one changes which text is
// accepted there.
QString linkName(Link link)
{
    // There is no default case, which lets a compiler warn when a new Link value is not handled.
    // The return after the switch covers a value outside the enum.
    switch (link) {
    case Link::group: return QStringLiteral("group");
    case Link::eats: return QStringLiteral("eats");
    case Link::from: return QStringLiteral("from");
    case Link::with: return QStringLiteral("with");
    }
    return {};
}

// Searches by calling linkName, which keeps both directions in step. A new Link value must be
// added to this list as well as to linkName, or its name will not be recognised. The comparison is
// exact, including case.
std::optional<Link> linkNamed(const QString& name)
{
    for (Link link : {Link::group, Link::eats, Link::from, Link::with})
        if (linkName(link) == name)
            return link;
    return std::nullopt;
}

// Every link except group has a direction and reads the facts of `a`. A cat lists "fish", so (cat,
// fish) holds for eats while (fish, cat) does not. A knife lists "bread" under with, but bread
// does not list the knife.
bool linked(Link link, const ObjectInfo& a, const ObjectInfo& b)
{
    // Without this an object with a group would be linked to itself, since its key equals its own
    // key.
    if (a.name == b.name)
        return false;
    switch (link) {
    // The empty test is needed because two objects without an everyday group both have an empty
    // key. A frog and a doll would otherwise count as one family.
    case Link::group: return !groupKey(a).isEmpty() && groupKey(a) == groupKey(b);
    case Link::eats: return a.eats.contains(b.name);
    case Link::from: return a.from == b.name;
    case Link::with: return a.with.contains(b.name);
    }
    return false;
}

// Builds the sentence without checking that the link holds. Whether withArticle answers "some"
// tells it which names are used without an article and which are not counted.
QString linkSentence(Link link, const ObjectInfo& a, const ObjectInfo& b)
{
    // "a cow", but "milk" rather than "some milk".
    const auto bare = [](const QString& name) {
        const QString said = withArticle(name);
        return said.startsWith(QStringLiteral("some ")) ? name : said;
    };
    // "Socks go with shoes", but "milk comes from a cow".
    const auto many = [](const QString& name) {
        // Both tests are needed: "bus" ends in s but takes "a", and "milk" takes "some" but is
        // singular. "socks" passes both and gets "go" or "come".
        return withArticle(name).startsWith(QStringLiteral("some ")) && name.endsWith(u's');
    };
    // Needs a non-empty string because it writes to index 0. The texts passed here qualify: each
    // has an article or is a name from the "some" list. The argument is a copy, so the source text
    // keeps its case.
    const auto capital = [](QString s) {
        s[0] = s[0].toUpper();
        return s;
    };
    switch (link) {
    case Link::group:
        // The family word is taken from `a` alone, which is right for both since a group link
        // means equal keys: "An apple and a banana are both fruits."
        return QStringLiteral("%1 and %2 are both %3.").arg(capital(withArticle(a.name)), withArticle(b.name), groupWord(a));
    case Link::eats: {
        const bool drink = b.sub == u"drink";
        // Foods that take "some" stay as they are and others become plural: a hen "eats corn", a
        // rabbit "eats carrots". Skipping pluralOf for the first kind also keeps it from adding an
        // ending to "corn" or "meat".
        const QString food = withArticle(b.name).startsWith(QStringLiteral("some ")) ? b.name : pluralOf(b.name);
        return QStringLiteral("%1 %2 %3.").arg(capital(withArticle(a.name)), drink ? QStringLiteral("drinks") : QStringLiteral("eats"), food);
    }
    // For milk and cow, bare gives "milk" and "a cow", many is false, and the result is "Milk
    // comes from a cow."
    case Link::from: return QStringLiteral("%1 %2 from %3.").arg(capital(bare(a.name)), many(a.name) ? QStringLiteral("come") : QStringLiteral("comes"), bare(b.name));
    case Link::with: return QStringLiteral("%1 %2 with %3.").arg(capital(bare(a.name)), many(a.name) ? QStringLiteral("go") : QStringLiteral("goes"), bare(b.name));
    }
    return {};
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
