// SPDX-License-Identifier: GPL-3.0-or-later
// Questions the child hears: following directions (where things are in a picture), aural reasoning
// (clues the answer must all meet), arithmetic stories and spoken sentences to finish with a
// picture. Stems are written for the ear: whole words, no symbols. Reader levels get arithmetic
// stories to read, answered with numbers.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/number_choices.h"
#include "generators/object_facts.h"
#include "generators/svg.h"
#include "generators/text_items.h"
#include "json_read.h"

#include <QHash>

namespace quorla::gen {

namespace {

QString numberWord(int n)
{
    static const QStringList words{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                                   "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                                   "seventeen", "eighteen", "nineteen", "twenty"};
    // Numbers outside 0 to 20 fall back to digits, negative ones included.
    return n >= 0 && n < words.size() ? words[n] : QString::number(n);
}

Json namesJson(const QStringList& names)
{
    // The order is kept because the checks match the names in the model with the item's choices by
    // position.
    Json list = Json::array();
    for (const auto& n : names)
        list.push_back(n.toStdString());
    return list;
}

Json listenLayout()
{
    return Json{{"type", "listen"}};
}

bool isListening(const Item& item)
{
    // makeStory() sets this layout only for children who do not read, so check() can tell from it
    // whether a story was told in words or in digits. An item without a layout counts as one to
    // read.
    const Json* layout = item.layout();
    return layout && layout->is_object() && layout->value("type", std::string()) == "listen";
}

struct Child {
    const char* name;
    const char* pronoun;
};
// Arithmetic items store a child as a position in this array. Reordering it would give stored
// stories another name and make check() reject them.
const Child children[] = {{"Sam", "he"}, {"Mia", "she"}, {"Leo", "he"}, {"Ava", "she"}, {"Max", "he"},
                          {"Zoe", "she"}, {"Ben", "he"}, {"Lily", "she"}, {"Omar", "he"}, {"Nora", "she"}};

// ---------------------------------------------------------------------------------------------
// Aural reasoning: "I am thinking of an animal that can swim and lives on a farm."

QString cluePhrase(const QString& clue)
{
    // Each phrase has to finish "something that ...". Two keys may share a phrase, as
    // "group:animal/sea" and "home:sea" do, which is why clues are compared by phrase and not by
    // key.
    static const QHash<QString, QString> phrases{
        {"fly", "can fly"},
        {"swim", "can swim"},
        {"category:animal", "is an animal"},
        {"category:food", "you can eat"},
        {"category:vehicle", "can carry people from place to place"},
        {"category:clothing", "you can wear"},
        {"category:instrument", "you play to make music"},
        {"category:toy", "is a toy"},
        {"category:plant", "is a plant"},
        {"category:furniture", "is furniture in a home"},
        {"category:building", "is a building"},
        {"group:animal/pet", "is a pet"},
        {"group:animal/farm", "is a farm animal"},
        {"group:animal/bird", "is a bird"},
        {"group:animal/sea", "lives in the sea"},
        {"group:animal/insect", "is a bug or a creepy crawly"},
        {"group:food/fruit", "is a fruit"},
        {"group:food/vegetable", "is a vegetable"},
        {"group:food/sweet", "is a sweet treat"},
        {"group:clothing/head", "you wear on your head"},
        {"group:clothing/feet", "you wear on your feet"},
        {"group:instrument/strings", "has strings"},
        {"group:plant/flower", "is a flower"},
        {"group:plant/tree", "is a tree"},
        {"home:farm", "lives on a farm"},
        {"home:sea", "lives in the sea"},
        {"home:pond", "lives in or by a pond"},
        {"home:forest", "lives in the forest"},
        {"home:jungle", "lives in the jungle"},
        {"home:ice", "lives where it is icy and cold"},
        {"home:kitchen", "belongs in the kitchen"},
        {"home:bathroom", "belongs in the bathroom"},
        {"home:school", "you use at school"},
    };
    // A key that is not listed gives an empty phrase, which cluesOf() and check() take to mean
    // that the clue cannot be said.
    return phrases.value(clue);
}

// The clues that can be said of an object: its clear-cut facts with a phrase. Unclear ones carry "?".
QSet<QString> cluesOf(const ObjectInfo& o)
{
    QSet<QString> clues;
    // The comparison below drops a home that does not suit the thing: an animal with
    // "home:kitchen" gives true == true and is skipped, a cup with "home:farm" gives false ==
    // false and is skipped, and an animal with "home:farm" is kept.
    static const QStringList thingPlaces{"home:kitchen", "home:bathroom", "home:school"};
    for (const auto& f : featuresOf(o)) {
        // The mark comes off only for looking things up; the fact is stored with it, so heard()
        // can still see the doubt.
        const QString plain = f.endsWith(u'?') ? f.chopped(1) : f;
        // Animals live somewhere; other things belong somewhere.
        if (plain.startsWith(QStringLiteral("home:")) && (o.category == u"animal") == thingPlaces.contains(plain))
            continue;
        // Milk is drunk, not eaten: "you can eat" is no clue to it either way.
        if (plain == u"category:food" && o.sub == u"drink") {
            // Marked as unsure, a drink can be neither the answer nor a wrong picture when the
            // clue is "you can eat".
            clues.insert(plain + u'?');
            continue;
        }
        if (!cluePhrase(plain).isEmpty())
            clues.insert(f);
    }
    return clues;
}

// Whether a thing meets a clue as a child hears it: clues are compared by what is said, so a
// penguin that may live in the sea is unsure for "lives in the sea" whichever fact says it.
enum class Heard { no, yes, unsure };
// Compares phrases, and one doubtful fact outweighs a certain one. A thing with both "home:sea"
// and "group:animal/sea?" is unsure for either clue.
Heard heard(const QSet<QString>& has, const QString& clue)
{
    const QString said = cluePhrase(clue);
    Heard result = Heard::no;
    for (const auto& f : has) {
        const bool maybe = f.endsWith(u'?');
        if (cluePhrase(maybe ? f.chopped(1) : f) != said)
            continue;
        // Doubt returns at once while a yes is only remembered, because a set has no fixed order
        // and the result must not depend on which fact comes first.
        if (maybe)
            return Heard::unsure;
        result = Heard::yes;
    }
    return result;
}

// tryMake() and check() both build the stem here, and check() wants an exact match, so a change of
// wording makes stored items fail their check.
QString auralStem(const QStringList& clues)
{
    QStringList phrases;
    for (const auto& c : clues)
        phrases.append(cluePhrase(c));
    return QStringLiteral("I am thinking of something that %1. Which picture shows it?").arg(joinedPhrases(phrases));
}

// Draws a thing, picks clues from its certain facts and adds pictures that fail at least one clue.
// The model keeps only the clues and the names in display order, and check() works out from the
// facts again which picture fits.
class AuralReasoningKind final : public DrawnKind {
public:
    AuralReasoningKind()
        // 5: whether a musical instrument is a toy is no clue either way
        : DrawnKind(QStringLiteral("aural_reasoning"), QStringLiteral("Aural Reasoning"), 5)
    {
    }

    QString measures() const override
    {
        return QStringLiteral("Listening to two or three clues, holding them in mind and finding the one "
                              "picture that meets them all.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Listen carefully. I will tell you about something I am thinking of. Find the "
                              "picture that matches everything I say.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        const int clueCount = difficulty::clues(level.grade, difficulty);
        const auto& vocabulary = objectVocabulary();
        const ObjectInfo& target = vocabulary[rng.below(int(vocabulary.size()))];
        QStringList sure;
        // Only certain facts may be clues. When there is just one clue it must name a category or
        // a group, so "lives on a farm" or "can fly" never stands alone.
        for (const auto& c : cluesOf(target))
            if (!c.endsWith(u'?') && (clueCount > 1 || c.startsWith(QStringLiteral("category:")) || c.startsWith(QStringLiteral("group:"))))
                sure.append(c);
        // cluesOf() returns a hash set, whose order can differ from run to run. Sorting first
        // gives the shuffle the same start each time, so the same random numbers lead to the same
        // clues.
        std::sort(sure.begin(), sure.end());
        if (sure.size() < clueCount)
            return std::nullopt;
        rng.shuffle(sure);
        // Two facts said the same way ("lives in the sea") are one clue.
        QStringList clues;
        for (const auto& c : sure)
            if (clues.size() < clueCount
                && std::none_of(clues.begin(), clues.end(), [&](const QString& d) { return cluePhrase(d) == cluePhrase(c); }))
                clues.append(c);
        // Tested a second time because facts that sound alike were dropped above: two of them may
        // have passed the first count and still make one clue.
        if (clues.size() < clueCount)
            return std::nullopt;
        // A family already says the kind of thing; saying both is no clue.
        if (clues.size() > 1 && clues.contains(QStringLiteral("category:") + target.category)
            && std::any_of(clues.begin(), clues.end(), [](const QString& c) { return c.startsWith(QStringLiteral("group:")); }))
            return std::nullopt;
        const auto meets = [&](const ObjectInfo& o, const QString& clue) { return heard(cluesOf(o), clue) == Heard::yes; };
        // One doubtful clue is enough to keep a thing out, even if another clue clearly rules it
        // out. check() is just as strict, so a looser rule here would produce items it rejects.
        const auto unsure = [&](const ObjectInfo& o) {
            for (const auto& clue : clues)
                if (heard(cluesOf(o), clue) == Heard::unsure)
                    return true;
            return false;
        };
        // Wrong choices meet all clues but one where they can, so every clue counts.
        QStringList options{target.name};
        // Near misses meet all clues but one. With a single clue that would mean meeting none,
        // which is what the second list holds, so this one stays empty then.
        QList<const ObjectInfo*> nearMisses = objectsWhere([&](const ObjectInfo& o) {
            int met = 0;
            for (const auto& clue : clues)
                met += meets(o, clue) ? 1 : 0;
            return o.name != target.name && !unsure(o) && met == clues.size() - 1 && clues.size() > 1;
        });
        // These meet no clue at all. With three clues, a thing that meets exactly one of them
        // falls in neither list.
        QList<const ObjectInfo*> misses = objectsWhere([&](const ObjectInfo& o) {
            for (const auto& clue : clues)
                if (meets(o, clue))
                    return false;
            return !unsure(o) && o.name != target.name;
        });
        rng.shuffle(nearMisses);
        rng.shuffle(misses);
        // The kinds of thing among the pictures come evenly (kindsEven).
        const int nearWanted = difficulty >= 4 ? level.choices - 1 : 1;
        // The target is already in the list, hence "<=": with four choices at difficulty 5,
        // nearWanted is 3 and the loop stops adding at four names.
        for (const auto* o : nearMisses)
            if (options.size() <= nearWanted && canBeEven(options + QStringList{o->name}, level.choices))
                options.append(o->name);
        // Fills the places left, including those for which too few near misses were found.
        for (const auto* o : misses)
            if (options.size() < level.choices && !options.contains(o->name) && canBeEven(options + QStringList{o->name}, level.choices))
                options.append(o->name);
        // The loops take candidates one by one and never go back, so they can end short or uneven;
        // this attempt is then given up.
        if (options.size() < level.choices || !kindsEven(options))
            return std::nullopt;
        // The target has stood first until now, so the shuffle must come before the pictures and
        // the answer's letter are worked out.
        rng.shuffle(options);

        Item item;
        item.choices = objectChoices(pictures, options);
        item.answer = letter(int(options.indexOf(target.name)));
        item.stem.text = auralStem(clues);
        QStringList phrases;
        for (const auto& c : clues)
            phrases.append(cluePhrase(c));
        item.explanation = explanation(QStringLiteral("Something that %1: that is the %2.").arg(joinedPhrases(phrases), target.name),
                                       item.answer);
        item.extra["layout"] = listenLayout();
        // The names go in as shuffled, since check() compares them with the pictures by position.
        item.extra["model"] = Json{{"kind", "aural_reasoning"}, {"clues", namesJson(clues)}, {"choices", namesJson(options)}};
        return item;
    }

    // Counts the clues stored in the model, not the number the difficulty asked for.
    std::map<QString, double> measure(const Item& item) const override
    {
        return {{QStringLiteral("clues"), double(json::requiredList(modelOf(item), "clues").size())}};
    }

    // Returns the first problem found, or nothing when the item holds. Cheap tests of the wording
    // and the pictures come before the facts of each choice are weighed.
    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        QStringList clues;
        for (const auto& c : json::requiredList(model, "clues"))
            clues.append(json::toQString(c));
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        if (clues.isEmpty())
            return QStringLiteral("no clues");
        // A clue without a phrase would leave a gap in the spoken question, and two such clues
        // would seem to say the same.
        for (const auto& c : clues)
            if (cluePhrase(c).isEmpty())
                return QStringLiteral("a clue cannot be said: ") + c;
        if (!isListening(item) || item.stem.text != auralStem(clues))
            return QStringLiteral("the spoken question does not give the clues");
        if (auto problem = checkObjectPaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        // A set keeps one of each name, so a smaller set means a repeated choice.
        if (QSet<QString>(options.begin(), options.end()).size() != options.size())
            return QStringLiteral("two choices are the same");
        QList<bool> fits;
        for (const auto& option : options) {
            const QSet<QString> has = cluesOf(*objectNamed(option));
            bool all = true;
            for (const auto& c : clues) {
                const Heard h = heard(has, c);
                // One doubtful picture spoils the item whatever the other clues say about it,
                // because a child could argue for it.
                if (h == Heard::unsure)
                    return QStringLiteral("%1 might meet the clues").arg(withArticle(option));
                all = all && h == Heard::yes;
            }
            fits.append(all);
        }
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        // Compares each clue with those before it, by phrase, so two different keys that sound the
        // same are caught.
        for (int i = 0; i < clues.size(); ++i)
            for (int j = 0; j < i; ++j)
                if (cluePhrase(clues[i]) == cluePhrase(clues[j]))
                    return QStringLiteral("two clues say the same");
        if (!kindsEven(options))
            return QStringLiteral("one kind of thing comes more often than another among the pictures");
        return {};
    }
};

// ---------------------------------------------------------------------------------------------
// Sentence completion for children who listen: "The rabbit is hungry. It wants to eat a ..."

struct Frame {
    // Stored in the model as "frame" and compared in completes(), so renaming a key leaves stored
    // items with an unknown sentence.
    const char* key;
    /** %1 is the subject's name where the frame has one. */
    const char* sentence;
    // Shown in the explanation: %1 is the subject, where there is one, and %2 the answer.
    const char* rule;
};
// Spoken as a child would hear it: the sentence stops where the missing word goes, then the
// question. No article comes right before the gap, so "a" or "an" gives nothing away.
const Frame frames[] = {
    {"eats", "The hungry %1 likes to eat ... Which picture finishes the sentence?", "%1 likes to eat %2."},
    {"from", "%1 comes from the ... Which picture finishes the sentence?", "%1 comes from %2."},
    {"winter", "It is cold and snowy outside, so I will put on my warm ... Which picture finishes the sentence?",
     "When it is cold and snowy, you wear warm things, like %2."},
    {"fly", "I looked up at the sky and saw a flying ... Which picture finishes the sentence?",
     "Of all the pictures, only %2 can fly."},
    // "Water" rather than "pond": a penguin or a whale swims, but not in a pond.
    {"swim", "I looked into the water and saw a swimming ... Which picture finishes the sentence?",
     "Of all the pictures, only %2 can swim."},
};

// Returns a pointer into the array above, or null for a key that no frame has.
const Frame* frameNamed(const QString& key)
{
    for (const auto& f : frames)
        if (key == QLatin1String(f.key))
            return &f;
    return nullptr;
}

QString bareName(const QString& name)
{
    // Only names that take "some" come back bare; the others keep the article withArticle() gives
    // them. So the result fits the start of a sentence for both sorts of name.
    const QString said = withArticle(name);
    return said.startsWith(QStringLiteral("some ")) ? name : said;
}

QString completionStem(const Frame& frame, const QString& subject)
{
    const QString text = QString::fromLatin1(frame.sentence);
    // This sentence opens with its subject, so the name needs its article and a capital. "The
    // hungry %1" already has its article and takes the plain name.
    if (QLatin1String(frame.key) == u"from")
        return text.arg(capitalised(bareName(subject)));
    // The winter, fly and swim sentences have no marker, and arg() on a text without one logs a
    // warning.
    return text.contains(QStringLiteral("%1")) ? text.arg(subject) : text;
}

// Yes, no or not clear-cut, from the facts alone.
Fact completes(const Frame& frame, const ObjectInfo* subject, const ObjectInfo& o)
{
    // For "eats" and "from" the subject must not be null, and for "from" its source must be a
    // known object too, since both are dereferenced below. make() and check() see to that before
    // they call; the other sentences ignore the subject.
    const QString key = QString::fromLatin1(frame.key);
    // What the animal might eat as well, by what it eats (meat or plants), is no wrong picture.
    if (key == u"eats")
        return subject->eats.contains(o.name)                        ? Fact::yes
               : !mightBeLinked(Link::eats, *subject, o).isEmpty() ? Fact::unsure
                                                                    : Fact::no;
    // An animal of the same sub as the true source is unsure, so it is never offered as a wrong
    // picture and check() rejects an item that has one.
    if (key == u"from")
        return subject->from == o.name ? Fact::yes : o.category == u"animal" && o.sub == objectNamed(subject->from)->sub ? Fact::unsure : Fact::no;
    // Clothing with no season stays unsure, because it could be worn in winter too. Clothing for
    // another season and things that are not clothing are clear wrong pictures.
    if (key == u"winter")
        return o.category != u"clothing" ? Fact::no : o.season == u"winter" ? Fact::yes : o.season.isEmpty() ? Fact::unsure : Fact::no;
    if (key == u"fly")
        return o.fly;
    if (key == u"swim")
        return o.swim;
    // Reached only by a key without a rule above. A new frame without one would find no right
    // pictures in make() and be turned down by check().
    return Fact::unsure;
}

// Serves both sorts of child. Items to read are passed on to the written completion functions;
// items to hear are built here from a frame, a subject where the frame needs one, and the facts
// that completes() weighs.
class SentenceCompletionKind final : public Kind {
public:
    QString key() const override { return QStringLiteral("sentence_completion"); }
    int version() const override { return 6; }
    QString name() const override { return QStringLiteral("Sentence Completion"); }
    QString measures() const override
    {
        return QStringLiteral("Understanding a sentence well enough to supply the missing idea: "
                              "vocabulary, listening and everyday knowledge.");
    }
    QString directions(const LevelSettings& level) const override
    {
        if (level.reader)
            return QStringLiteral("Read each sentence. One word is missing. Choose the word that fits best.");
        return QStringLiteral("Listen to the sentence. A part is missing. Find the picture that finishes "
                              "the sentence best.");
    }
    Item make(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        if (level.reader)
            return retryUntilMade([&] { return makeWrittenCompletion(level, difficulty, rng); });
        // Each nullopt below gives up one attempt, and the next starts over with a new sentence.
        return retryUntilMade([&]() -> std::optional<Item> {
            QList<const Frame*> choices;
            for (const auto& f : frames)
                choices.append(&f);
            const Frame& frame = *rng.pick(choices);
            const QString key = QString::fromLatin1(frame.key);
            const ObjectInfo* subject = nullptr;
            if (key == u"eats")
                subject = rng.pick(objectsWhere([](const ObjectInfo& o) {
                    // An animal qualifies only if at least one of its foods is a known object, as
                    // otherwise no picture could finish the sentence.
                    return std::any_of(o.eats.begin(), o.eats.end(), [](const QString& e) { return objectNamed(e); });
                }));
            else if (key == u"from")
                subject = rng.pick(objectsWhere([](const ObjectInfo& o) { return objectNamed(o.from) && objectNamed(o.from)->category == u"animal"; }));
            // The subject may not answer its own sentence; check() applies the same rule when it
            // decides which pictures fit.
            const QList<const ObjectInfo*> right = objectsWhere([&](const ObjectInfo& o) {
                return completes(frame, subject, o) == Fact::yes && (!subject || o.name != subject->name);
            });
            if (right.isEmpty())
                return std::nullopt;
            const ObjectInfo* answer = rng.pick(right);
            // Near misses: wrong pictures of the answer's own kind, as many as the difficulty
            // asks (see difficulty.h); the rest of other kinds. The kinds of thing among the
            // pictures come evenly (kindsEven), so with three pictures no near miss or two.
            int nearWanted = difficulty::pictureNearMisses(level.grade, difficulty, level.choices - 1);
            // Three pictures with one near miss would split two to one, so the count drops to none
            // and every picture may be of its own kind.
            if (level.choices == 3 && nearWanted == 1)
                nearWanted = 0;
            // Four pictures with two near misses would split three to one, so the count goes up to
            // three and all share a kind. One near miss can stay, since two and two is even.
            if (level.choices == 4 && nearWanted == 2)
                nearWanted = 3;
            QList<const ObjectInfo*> near;
            QList<const ObjectInfo*> far;
            // Sorts the clearly wrong pictures by whether they share the answer's category. Unsure
            // ones go in neither list, so they are never shown.
            for (const ObjectInfo* o : objectsWhere([&](const ObjectInfo& o) {
                     return completes(frame, subject, o) == Fact::no && (!subject || o.name != subject->name);
                 }))
                (o->category == answer->category ? near : far).append(o);
            // Fewer near misses than wanted would make the item easier than its difficulty says,
            // so the attempt ends here.
            if (near.size() < nearWanted)
                return std::nullopt;
            rng.shuffle(near);
            rng.shuffle(far);
            QStringList options{answer->name};
            // These go in without a canBeEven() test; the count was adjusted above so that the
            // kinds can come out even.
            for (int i = 0; i < nearWanted; ++i)
                options.append(near[i]->name);
            for (const ObjectInfo* o : far)
                if (options.size() < level.choices && canBeEven(options + QStringList{o->name}, level.choices))
                    options.append(o->name);
            // The other kinds may run out before the places are filled.
            if (options.size() < level.choices || !kindsEven(options))
                return std::nullopt;
            // Up to here the answer is first and the near misses follow, so the order must be
            // mixed before letters are given out.
            rng.shuffle(options);

            Item item;
            item.choices = objectChoices(pictures, options);
            item.answer = letter(int(options.indexOf(answer->name)));
            const QString subjectName = subject ? subject->name : QString();
            item.stem.text = completionStem(frame, subjectName);
            QString rule = QString::fromLatin1(frame.rule);
            // Foods are told in the plural, as in "likes to eat carrots", except names that take
            // "some", which stay as they are.
            if (key == u"eats")
                rule = rule.arg(capitalised(bareName(subjectName)), withArticle(answer->name).startsWith(QStringLiteral("some ")) ? answer->name : pluralOf(answer->name));
            else if (key == u"from")
                rule = rule.arg(capitalised(bareName(subjectName)), withArticle(answer->name));
            else
                rule = rule.replace(QStringLiteral("%2"), key == u"winter" ? bareName(answer->name) : withArticle(answer->name));
            item.explanation = explanation(rule, item.answer);
            item.extra["layout"] = listenLayout();
            // The subject is stored for every sentence, blank where there is none, because check()
            // reads the field before it knows whether the sentence needs it.
            item.extra["model"] = Json{{"kind", "sentence_completion"},
                                       {"frame", key.toStdString()},
                                       {"subject", subjectName.toStdString()},
                                       {"choices", namesJson(options)}};
            return item;
        });
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        if (!isListening(item))
            return measureWrittenCompletion(item);
        const Json& model = modelOf(item);
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        const ObjectInfo* answer = nullptr;
        // The model lists names and the item lists choices in the same order, so the position of
        // the keyed choice leads to the name of the answer.
        for (int i = 0; i < options.size() && i < item.choices.size(); ++i)
            if (item.choices[i].id == item.answer)
                answer = objectNamed(options[i]);
        // Without an answer there is no category to compare with, so this throws and does not
        // report a count of 0.
        if (!answer)
            throw JsonTypeError("the key names no pictured choice");
        int near = 0;
        // Counts the other pictures in the answer's category. In make() the rest come from other
        // categories, so this gives the number of near misses after evening: 3 where four pictures
        // were first to have 2.
        for (const auto& option : options)
            near += option != answer->name && objectNamed(option) && objectNamed(option)->category == answer->category ? 1 : 0;
        return {{QStringLiteral("nearMisses"), near}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        if (!isListening(item))
            return checkWrittenCompletion(item);
        const Json& model = modelOf(item);
        const Frame* frame = frameNamed(json::requiredString(model, "frame"));
        if (!frame)
            return QStringLiteral("unknown sentence");
        const QString subjectName = json::requiredString(model, "subject");
        const ObjectInfo* subject = objectNamed(subjectName);
        // Together with the next two tests this keeps completes() from dereferencing null, so they
        // must stay ahead of the loop over the options.
        const bool needsSubject = QString::fromLatin1(frame->key) == u"eats" || QString::fromLatin1(frame->key) == u"from";
        if (needsSubject && !subject)
            return QStringLiteral("the sentence needs its subject");
        if (QString::fromLatin1(frame->key) == u"from" && !objectNamed(subject->from))
            return QStringLiteral("the subject comes from nothing pictured");
        const QStringList options = objectNames(json::requiredList(model, "choices"));
        if (!isListening(item) || item.stem.text != completionStem(*frame, subjectName))
            return QStringLiteral("the spoken sentence does not match");
        if (auto problem = checkObjectPaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        if (QSet<QString>(options.begin(), options.end()).size() != options.size())
            return QStringLiteral("two choices are the same");
        QList<bool> fits;
        for (const auto& option : options) {
            const Fact fact = completes(*frame, subject, *objectNamed(option));
            if (fact == Fact::unsure)
                return QStringLiteral("%1 might finish the sentence too").arg(withArticle(option));
            // A subject offered as a choice counts as wrong even if the facts would let it finish
            // its own sentence.
            fits.append(fact == Fact::yes && option != subjectName);
        }
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        if (!kindsEven(options))
            return QStringLiteral("one kind of thing comes more often than another among the pictures");
        return {};
    }
};

// ---------------------------------------------------------------------------------------------
// Arithmetic reasoning: small stories about adding, taking away and sharing.

const QStringList countables{"apple", "banana", "strawberry", "cookie", "cupcake", "balloon", "carrot", "egg",
                             "duck", "fish", "ball", "flower", "crayon", "pencil", "star", "lollipop",
                             "orange", "pear", "tennis ball", "teddy bear"};

// Draws the things in centred rows on a white square of 120 units. The count must be at least 1,
// because 0 would give perRow 0 and a division by it. check() compares the picture path derived
// from this text, so any change to the drawing makes stored items fail.
QString countSvg(const QString& name, int count)
{
    Svg svg(120, 120);
    svg.rect(1, 1, 118, 118, paint(QStringLiteral("#ffffff")));
    // Up to three stand in one row, four make two by two, five and six go in threes, and more go
    // in fours.
    const int perRow = count <= 3 ? count : count == 4 ? 2 : count <= 6 ? 3 : 4;
    const int rows = (count + perRow - 1) / perRow;
    // Each way is divided by at least 2, so a single thing gets a cell of 56 and does not fill the
    // whole picture.
    const double cell = std::min(112.0 / std::max(perRow, 2), 112.0 / std::max(rows, 2));
    const double side = cell * 0.86;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A last row that is not full is centred by its own length. Five things have a cell of
        // about 37.3: the first row stands at x 22.7, 60 and 97.3, the second at 41.3 and 78.7.
        const int inRow = std::min(perRow, count - row * perRow);
        const double cx = 60 + (i % perRow - (inRow - 1) / 2.0) * cell;
        const double cy = 60 + (row - (rows - 1) / 2.0) * cell;
        // Places the thing by its top left corner and scales it to the side; dividing by 36 takes
        // objectBody() to draw in a box 36 units wide.
        svg.raw(QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">%4</g>")
                    .arg(Svg::num(cx - side / 2), Svg::num(cy - side / 2), Svg::num(side / 36), objectBody(name)));
    }
    return svg.str();
}

// For a "times" step at the start of a story, n is the number of bags, and the story's start is
// what each bag holds.
struct StoryStep {
    QString op; // "add", "take", "times", "share"
    int n = 0;
};

// Works strictly from left to right: 4 with times 3, take 2, share 5 goes 12, 10, 2. The result
// may be 0; makeStory() turns that down itself.
std::optional<int> storyResult(int start, const QList<StoryStep>& steps)
{
    int value = start;
    for (const auto& s : steps) {
        // Also keeps a share among 0 from dividing by zero below.
        if (s.n <= 0)
            return std::nullopt;
        if (s.op == u"add")
            value += s.n;
        else if (s.op == u"take")
            value -= s.n;
        else if (s.op == u"times")
            value *= s.n;
        else if (s.op == u"share") {
            // Sharing must leave nothing over, because the answers are whole numbers.
            if (value % s.n)
                return std::nullopt;
            value /= s.n;
        } else
            return std::nullopt;
        // Tested after each step, so a story that dips below zero fails even if a later step would
        // bring it back up.
        if (value < 0)
            return std::nullopt;
    }
    return value;
}

QString say(int n, bool reader)
{
    // Readers see digits, listeners hear words. The flag must be the same when an item is made and
    // when it is checked, or the texts differ.
    return reader ? QString::number(n) : numberWord(n);
}

// The story, told the same way for the same description, so the checker can hear it again.
QString storyText(const Child& child, const QString& thing, int start, const QList<StoryStep>& steps, bool reader)
{
    const QString name = QString::fromLatin1(child.name);
    const QString he = QString::fromLatin1(child.pronoun);
    // One thing is named in the singular, as in "one apple"; the questions use the plural
    // throughout.
    const auto many = [&](int n) { return n == 1 ? thing : pluralOf(thing); };
    QStringList sentences;
    QString question;
    QList<StoryStep> rest = steps;
    // The two numbers change places in the telling: start 4 with times 3 becomes "3 bags with 4
    // apples in each bag".
    if (!steps.isEmpty() && steps[0].op == u"times") {
        // Groups are told as bags of things: "three bags with four apples in each bag".
        sentences.append(QStringLiteral("%1 has %2 bags with %3 %4 in each bag.").arg(name, say(steps[0].n, reader), say(start, reader), many(start)));
        // The bags have been told, so the loop below must not tell them again as "times as many".
        rest.removeFirst();
        if (rest.isEmpty())
            return sentences.join(u' ') + u' ' + QStringLiteral("How many %1 does %2 have in all?").arg(pluralOf(thing), name);
    } else {
        sentences.append(QStringLiteral("%1 has %2 %3.").arg(name, say(start, reader), many(start)));
    }
    QString last = QStringLiteral("now");
    for (const auto& s : rest) {
        if (s.op == u"add")
            sentences.append(QStringLiteral("%1 gets %2 more.").arg(capitalised(he), say(s.n, reader)));
        else if (s.op == u"take") {
            sentences.append(QStringLiteral("%1 gives %2 away.").arg(capitalised(he), say(s.n, reader)));
            // Once something is given away, the question asks what is left, even if a later step
            // adds more.
            last = QStringLiteral("left");
        } else if (s.op == u"times")
            sentences.append(QStringLiteral("Then %1 gets %2 times as many as that.").arg(he, say(s.n, reader)));
        else if (s.op == u"share") {
            sentences.append(QStringLiteral("%1 shares them equally among %2 friends.").arg(capitalised(he), say(s.n, reader)));
            // Asks for one friend's part, so nothing sensible can follow it. makeStory() puts
            // "share" last wherever it uses it.
            question = QStringLiteral("How many %1 does each friend get?").arg(pluralOf(thing));
        }
    }
    // A question set by sharing wins over both of these.
    if (question.isEmpty())
        question = last == u"left" ? QStringLiteral("How many %1 does %2 have left?").arg(pluralOf(thing), name)
                                   : QStringLiteral("How many %1 does %2 have now?").arg(pluralOf(thing), name);
    return sentences.join(u' ') + u' ' + question;
}

// A story is a child, a thing, a starting number and a list of steps. storyResult() works it out,
// storyText() tells it and workings() explains it, all from the same description, which the model
// stores so check() can repeat the first two.
class ArithmeticReasoningKind final : public DrawnKind {
public:
    ArithmeticReasoningKind()
        : DrawnKind(QStringLiteral("arithmetic_reasoning"), QStringLiteral("Arithmetic Reasoning"), 4)
    {
    }

    QString measures() const override
    {
        return QStringLiteral("Working out what happens in a short story with numbers (adding, taking "
                              "away, sharing) and choosing the right amount.");
    }
    QString directions(const LevelSettings& level) const override
    {
        if (level.reader)
            return QStringLiteral("Read each story. Work out the answer, then choose it.");
        return QStringLiteral("Listen to the little story. Work out how many there are, then find the "
                              "picture that shows the right number.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        return withDrawnRank(level.choices, rng, [&](int rank) { return makeStory(level, difficulty, rank, rng, pictures); });
    }

    // Draws the numbers first and tests afterwards whether the story works out; nullopt means this
    // draw did not.
    std::optional<Item> makeStory(const LevelSettings& level, int difficulty, int rank, Rng& rng, PictureSet& pictures) const
    {
        const bool reader = level.reader;
        const int childIndex = rng.below(int(std::size(children)));
        const QString thing = rng.pick(countables);
        int start = 0;
        QList<StoryStep> steps;
        if (!reader) {
            switch (difficulty) {
            case 1: start = rng.between(1, 3); steps = {{"add", rng.between(1, 2)}}; break;
            case 2: start = rng.between(3, 6); steps = {{"take", rng.between(1, 3)}}; break;
            // The sum is at most 10, which the pictures can show, but taking away can end below 1,
            // as 2 take away 4 does. The test after the switch gives such draws up.
            case 3: start = rng.between(2, 6); steps = {{rng.chance(50) ? "add" : "take", rng.between(2, 4)}}; break;
            default:
                if (difficulty::twoStepsForPreReaders(level.grade, difficulty, rng.chance(50))) {
                    start = rng.between(3, 6);
                    steps = {{"add", rng.between(1, 3)}, {"take", rng.between(1, 4)}};
                } else {
                    // The number of friends is drawn first and the start is a multiple of it, so
                    // the sharing comes out even: 3 friends and 4 each start from 12.
                    steps = {{"share", rng.between(2, 3)}};
                    start = steps[0].n * rng.between(2, 4);
                }
                break;
            }
        } else {
            // Whole-number division, so the range widens every three grades: grade 2 gives 1,
            // grade 5 gives 2 and grade 6 gives 3. At grade 5, tier 1 starts between 8 and 40.
            const int scale = 1 + level.grade / 3;
            // Values in braces are evaluated from left to right, so the operation is always drawn
            // before its number and the same random numbers tell the same story.
            const auto addOrTake = [&] { return StoryStep{rng.chance(50) ? "add" : "take", rng.between(3, 9 * scale)}; };
            switch (difficulty::numberRuleTier(level.grade, difficulty)) {
            case 1: start = rng.between(8, 20 * scale); steps = {addOrTake()}; break;
            case 2: start = rng.between(3, 9); steps = {{"times", rng.between(2, 5 + scale)}}; break;
            case 3: steps = {{"share", rng.between(2, 6)}}; start = steps[0].n * rng.between(3, 4 + 2 * scale); break;
            case 4: start = rng.between(10, 30 * scale); steps = {{"add", rng.between(4, 12)}, {"take", rng.between(5, 15)}}; break;
            // The total may be odd here, as 5 times 3 is, and then cannot be shared by 2;
            // storyResult() reports that and the draw is given up. The longer stories below that
            // end in sharing work the same way.
            case 5: start = rng.between(2, 8); steps = {{"times", rng.between(2, 4)}, {"share", 2}}; break;
            case 6: start = rng.between(3, 9); steps = {{"times", rng.between(3, 4 + scale)}, addOrTake()}; break;
            case 7: start = rng.between(10, 30 * scale); steps = {{"add", rng.between(4, 12)}, {"take", rng.between(5, 15)}, {"share", rng.between(2, 5)}}; break;
            case 8: start = rng.between(4, 12); steps = {{"times", rng.between(3, 6)}, {"take", rng.between(2, 12)}, {"share", rng.between(2, 4)}}; break;
            default: start = rng.between(4, 12); steps = {{"times", rng.between(3, 8)}, addOrTake(), {"share", rng.between(2, 6)}}; break;
            }
        }
        const std::optional<int> result = storyResult(start, steps);
        // An answer of 0 has no picture and is turned down for readers too; listeners get at most
        // 10 things to count.
        if (!result || (!reader && (*result < 1 || *result > 10)) || (reader && *result < 1))
            return std::nullopt;

        // The slips are offered as wrong answers. They can include the right one, since 2 times 2
        // and 2 add 2 both make 4, so the lambda turns the result away.
        const auto choices = rankedChoices(*result, rank, level.choices, slips(start, steps), {},
                                           [&](int v) { return v != *result; }, rng, 1, reader ? 999 : 10);
        if (!choices)
            return std::nullopt;
        const QList<int>& options = *choices;

        Item item;
        Json stepList = Json::array();
        for (const auto& s : steps)
            stepList.push_back(Json{{"op", s.op.toStdString()}, {"n", s.n}});
        Json optionList = Json::array();
        for (int o : options)
            optionList.push_back(o);
        if (reader) {
            for (int i = 0; i < options.size(); ++i)
                item.choices.append(Choice{letter(i), QString::number(options[i]), std::nullopt, std::nullopt});
        } else {
            QStringList paths;
            // The pictures are added in the order of the options, which the letter of the answer
            // and the model both follow.
            for (int o : options)
                paths.append(pictures.add(countSvg(thing, o)));
            item.choices = pictureChoices(paths);
            item.extra["layout"] = listenLayout();
        }
        item.answer = letter(int(options.indexOf(*result)));
        item.stem.text = storyText(children[childIndex], thing, start, steps, reader);
        item.explanation = explanation(workings(start, steps, *result, reader), item.answer);
        // Holds everything storyText() needs, so check() can tell the story again and compare it
        // word for word.
        item.extra["model"] = Json{{"kind", "arithmetic_reasoning"}, {"child", childIndex}, {"thing", thing.toStdString()},
                                   {"start", start}, {"steps", stepList}, {"choices", optionList}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // Each thing that happens in the story is one step to work.
        return {{QStringLiteral("steps"), double(json::requiredList(modelOf(item), "steps").size())}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const int childIndex = int(json::requiredInteger(model, "child"));
        // The index comes from stored data and is used on the array below, so it has to be tested
        // first.
        if (childIndex < 0 || childIndex >= int(std::size(children)))
            return QStringLiteral("unknown child");
        const QString thing = json::requiredString(model, "thing");
        if (!objectNamed(thing))
            return QStringLiteral("nothing to count");
        const int start = int(json::requiredInteger(model, "start"));
        QList<StoryStep> steps;
        for (const auto& s : json::requiredList(model, "steps"))
            steps.append(StoryStep{json::requiredString(s, "op"), int(json::requiredInteger(s, "n"))});
        QList<int> options;
        for (const auto& o : json::requiredList(model, "choices")) {
            if (!o.is_number_integer())
                return QStringLiteral("a choice is not a number");
            options.append(o.get<int>());
        }
        const std::optional<int> result = storyResult(start, steps);
        // A list without steps would pass storyResult() with the start as its answer, so it is
        // turned down separately.
        if (!result || steps.isEmpty())
            return QStringLiteral("the story does not work out in whole numbers");
        const bool reader = !isListening(item);
        if (item.stem.text != storyText(children[childIndex], thing, start, steps, reader))
            return QStringLiteral("the story does not match its numbers");
        // Must come before the loop, which uses one index for both lists.
        if (options.size() != item.choices.size())
            return QStringLiteral("the description and the choices disagree in number");
        for (int i = 0; i < options.size(); ++i) {
            // indexOf() finds the first place a value has, so a repeated value shows up at its
            // second place.
            if (options.indexOf(options[i]) != i)
                return QStringLiteral("two choices are the same");
            // For pictures the range is tested before countSvg() is called, since that function
            // cannot take 0.
            if (reader ? item.choices[i].text != QString::number(options[i])
                       : (options[i] < 1 || options[i] > 12 || item.choices[i].image != PictureSet::pathFor(countSvg(thing, options[i]))))
                return QStringLiteral("choice %1 does not show %2").arg(letter(i)).arg(options[i]);
        }
        QList<bool> fits;
        for (int o : options)
            fits.append(o == *result);
        return checkOneFits(item, fits);
    }

private:
    // What a child gets who slips in the story: the number it starts with, a number it names, a step
    // left out (the last one or another), a step done the other way (adding for taking away,
    // adding the groups for making them, taking away for sharing).
    static QList<int> slips(int start, const QList<StoryStep>& steps)
    {
        // The result may hold repeats and even the right answer. For 6, add 2, take 3 it begins 6,
        // 2, 3, and the changed steps add 3, 1, 7 and then 8, 11, 2.
        QList<int> values{start};
        for (const auto& s : steps)
            values.append(s.n);
        // Not a true reverse for every step: "times" becomes "add" and "share" becomes "take", the
        // mix-ups a child makes with the same number.
        const auto other = [](const StoryStep& s) {
            if (s.op == u"add")
                return StoryStep{QStringLiteral("take"), s.n};
            if (s.op == u"take")
                return StoryStep{QStringLiteral("add"), s.n};
            if (s.op == u"times")
                return StoryStep{QStringLiteral("add"), s.n};
            return StoryStep{QStringLiteral("take"), s.n};
        };
        // A step left out, done the other way, or done once too often (the things added counted
        // twice, one group too many, shared among one more).
        const auto again = [](const StoryStep& s) {
            if (s.op == u"add" || s.op == u"take")
                return QList<StoryStep>{s, s};
            // One group too many: 4 with times 3 is tried as times 4 and gives 16 in place of 12.
            if (s.op == u"times")
                return QList<StoryStep>{StoryStep{QStringLiteral("times"), s.n + 1}};
            return QList<StoryStep>{StoryStep{QStringLiteral("share"), s.n + 1}};
        };
        for (int i = 0; i < steps.size(); ++i) {
            QList<StoryStep> without = steps, turned = steps, twice = steps;
            without.removeAt(i);
            turned[i] = other(steps[i]);
            twice.removeAt(i);
            const QList<StoryStep> doubled = again(steps[i]);
            // Every copy goes in at the same place and pushes the earlier ones back, so running
            // from the end keeps their order.
            for (int j = int(doubled.size()) - 1; j >= 0; --j)
                twice.insert(i, doubled[j]);
            // A changed story that does not work out adds nothing: 12 shared by 3 gives a slip of
            // 3 from four friends, but 13 shared by one more than 4 would give none.
            for (const auto& changed : {without, turned, twice})
                if (const auto value = storyResult(start, changed))
                    values.append(*value);
        }
        return values;
    }

    static QString workings(int start, const QList<StoryStep>& steps, int result, bool reader)
    {
        QStringList parts;
        int value = start;
        for (const auto& s : steps) {
            const int before = value;
            // Runs one step at a time to show each value on the way. The result can be
            // dereferenced because makeStory() calls this only after the whole story worked out,
            // which means each single step did.
            value = *storyResult(value, {s});
            if (s.op == u"add")
                parts.append(QStringLiteral("%1 and %2 more make %3").arg(say(before, reader), say(s.n, reader), say(value, reader)));
            else if (s.op == u"take")
                parts.append(QStringLiteral("%1 take away %2 leaves %3").arg(say(before, reader), say(s.n, reader), say(value, reader)));
            else if (s.op == u"times")
                parts.append(QStringLiteral("%1 groups of %2 make %3").arg(say(s.n, reader), say(before, reader), say(value, reader)));
            else
                parts.append(QStringLiteral("%1 shared equally by %2 is %3 each").arg(say(before, reader), say(s.n, reader), say(value, reader)));
        }
        // For a reader, 4 with times 3 and take 2 reads "3 groups of 4 make 12, then 12 take away
        // 2 leaves 10. The answer is 10."
        return capitalised(parts.join(QStringLiteral(", then "))) + QStringLiteral(". The answer is %1.").arg(say(result, reader));
    }
};

} // namespace

// The three classes sit in an unnamed namespace, so other files can create them only through these
// functions, and see them as plain Kind objects.
std::unique_ptr<Kind> makeAuralReasoningKind()
{
    return std::make_unique<AuralReasoningKind>();
}

std::unique_ptr<Kind> makeSentenceCompletionKind()
{
    return std::make_unique<SentenceCompletionKind>();
}

std::unique_ptr<Kind> makeArithmeticReasoningKind()
{
    return std::make_unique<ArithmeticReasoningKind>();
}

} // namespace quorla::gen
