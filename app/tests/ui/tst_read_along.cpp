// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a read-along text, the word the voice is at, and the lit text.
#include "play/read_along.h"

#include <QtTest>

using namespace quorla;

using Words = QList<ReadAlongWord>;

// Table-driven checks of three static ReadAlong functions. Qt Test pairs a slot with its _data
// slot by name and runs it once per row, so renaming one of the two without the other detaches the
// rows.
class TestReadAlong : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Words>("expected");
        // The number is the word's offset in the untouched text, not in a trimmed copy: two
        // leading spaces put "Two" at 2, and the double space at 5 and 6 puts "words" at 7.
        QTest::newRow("spaces around and between") << QStringLiteral("  Two  words ")
                                                   << Words{{2, QStringLiteral("Two")}, {7, QStringLiteral("words")}};
        QTest::newRow("empty") << QString() << Words{};
        QTest::newRow("only white space") << QStringLiteral(" \t\n ") << Words{};
        QTest::newRow("punctuation stays with its word")
            << QStringLiteral("Look, then\nchoose!")
            << Words{{0, QStringLiteral("Look,")}, {6, QStringLiteral("then")}, {11, QStringLiteral("choose!")}};
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(Words, expected);
        QCOMPARE(ReadAlong::words(text), expected);
    }

    // Progress is a fraction of the text's length, and the answer is the index of the last word
    // starting at or before that position, or -1 if none has started.
    void current_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("expected");
        QTest::newRow("first word at the start") << QStringLiteral("Hi there") << 0.0 << 0;
        QTest::newRow("half way is the second word") << QStringLiteral("Hi there") << 0.5 << 1;
        // "there" starts at offset 3 of 8 characters, so the switch comes at 0.375; 0.37 gives
        // 2.96 and stays on word 0.
        QTest::newRow("just before the second word") << QStringLiteral("Hi there") << 0.37 << 0;
        QTest::newRow("the end") << QStringLiteral("Hi there") << 1.0 << 1;
        QTest::newRow("leading spaces, before the word") << QStringLiteral("   go now") << 0.0 << -1;
        QTest::newRow("leading spaces, not yet at 3") << QStringLiteral("   go now") << 2.9 / 9 << -1;
        QTest::newRow("leading spaces, at 3") << QStringLiteral("   go now") << 3.0 / 9 << 0;
        QTest::newRow("empty text") << QString() << 0.5 << -1;
    }
    void current()
    {
        QFETCH(QString, text);
        QFETCH(double, progress);
        QFETCH(int, expected);
        QCOMPARE(ReadAlong::current(text, progress), expected);
    }

    /** The lit word is the only coloured one, the text is escaped and its spacing kept. */
    void markup()
    {
        // Word 2 is "<", so the word must be located in the plain text: escaping first would shift
        // the offsets. Index -1 lights nothing.
        const QString html = ReadAlong::markup(QStringLiteral("Is 1 < 2  ok?"), 2, QColor(0x11, 0x22, 0x33),
                                               QColor(0xAA, 0xBB, 0xCC));
        QCOMPARE(html, QStringLiteral("<span style=\"white-space: pre-wrap\">Is 1 "
                                      "<span style=\"color: #112233; background-color: #aabbcc\">&lt;</span>"
                                      " 2  ok?</span>"));
        QCOMPARE(ReadAlong::markup(QStringLiteral("a & b"), -1, Qt::black, Qt::white),
                 QStringLiteral("<span style=\"white-space: pre-wrap\">a &amp; b</span>"));
    }
};

QTEST_GUILESS_MAIN(TestReadAlong)
#include "tst_read_along.moc"
