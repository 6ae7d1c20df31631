// SPDX-License-Identifier: GPL-3.0-or-later
#include "parent/parental_gate.h"

#include <QSignalSpy>
#include <QTest>

#include <deque>

using namespace quorla;

namespace {

/** Hands out the given draws in order, checking each against its bound. */
GateQuestion::Random scripted(std::deque<int> draws, QList<int>* bounds = nullptr)
{
    // The queue sits behind a shared pointer because a plain lambda may not change what it
    // captured by value, and because copies of the returned function must draw from one sequence
    // instead of each starting it again.
    auto queue = std::make_shared<std::deque<int>>(std::move(draws));
    return [queue, bounds](int bound) {
        if (bounds)
            bounds->append(bound);
        // A script that has run out yields 0, so a gate that asks for one question more than a
        // test cares about gets 6 × 6 instead of reading an empty queue.
        const int value = queue->empty() ? 0 : queue->front();
        if (!queue->empty())
            queue->pop_front();
        return value;
    };
}

} // namespace

class TestParentalGate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void questionsFromTheUpperTables()
    {
        QList<int> bounds;
        // The bounds are inclusive offsets above 6: a draw of 0 to 3 makes the first factor 6 to
        // 9, and 0 to 6 makes the second 6 to 12. The lowest question is therefore 6 × 6 = 36, the
        // highest 9 × 12 = 108.
        const GateQuestion low = GateQuestion::random(scripted({0, 0}, &bounds));
        QCOMPARE(bounds, (QList<int>{3, 6}));
        QCOMPARE(low.answer(), 36);
        const GateQuestion high = GateQuestion::random(scripted({3, 6}));
        QCOMPARE(high.first, 9);
        QCOMPARE(high.second, 12);
        QCOMPARE(high.answer(), 108);
        QCOMPARE((GateQuestion{7, 8}.text()), QString::fromUtf8("What is 7 \u00D7 8?"));
        const GateQuestion::Random system = GateQuestion::systemRandom();
        for (int i = 0; i < 500; ++i) {
            const GateQuestion q = GateQuestion::random(system);
            QVERIFY(q.first >= 6 && q.first <= 9);
            QVERIFY(q.second >= 6 && q.second <= 12);
        }
    }

    void rightAnswerPasses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain") << "56";
        QTest::newRow("spaces around") << " 56 ";
        QTest::newRow("letters typed in between are dropped") << "5a6";
    }
    void rightAnswerPasses()
    {
        QFETCH(QString, typed);
        // Draws 1 and 2 give 6 + 1 = 7 and 6 + 2 = 8, so 56 is right for each row.
        ParentalGate gate(scripted({1, 2}));
        QCOMPARE(gate.question(), QString::fromUtf8("What is 7 \u00D7 8?"));
        QSignalSpy finished(&gate, &ParentalGate::finished);
        gate.setAnswer(typed);
        // The input is reduced to its digits as it is set, before check() compares it: "5a6"
        // already reads back as "56".
        QCOMPARE(gate.answer(), QStringLiteral("56"));
        gate.check();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(gate.done());
    }

    void threeWrongAnswersClose()
    {
        // 7 × 8, then 6 × 6, then 9 × 12.
        ParentalGate gate(scripted({1, 2, 0, 0, 3, 6}));
        QSignalSpy finished(&gate, &ParentalGate::finished);
        gate.setAnswer("55");
        gate.check();
        QCOMPARE(gate.error(), QStringLiteral("That isn't right. 2 tries left."));
        QCOMPARE(gate.question(), QString::fromUtf8("What is 6 \u00D7 6?"));
        // A wrong answer also empties the field, which is why the check() that follows runs on an
        // empty answer and costs the second try.
        QCOMPARE(gate.answer(), QString());
        QCOMPARE(gate.triesLeft(), 2);
        // An empty answer is a wrong answer too.
        gate.check();
        QCOMPARE(gate.error(), QStringLiteral("That isn't right. 1 try left."));
        QCOMPARE(gate.question(), QString::fromUtf8("What is 9 \u00D7 12?"));
        QCOMPARE(finished.count(), 0);
        // The earlier question's answer no longer counts.
        gate.setAnswer("36");
        gate.check();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // A closed gate answers once only.
        gate.setAnswer("108");
        gate.check();
        gate.cancel();
        QCOMPARE(finished.count(), 1);
    }

    void cancelAnswersNoAndTheNextOpeningStartsAfresh()
    {
        // Two draws serve the opening question, the other two the one that replaces it after the
        // empty check() has used up a try.
        ParentalGate first(scripted({1, 2, 0, 0}));
        QSignalSpy finished(&first, &ParentalGate::finished);
        first.check();
        first.cancel();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // A gate keeps its tries and error in itself, so a new one starts at three although the
        // first had lost one.
        ParentalGate next(scripted({1, 2}));
        QCOMPARE(next.triesLeft(), 3);
        QCOMPARE(next.error(), QString());
    }
};

QTEST_MAIN(TestParentalGate)
#include "tst_parental_gate.moc"
