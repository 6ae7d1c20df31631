// SPDX-License-Identifier: GPL-3.0-or-later
// Sentence arrangement: the words of a short sentence in a jumbled order; which word would come
// at a given place once they are put in order. The sentences are chosen so that only one order
// makes sense: a named person, what they did, and to what.
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/words.h"
#include "json_read.h"

namespace quorla::gen {

namespace {

struct Sentence {
    int band;
    const char* words;
};
const Sentence sentences[] = {
    {3, "Tom threw the red ball"},          {3, "Mia baked the chocolate cake"},
    {3, "Sam painted the wooden fence"},    {3, "Lily found the missing key"},
    {3, "Ben fed the hungry puppy"},        {3, "Zoe climbed the tall tree"},
    {3, "Max opened the heavy door"},       {3, "Ava read the funny book"},
    {3, "Leo washed the muddy boots"},      {3, "Nora planted the tiny seeds"},
    {3, "Omar fixed the broken chair"},     {3, "Kim caught the slippery fish"},
    {5, "Priya solved the difficult puzzle"}, {5, "Marco explored the dark cave"},
    {5, "Hana repaired the leaky faucet"},  {5, "Eli discovered the hidden treasure"},
    {5, "Jamal delivered the urgent message"}, {5, "Tess described the enormous whale"},
    {5, "Kai measured the rectangular table"}, {5, "Ines collected the scattered shells"},
    {5, "Noah organized the messy closet"}, {7, "Amara analyzed the mysterious signal"},
    {7, "Felix translated the ancient scroll"}, {7, "Dario assembled the intricate model"},
    {7, "Leila investigated the unusual footprints"}, {7, "Tomas revised the lengthy essay"},
    {7, "Sofia documented the rare species"}, {7, "Arjun calibrated the delicate instrument"},
};

const QStringList places{"first", "second", "third", "fourth", "last"};

QString arrangementStem(const QStringList& shown, int place)
{
    return QStringLiteral("Put these words in order to make a sentence: %1. Which word would come %2?")
        .arg(shown.join(QStringLiteral(" / ")), places.value(place));
}

const Sentence* sentenceFor(const QStringList& words)
{
    for (const auto& s : sentences)
        if (QString::fromLatin1(s.words).split(u' ') == words)
            return &s;
    return nullptr;
}

class SentenceArrangementKind final : public DrawnKind {
public:
    SentenceArrangementKind()
        : DrawnKind(QStringLiteral("sentence_arrangement"), QStringLiteral("Sentence Arrangement"))
    {
    }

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
        QList<const Sentence*> pool;
        for (const auto& s : sentences)
            if (s.band <= band && (difficulty <= 2 || s.band == band || band == 3))
                pool.append(&s);
        const Sentence& sentence = *rng.pick(pool);
        const QStringList words = QString::fromLatin1(sentence.words).split(u' ');
        // The name starts with a capital, so asking for the first word gives it away.
        const int place = difficulty == 1 ? 4 : difficulty == 2 ? 1 : difficulty == 3 ? 3 : rng.between(1, 4);
        QStringList shown = words;
        rng.shuffle(shown);
        if (shown == words)
            return std::nullopt;
        QStringList options = words;
        rng.shuffle(options);
        Item item;
        item.stem.text = arrangementStem(shown, place);
        for (int i = 0; i < options.size(); ++i)
            item.choices.append(Choice{letter(i), options[i], std::nullopt, std::nullopt});
        item.answer = letter(int(options.indexOf(words[place])));
        item.explanation = explanation(QStringLiteral("The sentence is: %1. The %2 word is %3.")
                                           .arg(words.join(u' '), places[place], words[place]),
                                       item.answer);
        item.extra["model"] = Json{{"kind", "sentence_arrangement"},
                                   {"sentence", json::fromQStringList(words)},
                                   {"shown", json::fromQStringList(shown)},
                                   {"place", place},
                                   {"choices", json::fromQStringList(options)}};
        return item;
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
        if (place < 0 || place >= words.size())
            return QStringLiteral("no such place in the sentence");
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
        return checkOneFits(item, fits);
    }
};

} // namespace

std::unique_ptr<Kind> makeSentenceArrangementKind()
{
    return std::make_unique<SentenceArrangementKind>();
}

} // namespace quorla::gen
