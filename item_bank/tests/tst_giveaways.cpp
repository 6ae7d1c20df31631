// SPDX-License-Identifier: GPL-3.0-or-later
// A child who never reads the question must do no better than a blind guess: the policies measured
// on small hand-made choice sets, and on what each kind makes by itself (before a section's guard
// throws out draws that would tip it), at the youngest and oldest level that has the kind.
#include "generators/blueprint.h"
#include "generators/giveaways.h"
#include "generators/kind.h"
#include "generators/objects.h"

#include <QTest>

#include <map>

using namespace quorla;
using namespace quorla::gen;

Q_DECLARE_METATYPE(quorla::gen::Giveaway)
Q_DECLARE_METATYPE(quorla::Item)

namespace {

Item textItem(const QString& stem, const QStringList& choices, int key, const Json& model = Json())
{
    Item item;
    item.stem.text = stem;
    for (int i = 0; i < choices.size(); ++i)
        item.choices.append(Choice{letter(i), choices[i], std::nullopt, std::nullopt});
    item.answer = letter(key);
    if (!model.is_null())
        item.extra["model"] = model;
    return item;
}

Json figure(const char* shape, const char* colour, int size = 2)
{
    return Json{{"shape", shape}, {"colour", colour}, {"size", size}};
}

/** What a kind makes at a level, difficulties 1 to 5 in turn, before any section's guard. */
QList<Item> rawDraws(const QString& kind, const QString& slug, std::uint64_t seed, int draws = 150)
{
    const Kind* made = kindFor(kind);
    if (!made)
        return {};
    const LevelSettings level = planFor(slug)->settings();
    QList<Item> items;
    for (int i = 0; i < draws; ++i) {
        Rng rng(Rng::mix(seed, slug + u'/' + kind, std::uint64_t(i)) >> 1);
        PictureSet pictures;
        items.append(made->make(level, 1 + i % 5, rng, pictures));
    }
    return items;
}

} // namespace

class TestGiveaways : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("QUORLA_TWEMOJI_DIR"))
            setObjectPictureDir(QStringLiteral(QUORLA_TWEMOJI_DIR));
        // The word kinds read the lexicon the build makes, wherever the test runs from.
        if (qEnvironmentVariableIsEmpty("QUORLA_LEXICON"))
            qputenv("QUORLA_LEXICON", QUORLA_LEXICON_FILE);
    }

    void policiesOnChoiceSets_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<quorla::gen::Giveaway>("policy");
        QTest::addColumn<double>("share");

        // The key made first and each wrong choice one change away from it: the key is the centre.
        const Json star = Json::array({figure("circle", "red"), figure("square", "red"), figure("circle", "blue"),
                                       figure("circle", "red", 3)});
        QTest::newRow("four numbers: the two middle ones share")
            << textItem(QStringLiteral("?"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 1)
            << Giveaway::middle << 0.5;
        Item centred = textItem(QStringLiteral("Which one?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 0,
                                Json{{"choices", star}});
        QTest::newRow("star of changes") << centred << Giveaway::centre << 1.0;
        // Each wrong choice as far from the others as from the key: they tie as the odd one out.
        QTest::newRow("star of changes: no odd one out is the key") << centred << Giveaway::oddOneOut << 0.0;
        // Wrong choices that share their changes with one another and none with the key: the key
        // is the one unlike the rest.
        Item apart = textItem(QStringLiteral("Which one?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 0,
                              Json{{"choices", Json::array({figure("star", "green", 3), figure("circle", "red"),
                                                            figure("square", "red"), figure("circle", "blue")})}});
        QTest::newRow("wrong choices alike: the key the odd one out") << apart << Giveaway::oddOneOut << 1.0;
        QTest::newRow("wrong choices alike: the centre is not the key") << apart << Giveaway::centre << 0.0;
        // Wrong choices that share their changes: nothing stands in the middle.
        const Json spread = Json::array({figure("circle", "red"), figure("square", "blue"), figure("circle", "blue"),
                                         figure("square", "red")});
        QTest::newRow("changes shared") << textItem(QStringLiteral("Which one?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 0,
                                                    Json{{"choices", spread}})
                                        << Giveaway::centre << 0.25;
        QTest::newRow("changes shared: no odd one out")
            << textItem(QStringLiteral("Which one?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 0,
                        Json{{"choices", spread}})
            << Giveaway::oddOneOut << 0.25;
        // Numbers: the key in the middle of ±1 and ±2.
        QTest::newRow("numbers around the key")
            << textItem(QStringLiteral("2, 4, 6, ?"), {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")}, 2)
            << Giveaway::middle << 1.0;
        QTest::newRow("key the smallest")
            << textItem(QStringLiteral("2, 4, 6, ?"), {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("16")}, 0)
            << Giveaway::smallest << 1.0;
        QTest::newRow("fractions are numbers")
            << textItem(QStringLiteral("?"), {QStringLiteral("1/2"), QStringLiteral("3/4"), QStringLiteral("1/4")}, 1)
            << Giveaway::largest << 1.0;
        // The key as the hub its wrong values were made from: its digits turned round, one off,
        // ten off; its square beside it; the middle of an evenly spaced run.
        const auto numbers = [](const char* question, std::initializer_list<int> values, int key) {
            QStringList texts;
            for (int v : values)
                texts.append(QString::number(v));
            return textItem(QString::fromLatin1(question), texts, key);
        };
        QTest::newRow("hub: digits turned, one off, ten off") << numbers("?", {71, 17, 16, 18, 27}, 1) << Giveaway::hub << 1.0;
        QTest::newRow("hub: the square beside its root") << numbers("?", {36, 7, 6, 12, 40}, 2) << Giveaway::hub << 1.0;
        QTest::newRow("hub: halved and doubled") << numbers("?", {21, 84, 42, 5}, 2) << Giveaway::hub << 1.0;
        QTest::newRow("hub: a run centred on the key") << numbers("?", {27, 33, 39, 45, 60}, 2) << Giveaway::hub << 0.5;
        QTest::newRow("hub: a wrong value") << numbers("?", {12, 21, 13, 11, 40}, 4) << Giveaway::hub << 0.0;
        QTest::newRow("hub: no slips, a blind guess") << numbers("?", {3, 8, 15, 26}, 0) << Giveaway::hub << 0.25;
        QTest::newRow("hub: fractions halved") << textItem(QStringLiteral("?"), {QStringLiteral("1/2"), QStringLiteral("1/4"), QStringLiteral("5/8")}, 0)
                                              << Giveaway::hub << 0.5;
        // Words: the two echoes of the question are out, the key is one of the three left.
        QTest::newRow("echoed words ruled out")
            << textItem(QStringLiteral("Finger is to hand as crust is to ___"),
                        {QStringLiteral("hand"), QStringLiteral("bread"), QStringLiteral("fingers"), QStringLiteral("oven"), QStringLiteral("slice")}, 1)
            << Giveaway::questionWord << 1.0 / 3;
        QTest::newRow("no echo: a blind guess")
            << textItem(QStringLiteral("Finger is to hand as crust is to ___"),
                        {QStringLiteral("loaf"), QStringLiteral("bread"), QStringLiteral("pie"), QStringLiteral("oven"), QStringLiteral("slice")}, 1)
            << Giveaway::questionWord << 0.2;
        // Words graded by the lexicon: the seldom-said word stands out among everyday ones.
        QTest::newRow("rarest word is the key")
            << textItem(QStringLiteral("Which word means the opposite of EAGER?"),
                        {QStringLiteral("happy"), QStringLiteral("reluctant"), QStringLiteral("quick"), QStringLiteral("loud"), QStringLiteral("tall")}, 1)
            << Giveaway::rarestWord << 1.0;
        QTest::newRow("rarest word is a wrong choice")
            << textItem(QStringLiteral("Which word means the opposite of EAGER?"),
                        {QStringLiteral("frugal"), QStringLiteral("reluctant"), QStringLiteral("candid"), QStringLiteral("loud"), QStringLiteral("tall")}, 1)
            << Giveaway::rarestWord << 0.0;
        // A choice of several words counts by its rarest word; articles say nothing.
        QTest::newRow("rarest word of a phrase")
            << textItem(QStringLiteral("A shoe always has ____."),
                        {QStringLiteral("a sole"), QStringLiteral("a buckle"), QStringLiteral("a big bow")}, 1)
            << Giveaway::rarestWord << 1.0;
        // A row of red figures: the red choice looks most like it, but the rule is the shape.
        Item row = textItem(QStringLiteral("Which goes with the row?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1,
                            Json{{"cells", Json::array({figure("circle", "red"), figure("circle", "red"), figure("circle", "red")})},
                                 {"choices", Json::array({figure("square", "red"), figure("circle", "blue", 3), figure("star", "green")})}});
        row.extra["layout"] = Json{{"type", "row"}};
        QTest::newRow("row look-alike is a near miss") << row << Giveaway::lookAlike << 0.0;
    }

    void policiesOnChoiceSets()
    {
        QFETCH(Item, item);
        QFETCH(quorla::gen::Giveaway, policy);
        QFETCH(double, share);
        const auto shares = giveawayShares(item);
        QVERIFY2(shares.count(policy), giveawayName(policy).data());
        QCOMPARE_LE(std::abs(shares.at(policy) - share), 1e-9);
    }

    void sectionTallyKeepsToABlindGuess()
    {
        // Draws that point at the key, and draws whose pointer misses it: a pointing draw is kept
        // only while the misses leave room for it, so the section ends at a blind guess's share.
        GiveawayTally tally;
        const std::map<Giveaway, double> pointing{{Giveaway::centre, 1.0}};
        const std::map<Giveaway, double> missing{{Giveaway::centre, 0.0}};
        int kept = 0;
        for (int i = 0; i < 200; ++i) {
            const auto& draw = i % 2 ? missing : pointing;
            if (!tally.admits(draw, 5))
                continue;
            tally.add(draw, 5);
            kept += i % 2 ? 0 : 1;
        }
        QVERIFY(tally.admits(missing, 5));
        QVERIFY2(kept >= 20, "a pointing draw is kept whenever the misses leave room");
        QCOMPARE_LE(tally.percent().at(Giveaway::centre), tally.chancePercent() + 1.0);
    }

    void sectionTallyKeepsUpToABlindGuess_data()
    {
        QTest::addColumn<quorla::gen::Giveaway>("policy");
        QTest::addColumn<bool>("twoSided");
        QTest::newRow("centre") << Giveaway::centre << true;
        QTest::newRow("odd one out") << Giveaway::oddOneOut << true;
        QTest::newRow("look-alike") << Giveaway::lookAlike << true;
        QTest::newRow("largest") << Giveaway::largest << false;
    }

    // Where ruling a choice out gains, draws that never point at the key are thrown out once the
    // section falls two items below a blind guess; elsewhere a choice that misses is no giveaway.
    void sectionTallyKeepsUpToABlindGuess()
    {
        QFETCH(quorla::gen::Giveaway, policy);
        QFETCH(bool, twoSided);
        GiveawayTally tally;
        const std::map<Giveaway, double> pointing{{policy, 1.0}};
        const std::map<Giveaway, double> missing{{policy, 0.0}};
        int refused = 0;
        for (int i = 0; i < 100; ++i) {
            // Four misses to one pointing draw would be a blind guess's share; offer nine.
            const auto& draw = i % 10 ? missing : pointing;
            if (!tally.admits(draw, 5)) {
                ++refused;
                continue;
            }
            tally.add(draw, 5);
        }
        QCOMPARE(rulingOutGains(policy), twoSided);
        const double percent = tally.percent().at(policy);
        if (twoSided) {
            QVERIFY(refused > 0);
            QCOMPARE_GE(percent, tally.chancePercent() - 4.0);
        } else {
            QCOMPARE(refused, 0);
            QCOMPARE_LT(percent, tally.chancePercent() - 5);
        }
    }

    // What each kind makes, before any draw is thrown out, at its youngest and oldest level.
    void kindsGiveNothingAway_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("slug");
        std::map<QString, std::pair<const PackPlan*, const PackPlan*>> span;
        for (const auto& plan : packPlans())
            for (const auto& section : plan.sections) {
                auto& [youngest, oldest] = span[section.key];
                const int grade = plan.settings().grade;
                if (!youngest || grade < youngest->settings().grade)
                    youngest = &plan;
                if (!oldest || grade >= oldest->settings().grade)
                    oldest = &plan;
            }
        for (const auto& [key, plans] : span) {
            QTest::addRow("%s %s", qPrintable(key), qPrintable(plans.first->slug)) << key << plans.first->slug;
            if (plans.second != plans.first)
                QTest::addRow("%s %s", qPrintable(key), qPrintable(plans.second->slug)) << key << plans.second->slug;
        }
    }

    void kindsGiveNothingAway()
    {
        QFETCH(QString, kind);
        QFETCH(QString, slug);
        const LevelSettings level = planFor(slug)->settings();
        const Kind* made = kindFor(kind);
        QVERIFY(made);
        GiveawayTally tally;
        constexpr int draws = 150;
        for (int i = 0; i < draws; ++i) {
            Rng rng(Rng::mix(97, slug + u'/' + kind, std::uint64_t(i)) >> 1);
            PictureSet pictures;
            const Item item = made->make(level, 1 + i % 5, rng, pictures);
            tally.add(giveawayShares(item), int(item.choices.size()));
        }
        const double chance = tally.chancePercent();
        for (const auto& [policy, percent] : tally.percent()) {
            const double allowed = policy == Giveaway::lookAlike && level.grade <= 1 ? 25 : 10;
            QVERIFY2(percent <= chance + allowed,
                     qPrintable(QStringLiteral("the %1 finds the key in %2% of %3 draws (blind guess %4%)")
                                    .arg(QString::fromUtf8(giveawayName(policy).data()))
                                    .arg(percent, 0, 'f', 1)
                                    .arg(draws)
                                    .arg(chance, 0, 'f', 1)));
            // A choice that is hardly ever the key is ruled out with profit. (Picture series rows
            // at kindergarten keep their look-alike off the key more than this by themselves, and
            // the section guard brings them up: see the report's check.)
            const bool heldByGuard = policy == Giveaway::lookAlike && kind == u"picture_series";
            QVERIFY2(!rulingOutGains(policy) || heldByGuard || percent >= chance - 10,
                     qPrintable(QStringLiteral("the %1 is the key in only %2% of %3 draws (blind guess %4%)")
                                    .arg(QString::fromUtf8(giveawayName(policy).data()))
                                    .arg(percent, 0, 'f', 1)
                                    .arg(draws)
                                    .arg(chance, 0, 'f', 1)));
        }
    }

    void numberChoicesHideTheKey_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("slug");
        const std::pair<QStringList, QStringList> rows[] = {
            {{"number_series", "number_analogies", "number_puzzles"}, {"cogat-l5-6", "cogat-l9", "ccat-l13-14"}},
            {{"number_matrix", "numeric_inference", "number_series"}, {"olsat-d", "olsat-f"}},
        };
        for (const auto& [kinds, slugs] : rows)
            for (const QString& kind : kinds)
                for (const QString& slug : slugs)
                    QTest::newRow(qPrintable(kind + u' ' + slug)) << kind << slug;
        QTest::newRow("arithmetic_reasoning olsat-a") << "arithmetic_reasoning" << "olsat-a";
        QTest::newRow("arithmetic_reasoning olsat-f") << "arithmetic_reasoning" << "olsat-f";
    }

    // Wrong numbers counted off from the key gather round it: a child who picks the end or the
    // middle of a run (24, 25, 26, 27), or any number with a neighbour one off, would find it.
    void numberChoicesHideTheKey()
    {
        QFETCH(QString, kind);
        QFETCH(QString, slug);
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const QList<Item> items = rawDraws(kind, slug, 53);
        QVERIFY(!items.isEmpty());
        const double draws = double(items.size());
        double chance = 0, withNeighbour = 0;
        for (const Item& item : items) {
            QList<int> numbers;
            for (const auto& c : modelOf(item).at("choices"))
                numbers.append(c.get<int>());
            QCOMPARE(numbers.size(), item.choices.size());
            const int key = numbers.value(int(item.answer.at(0).unicode() - u'A'));
            // Three choices that count up are the whole set, and the key's place in it is its
            // rank, drawn evenly; with more, a run that holds the key points at it.
            const auto run = numbers.size() <= 3 ? numbers.end() : std::find_if(numbers.begin(), numbers.end(), [&](int v) {
                return numbers.contains(v + 1) && numbers.contains(v + 2) && key >= v && key <= v + 2;
            });
            QVERIFY2(run == numbers.end(), qPrintable(QStringLiteral("%1 runs up from %2 (key %3)").arg(item.id).arg(*run).arg(key)));
            QList<int> neighboured;
            for (int v : numbers)
                if (numbers.contains(v - 1) || numbers.contains(v + 1))
                    neighboured.append(v);
            chance += 1.0 / numbers.size();
            withNeighbour += neighboured.isEmpty() ? 1.0 / numbers.size()
                                                   : neighboured.contains(key) ? 1.0 / neighboured.size() : 0;
        }
        QVERIFY2(withNeighbour <= chance + draws * 0.1,
                 qPrintable(QStringLiteral("a number with a neighbour is the key in %1% (blind guess %2%)")
                                .arg(100 * withNeighbour / draws, 0, 'f', 1)
                                .arg(100 * chance / draws, 0, 'f', 1)));
    }

    void figureKeyIsNoOddOneOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("slug");
        const std::pair<QStringList, QStringList> rows[] = {
            {{"figure_matrices", "figure_classification"}, {"cogat-l5-6", "cogat-l7", "cogat-l13-14"}},
            {{"figural_analogies", "figural_classification", "figural_series", "pattern_matrix", "picture_series"}, {"olsat-a"}},
            {{"figural_analogies", "figural_classification", "figural_series", "pattern_matrix"}, {"olsat-f"}},
            {{"reasoning_by_analogy", "serial_reasoning"}, {"nnat-b", "nnat-f"}},
            {{"pattern_completion"}, {"nnat-a", "nnat-e"}},
        };
        for (const auto& [kinds, slugs] : rows)
            for (const QString& kind : kinds)
                for (const QString& slug : slugs)
                    QTest::newRow(qPrintable(kind + u' ' + slug)) << kind << slug;
    }

    // Wrong choices that share their changes with one another, so that the key is not the centre
    // of the set, must not leave it as the odd one out (the choice differing most from all the
    // others) instead: picking that one, or ruling it out, gains no more than a few points.
    void figureKeyIsNoOddOneOut()
    {
        QFETCH(QString, kind);
        QFETCH(QString, slug);
        if (!objectPicturesAvailable())
            QSKIP("the emoji drawings are not unpacked (run scripts/setup-deps)");
        const QList<Item> items = rawDraws(kind, slug, 89);
        QVERIFY(!items.isEmpty());
        const double draws = double(items.size());
        double chance = 0, found = 0;
        for (const Item& item : items) {
            const Json& choices = modelOf(item).at("choices");
            const int n = int(choices.size());
            QCOMPARE(n, int(item.choices.size()));
            QList<int> apart(n, 0);
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    apart[a] += describedDistance(choices[std::size_t(a)], choices[std::size_t(b)]);
            const int most = *std::max_element(apart.begin(), apart.end());
            const int key = int(item.answer.at(0).unicode() - u'A');
            const auto far = std::count(apart.begin(), apart.end(), most);
            chance += 1.0 / n;
            found += far == n ? 1.0 / n : apart[key] == most ? 1.0 / far : 0;
        }
        QVERIFY2(std::abs(found - chance) <= draws * 0.1,
                 qPrintable(QStringLiteral("the odd one out is the key in %1% (blind guess %2%)")
                                .arg(100 * found / draws, 0, 'f', 1)
                                .arg(100 * chance / draws, 0, 'f', 1)));
    }

    // Paper folding: the sheet most like all the others is the key as often as a blind guess
    // finds it, no more (picking it gains) and no less (ruling it out gains).
    void foldingCentreKeepsToChance_data()
    {
        QTest::addColumn<QString>("slug");
        for (const char* slug : {"cogat-l5-6", "cogat-l8", "cogat-l9", "ccat-l11", "cogat-l13-14"})
            QTest::newRow(slug) << slug;
    }

    // Paper folding: wrong sheets each made from the answer by one change (a hole turned, moved or
    // missing) leave it as the hub, the sheet most others are one change from; a wrong sheet with
    // only one half (or a smaller part) of the holes, the folded state, beside the answer and no
    // other sheet it is a part of points at the answer as that part plus its mirror images.
    void foldingKeyIsNoHub_data()
    {
        QTest::addColumn<QString>("slug");
        for (const char* slug : {"cogat-l5-6", "ccat-l7", "cogat-l9", "ccat-l11", "cogat-l13-14"})
            QTest::newRow(slug) << slug;
    }

    void foldingKeyIsNoHub()
    {
        QFETCH(QString, slug);
        const QList<Item> items = rawDraws(QStringLiteral("paper_folding"), slug, 61);
        QVERIFY(!items.isEmpty());
        // A hole as a child sees it: its shape and place, and which way it points if it can.
        const auto looks = [](const Json& sheet) {
            QStringList holes;
            for (const auto& h : sheet) {
                const bool points = h.at("shape") == "triangle";
                holes.append(QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(QString::fromStdString(h.at("shape").get<std::string>()))
                                 .arg(std::lround(h.at("c")[0].get<double>() * 100))
                                 .arg(std::lround(h.at("c")[1].get<double>() * 100))
                                 .arg(points ? std::lround(h.at("dir")[0].get<double>() * 10) : 0)
                                 .arg(points ? std::lround(h.at("dir")[1].get<double>() * 10) : 0));
            }
            holes.sort();
            return holes;
        };
        double chance = 0, hub = 0;
        for (const Item& item : items) {
            const Json& choices = modelOf(item).at("choices");
            const int n = int(choices.size());
            const int key = int(item.answer.at(0).unicode() - u'A');
            QList<QStringList> sheets;
            for (const auto& c : choices)
                sheets.append(looks(c));
            const auto only = [](const QStringList& a, const QStringList& b) {
                QStringList out;
                std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
                return out.size();
            };
            QList<int> near(n, 0);
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    if (a != b && only(sheets[a], sheets[b]) <= 1 && only(sheets[b], sheets[a]) <= 1)
                        ++near[a];
            const int most = *std::max_element(near.begin(), near.end());
            const auto atMost = std::count(near.begin(), near.end(), most);
            chance += 1.0 / n;
            hub += atMost == n ? 1.0 / n : near[key] == most ? 1.0 / double(atMost) : 0;
            // Every wrong sheet that is a part of the answer is a part of some wrong sheet too.
            for (int w = 0; w < n; ++w) {
                const auto halfOf = [&](int b) {
                    return b != w && only(sheets[w], sheets[b]) == 0 && sheets[b].size() >= 2 * sheets[w].size();
                };
                if (w == key || !halfOf(key))
                    continue;
                bool another = false;
                for (int b = 0; b < n; ++b)
                    another = another || (b != key && halfOf(b));
                QVERIFY2(another, qPrintable(QStringLiteral("draw %1: choice %2 is a part of the answer %3 alone")
                                                 .arg(items.indexOf(item)).arg(letter(w), item.answer)));
            }
        }
        const double draws = double(items.size());
        QVERIFY2(hub <= chance + draws * 0.06,
                 qPrintable(QStringLiteral("the hub is the key in %1% (blind guess %2%)")
                                .arg(100 * hub / draws, 0, 'f', 1)
                                .arg(100 * chance / draws, 0, 'f', 1)));
    }

    void foldingCentreKeepsToChance()
    {
        QFETCH(QString, slug);
        const QList<Item> items = rawDraws(QStringLiteral("paper_folding"), slug, 71);
        QVERIFY(!items.isEmpty());
        GiveawayTally tally;
        for (const Item& item : items)
            tally.add(giveawayShares(item), int(item.choices.size()));
        const double centre = tally.percent().at(Giveaway::centre);
        QVERIFY2(std::abs(centre - tally.chancePercent()) <= 8,
                 qPrintable(QStringLiteral("the centre is the key in %1% (blind guess %2%)")
                                .arg(centre, 0, 'f', 1)
                                .arg(tally.chancePercent(), 0, 'f', 1)));
    }
};

QTEST_GUILESS_MAIN(TestGiveaways)
#include "tst_giveaways.moc"
