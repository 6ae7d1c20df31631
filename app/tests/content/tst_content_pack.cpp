// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_pack.h"
#include "pack_fixtures.h"
#include "wait_for.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTest>

#include <limits>

#include <sys/stat.h>

using namespace quorla;
using fixtures::Json;

namespace {

// Checks how a pack loads from a folder, from bundled resources and over HTTP, and what the loaded
// pack then answers. A typical test writes a valid pack into a temporary folder, changes a
// document or two and loads it through loadFolder(), or through loadFailure() when the error text
// is what matters. Both helpers block on the asynchronous load with waitForTask(). Together the
// cases draw the line between faults that fail the whole load, such as a broken items.json, and
// faults that are passed over, such as a broken audio.json.
std::shared_ptr<const ContentPack> loadFolder(const QString& folder)
{
    return quorla::waitForTask(ContentPack::load(std::make_shared<FilePackSource>(folder)));
}

/** The message of the exception the load throws, or an empty text when it succeeds. */
QString loadFailure(const std::shared_ptr<const PackSource>& source)
{
    // Every std::exception is turned into text, whatever its type. An exception with an empty
    // message would look like success, so callers check for a certain text or at least for a text
    // that is not empty.
    try {
        quorla::waitForTask(ContentPack::load(source));
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Applies a JSON patch to one document of the pack: null members are removed.
void patchDocument(const QString& folder, const QString& name, const QString& patch)
{
    const QString path = QDir(folder).filePath(name);
    Json document = Json::parse(fixtures::readFile(path).toStdString());
    const Json changes = Json::parse(patch.toStdString());
    // Only top-level members are patched, and a nested value replaces the old one as a whole. With
    // {"clips": null, "x": 1}, "clips" disappears and "x" is added.
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            document.erase(key);
        else
            document[key] = value;
    }
    fixtures::writeFile(path, fixtures::dump(document));
}

} // namespace

// Slots that write a pack do so in a temporary folder of their own, so no case depends on what
// another left behind or on the order they run in.
class TestContentPack : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderPackReadsEveryDocument()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        const auto pack = loadFolder(dir.path());

        QCOMPARE(pack->slug(), QStringLiteral("cogat-l7"));
        QCOMPARE(pack->title(), QStringLiteral("Level 7 practice"));
        QCOMPARE(pack->grade(), QStringLiteral("1"));
        // The fixture's pack.json has no locale, reader or draft member, so this and the next two
        // checks pin the defaults.
        QCOMPARE(pack->locale(), QStringLiteral("en-US"));
        QVERIFY(!pack->reader());
        QVERIFY(!pack->draft());
        QCOMPARE(pack->minutesPerSection(), std::optional<int>(10));
        QCOMPARE(pack->sections().size(), 1);
        const PackSection& section = pack->sections().first();
        QCOMPARE(section.key, QStringLiteral("picture_analogies"));
        QCOMPARE(section.battery, QStringLiteral("nonverbal"));
        QCOMPARE(section.measures, QStringLiteral("Seeing how things go together"));
        QCOMPARE(section.items, (QStringList{"a1", "a2"}));
        QCOMPARE(pack->items().size(), 2);
        QCOMPARE(pack->items().at(1).answer, QStringLiteral("B"));
        QCOMPARE(pack->sizeOf("obj/cat.svg"), QSizeF(100, 80));
        // The fixture lists three values for this picture; the surplus text after the two numbers
        // is ignored and the fraction is kept.
        QCOMPARE(pack->sizeOf("obj/dog.svg"), QSizeF(90.5, 60));
        QCOMPARE(pack->clips().value("look at the pictures."), QStringLiteral("audio/d1.mp3"));
        QCOMPARE(pack->photos(), QSet<QString>{"cat"});
        // The source describes a document by its full path, the form in which a person can find
        // the file an error speaks of.
        QCOMPARE(pack->source().describe("pack.json"), QDir(dir.path()).filePath("pack.json"));
    }

    // Lenient members and optional documents: what a pack looks like after small variations.
    void variations_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("patch"); // a JSON patch, or "delete" to remove the document
        QTest::addColumn<int>("clips");
        QTest::addColumn<int>("minutes"); // -1: none
        QTest::addColumn<bool>("reader");
        QTest::addColumn<bool>("draft");

        QTest::newRow("no audio.json") << "audio.json" << "delete" << 0 << 10 << false << false;
        // The extra member keeps the document a filled object after "clips" is removed, so this
        // row differs from a missing file.
        QTest::newRow("audio.json without clips") << "audio.json" << R"({"clips": null, "x": 1})" << 0 << 10 << false << false;
        QTest::newRow("clips not an object") << "audio.json" << R"({"clips": ["a"]})" << 0 << 10 << false << false;
        // The fraction is cut off, not rounded: 12.5 gives 12, where rounding half up would give
        // 13.
        QTest::newRow("minutes truncated") << "pack.json" << R"({"minutesPerSection": 12.5})" << 1 << 12 << false << false;
        QTest::newRow("minutes absent") << "pack.json" << R"({"minutesPerSection": null})" << 1 << -1 << false << false;
        // Neither the text "yes" nor the number 1 switches a flag on; the next row shows that the
        // JSON value true does.
        QTest::newRow("reader yes is not true") << "pack.json" << R"({"reader": "yes", "draft": 1})" << 1 << 10 << false << false;
        QTest::newRow("reader and draft true") << "pack.json" << R"({"reader": true, "draft": true})" << 1 << 10 << true << true;
    }
    void variations()
    {
        QFETCH(QString, document);
        QFETCH(QString, patch);
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        // The word "delete" is not JSON, so it has to be caught before patchDocument() would parse
        // it.
        if (patch == u"delete")
            QFile::remove(QDir(dir.path()).filePath(document));
        else
            patchDocument(dir.path(), document, patch);

        const auto pack = loadFolder(dir.path());
        // QTEST compares with the column of that name in the current row. Both sides need the same
        // type, hence the cast of the size to int.
        QTEST(int(pack->clips().size()), "clips");
        QTEST(pack->minutesPerSection().value_or(-1), "minutes");
        QTEST(pack->reader(), "reader");
        QTEST(pack->draft(), "draft");
    }

    // The clips are optional, so unreadable text here costs the pack its sound and nothing else.
    // The same fault in pack.json fails the load, as brokenPacksFail() shows.
    void audioThatIsNotJsonIsIgnored()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        fixtures::writeFile(QDir(dir.path()).filePath("audio.json"), "{not json");
        QVERIFY(loadFolder(dir.path())->clips().isEmpty());
    }

    // Whatever a hostile folder holds, the load ends in a PackReadError naming the document.
    void hostileDocumentsFailAsPackErrors_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QByteArray>("content");
        // The brackets balance, so this is well-formed JSON and only its depth of 100,000 can be
        // refused. A reader that calls itself once per level could exhaust the stack and crash
        // instead of throwing.
        const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
        QTest::newRow("pack.json nested too deep") << "pack.json" << deep;
        // The nesting hides in one member of an item that has its id, level, subtest, choices and
        // answer, so it is not a missing member that fails the load.
        QTest::newRow("items.json nested too deep inside an item")
            << "items.json"
            << QByteArray(R"([{"id": "a1", "level": "7", "subtest": "s", "choices": [], "answer": "A", "layout": )")
                   + deep + "}]";
        QTest::newRow("images.json nested too deep") << "images.json" << QByteArray("{\"a.svg\": ") + deep + "}";
        // The largest double is about 1.8e308, so 1e999 has no finite value, though its spelling
        // is correct JSON.
        QTest::newRow("size beyond a double") << "images.json" << QByteArray(R"({"a.svg": [1e999, 4]})");
        QTest::newRow("difficulty beyond a double")
            << "items.json" << QByteArray(R"([{"id": "a1", "level": "7", "subtest": "s", "choices": [],
                                              "answer": "A", "difficulty": -1e999}])");
        // "fifo" and "folder" are not written as content: the test body reads them as orders to
        // create a pipe or a folder at that path.
        QTest::newRow("items.json is a named pipe") << "items.json" << QByteArray("fifo");
        QTest::newRow("items.json is a folder") << "items.json" << QByteArray("folder");
    }
    void hostileDocumentsFailAsPackErrors()
    {
        QFETCH(QString, document);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        const QString path = QDir(dir.path()).filePath(document);
        // mkfifo() and mkpath() fail where a file of that name exists, so the valid document has
        // to go first.
        QFile::remove(path);
        if (content == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (content == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            fixtures::writeFile(path, content);
        // The load is called directly because loadFailure() accepts any std::exception, while here
        // the type counts as well: another exception would escape and fail the test.
        try {
            quorla::waitForTask(ContentPack::load(std::make_shared<FilePackSource>(dir.path())));
            QFAIL("the pack loaded");
        } catch (const PackReadError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(document), error.what());
        }
    }

    void hostileExtrasLeaveAPackUsable()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        fixtures::writeFile(QDir(dir.path()).filePath("audio.json"),
                            QByteArray("{\"clips\": ") + QByteArray(100'000, '{') + QByteArray(100'000, '}') + "}");
        // A time too large for 64 bits saturates; read as signed it would wrap to -1.
        patchDocument(dir.path(), QStringLiteral("pack.json"), QStringLiteral(R"({"minutesPerSection": 18446744073709551615})"));
        // The load succeeds in spite of both changes. The time, 2^64 - 1, is far above the largest
        // int and is held at that limit, 2147483647 where int has 32 bits.
        const auto pack = loadFolder(dir.path());
        QVERIFY(pack->clips().isEmpty());
        QCOMPARE(pack->minutesPerSection(), std::numeric_limits<int>::max());
    }

    void laterItemWithSameIdReplacesInPlace()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        Json items = fixtures::itemsJson();
        Json again = items[0];
        again["answer"] = "B";
        // The file now lists a1, a2, a1. The last entry brings the answer B but takes the place of
        // the first, so two items remain and a1 still leads.
        items.push_back(again);
        fixtures::writeFile(QDir(dir.path()).filePath("items.json"), fixtures::dump(items));

        const auto pack = loadFolder(dir.path());
        QCOMPARE(pack->items().size(), 2);
        QCOMPARE(pack->items().first().id, QStringLiteral("a1"));
        QCOMPARE(pack->items().first().answer, QStringLiteral("B"));
    }

    void sectionSkipsUnknownAndNonTextIds()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        Json pack = fixtures::packJson("cogat-l7");
        // Of the four entries, "nope" matches no item and 7 is not a text; both are dropped
        // without an error. The rest keep the order of the section, a2 before a1, and not that of
        // items.json.
        pack["sections"][0]["items"] = Json::parse(R"(["a2", "nope", 7, "a1"])");
        fixtures::writeFile(QDir(dir.path()).filePath("pack.json"), fixtures::dump(pack));

        const auto loaded = loadFolder(dir.path());
        const QList<Item> items = loaded->itemsOf(loaded->sections().first());
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].id, QStringLiteral("a2"));
        QCOMPARE(items[1].id, QStringLiteral("a1"));
    }

    // Every broken document fails the whole load with a message that names the file.
    void brokenPacksFail_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QByteArray>("content"); // empty: the file is deleted
        // What the message must contain: the document's name or, where the fault lies deeper, the
        // member or picture concerned.
        QTest::addColumn<QString>("mentions");

        QTest::newRow("no pack.json") << "pack.json" << QByteArray() << "pack.json";
        QTest::newRow("no items.json") << "items.json" << QByteArray() << "items.json";
        QTest::newRow("no images.json") << "images.json" << QByteArray() << "images.json";
        QTest::newRow("pack.json not JSON") << "pack.json" << QByteArray("{\"slug\":") << "pack.json";
        QTest::newRow("pack.json a list") << "pack.json" << QByteArray("[]") << "pack.json";
        QTest::newRow("items.json an object") << "items.json" << QByteArray("{}") << "items.json";
        QTest::newRow("images.json a list") << "images.json" << QByteArray("[]") << "images.json";
        // The picture's own name is expected here, so that the faulty entry can be found among
        // many sizes.
        QTest::newRow("size with one number") << "images.json" << QByteArray(R"({"a.svg": [3]})") << "a.svg";
        QTest::newRow("size not numbers") << "images.json" << QByteArray(R"({"a.svg": ["3", 4]})") << "a.svg";
        QTest::newRow("item not an object") << "items.json" << QByteArray("[1]") << "items.json";
        QTest::newRow("item without id") << "items.json"
            << QByteArray(R"([{"level": "7", "subtest": "x", "choices": [], "answer": "A"}])") << "\"id\"";
        QTest::newRow("item with bad choices") << "items.json"
            << QByteArray(R"([{"id": "x", "level": "7", "subtest": "x", "choices": {}, "answer": "A"}])") << "choices";
        // The byte C3 opens a two-byte UTF-8 sequence, which 28, an opening bracket, cannot
        // continue.
        QTest::newRow("items.json not UTF-8") << "items.json" << QByteArray("[\"\xC3\x28\"]") << "UTF-8";
        QTest::newRow("no slug") << "pack.json" << QByteArray(R"({"title": "t", "grade": "1", "sections": []})") << "slug";
        QTest::newRow("no sections") << "pack.json" << QByteArray(R"({"slug": "s", "title": "t", "grade": "1"})") << "sections";
        // The section has its other members and lacks just "measures", so no earlier complaint can
        // hide the one that is expected.
        QTest::newRow("section without measures") << "pack.json"
            << QByteArray(R"({"slug": "s", "title": "t", "grade": "1", "sections": [{"key": "k", "name": "n",
                 "battery": "verbal", "directions": "d", "items": []}]})") << "measures";
        QTest::newRow("photos not texts") << "pack.json"
            << QByteArray(R"({"slug": "s", "title": "t", "grade": "1", "sections": [], "photos": [1]})") << "photos";
    }
    void brokenPacksFail()
    {
        QFETCH(QString, document);
        QFETCH(QByteArray, content);
        QFETCH(QString, mentions);
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        const QString path = QDir(dir.path()).filePath(document);
        // Empty content stands for deletion, so a row in this table cannot describe a file that
        // exists but has no bytes.
        if (content.isEmpty())
            QFile::remove(path);
        else
            fixtures::writeFile(path, content);

        const QString message = loadFailure(std::make_shared<FilePackSource>(dir.path()));
        QVERIFY2(message.contains(mentions), qPrintable(message));
    }

    void pictures()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        const auto pack = loadFolder(dir.path());
        const QDir folder(dir.path());

        // A photo needs the folder "obj/", the ending ".svg" and a name from the pack's photo
        // list. The four refusals below each break this: a wrong ending, a wrong folder, a dog
        // that is not listed, and a name with nothing before the ending.
        QCOMPARE(pack->photoFor("obj/cat.svg"), std::optional(QUrl::fromLocalFile(folder.filePath("photo/cat.jpg"))));
        QCOMPARE(pack->photoFor("obj/cat.png"), std::nullopt);
        QCOMPARE(pack->photoFor("shapes/cat.svg"), std::nullopt);
        QCOMPARE(pack->photoFor("obj/dog.svg"), std::nullopt);
        QCOMPARE(pack->photoFor("obj/.svg"), std::nullopt);

        // Absent pictures are passed over, but at least one picture has to be there. So the empty
        // list and the list of two nullopt give false, the cat beside a nullopt gives true, and
        // the dog, which has no photo, spoils the last list.
        QVERIFY(!pack->allPhotos({}));
        QVERIFY(!pack->allPhotos({std::nullopt, std::nullopt}));
        QVERIFY(pack->allPhotos({QStringLiteral("obj/cat.svg"), std::nullopt}));
        QVERIFY(!pack->allPhotos({QStringLiteral("obj/cat.svg"), QStringLiteral("obj/dog.svg")}));

        // Items name an ".svg", and the file used is the ".png" beside it. Only the last ending is
        // exchanged: "a.svg.svg" becomes "a.svg.png", and a name that already ends in ".png"
        // stays.
        QCOMPARE(pack->image("obj/cat.svg"), QUrl::fromLocalFile(folder.filePath("obj/cat.png")));
        QCOMPARE(pack->describe("obj/a.svg.svg"), folder.filePath("obj/a.svg.png"));
        QCOMPARE(pack->describe("obj/a.png"), folder.filePath("obj/a.png"));
        // A picture that images.json does not list gets a size of 120 by 120 instead of an error.
        QCOMPARE(pack->sizeOf("obj/unknown.svg"), QSizeF(120, 120));
    }

    void bundledPackComesFromResources()
    {
        const auto pack = quorla::waitForTask(ContentPack::bundled(QStringLiteral(":/fixture"), QStringLiteral("cogat-l7")));
        QCOMPARE(pack->slug(), QStringLiteral("cogat-l7"));
        QVERIFY(!pack->reader());
        QCOMPARE(pack->items().size(), 1);
        QCOMPARE(pack->sizeOf("obj/sun.svg"), QSizeF(64, 64));
        const QUrl picture = pack->image("obj/sun.svg");
        // The picture comes as a "qrc:" URL, while QFile knows resources by a path that starts
        // with ":/". That is why the next check puts a colon before the URL's path.
        QCOMPARE(picture, QUrl("qrc:/fixture/assets/packs/cogat-l7/obj/sun.png"));
        QVERIFY(QFile::exists(u':' + picture.path()));
        QCOMPARE(pack->describe("obj/sun.svg"), QStringLiteral(":/fixture/assets/packs/cogat-l7/obj/sun.png"));

        // The bundle lacks this pack, and the message has to name the full resource path of the
        // first document looked for.
        const QString message = loadFailure(std::make_shared<AssetPackSource>(QStringLiteral(":/fixture"),
                                                                              QStringLiteral("assets/packs/nnat-b")));
        QVERIFY2(message.contains("assets/packs/nnat-b/pack.json"), qPrintable(message));
    }

    void networkPackComesFromServer()
    {
        QTemporaryDir dir;
        fixtures::writePack(dir.path(), QStringLiteral("cogat-l7"));
        fixtures::TestServer server;
        // Just the three required documents are served. The missing audio.json must not stop the
        // load, and the picture and photo addresses checked below are given out although the
        // server holds neither file.
        for (const char* name : {"pack.json", "items.json", "images.json"})
            server.put(std::string("/packs/cogat-l7/") + name, fixtures::readFile(QDir(dir.path()).filePath(name)));
        QNetworkAccessManager client;
        const QUrl base = server.url("/packs/cogat-l7/");

        const auto pack = quorla::waitForTask(ContentPack::load(std::make_shared<NetworkPackSource>(base, &client)));
        QCOMPARE(pack->items().size(), 2);
        QVERIFY(pack->clips().isEmpty()); // audio.json answered 404
        // Exactly one request: the 404 is taken as an answer and not tried again.
        QCOMPARE(server.hits("/packs/cogat-l7/audio.json"), 1);
        QCOMPARE(pack->image("obj/cat.svg"), server.url("/packs/cogat-l7/obj/cat.png"));
        QCOMPARE(pack->photoFor("obj/cat.svg"), std::optional(server.url("/packs/cogat-l7/photo/cat.jpg")));

        const QString missing = loadFailure(std::make_shared<NetworkPackSource>(server.url("/packs/nnat-a/"), &client));
        QCOMPARE(missing, QStringLiteral("404 for %1").arg(server.url("/packs/nnat-a/pack.json").toString()));

        // The table may change while the server runs. A new load with the same client has to fetch
        // the document again to notice the broken bytes.
        server.put("/packs/cogat-l7/items.json", "[\"\xC3\x28\"]");
        const QString badText = loadFailure(std::make_shared<NetworkPackSource>(base, &client));
        QVERIFY2(badText.contains("UTF-8"), qPrintable(badText));
    }

    void networkWithoutServerFails()
    {
        QNetworkAccessManager client;
        // A port nobody listens on: take one from a server that is gone again.
        QUrl base;
        {
            fixtures::TestServer gone;
            base = gone.url("/packs/x/");
        }
        // The wording comes from the network layer and may differ between systems, so it is enough
        // that there is a message.
        QVERIFY(!loadFailure(std::make_shared<NetworkPackSource>(base, &client)).isEmpty());
    }
};

// Waiting for tasks and network replies needs an event loop but no windows, so a core application
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestContentPack)
#include "tst_content_pack.moc"
