// SPDX-License-Identifier: GPL-3.0-or-later
// Word questions for readers, from the graded word list: verbal analogies, antonyms, verbal
// classification and sentence completion. Every checker looks the words up in the list afresh.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/text_items.h"
#include "generators/words.h"
#include "json_read.h"

#include <QSet>

namespace quorla::gen {

namespace {

// The common checks on word choices: they show the described words, are distinct and known.
QString checkWordChoices(const Item& item, const QStringList& options)
{
    if (auto problem = checkTextChoices(item, options); !problem.isEmpty())
        return problem;
    for (const auto& word : options)
        if (!wordBand(word))
            return QStringLiteral("%1 is not in the word list").arg(word);
    return {};
}

// "A petal is part of a flower."
QString relationSentence(const QString& relation, const QString& a, const QString& b)
{
    if (relation == u"opposite")
        return QStringLiteral("%1 is the opposite of %2.").arg(capitalised(a), b);
    if (relation == u"synonym")
        return QStringLiteral("%1 means the same as %2.").arg(capitalised(a), b);
    if (relation == u"member")
        return QStringLiteral("%1 is a kind of %2.").arg(capitalised(indefinite(a)), b);
    if (relation == u"part")
        return QStringLiteral("%1 is part of %2.").arg(capitalised(indefinite(a)), indefinite(b));
    if (relation == u"tool")
        return QStringLiteral("%1 works with %2.").arg(capitalised(indefinite(a)), indefinite(b));
    if (relation == u"young")
        return QStringLiteral("%1 grows up to be %2.").arg(capitalised(indefinite(a)), indefinite(b));
    if (relation == u"cause")
        return QStringLiteral("%1 can lead to %2.").arg(capitalised(indefinite(a)), indefinite(b));
    if (relation == u"degree")
        return QStringLiteral("%1 is a stronger word than %2.").arg(capitalised(b), a);
    if (relation == u"sequence")
        return QStringLiteral("%1 comes after %2.").arg(capitalised(b), a);
    return {};
}

// Whether two words are tied by any listed relation, either way round.
bool tied(const QString& a, const QString& b)
{
    return wordsTied(a, b);
}

// Whether w means about what the answer means: the same, or a milder or stronger form.
bool alike(const QString& answer, const QString& w)
{
    return wordsRelated(QStringLiteral("synonym"), answer, w) || wordsRelated(QStringLiteral("degree"), answer, w)
        || wordsRelated(QStringLiteral("degree"), w, answer);
}

// A near miss of a word question asking for the word that stands in `relation` to `c`: a word
// tied to `c` another way or that `c` brings to mind, or tied to the answer without meaning what it means, or of one family
// with either (not for opposites, where a family such as feelings holds both the word and its
// opposite). Whether it fits the relation itself is the caller's test.
bool nearMiss(const QString& relation, const QString& c, const QString& answer, const QString& w)
{
    if (w == c || w == answer)
        return false;
    if (tied(c, w) || wordsAssociated(c, w))
        return true;
    // For an opposite, a word meaning what the question's word means is the trap ("unwilling" for
    // the opposite of reluctant).
    if (relation == u"opposite" && nearSynonyms(c, w))
        return true;
    if (answer.isEmpty())
        return false;
    if (tied(answer, w) && !alike(answer, w))
        return true;
    // What the answer brings to mind could pass for it when the question asks for a meaning ("snow"
    // for the opposite of hot); for other relations it is a fair trap.
    if (relation != u"opposite" && relation != u"synonym" && wordsAssociated(answer, w))
        return true;
    return relation != u"opposite" && (shareGroup(c, w) || (relation != u"tool" && shareGroup(answer, w)));
}

// Whether w would be a second answer through the answer: a kind of the answer has its parts, and
// is what the young grows into as much as the answer is.
bool standsForAnswer(const QString& answer, const QString& w)
{
    return !answer.isEmpty() && wordsRelated(QStringLiteral("member"), w, answer);
}

// Families close enough that a word of one tempts a child sorting the other.
const QList<std::pair<QString, QString>>& nearFamilies()
{
    static const QList<std::pair<QString, QString>> pairs{
        {"fruits", "vegetables"},          {"birds", "mammals"},
        {"shapes", "solid shapes"},        {"ways of speaking", "ways of walking"},
        {"bodies of water", "landforms"},  {"kinds of homes", "pieces of furniture"},
        {"kinds of writing", "punctuation marks"}, {"objects in space", "landforms"},
        {"tools", "containers"},           {"clothes", "parts of the body"},
        {"kinds of weather", "bodies of water"},   {"jobs", "tools"},
        {"musical instruments", "tools"},  {"metals", "containers"},
        {"units of length", "shapes"},     {"forms of government", "jobs"},
        {"feelings", "ways of speaking"},  {"colors", "metals"},
        {"fruits", "nuts"},                {"fruits", "drinks"},
        {"fruits", "sweet treats"},        {"vegetables", "meats"},
        {"birds", "insects"},              {"fish", "mammals"},
        {"fish", "reptiles"},              {"reptiles", "mammals"},
        {"toys", "tools"},                 {"vehicles", "toys"},
        {"tastes", "feelings"},            {"tastes", "words for how things feel"},
        {"rooms", "kinds of homes"},       {"rooms", "pieces of furniture"},
        {"drinks", "sweet treats"},        {"nuts", "vegetables"},
        {"ways of eating", "ways of speaking"}, {"ways of looking", "ways of walking"},
        {"ways of holding", "ways of eating"},  {"objects in space", "kinds of weather"},
        {"kinds of writing", "ways of speaking"}, {"solid shapes", "units of length"},
        {"parts of a book", "kinds of writing"}, {"parts of a book", "punctuation marks"},
        {"kinds of music", "kinds of writing"},  {"kinds of music", "musical instruments"},
        {"branches of science", "jobs"},         {"branches of science", "objects in space"},
        // The ways of doing something are all verbs of the body: each tempts a child sorting another.
        {"ways of holding", "ways of looking"},  {"ways of holding", "ways of walking"},
        {"ways of holding", "ways of speaking"}, {"ways of looking", "ways of speaking"},
        {"ways of looking", "ways of eating"},   {"ways of eating", "ways of walking"},
        {"solid shapes", "containers"},
    };
    return pairs;
}

// The families near to the family named `name`.
QStringList nearFamiliesOf(const QString& name)
{
    QStringList out;
    for (const auto& [a, b] : nearFamilies()) {
        if (a == name)
            out.append(b);
        if (b == name)
            out.append(a);
    }
    return out;
}

// Words of a family near the family that holds all of `cells`.
QStringList nearFamilyWords(const QStringList& cells, int band)
{
    QStringList out;
    for (const auto& g : wordGroups(band)) {
        if (std::all_of(cells.begin(), cells.end(), [&](const QString& c) { return g.words.contains(c); })) {
            for (const auto& name : nearFamiliesOf(g.name))
                for (const auto& other : wordGroups(band))
                    if (other.name == name)
                        for (const auto& w : other.words)
                            if (!out.contains(w))
                                out.append(w);
        }
    }
    return out;
}

// Whether w names a kind of thing, as the answer of "a robin is a kind of ___" does.
bool namesAKind(const QString& w)
{
    static const QSet<QString> kinds = [] {
        QSet<QString> out;
        for (const auto& [a, b] : wordPairs(QStringLiteral("member"), 7))
            out.insert(b);
        return out;
    }();
    return kinds.contains(w);
}

// A near miss of a verbal analogy: see nearMiss; for "is a kind of", a neighbouring kind of the
// answer as well (fish for bird).
bool analogyNearMiss(const QString& relation, const QString& c, const QString& answer, const QString& w)
{
    return nearMiss(relation, c, answer, w)
           || (relation == u"member" && writtenCompletionNearMiss(relation, c, answer, w));
}

// A seldom-said word has few words tied to it: a hard question (the key first in `options`) with
// fewer near misses than the difficulty asks is drawn again, now and then kept so that every word
// still comes up.
bool keepsItsNearMisses(const QString& relation, const QString& c, const QStringList& options, int difficulty,
                        int nearWanted, Rng& rng)
{
    const int near = int(std::count_if(options.begin() + 1, options.end(),
                                       [&](const QString& w) { return analogyNearMiss(relation, c, options.first(), w); }));
    return difficulty < 4 || near >= nearWanted || !rng.chance(80);
}

WordChoiceRules rulesFor(const QString& relation)
{
    WordChoiceRules rules;
    // An opposite pair points at itself whether an opposite or a word of one meaning is asked: the
    // usual trap for a word of one meaning is the word's opposite, the key's opposite too.
    rules.noOpposites = relation == u"opposite" || relation == u"synonym";
    // Kinds of thing may each be of another sort: "bird, tree, vegetable, tool, shape".
    rules.sortsApart = relation == u"member";
    return rules;
}

// Wrong choices, built as a set with the answer: words of the level that do not stand in the
// relation to `c`; `nearWanted` near misses first (see analogyNearMiss: they tempt), then answers
// of other pairs of the same relation that have nothing to do with the question's words. None is
// a kind of the answer; none repeats a word of the question or means nearly what another choice
// means, and all are the answer's sort of word (joinsWordChoices), so that the choices alone point
// nowhere. Where the answer names a kind of thing, so does every choice.
QStringList wrongWords(const QString& relation, const QString& c, const QStringList& questionWords, int band, int wanted,
                       int nearWanted, Rng& rng, const QString& answer)
{
    const bool kinds = relation == u"member";
    // The pools depend only on the question's words: a section asks about the same words again and
    // again, so they are worked out once (one table per generating thread) and shuffled each draw.
    struct Pools {
        QStringList tempting;
        QStringList others;
        QStringList answers;
    };
    thread_local QHash<QString, Pools> known;
    const QString key = QStringList{relation, c, answer, QString::number(band)}.join(u'|');
    auto found = known.find(key);
    if (found == known.end()) {
        Pools pools;
        for (const auto& x : wordsUpTo(band))
            if (analogyNearMiss(relation, c, answer, x) && !standsForAnswer(answer, x) && (!kinds || namesAKind(x)))
                pools.tempting.append(x);
        for (const auto& [a, b] : wordPairs(relation, band)) {
            (void)a;
            if (!standsForAnswer(answer, b) && !analogyNearMiss(relation, c, answer, b) && !pools.others.contains(b))
                pools.others.append(b);
        }
        // A stronger or milder word is near enough in meaning to defend: "tiny" as the opposite of
        // "big" when "small" is.
        if (relation == u"opposite" || relation == u"synonym")
            for (const auto& y : wordsUpTo(7))
                if (wordsRelated(relation, c, y) || (relation == u"synonym" && y == c))
                    pools.answers.append(y);
        found = known.insert(key, pools);
    }
    QStringList tempting = found->tempting;
    QStringList others = found->others;
    const QStringList answers = found->answers;
    rng.shuffle(tempting);
    rng.shuffle(others);
    const auto nearAnswer = [&](const QString& x) {
        return std::any_of(answers.begin(), answers.end(), [&](const QString& y) { return x == y || nearSynonyms(x, y); });
    };
    const WordChoiceRules rules = rulesFor(relation);
    // Where the near misses asked for leave too few words to go with them (every kind of animal is
    // a near miss of "mammal"), more of them, else fewer.
    QList<int> tries;
    for (int k = nearWanted; k <= wanted; ++k)
        tries.append(k);
    for (int k = nearWanted - 1; k >= 0; --k)
        tries.append(k);
    // Where the key stands by rarity is drawn (see RarityPlan); a set that cannot keep to it keeps the
    // other rules, and the section's guard evens out the few.
    const RarityPlan rarity(answer, wanted, rng);
    QStringList chosen;
    for (const bool planned : {true, false})
        for (const int nearAllowed : tries) {
            if (chosen.size() > wanted)
                break;
            chosen = {answer};
            RarityPlan plan = rarity;
            int near = 0;
            // Near misses the plan admits first, then any (how many the difficulty asks comes first);
            // the plan places the rest.
            for (const int pass : {0, 1, 2}) {
                const QStringList& pool = pass < 2 ? tempting : others;
                for (const auto& x : pool)
                    if (chosen.size() <= wanted && (pass == 2 || near < nearAllowed) && x != c
                        && (!planned || pass == 1 || plan.admits(x)) && !wordsRelated(relation, c, x) && wordBand(x) <= band
                        && ((relation != u"opposite" && relation != u"synonym") || !nearAnswer(x))
                        && joinsWordChoices(questionWords, chosen, x, rules)) {
                        chosen.append(x);
                        plan.add(x);
                        near += pass < 2 ? 1 : 0;
                    }
            }
        }
    if (rarity.keyLeftRarest(chosen.mid(1)))
        return {};
    return chosen.mid(1);
}

// The highest word band of the question's words and its answer: what the child must know.
double wordTier(const QStringList& words)
{
    int tier = 0;
    for (const auto& w : words)
        tier = std::max(tier, wordBand(w));
    return tier;
}

// The wrong choices of an item and its answer, from the described choices.
std::pair<QStringList, QString> wrongAndRight(const Item& item, const QStringList& options)
{
    QStringList wrong;
    QString right;
    for (int i = 0; i < options.size() && i < item.choices.size(); ++i) {
        if (item.choices[i].id == item.answer)
            right = options[i];
        else
            wrong.append(options[i]);
    }
    return {wrong, right};
}

// ---------------------------------------------------------------------------------------------

class VerbalAnalogiesKind final : public DrawnKind {
public:
    VerbalAnalogiesKind()
        : DrawnKind(QStringLiteral("verbal_analogies"), QStringLiteral("Verbal Analogies"), 6)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader && level.choices >= 3; }
    QString measures() const override
    {
        return QStringLiteral("Seeing how two words are related (opposites, parts, kinds, workers and their "
                              "tools) and finding a second pair related the same way.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("The first two words go together in some way. Find the word that goes with the "
                              "third word in the same way.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        // The hardest word of the question comes from the difficulty's band (see difficulty.h). The
        // older band has fewer pairs that make a fair question: it is tried as often as the younger
        // one's, so that a failed draw does not hand the item to the easier band.
        const int band = difficulty::wordTier(level.grade, difficulty, rng.below(100));
        for (int tries = 0; tries < 10; ++tries)
            if (auto item = tryMakeIn(level, difficulty, band, rng))
                return item;
        return std::nullopt;
    }

    std::optional<Item> tryMakeIn(const LevelSettings& level, int difficulty, int band, Rng& rng) const
    {
        QStringList relations;
        switch (difficulty) {
        case 1: relations = {"opposite", "young"}; break;
        case 2: relations = {"member", "part", "synonym"}; break;
        case 3: relations = {"tool", "degree", "sequence", "part"}; break;
        // A worker's tool has no near miss a child could not defend ("a doctor uses a needle"): the
        // hardest items ask for the relations whose near misses are fair.
        default: relations = {"cause", "degree", "member", "synonym", "sequence"}; break;
        }
        // The key is a word said seldom only in the grade's own band and above (see keyOfTier).
        const int keyTier = std::min(band, std::max(wordBandForGrade(level.grade), 3));
        const QString relation = rng.pick(relations);
        const auto pairs = wordPairs(relation, band);
        if (pairs.size() < 4)
            return std::nullopt;
        auto [a, b] = rng.pick(pairs);
        auto [c, d] = rng.pick(pairs);
        // Opposites and words of one meaning read either way round; the key a word of its band.
        if (relation == u"opposite" || relation == u"synonym") {
            if (rng.chance(50))
                std::swap(a, b);
            if (keyOfTier(c, keyTier) && (rng.chance(50) || !keyOfTier(d, keyTier)))
                std::swap(c, d);
        }
        // "A violin is a kind of strings" does not read as a sentence.
        if (b == u"strings" || d == u"strings")
            return std::nullopt;
        if (wordTier({a, b, c, d}) != band || !keyOfTier(d, keyTier))
            return std::nullopt;
        if (a == c || a == d || b == c || b == d || wordsRelated(relation, c, b))
            return std::nullopt;
        const QString stem = QStringLiteral("%1 is to %2 as %3 is to ____.").arg(capitalised(a), b, c);
        QStringList options{d};
        const int nearWanted = difficulty::nearMisses(level.grade, difficulty, level.choices - 1);
        options += wrongWords(relation, c, wordsOfText(stem), band, level.choices - 1, nearWanted, rng, d);
        if (options.size() < level.choices)
            return std::nullopt;
        if (!keepsItsNearMisses(relation, c, options, difficulty, nearWanted, rng))
            return std::nullopt;
        rng.shuffle(options);
        Item item;
        item.stem.text = stem;
        item.choices = textChoices(options);
        item.answer = letter(int(options.indexOf(d)));
        // The second sentence goes on after a comma: small letter first, unless it starts with a
        // name ("In the same way, February comes after January").
        const QString second = relationSentence(relation, c, d);
        const QString firstWord = second.section(u' ', 0, 0);
        const bool name = wordBand(firstWord) > 0 && firstWord[0].isUpper();
        item.explanation = explanation(relationSentence(relation, a, b) + QStringLiteral(" In the same way, ")
                                           + (name ? second : second.left(1).toLower() + second.mid(1)),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "verbal_analogy"}, {"relation", relation.toStdString()},
                                   {"cells", textsJson({a, b, c})}, {"choices", textsJson(options)}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        const QString relation = json::requiredString(model, "relation");
        const QStringList cells = textsFrom(json::requiredList(model, "cells"));
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        const auto [wrong, right] = wrongAndRight(item, options);
        int near = 0;
        for (const auto& w : wrong)
            near += cells.size() == 3 && analogyNearMiss(relation, cells[2], right, w) ? 1 : 0;
        return {{QStringLiteral("wordTier"), wordTier(cells + QStringList{right})}, {QStringLiteral("nearMisses"), near}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QString relation = json::requiredString(model, "relation");
        const QStringList cells = textsFrom(json::requiredList(model, "cells"));
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        if (!wordRelations().contains(relation) || cells.size() != 3)
            return QStringLiteral("an analogy needs a relation and three words");
        if (!wordsRelated(relation, cells[0], cells[1]))
            return QStringLiteral("the first pair is not related that way");
        if (item.stem.text != QStringLiteral("%1 is to %2 as %3 is to ____.").arg(capitalised(cells[0]), cells[1], cells[2]))
            return QStringLiteral("the question does not show the words");
        if (auto problem = checkWordChoices(item, options); !problem.isEmpty())
            return problem;
        QList<bool> fits;
        for (const auto& o : options)
            fits.append(wordsRelated(relation, cells[2], o));
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        if (auto problem = wordChoicesGiveAway(wordsOfText(*item.stem.text), options, int(fits.indexOf(true)), rulesFor(relation));
            !problem.isEmpty())
            return problem;
        if (relation == u"member")
            for (const auto& o : options)
                if (!namesAKind(o))
                    return QStringLiteral("%1 names no kind of thing, as the answer does").arg(o);
        return {};
    }
};

// ---------------------------------------------------------------------------------------------

class AntonymsKind final : public DrawnKind {
public:
    AntonymsKind()
        : DrawnKind(QStringLiteral("antonyms"), QStringLiteral("Antonyms"), 6)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader && level.choices >= 3; }
    QString measures() const override
    {
        return QStringLiteral("Knowing words well enough to find the one that means the opposite.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Read the word. Find the word that means the opposite.");
    }

    static QString stem(const QString& word)
    {
        return QStringLiteral("Which word means the opposite of %1?").arg(word.toUpper());
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        const int band = difficulty::wordTier(level.grade, difficulty, rng.below(100));
        // The key is a word said seldom only in the grade's own band and above (see keyOfTier).
        const int keyTier = std::min(band, std::max(wordBandForGrade(level.grade), 3));
        QList<std::pair<QString, QString>> pairs;
        for (const auto& p : wordPairs(QStringLiteral("opposite"), band))
            if (wordTier({p.first, p.second}) == band)
                pairs.append(p);
        if (pairs.isEmpty())
            return std::nullopt;
        auto [c, d] = rng.pick(pairs);
        // Either way round, the key a word of the band.
        if (keyOfTier(c, keyTier) && (rng.chance(50) || !keyOfTier(d, keyTier)))
            std::swap(c, d);
        if (!keyOfTier(d, keyTier))
            return std::nullopt;
        QStringList options{d};
        const int nearWanted = difficulty::nearMisses(level.grade, difficulty, level.choices - 1);
        options += wrongWords(QStringLiteral("opposite"), c, wordsOfText(stem(c)), band, level.choices - 1, nearWanted, rng, d);
        if (options.size() < level.choices || !keepsItsNearMisses(QStringLiteral("opposite"), c, options, difficulty, nearWanted, rng))
            return std::nullopt;
        rng.shuffle(options);
        Item item;
        item.stem.text = stem(c);
        item.choices = textChoices(options);
        item.answer = letter(int(options.indexOf(d)));
        item.explanation = explanation(QStringLiteral("%1 is the opposite of %2.").arg(capitalised(d), c), item.answer);
        item.extra["model"] = Json{{"kind", "antonym"}, {"word", c.toStdString()}, {"choices", textsJson(options)}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        const QString word = json::requiredString(model, "word");
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        const auto [wrong, right] = wrongAndRight(item, options);
        int near = 0;
        for (const auto& w : wrong)
            near += nearMiss(QStringLiteral("opposite"), word, right, w) ? 1 : 0;
        return {{QStringLiteral("wordTier"), wordTier({word, right})}, {QStringLiteral("nearMisses"), near}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QString word = json::requiredString(model, "word");
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        if (item.stem.text != stem(word))
            return QStringLiteral("the question does not show the word");
        if (auto problem = checkWordChoices(item, options); !problem.isEmpty())
            return problem;
        QList<bool> fits;
        for (const auto& o : options)
            fits.append(wordsRelated(QStringLiteral("opposite"), word, o));
        // A milder or stronger form of the answer would be defensible too.
        for (int i = 0; i < options.size(); ++i)
            for (int j = 0; j < options.size(); ++j)
                if (fits[i] && !fits[j]
                    && (wordsRelated(QStringLiteral("degree"), options[i], options[j])
                        || wordsRelated(QStringLiteral("degree"), options[j], options[i])))
                    return QStringLiteral("%1 is close to the answer %2").arg(options[j], options[i]);
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        // Near the answer in meaning through a third word ("scarce", "meager", "scanty") is as good.
        const QString& key = options[fits.indexOf(true)];
        for (const auto& o : options)
            if (o != key && (closeThroughOne(key, o) || closeThroughOne(o, key)))
                return QStringLiteral("%1 is close to the answer %2").arg(o, key);
        return wordChoicesGiveAway(wordsOfText(*item.stem.text), options, int(fits.indexOf(true)),
                                   rulesFor(QStringLiteral("opposite")));
    }
};

// ---------------------------------------------------------------------------------------------

class VerbalClassificationKind final : public DrawnKind {
public:
    VerbalClassificationKind()
        : DrawnKind(QStringLiteral("verbal_classification"), QStringLiteral("Verbal Classification"), 6)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader && level.choices >= 3; }
    QString measures() const override
    {
        return QStringLiteral("Finding what a group of words has in common and which word belongs with them.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("The first three words are alike in some way. Find the word that belongs with them.");
    }

    static QString stem(const QStringList& words)
    {
        return QStringLiteral("%1, %2, %3. Which word belongs with them?").arg(words[0], words[1], words[2]);
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        const int band = difficulty::wordTier(level.grade, difficulty, rng.below(100));
        // The key is a word said seldom only in the grade's own band and above (see keyOfTier).
        const int keyTier = std::min(band, std::max(wordBandForGrade(level.grade), 3));
        const QList<WordGroup> groups = wordGroups(band);
        const WordGroup& group = rng.pick(groups);
        QStringList members = group.words;
        rng.shuffle(members);
        const QStringList cells = members.mid(0, 3);
        const QString answer = members[3];
        if (wordTier(cells + QStringList{answer}) != band || !keyOfTier(answer, keyTier))
            return std::nullopt;
        QStringList pool;
        for (const auto& g : wordGroups(band))
            for (const auto& w : g.words)
                if (!oneFamily(cells + QStringList{w}) && !pool.contains(w) && wordBand(w) <= band)
                    pool.append(w);
        rng.shuffle(pool);
        // Near misses first: words of a neighbouring family, or tied to the group's words.
        const QStringList neighbours = nearFamilyWords(cells + QStringList{answer}, band);
        QStringList near;
        for (const auto& w : pool)
            if (neighbours.contains(w) || std::any_of(cells.begin(), cells.end(), [&](const QString& c) { return tied(c, w); }))
                near.append(w);
        rng.shuffle(near);
        // Built as a set with the answer: no two of one family (both would belong or neither), no
        // word meaning what another means, all of the answer's sort (joinsWordChoices).
        const QStringList question = wordsOfText(stem(cells));
        // A family has few neighbours and each gives one near miss at most: as many as it has, up to
        // what the difficulty asks.
        QStringList options;
        const int nearWanted = difficulty::nearMisses(level.grade, difficulty, level.choices - 1);
        const RarityPlan rarity(answer, level.choices - 1, rng);
        for (const bool planned : {true, false}) {
            if (options.size() >= level.choices)
                break;
            options = {answer};
            RarityPlan plan = rarity;
            // Near misses are few: those the plan admits first, then any, and the plan places the rest.
            for (const bool admitted : {true, false})
                for (const auto& w : near)
                    if (options.size() <= nearWanted && (!admitted || plan.admits(w))
                        && joinsWordChoices(question, options, w, familyRules())) {
                        options.append(w);
                        plan.add(w);
                    }
            // The rest have nothing to do with the group: the difficulty says how many near misses.
            for (const auto& w : pool)
                if (options.size() < level.choices && !near.contains(w) && (!planned || plan.admits(w))
                    && joinsWordChoices(question, options, w, familyRules())) {
                    options.append(w);
                    plan.add(w);
                }
        }
        if (options.size() < level.choices || rarity.keyLeftRarest(options.mid(1)))
            return std::nullopt;
        rng.shuffle(options);
        Item item;
        item.stem.text = stem(cells);
        item.choices = textChoices(options);
        item.answer = letter(int(options.indexOf(answer)));
        item.explanation = explanation(QStringLiteral("%1, %2 and %3 are all %4, and so is %5.")
                                           .arg(capitalised(cells[0]), cells[1], cells[2], group.name, answer),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "verbal_classification"}, {"cells", textsJson(cells)}, {"choices", textsJson(options)}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        const QStringList cells = textsFrom(json::requiredList(model, "cells"));
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        const auto [wrong, right] = wrongAndRight(item, options);
        const QStringList neighbours = nearFamilyWords(cells + QStringList{right}, 7);
        int near = 0;
        for (const auto& w : wrong)
            near += neighbours.contains(w) || std::any_of(cells.begin(), cells.end(), [&](const QString& c) { return tied(c, w); }) ? 1 : 0;
        return {{QStringLiteral("wordTier"), wordTier(cells + QStringList{right})}, {QStringLiteral("nearMisses"), near}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QStringList cells = textsFrom(json::requiredList(model, "cells"));
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        if (cells.size() != 3 || !oneFamily(cells))
            return QStringLiteral("the three words are not one family");
        if (item.stem.text != stem(cells))
            return QStringLiteral("the question does not show the words");
        if (auto problem = checkWordChoices(item, options); !problem.isEmpty())
            return problem;
        QList<bool> fits;
        for (const auto& o : options) {
            if (cells.contains(o))
                return QStringLiteral("a choice repeats a word of the group");
            fits.append(oneFamily(cells + QStringList{o}));
        }
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        return wordChoicesGiveAway(wordsOfText(*item.stem.text), options, int(fits.indexOf(true)), familyRules());
    }

private:
    static WordChoiceRules familyRules()
    {
        WordChoiceRules rules;
        rules.noFamilies = true;
        rules.sortsApart = true;
        return rules;
    }
};

} // namespace

std::unique_ptr<Kind> makeVerbalAnalogiesKind()
{
    return std::make_unique<VerbalAnalogiesKind>();
}

std::unique_ptr<Kind> makeAntonymsKind()
{
    return std::make_unique<AntonymsKind>();
}

std::unique_ptr<Kind> makeVerbalClassificationKind()
{
    return std::make_unique<VerbalClassificationKind>();
}

} // namespace quorla::gen
