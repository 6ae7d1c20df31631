// SPDX-License-Identifier: GPL-3.0-or-later
// The practice round over a real application state: rounds from directions to the end, fixed
// lists, feedback and round-end texts, the answers in the store, and the grown-ups' report.
#include "parent/tally_view.h"
#include "play/practice_round.h"
#include "practice_fixtures.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace quorla;
using namespace fixtures;

// QFETCH and addColumn pass these lists through QVariant, which needs the types declared. The
// macro has to stand outside any namespace, hence the fully qualified names.
Q_DECLARE_METATYPE(QList<quorla::LoggedAnswer>)
Q_DECLARE_METATYPE(QList<quorla::Tally>)

namespace {

const QString analogies = QStringLiteral("picture_analogies");

// The id is derived from the difficulty alone, so two items of equal difficulty share one: the
// first report row logs "q3" twice.
Item itemWith(int difficulty, const QString& answer = QStringLiteral("A"))
{
    Item item;
    item.id = QStringLiteral("q%1").arg(difficulty);
    item.difficulty = difficulty;
    item.answer = answer;
    return item;
}

// A right answer picks "A", the default answer of itemWith(), and a wrong one picks "C". The row
// titles expected in report() rely on both letters.
LoggedAnswer answer(int difficulty, bool right, std::chrono::milliseconds elapsed)
{
    return {itemWith(difficulty), right ? QStringLiteral("A") : QStringLiteral("C"), elapsed};
}

/** A section round of the household's pack, built as its screen would build it. */
std::unique_ptr<PracticeRound> sectionRound(const QString& key, int count = 0, bool again = false)
{
    // No household is passed in, so a test creates its PracticeHousehold first; as the earlier
    // local it also outlives the round. The seed makes the draw of questions repeatable, and
    // setUp() comes last because it builds the round from the values set before it.
    auto round = std::make_unique<PracticeRound>();
    round->setSeed(7);
    round->setSectionKey(key);
    round->setCount(count);
    round->setAgain(again);
    round->setUp();
    return round;
}

std::unique_ptr<PracticeRound> listRound(const QString& kind, int count = 0)
{
    // A count of 0 leaves the length to the round, as in sectionRound(). No list test sets a seed:
    // they look at totals and sets of sections, or, for saved questions, at an order that must not
    // depend on chance.
    auto round = std::make_unique<PracticeRound>();
    round->setListKind(kind);
    round->setCount(count);
    round->setUp();
    return round;
}

} // namespace

// Each test that plays a round builds its own household, so stored answers never carry over from
// one to the next. "A" is the right answer to the questions played here, which lets a test script
// its result by letter. choose() returns before the answer is stored, so checks that wait for new
// answers use QTRY_COMPARE.
class TestPracticeRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode moves the standard paths to separate test folders, so this has to run before
        // the first household is created or the user's own data could be touched.
        QStandardPaths::setTestModeEnabled(true);
    }

    void wholeRound_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("sectionSize");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // With a count of 0 the grade sets the length: 6 in kindergarten, 8 in grades 1 and 2, 10
        // in grade 3.
        QTest::newRow("kindergarten") << "K" << 30 << 0 << 6;
        QTest::newRow("grade 1") << "1" << 30 << 0 << 8;
        QTest::newRow("grade 2") << "2" << 30 << 0 << 8;
        QTest::newRow("grade 3") << "3" << 30 << 0 << 10;
        // The section caps the round: grade 1 would take 8, but only 5 exist, so all 5 are asked.
        QTest::newRow("grade 1, five questions in the section") << "1" << 5 << 0 << 5;
        // A count that is asked for replaces the grade's own length, here 14 out of 30 questions.
        QTest::newRow("grade 5, fourteen asked for") << "5" << 30 << 14 << 14;
    }

    /** Directions, every question with its feedback, then the round end; each answer is stored. */
    void wholeRound()
    {
        QFETCH(QString, grade);
        QFETCH(int, sectionSize);
        QFETCH(int, count);
        QFETCH(int, expected);
        // The second argument is the reader flag. False makes this a pre-reader pack, which is why
        // the end of the round is expected to show stars.
        PracticeHousehold household(grade, false, {{analogies, sectionSize}});
        auto round = sectionRound(analogies, count);

        QCOMPARE(round->phase(), QStringLiteral("directions"));
        QCOMPARE(round->title(), QStringLiteral("Section picture_analogies"));
        QCOMPARE(round->directions(), QStringLiteral("Pick the word that fits best."));
        QVERIFY(round->hasLesson());
        QCOMPARE(round->total(), expected);
        QCOMPARE(round->position(), QString());
        QVERIFY(!round->hintShown());

        // The first next() only leaves the directions; it answers nothing, so the counter below
        // starts at question 1 with done() still 0.
        round->next();
        QSet<QString> shown;
        for (int n = 1; n <= expected; ++n) {
            QCOMPARE(round->phase(), QStringLiteral("question"));
            QCOMPARE(round->position(), QStringLiteral("%1 of %2").arg(n).arg(expected));
            QCOMPARE(round->done(), n - 1);
            QVERIFY(round->hintShown());
            QVERIFY(!round->answered());
            QCOMPARE(round->last(), n == expected);
            shown.insert(round->itemId());

            // Going on is not possible before an answer.
            round->next();
            QCOMPARE(round->position(), QStringLiteral("%1 of %2").arg(n).arg(expected));

            // Every third question is answered wrongly. In a round of 8 these are 3 and 6, giving
            // 8 / 3 = 2 mistakes in whole numbers and 6 right, the figures checked after the loop.
            const bool right = n % 3 != 0;
            round->choose(right ? QStringLiteral("A") : QStringLiteral("B"));
            QVERIFY(round->answered());
            QVERIFY(!round->hintShown());
            QCOMPARE(round->done(), n);
            QCOMPARE(round->right(), right);
            // A second press on the same question changes nothing.
            round->choose(right ? QStringLiteral("B") : QStringLiteral("A"));
            QCOMPARE(round->right(), right);
            QCOMPARE(round->nextLabel(), n == expected ? QStringLiteral("See my score") : QStringLiteral("Next"));
            // The feedback of the last question is still part of the round.
            QCOMPARE(round->phase(), QStringLiteral("question"));
            // On the last question this is the step that turns the phase to "done"; choosing the
            // answer alone does not end the round.
            round->next();
        }
        QCOMPARE(round->phase(), QStringLiteral("done"));
        // The set drops repeated ids, so its size matches only if no question came up twice.
        QCOMPARE(shown.size(), expected);
        const int rightCount = expected - expected / 3;
        QCOMPARE(round->rightCount(), rightCount);
        QCOMPARE(round->log().size(), expected);
        QVERIFY(round->canGoAgain());
        QVERIFY(round->stars());
        QCOMPARE(round->mistakeCount(), expected / 3);
        QCOMPARE(round->canReview(), expected / 3 > 0);
        QCOMPARE(round->reportRows().size(), expected);

        // The worked example of the lesson is left for the lesson while others remain.
        const QString example = practiceItemId(analogies, 0);
        if (sectionSize > expected)
            QVERIFY2(!shown.contains(example), qPrintable(example));

        // The store is read back only once all answers have arrived. They must lie there in the
        // order of the log, since the loop pairs both lists by index.
        QTRY_COMPARE(household.stored().size(), expected);
        const QList<Attempt> stored = household.stored();
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const LoggedAnswer& logged = round->log().at(i);
            QCOMPARE(stored.at(i).itemId, logged.item.id);
            QCOMPARE(stored.at(i).chosen, logged.chosen);
            QCOMPARE(stored.at(i).correct, logged.right());
            QCOMPARE(stored.at(i).section, analogies);
            QCOMPARE(stored.at(i).childId, QStringLiteral("child-1"));
        }
        QCOMPARE(household.state->attempts().size(), expected);
    }

    /** "Next round" starts at the first question; the next round avoids what was just answered. */
    void againSkipsTheDirections()
    {
        // Twenty questions leave 12 unanswered after a first round of 8, enough to fill a second
        // round without repeating one.
        PracticeHousehold household(QStringLiteral("1"), false, {{analogies, 20}});
        auto first = sectionRound(analogies);
        first->next();
        QSet<QString> firstIds;
        while (first->phase() == QLatin1String("question")) {
            firstIds.insert(first->itemId());
            // The answer is needed for the loop to end: next() does nothing on an unanswered
            // question, and the phase would stay at "question" for ever.
            first->choose(QStringLiteral("A"));
            first->next();
        }
        // The second round can avoid only answers that are already recorded, so it is not built
        // until all eight are in the store.
        QTRY_COMPARE(household.stored().size(), 8);

        auto again = sectionRound(analogies, 0, true);
        QCOMPARE(again->phase(), QStringLiteral("question"));
        QCOMPARE(again->position(), QStringLiteral("1 of 8"));
        QVERIFY(!firstIds.contains(again->itemId()));
    }

    void hintOnlyWithALesson()
    {
        // No lesson covers this section key. The hint leads to a lesson, so it must stay hidden
        // even on an unanswered question, where it would otherwise show.
        PracticeHousehold household(QStringLiteral("3"), true, {{QStringLiteral("made_up_kind"), 4}});
        auto round = sectionRound(QStringLiteral("made_up_kind"));
        QVERIFY(!round->hasLesson());
        round->next();
        QCOMPARE(round->phase(), QStringLiteral("question"));
        QVERIFY(!round->hintShown());
    }

    void feedbackTexts_data()
    {
        QTest::addColumn<bool>("reader");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("spoken");
        // This is only a placeholder with its %1 unfilled. Which question comes up depends on the
        // draw, so feedbackTexts() puts the round's real explanation in its place.
        const QString why = QStringLiteral("The answer is A because picture_analogies %1.");
        QTest::newRow("pre-reader, right") << false << "A" << "That's right!" << QStringList{"That's right!"};
        QTest::newRow("pre-reader, wrong")
            << false << "C" << "Good try! The answer is A." << QStringList{"Good try! Let's see why.", why};
        QTest::newRow("reader, right") << true << "A" << "Correct!" << QStringList{};
        QTest::newRow("reader, wrong") << true << "D" << "Not quite. The answer is A." << QStringList{};
    }

    /** The words under an answer and what the owl reads out, by pack kind and result. */
    void feedbackTexts()
    {
        QFETCH(bool, reader);
        QFETCH(QString, choice);
        QFETCH(QString, message);
        QFETCH(QStringList, spoken);
        PracticeHousehold household(QStringLiteral("1"), reader, {{analogies, 6}});
        auto round = sectionRound(analogies);
        round->next();
        QCOMPARE(round->feedbackMessage(), QString());
        // A pre-reader's praise and explanation are made ready while the question is looked at.
        const QStringList ahead = reader ? QStringList{}
                                         : QStringList{"That's right!", "Good try! Let's see why.", round->explanation()};
        // This is checked before choose(), when the result is still open, so both the praise and
        // the consolation have to be prepared. A reader's pack prepares nothing.
        QTRY_COMPARE(household.platform.speech.prepared, ahead);
        round->choose(choice);
        QCOMPARE(round->feedbackMessage(), message);
        QCOMPARE(round->reader(), reader);
        QCOMPARE(round->stars(), !reader);
        QVERIFY(round->explanation().startsWith(QStringLiteral("The answer is A because")));
        QVERIFY(round->canSayExplanation());

        // Only the row for a pre-reader's wrong answer has two texts, and its second is the
        // placeholder from the data function.
        if (spoken.size() == 2)
            spoken[1] = round->explanation();
        auto& speech = household.platform.speech;
        speech.spoken.clear();
        round->readFeedback();
        // For a reader the expected list is empty and this passes at once. The comparison after
        // the pause is the one that would notice a text spoken late.
        QTRY_COMPARE(speech.spoken, spoken);
        // Nothing more follows.
        QTest::qWait(50);
        QCOMPARE(speech.spoken, spoken);
    }

    /** The explanation is dropped once the child has gone on while the praise was being said. */
    void explanationNotReadAfterGoingOn()
    {
        PracticeHousehold household(QStringLiteral("K"), false, {{analogies, 6}});
        auto round = sectionRound(analogies);
        round->next();
        round->choose(QStringLiteral("B"));
        auto& speech = household.platform.speech;
        // With hang set, the fake voice stays on its text until it is stopped, which holds the
        // reading between the first sentence and the explanation while the test moves on.
        speech.hang = true;
        speech.spoken.clear();
        round->readFeedback();
        QTRY_COMPARE(speech.spoken, QStringList{QStringLiteral("Good try! Let's see why.")});
        round->next();
        // The voice may finish again from here on, so a reading that still went on to the
        // explanation would have 100 ms to add it to the list.
        speech.hang = false;
        QTest::qWait(100);
        QCOMPARE(speech.spoken, QStringList{QStringLiteral("Good try! Let's see why.")});
    }

    void roundEnd_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("starMessage");
        QTest::addColumn<QString>("scoreLine");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("closing");
        const QString more = QStringLiteral("Good try! Let's do some more.");
        const QString stars = QStringLiteral("Great work! Look at all your stars.");
        const QString nice = QStringLiteral("Nice work. Practice makes progress.");
        QTest::newRow("2 of 6") << 2 << 6 << more << "2 of 6 correct" << "33%"
                                << "Keep going. Practice makes progress.";
        // Half right is where the tone changes: 3 of 6 earns the stars message, 2 of 6 the "let's
        // do some more" one.
        QTest::newRow("3 of 6, half is not low") << 3 << 6 << stars << "3 of 6 correct" << "50%" << nice;
        // 7 of 8 is 87.5 percent and is rounded up to 88%, not cut to 87%.
        QTest::newRow("7 of 8") << 7 << 8 << stars << "7 of 8 correct" << "88%" << nice;
        QTest::newRow("all right") << 6 << 6 << stars << "6 of 6 correct" << "100%"
                                   << "Every one right. Great thinking!";
        QTest::newRow("none right") << 0 << 10 << more << "0 of 10 correct" << "0%"
                                    << "Keep going. Practice makes progress.";
        // Without questions there is nothing to divide by, so score, percent and star message stay
        // empty and only the closing line speaks.
        QTest::newRow("no questions") << 0 << 0 << "" << "" << "" << "There are no questions here yet.";
    }

    void roundEnd()
    {
        QFETCH(int, right);
        QFETCH(int, total);
        // The texts depend on the two numbers alone, so no household is needed. All four are made
        // whatever the pack; leaving out the score line for a pre-reader is up to PracticeRound,
        // as starsAndReadingAtTheEnd() checks.
        const RoundEndTexts texts = roundEndTexts(right, total);
        QTEST(texts.starMessage, "starMessage");
        QTEST(texts.scoreLine, "scoreLine");
        QTEST(texts.percent, "percent");
        QTEST(texts.closing, "closing");
    }

    /** A pre-reader round of 6 with 2 right shows two won stars of six and reads the star message. */
    void starsAndReadingAtTheEnd()
    {
        PracticeHousehold household(QStringLiteral("K"), false, {{analogies, 12}});
        auto round = sectionRound(analogies);
        round->next();
        for (int n = 0; n < 6; ++n) {
            // Questions 0 and 1 are right and 2 to 5 wrong, which gives the 4 in the review label.
            // The section holds 12 questions, but a kindergarten round stops at 6.
            round->choose(n < 2 ? QStringLiteral("A") : QStringLiteral("B"));
            round->next();
        }
        QCOMPARE(round->phase(), QStringLiteral("done"));
        QCOMPARE(round->total(), 6);
        QCOMPARE(round->rightCount(), 2);
        QCOMPARE(round->starMessage(), QStringLiteral("Good try! Let's do some more."));
        QCOMPARE(round->scoreLine(), QString());
        QCOMPARE(round->reviewLabel(), QStringLiteral("Review my mistakes (4)"));
        household.platform.speech.spoken.clear();
        round->readRoundEnd();
        QTRY_COMPARE(household.platform.speech.spoken, QStringList{round->starMessage()});
    }

    /** A reader round shows the score instead of stars and reads nothing out. */
    void readerRoundEnd()
    {
        PracticeHousehold household(QStringLiteral("3"), true, {{analogies, 10}});
        // The count of 8 replaces grade 3's usual 10. Seven right answers then give 87.5 percent,
        // shown as 88%.
        auto round = sectionRound(analogies, 8);
        round->next();
        for (int n = 0; n < 8; ++n) {
            round->choose(n < 7 ? QStringLiteral("A") : QStringLiteral("B"));
            round->next();
        }
        QVERIFY(!round->stars());
        QCOMPARE(round->scoreLine(), QStringLiteral("7 of 8 correct"));
        QCOMPARE(round->percentText(), QStringLiteral("88%"));
        QCOMPARE(round->closingLine(), QStringLiteral("Nice work. Practice makes progress."));
        household.platform.speech.spoken.clear();
        round->readRoundEnd();
        // Silence has no event to wait for, so a fixed pause gives an unwanted text time to
        // appear.
        QTest::qWait(50);
        QVERIFY(household.platform.speech.spoken.isEmpty());
    }

    /**
     * "My mistakes" starts at its first question, stores each answer under the item's own section
     * and offers no next round; with every mistake put right only "Back to sections" remains.
     */
    void mistakesRound()
    {
        const QString series = QStringLiteral("number_series");
        PracticeHousehold household(QStringLiteral("1"), true, {{analogies, 10}, {series, 10}});
        for (const QString& key : {analogies, series}) {
            auto round = sectionRound(key);
            round->next();
            for (int n = 0; n < 8; ++n) {
                // Even n is wrong: questions 0, 2, 4 and 6 of each round. Two sections with 4
                // mistakes each make the 8 expected below, out of 16 stored answers.
                round->choose(n % 2 ? QStringLiteral("A") : QStringLiteral("B"));
                round->next();
            }
        }
        QTRY_COMPARE(household.stored().size(), 16);
        QCOMPARE(household.state->mistakes().size(), 8);

        // From the home screen: at most a round's length of them.
        auto fromHome = listRound(QStringLiteral("mistakes"));
        // Without a count the list gets grade 1's round length of 8; the next round shows that a
        // smaller count is obeyed.
        QCOMPARE(fromHome->total(), 8);
        auto limited = listRound(QStringLiteral("mistakes"), 3);
        QCOMPARE(limited->total(), 3);

        // Passing the number of mistakes as the count lifts the limit of one round's length, so
        // that none is left over. The cast is needed because a Qt 6 list size is wider than int.
        auto round = listRound(QStringLiteral("mistakes"), int(household.state->mistakes().size()));
        QCOMPARE(round->title(), QStringLiteral("My mistakes"));
        QCOMPARE(round->phase(), QStringLiteral("question"));
        QCOMPARE(round->position(), QStringLiteral("1 of 8"));
        QStringList subtests;
        while (round->phase() == QLatin1String("question")) {
            subtests.append(round->itemSubtest());
            round->choose(QStringLiteral("A"));
            round->next();
        }
        QCOMPARE(round->phase(), QStringLiteral("done"));
        QVERIFY(subtests.contains(analogies) && subtests.contains(series));
        QVERIFY(!round->canGoAgain());
        QTRY_COMPARE(household.stored().size(), 24);
        const QList<Attempt> stored = household.stored();
        // The first 16 stored answers come from the two section rounds, so the new ones are at 16
        // to 23. Each is compared with its item's own subtest, as a mixed round has no single
        // section to store.
        for (qsizetype i = 16; i < 24; ++i) {
            const Item* item = household.state->pack()->item(stored.at(i).itemId);
            QVERIFY(item);
            QCOMPARE(stored.at(i).section, item->subtest);
            QVERIFY(stored.at(i).correct);
        }
        // Mistakes are counted within this round. All eight were answered with "A", so none
        // remains and there is nothing to review.
        QCOMPARE(round->mistakeCount(), 0);
        QVERIFY(!round->canReview());
    }

    void savedRound()
    {
        PracticeHousehold household(QStringLiteral("1"), true, {{analogies, 10}});
        // Each call is waited for, so question 4 is surely saved before question 2. The round must
        // open with 4, which shows that it keeps the order of saving and not that of the pack.
        waitForTask(household.state->toggleSaved(practiceItemId(analogies, 4)));
        waitForTask(household.state->toggleSaved(practiceItemId(analogies, 2)));
        auto round = listRound(QStringLiteral("saved"));
        QCOMPARE(round->title(), QStringLiteral("Saved questions"));
        QCOMPARE(round->total(), 2);
        QCOMPARE(round->itemId(), practiceItemId(analogies, 4));
    }

    /** A section without questions ends before it starts, with nothing to score. */
    void emptySection()
    {
        PracticeHousehold household(QStringLiteral("1"), false, {{analogies, 0}, {QStringLiteral("number_series"), 3}});
        auto round = sectionRound(analogies);
        QCOMPARE(round->phase(), QStringLiteral("done"));
        QVERIFY(round->empty());
        QCOMPARE(round->total(), 0);
        QVERIFY(!round->stars());
        QVERIFY(!round->canGoAgain());
        QCOMPARE(round->closingLine(), QStringLiteral("There are no questions here yet."));
        // With no current question, both calls must leave the round as it is: no change of phase
        // and no answer to store.
        round->next();
        round->choose(QStringLiteral("A"));
        QCOMPARE(round->phase(), QStringLiteral("done"));
        QVERIFY(household.stored().isEmpty());
    }

    /**
     * An answer the store cannot keep still gets its feedback and a calm message; the answers
     * stored before stay, and the round goes on storing once the store works again.
     */
    void storeFailureKeepsTheRoundGoing()
    {
        PracticeHousehold household(QStringLiteral("1"), false, {{analogies, 10}});
        auto round = sectionRound(analogies);
        round->next();
        round->choose(QStringLiteral("A"));
        // The first answer must have reached the store before writes start to fail, or it could be
        // lost along with the second one.
        QTRY_COMPARE(household.stored().size(), 1);
        round->next();

        household.platform.preferences.failWrites = true;
        round->choose(QStringLiteral("B"));
        QCOMPARE(round->feedbackMessage(), QStringLiteral("Good try! The answer is A."));
        // The feedback is there at once, but the message can appear only when the failed write
        // reports back, so this check waits.
        QTRY_COMPARE(round->storeMessage(), PracticeRound::storeFailedText);
        QCOMPARE(household.stored().size(), 1);
        // The state's own list stays at 1 as well: an answer that was not stored is not counted
        // among the attempts in memory.
        QCOMPARE(household.state->attempts().size(), 1);

        household.platform.preferences.failWrites = false;
        round->next();
        QCOMPARE(round->position(), QStringLiteral("3 of 8"));
        round->choose(QStringLiteral("A"));
        QTRY_COMPARE(household.stored().size(), 2);
        QCOMPARE(household.stored().at(0).itemId, round->log().at(0).item.id);
        // The log keeps all three answers, the unstored one at index 1 included. The second stored
        // answer therefore matches log entry 2.
        QCOMPARE(household.stored().at(1).itemId, round->log().at(2).item.id);
    }

    void report_data()
    {
        QTest::addColumn<QList<LoggedAnswer>>("log");
        QTest::addColumn<qint64>("allMs");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("bandRows");
        QTest::addColumn<QStringList>("subtitles");
        using std::chrono::milliseconds;
        using std::chrono::minutes;
        using std::chrono::seconds;
        // Each answer counts at most two minutes: 180 s becomes 120 s, plus 20 s makes 140,000 ms,
        // shown in whole minutes as "2 min". The answer's own row still gives the full 3 minutes.
        // A single band gets no total row.
        QTest::newRow("a three-minute answer counts two minutes")
            << QList<LoggedAnswer>{answer(3, true, minutes(3)), answer(3, false, seconds(20))} << qint64(140000)
            << "2 min in all" << QStringList{"Medium 1 1 50%"}
            << QStringList{"Medium · 3 min", "Medium · 20s"};
        // Difficulties 1 and 2 fall under "Easier", 4 and 5 under "Harder"; a band without answers
        // gets no row. The bands are sorted although the log starts with a hard question, while
        // the subtitles keep the order of answering. The total is 3 right of 4, so 75%.
        QTest::newRow("bands in order, with a total")
            << QList<LoggedAnswer>{answer(5, false, seconds(30)), answer(1, true, seconds(10)),
                                   answer(2, true, seconds(15)), answer(4, true, seconds(5))}
            << qint64(60000) << "1 min in all" << QStringList{"Easier 2 0 100%", "Harder 1 1 50%", "Total 3 1 75%"}
            << QStringList{"Harder · 30s", "Easier · 10s", "Easier · 15s", "Harder · 5s"};
        // The lower limit is zero: -500 ms adds nothing to the sum and reads "0s", yet the answer
        // still counts as right.
        QTest::newRow("a negative time counts nothing")
            << QList<LoggedAnswer>{answer(2, true, milliseconds(-500))} << qint64(0) << "0s in all"
            << QStringList{"Easier 1 0 100%"} << QStringList{"Easier · 0s"};
    }

    /** The grown-ups' report: tallies clamped to two minutes, band rows, one row per answer. */
    void report()
    {
        QFETCH(QList<LoggedAnswer>, log);
        QFETCH(QStringList, subtitles);
        const RoundTallies tallies = RoundTallies::of(log);
        QTEST(tallies.all.ms, "allMs");
        QTEST(shortDuration(tallies.all.time()) + QStringLiteral(" in all"), "time");

        QList<std::pair<QString, Tally>> rows;
        for (const auto& [band, tally] : tallies.bands)
            rows.append({label(band), tally});
        // The column header is taken from the title, "By difficulty" giving "Difficulty". The last
        // argument turns the time column off.
        const TallyTableTexts table = tallyTableOf(QStringLiteral("By difficulty"), rows, false);
        QCOMPARE(table.header, QStringLiteral("Difficulty"));
        QStringList shown;
        for (const TallyRowTexts& row : table.rows)
            shown.append(QStringList{row.label, row.right, row.wrong, row.percent}.join(QLatin1Char(' ')));
        QTEST(shown, "bandRows");

        for (qsizetype i = 0; i < log.size(); ++i) {
            // Rows are numbered from 1 for the reader, while the log is indexed from 0.
            const RoundAnswerRow row = RoundAnswerRow::of(int(i) + 1, log.at(i));
            QCOMPARE(row.subtitle, subtitles.at(i));
            QCOMPARE(row.right, log.at(i).right());
            QCOMPARE(row.title, log.at(i).right()
                                    ? QStringLiteral("Question %1: right (A)").arg(i + 1)
                                    : QStringLiteral("Question %1: chose C, answer A").arg(i + 1));
        }
    }

    void tallyViews_data()
    {
        QTest::addColumn<QList<Tally>>("tallies");
        QTest::addColumn<bool>("showTime");
        QTest::addColumn<QStringList>("rows");
        // 7 of 10 gives 70% and a bar filled to 0.7; 300,000 ms over 10 answers is 30 s each.
        QTest::newRow("7 right, 3 wrong, timed") << QList<Tally>{{7, 3, 300000}} << true
                                                 << QStringList{"7 3 70% 30s 0.7"};
        QTest::newRow("nothing answered") << QList<Tally>{{0, 0, 0}} << true << QStringList{"– – – – 0"};
        // With times off the cell is an empty text, which leaves two spaces in the joined row. The
        // total adds up the counts, but its bar stays at 0 even at 50%.
        QTest::newRow("two rows and a total")
            << QList<Tally>{{1, 1, 20000}, {0, 0, 0}} << false
            << QStringList{"1 1 50%  0.5", "– – –  0", "1 1 50%  0"};
        // A total shows its counts as 0 where an ordinary row has dashes; percent and time stay
        // dashes, as there is no answer to divide by.
        QTest::newRow("a total of nothing shows its zeros")
            << QList<Tally>{{0, 0, 0}, {0, 0, 0}} << true << QStringList{"– – – – 0", "– – – – 0", "0 0 – – 0"};
    }

    /** The report cards' cells: "–" for rows without answers, a total from two rows on. */
    void tallyViews()
    {
        QFETCH(QList<Tally>, tallies);
        QFETCH(bool, showTime);
        QList<std::pair<QString, Tally>> rows;
        for (const Tally& tally : tallies)
            rows.append({QStringLiteral("row"), tally});
        const TallyTableTexts table = tallyTableOf(QStringLiteral("Accuracy by section"), rows, showTime);
        QCOMPARE(table.header, QStringLiteral("Section"));
        QStringList shown;
        // Each row is joined into one text so that a failure shows all its cells, with the fill of
        // the bar last.
        for (const TallyRowTexts& row : table.rows)
            shown.append(QStringList{row.right, row.wrong, row.percent, row.time, QString::number(row.fill)}.join(' '));
        QTEST(shown, "rows");
        QCOMPARE(table.rowList().size(), table.rows.size());
        QCOMPARE(table.rows.last().total, tallies.size() >= 2);

        // The summary takes a single tally, so only the first of the row is used. Its title is put
        // in capitals, and the percentage is rounded to a whole number in the same way as here.
        const ScoreSummaryTexts summary = scoreSummaryOf(tallies.first(), QStringLiteral("This round"));
        QCOMPARE(summary.title, QStringLiteral("THIS ROUND"));
        QCOMPARE(summary.right, QString::number(tallies.first().right));
        QCOMPARE(summary.percent, QString::number(std::lround(tallies.first().percent())) + '%');
        QCOMPARE(summary.perQuestion, shortDuration(tallies.first().average()));
    }
};

// The guiless main creates a core application without a window system. That still gives
// QTRY_COMPARE and qWait() the event loop they need for answers and speech to arrive.
QTEST_GUILESS_MAIN(TestPracticeRound)

#include "tst_practice_round.moc"
