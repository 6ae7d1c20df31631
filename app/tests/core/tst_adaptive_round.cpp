// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/adaptive_round.h"

#include <QTest>

using namespace quorla;

// Checks how a round of questions chooses its next item: where the level starts, how answers move
// it, and which costs add up to an item's score. A test builds small items with known ids and
// difficulties, so every expected number can be worked out by hand. next() takes the item with the
// lowest score out of the pool, and answered() moves the level that the following choice is
// measured against. Where a shuffle seed is given as the last constructor argument, the order can
// be repeated.
Q_DECLARE_METATYPE(quorla::Item)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The first choice is the right one, which drawn() relies on when it sets the answer's picture.
Item item(const QString& id, int difficulty)
{
    Item made;
    made.id = id;
    made.difficulty = difficulty;
    made.answer = QStringLiteral("A");
    made.choices = {Choice{QStringLiteral("A"), {}, {}, {}}, Choice{QStringLiteral("B"), {}, {}, {}}};
    return made;
}

/** An item drawn on a layout of `cells` whose correct choice shows `answer`. */
Item drawn(const QString& id, int difficulty, const Json& cells, std::optional<QString> answer)
{
    Item made = item(id, difficulty);
    made.extra["layout"] = Json{{"cells", cells}};
    // choices[0] is A, the answer item() sets. Passing nullopt leaves the correct choice without a
    // picture.
    made.choices[0].image = answer;
    return made;
}

// The size is read before the append, so ids count from i0 in the order of the given difficulties.
QList<Item> withDifficulties(const QList<int>& difficulties)
{
    QList<Item> items;
    for (int d : difficulties)
        items.append(item(QStringLiteral("i%1").arg(items.size()), d));
    return items;
}

// Empties the round. No answer is given in between, so the level stays put and only the scores
// decide the order.
QStringList order(AdaptiveRound& round)
{
    QStringList ids;
    while (!round.isEmpty())
        ids.append(round.next().id);
    return ids;
}

} // namespace

class TestAdaptiveRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The start is the median difficulty, one higher from 85% and one lower for a weak record: 50%
    // is still middling, 40% already low. Sorted, the five are 1, 2, 2, 3, 5, so the median is 2.
    void startsNearTheMedian_data()
    {
        QTest::addColumn<QList<int>>("difficulties");
        QTest::addColumn<std::optional<double>>("accuracy");
        QTest::addColumn<double>("start");
        const QList<int> five{5, 1, 2, 3, 2};
        QTest::newRow("never answered") << five << std::optional<double>() << 2.0;
        QTest::newRow("90%") << five << std::optional<double>(90) << 3.0;
        QTest::newRow("85% is high") << five << std::optional<double>(85) << 3.0;
        QTest::newRow("84.9%") << five << std::optional<double>(84.9) << 2.0;
        QTest::newRow("50% is middling") << five << std::optional<double>(50) << 2.0;
        QTest::newRow("40%") << five << std::optional<double>(40) << 1.0;
        // Sorted 1, 3: the upper middle is 3, and 30% takes one off, which gives 2.
        QTest::newRow("even count takes the upper middle") << QList<int>{3, 1}
                                                           << std::optional<double>(30) << 2.0;
        // The median 1 less one is 0, below every item. startFor() leaves it so; the constructor
        // brings the level into range.
        QTest::newRow("not clamped") << QList<int>{1, 1, 1} << std::optional<double>(10) << 0.0;
    }
    void startsNearTheMedian()
    {
        QFETCH(QList<int>, difficulties);
        QFETCH(std::optional<double>, accuracy);
        QFETCH(double, start);
        QCOMPARE(AdaptiveRound::startFor(withDifficulties(difficulties), accuracy), start);
    }

    // A right answer adds 0.5 and a wrong one takes 0.75, kept within the items' 1 to 4. From 3
    // the level goes 3.5, 4 and stays at 4; wrong answers then give 3.25, 2.5, 1.75 and 1, where
    // it stops.
    void levelMovesWithinTheRange()
    {
        AdaptiveRound round(withDifficulties({1, 4, 2}), {}, {}, 3);
        QCOMPARE(round.level(), 3.0);
        const QList<double> expected{3.5, 4, 4};
        for (double level : expected) {
            round.answered(true);
            QCOMPARE(round.level(), level);
        }
        round.answered(false);
        QCOMPARE(round.level(), 3.25);
        for (int i = 0; i < 5; ++i)
            round.answered(false);
        QCOMPARE(round.level(), 1.0);

        // The given start is held to the range as well: 9 becomes 3 and -1 becomes 2.
        QCOMPARE(AdaptiveRound(withDifficulties({2, 3}), {}, {}, 9).level(), 3.0);
        QCOMPARE(AdaptiveRound(withDifficulties({2, 3}), {}, {}, -1).level(), 2.0);
    }

    // With one difficulty the range is 4 to 4, so the start of 2 is lifted to 4 and no answer can
    // move it.
    void flatDifficultyKeepsTheLevel()
    {
        AdaptiveRound round(withDifficulties({4, 4, 4}), {}, {}, 2);
        QCOMPARE(round.level(), 4.0);
        round.answered(true);
        round.answered(false);
        QCOMPARE(round.level(), 4.0);
    }

    void handsOutTheClosestDifficulty()
    {
        AdaptiveRound round(withDifficulties({1, 2, 3, 4, 5}), {}, {}, 3, 7);
        QCOMPARE(round.next().difficulty, 3);
        round.answered(true); // 3.5: 4 and ... 4 is 0.5 away, 2 is 1.5 away
        QCOMPARE(round.next().difficulty, 4);
        round.answered(false); // 2.75
        // At 2.75 the items left are 1, 2 and 5, at distances 1.75, 0.75 and 2.25.
        QCOMPARE(round.next().difficulty, 2);
        QCOMPARE(round.pool().size(), 2);
    }

    // An answered item costs 100. At level 20, i2 and i3 have distance 0 but that cost, while the
    // farthest unseen item, 41, has only distance 21. The predicate is false for every item, so
    // its cost is the same for all and changes nothing.
    void unseenItemsComeFirst()
    {
        // Difficulties spanning 40 levels: distance alone never outweighs "already answered".
        QList<Item> items = withDifficulties({1, 41, 20, 20, 1, 41});
        AdaptiveRound round(items, [](const Item&) { return false; },
                            {QStringLiteral("i2"), QStringLiteral("i3")}, 20, 3);
        const QStringList ids = order(round);
        QVERIFY(ids.indexOf(QStringLiteral("i2")) >= 4);
        QVERIFY(ids.indexOf(QStringLiteral("i3")) >= 4);
    }

    // Each candidate is scored at level 3 after an item showing cat, dog and sun was handed out.
    // One picture in common is free, two cost 50, and only names under obj/ count.
    void penalties_data()
    {
        QTest::addColumn<Item>("candidate");
        QTest::addColumn<double>("score");
        QTest::newRow("one shared picture is free")
            << drawn("one", 3, Json{"obj/cat.svg", "obj/car.svg", "obj/hat.svg", nullptr},
                     QStringLiteral("obj/pen.svg"))
            << 0.0;
        QTest::newRow("two shared pictures cost 50")
            << drawn("two", 3, Json{"obj/cat.svg", "obj/dog.svg", "obj/hat.svg", nullptr},
                     QStringLiteral("obj/pen.svg"))
            << 50.0;
        // The cat in the cells and the sun on the correct choice make two shared pictures.
        QTest::newRow("the answer picture counts")
            << drawn("answer", 3, Json{"obj/cat.svg", "x.svg"}, QStringLiteral("obj/sun.svg")) << 50.0;
        QTest::newRow("pictures outside obj/ do not count")
            << drawn("shapes", 3, Json{"shape/cat.svg", "shape/dog.svg"}, QStringLiteral("obj/x.svg"))
            << 0.0;
        QTest::newRow("distance adds") << item(QStringLiteral("far"), 5) << 2.0;
    }
    void penalties()
    {
        QFETCH(Item, candidate);
        QFETCH(double, score);
        const Item first = drawn("first", 3, Json{"obj/cat.svg", "obj/dog.svg", "obj/sun.svg", nullptr},
                                 QStringLiteral("obj/sun.svg"));
        // The other two items are two levels away, so "first" is certain to be handed out first.
        // They also keep the range at 1 to 5, with level 3 inside it.
        AdaptiveRound round({first, item(QStringLiteral("range"), 5), item(QStringLiteral("low"), 1)},
                            {}, {}, 3, 1);
        QCOMPARE(round.next().id, first.id);
        QCOMPARE(round.score(candidate), score);
    }

    // With a predicate, an item it rejects costs 5; without one there is no such cost. Both items
    // are at the level, so the 5 alone decides.
    void photographPenaltyOnlyWithThePredicate()
    {
        const QList<Item> items = withDifficulties({3, 3});
        const auto hasPhotos = [](const Item& i) { return i.id == QStringLiteral("i0"); };
        AdaptiveRound realistic(items, hasPhotos, {}, 3, 1);
        QCOMPARE(realistic.score(items[0]), 0.0);
        QCOMPARE(realistic.score(items[1]), 5.0);
        QCOMPARE(realistic.next().id, QStringLiteral("i0"));
        AdaptiveRound drawings(items, {}, {}, 3, 1);
        QCOMPARE(drawings.score(items[1]), 0.0);
    }

    // Four cells b, a, c, null make two pairs: b with a, and c with the answer picture d in the
    // empty cell. Each key has its names sorted, so a pair matches whichever way round it is
    // shown. The other rows yield no pair at all.
    void pairKeys_data()
    {
        QTest::addColumn<Item>("candidate");
        QTest::addColumn<QSet<QString>>("pairs");
        QTest::newRow("analogy") << drawn("a", 3, Json{"obj/b.svg", "obj/a.svg", "obj/c.svg", nullptr},
                                          QStringLiteral("obj/d.svg"))
                                 << QSet<QString>{QStringLiteral("obj/a.svg|obj/b.svg"),
                                                  QStringLiteral("obj/c.svg|obj/d.svg")};
        QTest::newRow("nine cells") << drawn("n", 3, Json(std::vector<std::string>(9, "obj/a.svg")),
                                             QStringLiteral("obj/d.svg"))
                                    << QSet<QString>{};
        QTest::newRow("cell 1 null") << drawn("c", 3, Json{"obj/b.svg", nullptr, "obj/c.svg", nullptr},
                                              QStringLiteral("obj/d.svg"))
                                     << QSet<QString>{};
        QTest::newRow("answer without picture")
            << drawn("p", 3, Json{"obj/b.svg", "obj/a.svg", "obj/c.svg", nullptr}, std::nullopt)
            << QSet<QString>{};
        QTest::newRow("no layout") << item(QStringLiteral("plain"), 3) << QSet<QString>{};
    }
    void pairKeys()
    {
        QFETCH(Item, candidate);
        QFETCH(QSet<QString>, pairs);
        QCOMPARE(AdaptiveRound::pairsOf(candidate), pairs);
    }

    // "seen" gives the pairs a|b and c|d. "both" repeats them turned round and costs 2, "one"
    // repeats only a|b and costs 1. "seen" itself costs 100 for being answered plus 2 for its own
    // pairs.
    void seenPairsCostOneEach()
    {
        const Item seen = drawn("seen", 3, Json{"obj/a.svg", "obj/b.svg", "obj/c.svg", nullptr},
                                QStringLiteral("obj/d.svg"));
        const Item both = drawn("both", 3, Json{"obj/b.svg", "obj/a.svg", "obj/d.svg", nullptr},
                                QStringLiteral("obj/c.svg"));
        const Item one = drawn("one", 3, Json{"obj/a.svg", "obj/b.svg", "obj/x.svg", nullptr},
                               QStringLiteral("obj/y.svg"));
        AdaptiveRound round({seen, both, one}, {}, {QStringLiteral("seen")}, 3, 1);
        QCOMPARE(round.score(both), 2.0);
        QCOMPARE(round.score(one), 1.0);
        QCOMPARE(round.score(seen), 102.0);
    }

    // All scores are equal, so next() has to take the first of equals and the shuffled pool order
    // comes out unchanged.
    void tiesFollowTheShuffle()
    {
        const QList<Item> items = withDifficulties({4, 4, 4, 4, 4, 4, 4, 4});
        AdaptiveRound round(items, {}, {}, 4, 42);
        // Copied before order() runs, because that empties the pool.
        QStringList shuffled;
        for (const Item& i : round.pool())
            shuffled.append(i.id);
        QCOMPARE(order(round), shuffled);

        AdaptiveRound same(items, {}, {}, 4, 42);
        AdaptiveRound other(items, {}, {}, 4, 43);
        QCOMPARE(order(same), shuffled);
        // Two seeds could shuffle alike by chance; this holds for 42 and 43 over these eight
        // items.
        QVERIFY(order(other) != shuffled);
    }
};

QTEST_GUILESS_MAIN(TestAdaptiveRound)
#include "tst_adaptive_round.moc"
