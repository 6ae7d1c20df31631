// SPDX-License-Identifier: GPL-3.0-or-later
// The content tool end to end: archive pack folders, serve them from 127.0.0.1, install them into
// an empty folder, and validate what arrived.
#include "pack_fixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace fixtures;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUORLA_CONTENT_TOOL), arguments);
    if (!process.waitForFinished(30'000))
        qFatal("quorla-content did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString text(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

} // namespace

class TestContentTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void archiveServeInstallValidate()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writePack(root.filePath("packs/olsat-a"), "olsat-a");
        writePack(root.filePath("packs/cogat-l7"), "cogat-l7");
        Json versioned = packJson("cogat-l7");
        versioned["version"] = "2026.1";
        writeFile(root.filePath("packs/cogat-l7/pack.json"), dump(versioned));
        writeFile(root.filePath("packs/notes/readme.txt"), "not a pack");

        Run run = runTool({"validate", root.filePath("packs/olsat-a"), root.filePath("packs/cogat-l7")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

        run = runTool({"archive", "--packs", root.filePath("packs"), "--out", root.filePath("server")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const Json index = Json::parse(readFile(root.filePath("server/index.json")).toStdString());
        QCOMPARE(int(index["packs"].size()), 2);
        const Json& seven = index["packs"][0];
        QCOMPARE(text(seven["slug"]), QStringLiteral("cogat-l7"));
        QCOMPARE(text(seven["title"]), QStringLiteral("Level 7 practice"));
        QCOMPARE(text(seven["grade"]), QStringLiteral("1"));
        QCOMPARE(text(seven["version"]), QStringLiteral("2026.1"));
        QCOMPARE(text(seven["format"]), QStringLiteral("1"));
        QCOMPARE(text(seven["file"]), QStringLiteral("cogat-l7.zip"));
        const QByteArray archive = readFile(root.filePath("server/cogat-l7.zip"));
        QCOMPARE(seven["bytes"].get<qint64>(), archive.size());
        QCOMPARE(text(seven["sha256"]), sha256(archive));
        QCOMPARE(text(index["packs"][1]["version"]), text(index["packs"][1]["sha256"]).left(12));

        // The same folders give the same archives, so an unchanged pack is never downloaded again.
        run = runTool({"archive", "--packs", root.filePath("packs"), "--out", root.filePath("again")});
        QCOMPARE(readFile(root.filePath("again/index.json")), readFile(root.filePath("server/index.json")));

        TestServer server;
        for (const char* name : {"index.json", "cogat-l7.zip", "olsat-a.zip"})
            server.put(std::string("/content/packs/") + name, readFile(root.filePath("server/") + name));
        const QString base = server.url("/content/packs").toString(); // without the final "/"
        run = runTool({"install", "olsat-a", "cogat-l7", "--base", base, "--into", root.filePath("installed")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains("olsat-a: 100%"), qPrintable(run.out));
        QVERIFY2(run.out.contains("cogat-l7: installed version 2026.1"), qPrintable(run.out));
        QCOMPARE(readFile(root.filePath("installed/cogat-l7/.version")), QByteArray("2026.1"));

        run = runTool({"validate", root.filePath("installed/olsat-a"), root.filePath("installed/cogat-l7")});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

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
        QFile::remove(root.filePath("bad/obj/dog.png"));
        writeFile(root.filePath("bad/obj/cat.png"), "<svg/>");
        writeFile(root.filePath("bad/images.json"), R"({"obj/dog.svg": [1, 1]})");
        Json pack = packJson("olsat-b");
        pack["sections"][0]["items"].push_back("ghost");
        writeFile(root.filePath("bad/pack.json"), dump(pack));
        writePack(root.filePath("broken"), "olsat-c");
        QFile::remove(root.filePath("broken/images.json"));
        // Pictures that are real PNGs but show a child nothing.
        writePack(root.filePath("blank"), "nnat-a");
        writeFile(root.filePath("blank/obj/cat.png"), transparentPng());
        writeFile(root.filePath("blank/obj/dog.png"), whitePng());

        const Run run = runTool({"validate", root.filePath("good"), root.filePath("bad"), root.filePath("broken"),
                                 root.filePath("blank")});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        const QString bad = root.filePath("bad") + ": ";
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
        QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts), (QStringList{
            "cogat-l13-14 (Grades 7–8)",
            "  number_puzzles: 2 items; keys A 1 B 1 (longest run 1); difficulty 1:1 5:1",
            "    operands: d1 2 d5 4 | all 3",
            "    steps: d1 1 d5 4 | all 2.5",
            "    unknowns: d1 1 d5 2 | all 1.5",
        }));
        QCOMPARE(runTool({"report", root.filePath("missing")}).status, 1);
    }

    void usageErrors()
    {
        QCOMPARE(runTool({}).status, 2);
        QCOMPARE(runTool({"frobnicate"}).status, 2);
        QCOMPARE(runTool({"archive", "--packs"}).status, 2);
        QCOMPARE(runTool({"install", "olsat-a", "--base", "http://127.0.0.1:1/"}).status, 2);
        QCOMPARE(runTool({"validate"}).status, 2);
    }
};

QTEST_GUILESS_MAIN(TestContentTool)
#include "tst_content_tool.moc"
