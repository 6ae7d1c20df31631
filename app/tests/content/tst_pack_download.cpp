// SPDX-License-Identifier: GPL-3.0-or-later
#include "library_fixture.h"

#include <QTest>

#include <algorithm>

#include <sys/stat.h>

using namespace quorla;
using namespace fixtures;

namespace {

// Runs pack downloads end to end against a local web server, from reading the catalogue to an
// installed folder. A test typically puts an archive and a catalogue on m_server, opens a library
// over m_installed, refreshes it, and then compares the text from downloadFailure, where an empty
// string means success. The server's hit counts show how often the library asked, and the folder
// shows what it left behind. The catalogue must be in place before the refresh, because a refresh
// also tries to update a pack that is already installed. The last tests check the progress label
// and the entry name rules without a download.
const QString damaged = QStringLiteral("The download was damaged. Please try again.");
// Expected when the transfer itself breaks: cut, too slow, silent or refused. An HTTP error status
// has its own text with the number in it.
const QString offline = QStringLiteral("Couldn't download. Check the internet connection and try again.");

// Writes a pack to a temporary folder and reads four of its files into memory, so the entries
// outlive the folder. pack.json must stay first: unsafeArchivesAreDamaged removes the first entry
// to get an archive without it.
QList<ZipEntry> entriesOfPack(const QString& slug)
{
    QTemporaryDir dir;
    writePack(dir.path(), slug);
    QList<ZipEntry> entries;
    for (const char* name : {"pack.json", "items.json", "images.json", "obj/cat.png"})
        entries.append({name, readFile(QDir(dir.path()).filePath(name)), {}, {}});
    return entries;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each row of a _data slot to the slot of the
// same name. The helpers stay outside that section so that they are not run as tests.
class TestPackDownload : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // A folder inside m_dir, not m_dir itself, so that something written one level too high still
    // lands where the tests can look for it.
    QString m_installed;
    std::unique_ptr<TestServer> m_server;

    /** Serves the archive and a catalogue that lists it; the library has read that catalogue. */
    std::unique_ptr<PackLibrary> libraryServing(const QString& slug, const QByteArray& archive,
                                                const QString& version = QStringLiteral("2"))
    {
        // entryFor works from the same bytes that are served, so size and digest agree. Tests of a
        // mismatch replace the archive after this helper has returned.
        m_server->put("/packs/" + slug.toStdString() + ".zip", archive);
        m_server->put("/packs/index.json", catalogueOf(Json::array({entryFor(slug, version, archive)})));
        auto library = openLibrary(m_installed, m_server->packsBase());
        // If an older version is installed, this refresh already tries the update and swallows its
        // failure. A later downloadFailure is then the second attempt.
        waitForTask(library->refresh());
        return library;
    }

    // Expects version 1 to have been installed by the test beforehand. Checks both the library's
    // own view and the disk, and that a failed attempt leaves neither its .tmp folder nor a
    // progress entry behind.
    void verifyOldPackUntouched(PackLibrary& library)
    {
        QCOMPARE(library.installed().value("olsat-a"), QStringLiteral("1"));
        QCOMPARE(readFile(QDir(m_installed).filePath("olsat-a/.version")), QByteArray("1"));
        QVERIFY(QFileInfo::exists(QDir(m_installed).filePath("olsat-a/items.json")));
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a.tmp")));
        QVERIFY(library.downloadProgress().isEmpty());
    }

private Q_SLOTS:
    // Points QStandardPaths at test locations, so the user's real data and cache folders are left
    // alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before every test and every data row. m_dir lasts as long as the test object, so the
    // installed folder has to be emptied here, and a new server starts its hit counts at zero.
    void init()
    {
        m_installed = m_dir.filePath("installed");
        QDir(m_installed).removeRecursively();
        m_server = std::make_unique<TestServer>();
    }
    // The libraries are locals of the test function and are gone by now, so none outlives the
    // server it talks to.
    void cleanup() { m_server.reset(); }

    void installsAndReportsProgress()
    {
        QTemporaryDir source;
        writePack(source.path(), "olsat-a");
        // Big enough to arrive in several pieces.
        writeFile(QDir(source.path()).filePath("obj/big.png"), QByteArray(3'000'000, 'x') + "end");
        const QByteArray archive = zipFolder(source.path());
        const auto library = libraryServing("olsat-a", archive, "7");
        QVERIFY(library->canDownload("olsat-a"));

        QList<double> seen;
        // Samples are taken only while the pack has a progress entry. The signal that announces
        // its removal would otherwise add a default 0.0 after the 1.0 and break both the last
        // value and the order.
        connect(library.get(), &PackLibrary::changed, this, [&] {
            if (library->downloadProgress().contains("olsat-a"))
                seen.append(library->downloadProgress().value("olsat-a"));
        });
        QCOMPARE(downloadFailure(*library, "olsat-a"), QString());

        QVERIFY(seen.size() >= 2);
        QCOMPARE(seen.first(), 0.0);
        QCOMPARE(seen.last(), 1.0);
        // Equal neighbours pass, a step backwards does not.
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        QVERIFY(library->downloadProgress().isEmpty());
        QCOMPARE(library->installed().value("olsat-a"), QStringLiteral("7"));
        QCOMPARE(readFile(QDir(m_installed).filePath("olsat-a/.version")), QByteArray("7"));
        // 3,000,000 bytes plus the three of "end": a lost last piece would show in the size.
        QCOMPARE(readFile(QDir(m_installed).filePath("olsat-a/obj/big.png")).size(), 3'000'003);
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a.tmp")));
        QVERIFY(library->has("olsat-a"));
        // With version 7 both installed and listed there is nothing newer to offer. Calling
        // download() would still fetch the archive again, as concurrentCallsShareOneDownload
        // shows.
        QVERIFY(!library->canDownload("olsat-a"));
        QCOMPARE(waitForTask(library->load("olsat-a"))->slug(), QStringLiteral("olsat-a"));

        // The library reopened over the same folder finds the pack again.
        const auto reopened = openLibrary(m_installed, m_server->packsBase());
        QCOMPARE(reopened->installed().value("olsat-a"), QStringLiteral("7"));
    }

    void concurrentCallsShareOneDownload()
    {
        const auto library = libraryServing("olsat-a", zipOf(entriesOfPack("olsat-a")));
        // Both calls are made before either is awaited, so the second one finds the first still
        // under way. Awaiting in between would give two requests, as the third call below does.
        auto first = library->download("olsat-a");
        auto second = library->download("olsat-a");
        waitForTask(std::move(first));
        waitForTask(std::move(second));
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 1);
        QCOMPARE(library->installed().value("olsat-a"), QStringLiteral("2"));
        // Once over, a new call downloads again.
        waitForTask(library->download("olsat-a"));
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 2);
    }

    void catalogueRefusals()
    {
        const QByteArray archive = zipOf(entriesOfPack("olsat-a"));
        Json newer = entryFor("olsat-b", "2", archive);
        // A format the app does not know keeps its own message, which asks for an update, instead
        // of being reported as not available.
        newer["format"] = 2;
        // A slug that climbs out of the folder gets the same answer as nnat-a, which the catalogue
        // does not list at all.
        Json climbing = entryFor("../olsat-c", "2", archive);
        m_server->put("/packs/index.json", catalogueOf(Json::array({newer, climbing})));
        const auto library = openLibrary(m_installed, m_server->packsBase());
        waitForTask(library->refresh());
        QSignalSpy changed(library.get(), &PackLibrary::changed);

        QCOMPARE(downloadFailure(*library, "olsat-b"),
                 QStringLiteral("This practice set needs a newer version of Quorla. Update the app, then try again."));
        QCOMPARE(downloadFailure(*library, "nnat-a"), QStringLiteral("This practice set is not available to download."));
        QCOMPARE(downloadFailure(*library, "../olsat-c"), QStringLiteral("This practice set is not available to download."));
        // The spy was created after the refresh, so zero means the refusals came before a download
        // was started or announced.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_server->hits("/packs/olsat-b.zip"), 0);
        QVERIFY(!QFileInfo::exists(m_installed + "/olsat-c") && !QFileInfo::exists(m_dir.filePath("olsat-c")));
    }

    void serverFailures_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("404") << "404" << "The download failed (404). Please try again.";
        QTest::newRow("503") << "503" << "The download failed (503). Please try again.";
        QTest::newRow("body cut half-way") << "cut" << offline;
        QTest::newRow("no answer in time") << "slow" << offline;
        QTest::newRow("nobody listening") << "dead" << offline;
        QTest::newRow("two bytes, then silence") << "silent" << offline;
    }
    // Version 1 is installed and the catalogue offers 2, so both the refresh and the explicit call
    // run into the failure. The catalogue entry describes the intact archive, which leaves the
    // transfer as the cause.
    void serverFailures()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        installPack(m_installed, "olsat-a", "1", "Installed");
        const QByteArray archive = zipOf(entriesOfPack("olsat-a"));
        const auto size = std::size_t(archive.size());
        if (answer == u"404" || answer == u"503") {
            const int status = answer.toInt();
            // The handlers capture by value because the server lives until cleanup(), after the
            // locals of this function are gone.
            m_server->handle("/packs/olsat-a.zip", [status](const httplib::Request&, httplib::Response& response) {
                response.status = status;
                response.set_content("no", "text/plain");
            });
        } else if (answer == u"cut") {
            m_server->handle("/packs/olsat-a.zip", [archive, size](const httplib::Request&, httplib::Response& response) {
                // The response announces the full size but delivers half of it, so the client can
                // tell that the body is incomplete.
                response.set_content_provider(size, "application/zip",
                                              [archive](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  sink.write(archive.constData(), std::size_t(archive.size() / 2));
                                                  return false; // the connection drops
                                              });
            });
        } else if (answer == u"silent") {
            m_server->handle("/packs/olsat-a.zip", [archive, size](const httplib::Request&, httplib::Response& response) {
                response.set_content_provider(size, "application/zip",
                                              [archive](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  sink.write(archive.constData(), 2);
                                                  // The response has begun in time, so it is the idle
                                                  // limit that ends this one: 1500 ms of silence
                                                  // against 150 ms allowed.
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                                                  return false;
                                              });
            });
        } else if (answer == u"slow") {
            m_server->handle("/packs/olsat-a.zip", [archive](const httplib::Request&, httplib::Response& response) {
                // Nothing is sent for 400 ms, well past the 150 ms allowed for the first answer.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                response.set_content(archive.toStdString(), "application/zip");
            });
        }
        m_server->put("/packs/index.json", catalogueOf(Json::array({entryFor("olsat-a", "2", archive)})));
        auto options = optionsFor(m_server->packsBase());
        // Both limits are cut to 150 ms to keep the rows quick. The sleeps in the handlers must
        // stay clearly longer than these values.
        options.archiveResponseLimit = std::chrono::milliseconds(150);
        options.idleLimit = std::chrono::milliseconds(150);
        const auto library = waitForTask(PackLibrary::open(":/fixture", std::nullopt, m_installed, options));
        waitForTask(library->refresh()); // its update download fails quietly
        // The one request is the refresh trying to update version 1. The count also holds for the
        // "dead" row, where no archive was put on the server.
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 1);
        if (answer == u"dead") {
            // The first library has read the catalogue from the live server. This second one, over
            // the same folder, points at an address where nobody answers, yet it still knows the
            // pack, so the message is that of a failed transfer and not of an unlisted pack.
            const auto cut = waitForTask(PackLibrary::open(":/fixture", std::nullopt, m_installed,
                                                          optionsFor(deadBase())));
            waitForTask(cut->refresh()); // the cached catalogue
            QCOMPARE(downloadFailure(*cut, "olsat-a"), message);
            verifyOldPackUntouched(*cut);
            return;
        }
        QSignalSpy changed(library.get(), &PackLibrary::changed);
        QCOMPARE(downloadFailure(*library, "olsat-a"), message);
        QVERIFY(changed.count() >= 2); // started, and ended
        verifyOldPackUntouched(*library);
    }

    // After a digest mismatch the library reads the catalogue once more. The digest there is still
    // the same, so fetching again could not help and it gives up after one archive request.
    void mismatchWithUnchangedCatalogue()
    {
        const QByteArray archive = zipOf(entriesOfPack("olsat-a"));
        const auto library = libraryServing("olsat-a", archive);
        QByteArray tampered = archive;
        tampered[tampered.size() - 1] = char(tampered.back() ^ 1); // same size, other digest
        m_server->put("/packs/olsat-a.zip", tampered);

        QCOMPARE(downloadFailure(*library, "olsat-a"), damaged);
        QCOMPARE(m_server->hits("/packs/index.json"), 2); // the refresh, and one look for a new digest
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 1);
        QVERIFY(!library->has("olsat-a"));
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a.tmp")));
    }

    // The first archive does not match the old digest, the second look at the catalogue brings
    // version 3 with a new one, and the second fetch matches. That makes two requests for each
    // file.
    void mismatchWithChangedCatalogueRetriesOnce()
    {
        const QByteArray oldArchive = zipOf(entriesOfPack("olsat-a"));
        const auto library = libraryServing("olsat-a", oldArchive);
        // The server moved on to a new archive while our catalogue was older.
        QList<ZipEntry> entries = entriesOfPack("olsat-a");
        // The extra file changes the digest and also marks on disk which archive was installed.
        entries.append({"notes.txt", "new", {}, {}});
        const QByteArray newArchive = zipOf(entries);
        m_server->put("/packs/olsat-a.zip", newArchive);
        m_server->put("/packs/index.json", catalogueOf(Json::array({entryFor("olsat-a", "3", newArchive)})));

        QCOMPARE(downloadFailure(*library, "olsat-a"), QString());
        QCOMPARE(m_server->hits("/packs/index.json"), 2);
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 2);
        QCOMPARE(library->installed().value("olsat-a"), QStringLiteral("3"));
        QVERIFY(QFileInfo::exists(QDir(m_installed).filePath("olsat-a/notes.txt")));

        // A server whose archive never matches, even after publishing a new digest: two tries at most.
        m_server->put("/packs/index.json", catalogueOf(Json::array({entryFor("olsat-a", "3", oldArchive)})));
        waitForTask(library->refresh()); // same version as installed: nothing to download
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 2);
        m_server->put("/packs/olsat-a.zip", oldArchive + "junk");
        // The library still holds the old digest from the refresh above. The junk archive fails
        // against it, the catalogue then offers a different digest, and the second fetch fails
        // against that one too.
        m_server->put("/packs/index.json", catalogueOf(Json::array({entryFor("olsat-a", "3", newArchive)})));
        QCOMPARE(downloadFailure(*library, "olsat-a"), damaged);
        // Refresh, second look, refresh, second look. The archive count likewise grows from 2 to
        // 4, and no third try follows.
        QCOMPARE(m_server->hits("/packs/index.json"), 4);
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 4);
        QCOMPARE(library->installed().value("olsat-a"), QStringLiteral("3"));
        QVERIFY(QFileInfo::exists(QDir(m_installed).filePath("olsat-a/notes.txt")));
    }

    // Archives that must never be unpacked; an installed older version survives each one.
    void unsafeArchivesAreDamaged_data()
    {
        QTest::addColumn<QString>("name");
        // Unix file mode to store with the entry; 0 means that none is given.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("data");
        const QByteArray some("x");
        QTest::newRow("parent") << "../x" << 0 << some;
        // One level down and two up: the path ends one level above the folder it started from.
        QTest::newRow("climbs out later") << "a/../../x" << 0 << some;
        QTest::newRow("absolute") << "/etc/x" << 0 << some;
        QTest::newRow("drive letter") << "C:x" << 0 << some;
        QTest::newRow("backslashes") << "pack\\..\\..\\x" << 0 << some;
        // In a zip archive the type bits of the mode make an entry a symbolic link, and its data
        // is the link's target.
        QTest::newRow("symbolic link") << "obj/link.png" << int(S_IFLNK | 0777) << QByteArray("/etc/passwd");
        QTest::newRow("device") << "obj/dev.png" << int(S_IFCHR | 0644) << QByteArray();
        // Twenty million zero bytes shrink to almost nothing when compressed. The name ends in
        // .txt, since pictures are stored as they are and would not expand.
        QTest::newRow("bomb") << "obj/zeros.png.txt" << 0 << QByteArray(20'000'000, '\0');
        // The empty name is a signal to the test to drop pack.json, not an entry name.
        QTest::newRow("no pack.json") << "" << 0 << some;
    }
    void unsafeArchivesAreDamaged()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(QByteArray, data);
        installPack(m_installed, "olsat-a", "1", "Installed");
        QList<ZipEntry> entries = entriesOfPack("olsat-a");
        if (name.isEmpty())
            entries.removeFirst(); // pack.json
        else
            entries.insert(1, {name, data, {}, mode ? std::optional<quint32>(quint32(mode)) : std::nullopt});
        // The digest is taken from the bad archive itself, so that check passes and the refusal
        // has to come from the contents.
        const auto library = libraryServing("olsat-a", zipOf(entries));

        QCOMPARE(downloadFailure(*library, "olsat-a"), damaged);
        verifyOldPackUntouched(*library);
        // Depending on how far an entry climbs, x would appear beside the pack folder or one level
        // higher, so both places are checked.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("x")));
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("x")));
        QCOMPARE(m_server->hits("/packs/index.json"), 1); // not a digest problem: no second look
    }

    // The bytes are the catalogue's own, so what is wrong is in the archive: damage, not the line.
    void unreadableArchiveIsDamaged()
    {
        const auto library = libraryServing("olsat-a", "this is no zip archive");
        QCOMPARE(downloadFailure(*library, "olsat-a"), damaged);
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a.tmp")));
    }

    // Archives whose bytes match the catalogue but whose pack cannot be used: the installed
    // version stays.
    void packsThatDoNotLoadAreDamaged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("items.json not JSON") << "items.json" << QByteArray("[{");
        QTest::newRow("items.json empty") << "items.json" << QByteArray();
        // The brackets balance, so this is well-formed JSON and only its depth is wrong.
        QTest::newRow("pack.json nested too deep")
            << "pack.json" << QByteArray(100'000, '[') + QByteArray(100'000, ']');
        // The largest double is about 1.8e308, so 1e999 is valid JSON syntax without a finite
        // value.
        QTest::newRow("images.json with a number beyond a double") << "images.json" << QByteArray(R"({"a.svg": [1e999, 1]})");
        // Here the data is a marker that selects the other branch of the test; it is not written
        // into the picture.
        QTest::newRow("a picture failing its CRC") << "obj/cat.png" << QByteArray("crc");
    }
    void packsThatDoNotLoadAreDamaged()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        installPack(m_installed, "olsat-a", "1", "Installed");
        QList<ZipEntry> entries = entriesOfPack("olsat-a");
        QByteArray archive;
        if (data == "crc") {
            // Pictures are stored as they are: one changed byte of the data leaves every header
            // intact and fails only the entry's CRC.
            archive = zipOf(entries);
            const auto picture = std::find_if(entries.cbegin(), entries.cend(),
                                              [](const ZipEntry& entry) { return entry.name == u"obj/cat.png"; });
            QVERIFY(picture != entries.cend());
            // Works because the picture is stored uncompressed, so its bytes appear unchanged in
            // the archive. indexOf gives -1 if they do not, which the next check catches before
            // the index is used.
            const qsizetype at = archive.indexOf(picture->data);
            QVERIFY(at > 0);
            // XOR with a non-zero value is certain to change the byte. It happens before
            // libraryServing computes the digest, so the catalogue matches the altered archive.
            archive[at + picture->data.size() / 2] = char(archive[at + picture->data.size() / 2] ^ 0x5a);
        } else {
            for (auto& entry : entries)
                if (entry.name == name)
                    entry.data = data;
            archive = zipOf(entries);
        }
        const auto library = libraryServing("olsat-a", archive);
        QCOMPARE(downloadFailure(*library, "olsat-a"), damaged);
        verifyOldPackUntouched(*library);
        // The old pack must still load, not merely exist: the title is the one given to
        // installPack above.
        QCOMPARE(waitForTask(library->load("olsat-a"))->title(), QStringLiteral("Installed"));
    }

    void tooManyEntriesAreDamaged()
    {
        QList<ZipEntry> entries = entriesOfPack("olsat-a");
        // Together with the four files of the pack this makes 50,005 entries, all of them empty
        // and harmlessly named, so their number is what gets refused.
        for (int i = 0; i < 50'001; ++i)
            entries.append({QStringLiteral("n/%1").arg(i), {}, {}, {}});
        const auto library = libraryServing("olsat-a", zipOf(entries));
        QCOMPARE(downloadFailure(*library, "olsat-a"), damaged);
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a")));
        QVERIFY(!QFileInfo::exists(QDir(m_installed).filePath("olsat-a.tmp")));
    }

    void upperCaseDigestIsTheSameDigest()
    {
        const QByteArray archive = zipOf(entriesOfPack("olsat-a"));
        Json entry = entryFor("olsat-a", "2", archive);
        // Hex digits mean the same in either case. The single archive request at the end shows
        // that the first fetch was accepted and not retried.
        entry["sha256"] = sha256(archive).toUpper().toStdString();
        m_server->put("/packs/olsat-a.zip", archive);
        m_server->put("/packs/index.json", catalogueOf(Json::array({entry})));
        const auto library = openLibrary(m_installed, m_server->packsBase());
        waitForTask(library->refresh());
        QCOMPARE(downloadFailure(*library, "olsat-a"), QString());
        QCOMPARE(library->installed().value("olsat-a"), QStringLiteral("2"));
        QCOMPARE(m_server->hits("/packs/olsat-a.zip"), 1);
    }

    void progressLabel_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("label");
        // With a size of 0 the label leaves out the megabytes and shows the percentage alone.
        QTest::newRow("size unknown") << qint64(0) << 0.42 << "42%";
        QTest::newRow("half") << qint64(12'345'678) << 0.5 << "50% · 6 of 12 MB";
        // The percentage is cut off, the megabytes are rounded: 99.9 gives 99%, while 2.997 MB
        // gives 3. So 100% does not show before the end.
        QTest::newRow("almost") << qint64(3'000'000) << 0.999 << "99% · 3 of 3 MB";
        // A megabyte is 1,000,000 bytes here: half of 5,000,000 is 2.5 and rounds to 3. Counted in
        // units of 1,048,576 it would be 2.38 and show as 2.
        QTest::newRow("halves round up") << qint64(5'000'000) << 0.5 << "50% · 3 of 5 MB";
        QTest::newRow("done") << qint64(12'345'678) << 1.0 << "100% · 12 of 12 MB";
    }
    void progressLabel()
    {
        QFETCH(qint64, bytes);
        QFETCH(double, fraction);
        QTEST(downloadProgressLabel(bytes, fraction), "label");
    }

    void entryNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "pack.json" << true;
        QTest::newRow("nested") << "obj/a/b.png" << true;
        // Two dots are refused only as a whole part of the path; at the start of a longer name
        // they are fine.
        QTest::newRow("dots in a name") << "obj/..a.png" << true;
        // This path would end up back at its starting folder, but a ".." part is refused wherever
        // it leads.
        QTest::newRow("parent") << "a/.." << false;
        // A colon is refused anywhere in the name, not just in the place of a drive letter.
        QTest::newRow("colon late") << "obj/a:b.png" << false;
        QTest::newRow("empty") << "" << false;
    }
    void entryNameRules()
    {
        QFETCH(QString, name);
        QTEST(isSafeEntryName(name), "safe");
    }
};

// Runs with a QCoreApplication, so there is an event loop for signals and tasks but no need for a
// display.
QTEST_GUILESS_MAIN(TestPackDownload)
#include "tst_pack_download.moc"
