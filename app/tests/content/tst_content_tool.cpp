// SPDX-License-Identifier: GPL-3.0-or-later
// The content tool end to end: archive pack folders, serve them from 127.0.0.1, install them into
// an empty folder, and validate what arrived.
#include "pack_fixtures.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace fixtures;

namespace {

// These tests start the real content tool as a child process and look at its exit status, its two
// output streams and the files it writes. Each test builds small packs in a temporary folder,
// damages them where needed and compares the tool's words with the expected ones. The main path
// follows a pack from its folder through an archive and an index to a loopback server, then into
// an installed folder that is validated again. The others cover validation, the report with its
// check, archiving, usage errors and drawing a picture. Throughout, 0 means success, 1 a problem
// with the content or the work, and 2 a command line that makes no sense.
struct Run {
    // Stays at -1 for a process that did not exit normally, a value no expectation in these tests
    // uses, so a crash cannot pass for an expected failure.
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the tool ends and collects both streams afterwards. An empty working directory lets
// the tool inherit the one of this test.
Run runTool(const QStringList& arguments, const QString& workingDirectory = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(QUORLA_CONTENT_TOOL), arguments);
    // This also returns false when the program could not be started. qFatal ends the whole test
    // program, so a hanging tool stops the run after 30 seconds instead of failing a single test.
    if (!process.waitForFinished(30'000))
        qFatal("quorla-content did not finish");
    // The exit code means something only after a normal exit, so the exit status is asked first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Strings come back without their JSON quotes and other values as JSON writes them, so both 1 and
// "1" give the text 1 and one comparison serves either form.
QString text(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

} // namespace

class TestContentTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. It moves the standard paths of this process
    // to test locations, away from the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void archiveServeInstallValidate()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writePack(root.filePath("packs/olsat-a"), "olsat-a");
        writePack(root.filePath("packs/cogat-l7"), "cogat-l7");
        // One pack names its version and the other does not, so the index has to show both ways of
        // getting one.
        Json versioned = packJson("cogat-l7");
        versioned["version"] = "2026.1";
        writeFile(root.filePath("packs/cogat-l7/pack.json"), dump(versioned));
        // A folder beside the packs that has no pack.json. The count of two in the index below
        // shows that archiving passes over it.
        writeFile(root.filePath("packs/notes/readme.txt"), "not a pack");

        Run run = runTool({"validate", root.filePath("packs/olsat-a"), root.filePath("packs/cogat-l7")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

        run = runTool({"archive", "--packs", root.filePath("packs"), "--out", root.filePath("server")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const Json index = Json::parse(readFile(root.filePath("server/index.json")).toStdString());
        QCOMPARE(int(index["packs"].size()), 2);
        // olsat-a was written first, yet cogat-l7 is expected at the front: the index goes by slug
        // and not by the order of creation.
        const Json& seven = index["packs"][0];
        QCOMPARE(text(seven["slug"]), QStringLiteral("cogat-l7"));
        QCOMPARE(text(seven["title"]), QStringLiteral("Level 7 practice"));
        QCOMPARE(text(seven["grade"]), QStringLiteral("1"));
        QCOMPARE(text(seven["version"]), QStringLiteral("2026.1"));
        QCOMPARE(text(seven["format"]), QStringLiteral("1"));
        QCOMPARE(text(seven["file"]), QStringLiteral("cogat-l7.zip"));
        const QByteArray archive = readFile(root.filePath("server/cogat-l7.zip"));
        // Size and checksum are compared with the archive as it lies on disk, because a download
        // can only be checked against what the index promises.
        QCOMPARE(seven["bytes"].get<qint64>(), archive.size());
        QCOMPARE(text(seven["sha256"]), sha256(archive));
        // olsat-a names no version, so the first 12 characters of its archive's checksum stand in
        // for one. Changed content therefore gives a new version without anyone editing pack.json.
        QCOMPARE(text(index["packs"][1]["version"]), text(index["packs"][1]["sha256"]).left(12));

        // The same folders give the same archives, so an unchanged pack is never downloaded again.
        run = runTool({"archive", "--packs", root.filePath("packs"), "--out", root.filePath("again")});
        // Comparing the indexes is enough, since each entry carries the checksum of its archive:
        // one differing byte in a zip would show up here.
        QCOMPARE(readFile(root.filePath("again/index.json")), readFile(root.filePath("server/index.json")));

        TestServer server;
        // The names are served under the same path the base address below points to, and the index
        // has to be served along with the archives it lists.
        for (const char* name : {"index.json", "cogat-l7.zip", "olsat-a.zip"})
            server.put(std::string("/content/packs/") + name, readFile(root.filePath("server/") + name));
        // The missing slash matters because ordinary URL resolution would replace the last
        // segment: "index.json" against "/content/packs" gives "/content/index.json", which this
        // server does not have.
        const QString base = server.url("/content/packs").toString(); // without the final "/"
        run = runTool({"install", "olsat-a", "cogat-l7", "--base", base, "--into", root.filePath("installed")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains("olsat-a: 100%"), qPrintable(run.out));
        QVERIFY2(run.out.contains("cogat-l7: installed version 2026.1"), qPrintable(run.out));
        // The marker holds the bare version with no newline, so the comparison is byte for byte.
        QCOMPARE(readFile(root.filePath("installed/cogat-l7/.version")), QByteArray("2026.1"));

        run = runTool({"validate", root.filePath("installed/olsat-a"), root.filePath("installed/cogat-l7")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

        // The server still answers, but its index has no nnat-a. This is the failure of an unknown
        // pack, not of a lost connection.
        run = runTool({"install", "nnat-a", "--base", base, "--into", root.filePath("installed")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("nnat-a: This practice set is not available to download."), qPrintable(run.err));
    }

    void validateReportsEveryProblem()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writePack(root.filePath("good"), "olsat-a");
        writePack(root.filePath("bad"), "olsat-b");
        // Each picture is spoiled in its own way: dog.png is gone but keeps its size, while
        // cat.png is present with text that is no PNG and loses its size in images.json. That
        // accounts for three of the lines expected for this pack.
        QFile::remove(root.filePath("bad/obj/dog.png"));
        writeFile(root.filePath("bad/obj/cat.png"), "<svg/>");
        writeFile(root.filePath("bad/images.json"), R"({"obj/dog.svg": [1, 1]})");
        Json pack = packJson("olsat-b");
        pack["sections"][0]["items"].push_back("ghost");
        writeFile(root.filePath("bad/pack.json"), dump(pack));
        writePack(root.filePath("broken"), "olsat-c");
        // Without images.json the pack cannot be loaded at all, so a single line with the system's
        // reason is expected in place of a list of problems.
        QFile::remove(root.filePath("broken/images.json"));
        // Pictures that are real PNGs but show a child nothing.
        writePack(root.filePath("blank"), "nnat-a");
        writeFile(root.filePath("blank/obj/cat.png"), transparentPng());
        writeFile(root.filePath("blank/obj/dog.png"), whitePng());

        const Run run = runTool({"validate", root.filePath("good"), root.filePath("bad"), root.filePath("broken"),
                                 root.filePath("blank")});
        // One bad folder is enough for status 1, even though the good one is still reported as ok.
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        const QString bad = root.filePath("bad") + ": ";
        // The whole output is compared, so order counts: folders as given on the command line, and
        // within the bad one the section's problem before those of the pictures. The extra
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(lines, (QStringList{
            root.filePath("good") + ": ok",
            bad + "section \"picture_analogies\" lists item \"ghost\", which items.json does not have",
            bad + "item \"a1\" shows picture \"obj/cat.svg\", but " + root.filePath("bad/obj/cat.png") + " is not a PNG",
            bad + "item \"a1\" shows picture \"obj/cat.svg\", which has no size in images.json",
            bad + "item \"a1\" shows picture \"obj/dog.svg\", but " + root.filePath("bad/obj/dog.png") + " is missing",
            root.filePath("broken") + ": Cannot read " + root.filePath("broken/images.json")
                + ": No such file or directory",
            root.filePath("blank") + ": item \"a1\" shows picture \"obj/cat.svg\", but "
                + root.filePath("blank/obj/cat.png") + " is fully transparent",
            root.filePath("blank") + ": item \"a1\" shows picture \"obj/dog.svg\", but "
                + root.filePath("blank/obj/dog.png") + " is all one colour (#ffffffff)",
        }));
    }

    // The report reads the difficulty model's measures out of the items themselves.
    void reportShowsKeysAndMeasures()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writeFile(root.filePath("pack/pack.json"), R"({"slug": "cogat-l13-14", "title": "Level 13-14", "grade": "Grades 7–8",
            "sections": [{"key": "number_puzzles", "name": "Number Puzzles", "battery": "quantitative",
                          "directions": "Find the number.", "measures": "Balancing.", "items": ["p1", "p2"]}]})");
        writeFile(root.filePath("pack/items.json"), R"([
            {"id": "p1", "level": "13/14", "subtest": "number_puzzles", "difficulty": 1, "answer": "A",
             "choices": [{"id": "A", "text": "3"}, {"id": "B", "text": "4"}],
             "model": {"kind": "equation", "left": ["?", "+", "4"], "right": ["7"], "choices": [3, 4]}},
            {"id": "p2", "level": "13/14", "subtest": "number_puzzles", "difficulty": 5, "answer": "B",
             "choices": [{"id": "A", "text": "2"}, {"id": "B", "text": "3"}],
             "model": {"kind": "equation", "left": ["5", "×", "?", "−", "6"], "right": ["2", "×", "?", "+", "3"],
                       "choices": [2, 3]}}])");
        const Run run = runTool({"report", root.filePath("pack")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // The measures can be followed by hand. p1 reads ? + 4 = 7: three operands, one step, one
        // unknown. p2 reads 5 × ? − 6 = 2 × ? + 3: six operands, four steps, two unknowns. The
        // averages are 4.5, 2.5 and 1.5. The keys are 3 out of 3 and 4, then 3 out of 2 and 3, so
        // taking the smallest finds one key in two, the same 50% as a blind guess between two
        // choices.
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), (QStringList{
            "cogat-l13-14 (Grades 7–8)",
            "  number_puzzles: 2 items; keys A 1 B 1 (longest run 1); difficulty 1:1 5:1",
            "    without the question (blind guess 50%): middle 50% smallest 50% largest 50% hub 50%",
            "    operands: d1 3 d5 6 | all 4.5",
            "    steps: d1 1 d5 4 | all 2.5",
            "    unknowns: d1 1 d5 2 | all 1.5",
            "Worst section per policy that never reads the question:",
            "  middle: cogat-l13-14 number_puzzles: 50% (blind guess 50%)",
            "  smallest: cogat-l13-14 number_puzzles: 50% (blind guess 50%)",
            "  largest: cogat-l13-14 number_puzzles: 50% (blind guess 50%)",
            "  hub: cogat-l13-14 number_puzzles: 50% (blind guess 50%)",
        }));
        // With --check the report also passes judgement through its exit status, and shares equal
        // to a blind guess pass.
        QCOMPARE(runTool({"report", "--check", root.filePath("pack")}).status, 0);
        // A folder that does not exist is a failure of the work, status 1, and not a usage error.
        QCOMPARE(runTool({"report", root.filePath("missing")}).status, 1);

        // Both keys the smaller number: a child who always takes the smallest finds every key.
        QFile items(root.filePath("pack/items.json"));
        QVERIFY(items.open(QIODevice::ReadOnly));
        // The replacement relies on the exact spelling and spacing of the JSON written above. If
        // that text is reformatted, nothing is replaced, the pack stays balanced and the status
        // expected below is not reached.
        const QString smallest = QString::fromUtf8(items.readAll()).replace(QStringLiteral(R"("difficulty": 5, "answer": "B")"),
                                                                            QStringLiteral(R"("difficulty": 5, "answer": "A")"));
        items.close();
        writeFile(root.filePath("pack/items.json"), smallest.toUtf8());
        const Run check = runTool({"report", "--check", root.filePath("pack")});
        QCOMPARE(check.status, 1);
        // The keys are now 3 out of 3 and 4, and 2 out of 2 and 3, the smaller number both times:
        // two of two, or 100%.
        QVERIFY2(check.err.contains(QStringLiteral("the smallest finds the key in 100%")), qPrintable(check.err));

        // The keys even again, but an explanation puts "a" before stuff: read wrong, so the check fails on it.
        const QString article = QString(smallest).replace(QStringLiteral(R"("difficulty": 5, "answer": "A")"),
                                                 QStringLiteral(R"("difficulty": 5, "answer": "B",
             "explanation": {"text": "A crust is part of a bread. That is answer B."})"));
        writeFile(root.filePath("pack/items.json"), article.toUtf8());
        const Run articles = runTool({"report", "--check", root.filePath("pack")});
        QCOMPARE(articles.status, 1);
        QVERIFY2(articles.err.contains(QStringLiteral("p2: \"a bread\" in \"A crust is part of a bread. That is answer B.\"")),
                 qPrintable(articles.err));
        // Shows that the wording alone caused the failure: with the answer back at B the share of
        // the smallest is 50% again and must not be reported.
        QVERIFY2(!articles.err.contains(QStringLiteral("smallest")), qPrintable(articles.err));
        // The key the one value the others are slips from (doubled, one more), in the middle of
        // nothing: a child who takes the hub finds it.
        writeFile(root.filePath("pack/items.json"), R"([
            {"id": "p1", "level": "13/14", "subtest": "number_puzzles", "difficulty": 1, "answer": "C",
             "choices": [{"id": "A", "text": "12"}, {"id": "B", "text": "40"}, {"id": "C", "text": "6"}, {"id": "D", "text": "7"}],
             "model": {"kind": "equation", "left": ["?", "+", "4"], "right": ["10"], "choices": [12, 40, 6, 7]}}])");
        const Run hub = runTool({"report", "--check", root.filePath("pack")});
        QCOMPARE(hub.status, 1);
        // The key is 6, since 6 + 4 = 10; 12 is twice that and 7 is one more. The pack has only
        // this item, so finding its key makes 100%. As 6 is also the smallest of the choices, the
        // test looks for the hub's message alone and allows others beside it.
        QVERIFY2(hub.err.contains(QStringLiteral("the hub finds the key in 100%")), qPrintable(hub.err));
    }

    // A choice that is never the key gives the key away as much as one that always is: the child
    // rules it out. The check holds the figure policies to a blind guess from below as well.
    void reportCheckFindsAChoiceNeverTheKey()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writeFile(root.filePath("pack/pack.json"), R"({"slug": "cogat-l13-14", "title": "Level 13-14", "grade": "Grades 7–8",
            "sections": [{"key": "figure_matrices", "name": "Figure Matrices", "battery": "nonverbal",
                          "directions": "Find the figure.", "measures": "Rules.", "items": ["f1", "f2", "f3", "f4"]}]})");
        // f1: the key the centre of a star of changes; f2-f4: the key neither the centre nor the
        // one most unlike the others (D), so the odd one out is never the key.
        const auto item = [](const char* id, const char* answer, const char* figures) {
            // The placeholders are filled in a single call, so the inserted figures are not
            // searched again for further placeholders.
            return QStringLiteral(R"({"id": "%1", "level": "13/14", "subtest": "figure_matrices", "difficulty": 1, "answer": "%2",
                "choices": [{"id": "A", "text": "a"}, {"id": "B", "text": "b"}, {"id": "C", "text": "c"}, {"id": "D", "text": "d"}],
                "model": {"choices": %3}})")
                .arg(QLatin1String(id), QLatin1String(answer), QLatin1String(figures));
        };
        // Counting differing properties, A is one change away from each of the others: B and D by
        // shape, C by colour. C is two changes from both B and D, so A is the centre, and as the
        // key of f1 it is not the odd one out.
        const char* star = R"([{"shape": "circle", "colour": "red"}, {"shape": "square", "colour": "red"},
                                {"shape": "circle", "colour": "blue"}, {"shape": "star", "colour": "red"}])";
        // A is again one change from each of the others, a total of 3. D is one change from A but
        // two from B and from C, a total of 5, which makes it the odd one out. B and C total 4
        // each, so B as the key is neither.
        const char* row = R"([{"shape": "circle", "colour": "red"}, {"shape": "circle", "colour": "blue"},
                               {"shape": "circle", "colour": "green"}, {"shape": "square", "colour": "red"}])";
        // Only the key of f4 varies between the two runs, so any difference in the verdict comes
        // from that one answer.
        const auto write = [&](const char* lastAnswer) {
            writeFile(root.filePath("pack/items.json"),
                      (u'[' + item("f1", "A", star) + u',' + item("f2", "B", row) + u',' + item("f3", "B", row) + u','
                       + item("f4", lastAnswer, row) + u']')
                          .toUtf8());
        };
        write("B");
        const Run never = runTool({"report", "--check", root.filePath("pack")});
        QCOMPARE(never.status, 1);
        // Of the four keys A, B, B, B only the first is a centre, which is 25%, and none is an odd
        // one out, which is 0%. With four choices a blind guess finds 25%, so the second share is
        // flagged.
        QVERIFY2(never.out.contains(QStringLiteral("centre 25% odd one out 0% (TOO LOW)")), qPrintable(never.out));
        QVERIFY2(never.err.contains(QStringLiteral("the odd one out is the key in only 0% (blind guess 25%)")), qPrintable(never.err));
        QVERIFY2(never.out.contains(QStringLiteral("  odd one out: cogat-l13-14 figure_matrices: 0% (blind guess 25%)")), qPrintable(never.out));
        // The last key the odd one out: each policy finds a blind guess's share.
        write("D");
        const Run fair = runTool({"report", "--check", root.filePath("pack")});
        QVERIFY2(fair.status == 0, qPrintable(fair.out + fair.err));
        // The keys are now A, B, B, D: one centre and one odd one out in four. The line break
        // right after 25% matters, because it rules out a flag behind the number.
        QVERIFY2(fair.out.contains(QStringLiteral("centre 25% odd one out 25%\n")), qPrintable(fair.out));
    }

    void validateChecksWhatAChildNeeds()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writePack(root.filePath("odd"), "olsat-a");
        // Only the slug inside pack.json is bad; the folder keeps a plain name, so the complaint
        // must come from reading the file.
        Json pack = packJson("../olsat-a");
        pack["minutesPerSection"] = -5;
        writeFile(root.filePath("odd/pack.json"), dump(pack));
        Json items = itemsJson();
        // The second choice of a1 takes the id of the first, which leaves the answer "A" pointing
        // at two choices.
        items[0]["choices"][1]["id"] = "A";
        items[0]["assets"].push_back("../../secret.svg");
        items[1]["answer"] = "C";
        // This item is appended whole, with an empty list of choices, so the two items already
        // there keep their own problems.
        items.push_back(Json::parse(R"({"id": "a3", "level": "7", "subtest": "s", "choices": [], "answer": "A"})"));
        writeFile(root.filePath("odd/items.json"), dump(items));
        writePack(root.filePath("empty"), "olsat-b");
        Json noSections = packJson("olsat-b");
        // An empty list and not a missing key: the file still parses, but there is nothing in it
        // to practise.
        noSections["sections"] = Json::array();
        writeFile(root.filePath("empty/pack.json"), dump(noSections));

        const Run run = runTool({"validate", root.filePath("odd"), root.filePath("empty")});
        QCOMPARE(run.status, 1);
        const QString odd = root.filePath("odd") + ": ";
        // Unlike the exact list in the test above, this asks only that each line is there, in any
        // order and with others allowed. Splitting first means a whole line must match and not
        // just a part of it. On failure the wanted line is printed above the full output.
        for (const QString& line : {
                 odd + "the slug \"../olsat-a\" is not a plain name (letters, digits, \"_\" and \"-\")",
                 odd + "\"minutesPerSection\" is -5; a timed section needs at least a minute",
                 odd + "item \"a1\" has two choices with the id \"A\"",
                 odd + "item \"a2\" has the answer \"C\", which is not one of its choices",
                 odd + "item \"a3\" has no choices",
                 odd + "item \"a1\" names the file \"../../secret.svg\", which is outside the pack",
                 root.filePath("empty") + ": pack.json has no sections, so there is nothing to practise"})
            QVERIFY2(run.out.split(u'\n').contains(line), qPrintable(line + "\n---\n" + run.out));
    }

    // Pipes and devices where files belong: validate says so at once instead of waiting for ever
    // or reading until the memory runs out.
    void validateRefusesFilesThatAreNotFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("items.json a named pipe") << "items.json" << "fifo";
        // This device delivers zero bytes without end, so reading to the end of the file would
        // never finish.
        QTest::newRow("items.json the endless device") << "items.json" << "zero";
        QTest::newRow("a picture a named pipe") << "obj/cat.png" << "fifo";
    }
    void validateRefusesFilesThatAreNotFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QDir root(dir.path());
        writePack(root.filePath("pack"), "olsat-a");
        const QString path = root.filePath("pack/" + name);
        // The regular file has to go first, since neither the pipe nor the link can be created
        // under a name that is taken.
        QFile::remove(path);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here. If the
        // tool opened it that way, the time limit in runTool would end the test program.
        const Run run = runTool({"validate", root.filePath("pack")});
        QCOMPARE(run.status, 1);
        // Two wordings are accepted because the file is named in two kinds of message: at the head
        // of the line for a JSON file, and inside the sentence about an item for a picture.
        QVERIFY2(run.out.contains(path + ": it is not a regular file") || run.out.contains(path + " is not a regular file"),
                 qPrintable(run.out));
    }

    void archiveTakesRelativeFoldersAndRefusesLinks()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writePack(root.filePath("packs/olsat-a"), "olsat-a");
        // Both folders are relative and are resolved against the working directory passed as the
        // last argument, not against that of the test.
        Run run = runTool({"archive", "--packs", "packs", "--out", "server"}, root.path());
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        // A zip keeps the names of its entries uncompressed, so the raw bytes can be searched for
        // the path without unpacking.
        QVERIFY(readFile(root.filePath("server/olsat-a.zip")).contains("obj/cat.png"));

        writePack(root.filePath("packs/olsat-b"), "olsat-b");
        writeFile(root.filePath("outside.txt"), "private");
        // The link looks like one more picture of the pack but leads to a file outside it, whose
        // content would otherwise end up in the archive.
        QVERIFY(QFile::link(root.filePath("outside.txt"), root.filePath("packs/olsat-b/obj/notes.png")));
        run = runTool({"archive", "--packs", "packs", "--out", "server"}, root.path());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("obj/notes.png is a symbolic link"), qPrintable(run.err));
        // Only the archive of the refused pack is looked for, because olsat-a.zip is still in the
        // folder from the first run.
        QVERIFY(!QFileInfo::exists(root.filePath("server/olsat-b.zip")));
    }

    // In turn: no command, an unknown command, an option without its value, an install without a
    // target folder, a validation without a pack and a colour that cannot be read. The status must
    // be 2 each time, which sets these apart from work that was tried and failed.
    void usageErrors()
    {
        QCOMPARE(runTool({}).status, 2);
        QCOMPARE(runTool({"frobnicate"}).status, 2);
        QCOMPARE(runTool({"archive", "--packs"}).status, 2);
        // The missing --into has to be noticed before the address is contacted; a failed download
        // would end with status 1.
        QCOMPARE(runTool({"install", "olsat-a", "--base", "http://127.0.0.1:1/"}).status, 2);
        QCOMPARE(runTool({"validate"}).status, 2);
        QCOMPARE(runTool({"render", "in.svg", "out.png", "--width", "64", "--disc", "not-a-colour"}).status, 2);
    }

    void renderCutsAPictureRoundOverADisc()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        // A square drawn to its very corners: only the disc's circle of it may remain.
        writeFile(root.filePath("square.svg"),
                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                  "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
                  "<rect x='40' y='0' width='20' height='100' fill='#0000ff'/></svg>");
        // At 64 pixels for 100 units the scale is 0.64, so the blue stripe from 40 to 60 lands on
        // about 25.6 to 38.4. The drawing is opaque and covers the disc, so the disc's own colour
        // does not appear in the checks.
        Run run = runTool({"render", root.filePath("square.svg"), root.filePath("square.png"), "--width", "64",
                           "--disc", "#7FC8B2"});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QImage round(root.filePath("square.png"));
        QCOMPARE(round.size(), QSize(64, 64));
        // The corners lie about 44.5 pixels from the middle, well outside a circle of radius 32,
        // so they must be fully transparent.
        QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(round.pixel(63, 63)), 0);
        QCOMPARE(round.pixelColor(10, 32), QColor("#ff0000"));
        // Column 32 lies in the blue stripe and row 2 just under the top of the circle, so this
        // also shows that the circle reaches almost to the edge of the image.
        QCOMPARE(round.pixelColor(32, 2), QColor("#0000ff"));
        // The circle's edge is smoothed, not cut to whole pixels.
        bool smoothed = false;
        // Walks the left half of row 10 until it meets a partly covered pixel. For a circle of
        // radius 32 the edge crosses this row near x = 8.3, so a pixel there should be neither
        // empty nor full.
        for (int x = 0; x < 32 && !smoothed; ++x)
            smoothed = qAlpha(round.pixel(x, 10)) > 0 && qAlpha(round.pixel(x, 10)) < 255;
        QVERIFY(smoothed);

        // The same picture without a disc keeps its red corner, which shows that the round cut
        // comes from that option and not from drawing as such.
        run = runTool({"render", root.filePath("square.svg"), root.filePath("plain.png"), "--width", "64"});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QCOMPARE(QImage(root.filePath("plain.png")).pixelColor(0, 0), QColor("#ff0000"));
    }
};

// A core application is enough because QImage works without a window system, so these tests need
// no display.
QTEST_GUILESS_MAIN(TestContentTool)
#include "tst_content_tool.moc"
