// SPDX-License-Identifier: GPL-3.0-or-later
// Reading questions with text choices: written sentence completion (the reading form of the
// sentence_completion section), logical selection (what a thing always has) and inference (what
// must follow from a few comparisons).
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/text_items.h"
#include "generators/words.h"
#include "json_read.h"

#include <QHash>

namespace quorla::gen {

// ---------------------------------------------------------------------------------------------
// Written sentence completion

QString writtenCompletionStem(const QString& relation, const QString& word)
{
    if (relation == u"member")
        return QStringLiteral("%1 is a kind of ____.").arg(capitalised(indefinite(word)));
    if (relation == u"part")
        return QStringLiteral("%1 is one part of a ____.").arg(capitalised(indefinite(word)));
    if (relation == u"tool")
        return QStringLiteral("In a day's work, %1 uses a ____.").arg(indefinite(word));
    if (relation == u"young")
        // The gap follows "young", so no "a" or "an" gives the answer's first letter away.
        return QStringLiteral("A young ____ is called %1.").arg(indefinite(word));
    if (relation == u"opposite")
        return QStringLiteral("The opposite of %1 is ____.").arg(word);
    if (relation == u"synonym")
        return QStringLiteral("Another word for %1 is ____.").arg(word);
    if (relation == u"cause")
        return QStringLiteral("%1 can lead to ____.").arg(capitalised(word));
    return {};
}

namespace {

// The categories of the "kind of" sentences that sit next to each other: a child who half knows
// the word reaches for the neighbour ("A whale is a kind of fish").
const QList<QStringList>& neighbouringCategories()
{
    static const QList<QStringList> sets{
        {"bird", "fish", "insect", "mammal", "reptile", "amphibian"},
        {"tree", "flower", "vegetable", "fruit"},
        {"tool", "instrument", "vehicle", "toy", "furniture"},
        {"vegetable", "fruit", "drink", "meat", "nut"},
        {"metal", "rock", "gas", "planet", "star", "comet"},
        {"poem", "novel", "essay", "fable"},
    };
    return sets;
}

// A category that holds another one: "A violin is a kind of instrument" is as true as strings.
bool broaderCategory(const QString& narrow, const QString& wide)
{
    static const QList<std::pair<QString, QString>> within{{"strings", "instrument"}};
    return within.contains({narrow, wide});
}

// Grown animals of one class: a puppy does not grow into a cat, though both are pets.
QString animalClass(const QString& grown)
{
    static const QHash<QString, QString> classes{
        {"dog", "mammal"},  {"cat", "mammal"},   {"cow", "mammal"},  {"sheep", "mammal"},
        {"horse", "mammal"}, {"pig", "mammal"},  {"kangaroo", "mammal"}, {"deer", "mammal"},
        {"hen", "bird"},    {"duck", "bird"},    {"goose", "bird"},  {"swan", "bird"},
        {"owl", "bird"},    {"eagle", "bird"},
    };
    return classes.value(grown);
}

// Whether w means about what the answer means: the same, or a milder or stronger form.
bool closeInMeaning(const QString& a, const QString& b)
{
    return nearSynonyms(a, b) || closeThroughOne(a, b) || closeThroughOne(b, a);
}

// Why a wrong word could be read as finishing the sentence too; empty when it cannot.
QString secondReading(const QString& relation, const QString& word, const QString& answer, const QString& w)
{
    if (closeInMeaning(answer, w))
        return QStringLiteral("%1 is close to the answer %2").arg(w, answer);
    // A stronger or milder form of the word itself: "another word for big is huge".
    if (relation == u"synonym" && closeInMeaning(word, w))
        return QStringLiteral("%1 is close to %2").arg(w, word);
    // What the word brings to mind may be defended as meaning it too.
    if (relation == u"synonym" && wordsAssociated(word, w))
        return QStringLiteral("%1 brings %2 to mind and might pass for it").arg(word, w);
    // Any other tie to the word may read as the sentence's own: "a kitten is a kind of cat".
    if (relation != u"opposite" && relation != u"synonym" && wordsTied(word, w))
        return QStringLiteral("%1 is tied to %2 and might finish the sentence too").arg(w, word);
    // Wholes that have the part as well, though the list pairs it with another.
    static const QList<std::pair<QString, QString>> alsoParts{
        {"roof", "car"},   {"scene", "book"}, {"stanza", "song"}, {"chorus", "poem"},
        {"lace", "shirt"}, {"wheel", "ship"}, {"page", "poem"},   {"page", "play"},
    };
    if (relation == u"part" && alsoParts.contains({word, w}))
        return QStringLiteral("%1 has %2 too").arg(indefinite(w), indefinite(word));
    if (relation == u"member" && broaderCategory(answer, w))
        return QStringLiteral("%1 holds %2, so it fits too").arg(w, answer);
    return {};
}

WordChoiceRules completionRules(const QString& relation)
{
    WordChoiceRules rules;
    // An opposite pair points at itself whether an opposite or a word of one meaning is asked: the
    // usual trap for "another word for" is the word's opposite, the key's opposite too.
    rules.noOpposites = relation == u"opposite" || relation == u"synonym";
    // Kinds of thing may each be of another sort: "bird, tree, vegetable, tool, shape".
    rules.sortsApart = relation == u"member";
    return rules;
}

} // namespace

bool writtenCompletionNearMiss(const QString& relation, const QString& word, const QString& answer, const QString& w)
{
    if (w == word || w == answer)
        return false;
    // A word that means the same or a milder or stronger form of it ("warm" for the opposite of hot),
    // or one it brings to mind.
    if (relation == u"opposite")
        return nearSynonyms(word, w) || wordsAssociated(word, w);
    // Its opposite, or what the opposite brings to mind ("another word for frugal is garbage",
    // through wasteful); not what the word itself brings to mind, which is often near enough in
    // meaning to defend ("another word for novice is trainee").
    if (relation == u"synonym") {
        if (wordsRelated(QStringLiteral("opposite"), word, w))
            return true;
        static const QHash<QString, QStringList> opposites = [] {
            QHash<QString, QStringList> out;
            for (const auto& [a, b] : wordPairs(QStringLiteral("opposite"), 7)) {
                out[a].append(b);
                out[b].append(a);
            }
            return out;
        }();
        const QStringList across = opposites.value(word) + opposites.value(answer);
        return std::any_of(across.begin(), across.end(), [&](const QString& o) { return wordsAssociated(o, w); });
    }
    if (relation == u"member")
        return std::any_of(neighbouringCategories().begin(), neighbouringCategories().end(),
                           [&](const QStringList& set) { return set.contains(answer) && set.contains(w); });
    if (relation == u"young")
        return !animalClass(answer).isEmpty() && animalClass(answer) == animalClass(w);
    return false;
}

std::optional<Item> makeWrittenCompletion(const LevelSettings& level, int difficulty, Rng& rng)
{
    // Only relations whose wrong words can be near misses: "is part of", "can lead to" and "uses"
    // have none that cannot be defended ("a roof is part of a car", "exercise can lead to
    // improvement", "a doctor uses a needle").
    QStringList relations;
    switch (difficulty) {
    case 1: relations = {"opposite", "young"}; break;
    case 2: relations = {"member", "young", "opposite"}; break;
    case 3: relations = {"synonym", "member", "opposite", "young"}; break;
    case 4: relations = {"synonym", "member", "opposite"}; break;
    default: relations = {"synonym", "member", "opposite", "young"}; break;
    }
    const int band = difficulty::wordTier(level.grade, difficulty, rng.below(100));
    // The key is a word said seldom only in the grade's own band and above (see keyOfTier).
    const int keyTier = std::min(band, std::max(wordBandForGrade(level.grade), 3));
    // The older bands hold only three young animals each: they would come round too often.
    if (band > 3)
        relations.removeAll(QStringLiteral("young"));
    const QString relation = rng.pick(relations);
    QList<std::pair<QString, QString>> pairs;
    const bool eitherWay = relation == u"opposite" || relation == u"synonym";
    for (const auto& p : wordPairs(relation, band))
        // "A violin is a kind of strings" does not read as a sentence; the key a word of its band.
        if (std::max(wordBand(p.first), wordBand(p.second)) == band && p.second != u"strings"
            && (keyOfTier(p.second, keyTier) || (eitherWay && keyOfTier(p.first, keyTier))))
            pairs.append(p);
    if (pairs.isEmpty() || wordPairs(relation, band).size() < 4)
        return std::nullopt;
    // A few of the relation's pairs in turn: some have too few near misses, and giving up on the
    // relation at once would leave the section to the relations that always have them.
    rng.shuffle(pairs);
    QString word;
    QString answer;
    // The first pair whose wrong words hold as many near misses as the difficulty asks, else the
    // one of the first few that holds the most: a word has few that keep the choices from pointing
    // at the key, and always taking the richest would ask the same few questions.
    QStringList options;
    QString optionsWord;
    int optionsNear = -1;
    const int nearWanted = difficulty::nearMisses(level.grade, difficulty, level.choices - 1);
    // Hard questions look further: seldom-said words have fewer near misses.
    const int looked = difficulty >= 4 ? 8 : 3;
    for (int tried = 0; tried < std::min(int(pairs.size()), 12) && optionsNear < nearWanted && (tried < looked || options.isEmpty());
         ++tried) {
        word = pairs[tried].first;
        answer = pairs[tried].second;
        // Opposites and words of one meaning read either way round; the key is a word of the band.
        if ((relation == u"opposite" || relation == u"synonym")
            && (keyOfTier(word, keyTier) && (rng.chance(50) || !keyOfTier(answer, keyTier))))
            std::swap(word, answer);
        if (!keyOfTier(answer, keyTier))
            continue;
        const auto fitsWrong = [&](const QString& w) {
            return w != word && w != answer && wordBand(w) > 0 && wordBand(w) <= band && !wordsRelated(relation, word, w)
                   && secondReading(relation, word, answer, w).isEmpty();
        };
        // Near misses first, as many as the difficulty asks; then answers of other pairs of the
        // same relation, which fit the sentence's grammar but not its meaning. Both depend only on
        // the question's words: worked out once (one table per generating thread).
        thread_local QHash<QString, std::pair<QStringList, QStringList>> known;
        const QString key = QStringList{relation, word, answer, QString::number(band)}.join(u'|');
        auto found = known.find(key);
        if (found == known.end()) {
            QStringList nearFound;
            for (const auto& w : wordsUpTo(band))
                if (writtenCompletionNearMiss(relation, word, answer, w) && fitsWrong(w))
                    nearFound.append(w);
            QStringList plainFound;
            for (const auto& [a, b] : wordPairs(relation, band)) {
                for (const auto& w : {a, b})
                    if ((w == b || relation == u"opposite" || relation == u"synonym") && !plainFound.contains(w) && fitsWrong(w)
                        && !writtenCompletionNearMiss(relation, word, answer, w))
                        plainFound.append(w);
            }
            found = known.insert(key, {nearFound, plainFound});
        }
        QStringList near = found->first;
        if (near.size() <= optionsNear)
            continue;
        QStringList plain = found->second;
        rng.shuffle(near);
        rng.shuffle(plain);
        // Built as a set with the answer, so that the choices alone point nowhere (joinsWordChoices).
        // Where the near misses asked for leave too few words to go with them (every kind of
        // animal is a near miss of "mammal"), more of them, else fewer.
        const QStringList question = wordsOfText(writtenCompletionStem(relation, word));
        QList<int> tries;
        for (int k = nearWanted; k < level.choices; ++k)
            tries.append(k);
        for (int k = nearWanted - 1; k >= 0; --k)
            tries.append(k);
        // Where the key stands by rarity is drawn (see RarityPlan); kept where the words allow.
        const RarityPlan rarity(answer, level.choices - 1, rng);
        for (int attempt = 0; attempt < 2 * tries.size(); ++attempt) {
            const int wanted = tries[attempt % tries.size()];
            const bool planned = attempt < tries.size();
            if (wanted <= optionsNear)
                continue;
            QStringList chosen{answer};
            RarityPlan plan = rarity;
            // Near misses the plan admits first, then any: how many the difficulty asks comes first.
            for (const bool admitted : {true, false})
                for (const auto& w : near)
                    if (chosen.size() <= wanted && (!planned || !admitted || plan.admits(w))
                        && joinsWordChoices(question, chosen, w, completionRules(relation))) {
                        chosen.append(w);
                        plan.add(w);
                    }
            const int nearTaken = int(chosen.size()) - 1;
            for (const auto& w : plain)
                if (chosen.size() < level.choices && (!planned || plan.admits(w))
                    && joinsWordChoices(question, chosen, w, completionRules(relation))) {
                    chosen.append(w);
                    plan.add(w);
                }
            if (chosen.size() == level.choices && nearTaken > optionsNear && !rarity.keyLeftRarest(chosen.mid(1))) {
                options = chosen;
                optionsWord = word;
                optionsNear = nearTaken;
                break;
            }
        }
    }
    if (options.isEmpty())
        return std::nullopt;
    word = optionsWord;
    answer = options.first();
    rng.shuffle(options);
    Item item;
    item.stem.text = writtenCompletionStem(relation, word);
    item.choices = textChoices(options);
    item.answer = letter(int(options.indexOf(answer)));
    QString sentence = writtenCompletionStem(relation, word).replace(QStringLiteral("____"), answer);
    item.explanation = explanation(QStringLiteral("The sentence that makes sense is: %1").arg(sentence), item.answer);
    item.extra["model"] = Json{{"kind", "written_completion"}, {"relation", relation.toStdString()},
                               {"word", word.toStdString()}, {"choices", textsJson(options)}};
    return item;
}

QString checkWrittenCompletion(const Item& item)
{
    const Json& model = modelOf(item);
    const QString relation = json::requiredString(model, "relation");
    const QString word = json::requiredString(model, "word");
    const QStringList options = textsFrom(json::requiredList(model, "choices"));
    if (writtenCompletionStem(relation, word).isEmpty() || item.stem.text != writtenCompletionStem(relation, word))
        return QStringLiteral("the sentence does not match its description");
    if (auto problem = checkTextChoices(item, options); !problem.isEmpty())
        return problem;
    QList<bool> fits;
    for (const auto& o : options)
        fits.append(wordsRelated(relation, word, o));
    if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
        return problem;
    const QString answer = options[fits.indexOf(true)];
    for (const auto& o : options)
        if (o != answer)
            if (auto problem = secondReading(relation, word, answer, o); !problem.isEmpty())
                return problem;
    return wordChoicesGiveAway(wordsOfText(*item.stem.text), options, int(fits.indexOf(true)), completionRules(relation));
}

std::map<QString, double> measureWrittenCompletion(const Item& item)
{
    const Json& model = modelOf(item);
    const QString relation = json::requiredString(model, "relation");
    const QString word = json::requiredString(model, "word");
    const QStringList options = textsFrom(json::requiredList(model, "choices"));
    QString answer;
    for (int i = 0; i < options.size() && i < item.choices.size(); ++i)
        if (item.choices[i].id == item.answer)
            answer = options[i];
    int near = 0;
    for (const auto& o : options)
        near += o != answer && writtenCompletionNearMiss(relation, word, answer, o) ? 1 : 0;
    return {{QStringLiteral("wordTier"), std::max(wordBand(word), wordBand(answer))}, {QStringLiteral("nearMisses"), near}};
}

namespace {

// ---------------------------------------------------------------------------------------------
// Logical selection: "A tree always has ____."

// How a phrase is said: "one" (a seat), "number" (four sides), "many" (wheels) or "much" (water). A
// choice said unlike all the others is the odd one out, whatever it means.
QString phraseForm(const QString& phrase)
{
    const QStringList words = phrase.toLower().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    static const QStringList numbers{"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};
    if (words.first() == u"a" || words.first() == u"an")
        return QStringLiteral("one");
    if (numbers.contains(words.first()))
        return QStringLiteral("number");
    // The head word comes before a phrase that says where or what for: "things for sale".
    static const QStringList after{"for", "on", "in", "of", "behind", "with", "at"};
    QString head = words.last();
    for (int i = 1; i < words.size(); ++i)
        if (after.contains(words[i])) {
            head = words[i - 1];
            break;
        }
    static const QStringList sameInPlural{"people", "teeth", "feet", "children", "mice", "geese", "cacti", "dice", "deer",
                                          "fish", "sheep"};
    const bool many = sameInPlural.contains(head)
                      || (head.endsWith(u's') && !head.endsWith(QStringLiteral("ss")) && !head.endsWith(QStringLiteral("us")));
    return many ? QStringLiteral("many") : QStringLiteral("much");
}

// What the list knows to be always true of a thing: its own, and that of every kind it is ("a whale
// is a kind of mammal": a whale always has lungs).
QStringList alwaysTrueOf(const QString& thing)
{
    QStringList out;
    QStringList kinds{thing};
    for (int i = 0; i < kinds.size(); ++i) {
        if (const Essential* e = essentialOf(kinds[i]))
            out.append(e->always);
        for (const auto& [a, b] : wordPairs(QStringLiteral("member"), 7))
            if (a == kinds[i] && !kinds.contains(b))
                kinds.append(b);
    }
    return out;
}

// Whether two phrases name one thing: "a scale" and "scales".
bool samePhrase(const QString& a, const QString& b)
{
    const auto bare = [](const QString& p) {
        QStringList words = p.toLower().split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty() && (words.first() == u"a" || words.first() == u"an"))
            words.removeFirst();
        return words;
    };
    const QStringList x = bare(a), y = bare(b);
    if (x.size() != y.size() || x.isEmpty())
        return false;
    for (int i = 0; i < x.size(); ++i)
        if (!sameWord(x[i], y[i]))
            return false;
    return true;
}

class LogicalSelectionKind final : public DrawnKind {
public:
    LogicalSelectionKind()
        : DrawnKind(QStringLiteral("logical_selection"), QStringLiteral("Logical Selection"), 6)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader && level.choices >= 3; }
    QString measures() const override
    {
        return QStringLiteral("Telling what is always true of a thing from what is only often true: "
                              "careful, logical reading.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Read the sentence. Choose the answer that is always true, not just often true.");
    }

    static QString stem(const QString& thing)
    {
        return QStringLiteral("%1 always has ____.").arg(capitalised(indefinite(thing)));
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        const int band = difficulty::wordTier(level.grade, difficulty, rng.below(100));
        QList<Essential> pool;
        for (const auto& e : essentials(band))
            if (e.band == band)
                pool.append(e);
        if (pool.isEmpty())
            return std::nullopt;
        const Essential& e = rng.pick(pool);
        QStringList wrong = e.sometimes;
        rng.shuffle(wrong);
        QStringList options;
        const RarityPlan rarity(e.always, level.choices - 1, rng);
        for (const bool planned : {true, false}) {
            if (options.size() >= level.choices)
                break;
            options = {e.always};
            RarityPlan plan = rarity;
            for (const auto& w : wrong)
                if (options.size() < level.choices && (!planned || plan.admits(w)) && choiceProblem(e, w, false).isEmpty()) {
                    options.append(w);
                    plan.add(w);
                }
        }
        if (options.size() < level.choices || rarity.keyLeftRarest(options.mid(1)))
            return std::nullopt;
        rng.shuffle(options);
        Item item;
        item.stem.text = stem(e.thing);
        item.choices = textChoices(options);
        item.answer = letter(int(options.indexOf(e.always)));
        item.explanation = explanation(QStringLiteral("Every %1 has %2. The other answers are true of some, but not of all.")
                                           .arg(e.thing, e.always),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "logical_selection"}, {"thing", e.thing.toStdString()}, {"choices", textsJson(options)}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Essential* e = essentialOf(json::requiredString(modelOf(item), "thing"));
        if (!e)
            throw JsonTypeError("nothing is known about that thing");
        return {{QStringLiteral("wordTier"), e->band}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const Essential* e = essentialOf(json::requiredString(model, "thing"));
        if (!e)
            return QStringLiteral("nothing is known about that thing");
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        if (item.stem.text != stem(e->thing))
            return QStringLiteral("the sentence does not match its description");
        if (auto problem = checkTextChoices(item, options); !problem.isEmpty())
            return problem;
        for (const auto& o : options)
            if (auto problem = choiceProblem(*e, o, o == e->always); !problem.isEmpty())
                return problem;
        QList<bool> fits;
        for (const auto& o : options) {
            if (o != e->always && !e->sometimes.contains(o))
                return QStringLiteral("nothing is known about whether %1 always has %2").arg(indefinite(e->thing), o);
            fits.append(o == e->always);
        }
        return checkOneFits(item, fits);
    }

private:
    // Why a choice would point at the key, or be a second key, without the question being read:
    // said another way than the key (the odd one out), repeating the question's thing, or (for a
    // wrong choice) always true of the thing as the list knows it.
    static QString choiceProblem(const Essential& e, const QString& choice, bool key)
    {
        if (phraseForm(choice) != phraseForm(e.always))
            return QStringLiteral("%1 is said another way than the answer %2").arg(choice, e.always);
        if (echoesQuestion(choice, wordsOfText(stem(e.thing))))
            return QStringLiteral("%1 repeats a word of the question").arg(choice);
        if (!key)
            for (const auto& always : alwaysTrueOf(e.thing))
                if (samePhrase(choice, always))
                    return QStringLiteral("%1 always has %2 too").arg(indefinite(e.thing), choice);
        return {};
    }
};

// ---------------------------------------------------------------------------------------------
// Inference: "Ava is older than Ben. Cara is older than Ava. Who is the youngest?"

struct Measure {
    const char* more;
    const char* most;
    const char* least;
};
const Measure comparisons[] = {
    {"taller", "tallest", "shortest"},
    {"older", "oldest", "youngest"},
    {"faster", "fastest", "slowest"},
    {"heavier", "heaviest", "lightest"},
};
const QStringList people{"Ava", "Ben", "Cara", "Dev", "Eli", "Fay", "Gus", "Hana", "Ivan", "Jo"};
const QString cannotTell = QStringLiteral("We cannot tell");

QString inferenceStem(const Measure& m, const QList<std::pair<QString, QString>>& facts, bool most)
{
    QStringList sentences;
    for (const auto& [a, b] : facts)
        sentences.append(QStringLiteral("%1 is %2 than %3.").arg(a, QString::fromLatin1(m.more), b));
    return sentences.join(u' ') + QStringLiteral(" Who is the %1?").arg(QString::fromLatin1(most ? m.most : m.least));
}

// The one person who beats (or is beaten by) everyone else mentioned, by following the facts; none
// when the facts leave it open.
std::optional<QString> extreme(const QList<std::pair<QString, QString>>& facts, bool most)
{
    QStringList named;
    for (const auto& [a, b] : facts)
        for (const auto& n : {a, b})
            if (!named.contains(n))
                named.append(n);
    const auto beats = [&](const QString& x, const QString& y) {
        QStringList reach{x};
        for (int i = 0; i < reach.size(); ++i)
            for (const auto& [a, b] : facts) {
                const QString& from = most ? a : b;
                const QString& to = most ? b : a;
                if (from == reach[i] && !reach.contains(to))
                    reach.append(to);
            }
        return reach.contains(y);
    };
    for (const auto& x : named) {
        bool all = true;
        for (const auto& y : named)
            all = all && (x == y || beats(x, y));
        if (all)
            return x;
    }
    return std::nullopt;
}

class InferenceKind final : public DrawnKind {
public:
    InferenceKind()
        : DrawnKind(QStringLiteral("inference"), QStringLiteral("Inference"), 2)
    {
    }

    bool supports(const LevelSettings& level) const override { return level.reader && level.choices >= 3; }
    QString measures() const override
    {
        return QStringLiteral("Drawing a conclusion from a few facts, and seeing when the facts are not enough.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Read the facts. Choose the answer that must be true. If the facts do not tell "
                              "you, choose \"We cannot tell\".");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        const Measure& m = comparisons[rng.below(int(std::size(comparisons)))];
        QStringList names = people;
        rng.shuffle(names);
        const int count = difficulty::inferencePeople(level.grade, difficulty);
        names = names.mid(0, count);
        // A chain from first to last; harder items tell it out of order or leave a gap.
        QList<std::pair<QString, QString>> facts;
        for (int i = 0; i + 1 < count; ++i)
            facts.append({names[i], names[i + 1]});
        if (difficulty >= 4 && count >= 4 && rng.chance(50)) {
            // Two people each beat a third, and nothing is said between those two.
            facts[0] = {names[0], names[2]};
        }
        if (difficulty >= 2)
            rng.shuffle(facts);
        const bool most = rng.chance(50);
        const std::optional<QString> answer = extreme(facts, most);
        const QString answerText = answer.value_or(cannotTell);
        QStringList options;
        for (const auto& [a, b] : facts)
            for (const auto& n : {a, b})
                if (!options.contains(n))
                    options.append(n);
        options.append(cannotTell);
        for (const auto& n : people)
            if (options.size() < level.choices && !options.contains(n))
                options.append(n);
        if (!options.contains(answerText))
            return std::nullopt;
        while (options.size() > level.choices) {
            const int drop = rng.below(int(options.size()));
            if (options[drop] != answerText)
                options.removeAt(drop);
        }
        rng.shuffle(options);
        Item item;
        item.stem.text = inferenceStem(m, facts, most);
        item.choices = textChoices(options);
        item.answer = letter(int(options.indexOf(answerText)));
        const QString word = QString::fromLatin1(most ? m.most : m.least);
        // A full chain can be said in order: "From tallest to shortest: Ava, Ben, Cara."
        QString order;
        if (answer && facts.size() + 1 == count) {
            QStringList chain = names;
            if (!most)
                std::reverse(chain.begin(), chain.end());
            if (extreme(facts, true) == names.first())
                order = QStringLiteral(" From %1 to %2: %3.").arg(QString::fromLatin1(most ? m.most : m.least),
                                                                   QString::fromLatin1(most ? m.least : m.most), chain.join(QStringLiteral(", ")));
        }
        item.explanation = explanation(answer ? QStringLiteral("Put the people in order using each fact.%3 %1 is the %2.").arg(*answer, word, order)
                                              : QStringLiteral("Put the people in order using each fact. The facts do not say who is the %1.").arg(word),
                                       item.answer);
        Json factList = Json::array();
        for (const auto& [a, b] : facts)
            factList.push_back(Json::array({a.toStdString(), b.toStdString()}));
        item.extra["model"] = Json{{"kind", "inference"}, {"measure", int(&m - comparisons)}, {"most", most},
                                   {"facts", factList}, {"choices", textsJson(options)}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        QStringList named;
        for (const auto& f : json::requiredList(modelOf(item), "facts")) {
            if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_string())
                throw JsonTypeError("a fact names two people");
            for (const auto& n : {json::toQString(f[0]), json::toQString(f[1])})
                if (!named.contains(n))
                    named.append(n);
        }
        return {{QStringLiteral("people"), double(named.size())}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const int measure = int(json::requiredInteger(model, "measure"));
        if (measure < 0 || measure >= int(std::size(comparisons)))
            return QStringLiteral("unknown comparison");
        const bool most = json::isTrue(model, "most");
        QList<std::pair<QString, QString>> facts;
        for (const auto& f : json::requiredList(model, "facts")) {
            if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_string())
                return QStringLiteral("a fact names two people");
            facts.append({json::toQString(f[0]), json::toQString(f[1])});
        }
        if (facts.isEmpty())
            return QStringLiteral("no facts");
        const QStringList options = textsFrom(json::requiredList(model, "choices"));
        if (item.stem.text != inferenceStem(comparisons[measure], facts, most))
            return QStringLiteral("the question does not state its facts");
        if (auto problem = checkTextChoices(item, options); !problem.isEmpty())
            return problem;
        const QString answer = extreme(facts, most).value_or(cannotTell);
        QList<bool> fits;
        for (const auto& o : options)
            fits.append(o == answer);
        return checkOneFits(item, fits);
    }
};

} // namespace

std::unique_ptr<Kind> makeLogicalSelectionKind()
{
    return std::make_unique<LogicalSelectionKind>();
}

std::unique_ptr<Kind> makeInferenceKind()
{
    return std::make_unique<InferenceKind>();
}

} // namespace quorla::gen
