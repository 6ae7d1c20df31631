// SPDX-License-Identifier: GPL-3.0-or-later
// Fresh batches: made again alike from their number, never half written, set aside and made
// again when damaged, joined to their section; and when a round asks for one.
#include "fresh_batch_maker.h"
#include "fresh_fixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace quorla;

namespace {

/** Every file of a folder with its digest: two folders with equal maps hold the same batch. */
QMap<QString, QByteArray> digests(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that can't be opened is left out of the map, so it shows up in a comparison as a
        // missing key.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Keys are relative to the folder, so the same batch made under two different temporary
        // roots gives equal maps.
        files.insert(QDir(folder).relativeFilePath(path), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Parses the generator's JSON items into the form makeFreshBatch takes as its second argument,
// without writing a pack to disk first.
QList<Item> itemsIn(const gen::BuiltPack& built)
{
    QList<Item> items;
    for (const Json& item : built.items)
        items.append(Item::fromJson(item));
    return items;
}

// A bare item with only an id and a difficulty, the two things trigger() varies to decide what is
// unseen and how far it lies from the level.
Item itemOf(int difficulty, int number)
{
    Item item;
    item.id = QStringLiteral("q%1").arg(number);
    item.difficulty = difficulty;
    return item;
}

/** The pictures an item shows: its stem's and its choices'. */
QStringList picturesOf(const Item& item)
{
    // Starts from a copy of the item's own list; a choice adds to it only when its optional image
    // is set, so a text-only item gives an empty list.
    QStringList paths = item.assets;
    for (const Choice& choice : item.choices)
        if (choice.image)
            paths.append(*choice.image);
    return paths;
}

// Sums file sizes through all subfolders, so pictures count too; the result is held against the
// byte count makeFreshBatch reports.
qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

} // namespace

// Tests named with a matching _data function run once per row of it. Those that write files do so
// under their own QTemporaryDir, so batches left by one test can't change the numbering or the
// counts in another.
class TestFreshBatches : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the drawings are set before anything is generated; a
    // QUORLA_TWEMOJI_DIR already in the environment is left to decide instead.
    void initTestCase() { fixtures::useEmojiDrawings(); }

    // The last column says whether the batch must have pictures. It is checked both ways: a
    // section of words or numbers has to report none at all.
    void sameNumberSameQuestions_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("pictures of objects") << "cogat-l5-6" << "picture_analogies" << true;
        QTest::newRow("folded paper") << "cogat-l7" << "paper_folding" << true;
        QTest::newRow("words") << "cogat-l10" << "verbal_analogies" << false;
        QTest::newRow("numbers") << "olsat-d" << "number_series" << false;
    }

    void sameNumberSameQuestions()
    {
        QFETCH(QString, slug);
        QFETCH(QString, section);
        QFETCH(bool, pictures);
        const QList<Item> shipped = itemsIn(fixtures::shippedSection(slug, section));
        QTemporaryDir one;
        QTemporaryDir two;
        const render::MadeBatch first = render::makeFreshBatch({slug, section, 3}, shipped, one.path());
        const render::MadeBatch again = render::makeFreshBatch({slug, section, 3}, shipped, two.path());
        // Batch 4 goes into the same pack folder as batch 3, so the two must live side by side
        // under different folder names.
        const render::MadeBatch next = render::makeFreshBatch({slug, section, 4}, shipped, one.path());

        QCOMPARE(first.folder, one.filePath(section + "-f3"));
        QCOMPARE(first.items, freshBatchSize);
        QCOMPARE(first.pictures > 0, pictures);
        QVERIFY2(first.bytes <= 8'000'000, qPrintable(QString::number(first.bytes)));
        // The reported size has to be what really lies on disk, pictures and documents together.
        QCOMPARE(folderBytes(first.folder), first.bytes);
        // Batch 3 made twice, in two households, is the same batch to the last picture.
        const auto files = digests(first.folder);
        // Checked before the two maps are compared, because digests() gives an empty map for a
        // folder it can't read and two empty maps would be equal.
        QVERIFY(files.contains("items.json") && files.contains("images.json") && files.contains("pack.json"));
        QCOMPARE(files, digests(again.folder));
        QVERIFY(files.value("items.json") != digests(next.folder).value("items.json"));

        // The batch reads as a pack of its one section, ids "{slug}-{section}-f{batch}-{n}",
        // asking nothing the shipped section asks or batch 4 asks.
        const auto batch = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(first.folder)));
        QCOMPARE(batch->slug(), slug);
        QCOMPARE(batch->sections().size(), 1);
        QCOMPARE(batch->sections().first().key, section);
        // Holds signatures of questions rather than ids: ids differ between a batch and the
        // shipped section by their form alone, so they would not reveal a repeated question.
        QSet<QString> asked;
        for (const Item& item : shipped)
            asked.insert(gen::questionSignature(item));
        const auto other = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(next.folder)));
        for (int n = 1; n <= freshBatchSize; ++n) {
            // The two-string arg() fills %1 and %2 in one pass and leaves %3 for the number,
            // giving for example "cogat-l7-paper_folding-f3-1". Numbers start at 1 and are not
            // padded.
            const QString id = QStringLiteral("%1-%2-f3-%3").arg(slug, section).arg(n);
            const Item* item = batch->item(id);
            // Must come before the lines that dereference item; a failed QVERIFY2 returns from the
            // test.
            QVERIFY2(item, qPrintable(id));
            QCOMPARE(item->subtest, section);
            QVERIFY2(!asked.contains(gen::questionSignature(*item)), qPrintable(id));
            // The id alone, given the slug, has to lead back to the section and the batch number.
            QCOMPARE(FreshBatchId::fromItemId(slug, id), (FreshBatchId{slug, section, 3}));
            for (const QString& picture : picturesOf(*item))
                QVERIFY2(QFile::exists(QDir(first.folder).filePath(ContentPack::storedPicture(picture))),
                         qPrintable(picture));
        }
        // Together with the loop, which found an item for each number from 1 to freshBatchSize,
        // this shows that the batch holds no further items.
        QCOMPARE(batch->items().size(), freshBatchSize);
        QVERIFY(other->item(QStringLiteral("%1-%2-f4-1").arg(slug, section)));

        // Never written over.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, render::makeFreshBatch({slug, section, 3}, shipped, one.path()));
        // The refused second attempt must also leave the existing files as they were, not just
        // throw.
        QCOMPARE(digests(first.folder), files);
    }

    // Covers both directions of naming: the folder name and item id built from a batch, and the
    // strings that must not be read as one. The slug here contains hyphens and a digit of its own,
    // so splitting at the first hyphen would not do.
    void namesOfBatches()
    {
        const FreshBatchId id{QStringLiteral("cogat-l5-6"), QStringLiteral("picture_analogies"), 12};
        QCOMPARE(id.folderName(), QStringLiteral("picture_analogies-f12"));
        QCOMPARE(FreshBatchId::fromFolderName(id.slug, id.folderName()), id);
        // This is the shape of a work folder, with a leading dot and a trailing suffix; reading it
        // as batch 12 would take an unfinished batch for a whole one.
        QCOMPARE(FreshBatchId::fromFolderName(id.slug, ".picture_analogies-f12-a1B2c3"), std::nullopt);
        // The name a batch has after being set aside, which must no longer count as a batch in
        // place.
        QCOMPARE(FreshBatchId::fromFolderName(id.slug, "picture_analogies-f12.damaged"), std::nullopt);
        // Batch numbers start at 1, so 0 is refused even though the rest of the name is well
        // formed.
        QCOMPARE(FreshBatchId::fromFolderName(id.slug, "picture_analogies-f0"), std::nullopt);
        QCOMPARE(FreshBatchId::fromItemId(id.slug, "cogat-l5-6-picture_analogies-f12-60"), id);
        // A shipped item's id ends in a padded number with no "-f" part, so it belongs to no
        // batch.
        QCOMPARE(FreshBatchId::fromItemId(id.slug, "cogat-l5-6-picture_analogies-012"), std::nullopt);
        // The same id that parsed above is refused when asked about under another pack's slug.
        QCOMPARE(FreshBatchId::fromItemId("cogat-l7", "cogat-l5-6-picture_analogies-f12-60"), std::nullopt);
        QVERIFY(isFreshItemId("cogat-l5-6-picture_analogies-f12-60"));
        QVERIFY(!isFreshItemId("cogat-l5-6-picture_analogies-060"));
        // Pack, section and number each change the seed.
        QVERIFY(id.seed() != (FreshBatchId{id.slug, id.section, 13}).seed());
        QVERIFY(id.seed() != (FreshBatchId{"cogat-l7", id.section, 12}).seed());
        QVERIFY(id.seed() != (FreshBatchId{id.slug, "number_series", 12}).seed());
    }

    void trigger_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("seen");
        QTest::addColumn<double>("level");
        QTest::addColumn<bool>("wanted");
        // Sections of 12 difficulties from 1 to 5, the lowest ones seen first; rounds of 10.
        QTest::newRow("nothing seen") << 60 << 0 << 3.0 << false;
        QTest::newRow("half seen, plenty at the level") << 60 << 30 << 4.0 << false;
        // 60 - 48 leaves 12 unseen, exactly a fifth of 60, and that already asks for a batch; the
        // next row leaves 13 and does not.
        QTest::newRow("a fifth left") << 60 << 48 << 5.0 << true;
        QTest::newRow("just over a fifth left") << 60 << 47 << 5.0 << false;
        QTest::newRow("all seen") << 60 << 60 << 3.0 << true;
        // The 24 seen are all of difficulty 1 and 2, so 36 remain but the easiest is a 3, two
        // steps above level 1. The next row has the same items seen, but at level 2.5 those 3s are
        // only half a step away.
        QTest::newRow("unseen ones far above the level") << 60 << 24 << 1.0 << true;
        QTest::newRow("level between the two") << 60 << 24 << 2.5 << false;
        QTest::newRow("a batch joined, half of it seen") << 120 << 60 << 3.0 << false;
        QTest::newRow("small section, one left") << 5 << 4 << 5.0 << true;
        // Nothing has been seen, yet five items can't fill a round of ten, so a batch is wanted.
        QTest::newRow("small section, all unseen") << 5 << 0 << 3.0 << true;
    }

    void trigger()
    {
        QFETCH(int, size);
        QFETCH(int, seen);
        QFETCH(double, level);
        QFETCH(bool, wanted);
        QList<Item> section;
        QSet<QString> seenIds;
        // Difficulties rise through the section (12 of each of 1–5 in 60); the first `seen` are seen.
        for (int n = 0; n < size; ++n) {
            // Integer division spreads the difficulties evenly: with 60 items, number 11 gives 1 +
            // 55/60 = 1, number 12 gives 1 + 60/60 = 2 and number 59 gives 1 + 295/60 = 5. With 5
            // items each difficulty occurs once, with 120 it occurs 24 times.
            section.append(itemOf(1 + n * 5 / size, n));
            if (n < seen)
                seenIds.insert(section.last().id);
        }
        QCOMPARE(wantsFreshBatch(section, seenIds, level, 10), wanted);
    }

    // The batch is written by a separate process because SIGKILL can't be caught: no destructor or
    // handler gets to tidy up, so what stays on disk is what a real crash would leave.
    void crashWhileWritingLeavesNoHalfBatch()
    {
        QTemporaryDir root;
        const QString packFolder = root.filePath("fresh/olsat-d");
        const QString section = QStringLiteral("figural_series");
        QProcess writer;
        writer.setProgram(QStringLiteral(QUORLA_BATCH_WRITER));
        writer.setArguments({packFolder, "olsat-d", section, "1"});
        // Passes the child's error messages through to the test's own output, where they explain a
        // writer that failed early.
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        QVERIFY(writer.waitForStarted());
        // Killed once the work folder holds its documents and some of its pictures.
        QString work;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60'000 && writer.state() == QProcess::Running) {
            // Names starting with a dot are hidden on Unix, so without QDir::Hidden the work
            // folder would never be listed.
            const QStringList hidden = QDir(packFolder).entryList({"." + section + "-f1-*"}, QDir::Dirs | QDir::Hidden);
            if (!hidden.isEmpty()) {
                work = QDir(packFolder).filePath(hidden.first());
                if (QDir(work + "/fig").entryList({"*.png"}).size() >= 10)
                    break;
            }
            QThread::msleep(2);
        }
        QVERIFY2(writer.state() == QProcess::Running, "the writer ended before it could be killed");
        ::kill(pid_t(writer.processId()), SIGKILL);
        // Waits until the process is really gone, so that nothing can still be written while the
        // folders are examined.
        QVERIFY(writer.waitForFinished());
        QVERIFY(QFileInfo::exists(work));
        // The final name must not exist yet: a batch folder under that name is taken to be
        // complete.
        QVERIFY(!QFileInfo::exists(QDir(packFolder).filePath(section + "-f1")));

        // The library reads no batch and nothing damaged from what the crash left.
        fixtures::shipSection(root.filePath("shipped"), "olsat-d", section);
        auto library = fixtures::freshLibrary(root.path());
        const auto pack = waitForTask(library->load("olsat-d"));
        QCOMPARE(fixtures::sectionOf(*pack, section)->items.size(), 60);
        QVERIFY(library->freshBatches("olsat-d").isEmpty());
        QVERIFY(library->damagedBatches().isEmpty());
        // The unfinished attempt has not used up its number, so the next batch is still 1.
        QCOMPARE(library->nextFreshBatch("olsat-d", section), 1);

        // Making it again clears the crash's work folder and puts the whole batch in place.
        const auto made = render::makeFreshBatch({"olsat-d", section, 1}, pack->itemsOf(*fixtures::sectionOf(*pack, section)),
                                                 packFolder);
        QVERIFY(!QFileInfo::exists(work));
        // Hidden entries are listed as well, which proves that no work folder of either attempt
        // remains beside the finished batch.
        QCOMPARE(QDir(packFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{section + "-f1"});
        waitForTask(library->addFreshBatch({"olsat-d", section, 1}));
        // The pack is loaded again after the batch is added; the section then has 60 shipped items
        // and 60 fresh ones.
        const auto joined = waitForTask(library->load("olsat-d"));
        QCOMPARE(fixtures::sectionOf(*joined, section)->items.size(), 120);
        QCOMPARE(made.items, 60);
    }

    // Each row spoils one file of batch 2. Empty content stands for deleting the file, as in the
    // "no pack.json" row.
    void damagedBatchIsSetAsideAndMadeAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("items not JSON") << "items.json" << QByteArray("[{\"id\": \"x\",");
        QTest::newRow("no pack.json") << "pack.json" << QByteArray();
        QTest::newRow("items not a list") << "items.json" << QByteArray("{}");
        // Valid JSON, but it describes batch 5 while lying in the folder of batch 2, so the
        // description has to be checked against the folder name.
        QTest::newRow("another batch's description")
            << "pack.json"
            << QByteArray(R"({"slug": "olsat-d", "title": "t", "grade": "3", "fresh": {"section": "figural_series", "batch": 5, "generator": "4.1"},
                              "sections": [{"key": "figural_series", "name": "n", "battery": "nonverbal", "directions": "d", "measures": "m", "items": []}]})");
        QTest::newRow("not a fresh batch")
            << "pack.json"
            << QByteArray(R"({"slug": "olsat-d", "title": "t", "grade": "3",
                              "sections": [{"key": "figural_series", "name": "n", "battery": "nonverbal", "directions": "d", "measures": "m", "items": []}]})");
        // The bytes 0xFF and 0xFE never occur in valid UTF-8.
        QTest::newRow("bytes that are not UTF-8") << "images.json" << QByteArray("{\"\xff\xfe\": [1, 2]}");
    }

    void damagedBatchIsSetAsideAndMadeAgain()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        const QString slug = QStringLiteral("olsat-d");
        const QString section = QStringLiteral("figural_series");
        QTemporaryDir root;
        fixtures::shipSection(root.filePath("shipped"), slug, section);
        const QString packFolder = root.filePath("fresh/" + slug);
        const QList<Item> shipped = itemsIn(fixtures::shippedSection(slug, section));
        // Batch 1 stays untouched, to show that one damaged batch doesn't keep its neighbour from
        // joining.
        const auto good = render::makeFreshBatch({slug, section, 1}, shipped, packFolder);
        const auto damaged = render::makeFreshBatch({slug, section, 2}, shipped, packFolder);
        // Taken before the damage, so the batch made again later can be compared with what was
        // first written.
        const auto original = digests(damaged.folder);
        QFile out(QDir(damaged.folder).filePath(file));
        if (content.isEmpty()) {
            QVERIFY(out.remove());
        } else {
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(content);
            // Closing flushes the new content to disk before the library opens the folder.
            out.close();
        }

        auto library = fixtures::freshLibrary(root.path());
        const auto pack = waitForTask(library->load(slug));
        // Batch 1 joins; batch 2 is moved aside, listed to be made again, and keeps its number.
        QCOMPARE(fixtures::sectionOf(*pack, section)->items.size(), 120);
        QVERIFY(pack->item(slug + "-" + section + "-f1-60"));
        QVERIFY(!pack->item(slug + "-" + section + "-f2-1"));
        QCOMPARE(library->freshBatches(slug), (QList<FreshBatchId>{{slug, section, 1}}));
        QCOMPARE(library->damagedBatches(), (QList<FreshBatchId>{{slug, section, 2}}));
        QVERIFY(!QFileInfo::exists(damaged.folder));
        QVERIFY(QFileInfo::exists(damaged.folder + ".damaged"));
        // The answer is 3 and not 2: a damaged batch keeps its number reserved until it is made
        // again.
        QCOMPARE(library->nextFreshBatch(slug, section), 3);

        (void)render::makeFreshBatch({slug, section, 2}, shipped, packFolder);
        // Attached only now, so that it counts the signal of addFreshBatch and none from the
        // opening or loading before it.
        QSignalSpy changed(library.get(), &PackLibrary::changed);
        waitForTask(library->addFreshBatch({slug, section, 2}));
        QCOMPARE(changed.size(), 1);
        QVERIFY(library->damagedBatches().isEmpty());
        // The batch was made again from its number alone, and it matches the first one file for
        // file.
        QCOMPARE(digests(damaged.folder), original);
        const auto joined = waitForTask(library->load(slug));
        const PackSection* whole = fixtures::sectionOf(*joined, section);
        QCOMPARE(whole->items.size(), 180);
        // Shipped first, then the batches by number.
        QCOMPARE(whole->items[0], QStringLiteral("olsat-d-figural_series-001"));
        QCOMPARE(whole->items[60], slug + "-" + section + "-f1-1");
        QCOMPARE(whole->items[120], slug + "-" + section + "-f2-1");
        // A batch's pictures come from its folder; the pack's own from the pack.
        QString ownPicture;
        // Looks for a picture that belongs to batch 2 alone. The earlier pack was loaded with the
        // shipped section and batch 1, so a picture missing from its sizes must have come with
        // batch 2; pictures found in both are passed over.
        for (int n = 1; n <= freshBatchSize && ownPicture.isEmpty(); ++n)
            for (const QString& picture : picturesOf(*joined->item(slug + "-" + section + "-f2-" + QString::number(n))))
                if (!pack->sizes().contains(picture))
                    ownPicture = picture;
        QVERIFY(!ownPicture.isEmpty());
        QVERIFY2(joined->describe(ownPicture).startsWith(damaged.folder + "/"), qPrintable(joined->describe(ownPicture)));
        QVERIFY(QFile::exists(joined->describe(ownPicture)));
        // The first item of the joined section is a shipped one, so its picture must still resolve
        // to the shipped folder.
        QVERIFY(joined->describe(picturesOf(joined->itemsOf(*whole).first()).first()).startsWith(root.filePath("shipped")));
        // A library opened afterwards reads all three.
        auto later = fixtures::freshLibrary(root.path());
        // Shows that the joined state rests on the folders and not on what the first library
        // remembers.
        QCOMPARE(fixtures::sectionOf(*waitForTask(later->load(slug)), section)->items.size(), 180);
        QVERIFY(later->damagedBatches().isEmpty());
        // Batch 1 serves as the reference, since the same generator made both.
        QCOMPARE(later->freshGenerator({slug, section, 2}), good.generator);
    }

    void limitOfBatchesPerSection()
    {
        const QString slug = QStringLiteral("olsat-d");
        QTemporaryDir root;
        fixtures::shipSection(root.filePath("shipped"), slug, "number_series");
        auto library = fixtures::freshLibrary(root.path());
        (void)waitForTask(library->load(slug));
        // Batches only need their description to count; make 20 cheap stand-ins by copying one.
        const QString packFolder = root.filePath("fresh/" + slug);
        // The list of shipped items is left empty here, as this test counts batches and doesn't
        // compare questions.
        const auto one = render::makeFreshBatch({slug, "number_series", 1}, {}, packFolder);
        waitForTask(library->addFreshBatch({slug, "number_series", 1}));
        QCOMPARE(library->nextFreshBatch(slug, "number_series"), 2);
        for (int batch = 2; batch <= freshBatchesPerSection; ++batch) {
            (void)render::makeFreshBatch({slug, "number_series", batch}, {}, packFolder);
            // Each batch is added as soon as it is made, so the library's count grows one by one
            // from batch 1 up to freshBatchesPerSection.
            waitForTask(library->addFreshBatch({slug, "number_series", batch}));
        }
        QCOMPARE(library->freshBatches(slug).size(), freshBatchesPerSection);
        // At the limit there is no next number at all, rather than one past the limit.
        QCOMPARE(library->nextFreshBatch(slug, "number_series"), std::nullopt);
        // Another section of the same pack has its own count.
        QCOMPARE(library->nextFreshBatch(slug, "figural_series"), 1);
        QCOMPARE(one.items, 60);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after it; without
// that the meta-object code would be missing at link time.
QTEST_MAIN(TestFreshBatches)
#include "tst_fresh_batches.moc"
