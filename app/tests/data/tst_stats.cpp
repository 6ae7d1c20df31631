// SPDX-License-Identifier: GPL-3.0-or-later
// Runs under several time zones (see CMakeLists.txt): every expectation is stated in local time.
#include "numbers.h"
#include "stats.h"
#include "store_fixtures.h"
#include "streak.h"

#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;
using std::chrono::milliseconds;

namespace {

// Builds a time in the zone the process runs in, because this QDateTime constructor uses local
// time by default. The default of noon keeps a test that only cares about the day well away from
// midnight.
QDateTime local(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// The three sections each belong to a different battery, so one weak section also makes one weak
// battery. The item ids cover the bands: e1 and e2 are easier, m is medium, h4 and h5 are harder.
// Changing a name or a difficulty here changes the tip texts and band counts expected below.
PackOutline pack()
{
    PackOutline outline;
    outline.slug = QStringLiteral("cogat-2");
    outline.sections = {{"verbal_analogies", "Picture Analogies", "verbal"},
                        {"number_series", "Number Series", "quantitative"},
                        {"figure_matrices", "Figure Matrices", "nonverbal"}};
    outline.difficulties = {{"e1", 1}, {"e2", 2}, {"m", 3}, {"h4", 4}, {"h5", 5}};
    return outline;
}

// Answers belong to child "c1", the same id that sam() uses. The default item "m" has difficulty
// 3, so an answer without an explicit item falls in the medium band and adds nothing to the easier
// or harder ones.
Attempt answer(const QString& section, bool correct, const QDateTime& at, qint64 ms = 5000,
               const QString& item = QStringLiteral("m"))
{
    // The static counter runs on across all tests, so no two answers built here share the number
    // passed to attempt(). Tests must not rely on its value, which depends on what ran before.
    static int serial = 0;
    Attempt a = attempt(QString::number(++serial), QStringLiteral("c1"), correct, at);
    a.section = section;
    a.ms = ms;
    a.itemId = item;
    return a;
}

// n answers in one section, the first `right` of them correct, one per minute from `from`.
QList<Attempt> answers(const QString& section, int n, int right, const QDateTime& from,
                       qint64 ms = 5000, const QString& item = QStringLiteral("m"))
{
    QList<Attempt> list;
    // With n = 5 and right = 2, the answers at minutes 0 and 1 are correct and those at minutes 2,
    // 3 and 4 are wrong. With right = 0 all are wrong, and with n = 0 the list stays empty.
    for (int i = 0; i < n; ++i)
        list.append(answer(section, i < right, from.addSecs(60 * i), ms, item));
    return list;
}

// Without an argument the profile has no test date, which keeps the test-day tip out of tests that
// are about other advice.
ChildProfile sam(std::optional<QDate> testDate = std::nullopt)
{
    ChildProfile profile = child(QStringLiteral("c1"));
    profile.testDate = testDate;
    return profile;
}

// Keeps the order of the tips, so comparing the result with a full list checks their ranking and
// that no extra tip appears.
QStringList titles(const QList<Tip>& tips)
{
    QStringList list;
    for (const auto& tip : tips)
        list.append(tip.title);
    return list;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row and reads its
// values with QFETCH.
class TestStats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tallyClampsTimesAndAverages()
    {
        Tally tally;
        // An empty tally must give zero for both figures instead of dividing by a count of zero.
        QCOMPARE(tally.percent(), 0.0);
        QCOMPARE(tally.average(), milliseconds(0));
        // One answer's time is limited to 0 to 120000 ms before it is added. 500000 therefore adds
        // 120000, and -5 adds nothing, so the total stays at 120000 after the second call.
        tally.add(true, 500000);
        QCOMPARE(tally.ms, 120000);
        tally.add(false, -5);
        QCOMPARE(tally.ms, 120000);

        Tally three;
        three.add(true, 3000);
        three.add(true, 3000);
        three.add(false, 4000);
        // 10000 ms over three answers is 3333.3, held as 3333 whole milliseconds. The percentage
        // is scaled by 100 and rounded before comparing, so 66.666… becomes 6667 and no exact
        // floating-point match is needed.
        QCOMPARE(three.average(), milliseconds(3333));
        QCOMPARE(three.time(), milliseconds(10000));
        QCOMPARE(qRound(three.percent() * 100), 6667);
    }

    void reportGroupsOnlyThePacksAnswers()
    {
        const QDateTime now = local(2026, 3, 10);
        // The four answers differ in section, band and age, so each grouping below has its own
        // expected count. The third has a section and an item the pack doesn't list. The fourth is
        // nine days old and belongs to the previous period.
        QList<Attempt> list{answer("verbal_analogies", true, now.addDays(-1), 5000, "e1"),
                            answer("number_series", false, now.addDays(-1), 7000, "h5"),
                            answer("unknown_section", true, now.addDays(-2), 1000, "not-in-pack"),
                            answer("verbal_analogies", false, now.addDays(-9), 2000, "m")};
        Attempt foreign = answer("verbal_analogies", true, now.addDays(-1));
        foreign.pack = QStringLiteral("olsat-a");
        const Report withoutForeign = Report::of(list, pack(), now);
        // The foreign answer goes in the middle of the list, so the answers after it must still be
        // counted. Were it included, the total would be 5 answers instead of 4.
        list.insert(1, foreign);
        const Report report = Report::of(list, pack(), now);

        QCOMPARE(report.all, withoutForeign.all);
        QCOMPARE(report.all.answered(), 4);
        QCOMPARE(report.all.ms, 15000);
        QCOMPARE(report.sections.size(), 3);
        // Sections come in order of first appearance in the answers, not in pack order. A section
        // the pack doesn't know keeps its own key here, while its battery becomes "other".
        QCOMPARE(report.sections.entries()[0].first, QStringLiteral("verbal_analogies"));
        QCOMPARE(report.sections.entries()[2].first, QStringLiteral("unknown_section"));
        QCOMPARE(report.batteries.find(QStringLiteral("other"))->right, 1);
        QCOMPARE(report.batteries.find(QStringLiteral("verbal"))->answered(), 2);
        QCOMPARE(report.bands.size(), 3u);
        // Only e1 counts as a correct easier answer. bandFor(0) is easier, so a count of 1 also
        // shows that the unlisted item isn't treated as having difficulty 0.
        QCOMPARE(report.bands.at(Band::easier).right, 1);
        QCOMPARE(report.bands.at(Band::harder).wrong, 1);
        QCOMPARE(report.bands.at(Band::medium).wrong, 1);
        QCOMPARE(report.week.answered(), 3);
        QCOMPARE(report.previous.answered(), 1);
        QCOMPARE(report.days, (std::set<QDate>{QDate(2026, 3, 1), QDate(2026, 3, 8), QDate(2026, 3, 9)}));
    }

    void weekStartsExactlySevenTimesTwentyFourHoursAgo()
    {
        const QDateTime now = local(2026, 3, 10, 9, 30);
        // 604800 seconds are 7 × 24 hours of elapsed time. Where the clocks went forward on 8
        // March, this edge reads 08:30 on 3 March, not 09:30. An answer exactly on the edge
        // belongs to the previous period; one a millisecond later belongs to this week.
        const QDateTime edge = now.addSecs(-604800);
        const Report report = Report::of({answer("number_series", true, edge),
                                          answer("number_series", true, edge.addMSecs(1))},
                                         pack(), now);
        QCOMPARE(report.previous.answered(), 1);
        QCOMPARE(report.week.answered(), 1);
    }

    void bands_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<Band>("band");
        // 0 and 9 lie outside the 1 to 5 used in the pack and check that the outer bands are
        // open-ended. 2, 3 and 4 pin both borders of the medium band.
        QTest::newRow("0") << 0 << Band::easier;
        QTest::newRow("2") << 2 << Band::easier;
        QTest::newRow("3") << 3 << Band::medium;
        QTest::newRow("4") << 4 << Band::harder;
        QTest::newRow("9") << 9 << Band::harder;
    }

    void bands()
    {
        QFETCH(int, difficulty);
        QFETCH(Band, band);
        QCOMPARE(bandFor(difficulty), band);
    }

    void trendNeedsFiveAnswersEachSide()
    {
        const QDateTime now = local(2026, 3, 10);
        // The earlier side has 5 of 5 right. This week starts with 2 of 4, one answer too few, so
        // there must be no value at all, not a zero. The added wrong answer makes it 2 of 5: 40%
        // minus 100% gives -60 points.
        QList<Attempt> list = answers("number_series", 5, 5, now.addDays(-10));
        list += answers("number_series", 4, 2, now.addDays(-1));
        QVERIFY(!Report::of(list, pack(), now).trend());
        list.append(answer("number_series", false, now.addSecs(-60)));
        QCOMPARE(Report::of(list, pack(), now).trend(), std::optional<double>(-60.0));
    }

    void practiseNext_data()
    {
        QTest::addColumn<QList<int>>("counts"); // per section: answered, right
        QTest::addColumn<QString>("expected");
        // A section needs five answers to be compared, and at least two sections must qualify.
        // Here the second has only four, so nothing is suggested although the first stands at 20%.
        QTest::newRow("single qualifying section") << QList<int>{10, 2, 4, 0, 0, 0} << QString();
        QTest::newRow("weakest at 100") << QList<int>{5, 5, 6, 6, 0, 0} << QString();
        // The sections stand at 80%, 40% and 60%, each with exactly the five answers needed. In
        // the next row both are at 50%, and the one met first in the answers wins.
        QTest::newRow("lowest wins") << QList<int>{5, 4, 5, 2, 5, 3} << "number_series";
        QTest::newRow("ties keep first appearance") << QList<int>{10, 5, 6, 3, 0, 0}
                                                    << "verbal_analogies";
    }

    void practiseNext()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QString, expected);
        const QDateTime now = local(2026, 3, 10);
        QList<Attempt> list;
        const auto sections = pack().sections;
        // Each row must hold six numbers, an answered and right pair per section in pack order.
        // The list is built in that order too, so "first appearance" in the tie row means the
        // pack's first section.
        for (int i = 0; i < 3; ++i)
            list += answers(sections[i].key, counts[2 * i], counts[2 * i + 1], now.addDays(-1));
        // value_or turns a missing suggestion into QString(), which is what the rows without a
        // section expect.
        QCOMPARE(Report::of(list, pack(), now).practiseNext().value_or(QString()), expected);
    }

    void sectionStatsCountPerSection()
    {
        const QDateTime now = local(2026, 3, 10);
        const auto stats = SectionStats::of({answer("b", true, now), answer("a", false, now),
                                             answer("b", false, now), answer("b", true, now)});
        QCOMPARE(stats.size(), 2);
        QCOMPARE(stats[0].first, QStringLiteral("b"));
        // The first number is the answers given and the second those that were right: "b" has
        // three with two right. "b" comes before "a" because it was answered first, so the result
        // isn't sorted by key.
        QCOMPARE(stats[0].second, (SectionStats{3, 2}));
        QCOMPARE(stats[1].second, (SectionStats{1, 0}));
    }

    // Each row runs in every zone; the clock changes fall inside the week for some zones.
    void daysToTest_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("testDate");
        QTest::addColumn<int>("days");
        // Days are counted between calendar dates, not in blocks of 24 hours. At 23:59 on the test
        // day the result is still 0, and at 00:01 the day before it is 1.
        QTest::newRow("test day, late evening") << local(2026, 5, 4, 23, 59) << QDate(2026, 5, 4) << 0;
        QTest::newRow("tomorrow, just after midnight") << local(2026, 5, 4, 0, 1) << QDate(2026, 5, 5) << 1;
        QTest::newRow("21 days") << local(2026, 5, 4) << QDate(2026, 5, 25) << 21;
        // -1 means "no value" here, since the test reads the result with value_or(-1). It isn't a
        // count of days gone by.
        QTest::newRow("past") << local(2026, 5, 4) << QDate(2026, 5, 3) << -1;
        // In New York only 27 hours pass from 20:00 on 7 March to the start of 9 March, because an
        // hour is skipped. Dividing elapsed time by 24 would give 1, but the dates are 2 days
        // apart.
        QTest::newRow("over New York spring forward") << local(2026, 3, 7, 20) << QDate(2026, 3, 9) << 2;
        QTest::newRow("over London spring forward") << local(2026, 3, 28, 20) << QDate(2026, 3, 29) << 1;
        QTest::newRow("over New York fall back") << local(2026, 10, 31, 1) << QDate(2026, 11, 2) << 2;
    }

    void daysToTest()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, testDate);
        QFETCH(int, days);
        // The namespace prefix is needed: inside this class the plain name finds the test slot
        // daysToTest(), which takes no arguments. The same holds for practiceStreak and
        // shortDuration below.
        QCOMPARE(quorla::daysToTest(sam(testDate), now).value_or(-1), days);
        QVERIFY(!quorla::daysToTest(sam(), now));
    }

    void testDayTip_data()
    {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<bool>("testDayPictures");
        QTest::addColumn<QStringList>("expected");
        const QString start = QStringLiteral("Start with one round in each section");
        // The test-day tip appears from 21 days ahead up to the day itself, so 22 and -1 leave
        // only the starting tip. The row for one day checks the singular, and is the only one with
        // the pictures already chosen.
        QTest::newRow("22 days") << 22 << false << QStringList{start};
        QTest::newRow("21 days") << 21 << false << QStringList{"Test day is in 21 days", start};
        QTest::newRow("1 day") << 1 << true << QStringList{"Test day is in 1 day", start};
        QTest::newRow("today") << 0 << false << QStringList{"Test day is today", start};
        QTest::newRow("past") << -1 << false << QStringList{start};
    }

    void testDayTip()
    {
        QFETCH(int, daysAhead);
        QFETCH(bool, testDayPictures);
        QFETCH(QStringList, expected);
        // Sunday 8 March 2026, the day New York springs forward.
        const QDateTime now = local(2026, 3, 8, 18);
        const auto child = sam(now.date().addDays(daysAhead));
        // The report is built from no answers, so the only tips that can be expected are the
        // starting tip and, near the date, the test-day tip ahead of it.
        const auto tips = tipsFor(Report::of({}, pack(), now), pack(), child, testDayPictures, now);
        QCOMPARE(titles(tips), expected);
        if (expected.size() == 2) {
            const QString advice = QStringLiteral("Short daily rounds in the weakest sections help "
                                                  "most now; the night before, keep it light and "
                                                  "get a good sleep.");
            QCOMPARE(tips[0].kind, TipKind::testDay);
            // The sentence about choosing the pictures comes before the general advice only while
            // that setting is off.
            QCOMPARE(tips[0].body, testDayPictures
                                       ? advice
                                       : QStringLiteral("Choose Test-day pictures (black and white) "
                                                        "in the parent area so practice looks like "
                                                        "the real test. ") + advice);
        }
        QCOMPARE(tips.last().body,
                 QStringLiteral("A round takes about 5 minutes. After a round in every section, "
                                "this page shows where Sam is strong and what to practise."));
    }

    void everyAdviceTip()
    {
        const QDateTime now = local(2026, 3, 10, 18);
        QList<Attempt> list;
        // Earlier weeks: mostly right; this week: a dip, fast guesses on hard verbal items.
        list += answers("number_series", 10, 10, now.addDays(-12), 5000, "e1");
        // These numbers feed the texts below. Verbal has 3 of 12 right, 25%. Both lists together
        // have 13 of 22, 59%. This week's 25% against the earlier 100% is the dip of 75 points.
        // The figure section is left out on purpose for "Try the last section", and one practice
        // day brings "Little and often".
        list += answers("verbal_analogies", 12, 3, now.addDays(-1), 5000, "h4");
        const Report report = Report::of(list, pack(), now);
        const auto tips = tipsFor(report, pack(), sam(), true, now);

        // Comparing the titles first also fixes the number of tips at eight. A failed QCOMPARE
        // ends the test, so the loop below doesn't index past the end of a shorter list.
        QCOMPARE(titles(tips), (QStringList{"Practise Picture Analogies next", "Try the last section",
                                            "More Verbal practice", "Slow down and check every answer",
                                            "Harder questions need patience", "A dip this week",
                                            "Little and often", "Strong in Number Series"}));
        const QStringList bodies{
            "25% right so far, the lowest of Sam's sections. Do a round together and listen to "
            "\"Listen to why\" after each wrong answer: understanding the rule matters more than "
            "the score.",
            "Not tried yet: Figure Matrices. One round of each shows where Sam needs practice.",
            "Verbal questions: 25% right, against 100% for Quantitative. Talking about how things "
            "are alike and different, and reading together, help here too.",
            "Sam answers in about 5s, with 59% right. Encourage looking at every picture before "
            "choosing; quick guesses lose points on the real test.",
            "100% right on easier questions, 25% on harder ones. On a hard question, try ruling "
            "out the answers that can't be right first.",
            "Accuracy is 75 points lower than before. A round in a favourite section rebuilds "
            "confidence; tired days happen.",
            "Sam practised on 1 day in the last week. One round on 4–5 days a week works better "
            "than a long session.",
            "100% right. Praise the thinking, not the score: ask Sam to explain how they chose."};
        for (int i = 0; i < bodies.size(); ++i)
            QCOMPARE(tips[i].body, bodies[i]);
        QCOMPARE(tips[3].kind, TipKind::pace);
        QCOMPARE(tips[5].kind, TipKind::confidence);
    }

    void slowAnswersAndQuantitativeAdvice()
    {
        const QDateTime now = local(2026, 3, 10, 18);
        QList<Attempt> list;
        // 125000 ms is above the limit for one answer, so each counts as 120000 and the average
        // reads "2 min". The sections stand at 90%, 50% and 70%. Three practice days, no earlier
        // answers, only medium items and no untried section keep the habit, dip, harder-question
        // and new-section tips away.
        list += answers("verbal_analogies", 10, 9, now.addDays(-1), 125000);
        list += answers("number_series", 10, 5, now.addDays(-2), 125000);
        list += answers("figure_matrices", 10, 7, now.addDays(-3), 125000);
        const auto tips = tipsFor(Report::of(list, pack(), now), pack(), sam(), false, now);
        QCOMPARE(titles(tips), (QStringList{"Practise Number Series next", "More Quantitative practice",
                                            "Build speed gently", "Strong in Picture Analogies"}));
        QCOMPARE(tips[1].body, QStringLiteral("Quantitative questions: 50% right, against 90% for "
                                              "Verbal. Everyday number games (counting, patterns, "
                                              "\"what comes next?\") help here too."));
        QCOMPARE(tips[2].body, QStringLiteral("Questions take about 2 min each. Short rounds every "
                                              "day build pace without pressure."));
    }

    void sectionsOutsideThePackNeverGiveBatteryTips()
    {
        const QDateTime now = local(2026, 3, 10, 18);
        QList<Attempt> list;
        // "mystery" is at 0% and number_series at 100%, a gap that would call for battery advice
        // if "other" took part in that comparison. The section itself may still be suggested,
        // under its bare key because the pack has no name for it.
        list += answers("mystery", 20, 0, now.addDays(-1));
        list += answers("number_series", 10, 10, now.addDays(-2));
        list += answers("number_series", 1, 1, now.addDays(-3));
        const auto tips = tipsFor(Report::of(list, pack(), now), pack(), sam(), false, now);
        for (const auto& tip : tips)
            QVERIFY2(!tip.title.startsWith(QLatin1String("More ")), qPrintable(tip.title));
        QVERIFY(titles(tips).contains(QStringLiteral("Practise mystery next")));
        // The two untried sections are the pack's verbal and figure ones. Answers in "mystery"
        // don't count as trying any of them.
        QVERIFY(titles(tips).contains(QStringLiteral("Try 2 new sections")));
    }

    // Answers six days ago, three days ago and today are three of the last seven calendar days,
    // also in a week whose clocks went back an hour.
    void habitCountsCalendarDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("New York fall back") << local(2026, 11, 3, 8);
        QTest::newRow("London fall back") << local(2026, 10, 27, 8);
        QTest::newRow("New York spring forward") << local(2026, 3, 10, 8);
        QTest::newRow("London spring forward") << local(2026, 3, 31, 8);
    }

    void habitCountsCalendarDays()
    {
        QFETCH(QDateTime, now);
        const QDate today = now.date();
        const auto tipsWith = [&](const QList<int>& daysAgo) {
            QList<Attempt> list;
            // Each time is built from a date and 00:30, not by subtracting 24-hour blocks from
            // now, so a clock change can't move an answer to a neighbouring day.
            for (int ago : daysAgo)
                list.append(answer("number_series", true, QDateTime(today.addDays(-ago), QTime(0, 30))));
            return titles(tipsFor(Report::of(list, pack(), now), pack(), sam(), true, now));
        };
        // Three days within the window are enough to silence the tip. Seven days ago is already
        // outside it, as today is the first of the seven days, so {7, 3, 0} leaves two days and
        // the tip returns.
        QVERIFY(!tipsWith({6, 3, 0}).contains(QStringLiteral("Little and often")));
        QVERIFY(tipsWith({7, 3, 0}).contains(QStringLiteral("Little and often")));
    }

    void countTodayUsesTheLocalDate()
    {
        const QDateTime now = local(2026, 3, 8, 12); // New York springs forward at 2:00 today
        // The first and last answers lie just outside 8 March, at 23:59 the day before and at
        // midnight the day after; the three between count. The one at 23:59 is later than now but
        // has today's date, and the date is what decides.
        const QList<Attempt> list{answer("a", true, local(2026, 3, 7, 23, 59)),
                                  answer("a", true, local(2026, 3, 8, 0, 0)),
                                  answer("a", true, local(2026, 3, 8, 3, 30)),
                                  answer("a", true, local(2026, 3, 8, 23, 59)),
                                  answer("a", true, local(2026, 3, 9, 0, 0))};
        QCOMPARE(countToday(list, now), 3);
    }

    void practiceStreak_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<int>>("daysAgo");
        QTest::addColumn<int>("streak");
        const QDateTime nyFall = local(2026, 11, 3, 7);
        const QDateTime londonSpring = local(2026, 3, 30, 7);
        // A day without practice so far today doesn't break the streak, so it may start from
        // yesterday. An answer only three days ago is too old to start one and gives 0.
        QTest::newRow("yesterday and before, not yet today") << nyFall << QList<int>{1, 2} << 2;
        QTest::newRow("only three days ago") << nyFall << QList<int>{3} << 0;
        // Days 0 to 4 make five in a row. Day 5 is missing, so the answer six days ago adds
        // nothing. The clocks go back in New York on 1 November, two days before now.
        QTest::newRow("today through the clock change") << nyFall << QList<int>{0, 1, 2, 3, 4, 6} << 5;
        QTest::newRow("gap breaks it") << londonSpring << QList<int>{0, 2, 3} << 1;
        QTest::newRow("over London spring forward") << londonSpring << QList<int>{1, 2, 3} << 3;
        QTest::newRow("nothing") << londonSpring << QList<int>{} << 0;
    }

    void practiceStreak()
    {
        QFETCH(QDateTime, now);
        QFETCH(QList<int>, daysAgo);
        QFETCH(int, streak);
        // Two answers go on each day, so a count of answers would be double the streak: {1, 2}
        // gives four answers but a streak of 2.
        QList<Attempt> list;
        for (int ago : daysAgo) {
            // Late-evening and just-after-midnight answers must land on their own local day.
            list.append(answer("a", true, QDateTime(now.date().addDays(-ago), QTime(23, 55))));
            list.append(answer("a", true, QDateTime(now.date().addDays(-ago), QTime(0, 5))));
        }
        QCOMPARE(quorla::practiceStreak(list, now), streak);
    }

    void shortDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("45 s") << qint64(45000) << "45s";
        // Part seconds are cut off, not rounded, so 59.9 s never shows as "60s". From a minute on
        // the seconds are dropped, and an exact hour is shown without "0 min".
        QTest::newRow("59.9 s") << qint64(59900) << "59s";
        QTest::newRow("125 s") << qint64(125000) << "2 min";
        QTest::newRow("3720 s") << qint64(3720000) << "1 h 2 min";
        QTest::newRow("60 min") << qint64(3600000) << "1 h";
        QTest::newRow("7200 s") << qint64(7200000) << "2 h";
    }

    void shortDuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(quorla::shortDuration(milliseconds(ms)), text);
    }

    void counts_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answers");
        // Only 1 takes the singular; zero takes the plural. Commas group the thousands from 1,000
        // upwards.
        QTest::newRow("none") << qint64(0) << "0" << "0 new answers";
        QTest::newRow("one") << qint64(1) << "1" << "1 new answer";
        QTest::newRow("below a thousand") << qint64(999) << "999" << "999 new answers";
        QTest::newRow("a thousand") << qint64(1000) << "1,000" << "1,000 new answers";
        QTest::newRow("a large backup") << qint64(120000) << "120,000" << "120,000 new answers";
        QTest::newRow("millions") << qint64(1234567) << "1,234,567" << "1,234,567 new answers";
    }

    /** Whatever locale the computer is set to, the program's texts are en-US. */
    void counts()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QFETCH(QString, answers);
        const QLocale before;
        // German groups digits with a dot, so text made with the default locale would read "1.000"
        // and fail the comparison.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = quorla::countText(n);
        const QString counted = quorla::countOf(n, "new answer", "new answers");
        // The default locale is put back before the comparisons. A failing QCOMPARE leaves the
        // method at once, and the later tests would then run with the German setting.
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
        QCOMPARE(counted, answers);
    }

    void localDatesFollowTheZone()
    {
        LocalDates dates;
        // 960 hourly steps over 40 days cross the autumn clock changes of both London, on 25
        // October, and New York, on 1 November. One LocalDates object serves them all, so a date
        // wrongly carried over from an earlier call would show at a local midnight or a clock
        // change.
        for (int hour = 0; hour < 24 * 40; hour += 1) {
            const QDateTime utc = QDateTime(QDate(2026, 10, 15), QTime(0, 7), Qt::UTC).addSecs(3600 * hour);
            QCOMPARE(dates.of(utc), utc.toLocalTime().date());
        }
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStats)
#include "tst_stats.moc"
