// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/read_aloud.h"
#include "generators/alternative_rules.h"
#include "generators/blueprint.h"
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/giveaways.h"
#include "generators/kind.h"
#include "generators/kinds.h"
#include "generators/number_choices.h"
#include "generators/number_pictures.h"
#include "generators/number_rules.h"
#include "generators/object_facts.h"
#include "generators/objects.h"
#include "generators/paper_folding.h"
#include "generators/text_items.h"
#include "generators/words.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <QRegularExpression>
#include <QTest>

#include <numeric>

#include <array>
#include <cmath>
#include <map>

using namespace quorla;
using namespace quorla::gen;

namespace {

// A level of the first pack that has a section of this kind.
std::pair<LevelSettings, Battery> levelFor(const QString& key)
{
    // The plans are searched in their own order and the first match ends the search, so a kind
    // used by several packs is tested at whichever of them packPlans() lists first. Settings and
    // battery come back by value, which lets a caller such as eachKind overwrite the level
    // afterwards.
    for (const auto& plan : packPlans())
        for (const auto& section : plan.sections)
            if (section.key == key)
                return {plan.settings(), section.battery};
    // A key that no pack uses stops the whole test program here instead of failing one test.
    // qFatal does not return, which is why no return statement follows the loop.
    qFatal("no pack has %s", qPrintable(key));
}

// The defaults fix both the count and the seed, so two calls with the same key ask for the same
// section. Callers that care about the seed, such as sameSeedSameItems, pass their own.
SectionOutput sample(const QString& key, int count = 10, std::uint64_t seed = 11)
{
    const auto [level, battery] = levelFor(key);
    // This picture set ends with the function, so the image paths in the returned items can no
    // longer be looked up. That suits callers that compare item JSON or read the stored solution;
    // a test that runs the checker has to keep its own PictureSet.
    PictureSet pictures;
    return generateSection(*kindFor(key), level, battery, seed, count, pictures);
}

// The key is stored as a letter, while the tests need its position to index the choices and the
// model's parallel list. The result is -1 when no choice carries the answer's letter, so code that
// has not yet run the checker should test it before using it as an index.
int answerIndex(const Item& item)
{
    for (int i = 0; i < item.choices.size(); ++i)
        if (item.choices[i].id == item.answer)
            return i;
    return -1;
}

// A mirror image of p across the line through a and b, worked out here independently of the
// generator: the replay's opened sheet must be the punched holes mirrored fold by fold.
V mirrored(V p, const Line& line)
{
    // The direction is divided by its length because a fold line may carry a direction of any
    // size; without this the projection below would be scaled by the square of that length. A
    // direction of zero length has no unit vector, so the line must have a real direction.
    const double len = std::hypot(line.dir.x, line.dir.y);
    const double ux = line.dir.x / len, uy = line.dir.y / len;
    const double dx = p.x - line.point.x, dy = p.y - line.point.y;
    const double along = dx * ux + dy * uy;
    // The mirror point is twice the projection onto the line minus the offset itself. For p = (3,
    // 1) and a line through the origin with direction (2, 0), the unit vector is (1, 0), along is
    // 3, and the result is (2 * 3 - 3, 0 - 1) = (3, -1).
    return {line.point.x + 2 * along * ux - dx, line.point.y + 2 * along * uy - dy};
}

// Holes are compared by place alone, as text in thousandths of a unit: a centre at (0.25, 0.5)
// becomes "250,500". Rounding absorbs the small floating point differences that repeated mirroring
// leaves behind, which an exact comparison of doubles would report as a mismatch.
QStringList centres(const QList<Hole>& holes)
{
    QStringList out;
    for (const auto& h : holes)
        out.append(QStringLiteral("%1,%2").arg(std::lround(h.c.x * 1000)).arg(std::lround(h.c.y * 1000)));
    // Sorting removes the order in which the holes were made, so two sheets match when they hold
    // the same places. The order is that of the text, not of the numbers, which does no harm
    // because both sides are sorted alike. Duplicates stay in the list, so a hole counted twice
    // still shows.
    out.sort();
    return out;
}

// Kinds whose pictures are emoji drawings of everyday objects.
bool drawsObjects(const QString& key)
{
    // Tests for these kinds are skipped when the emoji drawings are not on disk. A new kind that
    // draws objects has to be added here, or its tests fail instead of being skipped on a machine
    // without the drawings. The list is built once and shared by later calls.
    static const QStringList keys{"picture_analogies", "picture_classification", "picture_series",
                                  "following_directions", "aural_reasoning", "arithmetic_reasoning",
                                  "sentence_completion"};
    return keys.contains(key);
}

/**
 * The means of every measure a kind reports over a generated section of a pack: [0] over the whole
 * section, [1] to [5] at each difficulty (NaN where the section has none of that difficulty).
 */
std::map<QString, std::array<double, 6>> measureMeans(const Kind& kind, const QString& slug, Battery battery,
                                                      std::uint64_t seed, int count)
{
    // Items are generated with a picture set that is thrown away at the end, since kind.measure
    // reads the item alone. The slug must name an existing pack, because the pointer from planFor
    // is dereferenced at once.
    PictureSet pictures;
    const auto items = generateSection(kind, planFor(slug)->settings(), battery, seed, count, pictures).items;
    std::map<QString, std::array<std::pair<double, int>, 6>> sums;
    for (const Item& item : items)
        for (const auto& [name, value] : kind.measure(item))
            for (const std::size_t at : {std::size_t(0), std::size_t(item.difficulty)}) {
                // An item adds its value twice, to slot 0 for the section and to the slot of its
                // own difficulty; an item of difficulty 3 touches slots 0 and 3. The difficulty is
                // used directly as an index into six slots, so it has to lie between 1 and 5.
                sums[name][at].first += value;
                ++sums[name][at].second;
            }
    // Sums and counts are kept per measure name, so a measure that some items do not report is
    // averaged over the items that do. The names in the result are those met in the section, and
    // callers fetch theirs with at(), which throws when the kind never reported it.
    std::map<QString, std::array<double, 6>> means;
    // An empty slot becomes NaN instead of zero so that it cannot pass for a low mean. A
    // greater-than comparison with NaN is false, so a test that demands difficulty 5 above
    // difficulty 1 fails when either has no items.
    for (const auto& [name, at] : sums)
        for (std::size_t i = 0; i < at.size(); ++i)
            means[name][i] = at[i].second > 0 ? at[i].first / at[i].second : std::nan("");
    return means;
}

/** A picture classification row of objects as its checker reads it; the key is choice B. */
Item objectRow(PictureSet& pictures, const QStringList& cells, const QStringList& choices, const QString& explained)
{
    // The pictures are added to the caller's set, and the same set must then go to problemWith, or
    // the paths in the item would lead nowhere. The caller also has to list the intended answer
    // second in the choices, as the letter is fixed.
    Item item;
    item.choices = objectChoices(pictures, choices);
    item.answer = QStringLiteral("B");
    item.explanation = explanation(explained, item.answer);
    // The layout carries the drawings a child sees and the model carries the object names. Both
    // are built from the same cells list in the same order, so the item agrees with itself and any
    // complaint is about the choice of objects.
    Json shown = Json::array();
    for (const QString& name : cells)
        shown.push_back(addObject(pictures, name).toStdString());
    item.extra["layout"] = Json{{"type", "row"}, {"cells", shown}};
    item.extra["model"] = Json{{"cells", json::fromQStringList(cells)}, {"choices", json::fromQStringList(choices)}};
    return item;
}

/**
 * A number question written out by hand, as its kind's checker reads it; the key is choice A.
 * `shown` holds the numbers on show, the question's gap last: rows a, b → c and the last a, b
 * (numeric_inference); pairs a → b and the last a (number_analogies); counted pictures a → b and
 * c ("groups"); a row of numbers (number_series); the eight numbers of a grid (number_matrix).
 */
Item numberQuestion(const QString& kind, const QList<int>& shown, const QList<int>& offered, PictureSet& pictures)
{
    // The branches share the key, the explanation and the offered numbers, and then add what their
    // form needs. Values must be given with the right answer first, and the item has to be checked
    // with the same PictureSet, since some branches add drawings to it.
    Item item;
    item.answer = QStringLiteral("A");
    item.explanation = explanation(QStringLiteral("Find the rule."), item.answer);
    Json choices = Json::array();
    // Each offered number is stored twice at the same index, as the text on the choice and as a
    // number in the model. The "groups" branch later replaces the text by a picture but leaves the
    // numbers in the model as they are.
    for (int i = 0; i < offered.size(); ++i) {
        item.choices.append(Choice{letter(i), QString::number(offered[i]), std::nullopt, std::nullopt});
        choices.push_back(offered[i]);
    }
    if (kind == u"numeric_inference") {
        Json rows = Json::array();
        QList<std::array<std::optional<int>, 3>> drawn;
        // Whole rows of three are taken from the front and the question's two numbers are left
        // over. With 2, 5, 7, 6, 3, 15, 4, 2 the loop runs at 0 and 3 and stops at 6, because 6 +
        // 2 is not below 8; 4 and 2 remain for the last row.
        for (int i = 0; i + 2 < shown.size(); i += 3) {
            rows.push_back(Json::array({shown[i], shown[i + 1], shown[i + 2]}));
            drawn.append({shown[i], shown[i + 1], shown[i + 2]});
        }
        const int a = shown[shown.size() - 2], b = shown.last();
        // The question row is drawn with an empty third place, the one the child has to fill. It
        // joins the drawn rows but not the model's "rows", which hold finished examples; the model
        // names the two open numbers under "last".
        drawn.append({a, b, std::nullopt});
        // The height is worked out from the number of drawn rows, so the picture must be made
        // after the question row has been appended. Three numbers per example and two for the
        // question give, for eight numbers, a picture of three rows.
        item.assets = {pictures.add(arrowRowsSvg(drawn), arrowRowsWidth, arrowRowsHeight(int(drawn.size())), QStringLiteral("-stem"))};
        item.extra["model"] = Json{{"kind", "rows"}, {"rows", rows}, {"last", Json::array({a, b})}, {"choices", choices}};
    } else if (kind == u"number_analogies") {
        Json pairs = Json::array();
        // Pairs are read two at a time and an odd number stays over as the question. In 12, 21,
        // 23, 32, 19 the loop takes (12, 21) and (23, 32), stops at 4 because 5 is not below 5,
        // and shown.last() supplies 19 as x.
        for (int i = 0; i + 1 < shown.size(); i += 2)
            pairs.push_back(Json::array({shown[i], shown[i + 1]}));
        item.extra["model"] = Json{{"kind", "pairs"}, {"pairs", pairs}, {"x", shown.last()}, {"choices", choices}};
    } else if (kind == u"groups") {
        // The three counts become pictures in a two by two layout, and the null that follows marks
        // the empty fourth cell. The counter drawn here must be the one named in the model below,
        // since the item describes its pictures by number and counter.
        Json cells = Json::array();
        for (int n : shown)
            cells.push_back(pictures.add(groupSvg(n, Counter::star)).toStdString());
        cells.push_back(nullptr);
        QStringList paths;
        for (int n : offered)
            paths.append(pictures.add(groupSvg(n, Counter::star)));
        // The number choices made above are replaced by picture choices with the same letters, so
        // the child compares counted stars with counted stars. Text is left empty here, and the
        // letters must not change because the answer points at one of them.
        for (int i = 0; i < offered.size(); ++i)
            item.choices[i] = Choice{letter(i), std::nullopt, paths[i], std::nullopt};
        item.extra["layout"] = Json{{"type", "matrix2x2"}, {"cells", cells}};
        item.extra["model"] = Json{{"kind", "groups"}, {"cells", Json::array({shown[0], shown[1], shown[2]})}, {"counter", int(Counter::star)},
                                   {"bottomCounter", int(Counter::star)}, {"choices", choices}};
    } else if (kind == u"number_series") {
        // The row is kept in two forms that have to agree: the model's sequence ends in null and
        // the stem's text ends in a question mark. For 1, 3 and 7 the stem reads "1, 3, 7, ?" and
        // the model holds 1, 3, 7, null.
        Json sequence = Json::array();
        QStringList written;
        for (int n : shown) {
            sequence.push_back(n);
            written.append(QString::number(n));
        }
        sequence.push_back(nullptr);
        written.append(QStringLiteral("?"));
        item.stem.text = written.join(QStringLiteral(", "));
        item.extra["model"] = Json{{"kind", "numbers"}, {"sequence", sequence}, {"choices", choices}};
    } else {
        // Any kind not named in the branches above ends up here, so a misspelt kind would be built
        // as a grid. The caller supplies eight numbers in reading order, and the empty ninth cell
        // is added for the bottom right corner.
        QList<std::optional<int>> cells(shown.begin(), shown.end());
        cells.append(std::nullopt);
        Json list = Json::array();
        for (const auto& c : cells)
            list.push_back(c ? Json(*c) : Json(nullptr));
        // The grid is drawn from the same cells list that fills the model, gap included, so the
        // picture and the description cannot drift apart when a data row is edited.
        item.assets = {pictures.add(numberGridSvg(cells), numberGridSide, numberGridSide, QStringLiteral("-stem"))};
        item.extra["model"] = Json{{"kind", "grid"}, {"cells", list}, {"choices", choices}};
    }
    return item;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each one once per row of the
// slot with the same name and "_data" added, wherever that stands in the class. The class has no
// fields, so slots share nothing but the process-wide setup of initTestCase. Most follow one
// pattern: build or generate an item, hand it with its PictureSet to the kind's problemWith, and
// read the complaint, where an empty string means the item is sound.
class TestGenerators : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once before the other tests, which is needed because generators read
    // the drawings and the lexicon from places set here. A value already in the environment wins;
    // otherwise the paths compiled in by the build are used, so the program can start from any
    // directory.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("QUORLA_TWEMOJI_DIR"))
            setObjectPictureDir(QStringLiteral(QUORLA_TWEMOJI_DIR));
        // The word kinds read the lexicon the build makes, wherever the test runs from.
        if (qEnvironmentVariableIsEmpty("QUORLA_LEXICON"))
            qputenv("QUORLA_LEXICON", QUORLA_LEXICON_FILE);
    }

    // The rows come from allKinds(), so a newly registered kind is tested without an edit here. A
    // row may carry a pack slug after an "@" to test a kind at another level than the first pack
    // that has it; eachKind takes the two apart.
    void eachKind_data()
    {
        QTest::addColumn<QString>("key");
        for (const Kind* kind : allKinds())
            QTest::newRow(qPrintable(kind->key())) << kind->key();
        // Sentence completion has a reading form too.
        QTest::newRow("sentence_completion@cogat-l11") << QStringLiteral("sentence_completion@cogat-l11");
    }

    // Every item made passes its checker, and the checker refuses the usual ways an item breaks.
    void eachKind()
    {
        QFETCH(QString, key);
        // The slug has to be cut off before the key is overwritten on the next line.
        // "sentence_completion@cogat-l11" gives the slug "cogat-l11" and then the key
        // "sentence_completion"; a key without an "@" gives an empty slug and stays whole.
        const QString slug = key.section(u'@', 1);
        key = key.section(u'@', 0, 0);
        // A row with a slug is not skipped even when its kind is in the drawing list, because the
        // level it names uses the written form, which needs no emoji.
        if (drawsObjects(key) && slug.isEmpty() && !objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind* kind = kindFor(key);
        // The level is replaced when the row names a pack, while the battery found with the first
        // pack is kept. Both are therefore plain variables and not const.
        auto [level, battery] = levelFor(key);
        if (!slug.isEmpty())
            level = planFor(slug)->settings();
        PictureSet pictures;
        const SectionOutput section = generateSection(*kind, level, battery, 5, 15, pictures);
        // The section must be full, and the generator may not have dropped as many items as it
        // delivered. The second limit catches a generator that still reaches its count but has
        // most of its attempts refused.
        QCOMPARE(section.items.size(), 15);
        QVERIFY(section.dropped < 15);
        // Every item is first shown to be sound and then copied and broken in one way at a time.
        // Each copy starts again from the untouched item, so a refusal is caused by that one
        // change and not by an earlier one.
        for (const Item& item : section.items) {
            QCOMPARE(kind->problemWith(item, pictures), QString());
            QCOMPARE(item.choices.size(), level.choices);
            QVERIFY(item.explanation.text->endsWith(QStringLiteral("That is answer %1.").arg(item.answer)));
            for (const auto& path : item.assets)
                QVERIFY2(pictures.find(path), qPrintable(path));
            for (const auto& choice : item.choices)
                QVERIFY(!choice.image || pictures.find(*choice.image));

            // The position is checked before it is used, because a missing key gives -1 and the
            // lines below index with it. The neighbour is taken round the end: with three choices
            // and the key at 2, other is (2 + 1) % 3 = 0, so it differs from the key whenever
            // there are at least two choices.
            const int right = answerIndex(item);
            QVERIFY(right >= 0);
            const int other = (right + 1) % int(item.choices.size());

            // The choices, pictures and model stay as they are and the answer letter alone moves
            // to a neighbour. A checker has to work the answer out or compare it with the rest of
            // the item; one that merely looked for a valid letter would let this through.
            Item wrongKey = item;
            wrongKey.answer = item.choices[other].id;
            QVERIFY(!kind->problemWith(wrongKey, pictures).isEmpty());

            // A second right answer: another choice made the same as the key, picture and all.
            Item twoRight = item;
            // Image, text and model entry are all copied, so the duplicated choice is consistent
            // in itself. Had one of them been left out, the checker could refuse the item for a
            // picture that does not match its description and the second right answer would go
            // untested.
            twoRight.choices[other].image = item.choices[right].image;
            twoRight.choices[other].text = item.choices[right].text;
            Json model = twoRight.extra["model"];
            model["choices"][std::size_t(other)] = model["choices"][std::size_t(right)];
            twoRight.extra["model"] = model;
            QVERIFY(!kind->problemWith(twoRight, pictures).isEmpty());

            // A picture that does not show what the description says.
            Item swapped = item;
            // Pictures and texts change places here while the model keeps its order, so two
            // choices now show something other than what is described. This holds the checker to
            // comparing what the child sees with the model and not just judging the model.
            std::swap(swapped.choices[right].image, swapped.choices[other].image);
            std::swap(swapped.choices[right].text, swapped.choices[other].text);
            QVERIFY(!kind->problemWith(swapped, pictures).isEmpty());

            // A good item with an explanation that does not name the answer must be refused too.
            // The closing sentence is the part that placeKey rewrites when it moves the key, so it
            // has to be there in the known wording.
            Item noEnding = item;
            noEnding.explanation.text = QStringLiteral("Look closely.");
            QVERIFY(!kind->problemWith(noEnding, pictures).isEmpty());

            // What a child who cannot read yet hears is plain speech.
            static const QRegularExpression signs(QStringLiteral("[=+<>#*/\\\\_") + QChar(0x00D7) + QChar(0x00F7)
                                                  + QChar(0x2212) + QChar(0x2192) + QChar(0x25CF) + QStringLiteral("]|blank"));
            // Texts are put through speakable() first and searched afterwards, since that is the
            // form a child hears. Besides the typed signs, the pattern looks for the
            // multiplication, division and minus signs, the right arrow, the filled circle and the
            // word "blank". Levels for readers are left out, as they may show such signs.
            if (!level.reader)
                for (const QString& text : readAloudFor(item).values() + QStringList{kind->directions(level)})
                    QVERIFY2(!speakable(text).contains(signs), qPrintable(speakable(text)));
        }

        // The key's place gives nothing away: an equal share for every letter, no long runs.
        QList<int> shares(level.choices, 0);
        // The run length counts equal neighbours and starts again at 1 when the letter changes:
        // keys A, A, B give 1, 2, 1. The first item has no neighbour, so the test for i > 0 must
        // come before the look at item i - 1.
        int run = 0;
        for (int i = 0; i < section.items.size(); ++i) {
            const int right = answerIndex(section.items[i]);
            ++shares[right];
            run = i > 0 && answerIndex(section.items[i - 1]) == right ? run + 1 : 1;
            QVERIFY2(run <= longestKeyRun, qPrintable(section.items[i].id));
        }
        // Shares may differ by one at most, which allows for counts that do not divide evenly.
        // Fifteen items with four choices must come out as 4, 4, 4 and 3 in some order, and with
        // three or five choices all shares are equal.
        QVERIFY2(*std::max_element(shares.begin(), shares.end()) - *std::min_element(shares.begin(), shares.end()) <= 1,
                 qPrintable(QStringLiteral("%1").arg(shares.size())));
    }

    // The rows mix counts that divide evenly with counts that do not. 62 keys over 5 places have
    // to split into 13, 13, 12, 12, 12, and 7 over 3 into 3, 2, 2; a single key over 4 places
    // leaves three places empty, which is still a difference of one.
    void keyPlanIsBalanced_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("choices");
        QTest::newRow("60 of 3") << 60 << 3;
        QTest::newRow("60 of 4") << 60 << 4;
        QTest::newRow("60 of 5") << 60 << 5;
        QTest::newRow("62 of 5") << 62 << 5;
        QTest::newRow("7 of 3") << 7 << 3;
        QTest::newRow("1 of 4") << 1 << 4;
    }

    void keyPlanIsBalanced()
    {
        QFETCH(int, count);
        QFETCH(int, choices);
        // Balance and run length are promised for any seed, so forty are tried, each with a fresh
        // Rng. That makes a failure depend on its own seed alone and not on how many numbers
        // earlier rounds had drawn.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Rng rng(seed);
            const QList<int> plan = keyPlan(count, choices, rng);
            QCOMPARE(plan.size(), count);
            QList<int> shares(choices, 0);
            int run = 0;
            for (int i = 0; i < count; ++i) {
                // The range is checked before the value is used as an index into shares on the
                // next line. A plan with an impossible place is then reported as a failed test and
                // does not read outside the list.
                QVERIFY(plan[i] >= 0 && plan[i] < choices);
                ++shares[plan[i]];
                run = i > 0 && plan[i - 1] == plan[i] ? run + 1 : 1;
                QVERIFY(run <= longestKeyRun);
            }
            QVERIFY(*std::max_element(shares.begin(), shares.end()) - *std::min_element(shares.begin(), shares.end()) <= 1);
        }
    }

    // Moving the key moves its picture, its description and the closing letter, nothing else.
    void placeKeyMovesEverything()
    {
        // A small item written by hand makes the move visible. The key "blue" goes from place 1 to
        // place 2 and "green" takes place 1, while the letters stay where they are: ids belong to
        // positions, so the answer letter has to change from B to C.
        Item item;
        item.choices = {Choice{"A", "red", std::nullopt, std::nullopt}, Choice{"B", "blue", std::nullopt, std::nullopt},
                        Choice{"C", "green", std::nullopt, std::nullopt}};
        item.answer = QStringLiteral("B");
        item.explanation = explanation(QStringLiteral("Blue is the colour of the sky."), item.answer);
        item.extra["model"] = Json{{"choices", {"red", "blue", "green"}}};
        placeKey(item, 2);
        QCOMPARE(item.answer, QStringLiteral("C"));
        QCOMPARE(*item.choices[2].text, QStringLiteral("blue"));
        QCOMPARE(*item.choices[1].text, QStringLiteral("green"));
        QCOMPARE(item.choices[2].id, QStringLiteral("C"));
        // The model's descriptions must follow the same exchange as the visible choices, because
        // checkers read the two lists side by side. The "red" entry, which was not involved, keeps
        // its place.
        QCOMPARE(item.extra["model"]["choices"].dump(), Json({"red", "green", "blue"}).dump());
        QCOMPARE(*item.explanation.text, QStringLiteral("Blue is the colour of the sky. That is answer C."));
        // Two descriptions now stand against three choices, so there is no entry to move for one
        // of them. placeKey has to throw std::logic_error in that case instead of leaving the
        // model and the choices out of step.
        item.extra["model"]["choices"] = {"red", "blue"};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, placeKey(item, 0));
    }

    void sameSeedSameItems()
    {
        for (const Kind* kind : allKinds()) {
            // Kinds that need missing drawings are passed over with continue, not with a skip,
            // because a skip would end the test for the kinds still to come in the loop.
            if (drawsObjects(kind->key()) && !objectPicturesAvailable())
                continue;
            // The first item's JSON is compared as a whole, so its stem, choices, answer,
            // explanation and model must all repeat. Each call to sample starts with an empty
            // picture set, which shows that the paths do not depend on earlier pictures.
            const Json first = sample(kind->key(), 5, 3).items.first().toJson();
            QCOMPARE(QString::fromStdString(sample(kind->key(), 5, 3).items.first().toJson().dump()),
                     QString::fromStdString(first.dump()));
            // A different seed has to give a different first item. Without this, a generator that
            // ignored its seed and made one fixed question would pass the comparison above.
            QVERIFY(QString::fromStdString(sample(kind->key(), 5, 4).items.first().toJson().dump())
                    != QString::fromStdString(first.dump()));
        }
    }

    void foldingSolutions()
    {
        {
            for (const Item& item : sample(QStringLiteral("paper_folding"), 30).items) {
                const FoldSolution solution = FoldSolution::fromJson(item.extra["solution"]);
                // There is one stage more than there are folds. The first stage is the opened
                // sheet, stage i is the paper just before fold i, and the last is the fully folded
                // paper, the one the replay below starts from.
                QCOMPARE(solution.stages.size(), solution.folds.size() + 1);
                QVERIFY(solution.folds.size() >= 1 && solution.folds.size() <= 3);
                QList<Hole> holes = solution.stages.last().holes;
                // The paper is unfolded from the last fold back to the first, because a fold line
                // belongs to the paper as it lay at that moment. Each step adds the mirror image
                // of every hole present, so one punched hole and three folds give 1, 2, 4 and then
                // 8 holes.
                for (qsizetype i = solution.folds.size() - 1; i >= 0; --i) {
                    // The loop runs over a copy because it appends to holes. Walking the growing
                    // list itself would mirror the new holes again and could leave the iterators
                    // pointing at freed memory.
                    const QList<Hole> before = holes;
                    for (const auto& h : before)
                        holes.append(Hole{mirrored(h.c, solution.folds[i].line), h.shape, h.dir, h.r});
                }
                // Places and numbers of holes must agree with the stored opened sheet. Shape,
                // direction and radius were copied unchanged while unfolding and take no part in
                // the comparison, since centres() looks at positions alone.
                QCOMPARE(centres(holes), centres(solution.stages.first().holes));
                for (qsizetype i = 0; i < solution.folds.size(); ++i) {
                    // The printed phrase and the geometry of a fold are stored separately, so a
                    // child could be told one thing and shown another. The checks that follow tie
                    // the words to the side of the line that really moves.
                    const Fold& fold = solution.folds[i];
                    // The lazy group takes the words from "the" up to the first "over", "down" or
                    // "up". From a phrase that starts "the top half down " it captures "the top
                    // half", which leaves direction words later in the sentence out of the test.
                    const QRegularExpressionMatch words =
                        QRegularExpression(QStringLiteral("^(the .+?) (over|down|up) ")).match(fold.phrase);
                    QVERIFY(words.hasMatch());
                    // The words name the part that moves: it lies that way from the part that stays.
                    const QList<V>& region = solution.stages[i].region;
                    // The region is cut along the fold line into the side that stays (fold.keep)
                    // and the side that moves (-fold.keep). The difference of their centroids
                    // points from the staying part towards the moving one, whatever the angle of
                    // the fold.
                    const V away = centroid(clip(region, fold.line, -fold.keep)) - centroid(clip(region, fold.line, fold.keep));
                    const QString part = words.captured(1);
                    // The four checks are implications: a side that is not named passes, a named
                    // one must match. The y axis points down, so a part called "top" needs a
                    // negative away.y. A part that names a corner, such as top and left together,
                    // has to meet both conditions.
                    QVERIFY2(!part.contains(QLatin1String("top")) || away.y < 0, qPrintable(fold.phrase));
                    QVERIFY2(!part.contains(QLatin1String("bottom")) || away.y > 0, qPrintable(fold.phrase));
                    QVERIFY2(!part.contains(QLatin1String("left")) || away.x < 0, qPrintable(fold.phrase));
                    QVERIFY2(!part.contains(QLatin1String("right")) || away.x > 0, qPrintable(fold.phrase));
                }
            }
        }
    }

    // Every pack holds its sections in order, each with the asked number of items over all
    // difficulties, and pack folders differ only where their levels do.
    void packsFollowTheBlueprint()
    {
        // The number agrees with the count that specs.h gives for allPackSlugs(). The single
        // values after it are spot checks on packs with unusual settings: joined grades, a time
        // limit, and a pack with just two sections.
        QCOMPARE(packPlans().size(), 28);
        const PackPlan* young = planFor(QStringLiteral("cogat-l7"));
        // The pointer is tested first in the chain, so a missing pack fails here and is not
        // dereferenced. A young pack has three choices, no reading and no time limit, and an unset
        // optional stands for the missing limit.
        QVERIFY(young && !young->reader && young->choices == 3 && !young->minutesPerSection);
        QCOMPARE(young->grade, QStringLiteral("Grade 1"));
        QCOMPARE(young->title, QStringLiteral("CogAT® Level 7"));
        QCOMPARE(planFor(QStringLiteral("cogat-l13-14"))->grade, QStringLiteral("Grades 7–8"));
        QCOMPARE(planFor(QStringLiteral("olsat-f"))->minutesPerSection, std::optional<int>(15));
        QCOMPARE(planFor(QStringLiteral("nnat-a"))->sections.size(), 2);

        // One small pack is built in full, with 60 items for each of its four sections. An empty
        // missing list has to be confirmed first, since the counts below mean little if a section
        // could not be filled.
        const BuiltPack pack = buildPack(*planFor(QStringLiteral("nnat-c")), 9, 60);
        QVERIFY(pack.missing.isEmpty());
        const Json& sections = pack.pack["sections"];
        QCOMPARE(int(sections.size()), 4);
        QCOMPARE(QString::fromStdString(sections[0]["key"].get<std::string>()), QStringLiteral("pattern_completion"));
        for (const auto& section : sections) {
            QCOMPARE(int(section["items"].size()), 60);
            QVERIFY(!section["directions"].get<std::string>().empty());
            QVERIFY(!section["measures"].get<std::string>().empty());
        }
        // Six slots let the difficulty serve as the index; slot 0 stays unused because
        // difficulties run from 1 to 5. The tally covers all sections of the pack together, so one
        // section alone may lack a difficulty without failing here.
        QList<int> perDifficulty(6, 0);
        for (const auto& object : pack.items)
            ++perDifficulty[Item::fromJson(object).difficulty];
        for (int d = 1; d <= 5; ++d)
            QVERIFY2(perDifficulty[d] > 0, qPrintable(QString::number(d)));
        // Every path listed in the pack's image table must have a drawing in the picture set that
        // came with it. A path without one would reach the finished pack as a picture that cannot
        // be written.
        for (const auto& [path, size] : pack.images.items())
            QVERIFY(pack.pictures.find(QString::fromStdString(path)));

        // Building again with the same seed must give the same items, byte for byte in their JSON,
        // and the same version. Anything that depends on hash order, the clock or state left by
        // the first build would show up here.
        const BuiltPack again = buildPack(*planFor(QStringLiteral("nnat-c")), 9, 60);
        QCOMPARE(again.items.dump(), pack.items.dump());
        QCOMPARE(again.version, pack.version);
    }

    // Every object of the picture vocabulary has a drawing that renders, and its facts name only
    // objects that exist.
    void objectVocabulary_()
    {
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        QSet<QString> names;
        QSet<QString> paths;
        // The test slot has an underscore at the end of its name because a member called
        // objectVocabulary would hide the function called here. The loop also gathers all names
        // first, which the second loop over the facts relies on in spirit but checks through
        // objectNamed.
        for (const ObjectInfo& object : objectVocabulary()) {
            QVERIFY2(!names.contains(object.name), qPrintable(object.name));
            names.insert(object.name);
            paths.insert(objectPath(object.name));
            QVERIFY(object.size >= 1 && object.size <= 5);
            QSvgRenderer renderer(objectSvg(object.name).toUtf8());
            QVERIFY2(renderer.isValid(), qPrintable(object.name));
            // The image starts fully transparent, so a pixel with any alpha afterwards was drawn
            // by the SVG. A drawing that parses but shows nothing passes isValid() and is caught
            // by counting these pixels.
            QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            // Painting has to be ended before the pixels are read, as the painter must have
            // finished with the image by then.
            painter.end();
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
            // More than a twentieth of the 48 by 48 pixels must be covered, which is over 115 of
            // 2304. The limit is low enough for thin objects and still refuses a drawing that is
            // nearly empty or lies outside the visible area.
            QVERIFY2(inked > image.width() * image.height() / 20, qPrintable(object.name));
        }
        // Equal sizes mean that no two objects share a picture path. Two names with one drawing
        // would let a question offer the same picture twice under different descriptions.
        QCOMPARE(paths.size(), names.size());
        QVERIFY(names.size() >= 200);
        // What an object eats, where it comes from and what its young are called are plain names,
        // so a typing error would go unnoticed until a question used it. Empty entries are passed
        // over, and "bone" and "tree" are accepted without a lookup.
        for (const ObjectInfo& object : objectVocabulary())
            for (const QString& other : object.eats + QStringList{object.from, object.young})
                if (!other.isEmpty() && other != u"bone" && other != u"tree")
                    QVERIFY2(objectNamed(other), qPrintable(object.name + QStringLiteral(" names ") + other));
        // An unknown name must raise an error; an empty string returned in its place would become
        // a blank picture in a question.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, objectSvg(QStringLiteral("unicorn-ish")));
    }

    // Wrong choices that could also be defended are refused, judged from the facts.
    void objectCheckersReadTheFacts()
    {
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        PictureSet pictures;
        // The level and battery are not needed for judging a finished item, so they are marked as
        // unused at the end of the test. The call still proves that some pack has the kind,
        // because levelFor stops the program otherwise.
        const auto [level, battery] = levelFor(QStringLiteral("picture_classification"));
        const Kind& classification = *kindFor(QStringLiteral("picture_classification"));
        Item item = objectRow(pictures, {"eagle", "helicopter", "bee"}, {"kite", "airplane", "car"},
                              QStringLiteral("An eagle, a helicopter and a bee can all fly, and so can the airplane."));
        // A kite does fly, in a way: it may not stand as a wrong choice.
        QVERIFY(classification.problemWith(item, pictures).contains(QStringLiteral("might belong")));
        // Pictures and model have to be changed together. With just one of them replaced, the
        // checker would object to the mismatch and the test would no longer show that a truck is a
        // fair wrong choice where a kite is not.
        item.choices = objectChoices(pictures, {"truck", "airplane", "car"});
        item.extra["model"]["choices"] = {"truck", "airplane", "car"};
        QCOMPARE(classification.problemWith(item, pictures), QString());
        // The pictures stay as they were and the model names an object that the vocabulary does
        // not have. Any complaint will do, since it may concern the unknown name or the picture
        // that does not match it; what counts is that the item is refused.
        item.extra["model"]["choices"] = {"truck", "unicorn", "car"};
        QVERIFY(!classification.problemWith(item, pictures).isEmpty());
        // A drum is a toy to many a young child, beside the puzzle.
        const Item toys = objectRow(pictures, {"teddy bear", "dice", "doll"}, {"hippo", "puzzle", "drum"},
                                    QStringLiteral("A teddy bear, a dice and a doll are all toys, and the puzzle is one too."));
        QVERIFY(classification.problemWith(toys, pictures).contains(QStringLiteral("might belong")));
        // A basket is often kept in the kitchen.
        const Item kitchen = objectRow(pictures, {"fork", "meat", "orange"}, {"basket", "blueberries", "ambulance"},
                                       QStringLiteral("A fork, some meat and an orange all belong in the kitchen, and so do the blueberries."));
        QVERIFY(classification.problemWith(kitchen, pictures).contains(QStringLiteral("might belong")));

        // The analogy is laid out as four cells with the last one empty: mouse and cheese above,
        // rabbit and the gap below. The key is choice A, and lettuce is offered as a second thing
        // that rabbits eat according to the facts.
        const Kind& analogies = *kindFor(QStringLiteral("picture_analogies"));
        Item analogy;
        analogy.choices = objectChoices(pictures, {"carrot", "lettuce", "car"});
        analogy.answer = QStringLiteral("A");
        analogy.explanation = explanation(QStringLiteral("A mouse eats cheese. In the same way, a rabbit eats carrots."), analogy.answer);
        Json shown = Json::array();
        // The loop variable is a QString by value because the braces hold plain string literals;
        // each is converted as it is read. The order must be the same as that of the model's cells
        // further down.
        for (const QString name : {"mouse", "cheese", "rabbit"})
            shown.push_back(addObject(pictures, name).toStdString());
        shown.push_back(nullptr);
        analogy.extra["layout"] = Json{{"type", "matrix2x2"}, {"cells", shown}};
        analogy.extra["model"] = Json{{"link", "eats"}, {"cells", {"mouse", "cheese", "rabbit"}}, {"choices", {"carrot", "lettuce", "car"}}};
        // A rabbit eats lettuce too.
        QCOMPARE(analogies.problemWith(analogy, pictures), QStringLiteral("choices A and B both fit"));

        // "Goes with" is read one way only, a tool and what it works on: paper before scissors
        // leaves a five-year-old guessing, and so does an answer pair read backwards.
        Item with = analogy;
        // Starting from the analogy above keeps its answer letter, so the new key, the lock, has
        // to come first. Choices, explanation, layout and model are all replaced, which leaves a
        // sound item for the changes that follow.
        with.choices = objectChoices(pictures, {"lock", "swan", "dress"});
        with.explanation = explanation(QStringLiteral("Scissors go with paper. In the same way, a key goes with a lock."), with.answer);
        Json withCells = Json::array();
        for (const QString name : {"scissors", "paper", "key"})
            withCells.push_back(addObject(pictures, name).toStdString());
        withCells.push_back(nullptr);
        with.extra["layout"] = Json{{"type", "matrix2x2"}, {"cells", withCells}};
        with.extra["model"] = Json{{"link", "with"}, {"cells", {"scissors", "paper", "key"}}, {"choices", {"lock", "swan", "dress"}}};
        QCOMPARE(analogies.problemWith(with, pictures), QString());
        // Layout and model cells are replaced in one step so that a test case cannot change one
        // and forget the other. The choices are not touched; the second case below has to change
        // them itself, both as pictures and in the model.
        const auto showCells = [&](const QStringList& names) {
            Json shownCells = Json::array();
            for (const auto& name : names)
                shownCells.push_back(addObject(pictures, name).toStdString());
            shownCells.push_back(nullptr);
            with.extra["layout"] = Json{{"type", "matrix2x2"}, {"cells", shownCells}};
            Json model = with.extra["model"];
            model["cells"] = json::fromQStringList(names);
            with.extra["model"] = model;
        };
        // The same two pictures in the other order break the link, because it runs from the tool
        // to the thing it works on. The answer pair is still right here, so the complaint has to
        // be about the first pair.
        showCells({"paper", "scissors", "key"});
        QVERIFY(analogies.problemWith(with, pictures).contains(QStringLiteral("first two pictures do not go together")));
        // Now the first pair is right and the answer pair runs backwards, from lock to key. The
        // choices are replaced after the cells, and the model's list right after the pictures, so
        // the item is consistent again before it is judged.
        showCells({"scissors", "paper", "lock"});
        with.choices = objectChoices(pictures, {"key", "swan", "dress"});
        Json model = with.extra["model"];
        model["choices"] = {"key", "swan", "dress"};
        with.extra["model"] = model;
        QVERIFY(analogies.problemWith(with, pictures).contains(QStringLiteral("answer do not plainly go together")));
        (void)level;
        (void)battery;
    }

    // Spoken clues are judged as a child hears them: a cake belongs in the kitchen as much as a
    // cookie, a penguin may live in the sea, milk is drunk rather than eaten.
    void auralCluesHeardAsSaid_data()
    {
        // Each row gives the clues twice, as keys that the checker looks up and as the words that
        // go into the spoken stem. The two have to say the same thing; the fair column tells
        // whether the wrong picture may stand beside the answer.
        QTest::addColumn<QStringList>("clues");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("fair");
        QTest::newRow("cake in the kitchen") << QStringList{"category:food", "home:kitchen"}
                                             << "you can eat and belongs in the kitchen" << "cookie" << "cake" << false;
        QTest::newRow("tent not in the kitchen") << QStringList{"category:food", "home:kitchen"}
                                                 << "you can eat and belongs in the kitchen" << "cookie" << "tent" << true;
        QTest::newRow("penguin by the sea") << QStringList{"group:animal/sea"} << "lives in the sea" << "whale" << "penguin" << false;
        QTest::newRow("milk to drink") << QStringList{"category:food"} << "you can eat" << "cookie" << "milk" << false;
    }

    void auralCluesHeardAsSaid()
    {
        QFETCH(QStringList, clues);
        QFETCH(QString, said);
        QFETCH(QString, answer);
        QFETCH(QString, wrong);
        QFETCH(bool, fair);
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(QStringLiteral("aural_reasoning"));
        PictureSet pictures;
        // A generated item supplies the parts that the row does not set. value(0) gives an empty
        // Item when the section came out empty, and the check on the choices then reports it,
        // where first() on an empty list would not be allowed.
        Item item = generateSection(kind, planFor(QStringLiteral("olsat-a"))->settings(), Battery::verbal, 3, 1, pictures).items.value(0);
        QVERIFY(!item.choices.isEmpty());
        // The answer is put first to match the fixed letter A, and the doubtful picture second.
        // Scissors and a ball meet none of the clues used in the rows, so a complaint can come
        // from the second choice alone.
        const QStringList options{answer, wrong, QStringLiteral("scissors"), QStringLiteral("ball")};
        item.choices = objectChoices(pictures, options);
        item.answer = QStringLiteral("A");
        item.stem.text = QStringLiteral("I am thinking of something that %1. Which picture shows it?").arg(said);
        item.explanation = explanation(QStringLiteral("Something that %1: that is the %2.").arg(said, answer), item.answer);
        item.extra["model"] = Json{{"kind", "aural_reasoning"}, {"clues", json::fromQStringList(clues)},
                                   {"choices", json::fromQStringList(options)}};
        // A fair item must give an empty string exactly, while an unfair one must be refused for
        // the stated reason. Testing just for some complaint would also accept a refusal caused by
        // a mistake in building the item.
        const QString problem = kind.problemWith(item, pictures);
        if (fair)
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.contains(QStringLiteral("might meet the clues")), qPrintable(problem));
    }

    // The word questions of a level use only words of its grade band or younger ones.
    // A sentence arrangement asks only for a word with one place: never the capitalised first
    // word, never a little word that comes twice or could stand elsewhere.
    void arrangementAsksOnePlace()
    {
        const Kind& kind = *kindFor(QStringLiteral("sentence_arrangement"));
        PictureSet pictures;
        const auto items = generateSection(kind, planFor(QStringLiteral("olsat-f"))->settings(), Battery::verbal, 9, 20, pictures).items;
        QCOMPARE(items.size(), 20);
        // The count of refusals is kept because the loop may skip places. It is compared at the
        // end, so the test cannot succeed on sentences that never offered the case it is about.
        int refused = 0;
        for (const Item& item : items) {
            const QStringList words = json::stringListOr(item.extra["model"], "sentence");
            // Two places are asked that no fair question may use: the first word, and the first
            // "the". indexOf gives -1 for a sentence without "the", and the check at the top of
            // the loop passes over it.
            for (int place : {0, int(words.indexOf(QStringLiteral("the")))}) {
                if (place < 0)
                    continue;
                Item asked = item;
                Json model = asked.extra["model"];
                model["place"] = place;
                asked.extra["model"] = model;
                QVERIFY2(!kind.problemWith(asked, pictures).isEmpty(), qPrintable(words.join(u' ')));
                ++refused;
            }
        }
        // Twenty sentences give twenty refusals from their first words alone. More than twenty
        // therefore proves that at least one sentence held a "the" and was tried with it.
        QVERIFY(refused > 20);
    }

    void wordsStayInTheirBand()
    {
        // These kinds keep their words in the model as plain lists or single entries that the loop
        // below can collect. Packs for children who do not read yet are passed over, since their
        // word questions are made of pictures.
        const QStringList keys{"verbal_analogies", "antonyms", "verbal_classification", "sentence_completion",
                               "logical_selection"};
        int checked = 0;
        for (const auto& plan : packPlans()) {
            if (!plan.reader)
                continue;
            const LevelSettings level = plan.settings();
            for (const auto& section : plan.sections) {
                if (!keys.contains(section.key))
                    continue;
                PictureSet pictures;
                const auto items = generateSection(*kindFor(section.key), level, section.battery, 21, 30, pictures).items;
                for (const Item& item : items) {
                    // The grade's own band, the band below on the easier items and the band
                    // above only where the difficulty reaches it.
                    const int band = difficulty::wordTier(level.grade, item.difficulty, 0);
                    // This checks the difficulty model itself before it is used as the yardstick:
                    // a band above the grade's own is allowed for difficulty 4 and 5 alone.
                    QVERIFY(band <= wordBandForGrade(level.grade) || item.difficulty >= 4);
                    const Json& model = item.extra["model"];
                    // Kinds store their words under different names, so all known places are
                    // gathered: the lists "choices" and "cells", and the single entries "word" and
                    // "thing". A missing list adds nothing, so one loop serves kinds with
                    // different models.
                    QStringList words = json::stringListOr(model, "choices") + json::stringListOr(model, "cells");
                    for (const char* key : {"word", "thing"})
                        if (model.contains(key))
                            words.append(QString::fromStdString(model[key].get<std::string>()));
                    for (const auto& word : words) {
                        // The band has to be above zero as well as within the limit. Without the
                        // first half, a word for which the lookup gives zero would count as the
                        // easiest of all and slip through.
                        QVERIFY2(wordBand(word) > 0 && wordBand(word) <= band,
                                 qPrintable(plan.slug + u' ' + section.key + u' ' + word));
                        ++checked;
                    }
                }
            }
        }
        // More than a thousand words must have been looked at. If a model entry were renamed, the
        // collection above would find nothing and the loop would succeed without testing a word.
        QVERIFY(checked > 1000);
        // Bands follow the grades: 3–4, 5–6, 7–8.
        QCOMPARE(wordBandForGrade(4), 3);
        // A band is named after its lowest grade, so grades 5 and 6 share band 5 and grades 7 and
        // 8 share band 7. Grade 8 giving 7 shows that the result is the band's name and not the
        // grade itself.
        QCOMPARE(wordBandForGrade(5), 5);
        QCOMPARE(wordBandForGrade(8), 7);
        // Words meaning the same share their opposites.
        QVERIFY(wordsRelated(QStringLiteral("opposite"), QStringLiteral("large"), QStringLiteral("little")));
        // The opposite case keeps the relation from being too generous: two describing words from
        // different scales are not opposites. A function that called any two adjectives related
        // would pass the line before this one.
        QVERIFY(!wordsRelated(QStringLiteral("opposite"), QStringLiteral("large"), QStringLiteral("happy")));
    }

    // "A crust is part of a bread": stuff and plurals take no "a", and "an" goes by the sound.
    void articlesReadRight_data()
    {
        // The second column lists the exact phrases that have to be reported, in the order they
        // occur and with their capitals, as in "An unicorn" and "an ball". An empty list marks a
        // sentence that is right as it stands, including ones that look suspicious, such as "a
        // glass window" or "an hour".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("wrong");
        QTest::newRow("stuff") << "A crust is part of a bread. That is answer A." << QStringList{"a bread"};
        QTest::newRow("stuff named before a thing") << "Every hiker keeps a water bottle." << QStringList{};
        QTest::newRow("a plural") << "A fish breathes with a gills." << QStringList{"a gills"};
        QTest::newRow("a singular ending in s") << "A bus has a horn and a glass window." << QStringList{};
        QTest::newRow("an before a consonant sound") << "An unicorn and an ball." << QStringList{"An unicorn", "an ball"};
        QTest::newRow("a before a vowel") << "A eagle likes to eat fish." << QStringList{"A eagle"};
        QTest::newRow("sounds, not letters") << "It took an hour to draw a unicorn and an owl." << QStringList{};
        QTest::newRow("a blank says nothing") << "A petal is one part of a ____." << QStringList{};
    }

    void articlesReadRight()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, wrong);
        // The lists are compared as a whole, so a phrase reported too often, in another order or
        // without need fails just as a missed one does.
        QCOMPARE(articleProblems(text), wrong);
    }

    void nounsTakeTheirArticle_data()
    {
        // Together the rows cover the ways a noun may be said: "a", "an" by sound and not by
        // letter, and no article for stuff, metals, plurals and names. "hour" and "unicorn" are
        // there because their first letters point the wrong way.
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("said");
        QTest::newRow("a thing") << "crust" << "a crust";
        QTest::newRow("a vowel") << "eagle" << "an eagle";
        QTest::newRow("a silent h") << "hour" << "an hour";
        QTest::newRow("a sounded u") << "unicorn" << "a unicorn";
        QTest::newRow("stuff") << "bread" << "bread";
        QTest::newRow("a metal") << "copper" << "copper";
        QTest::newRow("a plural") << "gills" << "gills";
        QTest::newRow("a name") << "Jupiter" << "Jupiter";
    }

    void nounsTakeTheirArticle()
    {
        QFETCH(QString, noun);
        QFETCH(QString, said);
        QCOMPARE(indefinite(noun), said);
        // The phrase that indefinite() should make must also pass articleProblems(). Both follow
        // the same rules from opposite ends, and if they disagreed, the generator would write
        // sentences that its own checker refuses.
        QVERIFY(articleProblems(QStringLiteral("It is %1.").arg(said)).isEmpty());
    }

    void levelsClimb_data()
    {
        // The measure is looked up by name in what the kind reports, so a name that the kind does
        // not use raises an exception in the test. Several rows may name the same kind, one for
        // each measure that has to grow.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("young");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("measure");
        // Whether difficulty 5 must also beat difficulty 1 within the older pack.
        QTest::addColumn<bool>("withinPack");
        QTest::newRow("number puzzles") << "number_puzzles" << "cogat-l9" << "cogat-l13-14" << "steps" << true;
        QTest::newRow("figure matrices") << "figure_matrices" << "cogat-l5-6" << "cogat-l13-14" << "attributes" << true;
        QTest::newRow("figure classification") << "figure_classification" << "cogat-l5-6" << "cogat-l13-14" << "attributes" << true;
        QTest::newRow("pattern matrix") << "pattern_matrix" << "olsat-a" << "olsat-f" << "attributes" << true;
        QTest::newRow("figural series") << "figural_series" << "olsat-a" << "olsat-f" << "attributes" << true;
        QTest::newRow("antonym words") << "antonyms" << "olsat-d" << "olsat-f" << "wordTier" << true;
        QTest::newRow("antonym near misses") << "antonyms" << "olsat-d" << "olsat-f" << "nearMisses" << true;
        QTest::newRow("analogy near misses") << "verbal_analogies" << "cogat-l9" << "cogat-l13-14" << "nearMisses" << true;
        QTest::newRow("classification near misses") << "verbal_classification" << "cogat-l9" << "cogat-l13-14" << "nearMisses" << true;
        QTest::newRow("picture analogy near misses") << "picture_analogies" << "cogat-l5-6" << "cogat-l8" << "nearMisses" << true;
        QTest::newRow("clues") << "aural_reasoning" << "olsat-a" << "olsat-c" << "clues" << true;
        QTest::newRow("sentence length") << "sentence_arrangement" << "olsat-d" << "olsat-f" << "words" << true;
        QTest::newRow("sentence clauses") << "sentence_arrangement" << "olsat-d" << "olsat-f" << "clauses" << true;
    }

    // The difficulty model's measure grows from the youngest pack of a kind to the oldest, and
    // within the oldest pack from difficulty 1 to 5.
    void levelsClimb()
    {
        QFETCH(QString, key);
        QFETCH(QString, young);
        QFETCH(QString, old);
        QFETCH(QString, measure);
        QFETCH(bool, withinPack);
        if (drawsObjects(key) && !objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(key);
        // Kind, battery, seed and count are the same for both calls, so the packs' settings are
        // what makes the two sections differ. Slot 0 of the result is the mean over the section,
        // slots 1 and 5 belong to the easiest and hardest items.
        const auto low = measureMeans(kind, young, Battery::verbal, 17, 40).at(measure);
        const auto high = measureMeans(kind, old, Battery::verbal, 17, 40).at(measure);
        QVERIFY2(high[0] > low[0], qPrintable(QStringLiteral("%1 %2 against %3").arg(measure).arg(high[0]).arg(low[0])));
        // The climb within a pack is tested in the older one only. The means must differ strictly,
        // and a difficulty without items gives NaN, for which the comparison is false and the test
        // fails.
        QVERIFY2(!withinPack || high[5] > high[1], qPrintable(QStringLiteral("%1 d5 %2 against d1 %3").arg(measure).arg(high[5]).arg(high[1])));
    }

    void wordKindsClimbInEveryPack_data()
    {
        // The packs in a row have to be listed from youngest to oldest, because each is compared
        // with the one before it. The test that reads these rows stands further down in the class;
        // Qt Test joins the two by name.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("slugs");
        QTest::addColumn<QString>("measure");
        // Whether a level's difficulty 1 is above the difficulty 3 of the level below.
        QTest::addColumn<bool>("aboveMiddle");
        // The three pack rows are named once so that the kinds compared over them use the same
        // steps between grades. Kinds that begin later or have a spoken form write their own
        // shorter lists.
        const QStringList cogat{"cogat-l9", "cogat-l11", "cogat-l13-14"};
        const QStringList ccat{"ccat-l10", "ccat-l12"};
        const QStringList olsat{"olsat-d", "olsat-e", "olsat-f"};
        QTest::newRow("analogy words") << "verbal_analogies" << cogat << "wordTier" << true;
        QTest::newRow("classification words") << "verbal_classification" << ccat << "wordTier" << true;
        QTest::newRow("antonym words") << "antonyms" << QStringList{"olsat-e", "olsat-f"} << "wordTier" << true;
        QTest::newRow("completion words") << "sentence_completion" << cogat << "wordTier" << true;
        QTest::newRow("completion near misses") << "sentence_completion" << cogat << "nearMisses" << false;
        QTest::newRow("spoken completion near misses") << "sentence_completion" << QStringList{"cogat-l5-6", "cogat-l8"}
                                                       << "nearMisses" << false;
        QTest::newRow("logical selection words") << "logical_selection" << QStringList{"olsat-d", "olsat-f"} << "wordTier" << true;
        QTest::newRow("inference people") << "inference" << QStringList{"olsat-e", "olsat-f"} << "people" << true;
        QTest::newRow("letter steps") << "word_letter_matrix" << olsat << "letterStep" << true;
    }

    // A section asks each question once: the same stem with the same answer and other wrong
    // choices is the same question to a child (a grade 8 section once asked "A sonnet is a kind
    // of ___" five times).
    void sectionsAskEachQuestionOnce_data()
    {
        // The rows choose levels where repeats are most likely: simple bead strings for the
        // youngest, and word kinds that draw on a limited list. Each is asked for 60 questions,
        // which a small stock of questions would not fill without repeating.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("slug");
        QTest::newRow("written completion, grade 3") << "sentence_completion" << "cogat-l9";
        QTest::newRow("written completion, grades 7-8") << "sentence_completion" << "cogat-l13-14";
        QTest::newRow("antonyms") << "antonyms" << "olsat-f";
        QTest::newRow("number series") << "number_series" << "cogat-l10";
        QTest::newRow("bead strings, kindergarten") << "number_series" << "cogat-l5-6";
        QTest::newRow("bead strings, grade 1") << "number_series" << "ccat-l7";
        QTest::newRow("bead strings, grade 2") << "number_series" << "cogat-l8";
        QTest::newRow("logical selection, grade 3") << "logical_selection" << "olsat-d";
        QTest::newRow("logical selection, grades 6-8") << "logical_selection" << "olsat-f";
        QTest::newRow("letter matrix, grades 6-8") << "word_letter_matrix" << "olsat-f";
    }

    void sectionsAskEachQuestionOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, slug);
        const Kind& kind = *kindFor(key);
        PictureSet pictures;
        const SectionOutput out = generateSection(kind, planFor(slug)->settings(), Battery::verbal, 17, 60, pictures);
        // The generator's own count of repeats must be zero, and the loop then counts again on its
        // own. The second look matters because it does not rely on the bookkeeping that it is
        // meant to confirm.
        QCOMPARE(out.repeated, 0);
        // The table maps a question's signature to the id of the item that asked it first. The id
        // is kept for the message, which can then name both items of a repeated pair.
        QHash<QString, QString> asked;
        for (const Item& item : out.items) {
            const QString question = questionSignature(item);
            QVERIFY2(!asked.contains(question), qPrintable(item.id + QStringLiteral(" asks what ") + asked.value(question) + QStringLiteral(" asked")));
            asked.insert(question, item.id);
        }
    }

    // The explanation is read aloud to children who cannot read yet: "1 bead", never "1 beads".
    void beadExplanationsCountInWords()
    {
        const Kind& kind = *kindFor(QStringLiteral("number_series"));
        PictureSet pictures;
        const auto items = generateSection(kind, planFor(QStringLiteral("cogat-l8"))->settings(), Battery::quantitative, 17, 60, pictures).items;
        // The word boundaries keep larger numbers out of the search: in "11 beads" there is no
        // boundary between the two digits, so the pattern does not match there, while "has 1
        // beads" is caught.
        const QRegularExpression plural(QStringLiteral("\\b1 beads\\b"));
        int single = 0;
        for (const Item& item : items) {
            const QString text = item.explanation.text.value_or(QString());
            QVERIFY2(!plural.match(text).hasMatch(), qPrintable(item.id + u' ' + text));
            single += text.contains(QStringLiteral("has 1 bead.")) ? 1 : 0;
        }
        // At least one explanation must speak of a single bead. Without such a string in the
        // section, the search for the wrong plural would succeed without having met the case that
        // it guards against.
        QVERIFY2(single > 0, "no string of one bead came up to read");
    }

    void questionSignatureIgnoresWrongChoices()
    {
        const Kind& kind = *kindFor(QStringLiteral("antonyms"));
        PictureSet pictures;
        // Two items are enough: the first is changed and compared with itself, and the second
        // serves as a question that really is different.
        const QList<Item> items = generateSection(kind, planFor(QStringLiteral("olsat-f"))->settings(), Battery::verbal, 5, 2, pictures).items;
        Item other = items.first();
        // Other wrong words, in another order: still the same question.
        for (qsizetype i = 0; i < other.choices.size(); ++i)
            if (other.choices[i].id != other.answer)
                other.choices[i].text = QStringLiteral("word%1").arg(i);
        // The reference edits the copy's model in place. Its list of choices is replaced by one
        // with other words and another length, so a signature that took in the model's choices
        // would change and fail the comparison that follows.
        Json& model = other.extra["model"];
        if (model.contains("choices"))
            model["choices"] = Json::array({"x", "y"});
        QCOMPARE(questionSignature(other), questionSignature(items.first()));
        // Another answer is another question.
        other = items.first();
        // Only the text of the right choice changes, and the stem stays the same. The signature
        // has to tell the two apart, because the same stem with another answer is a different
        // question.
        for (Choice& choice : other.choices)
            if (choice.id == other.answer)
                choice.text = QStringLiteral("elsewhere");
        QVERIFY(questionSignature(other) != questionSignature(items.first()));
        // Two different questions from one section must have different signatures. A function that
        // returned one fixed string would pass the first comparison in this test and fail here.
        QVERIFY(questionSignature(items.at(1)) != questionSignature(items.first()));
    }

    // A letter grid's gap sits in a corner, the last cell unless the columns step too; the
    // checker reads the grid before it looks at the picture.
    void letterGridGapRules_data()
    {
        // The nine characters are the grid row by row, with "?" for the gap, so places 0, 2, 6 and
        // 8 are the corners. In "ABCDFHGH?" the first row steps by one and the second by two,
        // which is why the rows do not share a step.
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("problem");
        QTest::newRow("gap in the middle") << "ABCD?FGHI" << "corner";
        QTest::newRow("gap on an edge") << "ABCDEFG?I" << "corner";
        QTest::newRow("two gaps") << "?BCDEFGH?" << "one of them empty";
        QTest::newRow("no gap") << "ABCDEFGHI" << "one of them empty";
        // The rows of "?BCHIJMNO" step by one, but the second column goes B, I, N, which is seven
        // letters and then five. Without an even step down the columns, the gap may not stand in
        // the top left corner.
        QTest::newRow("first cell, rows only") << "?BCHIJMNO" << "columns that step too";
        QTest::newRow("top right, rows only") << "AB?HIJMNO" << "columns that step too";
        QTest::newRow("rows apart") << "ABCDFHGH?" << "rows do not share";
        QTest::newRow("small letter") << "aBCDEFGH?" << "not a capital letter";
        // In "?ABCDEFGH" the rows step by one and the columns by three, so the grid itself is
        // regular and a corner gap is allowed. The missing letter would have to come before A, and
        // there is none.
        QTest::newRow("gap before A") << "?ABCDEFGH" << "the gap has no letter";
    }

    void letterGridGapRules()
    {
        QFETCH(QString, cells);
        QFETCH(QString, problem);
        const Kind& kind = *kindFor(QStringLiteral("word_letter_matrix"));
        PictureSet pictures;
        Item item = generateSection(kind, planFor(QStringLiteral("olsat-f"))->settings(), Battery::verbal, 3, 1, pictures).items.first();
        // The generated item is shown to be sound before it is changed. Any complaint afterwards
        // comes from the new cells, which are the one thing replaced; picture and choices still
        // belong to the old grid.
        QCOMPARE(kind.problemWith(item, pictures), QString());
        item.extra["model"]["cells"] = cells.toStdString();
        const QString said = kind.problemWith(item, pictures);
        // The reported reason must be the one about the grid. Because the old picture no longer
        // matches either, this also holds the checker to its order of reading the letters first.
        QVERIFY2(said.contains(problem), qPrintable(said));
    }

    // Grids that step both ways put the gap in every corner over a section, and each still
    // passes its checker with the letter the rows lead to.
    void letterGridGapsTakeEveryCorner()
    {
        const Kind& kind = *kindFor(QStringLiteral("word_letter_matrix"));
        PictureSet pictures;
        const QList<Item> items = generateSection(kind, planFor(QStringLiteral("olsat-f"))->settings(), Battery::verbal, 11, 60, pictures).items;
        QSet<int> gaps;
        for (const Item& item : items) {
            const QString cells = QString::fromStdString(item.extra.at("model").at("cells").get<std::string>());
            // The position in the string of nine is the cell of the gap. An item without a gap
            // would add -1 to the set, and the final comparison would fail on it.
            gaps.insert(int(cells.indexOf(u'?')));
            QCOMPARE(kind.problemWith(item, pictures), QString());
        }
        // The comparison works in both directions: each corner has to turn up among the sixty
        // items, and no other cell may. A set forgets how often a corner was used, so the shares
        // are not tested here.
        QCOMPARE(gaps, (QSet<int>{0, 2, 6, 8}));
    }

    // Word kinds grow within every pack (difficulty 5 above difficulty 1, the grade 3-4 packs
    // too) and from each level to the next.
    void wordKindsClimbInEveryPack()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, slugs);
        QFETCH(QString, measure);
        QFETCH(bool, aboveMiddle);
        // Sentence completion has a spoken form with pictures and a written form without. The row
        // that starts with the youngest pack is the one that needs the drawings, so the others run
        // even where these are missing.
        if (drawsObjects(key) && slugs.first() == u"cogat-l5-6" && !objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(key);
        // The means of the pack before are kept here. The zeros are not used for a comparison, as
        // the checks between levels begin with the second pack.
        std::array<double, 6> below{};
        for (int i = 0; i < slugs.size(); ++i) {
            const auto m = measureMeans(kind, slugs[i], Battery::verbal, 29, 60).at(measure);
            QVERIFY2(m[5] > m[1], qPrintable(QStringLiteral("%1 %2: d5 %3 against d1 %4").arg(slugs[i], measure).arg(m[5]).arg(m[1])));
            if (i > 0) {
                QVERIFY2(m[0] > below[0], qPrintable(QStringLiteral("%1 %2 %3 against %4").arg(slugs[i], measure).arg(m[0]).arg(below[0])));
                // Where the row asks for it, a level's easiest items must lie above the middle
                // ones of the level below, which is slot 1 against slot 3. This is stricter than
                // growing means, which could still overlap widely.
                QVERIFY2(!aboveMiddle || m[1] > below[3],
                         qPrintable(QStringLiteral("%1 %2 d1 %3 against d3 below %4").arg(slugs[i], measure).arg(m[1]).arg(below[3])));
            }
            // This has to stay the last step of the loop; done earlier, it would make each pack be
            // compared with itself and fail.
            below = m;
        }
    }

    void writtenCompletionRefusesSecondReadings_data()
    {
        // The first choice is the right answer in each row, and the second is mostly the doubtful
        // one. The relation and the word decide the sentence; the last column holds a piece of the
        // expected complaint, so a row also states why the choice is refused.
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("choices");
        // Part of the checker's complaint; empty for a sound item. The answer is choice A.
        QTest::addColumn<QString>("problem");
        QTest::newRow("sound, with a neighbouring category") << "member" << "robin" << QStringList{"bird", "fish", "insect"} << "";
        QTest::newRow("sound, with a milder form of the word") << "opposite" << "hot" << QStringList{"cold", "warm", "sour"} << "";
        // The word's own meaning is the answer's opposite: the pair points at itself.
        QTest::newRow("a synonym of the word") << "opposite" << "big" << QStringList{"small", "large", "sour"} << "opposites";
        QTest::newRow("a thing among kinds of animal") << "member" << "robin" << QStringList{"bird", "fish", "tree"} << "another sort";
        QTest::newRow("category holding the answer") << "member" << "violin" << QStringList{"strings", "instrument", "fish"} << "holds";
        QTest::newRow("tied to the word another way") << "member" << "frog" << QStringList{"amphibian", "tadpole", "fish"} << "tied to";
        QTest::newRow("milder form of the answer") << "opposite" << "hot" << QStringList{"cold", "cool", "happy"} << "close to the answer";
        QTest::newRow("stronger form of the word") << "synonym" << "glad" << QStringList{"happy", "elated", "sad"} << "elated is close to";
        // The lexicon lists "tiny" among the words for small: then it simply fits as well.
        QTest::newRow("stronger form the lexicon calls the same") << "synonym" << "small" << QStringList{"little", "tiny", "happy"}
                                                                 << "choices A and B both fit";
        // Our own list says "stingy" is a stronger "frugal": offered beside it, it is the opposite of wasteful too.
        QTest::newRow("a stronger form of the answer") << "opposite" << "wasteful" << QStringList{"frugal", "stingy", "happy"}
                                                       << "stingy is close to the answer frugal";
        // "meager" means about what "scarce" does, and our list gives "scanty" for meager.
        QTest::newRow("near through a third word") << "synonym" << "scarce" << QStringList{"sparse", "scanty", "happy"}
                                                   << "scanty is close to scarce";
        QTest::newRow("what the word brings to mind") << "synonym" << "novice" << QStringList{"beginner", "trainee", "hot"}
                                                      << "brings trainee to mind";
        QTest::newRow("a whole that has the part too") << "part" << "roof" << QStringList{"house", "car", "fish"} << "has a roof too";
        QTest::newRow("two answers") << "young" << "puppy" << QStringList{"dog", "dog", "cat"} << "the same";
    }

    void writtenCompletionRefusesSecondReadings()
    {
        QFETCH(QString, relation);
        QFETCH(QString, word);
        QFETCH(QStringList, choices);
        QFETCH(QString, problem);
        Item item;
        // The stem is made by the generator's own function from the same relation and word as the
        // model. Written by hand, it could differ in a small detail and be refused for that reason
        // instead of the one in the row.
        item.stem.text = writtenCompletionStem(relation, word);
        item.choices = textChoices(choices);
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("The sentence that makes sense is: it."), item.answer);
        item.extra["model"] = Json{{"kind", "written_completion"}, {"relation", relation.toStdString()},
                                   {"word", word.toStdString()}, {"choices", textsJson(choices)}};
        // The question consists of words alone, so an empty picture set is enough for the checker.
        const QString found = kindFor(QStringLiteral("sentence_completion"))->problemWith(item, PictureSet());
        // Sound rows need a branch of their own because an empty string is contained in any text.
        // With contains() alone, a row meant to be sound would succeed whatever the checker said.
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // The rules on choices read each word's sort: every word the relations and families use has one.
    void everyWordHasASort()
    {
        QStringList words;
        // All relations and word groups are gathered with band 7, the band that wordBandForGrade
        // gives for grade 8. Words may be added to the list more than once, which costs a little
        // time and does not change the result.
        for (const auto& relation : wordRelations())
            for (const auto& [a, b] : wordPairs(relation, 7))
                words << a << b;
        for (const auto& group : wordGroups(7))
            words += group.words;
        // The list must be long enough to show that the lexicon was really read. An empty or
        // half-read lexicon would leave the loop below with little or nothing to check.
        QVERIFY(words.size() > 600);
        for (const auto& w : words)
            QVERIFY2(!wordSorts(w).isEmpty(), qPrintable(w));
        // "hot" must have the one sort and no other, whereas "house" may have more as long as
        // "place" is among them. The first form catches sorts handed out too freely, the second
        // one that is missing.
        QCOMPARE(wordSorts(QStringLiteral("hot")), QStringList{QStringLiteral("adjective")});
        QVERIFY(wordSorts(QStringLiteral("house")).contains(QStringLiteral("place")));
    }

    // The choices of a word question alone must not point at the key: a word of the question offered
    // again (also as a plural), two wrong words that mean nearly the same (both out), two opposites
    // when an opposite is asked (one would be the question's word), two of one family when a family
    // is asked, a word of another sort than the key. The key is choice A.
    void wordChoicesGiveNothingAway_data()
    {
        // This column does two jobs: "antonyms" and "verbal_classification" name the kind of
        // question, and any other value is the relation of an analogy. The test builds its item
        // accordingly, so a new relation needs no change there.
        QTest::addColumn<QString>("kind");
        // An analogy's three words, an antonym's word, a classification's three words.
        QTest::addColumn<QStringList>("question");
        QTest::addColumn<QStringList>("choices");
        // Part of the checker's complaint; empty for a sound item.
        QTest::addColumn<QString>("problem");
        // The words read "key is to keyboard as page is to ...", with book as the answer. The rows
        // around it change one wrong choice at a time, for example car to keyboard or keys, so
        // that the complaint can be traced to that word.
        const QStringList keyboard{"key", "keyboard", "page"};
        QTest::newRow("analogy, sound") << "part" << keyboard << QStringList{"book", "car", "shoe", "shirt", "door"} << "";
        QTest::newRow("analogy, a word of the question") << "part" << keyboard << QStringList{"book", "keyboard", "shoe", "shirt", "door"}
                                                         << "repeats a word of the question";
        QTest::newRow("analogy, a plural of the question") << "part" << keyboard << QStringList{"book", "keys", "shoe", "shirt", "door"}
                                                           << "repeats a word of the question";
        QTest::newRow("analogy, a thing among kinds") << "member" << QStringList{"robin", "bird", "salmon"}
                                                      << QStringList{"fish", "insect", "mammal", "reptile", "eagle"} << "names no kind";
        const QStringList hot{"hot"};
        QTest::newRow("antonym, sound") << "antonyms" << hot << QStringList{"cold", "happy", "loud", "early", "thick"} << "";
        // Neither of the two alike words is an opposite of hot, and that is the point: because
        // they mean the same, neither can be the one right answer, and a child may cross out both
        // without knowing the question's word.
        QTest::newRow("antonym, two wrong words of one meaning") << "antonyms" << hot << QStringList{"cold", "big", "large", "early", "thick"}
                                                                 << "mean nearly the same";
        QTest::newRow("antonym, a milder and a stronger word") << "antonyms" << hot << QStringList{"cold", "small", "tiny", "early", "thick"}
                                                               << "mean nearly the same";
        QTest::newRow("antonym, two opposites") << "antonyms" << hot << QStringList{"cold", "happy", "sad", "early", "thick"} << "opposites";
        QTest::newRow("antonym, a thing among describing words") << "antonyms" << hot << QStringList{"cold", "happy", "loud", "early", "elephant"}
                                                                 << "another sort of word";
        const QStringList fruits{"apple", "pear", "grape"};
        QTest::newRow("classification, sound") << "verbal_classification" << fruits
                                               << QStringList{"peach", "carrot", "candy", "peanut", "ham"} << "";
        // Carrot and potato are both vegetables beside the peach, so they rule each other out. In
        // the sound row each wrong choice comes from a different family of food.
        QTest::newRow("classification, two of one family") << "verbal_classification" << fruits
                                                           << QStringList{"peach", "carrot", "potato", "peanut", "ham"} << "of one family";
        QTest::newRow("classification, a thing among foods") << "verbal_classification" << fruits
                                                             << QStringList{"peach", "carrot", "candy", "peanut", "hammer"} << "another sort of word";
    }

    void wordChoicesGiveNothingAway()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, question);
        QFETCH(QStringList, choices);
        QFETCH(QString, problem);
        Item item;
        item.choices = textChoices(choices);
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("It belongs."), item.answer);
        QString key = kind;
        // The three branches differ in stem and model but not in choices, key or explanation. The
        // word in an antonym question is shown in capitals, while the model keeps it as it stands
        // in the lexicon.
        if (kind == u"antonyms") {
            item.stem.text = QStringLiteral("Which word means the opposite of %1?").arg(question[0].toUpper());
            item.extra["model"] = Json{{"kind", "antonym"}, {"word", question[0].toStdString()}, {"choices", textsJson(choices)}};
        } else if (kind == u"verbal_classification") {
            item.stem.text = QStringLiteral("%1, %2, %3. Which word belongs with them?").arg(question[0], question[1], question[2]);
            item.extra["model"] = Json{{"kind", "verbal_classification"}, {"cells", textsJson(question)}, {"choices", textsJson(choices)}};
        } else {
            // A value that names no kind is an analogy's relation, so the kind is set here and the
            // value goes into the model as "relation". The stem starts with a capital letter while
            // the model's cells keep the plain words.
            key = QStringLiteral("verbal_analogies");
            item.stem.text = QStringLiteral("%1 is to %2 as %3 is to ____.").arg(capitalised(question[0]), question[1], question[2]);
            item.extra["model"] = Json{{"kind", "verbal_analogy"}, {"relation", kind.toStdString()},
                                       {"cells", textsJson(question)}, {"choices", textsJson(choices)}};
        }
        const QString found = kindFor(key)->problemWith(item, PictureSet());
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // What a thing always has stands out from the choices alone when it alone is said another way
    // ("a seat" among plurals), and a wrong choice the list knows to be always true as well (of the
    // kind the thing is) makes two keys.
    void logicalSelectionChoicesAlike_data()
    {
        // The second row differs from the first in form alone: the same things are offered, but
        // only the key has an article. The third turns this round, with "boats" as the one plural
        // beside words for stuff.
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("problem");
        QTest::newRow("sound") << "chair" << QStringList{"a seat", "a cushion", "an armrest", "a headrest", "a footrest"} << "";
        QTest::newRow("the key alone with an article") << "chair" << QStringList{"a seat", "cushions", "armrests", "headrests", "footrests"}
                                                       << "said another way";
        QTest::newRow("the key alone without one") << "river" << QStringList{"water", "ice", "mud", "sand", "boats"} << "said another way";
        QTest::newRow("true of every bird") << "eagle" << QStringList{"talons", "nests", "chicks", "feathers", "mountains"} << "always has feathers too";
    }

    void logicalSelectionChoicesAlike()
    {
        QFETCH(QString, thing);
        QFETCH(QStringList, choices);
        QFETCH(QString, problem);
        Item item;
        // The article goes by the first letter of the thing, so "eagle" gives "An eagle" and
        // "chair" gives "A chair". Rows should name things whose letter and sound agree; a word
        // such as "hour" would be given the wrong article here.
        item.stem.text = QStringLiteral("%1 always has ____.").arg(capitalised((QStringLiteral("aeiou").contains(thing[0]) ? QStringLiteral("an ") : QStringLiteral("a ")) + thing));
        item.choices = textChoices(choices);
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("Every one has it."), item.answer);
        item.extra["model"] = Json{{"kind", "logical_selection"}, {"thing", thing.toStdString()}, {"choices", textsJson(choices)}};
        const QString found = kindFor(QStringLiteral("logical_selection"))->problemWith(item, PictureSet());
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // A sentence may be put in order another fair way: a "because" clause in front, a closing
    // phrase or an adverb moved. An item is refused when such an order puts another offered word in
    // the asked place.
    void arrangementTriesOtherOrders_data()
    {
        // The place is counted from zero, while the complaints name it in words. In Kai's sentence
        // "was" is word 9, the tenth. With the reason in front, "because the glare from the snow
        // was blinding Kai wore sunglasses", the tenth word is "wore", which must then not be
        // offered.
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("place");
        // The key first.
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("problem");
        const QString kai = QStringLiteral("Kai wore sunglasses because the glare from the snow was blinding");
        QTest::newRow("the reason in front") << kai << 9 << QStringList{"was", "wore", "snow", "glare", "Kai"} << "wore also comes tenth";
        QTest::newRow("the reason in front, no other word offered") << kai << 9 << QStringList{"was", "snow", "glare", "Kai", "blinding"} << "";
        // "flashlight" is word 7 and the last. With the tool in front the sentence ends in "the
        // dark cave", so "cave" comes last and is a second right answer when it is among the
        // choices.
        QTest::newRow("the tool in front") << QStringLiteral("Marco explored the dark cave with a flashlight") << 7
                                           << QStringList{"flashlight", "cave", "dark", "explored", "Marco"} << "cave also comes last";
        QTest::newRow("an adverb before the verb")
            << QStringLiteral("Priya checked her answers twice because the test was extremely important") << 1
            << QStringList{"checked", "twice", "answers", "test", "important"} << "twice also comes second";
    }

    void arrangementTriesOtherOrders()
    {
        QFETCH(QString, sentence);
        QFETCH(int, place);
        QFETCH(QStringList, choices);
        QFETCH(QString, problem);
        const Kind& kind = *kindFor(QStringLiteral("sentence_arrangement"));
        const QStringList words = sentence.split(u' ');
        // The jumbled words are simply the sentence backwards. The same list goes into the stem
        // and the model, so the item shows exactly the words that its description claims.
        QStringList shown = words;
        std::reverse(shown.begin(), shown.end());
        // The last word is asked for as "last" and not by number, and this test comes first so
        // that it wins over the ordinals. Place 9 gives "tenth"; beyond the ten names value()
        // returns an empty string, so rows have to stay within them.
        const QString placeName = place == words.size() - 1 ? QStringLiteral("last")
                                  : QStringList{"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"}.value(place);
        Item item;
        item.stem.text = QStringLiteral("Put these words in order to make a sentence: %1. Which word would come %2?")
                             .arg(shown.join(QStringLiteral(" / ")), placeName);
        item.choices = textChoices(choices);
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("The sentence is: it."), item.answer);
        item.extra["model"] = Json{{"kind", "sentence_arrangement"}, {"sentence", json::fromQStringList(words)},
                                   {"shown", json::fromQStringList(shown)}, {"place", place}, {"choices", json::fromQStringList(choices)}};
        const QString found = kind.problemWith(item, PictureSet());
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // The other fair orders themselves: what moves and what stays.
    void otherSentenceOrders_data()
    {
        // Orders are compared word by word with their original capitals, which is why "because the
        // room was hot Mia opened the window" starts with a small letter. The fair column is false
        // for orders that must not be proposed.
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("fair");
        QTest::newRow("a reason in front") << "Mia opened the window because the room was hot"
                                           << "because the room was hot Mia opened the window" << true;
        QTest::newRow("a clause about a thing stays") << "Tess described the enormous whale that she had seen"
                                                      << "that she had seen Tess described the enormous whale" << false;
        QTest::newRow("a phrase of place in front") << "Hana repaired the leaky faucet in the kitchen"
                                                    << "in the kitchen Hana repaired the leaky faucet" << true;
        // This row and the next differ in the kind of adverb. "quietly" tells how the door was
        // closed and may move before the verb, while "extremely" belongs to "heavy" and would make
        // nonsense anywhere else.
        QTest::newRow("how it was done, before the verb") << "Mia closed the door quietly" << "Mia quietly closed the door" << true;
        QTest::newRow("how much stays by its word") << "Mia closed the extremely heavy door" << "Mia extremely closed the heavy door" << false;
        QTest::newRow("so before a describing word opens no clause") << "Omar wore gloves because the snow was so cold"
                                                                     << "so cold Omar wore gloves because the snow was" << false;
    }

    void otherSentenceOrders()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, order);
        QFETCH(bool, fair);
        // The namespace is written out because this test slot has the same name and would hide the
        // function. The result of contains() is compared with the expected value, so the same line
        // serves for orders that must be found and for those that must not.
        QCOMPARE(gen::otherSentenceOrders(sentence.split(u' ')).contains(order.split(u' ')), fair);
    }

    // A picture analogy joins its pairs one way (eats, gives, becomes, lives in, is used on); a pair
    // of one family is a classification in disguise. A wrong picture that a child could defend from
    // what they know is refused, judged from the facts, and so are choices where one kind of thing
    // comes more often than another. The key is choice A.
    void pictureAnalogyRelations_data()
    {
        // The link names the relation that joins both pairs, the cells hold the first pair and the
        // open half of the second, and the first choice is the key. The last column is part of the
        // complaint, and empty for the two sound rows at the end.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("problem");
        QTest::newRow("two of one family") << "group" << QStringList{"paper", "scissors", "deer"} << QStringList{"bear", "caterpillar", "car"}
                                           << "classification";
        QTest::newRow("a caterpillar might eat lettuce") << "eats" << QStringList{"monkey", "banana", "caterpillar"}
                                                         << QStringList{"leaf", "lettuce", "car"} << "might eat";
        QTest::newRow("a hen gives us chicks too") << "makes" << QStringList{"cow", "milk", "hen"} << QStringList{"egg", "chick", "car"}
                                                   << "comes from a hen";
        QTest::newRow("an owl lives in a tree too") << "livesIn" << QStringList{"fish", "sea", "owl"} << QStringList{"nest", "tree", "car"}
                                                    << "both fit";
        QTest::newRow("a knife cuts paper too") << "with" << QStringList{"key", "lock", "knife"} << QStringList{"bread", "paper", "ball"}
                                                << "can cut";
        // Carrot and meat are both food and the car is not, so the one that stands apart can be
        // crossed out at once. In the sound row the wrong choices are a lion and a car, and the
        // three choices are of three kinds.
        QTest::newRow("two foods and a car") << "eats" << QStringList{"cat", "fish", "rabbit"} << QStringList{"carrot", "meat", "car"}
                                             << "one kind of thing";
        QTest::newRow("a picture of the question again") << "eats" << QStringList{"cat", "fish", "rabbit"} << QStringList{"carrot", "cat", "ball"}
                                                         << "picture of the question";
        QTest::newRow("the pan is drawn with its egg") << "with" << QStringList{"key", "lock", "pan"} << QStringList{"egg", "bread", "ball"}
                                                       << "do not plainly go together";
        QTest::newRow("the needle is drawn with its thread") << "with" << QStringList{"saw", "wood", "needle"}
                                                             << QStringList{"thread", "paper", "ball"} << "do not plainly go together";
        // The two polar bear rows belong together. With the sea as the key there is no answer, as
        // the facts place the bear on the ice; with ice as the key the sea may not be offered
        // either, because the bear swims there.
        QTest::newRow("a polar bear lives on the ice, not in the sea") << "livesIn" << QStringList{"sloth", "tree", "polar bear"}
                                                                       << QStringList{"sea", "desert", "nest"} << "no choice fits";
        QTest::newRow("a polar bear swims in the sea too") << "livesIn" << QStringList{"sloth", "tree", "polar bear"}
                                                           << QStringList{"ice", "sea", "nest"} << "in the sea too";
        QTest::newRow("sound") << "eats" << QStringList{"cat", "fish", "rabbit"} << QStringList{"carrot", "lion", "car"} << "";
        QTest::newRow("sound, lives in") << "livesIn" << QStringList{"dog", "house", "camel"} << QStringList{"desert", "nest", "ball"} << "";
    }

    void pictureAnalogyRelations()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, choices);
        QFETCH(QString, problem);
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        PictureSet pictures;
        Item item;
        item.choices = objectChoices(pictures, choices);
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("They go together the same way."), item.answer);
        Json shown = Json::array();
        for (const auto& name : cells)
            shown.push_back(addObject(pictures, name).toStdString());
        // The null stands for the empty fourth cell, which the child has to fill. It belongs to
        // the layout alone; the model lists just the three named objects.
        shown.push_back(nullptr);
        item.extra["layout"] = Json{{"type", "matrix2x2"}, {"cells", shown}};
        item.extra["model"] = Json{{"kind", "picture_analogy"}, {"link", link.toStdString()},
                                   {"cells", json::fromQStringList(cells)}, {"choices", json::fromQStringList(choices)}};
        const QString found = kindFor(QStringLiteral("picture_analogies"))->problemWith(item, pictures);
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // A reader level's easiest number puzzle takes more steps than the middle of the level below:
    // grade 7-8 difficulty 1 is no one-step sum.
    void puzzleLevelsOverlapNoMore()
    {
        const Kind& kind = *kindFor(QStringLiteral("number_puzzles"));
        // The helper generates the pack's section afresh and averages the steps over the items of
        // one difficulty. It returns 0 when there are none, a value that the comparison below is
        // written to refuse.
        const auto meanSteps = [&](const QString& slug, int difficulty) {
            PictureSet pictures;
            const auto items = generateSection(kind, planFor(slug)->settings(), Battery::quantitative, 23, 60, pictures).items;
            double sum = 0;
            int count = 0;
            for (const Item& item : items)
                if (item.difficulty == difficulty) {
                    sum += kind.measure(item).at(QStringLiteral("steps"));
                    ++count;
                }
            return count ? sum / count : 0.0;
        };
        const QStringList slugs{"cogat-l9", "cogat-l11", "cogat-l13-14"};
        // The loop starts at the second pack because each is measured against the one below it. A
        // zero from the helper cannot slip through: middleBelow must be positive, and lowest must
        // be larger still, so an empty difficulty on either side fails.
        for (int i = 1; i < slugs.size(); ++i) {
            const double lowest = meanSteps(slugs[i], 1), middleBelow = meanSteps(slugs[i - 1], 3);
            QVERIFY2(middleBelow > 0 && lowest > middleBelow,
                     qPrintable(QStringLiteral("%1 d1 %2 against %3 d3 %4").arg(slugs[i]).arg(lowest).arg(slugs[i - 1]).arg(middleBelow)));
        }
    }

    void numberRuleSteps_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("steps");
        QTest::newRow("adding") << "series" << QList<int>{4, 7, 10, 13, 16} << 1;
        QTest::newRow("doubling") << "series" << QList<int>{3, 6, 12, 24, 48} << 1;
        QTest::newRow("steps growing by one") << "series" << QList<int>{5, 6, 8, 11, 15} << 2;
        // The row goes up by 4 and down by 2 in turn: 5, 9, 7, 11, 9. Two changes have to be found
        // and kept apart, which counts as two steps, whereas adding 3 over and over counts as one.
        QTest::newRow("up and down") << "series" << QList<int>{5, 9, 7, 11, 9} << 2;
        QTest::newRow("two before added") << "series" << QList<int>{1, 2, 3, 5, 8, 13} << 2;
        QTest::newRow("three steps taking turns") << "series" << QList<int>{4, 9, 11, 8, 13, 15, 12} << 3;
        // The differences are 4, 5, 7, 10, 14 and their own differences 1, 2, 3, 4. The rule lies
        // one level deeper than in "steps growing by one", and the expected count rises from two
        // to three.
        QTest::newRow("growth growing") << "series" << QList<int>{2, 6, 11, 18, 28, 42} << 3;
        // Numbers without a rule have to give 0, so that 0 can be told apart from the simplest
        // rule. The test uses this below and does not ask for a missing number in that case.
        QTest::newRow("no rule") << "series" << QList<int>{3, 1, 4, 1, 5, 9} << 0;
        QTest::newRow("add k") << "pairs" << QList<int>{3, 8, 10, 15} << 1;
        QTest::newRow("times then add") << "pairs" << QList<int>{3, 10, 5, 16} << 2;
        QTest::newRow("square then add") << "pairs" << QList<int>{2, 7, 5, 28, 9, 84} << 2;
        // Each number is squared, doubled and increased by 3: 2 gives 2 * 4 + 3 = 11, 4 gives 32 +
        // 3 = 35 and 7 gives 98 + 3 = 101. Leaving out the doubling, as in the row before, brings
        // the count down to two.
        QTest::newRow("square, times, add") << "pairs" << QList<int>{2, 11, 4, 35, 7, 101} << 3;
        QTest::newRow("cube then take away") << "pairs" << QList<int>{1, -1, 3, 25, 5, 123} << 3;
        QTest::newRow("rows add") << "rows" << QList<int>{3, 4, 7, 8, 2, 10} << 1;
        QTest::newRow("rows times then add") << "rows" << QList<int>{3, 4, 14, 5, 2, 12} << 2;
        // The product and both numbers are added up: 3 * 4 + 3 + 4 = 19, 5 * 2 + 5 + 2 = 17 and 6
        // * 6 + 6 + 6 = 48. Three example rows are given, where the simpler rules above make do
        // with two.
        QTest::newRow("rows times and both added") << "rows" << QList<int>{3, 4, 19, 5, 2, 17, 6, 6, 48} << 3;
        QTest::newRow("grid rows step") << "grid" << QList<int>{1, 3, 5, 7, 9, 11, 2, 4, 6} << 1;
        // The three rows share the sum 20: 2 + 9 + 9, 5 + 5 + 10 and 11 + 1 + 8. The numbers do
        // not step evenly along a row, so the shared sum is the rule to be found.
        QTest::newRow("grid rows one sum") << "grid" << QList<int>{2, 9, 9, 5, 5, 10, 11, 1, 8} << 2;
        QTest::newRow("grid times then add") << "grid" << QList<int>{2, 3, 10, 4, 5, 24, 3, 3, 13} << 2;
        // The first two numbers are added, doubled and increased by 1: (2 + 3) * 2 + 1 = 11, (4 +
        // 5) * 2 + 1 = 19 and (3 + 6) * 2 + 1 = 19.
        QTest::newRow("grid sum doubled then add") << "grid" << QList<int>{2, 3, 11, 4, 5, 19, 3, 6, 19} << 3;
    }

    // The steps of the simplest rule that numbers follow: what the report shows for the number kinds.
    void numberRuleSteps()
    {
        QFETCH(QString, form);
        QFETCH(QList<int>, numbers);
        QFETCH(int, steps);
        // The form decides how the flat list of numbers is cut up: as one row, in twos, in threes,
        // or as a grid of nine. The list must have a fitting length, because the loops leave out a
        // last pair or row that is not complete.
        if (form == u"series") {
            QCOMPARE(sequenceRuleSteps(numbers), steps);
            // With the last number hidden, a lawful row gets exactly that number back.
            QList<std::optional<int>> terms(numbers.begin(), numbers.end());
            // Hiding the last term turns the row into a question. Counting the steps and filling
            // the gap are separate functions, and this shows that they follow the same rule; a row
            // without a rule has no answer to compare.
            terms.last() = std::nullopt;
            if (steps > 0)
                QCOMPARE(sequenceGap(terms), std::optional<int>(numbers.last()));
        } else if (form == u"pairs") {
            QList<std::pair<int, int>> pairs;
            for (int i = 0; i + 1 < numbers.size(); i += 2)
                pairs.append({numbers[i], numbers[i + 1]});
            QCOMPARE(pairRuleSteps(pairs), steps);
        } else if (form == u"rows") {
            QList<std::array<int, 3>> rows;
            for (int i = 0; i + 2 < numbers.size(); i += 3)
                rows.append({numbers[i], numbers[i + 1], numbers[i + 2]});
            QCOMPARE(rowRuleSteps(rows), steps);
        } else {
            QCOMPARE(gridRuleSteps(numbers), steps);
            // The ninth number that the grid's rule leads to must be the one the row lists last.
            // This ties the step count to an answer, as the hidden term does for a series.
            QCOMPARE(gridGap(numbers), std::optional<int>(numbers[8]));
        }
    }

    // Two example pairs of a square always fit a straight line too (3 → 9, 5 → 25 is also × 8 − 15),
    // so a square needs a third pair before one answer is left.
    void squaresNeedThreePairs()
    {
        // For x = 4 the square gives 16, but the line through both pairs gives 8 * 4 - 15 = 17.
        // Two simple rules with two answers leave nothing to decide between them, so no value is
        // returned.
        QCOMPARE(pairRule({{3, 9}, {5, 25}}, 4), std::nullopt);
        // The third pair settles it: the line would give 8 * 6 - 15 = 33 where 36 is shown, so the
        // square remains and 4 leads to 16.
        QCOMPARE(pairRule({{3, 9}, {5, 25}, {6, 36}}, 4), std::optional<int>(16));
        // Two pairs are enough when one simple rule fits: 3 to 10 and 5 to 16 is three times the
        // number plus 1, and 4 gives 13. Refusing pairs in general would be too strict, and this
        // line guards against it.
        QCOMPARE(pairRule({{3, 10}, {5, 16}}, 4), std::optional<int>(13));
    }

    // Numeric inference shows a new pair of numbers in every row: a row repeated, even turned
    // round, is one example less, and a last row that repeats an example gives the answer away.
    void inferenceRowsDiffer_data()
    {
        // All rows follow a * b + 2, so 9 and 7 give 65 and 4 and 5 give 22. Since multiplying
        // does not care about order, 7 and 9 teach nothing new, and a last row of 5 and 4 can be
        // read off from 4 and 5.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("last");
        QTest::addColumn<bool>("sound");
        QTest::newRow("all different") << QList<int>{9, 7, 65, 4, 5, 22} << QList<int>{8, 3} << true;
        QTest::newRow("a row turned round") << QList<int>{9, 7, 65, 7, 9, 65} << QList<int>{8, 3} << false;
        QTest::newRow("last row repeats one") << QList<int>{9, 7, 65, 4, 5, 22} << QList<int>{5, 4} << false;
    }

    void inferenceRowsDiffer()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, last);
        QFETCH(bool, sound);
        const Kind& kind = *kindFor(QStringLiteral("numeric_inference"));
        PictureSet pictures;
        Item item = generateSection(kind, planFor(QStringLiteral("olsat-d"))->settings(), Battery::nonverbal, 5, 1, pictures).items.first();
        // The rule a × b + 2 fits every row above; the key is put on its answer.
        Json rowList = Json::array();
        QList<std::array<std::optional<int>, 3>> shown;
        for (int i = 0; i + 2 < rows.size(); i += 3) {
            rowList.push_back(Json::array({rows[i], rows[i + 1], rows[i + 2]}));
            shown.append({rows[i], rows[i + 1], rows[i + 2]});
        }
        shown.append({last[0], last[1], std::nullopt});
        // The answer is computed from the last row, 8 * 3 + 2 = 26 in the first case, and the
        // choices count up from it: 26, 27, 28 and so on. The key is therefore choice A, and the
        // wrong choices differ from it and from each other.
        const int answer = last[0] * last[1] + 2;
        Json choices = Json::array();
        for (int i = 0; i < item.choices.size(); ++i) {
            item.choices[i].text = QString::number(answer + i);
            choices.push_back(answer + i);
        }
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("Multiply, then add 2."), item.answer);
        item.extra["model"] = Json{{"kind", "rows"}, {"rows", rowList}, {"last", Json::array({last[0], last[1]})}, {"choices", choices}};
        // The picture is drawn again from the replaced rows, with the question row last. If the
        // generated one stayed in place, it would show other numbers than the model.
        item.assets = {pictures.add(arrowRowsSvg(shown), arrowRowsWidth, arrowRowsHeight(int(shown.size())), QStringLiteral("-stem"))};
        const QString problem = kind.problemWith(item, pictures);
        // A sound item needs an empty complaint, and the others the one about repeated numbers.
        // The rule and the answer are right in all three rows, so nothing else gives a reason to
        // refuse.
        QVERIFY2(sound ? problem.isEmpty() : problem.contains(QStringLiteral("same two numbers")), qPrintable(problem));
    }

    // A rule shown by examples has one answer under every reading: when another simple rule fits
    // every example and makes a wrong choice right, the checker names that choice and the rule.
    void otherReadingsRefused_data()
    {
        // The complaint is given in full here, since it has to name both the choice and the rule
        // that makes it right. Rows come mostly in pairs: one offers the value of a second rule,
        // and its sound partner replaces that value by one no simple rule gives.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<QString>("problem");
        // 2, 5 → 7 and 6, 3 → 15: multiply and take away 3, or multiply and take away the difference.
        QTest::newRow("inference: take away 3 or the difference") << "numeric_inference" << QList<int>{2, 5, 7, 6, 3, 15, 4, 2}
                                                                  << QList<int>{5, 6, 11, 2, 17} << "choice B is right too if the rule is: multiply the two numbers and take away their difference";
        // With 4 and 2 the two rules give 4 * 2 - 3 = 5 and 4 * 2 - 2 = 6. The shown rows are
        // unchanged and still allow both readings; what makes the item sound is that 6 is no
        // longer offered.
        QTest::newRow("inference: sound") << "numeric_inference" << QList<int>{2, 5, 7, 6, 3, 15, 4, 2} << QList<int>{5, 8, 11, 2, 17} << "";
        // 2, 3 → 7 and 4, 2 → 10: double the first and add the second, or multiply and add the difference.
        QTest::newRow("inference: double or add the difference") << "numeric_inference" << QList<int>{2, 3, 7, 4, 2, 10, 5, 3}
                                                                 << QList<int>{13, 15, 17, 8, 6} << "choice C is right too if the rule is: multiply the two numbers and add their difference";
        // 9, 7 → 2 and 5, 3 → 2 take the second number away, or always make 2.
        QTest::newRow("inference: always the same") << "numeric_inference" << QList<int>{9, 7, 2, 5, 3, 2, 6, 2}
                                                    << QList<int>{4, 2, 8, 12, 3} << "choice B is right too if the rule is: always 2";
        // Adding 9 takes 12 to 21, 23 to 32 and 19 to 28. Turning the digits round fits both
        // examples too and takes 19 to 91, which is choice B here and gone in the row below.
        QTest::newRow("analogies: add 9 or turn the digits") << "number_analogies" << QList<int>{12, 21, 23, 32, 19}
                                                             << QList<int>{28, 91, 27, 38, 18} << "choice B is right too if the rule is: turn the digits round";
        QTest::newRow("analogies: sound") << "number_analogies" << QList<int>{12, 21, 23, 32, 19} << QList<int>{28, 29, 27, 38, 18} << "";
        // Two and four stars can mean two more or twice as many. For three stars that is 5 or 6,
        // so 6 may not stand beside 5; the sound row offers 4 and 7 instead.
        QTest::newRow("counting: two more or double") << "groups" << QList<int>{2, 4, 3} << QList<int>{5, 6, 3} << "choice B is right too if the rule is: double";
        QTest::newRow("counting: sound") << "groups" << QList<int>{2, 4, 3} << QList<int>{5, 4, 7} << "";
        // 1, 3, 7: steps growing by two, or steps that double (each number doubled and one added).
        QTest::newRow("series: growing steps or doubling steps") << "number_series" << QList<int>{1, 3, 7}
                                                                  << QList<int>{13, 11, 15, 14, 9} << "choice C is right too if the rule is: each step is 2 times the step before";
        // The second reading would go on with a step of 8 and reach 15. With 10 in its place, one
        // choice is left that a simple rule leads to: 7 + 6 = 13.
        QTest::newRow("series: sound") << "number_series" << QList<int>{1, 3, 7} << QList<int>{13, 11, 10, 14, 9} << "";
        // Each row multiplies; the first two columns step evenly, and so would the last with 22.
        QTest::newRow("matrix: rows multiply or columns step") << "number_matrix" << QList<int>{1, 2, 2, 3, 4, 12, 5, 6}
                                                              << QList<int>{30, 22, 11, 36, 24} << "choice B is right too if the rule is: down each column, double the second number and take away the first";
        // The rows multiply, so the gap is 5 * 6 = 30. Down the last column, doubling 12 and
        // taking away 2 gives 22, and the same reading fits the finished columns: 2 * 3 - 1 = 5
        // and 2 * 4 - 2 = 6. The row is sound once 22 is left out.
        QTest::newRow("matrix: sound") << "number_matrix" << QList<int>{1, 2, 2, 3, 4, 12, 5, 6} << QList<int>{30, 11, 36, 24, 35} << "";
    }

    void otherReadingsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, offered);
        QFETCH(QString, problem);
        PictureSet pictures;
        const Item item = numberQuestion(kind, shown, offered, pictures);
        // "groups" is the picture form of number_analogies and not a kind of its own, so its name
        // is translated before the lookup. The complaint is compared in full and not in part, so a
        // change to the wording of a rule has to be made in the rows too.
        QCOMPARE(kindFor(kind == u"groups" ? QStringLiteral("number_analogies") : kind)->problemWith(item, pictures), problem);
    }

    void rankedChoicesPlaceTheKey_data()
    {
        // The rank is the number of choices below the key: with five choices, rank 0 makes the key
        // the smallest and rank 4 the largest. The bounds low and high belong to the range, and
        // possible is false where one side of the key has no room.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("likely");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("possible");
        QTest::newRow("key smallest") << 40 << 0 << 5 << QList<int>{30, 38, 50, 44} << 0 << 999 << true;
        QTest::newRow("key largest") << 40 << 4 << 5 << QList<int>{30, 38, 50, 44} << 0 << 999 << true;
        QTest::newRow("key in the middle of three") << 3 << 1 << 3 << QList<int>{} << 1 << 12 << true;
        // A key of 1 with rank 1 needs a smaller value, and the range starts at 1. The next row is
        // the same at the other end: a key of 12 with rank 0 and three choices would need two
        // values above 12.
        QTest::newRow("nothing below one bead") << 1 << 1 << 3 << QList<int>{2, 3} << 1 << 12 << false;
        QTest::newRow("nothing above a full rod") << 12 << 0 << 3 << QList<int>{11, 10} << 1 << 12 << false;
    }

    // The key has as many wrong values below it as asked, all different and in range, each a
    // plausible value or a writing slip of one (or of the key); none where a side cannot be filled.
    // Plausible values come before slips: where a side needs as many as it has, all are taken in
    // most sets.
    void rankedChoicesPlaceTheKey()
    {
        QFETCH(int, key);
        QFETCH(int, rank);
        QFETCH(int, count);
        QFETCH(QList<int>, likely);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, possible);
        // A wrong value has to come from somewhere: it is a plausible value, or a writing slip of
        // one of these or of the key. The full set of permitted values is collected once and used
        // to judge all draws.
        QList<int> allowed = likely;
        for (int source : likely + QList<int>{key})
            allowed += writingSlips(source);
        // The plausible values on one side of the key are counted, leaving out key + 2, which the
        // filter passed to rankedChoices refuses. The number tells whether a side has places
        // enough for all of them.
        const auto likelyOn = [&](bool below) {
            return int(std::count_if(likely.begin(), likely.end(), [&](int v) { return (v < key) == below && v != key + 2; }));
        };
        constexpr int sets = 50;
        int allPlausibleTaken = 0;
        for (int seed = 1; seed <= sets; ++seed) {
            Rng rng{std::uint64_t(seed)};
            // The filter refuses one value, key + 2, so that the test can see whether the function
            // listens to it. A result is optional: nothing comes back when the asked rank cannot
            // be met.
            const auto choices = rankedChoices(key, rank, count, likely, {}, [key](int v) { return v != key + 2; }, rng, low, high);
            QCOMPARE(choices.has_value(), possible);
            // Where no set is possible, one seed is enough, and the checks after the loop must not
            // run because no set was made.
            if (!possible)
                return;
            QCOMPARE(choices->size(), count);
            QCOMPARE(choices->count(key), 1);
            QVERIFY(!choices->contains(key + 2));
            QCOMPARE(int(std::count_if(choices->begin(), choices->end(), [key](int v) { return v < key; })), rank);
            bool taken = true;
            for (int v : *choices) {
                QVERIFY2(v >= low && v <= high, qPrintable(QString::number(v)));
                QCOMPARE(choices->count(v), 1);
                QVERIFY2(v == key || allowed.contains(v), qPrintable(QString::number(v)));
            }
            // A plausible value may be missing only when its side has fewer places than plausible
            // values. For key 40 and rank 4, four places lie below and two values, 30 and 38, want
            // them, so both are expected; above the key there is no place, so 50 and 44 are not.
            for (int v : likely) {
                const bool below = v < key;
                if (v != key + 2 && (below ? rank : count - 1 - rank) >= likelyOn(below) && !choices->contains(v))
                    taken = false;
            }
            allPlausibleTaken += taken ? 1 : 0;
        }
        // Forty of the fifty sets have to hold all the plausible values they have room for. The
        // preference is not demanded of each set, since the choice is random and other rules may
        // push a value out.
        QVERIFY2(allPlausibleTaken >= sets * 8 / 10, qPrintable(QString::number(allPlausibleTaken)));
    }

    void rankedChoicesHideTheKey_data()
    {
        // The rows vary how many plausible values there are for the places to be filled and how
        // much room the range leaves. Where they are too few, writing slips fill up, and these are
        // what could make the key the centre of the set.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("likely");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // 12, 18, 24, 30, ?: the last number, one too far, the step the wrong way, the two before
        // added, the number two back. Every one but the sum is on the key's own steps of six.
        QTest::newRow("series of sixes") << 36 << 5 << QList<int>{30, 42, 24, 54} << 1 << 999;
        // Few rules on a two-digit key: the rest are slips of one, and the key's own (16, 18) would
        // make it the hub.
        QTest::newRow("two-digit key, three rules") << 17 << 5 << QList<int>{12, 23, 30} << 1 << 999;
        QTest::newRow("beads") << 5 << 3 << QList<int>{4, 6, 3} << 1 << 10;
        QTest::newRow("a story for four") << 6 << 4 << QList<int>{4, 2, 8} << 1 << 10;
    }

    // Over many draws with the rank drawn evenly, the hub (the choice most others are a slip from)
    // is the key no more often than a blind guess finds it, and with four or five choices the key
    // ends or centres no evenly spaced run.
    void rankedChoicesHideTheKey()
    {
        QFETCH(int, key);
        QFETCH(int, count);
        QFETCH(QList<int>, likely);
        QFETCH(int, low);
        QFETCH(int, high);
        constexpr int sets = 400;
        double found = 0;
        int made = 0;
        for (int seed = 1; seed <= sets; ++seed) {
            // Each round has its own generator, so that a set can be made again from its seed
            // alone. The rank is drawn from the same generator, which spreads the key evenly over
            // the places before the choices are made.
            Rng rng(std::uint64_t(seed) * 7919);
            const int rank = rng.below(count);
            const auto choices = rankedChoices(key, rank, count, likely, {}, [key](int v) { return v != key; }, rng, low, high);
            if (!choices)
                continue;
            ++made;
            QList<double> values;
            for (int v : *choices)
                values.append(v);
            const QList<int> hub = hubOf(values);
            const int at = int(choices->indexOf(key));
            // This is the chance that a child who knows nothing but the trick finds the key.
            // Without a hub it is a blind guess, with the key among several hubs it is shared
            // between them: 1 / 5 for no hub of five choices, 1 / 2 for one of two hubs, 0 when
            // the key is not a hub.
            found += hub.isEmpty() ? 1.0 / count : hub.contains(at) ? 1.0 / double(hub.size()) : 0.0;
            // Both ways of being evenly spaced with the key are refused. With key 36, the values
            // 30 and 42 have it in their middle (30 + 42 = 72), and 42 and 48 start from it (2 *
            // 42 = 36 + 48). The loops take each pair in both orders, so testing a alone as the
            // middle is enough.
            if (count > 3)
                for (int a : *choices)
                    for (int b : *choices)
                        QVERIFY2(a == b || a == key || b == key || (a + b != 2 * key && 2 * a != key + b),
                                 qPrintable(QStringLiteral("%1, %2 and the key %3 are evenly spaced").arg(a).arg(b).arg(key)));
        }
        // A rank that cannot be met (nothing far enough above 6 in a story to ten) gives nothing:
        // the kind draws another question for it.
        QVERIFY2(made >= sets / 2, qPrintable(QString::number(made)));
        // The trick may beat blind guessing by five points in a hundred at most, which leaves room
        // for chance over the draws. For five choices the limit is 25 percent, for three a little
        // over 38.
        const double percent = 100.0 * found / made, blind = 100.0 / count;
        QVERIFY2(percent <= blind + 5, qPrintable(QStringLiteral("the hub is the key in %1% (blind guess %2%)").arg(percent).arg(blind)));
    }

    void numberMeasuresClimb_data()
    {
        // The packs in a row go from the youngest to the oldest, since each has to lie above the
        // one before it. A kind may appear several times with different measures, as number
        // puzzles do with unknowns and operands.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("packs");
        QTest::addColumn<QString>("measure");
        QTest::newRow("series for readers") << "number_series" << QStringList{"cogat-l9", "cogat-l11", "cogat-l13-14"} << "steps";
        QTest::newRow("series of beads") << "number_series" << QStringList{"cogat-l5-6", "cogat-l8"} << "steps";
        QTest::newRow("series in olsat") << "number_series" << QStringList{"olsat-d", "olsat-f"} << "steps";
        QTest::newRow("analogies for readers") << "number_analogies" << QStringList{"ccat-l9", "ccat-l11", "ccat-l13-14"} << "steps";
        QTest::newRow("counting analogies") << "number_analogies" << QStringList{"cogat-l5-6", "cogat-l7", "cogat-l8"} << "change";
        QTest::newRow("puzzle unknowns") << "number_puzzles" << QStringList{"cogat-l9", "cogat-l11", "cogat-l13-14"} << "unknowns";
        QTest::newRow("puzzle operands") << "number_puzzles" << QStringList{"cogat-l9", "cogat-l11", "cogat-l13-14"} << "operands";
        QTest::newRow("train operands") << "number_puzzles" << QStringList{"cogat-l5-6", "cogat-l8"} << "operands";
        QTest::newRow("inference") << "numeric_inference" << QStringList{"olsat-d", "olsat-f"} << "steps";
        QTest::newRow("matrix") << "number_matrix" << QStringList{"olsat-d", "olsat-f"} << "steps";
        QTest::newRow("stories") << "arithmetic_reasoning" << QStringList{"olsat-a", "olsat-d", "olsat-f"} << "steps";
    }

    // In every pack of the row a number kind's measure is higher at difficulty 5 than at 1 and
    // never falls from one difficulty to the next, and its mean over a section grows from each
    // pack to the next.
    void numberMeasuresClimb()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, packs);
        QFETCH(QString, measure);
        if (drawsObjects(key) && !objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(key);
        // Starting from zero means that the first pack needs a mean above zero as well, so a
        // measure that is never counted fails in the very first round.
        double previous = 0;
        for (const QString& slug : packs) {
            const auto m = measureMeans(kind, slug, Battery::quantitative, 29, 50).at(measure);
            // Both ends must have items before they are compared. Said separately, this gives a
            // message with the pack's name, where the later comparison with NaN would just fail.
            QVERIFY2(!std::isnan(m[1]) && !std::isnan(m[5]), qPrintable(slug));
            // Neighbouring difficulties are compared where both have items; a gap in between is
            // passed over. The means come from a limited number of items, so a dip of up to 0.25
            // is let through, while the strict comparison of 5 with 1 follows below.
            for (std::size_t d = 2; d <= 5; ++d)
                if (!std::isnan(m[d]) && !std::isnan(m[d - 1]))
                    QVERIFY2(m[d] >= m[d - 1] - 0.25, qPrintable(QStringLiteral("%1 %2 falls at difficulty %3").arg(slug, measure).arg(d)));
            const double mean = m[0], easiest = m[1], hardest = m[5];
            QVERIFY2(hardest > easiest, qPrintable(QStringLiteral("%1 %2 d5 %3 against d1 %4").arg(slug, measure).arg(hardest).arg(easiest)));
            QVERIFY2(mean > previous, qPrintable(QStringLiteral("%1 %2 %3 against %4 below").arg(slug, measure).arg(mean).arg(previous)));
            previous = mean;
        }
    }

    void picturesAndSpaceClimb_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("young");
        QTest::addColumn<QString>("old");
        // Kindergarten and grade 1 fold once at every difficulty (see foldsFollowThePlan), so the
        // climb is measured from grade 2.
        QTest::newRow("paper folding") << "paper_folding" << "cogat-l8" << "cogat-l13-14";
        QTest::newRow("paper folding, middle grades") << "paper_folding" << "ccat-l9" << "ccat-l12";
        QTest::newRow("spatial visualization") << "spatial_visualization" << "nnat-c" << "nnat-f";
        QTest::newRow("pattern completion") << "pattern_completion" << "nnat-a" << "nnat-e";
        QTest::newRow("picture classification, three choices") << "picture_classification" << "cogat-l5-6" << "cogat-l8";
        QTest::newRow("picture classification, four choices") << "picture_classification" << "olsat-a" << "olsat-c";
        QTest::newRow("following directions") << "following_directions" << "olsat-a" << "olsat-c";
    }

    // Every measure a kind reports grows from its youngest pack to its oldest, and within each of
    // the two from difficulty 1 to 5.
    void picturesAndSpaceClimb()
    {
        QFETCH(QString, key);
        QFETCH(QString, young);
        QFETCH(QString, old);
        if (drawsObjects(key) && !objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(key);
        const auto low = measureMeans(kind, young, Battery::nonverbal, 29, 60);
        const auto high = measureMeans(kind, old, Battery::nonverbal, 29, 60);
        // The kind has to report at least one measure, and both packs the same number of them.
        // With an empty result the loop would have nothing to compare and the test would succeed
        // without a check.
        QVERIFY(!low.empty());
        QCOMPARE(high.size(), low.size());
        for (const auto& [name, values] : high) {
            const auto& lowValues = low.at(name);
            QVERIFY2(values[0] > lowValues[0], qPrintable(QStringLiteral("%1: %2 against %3").arg(name).arg(values[0]).arg(lowValues[0])));
            // The young and the old pack go through the same comparison, each paired with its slug
            // for the message. Both must climb, unlike in levelsClimb, where the older one alone
            // is tested.
            for (const auto& [slug, at] : {std::pair{young, lowValues}, std::pair{old, values}})
                QVERIFY2(at[5] > at[1], qPrintable(QStringLiteral("%1 in %2: d5 %3 against d1 %4").arg(name, slug).arg(at[5]).arg(at[1])));
        }
    }

    void foldsFollowThePlan_data()
    {
        // Difficulty is given per row because the plan for folds depends on grade and difficulty
        // together. The rows lie on both sides of the points where a further fold comes in: grade
        // 2 at 3 and 5, and grades 5 and 6 at 5.
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("difficulty");
        QTest::newRow("kindergarten d1") << "cogat-l5-6" << 1;
        QTest::newRow("kindergarten d3") << "cogat-l5-6" << 3;
        QTest::newRow("kindergarten d5") << "cogat-l5-6" << 5;
        QTest::newRow("grade 1 d2") << "ccat-l7" << 2;
        QTest::newRow("grade 1 d4") << "cogat-l7" << 4;
        QTest::newRow("grade 1 d5") << "cogat-l7" << 5;
        QTest::newRow("grade 2 d3") << "cogat-l8" << 3;
        QTest::newRow("grade 2 d5") << "cogat-l8" << 5;
        QTest::newRow("grade 3 d3") << "cogat-l9" << 3;
        QTest::newRow("grade 5 d5") << "cogat-l11" << 5;
        QTest::newRow("grade 6 d5") << "cogat-l12" << 5;
        QTest::newRow("grades 7-8 d1") << "cogat-l13-14" << 1;
        QTest::newRow("grades 7-8 d5") << "cogat-l13-14" << 5;
    }

    // A paper-folding item has the folds, holes and ways of folding its grade and difficulty ask
    // for, its holes never overlap and pointed holes appear only where the plan allows shapes.
    // Whatever the plan says, kindergarten and grade 1 fold once with one or two round holes, a
    // second fold waits for grade 2's hardest items, pointed and square holes for grade 3 and a
    // third fold for grade 6.
    void foldsFollowThePlan()
    {
        QFETCH(QString, slug);
        QFETCH(int, difficulty);
        const LevelSettings level = planFor(slug)->settings();
        // The plan is read from the difficulty model and compared with what is measured on the
        // finished item, so the generator has to follow the model. The fixed limits further down
        // do not use the plan, and so also hold the model itself to its promises.
        const difficulty::FoldPlan plan = difficulty::foldPlan(level.grade, difficulty);
        const Kind& kind = *kindFor(QStringLiteral("paper_folding"));
        // One generator runs through all eight items, so they differ from each other, and the
        // whole series repeats from one run to the next.
        Rng rng(41);
        for (int n = 0; n < 8; ++n) {
            PictureSet pictures;
            const Item item = kind.make(level, difficulty, rng, pictures);
            QCOMPARE(kind.problemWith(item, pictures), QString());
            const auto measured = kind.measure(item);
            const double folds = measured.at(QStringLiteral("folds"));
            QCOMPARE(folds, double(plan.folds));
            const double holes = measured.at(QStringLiteral("holes"));
            // The plan may allow one hole more in some share of the items. The larger number is
            // accepted only when that share is above zero, so a plan without it demands the exact
            // count; the ways of folding are handled alike.
            QVERIFY(holes == plan.holes || (plan.extraHolePercent > 0 && holes == plan.holes + 1));
            const double ways = measured.at(QStringLiteral("foldDirections"));
            QVERIFY(ways == plan.directions || (plan.extraDirectionPercent > 0 && ways == plan.directions + 1));
            // The limit by grade, read from left to right: one fold up to grade 1; in grade 2 two
            // folds from difficulty 4 and one below it; two folds in grades 3 to 5; three from
            // grade 6.
            QVERIFY(folds <= (level.grade <= 1 ? 1 : level.grade == 2 ? (difficulty >= 4 ? 2 : 1) : level.grade < 6 ? 2 : 3));
            QVERIFY(level.grade > 1 || holes <= 2);
            const FoldSolution solution = FoldSolution::fromJson(item.extra.at("solution"));
            QCOMPARE(solution.stages.size(), solution.folds.size() + 1);
            const QList<Hole>& opened = solution.stages.first().holes;
            for (int i = 0; i < opened.size(); ++i) {
                // Shapes need two permissions: the plan must allow them, and the grade must be at
                // least 3. The second line holds even if the plan were changed to allow shapes
                // earlier.
                QVERIFY(plan.shapes || opened[i].shape == HoleShape::circle);
                QVERIFY(level.grade >= 3 || opened[i].shape == HoleShape::circle);
                // Holes never run into each other; squares are upright, so two overlap when they
                // are closer than their half sides both across and down.
                for (int j = 0; j < i; ++j) {
                    // Distance between centres is enough for round holes but not for upright
                    // squares. With half sides of 0.1 and centres 0.15 apart both across and down,
                    // the distance is 0.21, more than 0.2, yet the squares overlap; the larger of
                    // the two offsets, 0.15, shows it.
                    const double across = std::abs(opened[i].c.x - opened[j].c.x), down = std::abs(opened[i].c.y - opened[j].c.y);
                    QVERIFY(std::hypot(across, down) > opened[i].r + opened[j].r);
                    if (opened[i].shape == HoleShape::square && opened[j].shape == HoleShape::square)
                        QVERIFY(std::max(across, down) > opened[i].r + opened[j].r);
                }
            }
            // Every two sheets differ where a child can see it: a hole of one lies a radius or
            // more from every hole of the same look in the other, or they hold different counts.
            QList<QList<Hole>> sheets;
            // A choice is stored as a bare list of holes, while the reader works on whole
            // solutions. Each list is therefore wrapped in a solution with no folds and a single
            // stage, and the holes are taken out again from that stage.
            for (const Json& holes : item.extra.at("model").at("choices"))
                sheets.append(FoldSolution::fromJson(Json{{"folds", Json::array()}, {"stages", Json::array({Json{{"region", Json::array()}, {"holes", holes}}})}})
                                  .stages.first()
                                  .holes);
            for (int i = 0; i < sheets.size(); ++i)
                for (int j = 0; j < i; ++j) {
                    // Sheets with different numbers of holes can be told apart by counting. For
                    // equal numbers, one hole without a partner is enough: none of the same shape
                    // in the other sheet lies closer than its radius. The direction counts for
                    // triangles alone, as the other shapes are compared without it.
                    bool apart = sheets[i].size() != sheets[j].size();
                    for (const Hole& h : sheets[i])
                        apart = apart || std::none_of(sheets[j].begin(), sheets[j].end(), [&](const Hole& o) {
                                    return o.shape == h.shape && (h.shape != HoleShape::triangle || o.dir == h.dir)
                                           && std::hypot(o.c.x - h.c.x, o.c.y - h.c.y) < h.r;
                                });
                    QVERIFY2(apart, qPrintable(QStringLiteral("%1: choices %2 and %3").arg(item.id).arg(j).arg(i)));
                }
        }
    }

    void designsPutTogether_data()
    {
        // A design in short: b3 / y3 triangle 3 blue / yellow, l3 a line from the middle to edge
        // point 3 (clockwise from the top left corner), d3 a dot in triangle 3.
        QTest::addColumn<QString>("rule");
        // One column serves two rules: quarter turns for "turn" and the place of the cut for
        // "side". Rows for "overlay" have 0 here, which the test does not put into the model.
        QTest::addColumn<int>("turnOrCut");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("problem");
        // In a row the cells are separated by bars, and the third is the first two put together.
        // The last row has just two cells, and its result is what the choices offer: "b6" and "d0"
        // make "b6 d0".
        const QStringList laidOver{"b0 | d2 | b0 d2", "l1 | y3 y4 | l1 y3 y4", "b6 | d0"};
        const QStringList overChoices{"b6 d0", "b6", "d0", "b6 d0 d1", "y6 d0"};
        QTest::newRow("laid over") << "overlay" << 0 << laidOver << overChoices << "";
        QTest::newRow("a second choice fits") << "overlay" << 0 << laidOver
                                              << QStringList{"b6 d0", "b6", "b6 d0", "b6 d0 d1", "y6 d0"} << "look the same";
        QTest::newRow("a finished row put together wrongly")
            << "overlay" << 0 << QStringList{"b0 | d2 | b0 d2", "l1 | y3 y4 | l1 y3", "b6 | d0"} << overChoices
            << "row 2 is not its pictures put together";
        QTest::newRow("pictures of a row on the same place")
            << "overlay" << 0 << QStringList{"b0 | y0 | b0", "l1 | y3 y4 | l1 y3 y4", "b6 | d0"} << overChoices
            << "cover the same place";
        // Rows whose first designs look the same after a half turn also fit "turn it, then lay it
        // on", which gives choice B.
        QTest::newRow("another reading gives a wrong choice")
            << "overlay" << 0 << QStringList{"b0 b4 | d2 | b0 b4 d2", "l1 l5 | y3 | l1 l5 y3", "b6 | d0"}
            << QStringList{"b6 d0", "b2 d0", "d0", "b6 d0 d1", "y6 d0"} << "another reading";
        QTest::newRow("the same choices where the rows rule the half turn out")
            << "overlay" << 0 << QStringList{"b0 | d2 | b0 d2", "l1 l5 | y3 | l1 l5 y3", "b6 | d0"}
            << QStringList{"b6 d0", "b2 d0", "d0", "b6 d0 d1", "y6 d0"} << "";
        // There are eight triangles, so a quarter turn moves a mark on by two: b0 becomes b2, y1
        // and l0 become y3 and l2, and b5 becomes b7. Only the first design turns; the dots of the
        // second stay at their numbers, which makes "b7 d0" the answer.
        const QStringList quarterTurn{"b0 | d4 | b2 d4", "y1 l0 | d6 | y3 l2 d6", "b5 | d0"};
        QTest::newRow("a quarter turn") << "turn" << 1 << quarterTurn
                                        << QStringList{"b7 d0", "b3 d0", "b5 d0", "b1 d0", "y7 d0"} << "";
        // The key "b5 d0" is the last row laid together without the turn, and the right "b7 d0" is
        // not among the choices. The near one, "b7 d1", has the dot in the wrong triangle, so
        // nothing fits.
        QTest::newRow("a turned answer that is not turned") << "turn" << 1 << quarterTurn
                                                            << QStringList{"b5 d0", "b3 d0", "b1 d0", "y7 d0", "b7 d1"}
                                                            << "no choice fits";
        // In the finished rows the first designs keep to triangles 5, 6, 7 and 0 and the second
        // ones to 1 to 4, the two halves on either side of the cut. The next row puts a dot in
        // triangle 6 on the second side, which belongs to the first half.
        QTest::newRow("halves side by side") << "side" << 5 << QStringList{"b0 b5 | y1 | b0 b5 y1", "d6 | b3 b4 | d6 b3 b4", "y6 y7 | d2"}
                                             << QStringList{"y6 y7 d2", "y6 y7", "y2 y3 d6", "b6 b7 d2", "y6 y7 d2 d3"} << "";
        QTest::newRow("a half that is not a half") << "side" << 5 << QStringList{"b0 b5 | y1 | b0 b5 y1", "d6 | b3 b4 | d6 b3 b4", "y6 y7 | d6"}
                                                   << QStringList{"y6 y7 d6", "y6 y7", "y2 y3 d6", "b6 b7 d2", "y6 y7 d2 d3"} << "not a half";
    }

    // The spatial checker works each row out from its designs: the answer is the bottom row put
    // together by the rule the finished rows show, and no other reading of them gives a choice.
    void designsPutTogether()
    {
        QFETCH(QString, rule);
        QFETCH(int, turnOrCut);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, choices);
        QFETCH(QString, problem);
        // The short form is turned into the three lists of eight entries that a design has in the
        // model. Everything starts empty, so a design names just the marks it has; an empty text
        // gives a blank design.
        const auto design = [](const QString& text) {
            Json sectors = Json::array(), lines = Json::array(), dots = Json::array();
            for (int k = 0; k < 8; ++k) {
                sectors.push_back("none");
                lines.push_back(false);
                dots.push_back(false);
            }
            // Cells are cut at the bars with their spaces left on, and skipping empty parts drops
            // these again. A mark is a letter followed by a number from 0 to 7, which is used
            // directly as an index; an unknown letter stops the program, as it can only be a slip
            // in the data.
            for (const QString& mark : text.split(u' ', Qt::SkipEmptyParts)) {
                const auto k = std::size_t(mark.mid(1).toInt());
                switch (mark.front().toLatin1()) {
                case 'b': sectors[k] = "blue"; break;
                case 'y': sectors[k] = "yellow"; break;
                case 'l': lines[k] = true; break;
                case 'd': dots[k] = true; break;
                default: qFatal("no such mark");
                }
            }
            return Json{{"sectors", sectors}, {"lines", lines}, {"dots", dots}};
        };
        Json model{{"kind", "combine"}, {"rule", rule.toStdString()}};
        // The extra number is stored under the name its rule uses, and not at all for "overlay".
        // The model then holds the same entries that a generated item of that rule would need.
        if (rule == QLatin1String("turn"))
            model["quarters"] = turnOrCut;
        if (rule == QLatin1String("side"))
            model["cut"] = turnOrCut;
        Json rowList = Json::array();
        for (const QString& row : rows) {
            Json cells = Json::array();
            for (const QString& cell : row.split(u'|'))
                cells.push_back(design(cell));
            // Two finished rows are already in the list when the third is built, so this is the
            // question row and gets a null in place of its result. The size has to be read before
            // the row is added.
            if (rowList.size() == 2)
                cells.push_back(nullptr);
            rowList.push_back(cells);
        }
        model["rows"] = rowList;
        Json choiceList = Json::array();
        for (const QString& c : choices)
            choiceList.push_back(design(c));
        model["choices"] = choiceList;
        Item item;
        item.extra["model"] = model;
        item.answer = QStringLiteral("A");
        item.explanation = explanation(QStringLiteral("Lay them together."), item.answer);
        PictureSet pictures;
        // The item has neither pictures nor choices of its own up to this point; they are drawn
        // from the model. The call therefore has to come after the model is complete and before
        // the item is judged, and it shares the picture set with the checker.
        drawSpatialItem(item, pictures);
        const QString found = kindFor(QStringLiteral("spatial_visualization"))->problemWith(item, pictures);
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    // Spatial visualization on the picture-only tests is designs put together, never folding, in
    // blue, yellow, black and white; the turn comes in at grade 3's hardest items.
    void spatialItemsPutDesignsTogether_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::newRow("grade 2") << "nnat-c";
        QTest::newRow("grades 3-4") << "nnat-d";
        QTest::newRow("grades 7-8") << "nnat-f";
    }

    void spatialItemsPutDesignsTogether()
    {
        QFETCH(QString, slug);
        const LevelSettings level = planFor(slug)->settings();
        const Kind& kind = *kindFor(QStringLiteral("spatial_visualization"));
        Rng rng(17);
        for (int difficulty = 1; difficulty <= 5; ++difficulty)
            for (int n = 0; n < 4; ++n) {
                PictureSet pictures;
                const Item item = kind.make(level, difficulty, rng, pictures);
                QCOMPARE(kind.problemWith(item, pictures), QString());
                // A stored solution is what paper folding uses to replay its folds, so its absence
                // shows that the question is not a folding one.
                QVERIFY(!item.extra.contains("solution"));
                const Json& model = item.extra.at("model");
                const std::string rule = model.at("rule").get<std::string>();
                // The expected rule follows from difficulty and grade: halves side by side at 1,
                // designs laid over each other at 2 and 3, and the turn at 4 and 5 from grade 3
                // on. In grade 2 the last two stay with laying over.
                QCOMPARE(rule, std::string(difficulty == 1 ? "side" : difficulty <= 3 || level.grade < 3 ? "overlay" : "turn"));
                for (const QString& path : item.assets + choiceImages(item)) {
                    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}"));
                    for (auto it = colour.globalMatch(pictures.find(path)->svg); it.hasNext();) {
                        // The text has the form "#rrggbb" in small letters, so the pairs at 1, 3
                        // and 5 are red, green and blue. Three equal pairs make a grey, and a
                        // first pair of cf or more makes it a pale one: "#efefef" passes,
                        // "#808080" does not.
                        const QString c = it.next().captured().toLower();
                        // Blue, yellow and black inks; white and pale greys for the paper and the frames.
                        const bool grey = c.mid(1, 2) == c.mid(3, 2) && c.mid(3, 2) == c.mid(5, 2) && c.mid(1, 2).toInt(nullptr, 16) >= 0xcf;
                        QVERIFY2(grey || c == QLatin1String("#1e6fd9") || c == QLatin1String("#ffcc1a") || c == QLatin1String("#222222"),
                                 qPrintable(c));
                    }
                }
            }
    }

    void followsTheDifficultyModel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        // The small helper turns plain character strings into the column types, which keeps the
        // rows below short. The order of its arguments is that of the columns, with the allowed
        // range for the measure at the end.
        const auto row = [](const char* name, const char* key, const char* slug, int d, const char* measure, int lowest, int highest) {
            QTest::newRow(name) << QString::fromLatin1(key) << QString::fromLatin1(slug) << d << QString::fromLatin1(measure) << lowest << highest;
        };
        // The expected numbers are taken from the difficulty model and not written out, so the
        // rows follow when the model is adjusted. What is tested is that the generator and the
        // measure read back from the item agree with the model.
        for (const auto& [slug, d] : {std::pair{"nnat-a", 1}, std::pair{"nnat-c", 3}, std::pair{"nnat-e", 5}}) {
            const int grade = planFor(QString::fromLatin1(slug))->settings().grade;
            const difficulty::PatternPlan plan = difficulty::patternPlan(grade, d);
            const QByteArray name = QByteArray("pattern completion ") + slug + " d" + QByteArray::number(d);
            // The lowest and highest values are the same where the model gives one exact number: a
            // pattern of across by down tiles must have just that product. Classification rules
            // further down have a real range instead.
            row(name + " tiles", "pattern_completion", slug, d, "patternTiles", plan.across * plan.down, plan.across * plan.down);
            row(name + " near misses", "pattern_completion", slug, d, "nearMisses", plan.nearMisses, plan.nearMisses);
        }
        row("picture series d1 changes", "picture_series", "olsat-a", 1, "attributes", difficulty::attributesChanged(0, 1), difficulty::attributesChanged(0, 1));
        row("picture series d5 changes", "picture_series", "olsat-a", 5, "attributes", difficulty::attributesChanged(0, 5), difficulty::attributesChanged(0, 5));
        row("picture series d1 near misses", "picture_series", "olsat-a", 1, "nearMisses", difficulty::seriesNearMisses(0, 1, 3), difficulty::seriesNearMisses(0, 1, 3));
        row("picture series d5 near misses", "picture_series", "olsat-a", 5, "nearMisses", difficulty::seriesNearMisses(0, 5, 3), difficulty::seriesNearMisses(0, 5, 3));
        for (const auto& [slug, d] : {std::pair{"olsat-a", 1}, std::pair{"olsat-b", 3}, std::pair{"olsat-c", 5}}) {
            const int grade = planFor(QString::fromLatin1(slug))->settings().grade;
            const QByteArray name = QByteArray(" ") + slug + " d" + QByteArray::number(d);
            row("directions clues" + name, "following_directions", slug, d, "clues", difficulty::directionClues(grade, d), difficulty::directionClues(grade, d));
            const int near = difficulty::directionNearMisses(grade, d, 3);
            row("directions near misses" + name, "following_directions", slug, d, "nearMisses", near, near);
            const auto [lowest, highest] = difficulty::classificationRuleLevels(grade, d);
            row("classification rule" + name, "picture_classification", slug, d, "ruleLevel", lowest, highest);
            const int same = difficulty::classificationNearMisses(grade, d, 3);
            row("classification near misses" + name, "picture_classification", slug, d, "nearMisses", same, same);
        }
        // This row states its number outright: at the hardest level, both wrong choices of three
        // are near misses. It stands apart from the model's function and so also notices a change
        // made there.
        row("classification near misses, three choices", "picture_classification", "cogat-l8", 5, "nearMisses", 2, 2);
    }

    // Items of a kind, level and difficulty have the measure the difficulty model gives them, as
    // read back from the item, and pass their checker.
    void followsTheDifficultyModel()
    {
        QFETCH(QString, key);
        QFETCH(QString, slug);
        QFETCH(int, difficulty);
        QFETCH(QString, measure);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        if (drawsObjects(key) && !objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(key);
        const LevelSettings level = planFor(slug)->settings();
        Rng rng(53);
        for (int n = 0; n < 6; ++n) {
            PictureSet pictures;
            // Items are made one by one at the row's difficulty. A section would mix all
            // difficulties by its own plan and would leave few items of the one to be measured.
            const Item item = kind.make(level, difficulty, rng, pictures);
            QCOMPARE(kind.problemWith(item, pictures), QString());
            const double value = kind.measure(item).at(measure);
            QVERIFY2(value >= lowest && value <= highest, qPrintable(QStringLiteral("%1 is %2").arg(measure).arg(value)));
        }
    }

    void figureClassificationNearMiss_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("slug");
        QTest::newRow("grade 2, three choices") << "figure_classification" << "cogat-l8";
        QTest::newRow("grade 2, four choices") << "figural_classification" << "olsat-c";
        QTest::newRow("grade 5") << "figure_classification" << "cogat-l11";
        QTest::newRow("grade 7") << "figure_classification" << "cogat-l13-14";
        QTest::newRow("grade 6, five choices") << "figural_classification" << "olsat-f";
    }

    // From grade 2 a figure classification holds a wrong choice that shares more of the row's
    // colour, size and fill than the key does and misses only one thing all the row shares, so
    // that the look of the row never points at the key.
    void figureClassificationNearMiss()
    {
        QFETCH(QString, key);
        QFETCH(QString, slug);
        const Kind& kind = *kindFor(key);
        const LevelSettings level = planFor(slug)->settings();
        Rng rng(61);
        for (int n = 0; n < 20; ++n) {
            PictureSet pictures;
            // The twenty items pass through the five difficulties in turn, four of each, so the
            // near miss is demanded at the easy levels as well as at the hard ones.
            const int difficulty = 1 + n % 5;
            const Item item = kind.make(level, difficulty, rng, pictures);
            QCOMPARE(kind.problemWith(item, pictures), QString());
            const QList<Figure> cells = figuresFrom(item.extra["model"]["cells"]);
            const QList<Figure> options = figuresFrom(item.extra["model"]["choices"]);
            // What the row shares is worked out from its figures and not taken from the item's own
            // rule. A turn counts just for shapes on which it can be seen; a turned circle looks
            // the same, so the same turn there is not something a child could notice.
            QList<Attr> shared;
            for (Attr attr : allAttrs)
                if (std::all_of(cells.begin(), cells.end(), [&](const Figure& f) {
                        return f.canonical().get(attr) == cells[0].canonical().get(attr) && (attr != Attr::turn || showsTurn(f.shape));
                    }))
                    shared.append(attr);
            // The likeness to the row is the number of matches in colour, size and fill over all
            // its figures, so with three figures it goes up to 9. Shape, turn and number are left
            // out, as the test is about the first impression.
            const auto look = [&](const Figure& f) {
                int same = 0;
                for (const Figure& cell : cells)
                    for (Attr attr : {Attr::colour, Attr::size, Attr::fill})
                        same += f.get(attr) == cell.get(attr) ? 1 : 0;
                return same;
            };
            const int right = answerIndex(item);
            bool nearMiss = false;
            for (int i = 0; i < options.size(); ++i) {
                // For one choice this counts the shared features that it lacks. The key should
                // lack none; a choice that lacks exactly one is wrong for a single reason, and so
                // has to be looked at closely.
                const auto misses = std::count_if(shared.begin(), shared.end(), [&](Attr attr) {
                    return options[i].canonical().get(attr) != cells[0].canonical().get(attr) || (attr == Attr::turn && !showsTurn(options[i].shape));
                });
                // Both conditions must hold for the same wrong choice: one shared feature missing,
                // and a greater likeness to the row than the key has. With such a choice present,
                // picking what looks most like the row leads away from the key.
                nearMiss = nearMiss || (i != right && misses == 1 && look(options[i]) > look(options[right]));
            }
            QVERIFY2(nearMiss, qPrintable(QStringLiteral("d%1: %2").arg(difficulty).arg(QString::fromStdString(item.extra["model"].dump()))));
        }
    }

    void hardFiguresHangOnTwoFeatures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("slug");
        QTest::newRow("figure matrices, grade 5") << "figure_matrices" << "cogat-l11";
        QTest::newRow("figure matrices, grade 7") << "figure_matrices" << "cogat-l13-14";
        QTest::newRow("figural analogies") << "figural_analogies" << "olsat-f";
        QTest::newRow("reasoning by analogy") << "reasoning_by_analogy" << "nnat-e";
        QTest::newRow("figure classification, grade 5") << "figure_classification" << "cogat-l11";
        QTest::newRow("figure classification, grade 7") << "figure_classification" << "cogat-l13-14";
        QTest::newRow("figural classification") << "figural_classification" << "olsat-f";
        QTest::newRow("figural series") << "figural_series" << "olsat-f";
        QTest::newRow("pattern matrix") << "pattern_matrix" << "olsat-f";
        QTest::newRow("serial reasoning") << "serial_reasoning" << "nnat-f";
        QTest::newRow("pattern completion") << "pattern_completion" << "nnat-e";
    }

    // From grade 5 the hardest figure questions rest on two or more features at once: whatever
    // single feature of the key a child looks at (a figure's shape, colour, size, fill, turn or
    // number; a piece's square at one place), some wrong choice shows it too, so one feature alone
    // never finds the key.
    void hardFiguresHangOnTwoFeatures()
    {
        QFETCH(QString, key);
        QFETCH(QString, slug);
        const Kind& kind = *kindFor(key);
        const LevelSettings level = planFor(slug)->settings();
        QVERIFY(level.grade >= 5);
        Rng rng(67);
        for (int n = 0; n < 16; ++n) {
            PictureSet pictures;
            // Items alternate between difficulty 4 and 5, since the promise is made for the
            // hardest questions only.
            const int difficulty = 4 + n % 2;
            const Item item = kind.make(level, difficulty, rng, pictures);
            QCOMPARE(kind.problemWith(item, pictures), QString());
            // Kinds that do not count features are passed over in this check, as the measure is
            // asked for by name and may be absent. Those that report it must have at least two;
            // the search through the choices below applies to all.
            if (const auto measured = kind.measure(item); measured.count(QStringLiteral("attributes")))
                QVERIFY(measured.at(QStringLiteral("attributes")) >= 2);
            const Json& choices = item.extra["model"]["choices"];
            const int right = answerIndex(item);
            const Json& answer = choices[std::size_t(right)];
            // The key's description has to be an object with entries. An empty one would leave the
            // loop over its features without a round, and the item would pass although nothing was
            // compared.
            QVERIFY(answer.is_object() && !answer.empty());
            // For each feature of the key, some wrong choice must have the same value. If only the
            // key were blue, a child could pick it by colour alone; the names of the features come
            // from the description itself, so the loop suits figures and pattern pieces alike.
            for (const auto& [feature, value] : answer.items()) {
                bool alsoWrong = false;
                for (std::size_t i = 0; i < choices.size(); ++i)
                    alsoWrong = alsoWrong || (int(i) != right && choices[i].at(feature) == value);
                QVERIFY2(alsoWrong, qPrintable(QStringLiteral("d%1: only the key has its %2: %3")
                                                   .arg(difficulty)
                                                   .arg(QString::fromStdString(feature), QString::fromStdString(choices.dump()))));
            }
        }
    }

    // A classification names the rule its three pictures share; the checker refuses another.
    void classificationHoldsToItsRule()
    {
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const Kind& kind = *kindFor(QStringLiteral("picture_classification"));
        PictureSet pictures;
        Rng rng(7);
        Item item = kind.make(planFor(QStringLiteral("olsat-b"))->settings(), 4, rng, pictures);
        // The untouched item has to pass first, and its rule must be text, because the changes
        // below overwrite that entry. Otherwise a renamed entry would be added beside the real one
        // and the complaints would mean something else.
        QCOMPARE(kind.problemWith(item, pictures), QString());
        QVERIFY(item.extra["model"]["rule"].is_string());
        // Something none of the three can share, and a rule of another family than theirs.
        item.extra["model"]["rule"] = "home:moon";
        QCOMPARE(kind.problemWith(item, pictures), QStringLiteral("the three pictures do not share the rule"));
        // The false rule is chosen to suit the item: for a vehicle as the first picture it is
        // "animal", for anything else "vehicle". One fixed rule could happen to be the true one
        // for the row that this seed makes.
        const bool vehicles = objectNamed(json::toQString(item.extra["model"]["cells"][0]))->category == u"vehicle";
        item.extra["model"]["rule"] = vehicles ? "category:animal" : "category:vehicle";
        QCOMPARE(kind.problemWith(item, pictures), QStringLiteral("the three pictures do not share the rule"));
    }

    void difficultyLeansWithAge()
    {
        // The grade goes in as a number, here the youngest, 0, and the oldest, 8. Both plans cover
        // 60 items, so their means can be compared with fixed limits.
        const QList<int> young = difficultyPlan(0, 60);
        const QList<int> old = difficultyPlan(8, 60);
        QCOMPARE(young.size(), 60);
        // The start value 0.0 makes the sum a double; a plain 0 would give whole numbers and a
        // division that cuts off the fraction. The middle of the scale from 1 to 5 is 3, and the
        // two limits lie 0.4 below and above it.
        const auto mean = [](const QList<int>& plan) { return std::accumulate(plan.begin(), plan.end(), 0.0) / plan.size(); };
        QVERIFY(mean(young) < 2.6);
        QVERIFY(mean(old) > 3.4);
        // Leaning towards one end must not empty the other: young sections still hold some of the
        // hardest items and old ones some of the easiest. The tests that compare difficulty 5 with
        // difficulty 1 need items of both.
        for (int d = 1; d <= 5; ++d) {
            QVERIFY(young.contains(d));
            QVERIFY(old.contains(d));
        }
    }
};

// This main function creates no application object, so the tests have to get along without an
// event loop or a window system. The moc file is included below because a class with Q_OBJECT is
// defined in a source file and its meta-object code must be compiled with it.
QTEST_APPLESS_MAIN(TestGenerators)
#include "tst_generators.moc"
