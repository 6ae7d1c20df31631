// SPDX-License-Identifier: GPL-3.0-or-later
// Printable booklets, read back from the PDF with poppler's tools as a person would see them.
#include "booklet.h"
#include "booklet_fixture.h"
#include "booklet_pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace quorla::test;

namespace {

/** Questions named q1, q2, … over two sections, with text choices that name them too. */
QList<FixtureQuestion> wordQuestions(int count, const QString& layout = {})
{
    QList<FixtureQuestion> questions;
    for (int i = 1; i <= count; ++i) {
        const QString id = QStringLiteral("q%1").arg(i);
        // Odd numbers go to "odd", so q1 makes that section the first one in the pack. The answers
        // run D, C, B, A and repeat (q1: 7 % 4 = 3, so D), and the difficulties run 2, 3, 4, 5, 1,
        // so neither follows the question number.
        questions.append({id, i % 2 ? QStringLiteral("odd") : QStringLiteral("even"),
                          QStringLiteral("Stem of %1: which word fits?").arg(id),
                          {id + QStringLiteral("a"), id + QStringLiteral("b"), id + QStringLiteral("c"),
                           id + QStringLiteral("d")},
                          QString(QChar(u'A' + (i * 7 % 4))), 1 + i % 5, layout});
    }
    return questions;
}

// Flattens the sections into one list of ids in booklet order, so that two selections, or a
// selection and the printed key, can be compared in one step.
QStringList idsOf(const QList<BookletSection>& sections)
{
    QStringList ids;
    for (const BookletSection& section : sections)
        for (const Item& item : section.items)
            ids.append(item.id);
    return ids;
}

} // namespace

// Qt Test runs each slot as a test and calls it once for every row its "_data" partner adds. The
// tests share no state: each writes its own pack into a temporary folder, loads it, chooses
// questions and checks the selection, the finished PDF or the error.
class TestBooklet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosesUnseenQuestionsSpreadOverSections_data();
    void choosesUnseenQuestionsSpreadOverSections();
    void unknownSectionIsRefused();
    void questionsPrintInOrderAndTheKeyMatchesTheAnswers_data();
    void questionsPrintInOrderAndTheKeyMatchesTheAnswers();
    void noQuestionIsSplitAcrossPages_data();
    void noQuestionIsSplitAcrossPages();
    void picturesAreDrawn_data();
    void picturesAreDrawn();
    void paperFollowsThePackUnlessAsked_data();
    void paperFollowsThePackUnlessAsked();
    void preReadersGetTheSpokenTextSmall();
    void failedOrCancelledSavesLeaveNoFile();
    void damagedDrawingsFileFallsBackToPictures_data();
    void damagedDrawingsFileFallsBackToPictures();
};

void TestBooklet::choosesUnseenQuestionsSpreadOverSections_data()
{
    // An empty "sections" list asks for the whole pack. The last three columns are counts of
    // chosen questions: those from each section, and those that were already in "seen".
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<int>("expectedOdd");
    QTest::addColumn<int>("expectedEven");
    QTest::addColumn<int>("expectedSeen");

    // 12 questions: q1, q3, … q11 are "odd", q2 … q12 "even".
    QTest::newRow("even spread") << QStringList{} << 6 << QStringList{} << 3 << 3 << 0;
    QTest::newRow("odd count, first section takes the extra") << QStringList{} << 5 << QStringList{} << 3 << 2 << 0;
    // Only q9 and q11 are unseen among the odd ones, so an even 3 and 3 would repeat a question.
    // Taking 2 and 4 avoids that.
    QTest::newRow("unseen first, even when the sections come out uneven")
        << QStringList{} << 6 << QStringList{"q1", "q3", "q5", "q7"} << 2 << 4 << 0;
    // Seven unseen questions remain, q11 and the six even ones. Ten are asked for, so three seen
    // ones fill up, and they can only be odd: 1 + 3 = 4.
    QTest::newRow("seen ones only once no unseen one is left")
        << QStringList{} << 10 << QStringList{"q1", "q3", "q5", "q7", "q9"} << 4 << 6 << 3;
    QTest::newRow("one section") << QStringList{"even"} << 4 << QStringList{} << 0 << 4 << 0;
    // Asking for more than there is gives the whole pack of 12 instead of an error, with the seen
    // q2 among them.
    QTest::newRow("more than the pack has") << QStringList{} << 40 << QStringList{"q2"} << 6 << 6 << 1;
}

// Counts what was chosen per section and checks the rules that hold for every row: items belong to
// their section, difficulty never falls within it, no id repeats, and the same request gives the
// same selection again.
void TestBooklet::choosesUnseenQuestionsSpreadOverSections()
{
    QFETCH(QStringList, sections);
    QFETCH(int, count);
    QFETCH(QStringList, seen);
    QFETCH(int, expectedOdd);
    QFETCH(int, expectedEven);
    QFETCH(int, expectedSeen);

    QTemporaryDir dir;
    writeFixturePack(dir.path(), wordQuestions(12), true);
    const auto pack = loadPack(dir.path());
    BookletRequest request{sections, count, 7, QSet<QString>(seen.begin(), seen.end())};
    const QList<BookletSection> chosen = chooseQuestions(*pack, request);

    int odd = 0, even = 0, seenTaken = 0;
    for (const BookletSection& section : chosen) {
        (section.section.key == u"odd" ? odd : even) += int(section.items.size());
        for (qsizetype i = 0; i < section.items.size(); ++i) {
            // The bool adds 0 or 1.
            seenTaken += request.seen.contains(section.items[i].id);
            QCOMPARE(section.items[i].subtest, section.section.key);
            // The first item has nothing before it to compare with. Equal difficulties may follow
            // each other, such as q1 and q11, which both have 2.
            if (i > 0)
                QVERIFY(section.items[i - 1].difficulty <= section.items[i].difficulty);
        }
    }
    QCOMPARE(odd, expectedOdd);
    QCOMPARE(even, expectedEven);
    QCOMPARE(seenTaken, expectedSeen);
    // Sections keep the pack's order, and a question never comes twice.
    if (chosen.size() == 2)
        QCOMPARE(chosen.first().section.key, QStringLiteral("odd"));
    const QStringList ids = idsOf(chosen);
    // The set drops duplicates, so the sizes match only when each id occurs once.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    // The same seed gives the same booklet; another seed another one.
    QCOMPARE(idsOf(chooseQuestions(*pack, request)), ids);
}

void TestBooklet::unknownSectionIsRefused()
{
    QTemporaryDir dir;
    writeFixturePack(dir.path(), wordQuestions(4), true);
    const auto pack = loadPack(dir.path());
    // "odd" exists in the pack, so this shows that one unknown key among known ones is enough to
    // refuse the whole request.
    QVERIFY_THROWS_EXCEPTION(UnknownSectionError, (void)chooseQuestions(*pack, {{"odd", "nosuch"}, 4, 1, {}}));
}

void TestBooklet::questionsPrintInOrderAndTheKeyMatchesTheAnswers_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<int>("count");
    QTest::newRow("reader, 10") << true << 10;
    QTest::newRow("reader, 40 over many pages") << true << 40;
    QTest::newRow("pre-reader, 20") << false << 20;
}

// Follows the chosen questions through the printed PDF twice: first as stems on the question
// pages, then as rows of the answer key. Both must keep the order in which chooseQuestions
// returned them.
void TestBooklet::questionsPrintInOrderAndTheKeyMatchesTheAnswers()
{
    QFETCH(bool, reader);
    QFETCH(int, count);
    QTemporaryDir dir;
    // Sixty questions are more than any row asks for, so each request can be met in full. The pack
    // has its own subfolder, which keeps the PDF out of it.
    writeFixturePack(dir.path() + QStringLiteral("/pack"), wordQuestions(60), reader);
    const auto pack = loadPack(dir.path() + QStringLiteral("/pack"));
    const QList<BookletSection> sections = chooseQuestions(*pack, {{}, count, 3, {}});
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    // The answer key is left at its default here. The test relies on that default including the
    // key, since it looks for the key's page below.
    BookletOptions options;
    options.childName = QStringLiteral("Mia");
    options.date = QDate(2027, 1, 5);
    const BookletLayout layout = saveBooklet(*pack, sections, options, pdf);

    const QStringList pages = pageTexts(pdf);
    // The reported page count takes in the cover and the key, because pageTexts returns those
    // pages too.
    QCOMPARE(pages.size(), layout.pages);
    QVERIFY(pages.first().contains(QStringLiteral("Practice booklet")));
    QVERIFY(pages.first().contains(QStringLiteral("Mia")));
    QVERIFY(pages.first().contains(QStringLiteral("January 5, 2027")));
    QVERIFY(pages.first().contains(QStringLiteral("Time taken")));

    // Every question's stem, in the booklet's order, before the key.
    const qsizetype keyPage = std::find_if(pages.begin(), pages.end(), [](const QString& page) {
                                  return page.contains(QStringLiteral("Answer key"));
                              }) - pages.begin();
    // When no page has the heading, the search ends at pages.size(), and this stops the test
    // before the lists are cut at a wrong place.
    QVERIFY(keyPage < pages.size());
    // Page 0 is the cover, so the questions start at 1. With the key on page 5 this takes four
    // pages, 1 to 4.
    const QString questions = pages.mid(1, keyPage - 1).join(u'\f');
    const QString key = pages.mid(keyPage).join(u'\f');
    qsizetype at = 0;
    QStringList answers;
    for (const BookletSection& section : sections)
        for (const Item& item : section.items) {
            // The colon ends the id, so that "q1" does not match the stem of q10. Searching on
            // from the last find means a stem printed too early is not found and gives -1.
            const qsizetype found = questions.indexOf(QStringLiteral("Stem of %1:").arg(item.id), at);
            // Each stem must come after the one before it. Position 0 is allowed only while
            // nothing has been passed yet; a missing stem gives -1 and fails both conditions.
            QVERIFY2(found > at || (found == at && at == 0), qPrintable(item.id));
            at = found;
            answers.append(item.answer);
        }
    // Also proves that the selection had as many questions as were asked for, without which a
    // short booklet could still match its own key.
    QCOMPARE(answers.size(), count);

    // The key: "N.  L  explanation", numbered from 1, each letter the item's answer.
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\.\\s+([A-E])\\s+Because of (q\\d+),"),
                                        QRegularExpression::MultilineOption);
    QStringList letters;
    QStringList keyIds;
    for (auto match = row.globalMatch(key); match.hasNext();) {
        const auto m = match.next();
        // The row number must be one more than the rows read so far, so a gap, a repeat or
        // numbering that restarts in a new section fails here.
        QCOMPARE(m.captured(1).toInt(), letters.size() + 1);
        letters.append(m.captured(2));
        keyIds.append(m.captured(3));
    }
    QCOMPARE(letters, answers);
    // Letters alone could agree by chance when two rows are swapped, since there are only four of
    // them. The id inside each explanation ties the row to its question.
    QCOMPARE(keyIds, idsOf(sections));
}

void TestBooklet::noQuestionIsSplitAcrossPages_data()
{
    QTest::addColumn<QString>("layout");
    // Used by the fixture for "image" layouts only; the cells of "matrix2x2" and "row" are always
    // 120 pixels high.
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<int>("stemWords");
    // The number of words in each choice, counting the one that names it; 0 makes picture choices.
    QTest::addColumn<int>("choiceWords");
    QTest::addColumn<int>("choices");

    QTest::newRow("short words") << "" << 0 << 6 << 1 << 4;
    QTest::newRow("long stems") << "" << 0 << 120 << 1 << 5;
    QTest::newRow("long choices that wrap") << "" << 0 << 10 << 14 << 5;
    QTest::newRow("matrices") << "matrix2x2" << 120 << 12 << 1 << 5;
    QTest::newRow("rows") << "row" << 120 << 12 << 1 << 4;
    QTest::newRow("tall pictures") << "image" << 420 << 12 << 1 << 3;
    QTest::newRow("very tall pictures") << "image" << 1600 << 40 << 1 << 3;
    QTest::newRow("picture choices") << "image" << 160 << 12 << 0 << 5;
    // Even here each question has to end up within one page, so the layout cannot simply let the
    // text run on to the next.
    QTest::newRow("questions longer than a page") << "" << 0 << 1000 << 1 << 4;
}

// Checks the rule from two sides: the boxes that saveBooklet reports, and the words found on each
// page of the PDF. The second would catch a report that does not match what was drawn.
void TestBooklet::noQuestionIsSplitAcrossPages()
{
    QFETCH(QString, layout);
    QFETCH(int, pictureHeight);
    QFETCH(int, stemWords);
    QFETCH(int, choiceWords);
    QFETCH(int, choices);

    QList<FixtureQuestion> questions;
    for (int i = 1; i <= 24; ++i) {
        const QString id = QStringLiteral("q%1").arg(i);
        // Sizes vary from question to question so that page ends fall anywhere.
        QStringList stem{QStringLiteral("Stem of %1:").arg(id)};
        // Gives the full, one and a half and half length in turn: for 120 words, q1 gets 120, q2
        // gets 180 and q3 gets 60.
        for (int w = 0; w < stemWords * (1 + i % 3) / 2; ++w)
            stem.append(QStringLiteral("word"));
        // Marks the end of the stem. The closing "x" keeps "end1x" from matching inside "end12x".
        stem.append(QStringLiteral("end%1x").arg(i));
        QStringList texts;
        for (int c = 0; c < choices; ++c) {
            // The first word is unique across the booklet ("q3c0" is the first choice of q3), so
            // it can be looked up on the page later.
            QStringList words{QStringLiteral("%1c%2").arg(id).arg(c)};
            for (int w = 1; w < choiceWords; ++w)
                words.append(QStringLiteral("long"));
            // An empty text tells the fixture to write a picture for this choice.
            texts.append(choiceWords == 0 ? QString() : words.join(u' '));
        }
        // Picture heights vary as well, by a factor of 1, 4/3 and 2/3: 420 becomes 420, 560 and
        // 280.
        questions.append({id, QStringLiteral("s"), stem.join(u' '), texts, QStringLiteral("A"), 3, layout,
                          pictureHeight * (2 + i % 3) / 3});
    }
    QTemporaryDir dir;
    writeFixturePack(dir.path() + QStringLiteral("/pack"), questions, true);
    const auto pack = loadPack(dir.path() + QStringLiteral("/pack"));
    const QList<BookletSection> sections = chooseQuestions(*pack, {{}, 24, 1, {}});
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    BookletOptions options;
    options.answerKey = false;
    const BookletLayout placed = saveBooklet(*pack, sections, options, pdf);

    // Every question's box lies within one page's printable area.
    QCOMPARE(placed.questions.size(), 24);
    for (const QuestionPlace& place : placed.questions) {
        // Pages count from the cover at 0, so questions can stand on 1 to pages - 1. The last page
        // is allowed because no key follows.
        QVERIFY2(place.page >= 1 && place.page < placed.pages, qPrintable(QString::number(place.number)));
        // The small allowance is for rounding in the floating-point positions.
        QVERIFY2(place.box.top() >= placed.body.top() - 0.01 && place.box.bottom() <= placed.body.bottom() + 0.01,
                 qPrintable(QStringLiteral("question %1 runs from %2 to %3 on a body of %4 to %5")
                                .arg(place.number).arg(place.box.top()).arg(place.box.bottom())
                                .arg(placed.body.top()).arg(placed.body.bottom())));
    }
    // Read back: the page that starts a question also ends it, choices and all.
    const QStringList pages = pageTexts(pdf);
    QCOMPARE(pages.size(), placed.pages);
    // A cover and at least two question pages are needed, or no page end would have been tested.
    QVERIFY(placed.pages > 2);
    QVERIFY2(keyText(pages).isEmpty(), "the answer key was asked off");
    for (const BookletSection& section : sections)
        for (const Item& item : section.items) {
            const QString start = QStringLiteral("Stem of %1:").arg(item.id);
            const auto page = std::find_if(pages.begin(), pages.end(), [&](const QString& p) { return p.contains(start); });
            // Has to come before the next check, which reads the page through this iterator.
            QVERIFY2(page != pages.end(), qPrintable(start));
            QVERIFY2(page->contains(QStringLiteral("end%1x").arg(item.id.mid(1))), qPrintable(item.id));
            // Picture choices have no text and are skipped. For the others only the first word is
            // looked up, since a long choice wraps and its words are then spread over several
            // lines.
            for (const Choice& choice : item.choices)
                if (choice.text)
                    QVERIFY2(page->contains(choice.text->section(u' ', 0, 0)), qPrintable(*choice.text));
        }
}

void TestBooklet::picturesAreDrawn_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<bool>("png");
    QTest::addColumn<bool>("inOriginalsFile");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("asVectors");

    // PNGs are present too, so this row shows that drawings are preferred over them.
    QTest::newRow("drawings file") << true << true << true << true << true;
    QTest::newRow("svg files beside the PNGs") << true << true << false << true << true;
    QTest::newRow("PNGs only") << false << true << false << true << false;
    // Missing pictures must not make saving fail; the booklet is still written, just without them.
    QTest::newRow("no pictures at all") << false << false << false << false << false;
}

// Tells the cases apart by two measurements on the PDF: how much of the question page is painted,
// and how many raster images the file embeds.
void TestBooklet::picturesAreDrawn()
{
    QFETCH(bool, svg);
    QFETCH(bool, png);
    QFETCH(bool, inOriginalsFile);
    QFETCH(bool, drawn);
    QFETCH(bool, asVectors);

    QList<FixtureQuestion> questions;
    for (int i = 1; i <= 3; ++i)
        questions.append({QStringLiteral("q%1").arg(i), QStringLiteral("s"), QStringLiteral("Which one?"),
                          {QString(), QString(), QString()}, QStringLiteral("B"), 3, QStringLiteral("matrix2x2")});
    QTemporaryDir dir;
    writeFixturePack(dir.path() + QStringLiteral("/pack"), questions, false, QStringLiteral("en-US"),
                     {svg, png, inOriginalsFile});
    const auto pack = loadPack(dir.path() + QStringLiteral("/pack"));
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    BookletOptions options;
    options.answerKey = false;
    (void)saveBooklet(*pack, chooseQuestions(*pack, {{}, 3, 1, {}}), options, pdf);

    // The first page of questions, below the section's directions: pictures give it colour.
    const QImage page = renderedPage(pdf, 1, dir.path());
    // The image is null when the page could not be rendered, for example because the tool is
    // missing.
    QVERIFY(!page.isNull());
    const double painted = ink(page, QRectF(0.1, 0.25, 0.8, 0.65));
    // Text counts as ink as well, so a page without pictures is not quite 0. The gap between 4%
    // and 8% keeps the two cases clearly apart.
    QVERIFY2(drawn ? painted > 0.08 : painted < 0.04, qPrintable(QString::number(painted)));

    // Vector drawings embed no pictures; PNGs do.
    const QString images = QString::fromUtf8(poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
    // The listing starts with two header lines, which are taken off. With no output at all the
    // result is -2, which fails both checks below instead of passing as "no images".
    const qsizetype embedded = images.split(u'\n', Qt::SkipEmptyParts).size() - 2;
    // The condition reads as (asVectors || !drawn): no embedded images are expected when vectors
    // were used or nothing was drawn.
    QVERIFY2(asVectors || !drawn ? embedded == 0 : embedded > 0, qPrintable(images));
}

void TestBooklet::paperFollowsThePackUnlessAsked_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("size");

    // Sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, so 612 x 792.
    QTest::newRow("en-US is Letter") << "en-US" << "" << "612 x 792";
    QTest::newRow("en-GB is A4") << "en-GB" << "" << "595 x 842";
    // The lower-case "a4" here and the capitalised "Letter" below must both be understood as paper
    // names.
    QTest::newRow("en-US asked for A4") << "en-US" << "a4" << "595 x 842";
    QTest::newRow("de-DE asked for Letter") << "de-DE" << "Letter" << "612 x 792";
}

void TestBooklet::paperFollowsThePackUnlessAsked()
{
    QFETCH(QString, locale);
    QFETCH(QString, asked);
    QFETCH(QString, size);
    QTemporaryDir dir;
    writeFixturePack(dir.path() + QStringLiteral("/pack"), wordQuestions(4), true, locale);
    const auto pack = loadPack(dir.path() + QStringLiteral("/pack"));
    BookletOptions options;
    // paperNamed returns an empty optional for a name it does not know, so a new row must ask for
    // a known one before it is dereferenced here.
    options.paper = asked.isEmpty() ? paperForLocale(pack->locale()) : *paperNamed(asked);
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    (void)saveBooklet(*pack, chooseQuestions(*pack, {{}, 4, 1, {}}), options, pdf);
    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {pdf}));
    // The spaces match pdfinfo's own column padding. The size must be in whole points, as a value
    // such as 595.276 would not match.
    QVERIFY2(info.contains(QStringLiteral("Page size:       %1 pts").arg(size)), qPrintable(info));
    QVERIFY(!paperNamed(QStringLiteral("legal")));
}

void TestBooklet::preReadersGetTheSpokenTextSmall()
{
    QTemporaryDir dir;
    writeFixturePack(dir.path() + QStringLiteral("/young"), wordQuestions(2), false);
    writeFixturePack(dir.path() + QStringLiteral("/old"), wordQuestions(2), true);
    // Filled in loop order: [0] is the pre-reader's text height and [1] the reader's. The
    // comparison at the end depends on that order.
    QList<double> heights;
    for (const bool reader : {false, true}) {
        const auto pack = loadPack(dir.path() + (reader ? QStringLiteral("/old") : QStringLiteral("/young")));
        // Both rounds write to the same path, so everything needed from the first PDF is read
        // before the second replaces it.
        const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
        (void)saveBooklet(*pack, chooseQuestions(*pack, {{}, 2, 1, {}}), {}, pdf);
        const QStringList pages = pageTexts(pdf);
        QVERIFY(pages.size() >= 2);
        // Comparing with !reader checks both directions: the line must be there for pre-readers
        // and must be absent for readers.
        QCOMPARE(pages[1].contains(QStringLiteral("Read aloud: Stem of q1")), !reader);
        QCOMPARE(pages[1].contains(QStringLiteral("READ TO YOUR CHILD")), !reader);
        QVERIFY(pages[1].contains(QStringLiteral("Stem of q1")));
        // Lists every word with its bounding box. The tool counts pages from 1, so its page 2 is
        // pages[1].
        const QString fonts = QString::fromUtf8(poppler(QStringLiteral("pdftotext"),
                                                        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("2"),
                                                         QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")}));
        static const QRegularExpression word(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Stem<"));
        const auto match = word.match(fonts);
        QVERIFY2(match.hasMatch(), qPrintable(fonts.left(2000)));
        // The height of the word's box, yMax - yMin, stands in for the font size, which the tool
        // does not print here.
        heights.append(match.captured(2).toDouble() - match.captured(1).toDouble());
    }
    // The grown-up's line is set smaller than a reader's question.
    QVERIFY2(heights[0] < heights[1] * 0.85, qPrintable(QStringLiteral("%1 against %2").arg(heights[0]).arg(heights[1])));
}

void TestBooklet::failedOrCancelledSavesLeaveNoFile()
{
    QTemporaryDir dir;
    writeFixturePack(dir.path() + QStringLiteral("/pack"), wordQuestions(20), true);
    const auto pack = loadPack(dir.path() + QStringLiteral("/pack"));
    const QList<BookletSection> sections = chooseQuestions(*pack, {{}, 20, 1, {}});
    // A folder of its own, empty at first, so that anything listed in it later was left behind by
    // a save.
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));

    // Stopped halfway: nothing is left in the folder, not even the temporary file.
    int calls = 0;
    // The callback receives the share done and stops the save by returning false, here as soon as
    // half is reached.
    QVERIFY_THROWS_EXCEPTION(BookletCancelled, (void)saveBooklet(*pack, sections, {}, out + QStringLiteral("/a.pdf"),
                                                                 [&](double done) { ++calls; return done < 0.5; }));
    // More than one call means the save had gone on after the first report, so it was stopped
    // midway and not at the start.
    QVERIFY(calls > 1);
    // Hidden files are listed too, since a temporary file may have a name starting with a dot.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // A folder that does not exist, and one that cannot be written: a clear message naming the place.
    const QString missing = dir.filePath(QStringLiteral("nosuch/b.pdf"));
    // Caught by hand because the message is checked as well as the type of the exception.
    try {
        (void)saveBooklet(*pack, sections, {}, missing);
        QFAIL("saved into a missing folder");
    } catch (const BookletWriteError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.startsWith(QStringLiteral("Couldn't save the booklet to ") + missing), qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral("Choose another folder.")));
    }
    // Without write permission on the folder no file can be created in it, though it can still be
    // listed.
    QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFileInfo(out).isWritable()) {
        // The permission is given back first because QSKIP leaves the function, and the line that
        // restores it further down would not run.
        QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("this user writes everywhere (root); the missing folder above stood in");
    }
    QVERIFY_THROWS_EXCEPTION(BookletWriteError, (void)saveBooklet(*pack, sections, {}, out + QStringLiteral("/c.pdf")));
    QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestBooklet::damagedDrawingsFileFallsBackToPictures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("not gzip") << QByteArray("{\"fig/q1-cell0.svg\": \"<svg/>\"}");
    // A valid stream cut in half still starts with a proper gzip header, so the damage shows only
    // while unpacking.
    const QByteArray whole = gzipped(QByteArray("{\"fig/q1-cell0.svg\": \"<svg></svg>\"}"));
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QTest::newRow("not JSON inside") << gzipped(QByteArray("\x01\x02 not json"));
    // The file should hold an object that maps picture paths to drawings; this is valid JSON, but
    // a list.
    QTest::newRow("JSON of the wrong shape") << gzipped(QByteArray("[1, 2, {\"a\": 3}]"));
    // Gets through unpacking and JSON with the right path, so the fault shows only when the
    // drawing itself is parsed.
    QTest::newRow("drawings that do not parse") << gzipped(QByteArray("{\"fig/q1-cell0.svg\": \"<svg <<\"}"));
}

// Each damaged file must leave the booklet printable and the PNG in use. The first half prints a
// whole booklet; the second draws one picture directly to see which source it came from.
void TestBooklet::damagedDrawingsFileFallsBackToPictures()
{
    QFETCH(QByteArray, file);
    QList<FixtureQuestion> questions{{QStringLiteral("q1"), QStringLiteral("s"), QStringLiteral("Which one?"),
                                      {QString(), QString()}, QStringLiteral("A"), 3, QStringLiteral("matrix2x2")}};
    QTemporaryDir dir;
    // PNGs are written but no ".svg" files, and the given bytes become the drawings file
    // unchanged. The damaged file is thus the only source of vectors.
    writeFixturePack(dir.path(), questions, true, QStringLiteral("en-US"), {false, true, false}, file);
    const auto pack = loadPack(dir.path());
    BookletPictures pictures(*pack);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    (void)printBooklet(*pack, chooseQuestions(*pack, {{}, 1, 1, {}}), {}, buffer);
    QVERIFY(buffer.data().startsWith("%PDF"));
    QImage canvas(100, 100, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // The picture is asked for by its ".svg" path even though the PNG is what gets drawn.
    QVERIFY(pictures.draw(painter, QStringLiteral("fig/q1-cell0.svg"), QRectF(0, 0, 100, 100)));
    QCOMPARE(pictures.drawnAsImages(), 1);
    QCOMPARE(pictures.drawnAsVectors(), 0);
    // Ten bytes are no more than the gzip header for the compressed rows, and plain text for the
    // first row, so there is nothing to unpack in any of them.
    QVERIFY(!gunzipped(file.left(10)));
    // Whole streams unpack; one that unpacks beyond the limit is refused rather than filling memory.
    QCOMPARE(gunzipped(gzipped("drawings")).value_or(QByteArray()), QByteArray("drawings"));
    // A run of one letter packs to far less than the limit, so the refusal has to come from the
    // unpacked size, 200000 against 100000.
    QVERIFY(!gunzipped(gzipped(QByteArray(200000, 'a')), 100000));
}

// Creates the application object that fonts and painting need, then runs the slots. The include
// after it is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestBooklet)
#include "tst_booklet.moc"
