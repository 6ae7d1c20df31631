// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons.h"

#include <QSet>
#include <QTest>

using namespace quorla;

// Checks the lesson table through lessonFor() and lessonKeys(): exact wording for a few lessons,
// exact matching of keys, and the shape that each lesson keeps. The slots share no state and can
// run alone or in any order.
class TestLessons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstLessonWordForWord()
    {
        // A failed QVERIFY returns from the slot, so the comparisons below never follow a null
        // lesson.
        const Lesson* lesson = lessonFor(QStringLiteral("picture_analogies"));
        QVERIFY(lesson);
        QCOMPARE(lesson->hint, QStringLiteral("Make a sentence about the top two pictures. Then say it "
                                              "again with the bottom picture."));
        QCOMPARE(lesson->steps[0], QStringLiteral("First, look at the two pictures on top."));
        QCOMPARE(lesson->steps[1], QStringLiteral("Say how they go together, in a little sentence. "
                                                  "Like: a bird lives in a nest."));
        QCOMPARE(lesson->steps[2], QStringLiteral("Now use the same sentence with the bottom picture, "
                                                  "and find the answer that fits."));
        QCOMPARE(lessonFor(QStringLiteral("number_puzzles"))->steps[1],
                 QStringLiteral("Both sides have to come out the same."));
    }

    void keysAreExact_data()
    {
        // Each row is a key that must find nothing. The capitals and padded rows differ from a
        // real key only in case or by one leading space, so a lookup that folded case or trimmed
        // would fail here.
        QTest::addColumn<QString>("key");
        QTest::newRow("capitals") << "PICTURE_ANALOGIES";
        QTest::newRow("empty") << "";
        QTest::newRow("padded") << " picture_analogies";
        QTest::newRow("unknown") << "word_search";
    }

    void keysAreExact()
    {
        QFETCH(QString, key);
        QVERIFY(!lessonFor(key));
    }

    // Designs laid together are taught as what they are, not as folded paper.
    void spatialLessonIsItsOwn()
    {
        const Lesson* folding = lessonFor(QStringLiteral("paper_folding"));
        const Lesson* spatial = lessonFor(QStringLiteral("spatial_visualization"));
        QVERIFY(folding && spatial);
        QCOMPARE(folding->hint, QStringLiteral("How many layers are there? A hole goes through every layer."));
        // contains() also matches inside longer words, so "unfolded" or "whole" in a spatial
        // sentence fails too.
        for (const auto& sentence : {spatial->hint, spatial->steps[0], spatial->steps[1], spatial->steps[2]})
            QVERIFY2(!sentence.contains(QStringLiteral("fold")) && !sentence.contains(QStringLiteral("hole")),
                     qPrintable(sentence));
        QVERIFY(spatial->steps[1].contains(QStringLiteral("on top of each other")));
    }

    // Every section kind of every pack has a lesson of three spoken sentences.
    void catalogueIsComplete()
    {
        const QStringList sectionKinds{
            "picture_analogies", "sentence_completion", "picture_classification",
            "verbal_analogies", "verbal_classification", "following_directions", "aural_reasoning",
            "antonyms", "sentence_arrangement", "inference", "logical_selection",
            "word_letter_matrix", "number_analogies", "number_puzzles", "number_series",
            "arithmetic_reasoning", "number_matrix", "numeric_inference", "figure_matrices",
            "figural_analogies", "pattern_matrix", "figure_classification",
            "figural_classification", "figural_series", "picture_series", "paper_folding",
            "pattern_completion", "reasoning_by_analogy", "serial_reasoning",
            "spatial_visualization"};
        // The comparison covers order as well as content, so a new section kind has to be added
        // here at the same place as in lessonKeys().
        QCOMPARE(lessonKeys(), sectionKinds);
        // Collects addresses, not text: if two of the 30 keys led to one shared Lesson, the set
        // would hold 29 and the last check would fail.
        QSet<const Lesson*> distinct;
        for (const auto& key : sectionKinds) {
            const Lesson* lesson = lessonFor(key);
            QVERIFY2(lesson, qPrintable(key));
            distinct.insert(lesson);
            for (const auto& sentence : {lesson->hint, lesson->steps[0], lesson->steps[1], lesson->steps[2]}) {
                // The empty test comes first because front() and back() need at least one
                // character.
                QVERIFY2(!sentence.isEmpty() && sentence.front().isUpper(), qPrintable(key));
                // Looks up the last character among the three end marks, so a trailing space after
                // the full stop fails.
                QVERIFY2(QStringLiteral(".?!").contains(sentence.back()), qPrintable(sentence));
            }
        }
        QCOMPARE(distinct.size(), sectionKinds.size());
    }
};

// No application object is created; these checks only read strings and need no event loop.
QTEST_APPLESS_MAIN(TestLessons)
#include "tst_lessons.moc"
