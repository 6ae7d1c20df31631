// SPDX-License-Identifier: GPL-3.0-or-later
// Sentence arrangement: the words of a sentence in a jumbled order; which word would come at a
// given place once they are put in order. The sentences grow with the level and the difficulty
// (difficulty::sentenceLength), from five words to a main clause with a reason or a clause about a
// thing, and are chosen so that only one order makes sense.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/words.h"
#include "json_read.h"

namespace quorla::gen {

namespace {

// Builds questions from a fixed table of sentences: one is drawn, its words are shuffled, and the
// reader must tell which word stands at one place of the proper order. tryMake filters the table
// by grade and difficulty, picks the place, gathers wrong choices from the same sentence and
// stores ordered words, shuffled words, place and choices in the item's "model". measure and check
// work from that stored model, so both sides must agree on its keys and on counting places from
// zero. check also rebuilds the question with arrangementStem, the helper tryMake uses, so both
// always word it alike. An attempt that cannot give a fair question ends in nullopt.
struct Sentence {
    // Lowest word band that may get the sentence. tryMake compares it with the band of the grade,
    // so a sentence of band 3 can also reach a grade of band 5 unless the difficulty asks for
    // own-band words.
    int band;
    // Words are parted by exactly one space and carry no closing full stop, because split(u' ')
    // turns the text straight into the words shown. A double space would create an empty word. The
    // text is read as Latin-1, so other characters would come out wrong.
    const char* words;
};
// Grouped by band and growing in length: a named person, what they did and to what; then a place
// or a tool; then a reason or a clause about a thing. Only the first word starts with a capital,
// each adjective fits only its own noun, and the clauses cannot swap (their subjects differ), so
// one order makes sense.
const Sentence sentences[] = {
    {3, "Tom threw the red ball"},
    {3, "Mia baked the chocolate cake"},
    {3, "Sam painted the wooden fence"},
    {3, "Lily found the missing key"},
    {3, "Ben fed the hungry puppy"},
    {3, "Zoe climbed the tall tree"},
    {3, "Max opened the heavy door"},
    {3, "Ava read the funny book"},
    {3, "Leo washed the muddy boots"},
    {3, "Nora planted the tiny seeds"},
    {3, "Omar fixed the broken chair"},
    {3, "Kim caught the slippery fish"},
    {3, "Ben poured the milk into the glass"},
    {3, "Mia hung the coat on the hook"},
    {3, "Sam kicked the ball over the fence"},
    {3, "Ava put the eggs in the basket"},
    {3, "Max fed the carrots to the rabbit"},
    {3, "Lily spread the butter on the toast"},
    {3, "Tom dropped the letter in the mailbox"},
    {3, "Nora wrote the date on the board"},
    {3, "Zoe tied the ribbon around the box"},
    {3, "Mia opened the window because the room was hot"},
    {3, "Ava watered the plants because the soil was dry"},
    {3, "Nora lit the candle because the room was dark"},
    {3, "Tom closed the gate so the dog stayed inside"},
    {3, "Lily packed a snack because the trip was long"},
    {3, "Kim hugged the kitten because it was scared"},
    {3, "Eli swept the floor because it was dusty"},
    {3, "Ben wore his raincoat because the sky was gray"},
    {3, "Eli brushed the horse because its coat was dirty"},
    {3, "Sam filled the bowl with water because the dog was thirsty"},
    {3, "Omar wore thick gloves because the snow was so cold"},
    {3, "Ava wrapped the present in paper before the party started"},
    {3, "Max shared his sandwich because his friend had forgotten lunch"},
    {3, "Kim cleaned the fish tank because the water looked cloudy"},
    {3, "Mia covered the cake so the flies could not reach it"},
    {3, "Zoe read a story to her brother until he fell asleep"},
    {3, "Tom hung the painting on the wall so everyone could see it"},
    {3, "Leo carried the heavy box up the stairs to his room"},
    {5, "Priya trained the puppy to fetch the newspaper"},
    {5, "Priya solved the difficult puzzle without any help"},
    {5, "Hana repaired the leaky faucet in the kitchen"},
    {5, "Eli discovered the hidden treasure beneath the floorboards"},
    {5, "Jamal delivered the urgent message to the captain"},
    {5, "Tess described the enormous whale to the class"},
    {5, "Kai measured the rectangular table with a ruler"},
    {5, "Ines collected the scattered shells along the shore"},
    {5, "Marco explored the dark cave with a flashlight"},
    {5, "Eli repaired the bicycle chain before the race began"},
    {5, "Tess borrowed a telescope because the comet was visible"},
    {5, "Noah measured the rainfall after the thunderstorm had ended"},
    {5, "Hana stayed indoors because the storm was growing stronger"},
    {5, "Ines repaired the torn sail before the voyage began"},
    {5, "Eli wrote a detailed report about the migrating geese"},
    {5, "Marco borrowed a flashlight because the cave was extremely dark"},
    {5, "Jamal saved his allowance so he could buy a telescope"},
    {5, "Kai returned the library books before the due date had passed"},
    {5, "Hana baked bread for the neighbors whose kitchen had flooded"},
    {5, "Noah organized the messy closet because he could not find anything"},
    {5, "Kai wore sunglasses because the glare from the snow was blinding"},
    {5, "Priya checked her answers twice because the test was extremely important"},
    {5, "Marco packed extra batteries because the cave was longer than expected"},
    {5, "Jamal saved his allowance for months so he could buy a telescope"},
    {5, "Tess described the enormous whale that she had seen from the boat"},
    {7, "Amara analyzed the mysterious signal with a powerful antenna"},
    {7, "Dario assembled the intricate model without reading the instructions"},
    {7, "Leila investigated the unusual footprints near the abandoned cabin"},
    {7, "Sofia documented the rare species before the habitat disappeared"},
    {7, "Arjun calibrated the delicate instrument before the experiment began"},
    {7, "Amara postponed the expedition because the forecast predicted blizzards"},
    {7, "Leila questioned the witness whose account contradicted the evidence"},
    {7, "Sofia persuaded the committee to preserve the historic lighthouse"},
    {7, "Tomas revised the lengthy essay after reading the teacher's comments"},
    {7, "Tomas interviewed the scientist whose research had transformed modern medicine"},
    {7, "Arjun reorganized the chaotic archive so that researchers could locate documents"},
    {7, "Amara declined the invitation because the conference conflicted with her exams"},
    {7, "Leila suspected the witness because his account contradicted the physical evidence"},
    {7, "Arjun redesigned the bridge so that it could withstand stronger earthquakes"},
    {7, "Amara photographed the glacier that had shrunk over the past century"},
    {7, "Dario questioned the conclusion because the survey had excluded rural communities"},
    {7, "Felix postponed the launch because engineers had detected a faulty valve"},
    {7, "Tomas summarized the debate that had divided the council for months"},
    {7, "Felix questioned the theory because the evidence that supported it was incomplete"},
    {7, "Sofia interviewed the farmers whose crops had survived the unusually severe drought"},
    {7, "Arjun redesigned the bridge so that it could withstand the strongest earthquakes"},
    {7, "Felix translated the ancient scroll that archaeologists had discovered in the desert"},
    {7, "Dario abandoned the experiment because the results were inconsistent with his hypothesis"},
    {7, "Sofia persuaded the council to preserve the lighthouse that storms had damaged"},
    {7, "Leila analyzed the samples that the rover had collected from the crater"},
    {7, "Sofia catalogued the fossils that the expedition had recovered from the cliffs"},
    {7, "Amara postponed the expedition because the forecast predicted blizzards across the northern pass"},
};

// Indexed from zero, so place 3 is "fourth". The last place is called "last" instead, so these
// fourteen names serve sentences of up to fifteen words; a longer one would need more names here.
const QStringList places{"first",   "second", "third", "fourth",   "fifth",      "sixth",     "seventh",
                         "eighth",  "ninth",  "tenth", "eleventh", "twelfth",    "thirteenth", "fourteenth"};

// Little words a child would not be asked to place: they come twice or could stand in two places.
bool functionWord(const QString& word)
{
    // The comparison is exact and in small letters. A capital "The" would not match, which does no
    // harm while sentences open with a name and the first word is not asked for.
    static const QStringList little{"the", "a", "an", "to", "of", "that", "so", "it", "his", "her", "its", "he", "she", "they"};
    return little.contains(word);
}

// The place named in the question; the last word is asked for as "last".
QString placeName(int place, int length)
{
    // In a sentence of five words place 4 gives "last" and place 1 gives "second". value() returns
    // an empty string for an index past the list, where operator[] would need a valid one.
    return place == length - 1 ? QStringLiteral("last") : places.value(place);
}

QString arrangementStem(const QStringList& shown, int place)
{
    // The place name depends on the number of shown words, which equals the sentence length
    // because shuffling keeps all words. check compares this text letter for letter, so after a
    // change of wording, items made with the old wording are refused.
    return QStringLiteral("Put these words in order to make a sentence: %1. Which word would come %2?")
        .arg(shown.join(QStringLiteral(" / ")), placeName(place, int(shown.size())));
}

const Sentence* sentenceFor(const QStringList& words)
{
    // Compares whole word lists, so one changed, missing or moved word means no match. The pointer
    // leads into the static table and stays valid; check uses it just to learn whether the
    // sentence is listed, so rewording a table entry makes items built from the old wording fail.
    for (const auto& s : sentences)
        if (QString::fromLatin1(s.words).split(u' ') == words)
            return &s;
    return nullptr;
}

// A second clause: a reason, a purpose, a time or a clause about a thing.
int clausesOf(const QStringList& words)
{
    // The count starts at one for the main clause. "Felix questioned the theory because the
    // evidence that supported it was incomplete" gives 3, through "because" and "that". "Arjun
    // redesigned the bridge so that it could withstand stronger earthquakes" gives 2, since "that"
    // right after "so" is passed over. Starting at index 1 keeps words[i - 1] in range, and
    // value(i + 1) gives an empty string when the joining word is last.
    static const QStringList joins{"because", "so", "before", "after", "until", "that", "whose"};
    int clauses = 1;
    for (int i = 1; i < words.size(); ++i)
        // "so that" and "after reading" join once; "to preserve", "without reading" stay one clause.
        if (joins.contains(words[i]) && !(words[i] == u"that" && words[i - 1] == u"so")
            && !(words[i] == u"after" && words.value(i + 1).endsWith(QStringLiteral("ing"))))
            ++clauses;
    return clauses;
}

// Words that open a clause that may also stand in front of the sentence: "Because the room was
// hot, Mia opened the window."
bool frontableJoin(const QStringList& words, int i)
{
    static const QStringList joins{"because", "when", "after", "before", "if", "although", "though", "until",
                                   "unless", "since", "while", "once", "whenever"};
    if (joins.contains(words[i]))
        return true;
    // "so that …", "so he could …" say what for and may lead too; "so cold" does not.
    static const QStringList clauseStarts{"that", "the", "a", "he", "she", "it", "they", "we", "everyone", "his", "her", "their"};
    return words[i] == u"so" && i + 1 < words.size() && clauseStarts.contains(words[i + 1]);
}

// Words that open a clause about a thing: it stays behind its thing.
bool relativeJoin(const QString& word)
{
    static const QStringList joins{"that", "whose", "who", "which", "where"};
    return joins.contains(word);
}

bool preposition(const QString& word)
{
    static const QStringList words{"with",   "without", "in",    "on",     "at",   "near",   "along",  "beneath",
                                   "under",  "below",   "above", "across", "into", "onto",   "for",    "from",
                                   "during", "over",    "through", "up",   "around", "behind", "inside", "to",
                                   "toward", "by",      "past",  "beside", "between", "down"};
    return words.contains(word);
}

// Words that show a phrase holds a verb of its own, so it is a clause rather than a phrase that moves.
bool holdsAVerb(const QStringList& words)
{
    static const QStringList helpers{"was", "were", "is", "are", "had", "has", "have", "could", "would", "can",
                                     "will", "did", "does", "do", "should", "might"};
    return std::any_of(words.begin(), words.end(), [](const QString& w) { return helpers.contains(w); });
}

// Adverbs that may stand before the verb or in front as well as after it: "Priya twice checked".
bool movableAdverb(const QStringList& words, int i)
{
    static const QStringList adverbs{"twice", "once", "often", "always", "never", "sometimes", "usually", "soon",
                                     "again", "later", "then", "finally", "suddenly", "yesterday", "today"};
    if (adverbs.contains(words[i]))
        return true;
    // "-ly" at the end of its clause or before a phrase says how; before a describing word
    // ("extremely dark") it says how much, and stays.
    if (!words[i].endsWith(QStringLiteral("ly")) || i == 0)
        return false;
    static const QStringList nextAllowed{"the", "a", "an", "his", "her", "their", "its"};
    return i + 1 == words.size() || preposition(words[i + 1]) || nextAllowed.contains(words[i + 1])
           || frontableJoin(words, i + 1);
}

// The ways of reading the main clause: as it is, a closing phrase moved to the front ("With a
// ruler, Kai measured the table"), an adverb moved before the verb or to the front.
QList<QStringList> mainClauseOrders(const QStringList& main)
{
    QList<QStringList> out{main};
    for (int p = 2; p < main.size(); ++p)
        if (preposition(main[p]) && !holdsAVerb(main.mid(p)))
            out.append(main.mid(p) + main.mid(0, p));
    for (int q = 2; q < main.size(); ++q)
        if (movableAdverb(main, q)) {
            QStringList rest = main;
            const QString adverb = rest.takeAt(q);
            for (int at : {1, 0}) {
                QStringList moved = rest;
                moved.insert(at, adverb);
                out.append(moved);
            }
        }
    return out;
}

} // namespace

QList<QStringList> otherSentenceOrders(const QStringList& words)
{
    // The main clause runs to the first word that opens another clause.
    int cut = int(words.size());
    for (int i = 2; i < words.size(); ++i)
        if ((frontableJoin(words, i) || relativeJoin(words[i])) && !(words[i] == u"that" && words[i - 1] == u"so")) {
            cut = i;
            break;
        }
    const QStringList main = words.mid(0, cut);
    const QStringList tail = words.mid(cut);
    // The clauses that may lead: from any word that opens one to the end, with a closing phrase of
    // its own moved to its front as another way ("because across the pass the forecast …").
    QList<std::pair<QStringList, QStringList>> leads; // the clause, what stays behind in the tail
    for (int j = 0; j < tail.size(); ++j) {
        if (!frontableJoin(tail, j) || (j > 0 && tail[j] == u"that" && tail[j - 1] == u"so"))
            continue;
        const QStringList clause = tail.mid(j);
        leads.append({clause, tail.mid(0, j)});
        for (int p = 2; p < clause.size(); ++p)
            if (preposition(clause[p]) && !holdsAVerb(clause.mid(p)))
                leads.append({clause.mid(0, 1) + clause.mid(p) + clause.mid(1, p - 1), tail.mid(0, j)});
    }
    QList<QStringList> out;
    const auto add = [&](const QStringList& order) {
        if (order != words && !out.contains(order))
            out.append(order);
    };
    for (const auto& m : mainClauseOrders(main)) {
        add(m + tail);
        for (const auto& [clause, rest] : leads) {
            add(clause + m + rest);
            // The same clause in its own place, with its phrase moved.
            add(m + rest + clause);
        }
    }
    return out;
}

namespace {

class SentenceArrangementKind final : public DrawnKind {
public:
    SentenceArrangementKind()
        : DrawnKind(QStringLiteral("sentence_arrangement"), QStringLiteral("Sentence Arrangement"), 3)
    {
    }

    // The reader must be able to read the words, and five choices fit the shortest sentences
    // exactly: "Tom threw the red ball" has one answer and four other words. With more choices
    // such a sentence could not fill the list.
    bool supports(const LevelSettings& level) const override { return level.reader && level.choices == 5; }
    QString measures() const override
    {
        return QStringLiteral("Putting jumbled words into a sentence that makes sense: grammar and meaning together.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("The words of a sentence are mixed up. Put them in order in your head, then "
                              "answer the question about the sentence.");
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        const int band = wordBandForGrade(level.grade);
        const auto [shortest, longest] = difficulty::sentenceLength(level.grade, difficulty);
        QList<const Sentence*> pool;
        for (const auto& s : sentences) {
            const auto length = QString::fromLatin1(s.words).split(u' ').size();
            if (s.band <= band && (!difficulty::ownBandWords(level.grade, difficulty) || s.band == band)
                && length >= shortest && length <= longest)
                pool.append(&s);
        }
        if (pool.isEmpty())
            return std::nullopt;
        const Sentence& sentence = *rng.pick(pool);
        const QStringList words = QString::fromLatin1(sentence.words).split(u' ');
        const int n = int(words.size());
        // The name starts with a capital, so asking for the first word gives it away. The easiest
        // ask for the last word or the second (the deed), harder ones for a word deep inside.
        QList<int> askable;
        for (int i = 1; i < n; ++i)
            if (!functionWord(words[i]) && words.indexOf(words[i]) == i && words.lastIndexOf(words[i]) == i)
                askable.append(i);
        QList<int> wanted;
        for (int i : askable)
            if (difficulty == 1 ? i == n - 1 : difficulty == 2 ? i <= 1 || i == n - 1 : i >= 2 && i < n - 1)
                wanted.append(i);
        if (wanted.isEmpty())
            return std::nullopt;
        const int place = rng.pick(wanted);
        QStringList shown = words;
        rng.shuffle(shown);
        if (shown == words)
            return std::nullopt;
        // Wrong choices: harder items offer the words next to the asked one, which a child who
        // orders only part of the sentence might pick. Never a word that another fair order of the
        // sentence puts in the asked place.
        const QStringList elsewhere = wordsInPlaceElsewhere(words, place);
        QStringList distinct;
        for (const auto& w : words)
            if (!distinct.contains(w) && w != words[place] && !elsewhere.contains(w))
                distinct.append(w);
        rng.shuffle(distinct);
        QStringList options{words[place]};
        if (difficulty >= 3)
            for (int i : {place - 1, place + 1})
                if (i > 0 && i < n && !options.contains(words[i]) && !elsewhere.contains(words[i]))
                    options.append(words[i]);
        for (const auto& w : distinct)
            if (options.size() < level.choices && !options.contains(w))
                options.append(w);
        if (options.size() < level.choices)
            return std::nullopt;
        rng.shuffle(options);
        Item item;
        item.stem.text = arrangementStem(shown, place);
        for (int i = 0; i < options.size(); ++i)
            item.choices.append(Choice{letter(i), options[i], std::nullopt, std::nullopt});
        item.answer = letter(int(options.indexOf(words[place])));
        item.explanation = explanation(QStringLiteral("The sentence is: %1. The %2 word is %3.")
                                           .arg(words.join(u' '), placeName(place, n), words[place]),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "sentence_arrangement"},
                                   {"sentence", json::fromQStringList(words)},
                                   {"shown", json::fromQStringList(shown)},
                                   {"place", place},
                                   {"choices", json::fromQStringList(options)}};
        return item;
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        // Counted again from the stored sentence rather than remembered from making it. "Mia
        // opened the window because the room was hot" gives 9 words and 2 clauses.
        const QStringList words = json::stringListOr(modelOf(item), "sentence");
        return {{QStringLiteral("words"), double(words.size())}, {QStringLiteral("clauses"), double(clausesOf(words))}};
    }

    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QStringList words = json::stringListOr(model, "sentence");
        const QStringList shown = json::stringListOr(model, "shown");
        const QStringList options = json::stringListOr(model, "choices");
        const int place = int(json::requiredInteger(model, "place"));
        if (!sentenceFor(words))
            return QStringLiteral("not a sentence of the list");
        if (place < 1 || place >= words.size())
            return QStringLiteral("no such place in the sentence, or the capital gives it away");
        if (functionWord(words[place]) || words.count(words[place]) != 1)
            return QStringLiteral("%1 could stand in more than one place").arg(words[place]);
        for (int i = 1; i < words.size(); ++i)
            if (words[i].front().isUpper())
                return QStringLiteral("a capital inside the sentence shows where it starts");
        QStringList a = shown, b = words;
        a.sort();
        b.sort();
        if (a != b || item.stem.text != arrangementStem(shown, place))
            return QStringLiteral("the question does not show the sentence's words");
        if (options.size() != item.choices.size())
            return QStringLiteral("the description and the choices disagree in number");
        QList<bool> fits;
        for (int i = 0; i < options.size(); ++i) {
            if (item.choices[i].text != options[i])
                return QStringLiteral("choice %1 does not show its word").arg(letter(i));
            if (options.indexOf(options[i]) != i)
                return QStringLiteral("two choices are the same");
            if (!words.contains(options[i]))
                return QStringLiteral("%1 is not in the sentence").arg(options[i]);
            fits.append(options[i] == words[place]);
        }
        if (auto problem = checkOneFits(item, fits); !problem.isEmpty())
            return problem;
        for (const auto& order : otherSentenceOrders(words))
            if (order[place] != words[place] && options.contains(order[place]))
                return QStringLiteral("%1 also comes %2 in \"%3\"").arg(order[place], placeName(place, int(words.size())), order.join(u' '));
        return {};
    }

private:
    static QStringList wordsInPlaceElsewhere(const QStringList& words, int place)
    {
        QStringList out;
        for (const auto& order : otherSentenceOrders(words))
            if (order[place] != words[place] && !out.contains(order[place]))
                out.append(order[place]);
        return out;
    }
};

} // namespace

// The class sits in an unnamed namespace, so code in other files obtains it through this function
// and sees just the Kind interface.
std::unique_ptr<Kind> makeSentenceArrangementKind()
{
    return std::make_unique<SentenceArrangementKind>();
}

} // namespace quorla::gen
