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
        // Wrong choices that share their changes: nothing stands in the middle.
        const Json spread = Json::array({figure("circle", "red"), figure("square", "blue"), figure("circle", "blue"),
                                         figure("square", "red")});
        QTest::newRow("changes shared") << textItem(QStringLiteral("Which one?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 0,
                                                    Json{{"choices", spread}})
                                        << Giveaway::centre << 0.25;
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
        }
    }
};

QTEST_GUILESS_MAIN(TestGiveaways)
#include "tst_giveaways.moc"
