// SPDX-License-Identifier: GPL-3.0-or-later
// Practice tests over a real application state: how a test is built and timed, a test taken from
// the first introduction to the stored result, time running out, stopping early, and the texts of
// the results.
#include "test/practice_test.h"
#include "test/test_plan.h"
#include "test/test_results_view.h"
#include "test_fixtures.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace quorla;
using namespace fixtures;

namespace {

// Gives every key the same battery and size and keeps the order of the keys. Packs with mixed
// sections are made by joining several calls with +, and a size of 0 gives a section without
// items.
QList<TestSection> sectionsOf(const QStringList& keys, const QString& battery, int size)
{
    QList<TestSection> sections;
    for (const QString& key : keys)
        sections.append({key, battery, size});
    return sections;
}

/** The nine sections of a CogAT level with their batteries, each of `size` items. */
QList<TestSection> cogatSections(int size)
{
    // The order counts for the cases below: fullLengthByLevel takes the first few sections with
    // mid(), the expected counts are listed in this order, and index 1 is sentence_completion.
    return sectionsOf({"verbal_analogies", "sentence_completion", "verbal_classification"}, "verbal", size)
        + sectionsOf({"number_analogies", "number_puzzles", "number_series"}, "quantitative", size)
        + sectionsOf({"figure_matrices", "paper_folding", "figure_classification"}, "nonverbal", size);
}

// Reduces a built test to one number per part, so that a single comparison checks the number of
// parts, their order and their lengths together.
QList<int> countsOf(const QList<TestPart>& parts)
{
    QList<int> counts;
    for (const TestPart& part : parts)
        counts.append(int(part.items.size()));
    return counts;
}

// Keeps an untimed part as an empty optional instead of 0, so a comparison can tell "no clock"
// from "no time".
QList<std::optional<int>> secondsOf(const QList<TestPart>& parts)
{
    QList<std::optional<int>> seconds;
    for (const TestPart& part : parts)
        seconds.append(part.seconds);
    return seconds;
}

/** A test of the household's pack on a clock the case moves by hand. */
struct Taking {
    // Brings a test to its first introduction: clock, seed and kind are set before setUp(). The
    // household is not passed in, so each case creates its TestHousehold first and, being declared
    // earlier, it also outlives the test.
    explicit Taking(TestKind kind)
    {
        // The test reads `clock` through this object at each call, so changing the member is
        // enough to move time. For the same reason a Taking must stay where it was constructed.
        test.setClock([this] { return clock; });
        test.setSeed(11);
        test.setKind(enumQName(kind));
        test.setUp();
    }
    // Moves the clock and then ticks, because changing `clock` alone tells the test nothing. Cases
    // use this where the countdown has to be noticed, and change `clock` directly where it does
    // not.
    void wait(qint64 ms)
    {
        clock += ms;
        test.tick();
    }
    /** Picks and confirms with "Next"; the pick is the answer when `right`. */
    void answer(bool right, qint64 ms = 2000)
    {
        // The time passes before the pick, so it belongs to the question on screen. There is no
        // tick here; the test sees the new time through choose() and next().
        clock += ms;
        // The cases rely on "A" being the answer of the household's items, whichever ones the test
        // draws, so "C" is a wrong pick.
        test.choose(right ? QStringLiteral("A") : QStringLiteral("C"));
        test.next();
    }

    qint64 clock = 1'000'000;
    PracticeTest test;
};

// Builds an answer without a pack or a running test, for cases that check only the results texts.
// An empty `chosen` stands for a question that was not answered.
TestAnswer answered(const QString& id, std::optional<QString> chosen, const QString& battery = QStringLiteral("verbal"),
                    qint64 ms = 5000)
{
    TestAnswer answer;
    answer.chosen = std::move(chosen);
    answer.item.id = id;
    answer.item.answer = QStringLiteral("A");
    // The section follows from the battery, so all answers of one battery fall into one section:
    // "verbal" gives the key "verbal_section".
    answer.section.key = battery + QStringLiteral("_section");
    answer.section.name = QStringLiteral("Section ") + battery;
    answer.section.battery = battery;
    answer.took = std::chrono::milliseconds(ms);
    return answer;
}

// Flattens the groups into one list, so a comparison also shows that the question numbers run on
// from one group to the next.
QStringList rowTitles(const TestResultsView& view)
{
    QStringList titles;
    for (const QVariant& group : view.groups()) {
        for (const QVariant& row : group.toMap().value("rows").toList())
            titles.append(row.toMap().value("title").toString());
    }
    return titles;
}

} // namespace

// Qt Test runs the private slots as cases; a slot ending in _data supplies the rows for the slot
// of the same name. Cases that need a pack set up a household of their own, while those on pure
// functions or results texts do without.
class TestPracticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Sends Qt's standard locations to test folders before the first case runs, so nothing
        // resolved through them touches the user's own settings or data.
        QStandardPaths::setTestModeEnabled(true);
    }

    // The timed rows all fit one rule: minutes * 60 * count / 20, rounded up to a multiple of 30
    // seconds and at least 60. For 10 minutes and 8 questions that is 600 * 8 / 20 = 240.
    void sectionTime_data()
    {
        QTest::addColumn<std::optional<int>>("minutes");
        QTest::addColumn<int>("count");
        QTest::addColumn<std::optional<int>>("seconds");
        QTest::newRow("10 minutes, 8 questions") << std::optional<int>(10) << 8 << std::optional<int>(240);
        QTest::newRow("5 minutes, 3 questions: the minute at least") << std::optional<int>(5) << 3 << std::optional<int>(60);
        // 420 * 6 / 20 is 126 seconds, which goes up to 150 and not to the nearer 120: rounding
        // never takes time away.
        QTest::newRow("7 minutes, 6 questions: up to the half minute") << std::optional<int>(7) << 6 << std::optional<int>(150);
        QTest::newRow("1 minute, 3 questions") << std::optional<int>(1) << 3 << std::optional<int>(60);
        QTest::newRow("12 minutes, 3 questions") << std::optional<int>(12) << 3 << std::optional<int>(120);
        QTest::newRow("untimed") << std::optional<int>() << 8 << std::optional<int>();
    }
    void sectionTime()
    {
        QFETCH(std::optional<int>, minutes);
        QFETCH(int, count);
        QFETCH(std::optional<int>, seconds);
        QCOMPARE(sectionSeconds(minutes, count), seconds);
    }

    void introductionTexts()
    {
        QCOMPARE(sectionCountLine(8, std::nullopt),
                 QStringLiteral("8 questions. Like test day: you'll see how you did at the end."));
        QCOMPARE(sectionCountLine(3, 60),
                 QStringLiteral("3 questions · 1 minute. Like test day: you'll see how you did at the end."));
        // 150 seconds are two and a half minutes, and the line says 3: the introduction rounds up
        // to whole minutes, while the timer shows the exact seconds.
        QCOMPARE(sectionCountLine(8, 150),
                 QStringLiteral("8 questions · 3 minutes. Like test day: you'll see how you did at the end."));
        // A section left with one item says so in the singular.
        QCOMPARE(sectionCountLine(1, 60),
                 QStringLiteral("1 question · 1 minute. Like test day: you'll see how you did at the end."));
        QCOMPARE(timerText(245), QStringLiteral("4:05"));
        QCOMPARE(timerText(30), QStringLiteral("0:30"));
        QCOMPARE(timerText(0), QStringLiteral("0:00"));
        QCOMPARE(partText(2, 4), QStringLiteral("Part 2 of 4"));
    }

    // The real tests' lengths by test and level; whole-test counts are shared among the sections.
    void fullLengthByLevel_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<std::optional<int>>("seconds");
        QTest::newRow("CogAT 5/6, untimed") << "cogat-l5-6" << 9 << QList<int>{14, 14, 14, 14, 10, 14, 14, 10, 14}
                                          << std::optional<int>();
        QTest::newRow("CCAT 8 as CogAT 8") << "ccat-l8" << 9 << QList<int>{18, 18, 18, 18, 14, 18, 18, 14, 18}
                                         << std::optional<int>();
        QTest::newRow("CogAT 10") << "cogat-l10" << 9 << QList<int>{24, 20, 20, 18, 16, 18, 22, 16, 22}
                                  << std::optional<int>(600);
        QTest::newRow("CogAT 13/14") << "cogat-l13-14" << 9 << QList<int>{24, 20, 20, 18, 16, 18, 22, 16, 22}
                                     << std::optional<int>(600);
        QTest::newRow("OLSAT D: 64 in 50 minutes over 4") << "olsat-d" << 4 << QList<int>{16, 16, 16, 16}
                                                         << std::optional<int>(750);
        // Neither total divides by five. The 72 questions give the first two sections one more
        // than the rest (15 + 15 + 14 + 14 + 14), and 3600 / 5 = 720 seconds go up to the next
        // half minute, 750.
        QTest::newRow("OLSAT E: 72 in an hour over 5") << "olsat-e" << 5 << QList<int>{15, 15, 14, 14, 14}
                                                       << std::optional<int>(750);
        QTest::newRow("NNAT F: 48 in 30 minutes over 3") << "nnat-f" << 3 << QList<int>{16, 16, 16}
                                                        << std::optional<int>(600);
    }
    void fullLengthByLevel()
    {
        QFETCH(QString, slug);
        QFETCH(int, sections);
        QFETCH(QList<int>, counts);
        QFETCH(std::optional<int>, seconds);
        QList<PackSection> packSections;
        // The CogAT keys serve for the other tests' slugs too; for those rows the number of
        // sections is what shapes the expected counts.
        for (const TestSection& section : cogatSections(1).mid(0, sections))
            packSections.append(PackSection{section.key, {}, section.battery, {}, {}, {}});
        // The last argument is the same 10 for each row, yet the expected times differ and the
        // first two rows expect none, so the slug decides whether and how long a section is timed.
        const QList<FullLengthSection> parts = fullLength(slug, packSections, 10);
        QList<int> got;
        int total = 0;
        for (const FullLengthSection& part : parts) {
            got.append(part.count);
            // Each part has to agree on being timed or not; the exact time is compared for the
            // first part only.
            QCOMPARE(part.seconds.has_value(), seconds.has_value());
            total += part.seconds.value_or(0);
        }
        QCOMPARE(got, counts);
        QCOMPARE(parts.first().seconds, seconds);
        // Shared out, the sections' times add up to at least the whole test's.
        if (slug.startsWith(QLatin1String("olsat-e")))
            QVERIFY(total >= 60 * 60);
    }

    // A CogAT level 9 pack with a short time of its own: the real counts and ten minutes a
    // section; a section shorter than the real one keeps the real pace.
    void fullLengthTestOfCogatNine()
    {
        // Thirty items are more than any section of the real test asks for, so the real counts set
        // the lengths, except in the section cut to 10 on the next line.
        QList<TestSection> sections = cogatSections(30);
        sections[1].size = 10;
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, 1, sections);
        QCOMPARE(home.slug, QStringLiteral("cogat-l9"));
        QVERIFY(home.state->testKinds().contains(TestKind::full));
        const QList<TestPart> parts = home.state->buildTest(TestKind::full);
        QCOMPARE(countsOf(parts), (QList<int>{22, 10, 20, 18, 16, 18, 20, 16, 20}));
        // The second section has 10 of its usual 20 questions and gets 300 of the 600 seconds,
        // which is the same 30 seconds a question. The pack's own 1 minute plays no part.
        QCOMPARE(secondsOf(parts), (QList<std::optional<int>>{600, 300, 600, 600, 600, 600, 600, 600, 600}));
        // The count by kind still has 20 for the second section, although the built test holds 10:
        // it states the planned length, not what the pack can fill.
        QCOMPARE(home.state->testQuestionCount(TestKind::full), 22 + 20 + 20 + 18 + 16 + 18 + 20 + 16 + 20);
    }

    void fullLengthTestOfNnat()
    {
        TestHousehold home(QStringLiteral("nnat"), QStringLiteral("K"), false, 1,
                           sectionsOf({"pattern_completion", "reasoning_by_analogy"}, "nonverbal", 30));
        QCOMPARE(home.slug, QStringLiteral("nnat-a"));
        const QList<TestPart> parts = home.state->buildTest(TestKind::full);
        // The two sections share the whole test evenly: 2 * 24 = 48 questions and 2 * 900 seconds
        // = 30 minutes.
        QCOMPARE(countsOf(parts), (QList<int>{24, 24}));
        QCOMPARE(secondsOf(parts), (QList<std::optional<int>>{900, 900}));
        // No verbal or quantitative test is offered, because the pack has no section of those
        // batteries.
        QCOMPARE(home.state->testKinds(), (QList<TestKind>{TestKind::mini, TestKind::nonverbal, TestKind::full}));
    }

    void miniTestOfAReaderPack()
    {
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, 1,
                           sectionsOf({"a", "b"}, "verbal", 10) + sectionsOf({"c"}, "quantitative", 10)
                               + sectionsOf({"d"}, "nonverbal", 10));
        const QList<TestPart> parts = home.state->buildTest(TestKind::mini);
        QCOMPARE(countsOf(parts), (QList<int>{3, 3, 3, 3}));
        // One minute for three questions works out at 60 * 3 / 20 = 9 seconds, so the lower limit
        // of a minute applies to each part.
        QCOMPARE(secondsOf(parts), (QList<std::optional<int>>{60, 60, 60, 60}));
        for (const TestPart& part : parts) {
            for (const Item& item : part.items)
                QCOMPARE(item.subtest, part.section.key);
        }
        QCOMPARE(home.state->testQuestionCount(TestKind::mini), 12);
    }

    void verbalTestTakesOnlyVerbalSections()
    {
        // Three verbal sections differ in size (10, 4 and 0) with a quantitative one between them,
        // so one pack shows the filter, the short section and the empty one.
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("K"), false, std::nullopt,
                           sectionsOf({"a"}, "verbal", 10) + sectionsOf({"b"}, "quantitative", 10)
                               + sectionsOf({"c"}, "verbal", 4) + sectionsOf({"d"}, "verbal", 0));
        const QList<TestPart> parts = home.state->buildTest(TestKind::verbal);
        QStringList keys;
        for (const TestPart& part : parts)
            keys.append(part.section.key);
        // The empty section is left out; the short one gives all it has.
        QCOMPARE(keys, (QStringList{"a", "c"}));
        QCOMPARE(countsOf(parts), (QList<int>{6, 4}));
        QCOMPARE(secondsOf(parts), (QList<std::optional<int>>{std::nullopt, std::nullopt}));
        // 18 is 6 questions for each of the three verbal sections, counting the short and the
        // empty one in full. The built test has only 6 + 4 = 10.
        QCOMPARE(home.state->testQuestionCount(TestKind::verbal), 18);
    }

    // Fresh questions come first; answered ones fill in when the fresh run out.
    void freshQuestionsFirst()
    {
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, std::nullopt,
                           sectionsOf({"a"}, "verbal", 10));
        // Records answers for a-00 to a-03, with the number padded to two digits to match the item
        // ids. That leaves six of the ten items fresh.
        for (int i = 0; i < 4; ++i)
            waitForTask(home.state->record(QStringLiteral("A"), true, QStringLiteral("a-%1").arg(i, 2, 10, QLatin1Char('0')),
                                           QStringLiteral("a"), std::chrono::seconds(1)));
        // Several seeds are tried so that a lucky shuffle cannot pass for the rule.
        for (quint32 seed : {1u, 2u, 3u}) {
            const QList<Item> items = home.state->buildTest(TestKind::verbal, seed).first().items;
            QCOMPARE(items.size(), 8);
            // The test asks 8 questions and only 6 are fresh, so the first six must be new and the
            // last two are filled from the answered ones.
            for (qsizetype i = 0; i < 6; ++i)
                QVERIFY2(!home.state->answeredIds().contains(items.at(i).id), qPrintable(items.at(i).id));
        }
    }

    // An untimed test taken from the first introduction to the stored result.
    void wholeTestToTheStoredResult()
    {
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("K"), false, std::nullopt,
                           sectionsOf({"a"}, "verbal", 10) + sectionsOf({"b"}, "nonverbal", 10));
        Taking taking(TestKind::mini);
        PracticeTest& test = taking.test;
        QSignalSpy finished(&test, &PracticeTest::finished);
        QCOMPARE(test.phase(), QStringLiteral("intro"));
        QCOMPARE(test.title(), QStringLiteral("Mini test"));
        QCOMPARE(test.partText(), QStringLiteral("Part 1 of 2"));
        QCOMPARE(test.countLine(), QStringLiteral("2 questions. Like test day: you'll see how you did at the end."));
        test.start();
        QCOMPARE(test.phase(), QStringLiteral("question"));
        QCOMPARE(test.title(), QStringLiteral("Section a"));
        QVERIFY(!test.timed());
        QCOMPARE(test.position(), QStringLiteral("1 of 2"));
        QCOMPARE(test.nextLabel(), QStringLiteral("Next"));
        // "Next" does nothing before a pick; a pick can change.
        test.next();
        QCOMPARE(test.position(), QStringLiteral("1 of 2"));
        test.choose(QStringLiteral("C"));
        test.choose(QStringLiteral("A"));
        QCOMPARE(test.chosen(), QStringLiteral("A"));
        taking.clock += 3000;
        test.next();
        QCOMPARE(test.nextLabel(), QStringLiteral("Next section"));
        taking.answer(false);
        QCOMPARE(test.phase(), QStringLiteral("intro"));
        QCOMPARE(test.partText(), QStringLiteral("Part 2 of 2"));
        QCOMPARE(test.progress(), 0.5);
        // Time at an introduction is not test time.
        taking.clock += 600'000;
        test.start();
        taking.answer(true);
        QCOMPARE(test.nextLabel(), QStringLiteral("Finish"));
        taking.answer(true, 4000);

        // The end is waited for with the event loop running, since storing the result need not be
        // done when next() returns.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(test.phase(), QStringLiteral("done"));
        const QList<TestResult> results = home.results();
        QCOMPARE(results.size(), 1);
        const TestResult& result = results.first();
        QCOMPARE(result.kind, TestKind::mini);
        QCOMPARE(result.pack, home.slug);
        QCOMPARE(result.childId, home.childId);
        QCOMPARE(result.sections, (QList<SectionScore>{{"a", 1, 2}, {"b", 2, 2}}));
        // One term for each confirmed question. The 600,000 ms spent at the second introduction
        // are missing from the sum, because the question's time starts with start().
        QCOMPARE(result.ms, 3000 + 2000 + 2000 + 4000);
        QVERIFY(!result.timed);
        QCOMPARE(test.outcome().value<TestOutcome>().result, result);
        // Each confirmed question is also kept as an ordinary practice answer beside the result.
        // The pick that changed from C to A counts once.
        QTRY_COMPARE(home.attempts().size(), 4);
    }

    // The pick on screen counts when time runs out; the rest of the section is unanswered.
    void timeRunningOut()
    {
        // Ten minutes and 8 questions a section give each part 240 seconds, the figure all the
        // times below are measured against.
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, 10,
                           sectionsOf({"a"}, "verbal", 10) + sectionsOf({"b"}, "verbal", 10));
        Taking taking(TestKind::verbal);
        PracticeTest& test = taking.test;
        QSignalSpy messages(&test, &PracticeTest::message);
        QCOMPARE(test.countLine(), QStringLiteral("8 questions · 4 minutes. Like test day: you'll see how you did at the end."));
        test.start();
        QVERIFY(test.timed());
        QCOMPARE(test.timerText(), QStringLiteral("4:00"));
        taking.answer(false, 10'000);
        test.choose(QStringLiteral("A"));
        // 10 + 199.5 seconds are gone and 30.5 remain. The timer rounds up to 0:31, and the hurry
        // state has not begun.
        taking.wait(199'500);
        QCOMPARE(test.timerText(), QStringLiteral("0:31"));
        QVERIFY(!test.hurry());
        // Now 29.5 seconds remain, shown as 0:30, and the hurry state is on. The half seconds keep
        // both checks away from the exact boundary.
        taking.wait(1000);
        QCOMPARE(test.timerText(), QStringLiteral("0:30"));
        QVERIFY(test.hurry());
        QCOMPARE(test.phase(), QStringLiteral("question"));
        // Brings the section to exactly 240 seconds. Reaching the limit is enough to end it; the
        // clock need not pass it.
        taking.wait(29'500);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Time's up for this section."));
        QCOMPARE(test.phase(), QStringLiteral("intro"));
        QCOMPARE(test.partText(), QStringLiteral("Part 2 of 2"));
        QVERIFY(!test.timed());

        const QList<TestAnswer>& answers = test.answers();
        QCOMPARE(answers.size(), 8);
        QCOMPARE(answers.at(0).chosen, std::optional<QString>(QStringLiteral("C")));
        QCOMPARE(answers.at(1).chosen, std::optional<QString>(QStringLiteral("A")));
        // The question on screen takes all the time since the last confirmation: 199.5 + 1 + 29.5
        // = 230 seconds. The six questions never reached get none.
        QCOMPARE(answers.at(1).took, std::chrono::milliseconds(230'000));
        for (qsizetype i = 2; i < 8; ++i) {
            QVERIFY(!answers.at(i).chosen);
            QCOMPARE(answers.at(i).took, std::chrono::milliseconds(0));
        }
        // The unconfirmed pick is a practice answer too.
        QTRY_COMPARE(home.attempts().size(), 2);
        QCOMPARE(home.attempts().at(1).chosen, QStringLiteral("A"));
        QVERIFY(home.attempts().at(1).correct);

        // The second section runs out untouched: the result counts the section's whole time.
        taking.clock += 50'000;
        test.start();
        taking.wait(240'000);
        QTRY_VERIFY(test.finishedOutcome().has_value());
        // The last section's time-up goes to the results, which replace the test at once.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(test.finishedOutcome()->messages, QStringList{PracticeTest::timeUpText});
        TestResultsView view;
        view.setOutcome(test.outcome());
        QCOMPARE(view.messages(), QStringList{PracticeTest::timeUpText});
        const TestResult result = home.results().first();
        QCOMPARE(result.sections, (QList<SectionScore>{{"a", 1, 8}, {"b", 0, 8}}));
        // The stored time is the full 240 + 240 seconds, without the 50 spent at the introduction
        // and without a limit per question.
        QCOMPARE(result.ms, 480'000);
        QVERIFY(result.timed);
        // Here a question counts two minutes at most, so 10 + 120 + 120 = 250 seconds read as 4
        // minutes, not the stored 8. Six questions of the first section and eight of the second
        // make 14.
        QCOMPARE(testTimeLine(test.answers()), QStringLiteral("4 min in all · 14 not answered (time ran out)"));
    }

    // A result that cannot be stored still gives the results, which say so; a test that ends
    // normally has nothing to say.
    void endingMessagesGoToTheResults_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("stored") << false << QStringList{};
        QTest::newRow("not stored") << true << QStringList{PracticeTest::storeFailedText};
    }
    void endingMessagesGoToTheResults()
    {
        QFETCH(bool, storeFails);
        QFETCH(QStringList, said);
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, std::nullopt, sectionsOf({"a"}, "verbal", 10));
        Taking taking(TestKind::mini);
        QSignalSpy messages(&taking.test, &PracticeTest::message);
        taking.test.start();
        taking.answer(true);
        taking.answer(true);
        // Writes fail only from here on, so the household and the first two answers are set up
        // normally and the last answer meets the failure.
        home.platform.preferences.failWrites = storeFails;
        taking.answer(false);
        QTRY_VERIFY(taking.test.finishedOutcome().has_value());
        // The text travels with the outcome and is not signalled, because the results take the
        // test's place as soon as it ends.
        QCOMPARE(messages.count(), 0);
        QCOMPARE(taking.test.finishedOutcome()->messages, said);
    }

    void stoppingStoresNoResult()
    {
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, 1, sectionsOf({"a"}, "verbal", 10));
        Taking taking(TestKind::mini);
        PracticeTest& test = taking.test;
        test.start();
        taking.answer(true);
        taking.answer(false);
        // This pick is never confirmed. Unlike a pick on screen when time runs out, it is dropped
        // by stop(), so two answers remain and not three.
        test.choose(QStringLiteral("A"));
        test.stop();
        // The countdown is over for good.
        taking.wait(600'000);
        test.next();
        QCOMPARE(test.answers().size(), 2);
        QTRY_COMPARE(home.attempts().size(), 2);
        // An absence cannot be waited for, so a result stored late gets a moment to show up before
        // the check that there is none.
        QTest::qWait(50);
        QVERIFY(home.results().isEmpty());
        QVERIFY(!test.finishedOutcome());
    }

    // The rows sit close to the limits: 4 of 5 is 80% and earns the top text, 19 of 24 is 79.2%
    // and does not; 1 of 2 is 50% and gets the middle text, 11 of 24 is 45.8% and does not.
    void praiseAtTheThresholds_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("praise");
        QTest::newRow("20 of 24") << 20 << 24 << "Super thinking!";
        QTest::newRow("4 of 5") << 4 << 5 << "Super thinking!";
        QTest::newRow("19 of 24") << 19 << 24 << "Good work. Let's look at the tricky ones together.";
        QTest::newRow("1 of 2") << 1 << 2 << "Good work. Let's look at the tricky ones together.";
        QTest::newRow("11 of 24") << 11 << 24 << "Well done for finishing. Practice makes progress!";
        // An empty outcome must still give a text, with no share of right answers to work out.
        QTest::newRow("nothing asked") << 0 << 0 << "Well done for finishing. Practice makes progress!";
    }
    void praiseAtTheThresholds()
    {
        QFETCH(int, right);
        QFETCH(int, total);
        QFETCH(QString, praise);
        TestOutcome outcome;
        for (int i = 0; i < total; ++i)
            outcome.answers.append(answered(QStringLiteral("q%1").arg(i), i < right ? "A" : "B"));
        TestResultsView view;
        view.setOutcome(QVariant::fromValue(outcome));
        QCOMPARE(view.praise(), praise);
    }

    void resultsTextsAndReview()
    {
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, 1, sectionsOf({"a"}, "verbal", 10));
        TestOutcome outcome;
        outcome.result.kind = TestKind::full;
        // The times are 5, 200, 5, 0 and 5 seconds. With the 200 cut to 120 they add up to 135,
        // which the time line gives as 2 minutes.
        outcome.answers = {answered("v1", "A"), answered("v2", "C", "verbal", 200'000),
                           answered("n1", "A", "nonverbal"), answered("n2", std::nullopt, "nonverbal", 0),
                           answered("q1", "B", "quantitative")};
        TestResultsView view;
        view.setResults(outcome);
        QCOMPARE(view.title(), QStringLiteral("Full-length test: results"));
        // Each answer counts two minutes at most.
        QCOMPARE(view.timeLine(), QStringLiteral("2 min in all · 1 not answered (time ran out)"));
        QVERIFY(view.showBatteries());
        QStringList batteries;
        for (const TallyRowTexts& row : view.byBattery().rows)
            batteries.append(row.label);
        // The batteries come in a fixed order: quantitative stands before non-verbal although its
        // answer was given last.
        QCOMPARE(batteries, (QStringList{"Verbal", "Quantitative", "Non-verbal", "Total"}));
        QVERIFY(!view.byBattery().showTime);
        QVERIFY(view.bySection().showTime);
        QCOMPARE(view.summary().title, QStringLiteral("THIS TEST"));
        QCOMPARE(view.summary().right, QStringLiteral("2"));
        // The unanswered question counts as wrong, along with the picks C and B.
        QCOMPARE(view.summary().wrong, QStringLiteral("3"));
        QCOMPARE(rowTitles(view), (QStringList{"Question 1: right (A)", "Question 2: chose C, answer A",
                                               "Question 3: right (A)", "Question 4: not answered",
                                               "Question 5: chose B, answer A"}));

        // review() takes the question number shown in the rows, which starts at 1. With nothing
        // picked, `chosen` holds the right answer, and only the lead-in tells that the child gave
        // none.
        const QVariantMap unanswered = view.review(4);
        QCOMPARE(unanswered.value("title").toString(), QStringLiteral("Question 4"));
        QCOMPARE(unanswered.value("chosen").toString(), QStringLiteral("A"));
        QCOMPARE(unanswered.value("leadIn").toString(), QStringLiteral("Not answered. "));
        QCOMPARE(view.review(2).value("leadIn").toString(), QStringLiteral("Chose C. "));
        QCOMPARE(view.review(1).value("leadIn").toString(), QStringLiteral("Right! "));
        // Numbers outside 1 to 5 give an empty map, so a caller can tell that there is no such
        // question.
        QVERIFY(view.review(0).isEmpty());
        QVERIFY(view.review(6).isEmpty());

        // A test of one battery has no table by battery.
        TestOutcome verbal;
        verbal.answers = {answered("v1", "A"), answered("v2", "B")};
        view.setResults(verbal);
        QVERIFY(!view.showBatteries());
    }

    // Saving a question from the review leaves every number where it was.
    void numberingStableAfterASave()
    {
        TestHousehold home(QStringLiteral("cogat"), QStringLiteral("3"), true, std::nullopt,
                           sectionsOf({"a"}, "verbal", 10) + sectionsOf({"b"}, "nonverbal", 10));
        Taking taking(TestKind::mini);
        // Each part has three questions and the middle one is answered wrong, so the six rows mix
        // right and wrong answers in both groups.
        for (int part = 0; part < 2; ++part) {
            taking.test.start();
            for (int i = 0; i < 3; ++i)
                taking.answer(i != 1);
        }
        QTRY_VERIFY(taking.test.finishedOutcome().has_value());
        TestResultsView view;
        view.setOutcome(taking.test.outcome());
        const QVariantList before = view.groups();
        QCOMPARE(before.size(), 2);
        QCOMPARE(rowTitles(view).first(), QStringLiteral("Question 1: right (A)"));
        // Question 5 is the second of part two. Numbers start at 1 and run on across the parts, so
        // it is index 4 in the test's answers.
        const QString saved = view.review(5).value("itemId").toString();
        QCOMPARE(saved, taking.test.answers().at(4).item.id);
        waitForTask(home.state->toggleSaved(saved));
        QVERIFY(home.state->isSaved(saved));
        // Compares the whole groups, texts included, so a row that moved, vanished or changed its
        // number after the save would show.
        QCOMPARE(view.groups(), before);
        QCOMPARE(view.review(5).value("itemId").toString(), saved);
    }
};

// Starts a core application without a GUI. The event loop that the waiting checks need is there,
// but a case must not use windows, fonts or pixmaps.
QTEST_GUILESS_MAIN(TestPracticeTest)
#include "tst_practice_test.moc"
