// SPDX-License-Identifier: GPL-3.0-or-later
#include "specs.h"

#include <QTest>

using namespace quorla;

// Checks how a test and a grade lead to a level, and a test and a level to the slug of a pack.
// levelForGrade() comes first and its result is passed to packSlug(); a grade it does not know
// raises std::invalid_argument. allPackSlugs() must list each pack once, in a fixed order.
class TestSpecs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every grade of every test: its level and the slug of its pack.
    void levelAndSlug_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("slug");

        // These lists run parallel to gradeList, so position i is the same grade in all of them.
        // At i = 4, grade 4, cogat gives "10" and "cogat-l10", olsat "E" and "olsat-e", nnat "D"
        // and "nnat-d". Repeated entries are grades that share a level.
        const QStringList numericLevels{"5/6", "7", "8", "9", "10", "11", "12", "13/14", "13/14"};
        const QStringList numericSlugs{"l5-6", "l7", "l8", "l9", "l10", "l11", "l12", "l13-14",
                                       "l13-14"};
        const QStringList olsat{"A", "B", "C", "D", "E", "E", "F", "F", "F"};
        const QStringList nnat{"A", "B", "C", "D", "D", "E", "E", "F", "F"};
        const QStringList gradeList{"K", "1", "2", "3", "4", "5", "6", "7", "8"};
        for (int i = 0; i < gradeList.size(); ++i) {
            const QString& g = gradeList[i];
            for (const char* test : {"cogat", "ccat"})
                QTest::addRow("%s grade %s", test, qPrintable(g))
                    << test << g << numericLevels[i] << QStringLiteral("%1-%2").arg(test, numericSlugs[i]);
            QTest::addRow("olsat grade %s", qPrintable(g))
                << "olsat" << g << olsat[i] << "olsat-" + olsat[i].toLower();
            QTest::addRow("nnat grade %s", qPrintable(g))
                << "nnat" << g << nnat[i] << "nnat-" + nnat[i].toLower();
        }
    }

    void levelAndSlug()
    {
        QFETCH(QString, test);
        QFETCH(QString, grade);
        QFETCH(QString, level);
        QFETCH(QString, slug);
        // The optional is used unchecked, so the table may hold only names that TestId knows.
        const TestId id = *enumFromName<TestId>(test);
        QCOMPARE(levelForGrade(id, grade), level);
        QCOMPARE(packSlug(id, levelForGrade(id, grade)), slug);
    }

    void unknownGradeFails_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::newRow("lower-case k") << "k";
        QTest::newRow("nine") << "9";
        QTest::newRow("empty") << "";
        QTest::newRow("spelled out") << "First";
        // Grades are matched as given, without trimming or a change of case.
        QTest::newRow("padded") << " 1";
    }

    void unknownGradeFails()
    {
        QFETCH(QString, grade);
        for (auto test : {TestId::cogat, TestId::ccat, TestId::olsat, TestId::nnat}) {
            try {
                (void)levelForGrade(test, grade);
                QFAIL("a level was given");
            } catch (const std::invalid_argument& error) {
                // The message must quote the grade exactly as passed, even when it is empty.
                QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unknown grade \"%1\"").arg(grade));
            }
        }
    }

    void slugsOfEveryTest()
    {
        const QStringList slugs = allPackSlugs();
        // 28 is 8 numeric levels each for cogat and ccat plus the 6 letters A to F each for olsat
        // and nnat; grades sharing a level add no slug.
        QCOMPARE(slugs.size(), 28);
        QCOMPARE(slugs.first(), QStringLiteral("cogat-l5-6"));
        QVERIFY(slugs.contains(QStringLiteral("ccat-l13-14")));
        QVERIFY(slugs.contains(QStringLiteral("olsat-f")));
        QCOMPARE(slugs.last(), QStringLiteral("nnat-f"));
        // A set drops duplicates, so equal sizes mean that no slug occurs twice.
        QCOMPARE(QSet<QString>(slugs.begin(), slugs.end()).size(), slugs.size());
        QCOMPARE(packSlug(TestId::olsat, QStringLiteral("A")), QStringLiteral("olsat-a"));
        // The slash of a double level becomes a hyphen, and numeric levels get an "l" in front,
        // which letter levels do not.
        QCOMPARE(packSlug(TestId::cogat, QStringLiteral("13/14")), QStringLiteral("cogat-l13-14"));
    }
};

QTEST_APPLESS_MAIN(TestSpecs)
#include "tst_specs.moc"
