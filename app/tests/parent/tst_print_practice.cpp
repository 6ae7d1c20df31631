// SPDX-License-Identifier: GPL-3.0-or-later
// "Print practice": the page's choices and the save, over a real application state, a small
// installed pack and the fake save dialog. Printing must leave the child's record untouched.
#include "report_fixture.h"
#include "parent/print/print_practice.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace quorla;
using namespace ::fixtures;
using quorla::fixtures::run;

namespace {

// Each entry is a section's key, display name and battery. The expectations below rest on the
// installed pack holding two questions in each section, so four in all.
const QList<SectionSpec> twoSections{
    {"picture_analogies", "Picture Analogies", "verbal"},
    {"number_series", "Number Series", "quantitative"},
};

/** Runs a save to its end; the messages it gave. */
QStringList saveAndWait(PrintPractice& print)
{
    // Both spies are made before save() because a spy records only what is emitted after it is
    // built, and a save may end before save() returns.
    QSignalSpy messages(&print, &PrintPractice::message);
    QSignalSpy finished(&print, &PrintPractice::finished);
    print.save();
    // wait() notices only a new emission, so a save that had already finished would sit out the
    // full 20 seconds and count as a failure without the isEmpty() check first.
    if (finished.isEmpty() && !finished.wait(20000))
        return {QStringLiteral("(the save never ended)")};
    QStringList texts;
    for (const QList<QVariant>& arguments : messages)
        texts.append(arguments.first().toString());
    return texts;
}

} // namespace

// The two members are set once in initTestCase() and only read afterwards. Each test that needs an
// application state builds its own fixture, so no answers carry over from one to the next.
class TestPrintPractice : public QObject {
    Q_OBJECT

    QString m_slug;
    ChildProfile m_ada;

private Q_SLOTS:
    void initTestCase()
    {
        // Turns the standard writable locations to test folders, so it has to come before anything
        // asks for a path; otherwise a run could touch the user's real data.
        QStandardPaths::setTestModeEnabled(true);
        m_slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("K"));
        m_ada = childNamed(QStringLiteral("c1"), QStringLiteral("Ada"), QStringLiteral("cogat"), QStringLiteral("K"));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Ada" << "quorla-practice-Ada-2026-03-10.pdf";
        QTest::newRow("letters of any language stay") << "Zoë" << "quorla-practice-Zoë-2026-03-10.pdf";
        // Outer spaces vanish without leaving a hyphen, while the inner space and the slash each
        // become one.
        QTest::newRow("spaces and slashes do not") << " Ana María/Jo " << "quorla-practice-Ana-María-Jo-2026-03-10.pdf";
        QTest::newRow("nothing left") << "  " << "quorla-practice-child-2026-03-10.pdf";
    }

    void fileNames()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, name);
        QCOMPARE(bookletFileName(nickname, QDate(2026, 3, 10)), name);
    }

    /** Nothing to print without a child's pack; with one, every choice the page offers. */
    void choicesFollowThePack()
    {
        ReportFixture fixture;
        fixture.install(m_slug, twoSections);
        fixture.build({m_ada});
        // The page object is built before a child is chosen, so the test sees it go from
        // unavailable to available through the state's change alone.
        PrintPractice print(fixture.state.get());
        QVERIFY(!print.available());
        QVERIFY(print.sections().isEmpty());

        QSignalSpy changed(&print, &PrintPractice::changed);
        run(fixture.state->choose(m_ada));
        QVERIFY(changed.count() > 0);
        QVERIFY(print.available());
        QCOMPARE(print.heading(), QStringLiteral("Ada · CogAT® Level 5/6"));
        QStringList names;
        // Rows are flattened to "key=name". The first has an empty key, which stands for all
        // sections, hence "=All sections".
        for (const QVariant& row : print.sections())
            names.append(row.toMap().value("key").toString() + u'=' + row.toMap().value("name").toString());
        QCOMPARE(names, (QStringList{"=All sections", "picture_analogies=Picture Analogies", "number_series=Number Series"}));
        QCOMPARE(print.count(), 20);
        print.setCount(7); // not offered
        QCOMPARE(print.count(), 20);
        print.setCount(40);
        QCOMPARE(print.count(), 40);
        QCOMPARE(print.paper(), QStringLiteral("letter"));
        // Paper names are matched whatever their case and kept in lower case. An unknown one such
        // as "legal" leaves the last good choice, "a4", and does not fall back to "letter".
        print.setPaper(QStringLiteral("A4"));
        QCOMPARE(print.paper(), QStringLiteral("a4"));
        print.setPaper(QStringLiteral("legal"));
        QCOMPARE(print.paper(), QStringLiteral("a4"));
        // The count is 40, but the note gives what the pack can supply: 2 sections × 2 questions =
        // 4.
        QCOMPARE(print.note(), QStringLiteral("4 questions, all new to Ada."));

        // One section, with a question of it already answered: the others come first.
        print.setSection(QStringLiteral("picture_analogies"));
        fixture.answer(m_ada.id, m_slug, QStringLiteral("picture_analogies"), 1, 1, fixture.now);
        // Choosing the same child again keeps the page's section: the note now speaks of 2
        // questions, not 4.
        run(fixture.state->choose(m_ada));
        QCOMPARE(print.note(), QStringLiteral("2 questions: 1 new to Ada, the rest seen in practice already."));
        print.setCount(10);
        const BookletRequest request = print.request(3);
        QCOMPARE(request.sections, QStringList{"picture_analogies"});
        QVERIFY(request.seen.contains(QStringLiteral("picture_analogies-1")));
        // Seen questions are put later, not dropped: 10 are asked for, the section has 2, and both
        // come back in a single group, the answered one included.
        const auto chosen = chooseQuestions(*fixture.state->pack(), print.request(3));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().items.size(), 2);
    }

    /** Saved where the dialog says, under the suggested name; nothing about the child changes. */
    void savesWithoutRecordingAnything()
    {
        ReportFixture fixture;
        fixture.install(m_slug, twoSections);
        fixture.build({m_ada});
        // Starting from a record with an answer in it lets the later comparisons catch a lost
        // entry as well as an added one.
        fixture.answer(m_ada.id, m_slug, QStringLiteral("number_series"), 3, 2, fixture.now);
        run(fixture.state->choose(m_ada));
        const qsizetype answers = fixture.state->attempts().size();
        const QSet<QString> seen = fixture.state->answeredIds();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("booklet.pdf"));
        fixture.dialogs().answer = path;
        PrintPractice print(fixture.state.get());
        const QStringList messages = saveAndWait(print);
        QCOMPARE(messages, QStringList{QStringLiteral("Booklet saved to ") + path});
        // The suggestion differs from "booklet.pdf", the path the dialog returns, which shows that
        // the dialog's answer decides where the file goes.
        QCOMPARE(fixture.dialogs().suggestedName, QStringLiteral("quorla-practice-Ada-2026-03-10.pdf"));
        QCOMPARE(fixture.dialogs().types.size(), 1);
        QCOMPARE(fixture.dialogs().types.first().extensions, QStringList{"pdf"});
        QCOMPARE(print.status(), QStringLiteral("Saved to ") + path);
        QVERIFY(!print.busy());
        QCOMPARE(print.progress(), 1.0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        // Only the booklet is in the folder: the temporary file was renamed, not left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"booklet.pdf"});

        run(fixture.state->choose(m_ada));
        QCOMPARE(fixture.state->attempts().size(), answers);
        QCOMPARE(fixture.state->answeredIds(), seen);
        // Asks the store itself, as the two checks above see only what the state holds in memory.
        QCOMPARE(run(fixture.state->store().attempts(m_ada.id)).size(), answers);
    }

    /** A cancelled dialog says nothing; a place that cannot be written says so and keeps nothing. */
    void cancelledAndUnwritablePlaces()
    {
        ReportFixture fixture;
        fixture.install(m_slug, twoSections);
        fixture.build({m_ada});
        run(fixture.state->choose(m_ada));
        PrintPractice print(fixture.state.get());

        // No path means the dialog was cancelled. The save must still emit finished(), or
        // saveAndWait() would return its own text in place of an empty list.
        fixture.dialogs().answer = std::nullopt;
        QCOMPARE(saveAndWait(print), QStringList());
        QVERIFY(!print.busy());
        QVERIFY(print.status().isEmpty());

        QTemporaryDir dir;
        // The "missing" folder is never created, so opening a file in it fails whatever rights the
        // user running the tests has.
        const QString path = dir.filePath(QStringLiteral("missing/booklet.pdf"));
        fixture.dialogs().answer = path;
        const QStringList messages = saveAndWait(print);
        QCOMPARE(messages.size(), 1);
        // Only the start and end of the message are compared, which leaves the wording between
        // them free.
        QVERIFY2(messages.first().startsWith(QStringLiteral("Couldn't save the booklet to ") + path), qPrintable(messages.first()));
        QVERIFY(messages.first().endsWith(QStringLiteral("Choose another folder.")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(print.status().isEmpty());
        QVERIFY(!print.busy());
    }
};

QTEST_MAIN(TestPrintPractice)
#include "tst_print_practice.moc"
