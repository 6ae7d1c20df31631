// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/words.h"

#include "generators/giveaways.h"
#include "generators/lexicon.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorla::gen {

// Parses a text table of graded words once and answers questions about how words relate, at which
// band they first appear and which groups they share. The first query that needs the table calls
// list(), which splits it into pairs, groups, essentials, associations and bands, then joins
// synonyms into families. Two lookup tables are derived from that result on first use: one by
// relation for wordsRelated, one by word for wordsTied. The results live in function-local statics
// and are only read afterwards. A line with a wrong field count or an unknown relation surfaces as
// std::logic_error from the query that triggered the load.
extern const char* const wordTable;

namespace {

struct Pair {
    QString relation;
    int band;
    QString a;
    QString b;
};

struct WordList {
    QList<Pair> pairs;
    QList<WordGroup> groups;
    QList<Essential> essentials;
    /** What each word brings to mind. */
    QHash<QString, QStringList> associations;
    QHash<QString, int> bands;
    /** Each word's sorts: parts of speech, or for nouns the sort of thing. */
    QHash<QString, QStringList> sorts;
    /** Each word's family of words meaning the same; the family's first word names it. */
    QHash<QString, QString> family;

    // A word without an entry counts as its own family, so words outside the table can be compared
    // too.
    QString familyOf(const QString& w) const { return family.value(w, w); }
};

// The graded lexicon the build makes, when it can be read: the hand-typed table alone still makes
// every kind, so a program without the file degrades to easier words instead of failing.
const Lexicon* lexicon()
{
    return Lexicon::sharedOrNone();
}

// How rare a word is, as a band of the table: a word said less than once in a million words and not
// on the familiar-word list belongs to the oldest band whatever the table says (a typed band only
// ever rises).
int rarenessBand(const QString& word)
{
    const Lexicon* lex = lexicon();
    const auto zipf = lex ? lex->zipf(word) : std::nullopt;
    return zipf && *zipf < 3.0 && !lex->onFamiliarList(word) ? 7 : 3;
}

// Words the lexicon may add on its own: a plain word a child of some reading band knows, not chiefly a
// name, not blocked (the lexicon leaves blocked words out); from the database, also with one reading
// only (our own list's pairs are read for their one sense by hand).
std::optional<int> lexiconWordBand(const Lexicon& lex, const QString& word, bool own)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z]{3,}$"));
    const auto zipf = lex.zipf(word);
    if (!zipf || !plain.match(word).hasMatch() || lex.mostlyName(word) || *zipf < (own ? 2.3 : 2.8)
        || (!own && (lex.hasSecondReading(word) || lex.partsOfSpeech(word).size() > 1)))
        return std::nullopt;
    if (*zipf >= 4.0)
        return lex.onFamiliarList(word) ? 3 : 5;
    return *zipf >= 3.3 ? 5 : 7;
}

// "happy" and "unhappy", "merciful" and "merciless": the opposite is the word itself with a prefix
// or the other ending, which asks nothing.
bool prefixedOpposite(const QString& a, const QString& b)
{
    for (const auto& prefix : {"un", "in", "im", "il", "ir", "dis", "non"})
        if (a == QLatin1String(prefix) + b || b == QLatin1String(prefix) + a)
            return true;
    const auto stem = [](const QString& w) {
        return w.endsWith(QStringLiteral("ful")) ? w.chopped(3) : w.endsWith(QStringLiteral("less")) ? w.chopped(4) : QString();
    };
    return !stem(a).isEmpty() && stem(a) == stem(b);
}

// Opposite pairs of the lexical database that read badly as a question for a child: not opposites in
// everyday speech, adult matters, slang, or one of several opposites that would all fit.
const QSet<QString>& unfitOpposites()
{
    static const QSet<QString> pairs{
        "antiseptic|septic", "bisexual|homosexual", "intoxicated|sober", "instrumental|vocal",
        "international|national", "local|national", "hungry|thirsty", "gutless|gutsy", "all|some",
        "convict|exonerate", "credible|unbelievable", "delicate|rugged", "brave|fearful", "afraid|fearless",
        "earthly|heavenly", "hateful|lovable", "forget|recollect", "forget|recall", "fragrant|stinky",
        "bad|good", "alive|dead", "mental|physical", "download|upload", "meaningful|meaningless",
        "constructive|destructive", "inward|outward", "coastal|inland", "frivolous|serious", "glad|sad",
    };
    return pairs;
}

// Adjective and verb pairs from the lexicon: its opposites (the database's direct opposites and our
// own), and words of one meaning where both mean the same in the sense they share an opposite by, or
// that our own list joins. Each pair takes the band of its rarer word.
void addLexiconPairs(QList<Pair>& pairs, QHash<QString, QStringList>& sorts)
{
    const Lexicon* lex = lexicon();
    if (!lex)
        return;
    QSet<QString> known;
    for (const auto& p : pairs)
        known.insert(p.relation + u'|' + std::min(p.a, p.b) + u'|' + std::max(p.a, p.b));
    const auto add = [&](const QString& relation, const QString& a, const QString& b, PartOfSpeech pos, bool own) {
        const QString key = relation + u'|' + std::min(a, b) + u'|' + std::max(a, b);
        if (a == b || known.contains(key))
            return;
        const auto bandA = lexiconWordBand(*lex, a, own);
        const auto bandB = lexiconWordBand(*lex, b, own);
        if (!bandA || !bandB || !lex->partsOfSpeech(a).contains(pos) || !lex->partsOfSpeech(b).contains(pos))
            return;
        if (relation == u"opposite"
            && (prefixedOpposite(a, b) || unfitOpposites().contains(std::min(a, b) + u'|' + std::max(a, b))))
            return;
        known.insert(key);
        pairs.append(Pair{relation, std::max(*bandA, *bandB), a, b});
        const QString sort = pos == PartOfSpeech::adjective ? QStringLiteral("adjective") : QStringLiteral("verb");
        for (const auto& w : {a, b})
            if (!sorts[w].contains(sort))
                sorts[w].append(sort);
    };
    for (const auto pos : {PartOfSpeech::adjective, PartOfSpeech::verb})
        for (const auto band : {WordBand::kTo2, WordBand::grades3to4, WordBand::grades5to6, WordBand::grades7to8})
            for (const auto& word : lex->words(band, pos)) {
                const QStringList opposites = lex->antonyms(word);
                for (const auto& other : opposites)
                    if (word < other)
                        add(QStringLiteral("opposite"), word, other, pos, false);
                for (const auto& other : lex->synonyms(word)) {
                    if (word > other || !lex->synonyms(other).contains(word))
                        continue;
                    const QStringList theirs = lex->antonyms(other);
                    // "proud" shares "humble" with "arrogant", but is as often glad of a thing done well.
                    if (std::any_of(opposites.begin(), opposites.end(), [&](const QString& o) { return theirs.contains(o); })
                        && !(std::min(word, other) == u"arrogant" && std::max(word, other) == u"proud"))
                        add(QStringLiteral("synonym"), word, other, pos, false);
                }
            }
    // Our own pairs as an adjective or a verb, whichever both words are.
    for (const auto& [relation, own] : {std::pair{QStringLiteral("opposite"), WordRelation::antonym},
                                        std::pair{QStringLiteral("synonym"), WordRelation::synonym}})
        for (const auto& [a, b] : lex->pairs(own))
            for (const auto pos : {PartOfSpeech::adjective, PartOfSpeech::verb})
                if (lex->partsOfSpeech(a).contains(pos) && lex->partsOfSpeech(b).contains(pos)) {
                    add(relation, a, b, pos, true);
                    break;
                }
}

const WordList& list()
{
    static const WordList words = [] {
        WordList l;
        const auto note = [&](const QString& w, int band) {
            auto it = l.bands.find(w);
            if (it == l.bands.end() || *it > band)
                l.bands.insert(w, band);
        };
        for (const QString& line : QString::fromUtf8(wordTable).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'|');
            if (f[0] == u"sort" && f.size() == 3) {
                for (const auto& w : f[2].split(u','))
                    if (!l.sorts[w].contains(f[1]))
                        l.sorts[w].append(f[1]);
                continue;
            }
            if (f.size() < 4)
                throw std::logic_error("word table line with a wrong number of fields: " + line.toStdString());
            const int band = f[1].toInt();
            if (f[0] == u"always") {
                if (f.size() != 5)
                    throw std::logic_error("word table line with a wrong number of fields: " + line.toStdString());
                Essential e{f[2], band, f[3], f[4].split(u',')};
                note(e.thing, band);
                note(e.always, band);
                for (const auto& w : e.sometimes)
                    note(w, band);
                l.essentials.append(e);
                continue;
            }
            if (f.size() != 4)
                throw std::logic_error("word table line with a wrong number of fields: " + line.toStdString());
            if (f[0] == u"assoc") {
                const QStringList brought = f[3].split(u',');
                note(f[2], band);
                for (const auto& w : brought)
                    note(w, band);
                l.associations[f[2]] += brought;
                continue;
            }
            if (f[0] == u"group") {
                WordGroup g{f[2], band, f[3].split(u',')};
                for (const auto& w : g.words)
                    note(w, band);
                l.groups.append(g);
                continue;
            }
            if (!wordRelations().contains(f[0]))
                throw std::logic_error("unknown word relation: " + line.toStdString());
            l.pairs.append(Pair{f[0], band, f[2], f[3]});
            note(f[2], band);
            note(f[3], band);
        }
        addLexiconPairs(l.pairs, l.sorts);
        // A pair is as old as its rarer word, by the table or by how seldom the word is said.
        for (auto& p : l.pairs) {
            p.band = std::max({p.band, rarenessBand(p.a), rarenessBand(p.b)});
            note(p.a, p.band);
            note(p.b, p.band);
        }
        for (auto it = l.bands.begin(); it != l.bands.end(); ++it)
            *it = std::max(*it, rarenessBand(it.key()));
        // A thing's facts are asked in the band of their rarest word.
        for (auto& e : l.essentials) {
            e.band = std::max({e.band, l.bands.value(e.thing), l.bands.value(e.always)});
            for (const auto& w : e.sometimes)
                e.band = std::max(e.band, l.bands.value(w));
        }
        // Families of words that mean the same, joined through shared members.
        const std::function<QString(const QString&)> root = [&](const QString& w) -> QString {
            const QString up = l.family.value(w, w);
            return up == w ? w : root(up);
        };
        for (const auto& p : l.pairs)
            if (p.relation == u"synonym") {
                const QString ra = root(p.a), rb = root(p.b);
                if (ra != rb)
                    l.family.insert(rb, ra);
            }
        QHash<QString, QString> flat;
        for (auto it = l.bands.constBegin(); it != l.bands.constEnd(); ++it)
            flat.insert(it.key(), root(it.key()));
        l.family = flat;
        return l;
    }();
    return words;
}

} // namespace

const QStringList& wordRelations()
{
    static const QStringList relations{"opposite", "synonym", "member", "part", "tool", "young", "cause", "degree", "sequence"};
    return relations;
}

// Grades below 5 give 3 and grades above 8 give 7. Grade 6 fails the first test, passes the second
// and gives 5.
int wordBandForGrade(int grade)
{
    return grade >= 7 ? 7 : grade >= 5 ? 5 : 3;
}

bool keyOfTier(const QString& word, int tier)
{
    const Lexicon* lex = lexicon();
    const auto zipf = lex ? lex->zipf(word) : std::nullopt;
    if (!zipf)
        return true;
    // The everyday words of the youngest readers ("big", "dog") are asked, not given as keys.
    if (tier <= 3)
        return *zipf < 4.9;
    return tier >= 7 ? *zipf < 3.4 : *zipf < 3.9;
}

int wordBand(const QString& word)
{
    return list().bands.value(word, 0);
}

// Filters by the band of the pair's own line, not by the bands of its words, and keeps table
// order. Synonym families are not expanded here.
QList<std::pair<QString, QString>> wordPairs(const QString& relation, int maxBand)
{
    QList<std::pair<QString, QString>> out;
    for (const auto& p : list().pairs)
        if (p.relation == relation && p.band <= maxBand)
            out.append({p.a, p.b});
    return out;
}

namespace {

// The listed pairs by relation, looked up rather than searched: opposites by the families of
// their words, both ways round; the other relations as listed.
const QHash<QString, QSet<std::pair<QString, QString>>>& pairIndex()
{
    static const QHash<QString, QSet<std::pair<QString, QString>>> index = [] {
        const WordList& l = list();
        QHash<QString, QSet<std::pair<QString, QString>>> out;
        for (const auto& p : l.pairs) {
            if (p.relation == u"opposite") {
                const QString fa = l.familyOf(p.a), fb = l.familyOf(p.b);
                // Stored under family names: if big heads large and small heads little, the pair
                // big/small also answers for large/little, since both lookups become {big, small}.
                out[p.relation].insert({fa, fb});
                out[p.relation].insert({fb, fa});
            } else {
                out[p.relation].insert({p.a, p.b});
            }
        }
        return out;
    }();
    return index;
}

} // namespace

namespace {

// What the lexicon joins a word to, by one of the ways the checks ask, gathered once per word (the
// checks ask about every candidate word of every draw): one table per generating thread.
enum class LexiconTie { opposite, meaning, kind, part, other, degree, tool, young, cause, sequence };

const QSet<QString>& lexiconTies(const QString& word, LexiconTie tie)
{
    thread_local std::array<QHash<QString, QSet<QString>>, 10> tables;
    auto& table = tables[std::size_t(tie)];
    if (const auto found = table.constFind(word); found != table.constEnd())
        return *found;
    QSet<QString> out;
    const Lexicon* lex = lexicon();
    const auto both = [&](WordRelation relation) {
        for (const auto& w : lex->related(word, relation))
            out.insert(w);
        for (const auto& w : lex->relatedFrom(word, relation))
            out.insert(w);
    };
    if (lex) {
        switch (tie) {
        case LexiconTie::opposite: both(WordRelation::antonym); break;
        case LexiconTie::meaning:
            both(WordRelation::synonym);
            both(WordRelation::similar);
            break;
        case LexiconTie::kind:
            for (const auto& w : lex->related(word, WordRelation::kindOf))
                out.insert(w);
            break;
        case LexiconTie::part:
            for (const auto& w : lex->related(word, WordRelation::partOf))
                out.insert(w);
            for (const auto& w : lex->relatedFrom(word, WordRelation::hasPart))
                out.insert(w);
            break;
        case LexiconTie::other:
            for (const auto relation : {WordRelation::antonym, WordRelation::partOf, WordRelation::hasPart, WordRelation::derived,
                                        WordRelation::tool, WordRelation::young, WordRelation::cause, WordRelation::sequence,
                                        WordRelation::alwaysHas})
                both(relation);
            break;
        case LexiconTie::degree:
        case LexiconTie::tool:
        case LexiconTie::young:
        case LexiconTie::cause:
        case LexiconTie::sequence: {
            static const QHash<LexiconTie, WordRelation> own{
                {LexiconTie::degree, WordRelation::degree}, {LexiconTie::tool, WordRelation::tool},
                {LexiconTie::young, WordRelation::young},   {LexiconTie::cause, WordRelation::cause},
                {LexiconTie::sequence, WordRelation::sequence}};
            for (const auto& w : lex->related(word, own.value(tie)))
                out.insert(w);
            break;
        }
        }
    }
    out.remove(word);
    return *table.insert(word, out);
}

// Whether the lexicon joins the words so in any sense a child knows: a second reading the table
// does not list ("a robin is a kind of animal" beside "of bird") still fits the question.
bool lexiconRelated(const QString& relation, const QString& a, const QString& b)
{
    if (relation == u"opposite")
        return lexiconTies(a, LexiconTie::opposite).contains(b);
    if (relation == u"synonym")
        return lexiconTies(a, LexiconTie::meaning).contains(b);
    if (relation == u"member")
        return lexiconTies(a, LexiconTie::kind).contains(b);
    if (relation == u"part")
        return lexiconTies(a, LexiconTie::part).contains(b);
    // Our own list's relations, as the lexicon carries them ("stingy" is a stronger "frugal").
    static const QHash<QString, LexiconTie> own{{"degree", LexiconTie::degree},   {"tool", LexiconTie::tool},
                                                {"young", LexiconTie::young},     {"cause", LexiconTie::cause},
                                                {"sequence", LexiconTie::sequence}};
    const auto found = own.constFind(relation);
    return found != own.constEnd() && lexiconTies(a, *found).contains(b);
}

} // namespace

bool wordsRelated(const QString& relation, const QString& a, const QString& b)
{
    if (a == b)
        return false;
    const WordList& l = list();
    if (lexiconRelated(relation, a, b))
        return true;
    if (relation == u"synonym")
        return l.bands.contains(a) && l.familyOf(a) == l.familyOf(b);
    const auto found = pairIndex().constFind(relation);
    if (found == pairIndex().constEnd())
        return false;
    if (relation == u"opposite")
        return found->contains({l.familyOf(a), l.familyOf(b)});
    return found->contains({a, b});
}

QList<WordGroup> wordGroups(int maxBand)
{
    QList<WordGroup> out;
    for (const auto& g : list().groups)
        if (g.band <= maxBand)
            out.append(g);
    return out;
}

bool oneFamily(const QStringList& words)
{
    // The groups each word stands in, looked up rather than searched.
    static const QHash<QString, QSet<int>> groupsOf = [] {
        QHash<QString, QSet<int>> out;
        const auto& groups = list().groups;
        for (int i = 0; i < groups.size(); ++i)
            for (const auto& w : groups[i].words)
                out[w].insert(i);
        return out;
    }();
    if (words.isEmpty())
        return !list().groups.isEmpty();
    QSet<int> common = groupsOf.value(words.first());
    for (qsizetype i = 1; i < words.size() && !common.isEmpty(); ++i)
        common.intersect(groupsOf.value(words[i]));
    return !common.isEmpty();
}

QList<Essential> essentials(int maxBand)
{
    QList<Essential> out;
    for (const auto& e : list().essentials)
        if (e.band <= maxBand)
            out.append(e);
    return out;
}

// The first entry for the thing wins. The pointer leads into the static list, so the caller must
// not delete it.
const Essential* essentialOf(const QString& thing)
{
    for (const auto& e : list().essentials)
        if (e.thing == thing)
            return &e;
    return nullptr;
}

QStringList wordsUpTo(int maxBand)
{
    // Asked for in every draw: made once per band.
    static const std::array<QStringList, 8> byBand = [] {
        std::array<QStringList, 8> out;
        for (int band = 0; band < int(out.size()); ++band) {
            for (auto it = list().bands.constBegin(); it != list().bands.constEnd(); ++it)
                if (*it <= band)
                    out[std::size_t(band)].append(it.key());
            out[std::size_t(band)].sort();
        }
        return out;
    }();
    return byBand[std::size_t(std::clamp(maxBand, 0, int(byBand.size()) - 1))];
}

namespace {

// Every word's ties by any relation, either way round, with the families of words meaning the same
// taken in as wordsRelated takes them: built once from the pairs.
const QHash<QString, QSet<QString>>& ties()
{
    static const QHash<QString, QSet<QString>> index = [] {
        const WordList& l = list();
        QHash<QString, QStringList> members;
        for (auto it = l.family.constBegin(); it != l.family.constEnd(); ++it)
            members[it.value()].append(it.key());
        const auto familyMembers = [&](const QString& w) {
            const QStringList found = members.value(l.familyOf(w));
            return found.isEmpty() ? QStringList{w} : found;
        };
        QHash<QString, QSet<QString>> out;
        const auto join = [&](const QString& a, const QString& b) {
            if (a != b) {
                out[a].insert(b);
                out[b].insert(a);
            }
        };
        for (const auto& p : l.pairs) {
            // Opposites tie each member of one family to each member of the other, so two families
            // of two give four ties. For synonyms one family is enough, as both words of the pair
            // already belong to it.
            if (p.relation == u"opposite" || p.relation == u"synonym") {
                const QStringList as = familyMembers(p.a);
                for (const auto& x : as) {
                    if (p.relation == u"synonym") {
                        for (const auto& y : as)
                            join(x, y);
                    } else {
                        for (const auto& y : familyMembers(p.b))
                            join(x, y);
                    }
                }
            } else {
                // Other relations tie just the two listed words; their synonyms are left out, as
                // in wordsRelated.
                join(p.a, p.b);
            }
        }
        return out;
    }();
    return index;
}

} // namespace

bool wordsTied(const QString& a, const QString& b)
{
    const auto found = ties().constFind(a);
    if (found != ties().constEnd() && found->contains(b))
        return true;
    // The lexicon's ties by another relation than meaning or kind: part and whole, one word made from
    // the other, and our own lists' (a tool, what a young one becomes, a cause, what comes next).
    return lexiconTies(a, LexiconTie::other).contains(b);
}

bool wordsAssociated(const QString& a, const QString& b)
{
    return list().associations.value(a).contains(b) || list().associations.value(b).contains(a);
}

bool shareGroup(const QString& a, const QString& b)
{
    // The inequality matters because oneFamily({a, a}) holds for any grouped word.
    return a != b && oneFamily({a, b});
}

QStringList wordSorts(const QString& word)
{
    return list().sorts.value(word);
}

namespace {

bool pluralOf(const QString& many, const QString& one)
{
    static const QHash<QString, QString> irregular{
        {"mouse", "mice"}, {"foot", "feet"},   {"tooth", "teeth"}, {"child", "children"}, {"goose", "geese"},
        {"person", "people"}, {"man", "men"}, {"woman", "women"}, {"cactus", "cacti"},  {"ox", "oxen"},
    };
    if (irregular.value(one) == many)
        return true;
    if (many == one + u's' || many == one + QStringLiteral("es"))
        return true;
    if (one.endsWith(u'y') && many == one.chopped(1) + QStringLiteral("ies"))
        return true;
    if (one.endsWith(u'f') && many == one.chopped(1) + QStringLiteral("ves"))
        return true;
    return one.endsWith(QStringLiteral("fe")) && many == one.chopped(2) + QStringLiteral("ves");
}

} // namespace

bool sameWord(const QString& a, const QString& b)
{
    const QString x = a.toLower(), y = b.toLower();
    return x == y || pluralOf(x, y) || pluralOf(y, x);
}

QStringList wordsOfText(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[a-z]+)?"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured().toLower());
    return words;
}

bool echoesQuestion(const QString& choice, const QStringList& questionWords)
{
    const QStringList words = wordsOfText(choice);
    return !words.isEmpty() && std::all_of(words.begin(), words.end(), [&](const QString& w) {
        return std::any_of(questionWords.begin(), questionWords.end(), [&](const QString& q) { return sameWord(w, q); });
    });
}

bool nearSynonyms(const QString& a, const QString& b)
{
    // wordsRelated takes in the lexicon's words of one sense and its similar words.
    return a != b
           && (wordsRelated(QStringLiteral("synonym"), a, b) || wordsRelated(QStringLiteral("degree"), a, b)
               || wordsRelated(QStringLiteral("degree"), b, a));
}

bool closeThroughOne(const QString& a, const QString& b)
{
    const Lexicon* lex = lexicon();
    if (!lex || a == b)
        return false;
    // Asked for every candidate word of every draw: remembered, one table per generating thread.
    thread_local QHash<QString, bool> known;
    const QString key = a + u'|' + b;
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    // Through a word of one sense or a near one, to a word our own list says means the same or more
    // so; or through a word of one sense to another of its senses. The database's clusters of near
    // words reach much further than a child would go, so two steps through them do not count.
    const WordList& l = list();
    const auto ownClose = [&](const QString& x) {
        return x != b
               && ((l.bands.contains(x) && l.bands.contains(b) && l.familyOf(x) == l.familyOf(b))
                   || pairIndex().value(QStringLiteral("degree")).contains({x, b})
                   || pairIndex().value(QStringLiteral("degree")).contains({b, x}));
    };
    static const QHash<QString, QStringList> families = [] {
        QHash<QString, QStringList> out;
        const WordList& words = list();
        for (auto it = words.family.constBegin(); it != words.family.constEnd(); ++it)
            out[it.value()].append(it.key());
        return out;
    }();
    // Our own words of one meaning with a, and the database's.
    const QStringList same = lex->synonyms(a) + (l.bands.contains(a) ? families.value(l.familyOf(a)) : QStringList{});
    const QStringList near = lex->related(a, WordRelation::similar);
    const bool close = std::any_of(same.begin(), same.end(), [&](const QString& x) { return ownClose(x) || lex->synonyms(x).contains(b); })
                       || std::any_of(near.begin(), near.end(), ownClose);
    known.insert(key, close);
    return close;
}

namespace {

// Whether the words all name things, and no two the same sort of thing.
bool sortsAllApart(const QStringList& words)
{
    static const QStringList notThings{"adjective", "verb", "adverb"};
    for (int i = 0; i < words.size(); ++i) {
        const QStringList mine = wordSorts(words[i]);
        if (mine.isEmpty() || std::any_of(mine.begin(), mine.end(), [](const QString& s) { return notThings.contains(s); }))
            return false;
        for (int j = 0; j < i; ++j)
            if (std::any_of(mine.begin(), mine.end(), [&](const QString& s) { return wordSorts(words[j]).contains(s); }))
                return false;
    }
    return true;
}

// Why two choices cannot stand side by side; empty when they can.
QString pairProblem(const QString& a, const QString& b, const WordChoiceRules& rules)
{
    if (sameWord(a, b))
        return QStringLiteral("%1 and %2 are one word").arg(a, b);
    if (nearSynonyms(a, b))
        return QStringLiteral("%1 and %2 mean nearly the same, so neither can be the answer").arg(a, b);
    if (rules.noOpposites && wordsRelated(QStringLiteral("opposite"), a, b))
        return QStringLiteral("%1 and %2 are opposites, so one would be the question's own word").arg(a, b);
    if (rules.noFamilies && shareGroup(a, b))
        return QStringLiteral("%1 and %2 are of one family, so both would belong or neither").arg(a, b);
    return {};
}

} // namespace

QString wordChoicesGiveAway(const QStringList& questionWords, const QStringList& options, int key, const WordChoiceRules& rules)
{
    if (key < 0 || key >= options.size())
        return QStringLiteral("the answer is not among the choices");
    for (const auto& o : options)
        if (echoesQuestion(o, questionWords))
            return QStringLiteral("%1 repeats a word of the question").arg(o);
    for (int i = 0; i < options.size(); ++i)
        for (int j = i + 1; j < options.size(); ++j)
            if (auto problem = pairProblem(options[i], options[j], rules); !problem.isEmpty())
                return problem;
    const QStringList keySorts = wordSorts(options[key]);
    if (keySorts.isEmpty())
        return QStringLiteral("%1 is no sort of word the list knows").arg(options[key]);
    for (const auto& sort : keySorts)
        if (std::all_of(options.begin(), options.end(), [&](const QString& o) { return wordSorts(o).contains(sort); }))
            return {};
    if (rules.sortsApart && sortsAllApart(options))
        return {};
    for (const auto& o : options)
        if (!wordSorts(o).contains(keySorts.first()))
            return QStringLiteral("%1 is another sort of word than the answer %2").arg(o, options[key]);
    return QStringLiteral("the choices are not all one sort of word");
}

bool joinsWordChoices(const QStringList& questionWords, const QStringList& chosen, const QString& word, const WordChoiceRules& rules)
{
    if (chosen.contains(word) || echoesQuestion(word, questionWords))
        return false;
    QStringList common = wordSorts(word);
    for (const auto& c : chosen) {
        if (!pairProblem(c, word, rules).isEmpty())
            return false;
        const QStringList theirs = wordSorts(c);
        common.removeIf([&](const QString& s) { return !theirs.contains(s); });
    }
    return !common.isEmpty() || (rules.sortsApart && sortsAllApart(chosen + QStringList{word}));
}

namespace {

// Nouns that name stuff in the senses the questions use; nouns that are as often things ("a cake",
// "a paper", "a fire", "a democracy") are not listed, so both readings pass.
const QSet<QString>& massNouns()
{
    static const QSet<QString> nouns{
        "bread", "milk", "water", "juice", "lemonade", "tea", "coffee", "cocoa", "rice", "sand", "snow", "rain", "mud", "dirt", "soil", "dust",
        "flour", "sugar", "salt", "butter", "honey", "bacon", "ham", "meat", "cheese", "broccoli",
        "garlic", "cereal", "oatmeal", "soup", "ketchup", "mustard", "jam", "popcorn", "pasta",
        "spaghetti", "iron", "copper", "gold", "silver", "steel", "aluminum", "tin", "lead", "bronze", "brass",
        "granite", "limestone", "marble", "oxygen", "helium", "hydrogen", "nitrogen", "air", "steam", "smoke",
        "ash", "soot", "foam", "litter", "furniture", "luggage", "clothing", "information", "advice", "homework",
        "knowledge", "music", "weather", "traffic", "money", "glue", "soap", "toothpaste", "shampoo", "wool",
        "cotton", "silk", "leather", "plastic", "rubber", "hay", "wheat", "corn", "ice", "fog",
        "lightning", "thunder", "electricity", "heat", "sunshine", "laughter", "happiness", "courage", "fitness",
        "immunity", "erosion", "damage", "famine", "sweat", "equipment",
        "machinery", "scenery", "jewelry", "mail", "evidence", "research", "progress", "harm", "wisdom",
    };
    return nouns;
}

// Words whose first letter does not say how they begin: "an hour", "a unicorn", "a one".
bool startsWithVowelSound(const QString& word)
{
    static const QStringList vowelSoundH{"hour", "honest", "honor", "honour", "heir", "herb"};
    static const QStringList consonantSound{"uni", "use", "usu", "uti", "eu", "ewe", "one", "once", "ufo", "ukulele", "uranium", "urine", "ure"};
    const QString w = word.toLower();
    for (const auto& h : vowelSoundH)
        if (w.startsWith(h))
            return true;
    for (const auto& c : consonantSound)
        if (w.startsWith(c))
            return false;
    return !w.isEmpty() && QStringLiteral("aeiou").contains(w[0]);
}

// Whether a word is the plural of a noun: the lexicon lists nouns by their one form, so a word it
// does not hold whose singular it holds ("gills", "berries", "leaves") is a plural.
bool pluralNoun(const QString& word)
{
    static const QStringList alwaysPlural{"scissors", "glasses", "sunglasses", "jeans", "pants", "shorts", "pliers",
                                          "tongs", "binoculars", "tweezers", "clothes", "people", "children", "teeth",
                                          "feet", "mice", "geese", "men", "women"};
    if (alwaysPlural.contains(word))
        return true;
    const Lexicon* lex = lexicon();
    if (!lex || !word.endsWith(u's') || lex->partsOfSpeech(word).contains(PartOfSpeech::noun))
        return false;
    QStringList singulars{word.chopped(1)};
    if (word.endsWith(QStringLiteral("es")))
        singulars.append(word.chopped(2));
    if (word.endsWith(QStringLiteral("ies")))
        singulars.append(word.chopped(3) + u'y');
    if (word.endsWith(QStringLiteral("ves"))) {
        singulars.append(word.chopped(3) + u'f');
        singulars.append(word.chopped(3) + QStringLiteral("fe"));
    }
    return std::any_of(singulars.begin(), singulars.end(),
                       [&](const QString& one) { return lex->partsOfSpeech(one).contains(PartOfSpeech::noun); });
}

} // namespace

bool massNoun(const QString& noun)
{
    return massNouns().contains(noun.toLower());
}

QString indefinite(const QString& noun)
{
    if (noun.isEmpty() || massNoun(noun) || pluralNoun(noun.toLower()) || noun[0].isUpper())
        return noun;
    return (startsWithVowelSound(noun) ? QStringLiteral("an ") : QStringLiteral("a ")) + noun;
}

QStringList articleProblems(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\b([Aa]n?) ([A-Za-z]+)\\b(?: ([A-Za-z]+))?"));
    const Lexicon* lex = lexicon();
    QStringList problems;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString article = match.captured(1).toLower();
        const QString lower = match.captured(2).toLower();
        // A single letter is spoken by its name ("an A", "a B"): leave it be.
        if (lower.size() == 1)
            continue;
        const bool wrongSound = (article == u"an") != startsWithVowelSound(lower);
        // Stuff named in front of a thing describes it: "a water bottle", "a gold medal".
        const QString next = match.captured(3).toLower();
        const bool describes = lex && !next.isEmpty() && lex->partsOfSpeech(next).contains(PartOfSpeech::noun);
        if (wrongSound || (!describes && (massNoun(lower) || pluralNoun(lower))))
            problems.append(QStringLiteral("%1 %2").arg(match.captured(1), match.captured(2)));
    }
    return problems;
}

RarityPlan::RarityPlan(const QString& key, int wrongChoices, Rng& rng)
    : m_key(choiceZipf(key))
{
    // The key the rarest half as often as each other place: sets that want rarer words than a rare key
    // fail more often and are drawn again, which would otherwise leave the rarest place over-drawn.
    m_rarerWanted = (rng.below(2 * std::max(0, wrongChoices) + 1) + 1) / 2;
    m_commonerWanted = wrongChoices - m_rarerWanted;
}

bool RarityPlan::admits(const QString& word) const
{
    const auto zipf = choiceZipf(word);
    if (!m_key || !zipf)
        return true;
    return *zipf < *m_key ? m_rarer < m_rarerWanted : m_commoner < m_commonerWanted;
}

bool RarityPlan::keyLeftRarest(const QStringList& wrong) const
{
    if (!m_key || m_rarerWanted == 0)
        return false;
    return std::none_of(wrong.begin(), wrong.end(), [&](const QString& w) {
        const auto zipf = choiceZipf(w);
        // A word the lexicon lacks leaves the rarest-word guess nothing to go on.
        return !zipf || *zipf < *m_key;
    });
}

void RarityPlan::add(const QString& word)
{
    const auto zipf = choiceZipf(word);
    if (!m_key || !zipf)
        return;
    ++(*zipf < *m_key ? m_rarer : m_commoner);
}

} // namespace quorla::gen
