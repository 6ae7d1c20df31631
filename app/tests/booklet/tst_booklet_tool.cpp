// SPDX-License-Identifier: GPL-3.0-or-later
// "quorla-content booklet" over the packs the build ships: the booklet a content author prints is
// the one the hub prints, pictures drawn as vectors, its key the items' own answers.
#include "booklet.h"
#include "booklet_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace quorla::test;

namespace {

// These tests run the content tool's booklet command as a separate process and judge it by exit
// status, messages and the PDF it leaves behind. For a successful run the test loads the same pack
// in its own process, repeats the choice of questions with the same sections, count and seed, and
// compares the answers with the key read back from the printed pages. That comparison holds only
// while the choice depends on nothing but those inputs. The refusal tests expect a status, a
// telling phrase on the error stream and no PDF. Each test that writes a PDF does so in its own
// temporary folder, so the tests can run in any order.
ProgramRun tool(const QStringList& arguments)
{
    return runProgram(QStringLiteral(QUORLA_CONTENT_TOOL), QStringList{QStringLiteral("booklet")} + arguments);
}

QString shipped(const QString& slug)
{
    return QStringLiteral(QUORLA_SHIPPED_PACKS_DIR "/") + slug;
}

} // namespace

class TestBookletTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its rows by name: the function with the suffix _data runs first
    // and fills the table, then the plain slot runs once for each row. Renaming one without the
    // other breaks the pair.
    void printsShippedPacks_data();
    void printsShippedPacks();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();
    void refusesABookletWithoutQuestions();
};

void TestBookletTool::printsShippedPacks_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<int>("count");
    // The column type must match the type given to QFETCH below, which is why the seeds in the
    // rows carry the suffix u and the counts do not.
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("paper");

    QTest::newRow("pre-reader, 40") << "cogat-l5-6" << QStringList{} << QStringList{} << 40 << 1u << "letter";
    // The option is written "a4" but the last column holds "A4", because that column is matched,
    // case and all, against the paper name pdfinfo prints.
    QTest::newRow("grades 7-8, two sections on A4")
        << "cogat-l13-14" << QStringList{"--paper", "a4"} << QStringList{"figure_matrices", "verbal_analogies"} << 10
        << 5u << "A4";
    QTest::newRow("nonverbal pre-reader, one section")
        << "nnat-a" << QStringList{} << QStringList{"pattern_completion"} << 20 << 9u << "letter";
}

void TestBookletTool::printsShippedPacks()
{
    QFETCH(QString, slug);
    QFETCH(QStringList, options);
    QFETCH(QStringList, sections);
    QFETCH(int, count);
    QFETCH(quint32, seed);
    QFETCH(QString, paper);

    const auto pack = loadPack(shipped(slug));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    QStringList arguments{shipped(slug), QStringLiteral("--count"), QString::number(count), QStringLiteral("--seed"),
                          QString::number(seed), QStringLiteral("--out"), pdf};
    // An empty list means the option is left off altogether, so the first row also covers the
    // tool's own default for sections.
    if (!sections.isEmpty())
        arguments << QStringLiteral("--sections") << sections.join(u',');
    const ProgramRun run = tool(arguments + options);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(run.out.startsWith("Wrote "));

    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {pdf}));
    // pdfinfo puts the name of a known paper size in brackets after its measurements, so the row
    // with "letter" looks for "(letter)".
    QVERIFY2(info.contains(QStringLiteral("(%1)").arg(paper)), qPrintable(info));

    // The same request the tool made, chosen here: its key must be these items' answers.
    const QList<BookletSection> chosen = chooseQuestions(*pack, {sections, count, seed, {}});
    // Answers are flattened section by section and item by item, the order in which the printed
    // key has to read.
    QStringList answers;
    for (const BookletSection& section : chosen)
        for (const Item& item : section.items)
            answers.append(item.answer);
    // Without this check a choice that came up short would go unnoticed, since the key and the
    // expected answers could be short by the same amount and still be equal.
    QCOMPARE(answers.size(), count);
    const QStringList pages = pageTexts(pdf);
    QCOMPARE(keyLetters(keyText(pages)), answers);
    // Section names in the pack's order, each once in the questions.
    qsizetype at = 0;
    for (const BookletSection& section : chosen) {
        // Page one is left out, so a section name printed there cannot count. Each search starts
        // where the last name was found. If that was position 120, a name at 480 passes, while one
        // that is missing or stands only earlier gives -1 and fails.
        const qsizetype found = pages.mid(1).join(u'\f').indexOf(section.section.name, at);
        QVERIFY2(found >= at, qPrintable(section.section.name));
        at = found;
    }

    // The packs keep their drawings, so nothing is pasted in as a raster image, and the first
    // page of questions carries ink well beyond its text.
    const QString images = QString::fromUtf8(poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
    // pdfimages -list prints a line of column titles and a line of dashes even when it finds
    // nothing, so two lines mean no raster images and a single image would make three.
    QCOMPARE(images.split(u'\n', Qt::SkipEmptyParts).size(), 2);
    const QImage page = renderedPage(pdf, 1, dir.path());
    QVERIFY(!page.isNull());
    // The rectangle runs from 0.1 to 0.9 across and from 0.3 to 0.9 down, which keeps the top of
    // the page out of the measurement.
    QVERIFY2(ink(page, QRectF(0.1, 0.3, 0.8, 0.6)) > 0.03, qPrintable(QString::number(ink(page, QRectF(0.1, 0.3, 0.8, 0.6)))));
}

// Status 2 goes with a request that is wrong as written, such as a missing option or a bad value.
// Status 1 goes with a well-formed request that fails once the pack or the output folder is looked
// at.
void TestBookletTool::refusesWhatItCannotDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");

    // A pack that ships is used so that each row has just one thing wrong with it and the message
    // can be tied to that cause.
    const QString pack = shipped(QStringLiteral("cogat-l7"));
    QTest::newRow("no --out") << QStringList{pack} << 2 << "--out";
    QTest::newRow("unknown paper") << QStringList{pack, "--paper", "legal", "--out", "x.pdf"} << 2 << "letter or a4";
    QTest::newRow("no questions") << QStringList{pack, "--count", "0", "--out", "x.pdf"} << 2 << "--count";
    QTest::newRow("not a number") << QStringList{pack, "--count", "many", "--out", "x.pdf"} << 2 << "--count";
    QTest::newRow("unknown section") << QStringList{pack, "--sections", "juggling", "--out", "x.pdf"} << 1
                                     << "no section \"juggling\"";
    QTest::newRow("no such pack") << QStringList{pack + "-nosuch", "--out", "x.pdf"} << 1 << "pack.json";
    QTest::newRow("a folder that is not there")
        << QStringList{pack, "--out", "/nonexistent-folder/x.pdf"} << 1 << "Couldn't save the booklet to /nonexistent-folder/x.pdf";
}

void TestBookletTool::refusesWhatItCannotDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    const ProgramRun run = tool(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    // The name is relative, so it is looked up in this test's working directory. The check runs
    // for every row, and a stray x.pdf left there would fail them all.
    QVERIFY(!QFile::exists(QStringLiteral("x.pdf")));
}

void TestBookletTool::refusesABookletWithoutQuestions()
{
    // A section whose questions are all missing from the pack prints nothing at all.
    QTemporaryDir dir;
    writeFixturePack(dir.path(), {{QStringLiteral("q1"), QStringLiteral("s"), QStringLiteral("Which one?"),
                                   {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("A"), 3, QString(), 120}},
                     true);
    // This must come after the fixture pack is written, because it replaces that pack's items with
    // an empty list while pack.json stays as it was.
    writeBytes(dir.filePath(QStringLiteral("items.json")), "[]");
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    const ProgramRun run = tool({dir.path(), QStringLiteral("--out"), pdf});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("no questions")), qPrintable(run.err));
    QVERIFY(!QFile::exists(pdf));
}

// The moc output is included after this line because the class with Q_OBJECT is declared in a
// source file, where the slots' meta-object code can see it only by inclusion.
QTEST_MAIN(TestBookletTool)
#include "tst_booklet_tool.moc"
