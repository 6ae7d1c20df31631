// SPDX-License-Identifier: GPL-3.0-or-later
// The worked example a lesson picks from its section.
#include "lessons.h"
#include "play/lesson_controller.h"
#include "play_fixture.h"
#include "wait_for.h"

#include <QtTest>

using namespace quorla;

// Each row writes a pack of its own, with chosen difficulties and ids, and asks which item the
// lesson would show.
class TestLesson : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::shared_ptr<const ContentPack> packWith(const Json& items, const QStringList& ids)
    {
        // Counting up first gives the folders 1, 2 and so on, so no row reads the files of an
        // earlier one.
        const QString folder = m_dir.filePath(QString::number(++m_packs));
        // Writes a complete pack first; pack.json and items.json are then overwritten below, so
        // this call has to come before them.
        fixtures::writePlayPack(folder, QStringLiteral("cogat-l7"));
        Json pack = fixtures::playPackJson(QStringLiteral("cogat-l7"), false);
        // Only the first section gets the ids, and example() asks for that same section.
        pack["sections"][0]["items"] = json::fromQStringList(ids);
        fixtures::writeFile(QDir(folder).filePath("pack.json"), fixtures::dump(pack));
        fixtures::writeFile(QDir(folder).filePath("items.json"), fixtures::dump(items));
        return waitForTask(ContentPack::load(std::make_shared<FilePackSource>(folder)));
    }
    int m_packs = 0;

private Q_SLOTS:
    void example_data()
    {
        QTest::addColumn<QList<int>>("difficulties");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("example");
        // Items a and b tie at difficulty 2, and a wins although it is listed last.
        QTest::newRow("easiest, then the lower id") << QList<int>{3, 2, 2} << QStringList{"c", "b", "a"} << "a";
        QTest::newRow("easiest wins over order") << QList<int>{5, 1, 4} << QStringList{"a", "z", "b"} << "z";
        // As text item10 sorts before item9, because 1 comes before 9.
        QTest::newRow("ids compare as text") << QList<int>{2, 2} << QStringList{"item10", "item9"} << "item10";
        QTest::newRow("one item") << QList<int>{4} << QStringList{"only"} << "only";
        QTest::newRow("no items") << QList<int>{} << QStringList{} << "";
    }
    void example()
    {
        QFETCH(QList<int>, difficulties);
        QFETCH(QStringList, ids);
        QFETCH(QString, example);
        Json items = Json::array();
        // Both lists are read by the same index, so a row needs as many difficulties as ids.
        for (int i = 0; i < ids.size(); ++i) {
            items.push_back(Json{{"id", ids[i].toStdString()}, {"level", "7"}, {"subtest", "picture_analogies"},
                                 {"difficulty", difficulties[i]}, {"answer", "A"},
                                 {"choices", Json::array({Json{{"id", "A"}, {"text", "yes"}}})}});
        }
        const auto pack = packWith(items, ids);
        const std::optional<Item> found = lessonExample(*pack, pack->sections().first());
        // No example is compared as an empty string, which is what the row without items expects.
        QCOMPARE(found ? found->id : QString(), example);
    }

    void hints()
    {
        QVERIFY(Lessons::has(QStringLiteral("picture_analogies")));
        // The check above returns from the case when the lesson is missing, so the pointer is not
        // followed then.
        QCOMPARE(Lessons::hint(QStringLiteral("picture_analogies")), lessonFor(QStringLiteral("picture_analogies"))->hint);
        QVERIFY(!Lessons::has(QStringLiteral("no_such_kind")));
        QCOMPARE(Lessons::hint(QStringLiteral("no_such_kind")), QString());
    }
};

QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
