// SPDX-License-Identifier: GPL-3.0-or-later
#include "library_fixture.h"

#include <QTest>

#include <limits>

using namespace quorla;
using namespace fixtures;

namespace {

// Opens a pack library over a downloaded folder, a shipped folder, built-in fixture assets and a
// small HTTP server, and checks which source answers for a slug, what a catalogue refresh changes
// and how damaged input ends. A test first writes its files, then opens the library, because what
// is on disk at that moment decides what counts as installed or shipped. Work on the library comes
// back as tasks, and waitForTask() gives their result or throws their error. A library opened on
// deadBase() has no server to reach, so it depends on local files.
QString titleOf(PackLibrary& library, const QString& slug)
{
    // A pack that cannot be loaded throws out of here; a test never sees an empty title in its
    // place.
    return waitForTask(library.load(slug))->title();
}

} // namespace

// QtTest calls the private slots by name: initTestCase() once, init() before every test, and a
// slot ending in _data to fill the rows for its namesake.
class TestPackLibrary : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // init() deletes this folder and does not create it again, so a test that installs nothing
    // starts without it.
    QString m_installed;
    // Handed to openLibrary() only where shipped packs matter; without it the library has no
    // shipped source.
    QString m_shipped;

private Q_SLOTS:
    // Moves Qt's standard writable locations to test folders, so that the user's own data stays
    // out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test, and before each row of a data-driven one. The temporary folder lives
    // as long as the test object, so both subfolders must be emptied here; otherwise a cogat-l7
    // installed by one test would outrank the shipped or built-in one in the next.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_installed = m_dir.filePath("installed");
        m_shipped = m_dir.filePath("shipped");
        // Both paths must be set before this: a QDir made from an empty string is the current
        // directory, and that would be deleted instead.
        QDir(m_installed).removeRecursively();
        QDir(m_shipped).removeRecursively();
    }

    // Sets up one slug for each way a pack can be found or missed, then checks that installed(),
    // available(), has() and info() agree about it.
    void opensOverAssetsShippedAndInstalled()
    {
        // Shipped: cogat-l7 and cogat-l8 have folders, ccat-l8 is listed without one.
        writeFile(QDir(m_shipped).filePath("index.json"),
                  R"({"packs": [{"slug": "cogat-l7", "version": "s1"}, {"slug": "ccat-l8", "version": "s1"},
                                {"slug": "cogat-l8", "title": "Shipped 8", "version": "s1"}]})");
        writePack(QDir(m_shipped).filePath("cogat-l7"), "cogat-l7");
        writePack(QDir(m_shipped).filePath("cogat-l8"), "cogat-l8");
        // The version text has a space before the 4 and a line break after it. The map expected
        // below holds a plain "4", so the library has to trim what it reads.
        installPack(m_installed, "olsat-a", " 4\n", "Installed A");
        installPack(m_installed, "cogat-l7", "3", "Installed 7");
        // Left by an interrupted download, and a folder without a pack: both ignored.
        writePack(QDir(m_installed).filePath("olsat-b.tmp"), "olsat-b");
        writeFile(QDir(m_installed).filePath("nnat-c/.version"), "1");

        const auto library = openLibrary(m_installed, deadBase(), m_shipped);
        QCOMPARE(library->installed(), (QMap<QString, QString>{{"cogat-l7", "3"}, {"olsat-a", "4"}}));
        // The order is assets, then shipped, then installed, and a slug keeps its first place:
        // cogat-l7 is in all three sources and appears once, at the front.
        QCOMPARE(library->available(), (QStringList{"cogat-l7", "nnat-b", "cogat-l8", "olsat-a"}));
        QVERIFY(library->has("nnat-b"));
        QVERIFY(library->has("cogat-l8"));
        // An index entry is not enough: without a folder the shipped pack does not count as
        // present.
        QVERIFY(!library->has("ccat-l8"));
        QVERIFY(!library->has("olsat-b.tmp"));
        QVERIFY(!library->has("nnat-c"));
        QCOMPARE(library->info("cogat-l8")->title, QStringLiteral("Shipped 8"));
        QCOMPARE(library->info("nnat-b")->title, QStringLiteral("NNAT Level B (built in)"));
        // Version 3 is installed, yet info() gives the shipped index's s1: it describes the listed
        // pack, not the one on disk.
        QCOMPARE(library->info("cogat-l7")->version, QStringLiteral("s1"));
        QVERIFY(!library->info("olsat-a")); // installed, but listed nowhere
        // Opening alone never counts as reaching the server; that takes a refresh().
        QVERIFY(!library->catalogueReached());
    }

    // A bad shipped index must not stop the library from opening. olsat-b has a folder on disk and
    // is still left out, since a shipped pack counts only if its index entry was read.
    void damagedShippedIndexIsIgnored()
    {
        // The entry before the broken one is kept; the reading stops there.
        writeFile(QDir(m_shipped).filePath("index.json"),
                  R"({"packs": [{"slug": "olsat-a"}, {"slug": 5}, {"slug": "olsat-b"}]})");
        writePack(QDir(m_shipped).filePath("olsat-a"), "olsat-a");
        writePack(QDir(m_shipped).filePath("olsat-b"), "olsat-b");
        const auto library = openLibrary(m_installed, deadBase(), m_shipped);
        QCOMPARE(library->shippedPacks().slugs(), QStringList{"olsat-a"});
        QCOMPARE(library->available(), (QStringList{"cogat-l7", "nnat-b", "olsat-a"}));

        // Cut off before the first entry, so there is nothing to keep: the list is empty and
        // opening still succeeds.
        writeFile(QDir(m_shipped).filePath("index.json"), "{\"packs\": [");
        QVERIFY(openLibrary(m_installed, deadBase(), m_shipped)->shippedPacks().isEmpty());
    }

    // The asset index is the one listing open() cannot do without. Only std::exception is asked
    // for, so the test does not tie the failure to a type.
    void openFailsWithoutAssetsIndex()
    {
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 waitForTask(PackLibrary::open(QStringLiteral(":/nowhere"), std::nullopt,
                                                           m_installed, optionsFor(deadBase()))));
    }

    // One slug sits in all three sources under different titles, so the loaded title tells which
    // source won. Taking away the top source each time gives "Installed", then "Level 7 practice",
    // then "CogAT Level 7 (built in)".
    void installedBeatsShippedBeatsAssets()
    {
        writeFile(QDir(m_shipped).filePath("index.json"), R"({"packs": [{"slug": "cogat-l7"}]})");
        writePack(QDir(m_shipped).filePath("cogat-l7"), "cogat-l7");
        installPack(m_installed, "cogat-l7", "2", "Installed");

        const auto library = openLibrary(m_installed, deadBase(), m_shipped);
        // This load also leaves the pack with the library, so the load after remove() shows that a
        // removed pack is not handed out again.
        QCOMPARE(titleOf(*library, "cogat-l7"), QStringLiteral("Installed"));

        QSignalSpy changed(library.get(), &PackLibrary::changed);
        waitForTask(library->remove("cogat-l7"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("cogat-l7")));
        // Still present, because remove() takes away the installed copy and the shipped one shows
        // through.
        QVERIFY(library->has("cogat-l7"));
        QCOMPARE(titleOf(*library, "cogat-l7"), QStringLiteral("Level 7 practice"));

        const auto withoutShipped = openLibrary(m_installed, deadBase());
        QCOMPARE(titleOf(*withoutShipped, "cogat-l7"), QStringLiteral("CogAT Level 7 (built in)"));
    }

    // remove() concerns the installed folder alone. cogat-l7 is only in the assets and olsat-f is
    // nowhere; both calls end without an error and without changed(), so listeners are not woken
    // for nothing.
    void removeOfAssetOnlySlugDoesNothing()
    {
        const auto library = openLibrary(m_installed, deadBase());
        QSignalSpy changed(library.get(), &PackLibrary::changed);
        waitForTask(library->remove("cogat-l7"));
        waitForTask(library->remove("olsat-f"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(library->has("cogat-l7"));
        QCOMPARE(titleOf(*library, "cogat-l7"), QStringLiteral("CogAT Level 7 (built in)"));
    }

    // Both loads are started before either is awaited, and both must give the same object,
    // compared by pointer. A third load after them gets it too, so callers share one pack.
    void loadIsSharedAndFailuresStay()
    {
        installPack(m_installed, "olsat-a", "1", "Installed A");
        const auto library = openLibrary(m_installed, deadBase());
        auto first = library->load("olsat-a");
        auto second = library->load("olsat-a");
        const auto a = waitForTask(std::move(first));
        const auto b = waitForTask(std::move(second));
        QCOMPARE(a.get(), b.get());
        QCOMPARE(waitForTask(library->load("olsat-a")).get(), a.get());

        // Listed in the assets without files: the failure is kept for later callers.
        QVERIFY_THROWS_EXCEPTION(PackReadError, waitForTask(library->load("nnat-b")));
        QVERIFY_THROWS_EXCEPTION(PackReadError, waitForTask(library->load("nnat-b")));
        // Not local anywhere: the server is the last resort, and it is not there.
        QVERIFY_THROWS_EXCEPTION(NetworkError, waitForTask(library->load("ccat-l9")));
    }

    // Slugs follow no common pattern: cogat K gives the range l5-6, while nnat 4 and olsat 6 end
    // in a letter. Case counts for both inputs, so "CogAT" and "k" fail.
    void slugFor_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("slug"); // empty: fails

        QTest::newRow("cogat K") << "cogat" << "K" << "cogat-l5-6";
        QTest::newRow("ccat 8") << "ccat" << "8" << "ccat-l13-14";
        QTest::newRow("nnat 4") << "nnat" << "4" << "nnat-d";
        QTest::newRow("olsat 6") << "olsat" << "6" << "olsat-f";
        QTest::newRow("test name is exact") << "CogAT" << "K" << "";
        QTest::newRow("unknown grade") << "cogat" << "k" << "";
    }
    void slugFor()
    {
        QFETCH(QString, test);
        QFETCH(QString, grade);
        QFETCH(QString, slug);
        // slugFor() throws for a pair it does not know and does not return an empty slug; the
        // empty text is only this table's mark for such rows.
        if (slug.isEmpty())
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PackLibrary::slugFor(test, grade));
        else
            QCOMPARE(PackLibrary::slugFor(test, grade), slug);
    }

    // A megabyte is 1,000,000 bytes here, with one decimal below ten and none above. 9,960,000
    // bytes are 9.96, still below ten when the form is chosen, so the label is "10.0 MB" and not
    // "10 MB".
    void sizeLabel_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("label");
        QTest::newRow("small") << qint64(3'400'000) << "3.4 MB";
        QTest::newRow("rounds up to ten") << qint64(9'960'000) << "10.0 MB";
        QTest::newRow("large") << qint64(12'345'678) << "12 MB";
        QTest::newRow("nothing") << qint64(0) << "0.0 MB";
    }
    void sizeLabel()
    {
        QFETCH(qint64, bytes);
        PackInfo info;
        info.bytes = bytes;
        // QTEST fetches the expected value from the "label" column itself, so the column needs no
        // QFETCH.
        QTEST(info.size(), "label");
    }

    void catalogueEntries()
    {
        // Slug a comes twice: the later entry replaces the earlier one but keeps its place, so the
        // order is a, b. Keys the parser does not know, such as "draft" and "other", are passed
        // over.
        const PackIndex index = PackIndex::parse(R"({"packs": [
            {"slug": "a", "bytes": 12.9, "draft": "whatever", "extra": 1},
            {"slug": "b", "title": "B", "file": "b-2.zip", "format": 2.5},
            {"slug": "a", "title": "A again", "version": "7"}], "other": true})");
        QCOMPARE(index.slugs(), (QStringList{"a", "b"}));
        const PackInfo* a = index.find("a");
        QCOMPARE(a->title, QStringLiteral("A again"));
        QCOMPARE(a->file, QStringLiteral("a.zip"));
        // The second entry gives no size, and the 12.9 of the replaced one must not show through.
        QCOMPARE(a->bytes, 0);
        // A lone entry shows the defaults: the title is the slug, 12.9 bytes are cut to 12, and a
        // missing format is 1.
        const PackInfo first = PackIndex::parse(R"({"packs": [{"slug": "a", "bytes": 12.9}]})").entries().first();
        QCOMPARE(first.title, QStringLiteral("a"));
        QCOMPARE(first.bytes, 12);
        QCOMPARE(first.format, 1);
        QCOMPARE(index.find("b")->format, 2);
        QCOMPARE(index.find("b")->file, QStringLiteral("b-2.zip"));

        // Here one bad entry fails the whole parse, unlike in a shipped index, where the entries
        // before it are kept.
        for (const char* bad : {R"({"packs": [{"title": "no slug"}]})", R"({"packs": [{"slug": "a", "grade": 1}]})",
                                R"({"packs": {}})", R"([])", R"({"packs": [1]})", "nonsense"})
            QVERIFY_THROWS_EXCEPTION(std::exception, PackIndex::parse(bad));

        // Hostile catalogues fail as catalogues, never with an error of the JSON library.
        const QByteArray deep = "{\"packs\": " + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
        // The first input nests 100,000 lists, enough to exhaust the stack of code that recurses
        // once per level; the second holds a number beyond the largest double, about 1.8e308.
        for (const QByteArray& bad : {deep, QByteArray(R"({"packs": [{"slug": "a", "bytes": 1e999}]})")})
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, PackIndex::parse(bad));
        // A format too large for 64 bits is a newer format, not -1.
        QCOMPARE(PackIndex::parse(R"({"packs": [{"slug": "a", "format": 18446744073709551615}]})").find("a")->format,
                 std::numeric_limits<qint64>::max());
    }

    // Even the shortest entry, {"slug":"p0"}, takes 13 characters, so 200 of them need at least
    // 2600 bytes against a cap of 1000. The server counts as reached, but nothing of the answer is
    // used.
    void catalogueBodyIsCapped()
    {
        TestServer server;
        Json entries = Json::array();
        for (int i = 0; i < 200; ++i)
            entries.push_back(Json{{"slug", QStringLiteral("p%1").arg(i).toStdString()}});
        server.put("/packs/index.json", catalogueOf(entries));
        auto options = optionsFor(server.packsBase());
        // Must be set before open(), which is where the library gets its options.
        options.catalogueBytes = 1000;
        const auto library = waitForTask(PackLibrary::open(":/fixture", std::nullopt, m_installed, options));
        waitForTask(library->refresh());
        QVERIFY(library->catalogueReached());
        QVERIFY(library->catalogue().isEmpty());
        // A refused body must not be written as the cache either, or a later refresh would fall
        // back on it.
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("index.json")));
    }

    // A damaged installed pack is set aside and offered for download like a missing one.
    void damagedInstalledPackIsSetAside()
    {
        TestServer server;
        // The catalogue lists the version that is installed below, so refresh() has nothing to
        // update and the damage stays until load() meets it.
        server.put("/packs/index.json", catalogueOf(Json::array({Json{{"slug", "olsat-a"}, {"version", "1"}}})));
        installPack(m_installed, "olsat-a", "1", "Installed A");
        // Written after installPack(), so only the items are broken. has() is still true below:
        // the damage shows when the pack is loaded, not when the library opens.
        writeFile(QDir(m_installed).filePath("olsat-a/items.json"), QByteArray(100'000, '['));
        const auto library = openLibrary(m_installed, server.packsBase());
        waitForTask(library->refresh());
        QVERIFY(library->has("olsat-a"));
        QVERIFY(!library->canDownload("olsat-a"));

        QSignalSpy changed(library.get(), &PackLibrary::changed);
        // When the error arrives the folder has already been moved and changed() sent, so the
        // checks below need no further wait.
        QVERIFY_THROWS_EXCEPTION(PackReadError, waitForTask(library->load("olsat-a")));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!library->has("olsat-a"));
        QVERIFY(library->canDownload("olsat-a"));
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a")));
        QVERIFY(QFileInfo::exists(QDir(m_installed).filePath("olsat-a.damaged/items.json")));
        // The set-aside folder is never taken for a pack, not even after a restart.
        QVERIFY(openLibrary(m_installed, deadBase())->installed().isEmpty());
    }

    // Four libraries open in turn over one installed folder and share only its index.json: the
    // first writes it, the second reads it for want of a server, the third keeps it despite a bad
    // answer, and the fourth finds it gone. Each block needs the file as the one before left it,
    // so their order is fixed.
    void refreshFetchesCachesAndFallsBack()
    {
        TestServer server;
        const QByteArray catalogue = catalogueOf(Json::array({Json{{"slug", "olsat-a"}, {"version", "1"}},
                                                              Json{{"slug", "cogat-l7"}, {"version", "1"}}}));
        server.put("/packs/index.json", catalogue);
        {
            const auto library = openLibrary(m_installed, server.packsBase());
            QSignalSpy changed(library.get(), &PackLibrary::changed);
            waitForTask(library->refresh());
            QVERIFY(library->catalogueReached());
            QCOMPARE(changed.count(), 1);
            QCOMPARE(library->catalogue().slugs(), (QStringList{"olsat-a", "cogat-l7"}));
            // The cache holds the server's answer byte for byte.
            QCOMPARE(readFile(QDir(m_installed).filePath("index.json")), catalogue);
            QVERIFY(library->canDownload("olsat-a"));
            QVERIFY(!library->canDownload("cogat-l7")); // in the assets already
            QVERIFY(!library->canDownload("nnat-f"));
            // The catalogue entry has no title, so its slug stands in. The built-in title would
            // appear here if the assets were asked first.
            QCOMPARE(library->info("cogat-l7")->title, QStringLiteral("cogat-l7")); // catalogue first
        }
        {
            const auto offline = openLibrary(m_installed, deadBase());
            waitForTask(offline->refresh());
            QVERIFY(!offline->catalogueReached());
            QCOMPARE(offline->catalogue().slugs(), (QStringList{"olsat-a", "cogat-l7"}));
        }
        {
            // The server answers, but not with a catalogue: the cache stands in.
            server.put("/packs/index.json", "<html>");
            const auto library = openLibrary(m_installed, server.packsBase());
            waitForTask(library->refresh());
            // catalogueReached() says that the server answered, not that the answer was usable.
            QVERIFY(library->catalogueReached());
            QCOMPARE(library->catalogue().size(), 2);
        }
        QVERIFY(QFile::remove(QDir(m_installed).filePath("index.json")));
        {
            const auto offline = openLibrary(m_installed, deadBase());
            waitForTask(offline->refresh());
            QVERIFY(!offline->catalogueReached());
            QVERIFY(offline->catalogue().isEmpty());
        }
    }

    // A 404 counts as an answer: the server is reached and the catalogue is empty. A missing cache
    // is no error, but one that cannot be parsed makes refresh() throw.
    void refreshWithMissingCatalogueOrUnreadableCache()
    {
        TestServer server; // no catalogue: 404
        const auto library = openLibrary(m_installed, server.packsBase());
        waitForTask(library->refresh());
        QVERIFY(library->catalogueReached());
        QVERIFY(library->catalogue().isEmpty());

        // Written after the library opened and still noticed, so the cache is read during
        // refresh().
        writeFile(QDir(m_installed).filePath("index.json"), "{broken");
        QVERIFY_THROWS_EXCEPTION(std::exception, waitForTask(library->refresh()));
    }

    // The server waits 400 ms against a limit of 100 ms, so refresh() gives up and takes the
    // cache. The late answer is a valid empty catalogue; had it been used, olsat-c would be
    // missing.
    void catalogueTimeLimit()
    {
        TestServer server;
        server.handle("/packs/index.json", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            response.set_content(R"({"packs": []})", "application/json");
        });
        auto options = optionsFor(server.packsBase());
        options.catalogueLimit = std::chrono::milliseconds(100);
        const auto library = waitForTask(PackLibrary::open(":/fixture", std::nullopt, m_installed, options));
        writeFile(QDir(m_installed).filePath("index.json"), R"({"packs": [{"slug": "olsat-c"}]})");
        waitForTask(library->refresh());
        QCOMPARE(library->catalogue().slugs(), QStringList{"olsat-c"});
    }

    // Local packs against newer catalogue versions: updated, held back, or out of reach.
    void refreshKeepsLocalPacksUpToDate()
    {
        TestServer server;
        QTemporaryDir source;
        writePack(source.path(), "olsat-a");
        Json pack = packJson("olsat-a");
        pack["title"] = "Newer A";
        writeFile(QDir(source.path()).filePath("pack.json"), dump(pack));
        const QByteArray archiveA = zipFolder(source.path());
        // Overwrites the folder that olsat-a was zipped from, so that archive has to be made
        // before this line.
        writePack(source.path(), "cogat-l7");
        const QByteArray archive7 = zipFolder(source.path());
        server.put("/packs/olsat-a.zip", archiveA);
        server.put("/packs/cogat-l7.zip", archive7);
        // Version 9 is newer than the installed 1, but format 2 puts the pack under
        // needsNewerApp() and the installed copy stays.
        Json newerFormat = entryFor("olsat-b", "9", archiveA);
        newerFormat["format"] = 2;
        server.put("/packs/index.json",
                   catalogueOf(Json::array({entryFor("olsat-a", "2", archiveA), newerFormat,
                                            entryFor("cogat-l7", "2", archive7), entryFor("nnat-b", "1", archive7)})));
        installPack(m_installed, "olsat-a", "1", "Older A");
        installPack(m_installed, "olsat-b", "1", "Older B");

        const auto library = openLibrary(m_installed, server.packsBase());
        // Loads the old pack first, so that "Newer A" below also shows that an update replaces a
        // pack already loaded.
        QCOMPARE(titleOf(*library, "olsat-a"), QStringLiteral("Older A"));
        QStringList asked;
        // The info is taken by value because a coroutine may outlast the caller's object. The
        // capture lives in the lambda and not in the coroutine, so the lambda has to exist while
        // its task runs.
        library->setMayUpdate([&asked](PackInfo info) -> QCoro::Task<bool> {
            asked.append(info.slug);
            co_return info.slug != u"cogat-l7";
        });
        // Listeners must hear of the sets' final state, not only of the catalogue and the download.
        QSet<QString> lastSeenWaiting;
        connect(library.get(), &PackLibrary::changed, this, [&] { lastSeenWaiting = library->updateWaiting(); });
        waitForTask(library->refresh());

        // Holds what the last changed() saw; had the sets been filled after that signal, this
        // would still be empty.
        QCOMPARE(lastSeenWaiting, QSet<QString>{"cogat-l7"});
        // olsat-b is not asked about, since its format already rules it out.
        QCOMPARE(asked, (QStringList{"olsat-a", "cogat-l7"}));
        QCOMPARE(library->installed().value("olsat-a"), QStringLiteral("2"));
        QCOMPARE(titleOf(*library, "olsat-a"), QStringLiteral("Newer A"));
        QCOMPARE(library->needsNewerApp(), QSet<QString>{"olsat-b"});
        QCOMPARE(library->installed().value("olsat-b"), QStringLiteral("1"));
        QCOMPARE(library->updateWaiting(), QSet<QString>{"cogat-l7"});
        // The refusal comes before the download, so not a byte of cogat-l7 was fetched.
        QCOMPARE(server.hits("/packs/cogat-l7.zip"), 0);
        QCOMPARE(server.hits("/packs/olsat-a.zip"), 1);

        // Allowed now: the asset pack is downloaded into the installed folder, which then wins.
        library->setMayUpdate({});
        waitForTask(library->refresh());
        QVERIFY(library->updateWaiting().isEmpty());
        QCOMPARE(library->installed().value("cogat-l7"), QStringLiteral("2"));
        QCOMPARE(titleOf(*library, "cogat-l7"), QStringLiteral("Level 7 practice"));
        // Still one hit: olsat-a is at version 2 now, and the second refresh leaves it alone.
        QCOMPARE(server.hits("/packs/olsat-a.zip"), 1);
    }
};

// Makes a main() with a QCoreApplication, which gives the tasks an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestPackLibrary)
#include "tst_pack_library.moc"
