// SPDX-License-Identifier: GPL-3.0-or-later
// A child's summary row and full report: the words and numbers a grown-up reads, over a real
// application state, a small installed pack and stored answers and practice tests.
#include "report_fixture.h"
#include "parent/reports/child_report.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace quorla;
using namespace ::fixtures;

namespace {

// Two batteries and no non-verbal one, so the tests can see which rows a report leaves out. The
// fixture gives each section an item of difficulty 1 and one of difficulty 5, and none between.
const QList<SectionSpec> twoSections{
    {"picture_analogies", "Picture Analogies", "verbal"},
    {"number_series", "Number Series", "quantitative"},
};

/** A tally with so many right and wrong answers. */
Tally tallyOf(qint64 right, qint64 wrong)
{
    // The time is not set here; a test that reads the practice time sets ms itself.
    Tally tally;
    tally.right = right;
    tally.wrong = wrong;
    return tally;
}

// Puts a row in one list, so a single comparison covers its five texts and a failure names the
// cell that differs.
QStringList cells(const TallyRowTexts& row)
{
    return {row.label, row.right, row.wrong, row.percent, row.time};
}

// The number gives both the id and the day: 1 is "t1" on March 2 and 11 is "t11" on March 12, so a
// higher number is a newer test. The 754000 ms are 12 minutes 34 seconds, which the history shows
// as "12 min", so minutes are cut and not rounded.
TestResult resultAt(int n, TestKind kind, qint64 right, qint64 total, bool timed)
{
    TestResult result;
    result.id = QStringLiteral("t%1").arg(n);
    result.childId = QStringLiteral("c1");
    result.pack = QStringLiteral("cogat-l5-6");
    result.kind = kind;
    result.at = QDateTime(QDate(2026, 3, 1).addDays(n), QTime(10, 0)).toUTC();
    result.sections = {{QStringLiteral("picture_analogies"), right, total}};
    result.ms = 754000;
    result.timed = timed;
    return result;
}

} // namespace

// The tests come in two kinds. Those for the wording and arithmetic call the free functions, such
// as summaryTexts(), weekStrip(), reportFacts() and testHistory(), with values made by hand and a
// fixed time. The others install a small pack, build a state over it, store answers and read a
// loaded ChildReport.
class TestChildReport : public QObject {
    Q_OBJECT

    QString m_slug;
    // Shared by all tests and set once in initTestCase(), so a test that needs a different profile
    // changes a copy.
    ChildProfile m_ada;

    /** A report of Ada over the fixture's state, loaded. */
    static std::unique_ptr<ChildReport> reportOf(ReportFixture& fixture, const QString& childId)
    {
        // The report is built on a plain pointer to the fixture's state, so the fixture has to
        // outlive it; the tests declare the fixture first. The child is set before reload(), which
        // is run to its end, so the texts are complete when the report is returned.
        auto report = std::make_unique<ChildReport>(fixture.state.get());
        report->setChildId(childId);
        quorla::fixtures::run(report->reload());
        return report;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends Qt's standard locations to test folders, away from the user's own data.
        // It has to be set before anything asks for such a path.
        QStandardPaths::setTestModeEnabled(true);
        // The slug is worked out from the same test and grade that Ada gets below. If the two
        // differed, the installed pack would not be the one her report looks for.
        m_slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("K"));
        m_ada = childNamed(QStringLiteral("c1"), QStringLiteral("Ada"), QStringLiteral("cogat"), QStringLiteral("K"));
    }

    /** The row's lines with and without the pack on the device, and while loading. */
    void summaryRowWithAndWithoutPack()
    {
        {
            // Nothing is installed here, so the report has no pack: no answer or day counts in the
            // subtitle, and a next step that is not a tip. The second block uses a fixture of its
            // own, with an empty folder to install into.
            ReportFixture fixture;
            fixture.build({m_ada});
            // While the answers load, the base line alone.
            const SummaryTexts loading = summaryTexts(m_ada, true, nullptr, {}, fixture.now);
            QCOMPARE(loading.subtitle, QStringLiteral("Kindergarten · CogAT®"));
            QVERIFY(loading.next.isEmpty());
            ChildReport report(fixture.state.get());
            report.setChildId(m_ada.id);
            quorla::fixtures::run(report.reload());
            QVERIFY(!report.loading());
            QVERIFY(!report.hasPack());
            QCOMPARE(report.subtitle(), QStringLiteral("Kindergarten · CogAT®"));
            QCOMPARE(report.next(), QStringLiteral("Next: Practice downloads when Ada first opens it"));
            QVERIFY(!report.nextIsTip());
            QCOMPARE(report.emptyText(), QStringLiteral("Practice for this test and grade isn't on this device yet."));
            QCOMPARE(report.header(), QStringLiteral("Ada"));
            QCOMPARE(report.title(), QStringLiteral("Ada's report"));
            QCOMPARE(report.editLabel(), QStringLiteral("Edit Ada"));
        }
        {
            ReportFixture fixture;
            // Installing comes before build(), because the library is opened over the installed
            // folder as it stands.
            fixture.install(m_slug, twoSections);
            fixture.build({m_ada});
            // A pack with no answers gives counts of zero but no "% right", as there is nothing to
            // divide by.
            const auto empty = reportOf(fixture, m_ada.id);
            QVERIFY(empty->hasPack());
            QCOMPARE(empty->subtitle(), QStringLiteral("Kindergarten · CogAT® · 0 answered · 0 days this week"));
            QCOMPARE(empty->next(), QStringLiteral("Next: Start with one round in each section"));
            QVERIFY(empty->nextIsTip());
            QVERIFY(empty->weekDays().isEmpty());
            QVERIFY(empty->skillBars().isEmpty());
            QCOMPARE(empty->emptyText(), QStringLiteral("No answers yet. The report fills in as Ada practises."));
            QCOMPARE(empty->header(), QStringLiteral("CogAT® Level 5/6 · Kindergarten"));

            // 7 of 10 today, 1 of 2 three days ago, and answers of another pack that do not count.
            fixture.answer(m_ada.id, m_slug, QStringLiteral("picture_analogies"), 10, 7, fixture.now);
            fixture.answer(m_ada.id, m_slug, QStringLiteral("number_series"), 2, 1, fixture.now.addDays(-3));
            // Five wrong answers in a pack that is not Ada's. Counted in, they would turn the 8 of
            // 12 right, shown as 67%, into 8 of 17, or 47%.
            fixture.answer(m_ada.id, QStringLiteral("cogat-l7"), QStringLiteral("number_series"), 5, 0,
                           fixture.now);
            // A new report is made after the answers are stored; the one above was loaded without
            // them.
            const auto report = reportOf(fixture, m_ada.id);
            QCOMPARE(report->subtitle(),
                     QStringLiteral("Kindergarten · CogAT® · 12 answered · 67% right · 2 days this week"));
            QVERIFY(report->next().startsWith(QStringLiteral("Next: ")));
            QCOMPARE(report->next(), QStringLiteral("Next: ") + report->tipList().first().title);
            const QVariantList bars = report->skillBars();
            // One bar for each battery, from its own answers: 7 of 10 is 70% and 1 of 2 is 50%.
            QCOMPARE(bars.size(), 2);
            QCOMPARE(bars.at(0).toMap().value("label").toString(), QStringLiteral("Verbal"));
            QCOMPARE(bars.at(0).toMap().value("percent").toString(), QStringLiteral("70%"));
            QCOMPARE(bars.at(1).toMap().value("label").toString(), QStringLiteral("Quantitative"));
            QCOMPARE(bars.at(1).toMap().value("percent").toString(), QStringLiteral("50%"));
            QCOMPARE(report->weekLabel(), QStringLiteral("Practised on 2 of the last 7 days"));
        }
    }

    void daysToTheTest_data()
    {
        // The day of the test still shows a count, with the plural "0 days"; only 1 takes the
        // singular. Once the date has passed, that part of the line is gone.
        QTest::addColumn<int>("ahead");
        QTest::addColumn<QString>("tail");
        QTest::newRow("ten days") << 10 << " · 0 days this week · 10 days to the test";
        QTest::newRow("tomorrow") << 1 << " · 0 days this week · 1 day to the test";
        QTest::newRow("today") << 0 << " · 0 days this week · 0 days to the test";
        QTest::newRow("yesterday") << -1 << " · 0 days this week";
    }
    void daysToTheTest()
    {
        QFETCH(int, ahead);
        QFETCH(QString, tail);
        // Half an hour before midnight, so the days have to be counted by date. Whole 24-hour
        // spans from this moment would make tomorrow 0 days away, not 1.
        const QDateTime now(QDate(2026, 3, 10), QTime(23, 30));
        ChildProfile child = m_ada;
        child.testDate = now.date().addDays(ahead);
        // A default report has no answers, which gives the "0 answered" and "0 days this week" of
        // every row.
        const Report report;
        const SummaryTexts texts = summaryTexts(child, false, &report, {}, now);
        QCOMPARE(texts.subtitle, QStringLiteral("Kindergarten · CogAT® · 0 answered") + tail);
    }

    void weekStripCells_data()
    {
        // The two strings run from the oldest day to today. For Tuesday March 10 the strip starts
        // on Wednesday March 4, so the initials are WTFSSMT; March 7 is the fourth cell and today
        // the seventh, which gives "___p__o".
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("practised");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<int>("count");
        // o: today with practice, p: another day with practice, _: no practice.
        QTest::newRow("today and three days ago") << QDate(2026, 3, 10)
            << QList<QDate>{QDate(2026, 3, 10), QDate(2026, 3, 7)} << "___p__o" << "WTFSSMT" << 2;
        // The strip runs from March 26 to April 1 and holds March 29, a day of 23 hours. Stepping
        // by 24 hours instead of by date could land on a wrong day here. Today has no practice, so
        // the last cell is empty.
        QTest::newRow("clocks go forward in Europe") << QDate(2026, 4, 1)
            << QList<QDate>{QDate(2026, 3, 26), QDate(2026, 3, 29)} << "p__p___" << "TFSSMTW" << 2;
        // November 1 has 25 hours in America and is the fourth day of the strip, which starts on
        // October 29. October 20 lies before it, so only one day is counted.
        QTest::newRow("clocks go back in America") << QDate(2026, 11, 4)
            << QList<QDate>{QDate(2026, 11, 1), QDate(2026, 10, 20)} << "___p___" << "TFSSMTW" << 1;
        QTest::newRow("nothing") << QDate(2026, 3, 10) << QList<QDate>{} << "_______" << "WTFSSMT" << 0;
    }
    void weekStripCells()
    {
        QFETCH(QDate, today);
        QFETCH(QList<QDate>, practised);
        QFETCH(QString, bars);
        QFETCH(QString, initials);
        QFETCH(int, count);
        const std::set<QDate> days(practised.cbegin(), practised.cend());
        const QList<WeekDay> strip = weekStrip(days, today);
        QCOMPARE(strip.size(), 7);
        QString shownBars;
        QString shownInitials;
        for (const WeekDay& day : strip) {
            // A day without practice is "_" even when it is today, so the today mark is looked at
            // only for a day with practice.
            shownBars += !day.practised ? QLatin1Char('_') : day.today ? QLatin1Char('o') : QLatin1Char('p');
            shownInitials += day.initial;
        }
        QCOMPARE(shownBars, bars);
        QCOMPARE(shownInitials, initials);
        // Both ends belong to the strip: today and the six days before it make seven.
        QCOMPARE(strip.first().date, today.addDays(-6));
        QCOMPARE(strip.last().date, today);
        QCOMPARE(weekStripLabel(strip), QStringLiteral("Practised on %1 of the last 7 days").arg(count));
    }

    void factsAndTrend_data()
    {
        // Each row compares this week with 10 of 20 right, which is 50%. 131 of 250 is 52.4%,
        // close enough to be steady; 47 of 100 is exactly 3 points lower and is reported; 144 of
        // 250 is 57.6%, so the gain of 7.6 reads as 8 points.
        QTest::addColumn<Tally>("week");
        QTest::addColumn<Tally>("previous");
        QTest::addColumn<QString>("weekFact");
        QTest::addColumn<QString>("trendIcon");
        QTest::addColumn<QString>("trendText");
        QTest::newRow("+2.4 is steady") << tallyOf(131, 119) << tallyOf(10, 10)
            << "Last 7 days: 250 questions, 52% right" << "trending_up" << "Steady compared with before";
        QTest::newRow("-3.0 is lower") << tallyOf(47, 53) << tallyOf(10, 10)
            << "Last 7 days: 100 questions, 47% right" << "trending_down" << "3 points lower than before this week";
        QTest::newRow("+7.6 is better") << tallyOf(144, 106) << tallyOf(10, 10)
            << "Last 7 days: 250 questions, 58% right" << "trending_up" << "8 points better than before this week";
        // No change at all still takes the rising icon. Only a fall takes the other one.
        QTest::newRow("0 is steady and rising") << tallyOf(5, 5) << tallyOf(10, 10)
            << "Last 7 days: 10 questions, 50% right" << "trending_up" << "Steady compared with before";
        // Four answers are too few to judge a trend, even with a full earlier period to compare
        // with, so the line is left out. Ten, in the row above, are enough.
        QTest::newRow("too few this week") << tallyOf(4, 0) << tallyOf(10, 10)
            << "Last 7 days: 4 questions, 100% right" << "" << "";
        // With no answers there is no percentage, so the fact ends after the count and does not
        // say 0%.
        QTest::newRow("nothing this week") << tallyOf(0, 0) << tallyOf(10, 10)
            << "Last 7 days: 0 questions" << "" << "";
    }
    void factsAndTrend()
    {
        QFETCH(Tally, week);
        QFETCH(Tally, previous);
        QFETCH(QString, weekFact);
        QFETCH(QString, trendIcon);
        QFETCH(QString, trendText);
        Report report;
        report.week = week;
        report.previous = previous;
        // The total is kept equal to the two periods together, as the first fact is checked
        // against it.
        report.all = tallyOf(week.right + previous.right, week.wrong + previous.wrong);
        // 3,720,000 ms are 62 minutes, which have to read as "1 h 2 min".
        report.all.ms = 3'720'000;
        report.days = {QDate(2026, 3, 1), QDate(2026, 3, 9), QDate(2026, 3, 10)};
        const QList<ReportFact> facts = reportFacts(report);
        // Checked before the at() calls below, which need the first three facts to be there.
        QVERIFY(facts.size() >= 3);
        // The expected fact stands in parentheses because the preprocessor would take the commas
        // inside its braces as separators of the macro's arguments.
        QCOMPARE(facts.at(0), (ReportFact{QStringLiteral("fact-answered"), QStringLiteral("quiz"),
                                          QStringLiteral("%1 questions answered").arg(report.all.answered())}));
        QCOMPARE(facts.at(1).text, QStringLiteral("1 h 2 min of practice, on 3 days"));
        QCOMPARE(facts.at(2).text, weekFact);
        // An empty trendText in the data means no trend is expected, so the list has to end after
        // three facts; otherwise the trend is the fourth.
        if (trendText.isEmpty()) {
            QCOMPARE(facts.size(), 3);
        } else {
            QCOMPARE(facts.size(), 4);
            QCOMPARE(facts.at(3).key, QStringLiteral("trend"));
            QCOMPARE(facts.at(3).icon, trendIcon);
            QCOMPARE(facts.at(3).text, trendText);
        }
    }

    /** Fresh questions met, each once however often answered, make one line; none, no line. */
    void freshQuestionsMet_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("line");
        // An empty line stands for a report without this fact. The shipped id ends in a plain
        // number, with no "f" and batch before it, so it does not count.
        QTest::newRow("none") << QStringList{"cogat-l7-picture_analogies-001"} << QString();
        QTest::newRow("one, twice")
            << QStringList{"cogat-l7-picture_analogies-f1-3", "cogat-l7-picture_analogies-001", "cogat-l7-picture_analogies-f1-3"}
            << "1 fresh question met, made on this computer when the practice set ran short";
        // Batch and number both tell questions apart: f1-3 and f12-3 are two different ones, and
        // f2-60 in the other section is the third.
        QTest::newRow("three in two sections")
            << QStringList{"cogat-l7-picture_analogies-f1-3", "cogat-l7-number_series-f2-60", "cogat-l7-picture_analogies-f12-3"}
            << "3 fresh questions met, made on this computer when the practice set ran short";
    }
    void freshQuestionsMet()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, line);
        QList<Attempt> attempts;
        for (const QString& id : items) {
            Attempt attempt;
            attempt.pack = QStringLiteral("cogat-l7");
            attempt.itemId = id;
            // Takes the third part between hyphens: "cogat-l7-picture_analogies-f1-3" gives
            // "picture_analogies". This works because the slug holds exactly one hyphen and the
            // section keys use underscores.
            attempt.section = id.section(u'-', 2, 2);
            attempt.answeredAt = QDateTime(QDate(2026, 3, 10), QTime(9, 0)).toUTC();
            attempts.append(attempt);
        }
        // Another pack's fresh question is not this report's.
        Attempt other = attempts.first();
        // The id is a fresh one too, so only the pack keeps it out. If it were counted, the "none"
        // row would show a line and the other rows would be one too high.
        other.pack = QStringLiteral("cogat-l8");
        other.itemId = QStringLiteral("cogat-l8-picture_analogies-f1-1");
        attempts.append(other);
        // The outline names the pack and no sections, so the count has to come from the item ids
        // alone.
        PackOutline outline;
        outline.slug = QStringLiteral("cogat-l7");
        const QList<ReportFact> facts = reportFacts(Report::of(attempts, outline, QDateTime(QDate(2026, 3, 10), QTime(12, 0))));
        const auto fresh = std::find_if(facts.begin(), facts.end(),
                                        [](const ReportFact& fact) { return fact.key == QStringLiteral("fact-fresh"); });
        if (line.isEmpty()) {
            // The fact is looked up by its key, and end() means it is absent. The other branch
            // checks this before it reads the fact.
            QVERIFY(fresh == facts.end());
        } else {
            QVERIFY(fresh != facts.end());
            QCOMPARE(fresh->text, line);
            QCOMPARE(fresh->icon, QStringLiteral("auto_awesome"));
        }
    }

    /** One day of practice reads "on 1 day". */
    void practiceOnOneDay()
    {
        Report report;
        // Only the fields the second fact reads are filled in. 45000 ms stay under a minute, so
        // the time is given in seconds.
        report.all = tallyOf(3, 0);
        report.all.ms = 45000;
        report.days = {QDate(2026, 3, 10)};
        QCOMPARE(reportFacts(report).at(1).text, QStringLiteral("45s of practice, on 1 day"));
    }

    /** The three tables over the pack: batteries the pack has, every band, every section with dashes. */
    void tallyTablesOfTheReport()
    {
        ReportFixture fixture;
        fixture.install(m_slug, twoSections);
        fixture.build({m_ada});
        // 7 right and 3 wrong in the first section, on its easier item; nothing in the second.
        fixture.answer(m_ada.id, m_slug, QStringLiteral("picture_analogies"), 10, 7, fixture.now);
        // A section the pack does not have counts under "other", which no table shows.
        fixture.answer(m_ada.id, m_slug, QStringLiteral("retired_section"), 2, 2, fixture.now);
        // Twelve answers are stored, nine of them right. The tables show ten, with 70% right,
        // because the two in retired_section belong to no row; the score card takes all twelve,
        // and 9 of 12 is the 75% checked at the end.
        const auto report = reportOf(fixture, m_ada.id);
        const QList<TallyTableTexts> tables = report->tallyTables();
        QCOMPARE(tables.size(), 3);

        const TallyTableTexts& batteries = tables.at(0);
        QCOMPARE(batteries.title, QStringLiteral("Accuracy by battery"));
        QCOMPARE(batteries.header, QStringLiteral("Battery"));
        // Two batteries and the total. The pack has no non-verbal section, so that battery gets no
        // row, not even one with dashes.
        QCOMPARE(batteries.rows.size(), 3);
        QCOMPARE(cells(batteries.rows.at(0)), (QStringList{"Verbal", "7", "3", "70%", ""}));
        // A battery without answers shows dashes, so it cannot be mistaken for 0% right. The last
        // cell is empty because this table shows no time.
        QCOMPARE(cells(batteries.rows.at(1)), (QStringList{"Quantitative", "–", "–", "–", ""}));
        QCOMPARE(cells(batteries.rows.at(2)), (QStringList{"Total", "7", "3", "70%", ""}));

        const TallyTableTexts& bands = tables.at(1);
        QCOMPARE(bands.header, QStringLiteral("Difficulty"));
        // The answers went to the section's first item, which has difficulty 1, so all ten land in
        // the easiest band.
        QCOMPARE(cells(bands.rows.at(0)), (QStringList{"Easier", "7", "3", "70%", ""}));
        // Every band has its row, even this one, for which the pack has no item at all.
        QCOMPARE(cells(bands.rows.at(1)), (QStringList{"Medium", "–", "–", "–", ""}));
        QCOMPARE(cells(bands.rows.at(2)), (QStringList{"Harder", "–", "–", "–", ""}));
        QCOMPARE(cells(bands.rows.at(3)), (QStringList{"Total", "7", "3", "70%", ""}));

        const TallyTableTexts& sections = tables.at(2);
        QCOMPARE(sections.header, QStringLiteral("Section"));
        QVERIFY(sections.showTime);
        // The time is for one answer and not the sum: ten answers of 20 seconds each still show
        // "20s".
        QCOMPARE(cells(sections.rows.at(0)), (QStringList{"Picture Analogies", "7", "3", "70%", "20s"}));
        QCOMPARE(cells(sections.rows.at(1)), (QStringList{"Number Series", "–", "–", "–", "–"}));
        QCOMPARE(cells(sections.rows.at(2)), (QStringList{"Total", "7", "3", "70%", "20s"}));

        // The score card counts every answer of the pack, the unknown section's too.
        QCOMPARE(report->summary().percent, QStringLiteral("75%"));
        QCOMPARE(report->summary().title, QStringLiteral("ALL PRACTICE"));
    }

    /** A pack of one section has no "Total" row under its sections. */
    void singleSectionHasNoTotal()
    {
        ReportFixture fixture;
        fixture.install(m_slug, {{"picture_analogies", "Picture Analogies", "verbal"}});
        fixture.build({m_ada});
        fixture.answer(m_ada.id, m_slug, QStringLiteral("picture_analogies"), 4, 3, fixture.now);
        const auto report = reportOf(fixture, m_ada.id);
        const QList<TallyTableTexts> tables = report->tallyTables();
        // With a single row a total would only repeat it, so the battery table leaves it out as
        // well.
        QCOMPARE(tables.at(0).rows.size(), 1);
        QCOMPARE(tables.at(2).rows.size(), 1);
        // Makes sure that the one row left is the section itself and not the total.
        QVERIFY(!tables.at(2).rows.first().total);
    }

    /** Eleven finished tests show the ten newest, newest first. */
    void elevenTestsShowTen()
    {
        QList<TestResult> results;
        // The results are added oldest first, so testHistory() has to put them in order itself.
        // With ten rows kept, t1 of March 2 is the one that drops out and t2 comes last.
        for (int n = 1; n <= 11; ++n)
            results.append(resultAt(n, TestKind::verbal, 5, 10, false));
        // The locale is passed in, so the expected dates do not depend on the machine that runs
        // the test.
        const QList<TestHistoryRow> rows = testHistory(results, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.first().key, QStringLiteral("test-result-t11"));
        QCOMPARE(rows.last().key, QStringLiteral("test-result-t2"));
        QCOMPARE(rows.first().subtitle, QStringLiteral("Mar 12, 2026 · 12 min"));
    }

    void testHistoryRow_data()
    {
        // The kind travels through the data table as a number and is turned back into a TestKind
        // where the result is made.
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        // 7 of 9 is 77.8%, shown as 78%.
        QTest::newRow("mini 7 of 9") << int(TestKind::mini) << qint64(7) << qint64(9) << true << "78%"
                                     << "Mini test: 7 of 9 right" << "Mar 2, 2026 · 12 min · timed";
        // 1 of 8 is exactly 12.5%. Half goes up to 13%; rounding half to even would give 12%.
        QTest::newRow("half up") << int(TestKind::nonverbal) << qint64(1) << qint64(8) << false << "13%"
                                 << "Non-verbal test: 1 of 8 right" << "Mar 2, 2026 · 12 min";
        // A test without questions must not divide by zero, and its badge is "0%", not the dash
        // that the tally tables use.
        QTest::newRow("empty test") << int(TestKind::quantitative) << qint64(0) << qint64(0) << false << "0%"
                                    << "Quantitative test: 0 of 0 right" << "Mar 2, 2026 · 12 min";
    }
    void testHistoryRow()
    {
        QFETCH(int, kind);
        QFETCH(qint64, right);
        QFETCH(qint64, total);
        QFETCH(bool, timed);
        QFETCH(QString, badge);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        const QList<TestHistoryRow> rows = testHistory({resultAt(1, TestKind(kind), right, total, timed)},
                                                       QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().badge, badge);
        QCOMPARE(rows.first().title, title);
        QCOMPARE(rows.first().subtitle, subtitle);
    }

    /** The report reads the stored tests; none gives the text that says how to take one. */
    void storedTestsReachTheReport()
    {
        ReportFixture fixture;
        fixture.install(m_slug, twoSections);
        fixture.build({m_ada});
        // The same report is kept through the test and loaded again after the save, so it is first
        // seen without any test.
        auto report = reportOf(fixture, m_ada.id);
        QVERIFY(report->tests().isEmpty());
        QCOMPARE(report->noTestsText(),
                 QStringLiteral("No practice tests yet. \"Practice test\" on Ada's home screen gives a test-day run "
                                "through every section, with the score at the end."));
        // The result carries the child id "c1", the same as Ada's, which is how it reaches her
        // report.
        quorla::fixtures::run(fixture.state->saveTestResult(resultAt(1, TestKind::mini, 7, 9, true)));
        quorla::fixtures::run(report->reload());
        QCOMPARE(report->tests().size(), 1);
        QCOMPARE(report->tests().first().toMap().value("title").toString(), QStringLiteral("Mini test: 7 of 9 right"));
    }

    /** Weeks of the chart: seven-day windows ending now, the empty ones before the first answer left out. */
    void weeklyAccuracyChart()
    {
        // The time is fixed, as the windows are counted back from it: the newest runs from March 3
        // at 17:00 to March 10 at 17:00.
        const QDateTime now(QDate(2026, 3, 10), QTime(17, 0));
        QList<Attempt> answers;
        // Sets only the pack, the result and the time, which is enough for the weekly chart.
        const auto add = [&](const QDateTime& at, bool correct, const QString& pack) {
            Attempt attempt;
            attempt.pack = pack;
            attempt.correct = correct;
            attempt.answeredAt = at.toUTC();
            answers.append(attempt);
        };
        // Five weeks back: 1 of 2; two weeks back nothing; this week 3 of 4; another pack's answers.
        add(now.addDays(-30), true, m_slug);
        // 30 and 31 days back both fall in the window from 28 to 35 days, the fifth counting back.
        // One right and one wrong make its 50%, and that window is where the chart begins.
        add(now.addDays(-31), false, m_slug);
        for (int i = 0; i < 4; ++i)
            add(now.addSecs(-3600 * (i + 1)), i < 3, m_slug);
        // This slug begins with the real one, so packs have to be compared whole and not by
        // prefix. Counted in, an answer 60 days old would also stretch the chart to nine weeks.
        add(now.addDays(-60), true, m_slug + QStringLiteral("-other"));
        // A wrong answer in the newest window but in another pack. Counted in, it would turn 3 of
        // 4 into 3 of 5, or 60%.
        add(now.addSecs(-60), false, QStringLiteral("cogat-l7"));

        const QList<WeekAccuracy> weeks = weeklyAccuracy(answers, m_slug, now);
        QCOMPARE(weeks.size(), 5);
        QCOMPARE(weeks.first().percent, std::optional<double>(50.0));
        // A week without answers between two others keeps its place but has no value, which is not
        // the same as 0%.
        QCOMPARE(weeks.at(1).percent, std::nullopt);
        QCOMPARE(weeks.last().answered, qint64(4));
        QCOMPARE(weeks.last().percent, std::optional<double>(75.0));
        // A week is labelled with the day its window starts. The expected text uses the default
        // locale, so the check holds whatever language the machine is set to.
        QCOMPARE(weeks.last().label, QLocale().toString(QDate(2026, 3, 3), QStringLiteral("MMM d")));
        QVERIFY(weeklyAccuracyLabel(weeks).endsWith(QStringLiteral(": 75% right")));

        // A single week of answers still shows four weeks, so the line has a place to go.
        const QList<WeekAccuracy> recent = weeklyAccuracy(answers.mid(2, 4), m_slug, now);
        // mid(2, 4) drops the two old answers and keeps this week's four, so the three weeks
        // before them are empty and only fill the chart up.
        QCOMPARE(recent.size(), 4);
        QCOMPARE(recent.first().percent, std::nullopt);
    }

    /** New answers stored while the report is open show once the state notifies. */
    void reloadsWhenTheStateChanges()
    {
        ReportFixture fixture;
        fixture.install(m_slug, twoSections);
        fixture.build({m_ada});
        // The test never calls reload() on this report again; what it shows later has to come from
        // its own response to the state's change.
        auto report = reportOf(fixture, m_ada.id);
        QVERIFY(!report->hasAnswers());
        // record() is not told whose answer it stores, so Ada has to be the chosen child first.
        quorla::fixtures::run(fixture.state->choose(m_ada));
        for (const bool correct : {true, false})
            quorla::fixtures::run(fixture.state->record(QStringLiteral("A"), correct,
                                                        QStringLiteral("picture_analogies-1"),
                                                        QStringLiteral("picture_analogies"),
                                                        std::chrono::microseconds(4'000'000)));
        // The report loads again while the event loop runs, so the change is waited for. A plain
        // check here could come too early.
        QTRY_VERIFY(report->hasAnswers());
        QCOMPARE(report->facts().first().toMap().value("text").toString(), QStringLiteral("2 questions answered"));
    }
};

// This main runs the tests under QCoreApplication, without a GUI application, so nothing they call
// may need a window or a screen.
QTEST_GUILESS_MAIN(TestChildReport)
#include "tst_child_report.moc"
