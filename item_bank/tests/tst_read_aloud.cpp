// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/read_aloud.h"

#include <QTest>

using namespace quorla;

// Checks the three steps that prepare text for speech. speakable() rewrites signs, blanks and
// capitals into words a voice can say, splitAnswerSuffix() cuts a closing "That is answer X." from
// an explanation, and readAloudFor() decides from an item's level, layout and stem which parts are
// read. The functions are tested apart from each other, and readAloudFor() hands back the stem as
// written, not in its speakable form.
class TestReadAloud : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void speakableForm_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("times and equals") << u"3 × 4 = 12"_qs << "3 times 4 equals 12";
        QTest::newRow("divided by") << u"8 ÷ 2"_qs << "8 divided by 2";
        QTest::newRow("minus sign") << u"5 − 1"_qs << "5 minus 1";
        // Only the real minus sign is spoken; the hyphen of the keyboard stays, even between
        // numbers.
        QTest::newRow("hyphen is kept") << "5 - 1" << "5 - 1";
        QTest::newRow("arrow") << u"2 → 4"_qs << "2 becomes 4";
        // A run of underscores becomes the word with a space on each side, hence the space before
        // the full stop. Two are enough, as "__?" shows further down, but one is kept.
        QTest::newRow("blank") << "The cat sat on the ____." << "The cat sat on the blank .";
        QTest::newRow("single underscore") << "a_b" << "a_b";
        QTest::newRow("trailing comma question") << "1, 2, 3, ?" << "1, 2, 3, and what comes next?";
        QTest::newRow("no comma before question") << "1, 2, 3 ?" << "1, 2, 3 ?";
        QTest::newRow("question not at the end") << "1, 2, ? 4" << "1, 2, ? 4";
        // The line break still counts as something after the question mark, so the phrase "and
        // what comes next" is not used; the break is trimmed all the same.
        QTest::newRow("question before a final line break") << "1, 2, ?\n" << "1, 2, ?";
        // After the replacement the mark follows the word "blank" and not a comma, so it stays a
        // plain question mark.
        QTest::newRow("blank before the question mark") << "1, 2, __?" << "1, 2, blank ?";
        QTest::newRow("black circle") << u"Which one is ●?"_qs << "Which one is the circle ?";
        QTest::newRow("capital word") << "NOT the red one" << "not the red one";
        QTest::newRow("single capital kept") << "A cat" << "A cat";
        QTest::newRow("capitals joined to lower case kept") << "NNATs and CogAT" << "NNATs and CogAT";
        // The sign turns into a word with spaces around it, which leaves AB as a capital word of
        // its own to be lowered.
        QTest::newRow("capitals after a sign") << u"3×AB"_qs << "3 times ab";
        // The sign needs a space on both sides to be spoken; "x =y" has only one.
        QTest::newRow("equals without spaces") << "2=2 and x =y" << "2=2 and x =y";
        QTest::newRow("folds white space") << "  a \t\n b  " << "a b";
        QTest::newRow("no-break spaces fold") << u"a\u00a0\u00a0b"_qs << "a b";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only spaces") << "   " << "";
    }

    void speakableForm()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(speakable(input), expected);
    }

    void answerSuffix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");

        QTest::newRow("splits") << "The circle grows. That is answer D."
                                << QStringList{"The circle grows.", "That is answer D."};
        // The white space between the two sentences belongs to neither part.
        QTest::newRow("trims first")
            << "  Count the dots.\n\tThat is answer A.  "
            << QStringList{"Count the dots.", "That is answer A."};
        // The letter is limited: A and D split, F does not.
        QTest::newRow("letter F") << "Grows. That is answer F." << QStringList{"Grows. That is answer F."};
        QTest::newRow("lower-case that")
            << "Grows. that is answer B." << QStringList{"Grows. that is answer B."};
        QTest::newRow("no full stop") << "Grows. That is answer B" << QStringList{"Grows. That is answer B"};
        // Something must stand before the sentence, so there is never an empty first part.
        QTest::newRow("only the sentence") << "That is answer C." << QStringList{"That is answer C."};
        QTest::newRow("no space before") << "Grows.That is answer C." << QStringList{"Grows.That is answer C."};
        QTest::newRow("not at the end")
            << "That is answer C. Well done" << QStringList{"That is answer C. Well done"};
        // Trimming happens only with a split; otherwise the one entry is the input unchanged.
        QTest::newRow("kept untrimmed when not split") << " Hello " << QStringList{" Hello "};
    }

    void answerSuffix()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        QCOMPARE(splitAnswerSuffix(text), parts);
    }

    void whatIsReadAloud_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("hasStem");
        QTest::addColumn<bool>("read");

        QTest::newRow("listening item at level 9") << "9" << R"({"layout": {"type": "listen"}})" << true << true;
        // Level 9 is not read by itself; the "listen" layout in the row above makes the
        // difference.
        QTest::newRow("same item without layout") << "9" << "{}" << true << false;
        QTest::newRow("matrix at level 9") << "9" << R"({"layout": {"type": "matrix2x2"}})" << true << false;
        QTest::newRow("level A without stem text") << "A" << "{}" << false << false;
        QTest::newRow("listening without stem text") << "9" << R"({"layout": {"type": "listen"}})" << false << false;
        for (const char* level : {"5/6", "7", "8", "A", "B"})
            QTest::addRow("youngest level %s", level) << level << "{}" << true << true;
        // Levels are compared exactly, so "b" is not the young level "B".
        for (const char* level : {"C", "10", "13/14", "b"})
            QTest::addRow("older level %s", level) << level << "{}" << true << false;
        // A type of the wrong kind counts as no listening layout and raises no error, unlike a
        // layout that is no object.
        QTest::newRow("layout type not a text") << "9" << R"({"layout": {"type": 1}})" << true << false;
    }

    void whatIsReadAloud()
    {
        QFETCH(QString, level);
        QFETCH(QString, extra);
        QFETCH(bool, hasStem);
        QFETCH(bool, read);

        Item item;
        item.level = level;
        item.extra = Json::parse(extra.toStdString());
        if (hasStem)
            item.stem.text = QStringLiteral("Which ONE is the cat?");
        const auto parts = readAloudFor(item);
        if (read) {
            QCOMPARE(parts.keys(), QStringList{"stem"});
            // ONE keeps its capitals, which speakable() would lower.
            QCOMPARE(parts.value("stem"), QStringLiteral("Which ONE is the cat?"));
        } else {
            QVERIFY(parts.isEmpty());
        }
    }

    void layoutThatIsNotAnObjectFails()
    {
        Item item;
        // Level A with a stem would be read whatever the layout, yet the call must still throw:
        // the layout is checked even where it cannot change the answer.
        item.level = QStringLiteral("A");
        item.stem.text = QStringLiteral("Look.");
        item.extra = Json::parse(R"({"layout": ["listen"]})");
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)readAloudFor(item));
    }
};

QTEST_APPLESS_MAIN(TestReadAloud)
#include "tst_read_aloud.moc"
