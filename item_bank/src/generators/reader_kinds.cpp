// SPDX-License-Identifier: GPL-3.0-or-later
// Reading questions with text choices: written sentence completion (the reading form of the
// sentence_completion section), logical selection (what a thing always has) and inference (what
// must follow from a few comparisons).
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/text_items.h"
#include "generators/words.h"
#include "json_read.h"

namespace quorla::gen {

namespace {

QString withA(const QString& word)
{
    static const QString vowels = QStringLiteral("aeiouAEIOU");
    return (vowels.contains(word[0]) ? QStringLiteral("an ") : QStringLiteral("a ")) + word;
}


} // namespace

// ---------------------------------------------------------------------------------------------
// Written sentence completion

QString writtenCompletionStem(const QString& relation, const QString& word)
{
    if (relation == u"member")
        return QStringLiteral("%1 is a kind of ____.").arg(capitalised(withA(word)));
    if (relation == u"part")
        return QStringLiteral("%1 is one part of a ____.").arg(capitalised(withA(word)));
    if (relation == u"tool")
        return QStringLiteral("In a day's work, %1 uses a ____.").arg(withA(word));
    if (relation == u"young")
        return QStringLiteral("When it grows up, %1 becomes a ____.").arg(withA(word));
    if (relation == u"opposite")
        return QStringLiteral("The opposite of %1 is ____.").arg(word);
    if (relation == u"synonym")
        return QStringLiteral("Another word for %1 is ____.").arg(word);
    if (relation == u"cause")
        return QStringLiteral("%1 can lead to ____.").arg(capitalised(word));
    return {};
}

std::optional<Item> makeWrittenCompletion(const LevelSettings& level, int difficulty, Rng& rng)
{
    QStringList relations;
    switch (difficulty) {
    case 1: relations = {"opposite", "young"}; break;
    case 2: relations = {"member", "part"}; break;
    case 3: relations = {"synonym", "tool", "part"}; break;
    default: relations = {"cause", "synonym", "member", "tool"}; break;
    }
    const int band = wordBandForGrade(level.grade);
    const QString relation = rng.pick(relations);
    const auto pairs = wordPairs(relation, band);
    if (pairs.size() < 4)
        return std::nullopt;
    const auto [word, answer] = rng.pick(pairs);
    // Wrong choices: answers of other pairs of the same relation, which fit the sentence's grammar
    // but not its meaning.
    QStringList pool;
    for (const auto& [a, b] : pairs)
        if (!wordsRelated(relation, word, b) && b != word && !pool.contains(b) && b != answer)
            pool.append(b);
    // Stronger and milder forms of the answer are near enough to defend.
    pool.erase(std::remove_if(pool.begin(), pool.end(), [&](const QString& x) {
                   return wordsRelated(QStringLiteral("degree"), x, answer) || wordsRelated(QStringLiteral("degree"), answer, x)
                          || wordsRelated(QStringLiteral("synonym"), x, answer);
               }),
               pool.end());
    rng.shuffle(pool);
    QStringList options{answer};
    options += pool.mid(0, level.choices - 1);
    if (options.size() < level.choices)
        return std::nullopt;
    rng.shuffle(options);
    Item item;
    item.stem.text = writtenCompletionStem(relation, word);
    item.choices = textChoices(options);
    item.answer = letter(int(options.indexOf(answer)));
    QString sentence = item.stem.text->replace(QStringLiteral("____"), answer);
    item.stem.text = writtenCompletionStem(relation, word);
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
    return checkOneFits(item, fits);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Logical selection: "A tree always has ____."

class LogicalSelectionKind final : public DrawnKind {
public:
    LogicalSelectionKind()
        : DrawnKind(QStringLiteral("logical_selection"), QStringLiteral("Logical Selection"))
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
        return QStringLiteral("%1 always has ____.").arg(capitalised(withA(thing)));
    }

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet&) const override
    {
        const int band = wordBandForGrade(level.grade);
        QList<Essential> pool;
        for (const auto& e : essentials(band))
            if (difficulty <= 2 || e.band >= band - 2)
                pool.append(e);
        if (pool.isEmpty())
            return std::nullopt;
        const Essential& e = rng.pick(pool);
        QStringList wrong = e.sometimes;
        rng.shuffle(wrong);
        QStringList options{e.always};
        options += wrong.mid(0, level.choices - 1);
        if (options.size() < level.choices)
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
        QList<bool> fits;
        for (const auto& o : options) {
            if (o != e->always && !e->sometimes.contains(o))
                return QStringLiteral("nothing is known about whether %1 always has %2").arg(withA(e->thing), o);
            fits.append(o == e->always);
        }
        return checkOneFits(item, fits);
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
        : DrawnKind(QStringLiteral("inference"), QStringLiteral("Inference"))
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
        const int count = difficulty <= 2 ? 3 : 4;
        names = names.mid(0, count);
        // A chain from first to last; harder items tell it out of order or leave a gap.
        QList<std::pair<QString, QString>> facts;
        for (int i = 0; i + 1 < count; ++i)
            facts.append({names[i], names[i + 1]});
        if (difficulty >= 5 && rng.chance(50)) {
            // Two people each beat a third, and nothing is said between those two.
            facts = {{names[0], names[2]}, {names[1], names[2]}, {names[2], names[3]}};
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
