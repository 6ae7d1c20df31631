// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/kind.h"

#include "generators/giveaways.h"

#include <QCryptographicHash>
#include <QSet>

#include <stdexcept>

namespace quorla::gen {

// Plans, makes and checks the items of a section. generateSection fixes the difficulties and key
// positions first, then draws seeded items for each index until one is new and passes the kind's
// checker, moves its key to the planned position and checks it again. Each attempt collects its
// pictures in a set of its own, merged into the caller's only on acceptance. The closing "That is
// answer X." is written by explanation, rewritten by placeKey and demanded by checkOneFits, so its
// wording must stay the same in all three.
QString PictureSet::pathFor(const QString& svg, const QString& suffix)
{
    const QByteArray digest = QCryptographicHash::hash(svg.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("fig/") + QString::fromLatin1(digest.toHex().left(16)) + suffix
           + QStringLiteral(".svg");
}

QString PictureSet::add(const QString& svg, double width, double height, const QString& suffix)
{
    const QString path = pathFor(svg, suffix);
    // The path depends on the drawing and suffix but not on the size, so adding the same drawing
    // again with another size keeps the first size.
    m_pictures.try_emplace(path, Picture{svg, width, height});
    return path;
}

void PictureSet::addAt(const QString& path, const QString& svg, double width, double height)
{
    m_pictures.try_emplace(path, Picture{svg, width, height});
}

void PictureSet::merge(const PictureSet& other)
{
    for (const auto& [path, picture] : other.m_pictures)
        m_pictures.try_emplace(path, picture);
}

// The pointer leads into the map's own node, so it stays valid while other pictures are added, but
// not beyond the set's life.
const Picture* PictureSet::find(const QString& path) const
{
    const auto it = m_pictures.find(path);
    return it == m_pictures.end() ? nullptr : &it->second;
}

Item DrawnKind::make(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const
{
    // Each try carries on from the state the last one left in rng, so it draws afresh. Pictures
    // added by a failed try stay in the set, so tryMake does best to add them once it can no
    // longer fail.
    return retryUntilMade([&] { return tryMake(level, difficulty, rng, pictures); });
}

QList<int> difficultyPlan(int grade, int count)
{
    // Kindergarten leans easy, grade 8 leans hard; every difficulty keeps a share.
    static const double young[5] = {30, 30, 22, 12, 6};
    static const double old[5] = {6, 12, 22, 30, 30};
    // Blends the two tables by grade: grade 4 gives t = 0.5 and the weights 18, 21, 22, 21, 18.
    const double t = std::clamp(grade, 0, 8) / 8.0;
    double weights[5];
    double total = 0;
    for (int d = 0; d < 5; ++d)
        total += weights[d] = young[d] * (1 - t) + old[d] * t;

    QList<int> counts(5, 0);
    int assigned = 0;
    double remainders[5];
    for (int d = 0; d < 5; ++d) {
        // Shares are rounded down and the places left over go to the largest fractions. For grade
        // 0 and 10 items the shares are 3, 3, 2.2, 1.2 and 0.6, cut to 3, 3, 2, 1, 0; the tenth
        // item goes to difficulty 5.
        const double exact = count * weights[d] / total;
        counts[d] = int(exact);
        remainders[d] = exact - counts[d];
        assigned += counts[d];
    }
    while (assigned < count) {
        const int best = int(std::max_element(remainders, remainders + 5) - remainders);
        ++counts[best];
        // Takes this difficulty out of the running, so none gets two of the leftover places; five
        // fractions below 1 leave fewer than five to hand out.
        remainders[best] = -1;
        ++assigned;
    }
    QList<int> plan;
    for (int d = 0; d < 5; ++d)
        for (int i = 0; i < counts[d]; ++i)
            plan.append(d + 1);
    return plan;
}

QList<int> keyPlan(int count, int choices, Rng& rng)
{
    QList<int> plan;
    if (choices < 1 || count < 1)
        return plan;
    // Whole rounds of every position, then the rest from a shuffled round, so shares differ by one at most.
    QList<int> rest;
    for (int c = 0; c < choices; ++c)
        rest.append(c);
    rng.shuffle(rest);
    // With 10 items and 4 choices, the first eight entries are two whole rounds and the last two
    // are the first two of the shuffled round, which are distinct.
    for (int i = 0; i < count; ++i)
        plan.append(i < count - count % choices ? i % choices : rest[i % choices]);
    const auto longestRunAt = [&](qsizetype i) {
        qsizetype start = i;
        while (start > 0 && plan[start - 1] == plan[i])
            --start;
        qsizetype end = i;
        while (end + 1 < plan.size() && plan[end + 1] == plan[i])
            ++end;
        return end - start + 1;
    };
    rng.shuffle(plan);
    // Break long runs: trade the run's last letter with a later (or earlier) one that makes no new run.
    for (int pass = 0; pass < 8; ++pass) {
        // A trade stands only if neither spot then lies in too long a run; otherwise it is undone
        // and the next partner tried, wrapping past the end. Trading keeps each position's share
        // unchanged.
        bool changed = false;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            if (longestRunAt(i) <= longestKeyRun)
                continue;
            for (qsizetype step = 1; step < plan.size(); ++step) {
                const qsizetype j = (i + step) % plan.size();
                if (plan[j] == plan[i])
                    continue;
                std::swap(plan[i], plan[j]);
                if (longestRunAt(i) <= longestKeyRun && longestRunAt(j) <= longestKeyRun) {
                    changed = true;
                    break;
                }
                std::swap(plan[i], plan[j]);
            }
        }
        // A pass without a trade leaves the plan as it was, so another would find nothing either.
        // This also ends the work when there is one choice and so no different position to trade
        // with.
        if (!changed)
            break;
    }
    return plan;
}

void placeKey(Item& item, int position)
{
    int key = -1;
    for (int i = 0; i < item.choices.size(); ++i)
        if (item.choices[i].id == item.answer)
            key = i;
    if (key < 0 || position < 0 || position >= item.choices.size())
        throw std::logic_error("placeKey: the item has no such key or position");
    if (key == position)
        return;
    // The ids stay where they are and only the contents trade places, because checkOneFits demands
    // the letters in order.
    std::swap(item.choices[key].text, item.choices[position].text);
    std::swap(item.choices[key].image, item.choices[position].image);
    std::swap(item.choices[key].audio, item.choices[position].audio);
    // The model's list runs parallel to the item's choices, and a checker that compares them by
    // index would refuse the item if only one side moved.
    if (item.extra.is_object() && item.extra.contains("model") && item.extra["model"].contains("choices")) {
        Json& described = item.extra["model"]["choices"];
        if (!described.is_array() || described.size() != std::size_t(item.choices.size()))
            throw std::logic_error("placeKey: the model's choices do not match the item's");
        std::swap(described[std::size_t(key)], described[std::size_t(position)]);
    }
    // Built from the old answer before it changes, to find the sentence to replace. Moving the key
    // from A to position 2 turns "That is answer A." into "That is answer C."; an explanation that
    // ends otherwise is left alone.
    const QString closing = QStringLiteral("That is answer %1.").arg(item.answer);
    item.answer = item.choices[position].id;
    if (item.explanation.text && item.explanation.text->endsWith(closing)) {
        item.explanation.text->chop(closing.size());
        item.explanation.text->append(QStringLiteral("That is answer %1.").arg(item.answer));
    }
}

QString questionSignature(const Item& item)
{
    Json model = modelOf(item);
    if (model.is_object())
        model.erase("choices");
    // The answer counts by its text and image, not its letter, so the same question matches
    // wherever its key stands.
    QString answer;
    for (const Choice& choice : item.choices)
        if (choice.id == item.answer)
            answer = choice.text.value_or(QString()) + u'|' + choice.image.value_or(QString());
    return item.stem.text.value_or(QString()) + u'|' + answer + u'|'
        + QString::fromStdString(model.dump());
}

namespace {

// The first word of the key choice, without an article: how the word sections' keys are counted.
QString keyWordOf(const Item& item)
{
    for (const Choice& choice : item.choices) {
        if (choice.id != item.answer)
            continue;
        for (const QString& word : choice.text.value_or(QString()).toLower().split(u' ', Qt::SkipEmptyParts))
            if (word != u"a" && word != u"an" && word != u"the")
                return word;
    }
    return {};
}

} // namespace

SectionOutput generateSection(const Kind& kind, const LevelSettings& level, Battery battery,
                              std::uint64_t seed, int count, PictureSet& pictures,
                              const SectionOptions& options)
{
    SectionOutput out;
    QSet<QString> seen;
    QSet<QString> questions = options.askedBefore;
    constexpr int attemptsForANewQuestion = 150;
    // A kind that builds its choices as a set passes within a few draws; past this, the draw stands.
    constexpr int attemptsForAFairDraw = 40;
    constexpr int attemptsFromBelow = 10;
    const QList<int> plan = difficultyPlan(level.grade, count);
    const QString stream = level.slug + u'/' + kind.key();
    Rng keyRng(Rng::mix(seed, stream + QStringLiteral("/keys")));
    const QList<int> keys = keyPlan(int(plan.size()), level.choices, keyRng);
    GiveawayTally giveaways;
    QHash<QString, int>* keyWordUses = options.keyWordUses;
    for (int index = 0; index < plan.size(); ++index) {
        bool made = false;
        for (int attempt = 0; attempt < 200 && !made; ++attempt) {
            const std::uint64_t itemSeed = Rng::mix(seed, stream, std::uint64_t(index) * 1000 + attempt)
                                           >> 1; // fits a signed 64-bit JSON number
            Rng rng(itemSeed);
            PictureSet own;
            Item item = kind.make(level, plan[index], rng, own);
            item.id = options.idStem.isEmpty()
                          ? QStringLiteral("%1-%2-%3").arg(level.slug, kind.key()).arg(index + 1, 3, 10, QLatin1Char('0'))
                          : QStringLiteral("%1-%2").arg(options.idStem).arg(index + 1);
            item.tests = {level.test};
            item.level = level.level;
            item.battery = battery;
            item.subtest = kind.key();
            item.difficulty = plan[index];
            item.generator = Provenance{kind.key(), kind.version(), qint64(itemSeed)};
            item.ai = {};

            // The same question twice in a section is no use; make another. A question is the same
            // when its stem and its answer are, whatever the wrong choices and their order: only a
            // kind that runs out of new questions for a difficulty falls back to new wrong choices.
            const QString signature = QString::fromStdString(modelOf(item).dump());
            if (seen.contains(signature))
                continue;
            const QString question = questionSignature(item);
            const bool repeated = questions.contains(question);
            if (repeated && attempt < attemptsForANewQuestion)
                continue;
            // Held longer than a new question is: a section that has run out of new questions may ask
            // one again, but not with a key the pack has shown three times.
            constexpr int keyWordRepeats = 3;
            constexpr int attemptsForAFreshKey = 190;
            const QString keyWord = keyWordUses ? keyWordOf(item) : QString();
            if (!keyWord.isEmpty() && keyWordUses->value(keyWord) >= keyWordRepeats && attempt < attemptsForAFreshKey)
                continue;
            // Over the section, no way of guessing from the choices alone may find the key more
            // often than a blind guess (within an item): a draw that would tip it is made again.
            // Below a blind guess only a few draws are asked for (ruling out gains less, and a kind
            // that cannot bring a policy up would spend every draw on it); above it, all of them.
            const auto shares = giveawayShares(item);
            const bool fair = attempt >= attemptsForAFairDraw
                              || giveaways.admits(shares, int(item.choices.size()), 1.0,
                                                  attempt < attemptsFromBelow ? 2.0 : double(count));
            if (!fair) {
                ++out.givingAway;
                continue;
            }
            if (!kind.problemWith(item, own).isEmpty()) {
                ++out.dropped;
                continue;
            }
            if (item.choices.size() == level.choices) {
                placeKey(item, keys[index]);
                // The kind's checker must find the key wherever it is placed.
                if (const QString problem = kind.problemWith(item, own); !problem.isEmpty())
                    throw std::logic_error(QStringLiteral("%1: item %2 breaks when its key moves to %3: %4")
                                               .arg(kind.key(), item.id, item.answer, problem)
                                               .toStdString());
            }
            item.review.status = ReviewStatus::approved;
            giveaways.add(shares, int(item.choices.size()));
            seen.insert(signature);
            questions.insert(question);
            if (!keyWord.isEmpty())
                ++(*keyWordUses)[keyWord];
            out.repeated += repeated ? 1 : 0;
            pictures.merge(own);
            out.items.append(std::move(item));
            made = true;
        }
        if (!made)
            throw std::runtime_error(QStringLiteral("%1: could not make item %2 of difficulty %3 for %4")
                                         .arg(kind.key())
                                         .arg(index + 1)
                                         .arg(plan[index])
                                         .arg(level.slug)
                                         .toStdString());
    }
    return out;
}

QString Kind::problemWith(const Item& item, const PictureSet& pictures) const
{
    // Turns a throwing checker into an ordinary problem, so generateSection drops the item and
    // tries again instead of stopping.
    try {
        return check(item, pictures);
    } catch (const std::exception& error) {
        return QStringLiteral("the description is broken: ") + QString::fromUtf8(error.what());
    }
}

QString letter(int index)
{
    return QString(QChar(u'A' + index));
}

Prompt explanation(const QString& text, const QString& answer)
{
    return Prompt{text + QStringLiteral(" That is answer %1.").arg(answer), std::nullopt};
}

QString checkOneFits(const Item& item, const QList<bool>& fits)
{
    // Checked first because the loop reads fits by the index of the choices.
    if (fits.size() != item.choices.size())
        return QStringLiteral("the description and the choices disagree in number");
    int fitting = -1;
    for (int i = 0; i < item.choices.size(); ++i) {
        if (item.choices[i].id != letter(i))
            return QStringLiteral("choice %1 is not lettered %2").arg(i + 1).arg(letter(i));
        if (!fits[i])
            continue;
        if (fitting >= 0)
            return QStringLiteral("choices %1 and %2 both fit").arg(letter(fitting), letter(i));
        fitting = i;
    }
    if (fitting < 0)
        return QStringLiteral("no choice fits");
    if (item.answer != letter(fitting))
        return QStringLiteral("the key says %1 but %2 fits").arg(item.answer, letter(fitting));
    if (!item.explanation.text
        || !item.explanation.text->endsWith(QStringLiteral("That is answer %1.").arg(item.answer)))
        return QStringLiteral("the explanation does not end with the answer");
    return {};
}

const Json& modelOf(const Item& item)
{
    // generateSection calls this before the checker runs, outside problemWith's catch, so an item
    // made without a model ends the whole section with an exception.
    return json::requiredObject(item.extra, "model");
}

} // namespace quorla::gen
