// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/library_fixture.h"
#include "../content/pack_fixtures.h"
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "../fakes/small_disk.h"
#include "startup.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <new>
#include <vector>

using namespace quorla;
using namespace quorla::fixtures;
using namespace ::fixtures;

namespace {

// Runs the start-up code against a fake platform and temporary folders, and checks where the
// program looks for its files, which screen it opens on and which words a failure gets. Most of
// the start tests give the task from startApplication to a Boot, wait until its status leaves
// waiting, then read its state or its error. The others run that task directly and look at the
// finished AppState. Preferences come fresh with each FakePlatform, while the folder m_dir is
// shared by the whole class, so what one start writes there is still present for a later one.
QCoro::Task<std::unique_ptr<AppState>> after(std::chrono::milliseconds delay,
                                             std::function<std::unique_ptr<AppState>()> result)
{
    // Suspending here hands the task back to the caller at once; the result is made later, from
    // the event loop. Both parameters are taken by value so that they live in the coroutine's
    // frame across the wait.
    co_await QCoro::sleepFor(delay);
    co_return result();
}

} // namespace

// The order of the members matters, as they are destroyed in reverse: first the started states,
// then the platforms whose services they were given, and last the folder that holds their files.
class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    /**
     * States made by the real start-up. Their catalogue refresh runs on after the test, as it does
     * for the whole run of the application, so they are kept until the end.
     */
    std::vector<std::unique_ptr<FakePlatform>> m_platforms;
    // Kept below m_platforms so that the states go first. Moving this above it would destroy the
    // platforms while states started on them still exist.
    std::vector<std::unique_ptr<AppState>> m_started;

    // The same two folders on each call, so the tests that use this share one support folder and
    // its safe copy. A test that needs an untouched folder builds its own StartupPaths.
    StartupPaths paths() const
    {
        StartupPaths paths = StartupPaths::forDevice(m_dir.filePath("support"), m_dir.filePath("app/bin"));
        return paths;
    }

    // Options of a website build. Tests that don't look at updates pass an empty feed;
    // storeBuildsHaveNoUpdater changes the distribution afterwards.
    StartupOptions options(const QUrl& feed) const
    {
        StartupOptions options;
        options.distribution = Distribution::website;
        options.packs = optionsFor(deadBase());
        options.feed = feed;
        return options;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt then answers with test locations in place of the user's own folders, so a run doesn't
        // mix with the data of a Quorla installed on the same machine.
        QStandardPaths::setTestModeEnabled(true);
        // A failure in initTestCase keeps the other tests from running, so they can rely on the
        // folder being there.
        QVERIFY(m_dir.isValid());
    }

    void folders()
    {
        // The shipped packs are looked for from the parent of the program's folder:
        // /opt/quorla/bin leads to /opt/quorla, and from there to Resources/packs. The support
        // folder is used as given.
        const StartupPaths p = StartupPaths::forDevice(QStringLiteral("/home/a/.local/share/Quorla"),
                                                       QStringLiteral("/opt/quorla/bin"));
        QCOMPARE(p.installedDir, QStringLiteral("/home/a/.local/share/Quorla/packs"));
        QCOMPARE(p.shippedDir, QStringLiteral("/opt/quorla/Resources/packs"));
        QCOMPARE(p.safeCopyFile, QStringLiteral("/home/a/.local/share/Quorla/household-safe-copy.json"));
        // A lone colon is the root of Qt's resource system, so the bundled content is read from
        // inside the program.
        QCOMPARE(p.bundleRoot, QStringLiteral(":"));
    }

    void shippedFolder_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shipped");
        const QString build = QStringLiteral("Resources/packs");
        const QString system = QStringLiteral("share/quorla/packs");
        // Each row lists the folders and plain files to create, then the path expected. The
        // build's place wins whenever it exists and is also the answer when nothing does; the
        // system's place is chosen only if it is a real folder and the build's is absent.
        QTest::newRow("beside a build") << QStringList{build} << QStringList{} << build;
        QTest::newRow("installed in the system") << QStringList{system} << QStringList{} << system;
        QTest::newRow("both: the build's") << QStringList{build, system} << QStringList{} << build;
        QTest::newRow("neither") << QStringList{} << QStringList{} << build;
        QTest::newRow("a file is no folder") << QStringList{} << QStringList{system} << build;
    }
    void shippedFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QString, shipped);
        QTemporaryDir root;
        for (const QString& folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        for (const QString& file : files)
            writeFile(root.filePath(file), "not a folder");
        // Has to come after both loops: the choice depends on what is on the disk when forDevice
        // is called. The bin folder itself is not created, as only its path counts.
        const StartupPaths p = StartupPaths::forDevice(root.filePath("support"), root.filePath("bin"));
        QCOMPARE(p.shippedDir, root.filePath(shipped));
    }

    void installedProgramLoadsItsShippedPacks()
    {
        // The layout of the installed package, unpacked anywhere: PREFIX/bin and PREFIX/share.
        QTemporaryDir root;
        const QDir shipped(root.filePath("usr/share/quorla/packs"));
        writePack(shipped.filePath("cogat-l5-6"), "cogat-l5-6");
        // The catalogue names the same slug as the pack folder written above it, so the library
        // can match the two.
        writeFile(shipped.filePath("index.json"), catalogueOf(Json::array({entryFor("cogat-l5-6", "1", {})})));
        const StartupPaths p = StartupPaths::forDevice(root.filePath("support"), root.filePath("usr/bin"));
        std::unique_ptr<PackLibrary> library = waitForTask(
            PackLibrary::open(p.bundleRoot, p.shippedDir, p.installedDir, optionsFor(deadBase())));
        // With usr/bin as the program's folder and no usr/Resources/packs, the choice falls on
        // usr/share/quorla/packs.
        QCOMPARE(library->shippedDir(), shipped.path());
        QVERIFY(library->shippedPacks().contains(QStringLiteral("cogat-l5-6")));
        // Nothing was written to the installed folder, so the pack can't have come from there.
        QVERIFY(library->has(QStringLiteral("cogat-l5-6")));
    }

    void rootSwitch_data()
    {
        QTest::addColumn<bool>("introSeen");
        QTest::addColumn<bool>("hasChildren");
        QTest::addColumn<bool>("hasChild");
        QTest::addColumn<int>("screen");
        // The screens travel as int, a type that test columns and QCOMPARE handle without further
        // help. In these rows a chosen child leads to home whatever the intro flag says; without
        // one, a seen intro or an existing child is enough for the picker, and the intro is left
        // for when there is neither.
        QTest::newRow("first start") << false << false << false << int(RootScreen::intro);
        QTest::newRow("intro seen") << true << false << false << int(RootScreen::picker);
        QTest::newRow("child made without the intro") << false << true << false << int(RootScreen::picker);
        QTest::newRow("child chosen") << false << true << true << int(RootScreen::home);
        QTest::newRow("usual") << true << true << true << int(RootScreen::home);
    }
    void rootSwitch()
    {
        QFETCH(bool, introSeen);
        QFETCH(bool, hasChildren);
        QFETCH(bool, hasChild);
        QFETCH(int, screen);
        QCOMPARE(int(rootScreenFor(introSeen, hasChildren, hasChild)), screen);
    }

    void quickStartStillShowsTheSplash()
    {
        FakePlatform platform;
        // The state is prepared before the clock starts, so the time measured below is that of
        // Boot and the 200 ms delay, not of the real start-up work.
        std::unique_ptr<AppState> prepared = run(startApplication(platform.services(), paths(), options(QUrl())));
        Boot boot;
        QSignalSpy changes(&boot, &Boot::changed);
        QElapsedTimer clock;
        clock.start();
        bool built = false;
        // The state is captured by reference because std::function needs a callable that can be
        // copied, and a lambda owning a unique_ptr can't be. It is moved out, so this callable is
        // good for one call.
        boot.begin(after(std::chrono::milliseconds(200), [&built, &prepared] {
            built = true;
            return std::move(prepared);
        }));
        QTRY_VERIFY(built);
        // The result exists after about 200 ms, and 900 ms more leads to roughly 1100 ms, still
        // short of the 1400 ms checked below. A status of waiting at this point shows that Boot
        // holds back a state it could already have.
        QTest::qWait(900);
        QCOMPARE(boot.status(), Boot::Status::waiting);
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), 3000);
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        // One signal for the whole start: the step from waiting to ready, with nothing announced
        // while the result was held back.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(boot.status(), Boot::Status::ready);
    }

    void startsAndChecksForUpdates()
    {
        TestServer server;
        server.put("/downloads/desktop.json", "{\"linux\": {\"build\": 8, \"url\": \"https://example.org/get\"}}");
        // Declared before the Boot, so it outlives the state that Boot holds and that uses its
        // services.
        FakePlatform platform;
        // One below the build 8 that the feed offers, which is why an update is expected to be
        // available at the end.
        platform.packageInfo.build = QStringLiteral("7");
        Boot boot;
        QElapsedTimer clock;
        clock.start();
        boot.begin(startApplication(platform.services(), paths(),
                                    options(server.url(QStringLiteral("/downloads/desktop.json")))));
        QTRY_VERIFY_WITH_TIMEOUT(boot.status() != Boot::Status::waiting, 5000);
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(boot.status(), Boot::Status::ready);
        AppState* state = boot.state();
        QVERIFY(state);
        // The scope gives out the very object Boot holds, so code that asks AppScope and code that
        // asks Boot see one state.
        QCOMPARE(&AppScope::of(), state);
        QVERIFY(state->firstOpened().has_value());
        QVERIFY(platform.preferences.values.contains(LocalStore::settingsKey));
        // Compared without a retry, so the answer of the local server has to be in by the time the
        // status leaves waiting.
        QCOMPARE(state->updates()->state(), AppUpdates::State::available);
        QVERIFY(!state->remindersAvailable());
        QCOMPARE(state->library().installedDir(), m_dir.filePath("support/packs"));
        QVERIFY(QFileInfo::exists(m_dir.filePath("support/household-safe-copy.json")));
    }

    void failedStartShowsTheError()
    {
        FakePlatform platform;
        // A string where the setting can't take one. It is placed before the start, so the
        // settings are already unreadable when they are first loaded.
        platform.preferences.values.insert(LocalStore::settingsKey, QStringLiteral("{\"readAloud\": \"yes\"}"));
        Boot boot;
        QElapsedTimer clock;
        clock.start();
        // More than silence: QtTest fails a test whose announced message never arrives, so this
        // also checks that the failure is logged with the setting's name. It has to stand before
        // begin.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Quorla failed to start: .*readAloud"));
        boot.begin(startApplication(platform.services(), paths(), options(QUrl())));
        QTRY_VERIFY_WITH_TIMEOUT(boot.status() != Boot::Status::waiting, 5000);
        // A failure waits out the splash just as a success does.
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(boot.status(), Boot::Status::failed);
        QVERIFY(boot.error().contains(QStringLiteral("readAloud")));
        QVERIFY(!boot.state());
    }

    void failuresOfLibrariesAreToldInOurOwnWords()
    {
        FakePlatform platform;
        // The number is too large for a double, which ends near 1.8e308, so reading it fails
        // inside the JSON library and not in a check of the program's own.
        platform.preferences.values.insert(LocalStore::settingsKey, QStringLiteral("{\"rate\": 1e999}"));
        Boot boot;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Quorla failed to start: .*qo.settings.v1"));
        boot.begin(startApplication(platform.services(), paths(), options(QUrl())));
        QTRY_VERIFY_WITH_TIMEOUT(boot.status() != Boot::Status::waiting, 5000);
        QCOMPARE(boot.status(), Boot::Status::failed);
        // The error names the stored key, which helps to find the damage, but lets none of the
        // library's wording through.
        QVERIFY2(boot.error().contains(QStringLiteral("qo.settings.v1")) && !boot.error().contains(QStringLiteral("json")),
                 qPrintable(boot.error()));

        // Texts of foreign exceptions give way to the general sentence, while a PackReadError,
        // written by the program itself, is shown word for word.
        QCOMPARE(startupErrorText(std::runtime_error("[json.exception.type_error.302] type must be number")),
                 startupErrorText());
        QCOMPARE(startupErrorText(std::bad_alloc()), startupErrorText());
        QCOMPARE(startupErrorText(PackReadError("pack.json: \"slug\" is missing")),
                 QStringLiteral("pack.json: \"slug\" is missing"));
    }

    void aFullDiskIsNamed_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<qint64>("bytesFree");
        QTest::addColumn<bool>("full");
        // A bytesFree of -1 stands for unknown room. In the first two rows the words alone decide;
        // in the next two the words are the same and the room decides, 4096 bytes counting as full
        // and 50,000,000 not.
        QTest::newRow("the database") << "Cannot write the preferences: database or disk is full" << qint64(-1) << true;
        QTest::newRow("a file") << "household-safe-copy.json: No space left on device" << qint64(-1) << true;
        QTest::newRow("nothing left, other words") << "Cannot open the preferences: disk I/O error" << qint64(4096) << true;
        QTest::newRow("room enough") << "Cannot open the preferences: disk I/O error" << qint64(50'000'000) << false;
        QTest::newRow("unknown room") << "pack.json: \"slug\" is missing" << qint64(-1) << false;
    }
    /** A start on a full disk ends on the sentence that says so, whatever failed first. */
    void aFullDiskIsNamed()
    {
        QFETCH(QString, what);
        QFETCH(qint64, bytesFree);
        QFETCH(bool, full);
        const std::runtime_error failure(what.toStdString());
        QCOMPARE(diskFull(failure, bytesFree >= 0 ? std::optional<qint64>(bytesFree) : std::nullopt), full);

        Boot boot(std::chrono::milliseconds(0));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Quorla failed to start: "));
        // The co_return is never reached, but it makes the lambda a coroutine: the error then
        // travels in the task to Boot, not straight out of this call. It is passed as a parameter,
        // not captured, so a copy lives in the coroutine's frame after the lambda is gone.
        boot.begin([](std::runtime_error error) -> QCoro::Task<std::unique_ptr<AppState>> {
            throw error;
            co_return std::unique_ptr<AppState>();
        }(failure));
        QTRY_VERIFY_WITH_TIMEOUT(boot.status() != Boot::Status::waiting, 5000);
        QCOMPARE(boot.status(), Boot::Status::failed);
        // This Boot is given no data folder, so it can't learn of the 4096 free bytes. Only the
        // rows decided by their words are checked here, and for "unknown room" the sentence must
        // not appear.
        if (bytesFree < 0)
            QCOMPARE(boot.error() == QStringLiteral("There's no space left on this computer's disk. Make some "
                                                    "room, then open Quorla again."),
                     full);
    }

    void theHostsFailureReachesTheErrorScreen_data()
    {
        QTest::addColumn<bool>("diskFullError");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("full");
        // SQLite's words for a write whose system error was ENOSPC or EDQUOT.
        QTest::newRow("a full disk in other words") << true << "Cannot prepare the preferences: disk I/O error" << true;
        // A plain runtime_error, recognised by its words; the row before has neutral words and is
        // recognised by its type, DiskFullError.
        QTest::newRow("a quota used up") << false << "Cannot create the folder: Disk quota exceeded" << true;
        QTest::newRow("another failure") << false << "Cannot open the preferences: unable to open database file"
                                         << false;
    }
    /**
     * The host could not open the preferences on a disk that still shows room (a quota, or a disk
     * filled up by another program a moment ago): what the host met decides the sentence.
     */
    void theHostsFailureReachesTheErrorScreen()
    {
        QFETCH(bool, diskFullError);
        QFETCH(QString, what);
        QFETCH(bool, full);
        FakePlatform platform;
        PlatformServices services = platform.services();
        services.preferences = nullptr;
        // Each branch wraps its concrete type, so a DiskFullError is still one when the start-up
        // rethrows or inspects it.
        services.preferencesFailure = diskFullError ? std::make_exception_ptr(DiskFullError(what.toStdString()))
                                                    : std::make_exception_ptr(std::runtime_error(what.toStdString()));
        Boot boot(std::chrono::milliseconds(0));
        boot.setDataFolder(m_dir.path());
        // The log keeps the host's original words even where the screen shows a general sentence.
        // They are escaped to be matched as plain text.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Quorla failed to start: " + QRegularExpression::escape(what)));
        boot.begin(startApplication(services, paths(), options(QUrl())));
        QTRY_VERIFY_WITH_TIMEOUT(boot.status() != Boot::Status::waiting, 5000);
        QCOMPARE(boot.status(), Boot::Status::failed);
        QCOMPARE(boot.error(), full ? diskFullText() : startupErrorText());
    }

    // The real start-up with the household's folder on a disk with no room left: the host could not
    // make the preferences there, and the error screen says what is wrong and what to do.
    void startingOnAFullDiskSaysSo()
    {
        // Larger than the mebibyte under which a disk counts as full.
        SmallDisk disk(4 * 1024);
        // Mounting needs rights that an ordinary run lacks, so the test is skipped there and not
        // failed.
        if (!disk.mounted())
            QSKIP("needs to mount a small filesystem of its own (root)");
        // Made before the disk is filled, as there may be no room for a new folder afterwards.
        QVERIFY(QDir().mkpath(disk.path(QStringLiteral("support"))));
        disk.fill();
        FakePlatform platform;
        PlatformServices services = platform.services();
        // No failure is handed over with the missing preferences, so it is the room in the data
        // folder that decides the sentence.
        services.preferences = nullptr;
        StartupPaths paths = StartupPaths::forDevice(disk.path(QStringLiteral("support")), m_dir.filePath("app/bin"));
        Boot boot(std::chrono::milliseconds(0));
        boot.setDataFolder(disk.path(QStringLiteral("support")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Quorla failed to start: "));
        boot.begin(startApplication(services, paths, options(QUrl())));
        QTRY_VERIFY_WITH_TIMEOUT(boot.status() != Boot::Status::waiting, 5000);
        QCOMPARE(boot.status(), Boot::Status::failed);
        QCOMPARE(boot.error(), QStringLiteral("There's no space left on this computer's disk. Make some room, "
                                              "then open Quorla again."));

        // With room again, the same failure is told in the usual words.
        disk.makeRoom();
        // A second Boot, since the first has already ended in failed. Services and paths are
        // unchanged; the room on the disk is the one difference.
        Boot again(std::chrono::milliseconds(0));
        again.setDataFolder(disk.path(QStringLiteral("support")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Quorla failed to start: "));
        again.begin(startApplication(services, paths, options(QUrl())));
        QTRY_VERIFY_WITH_TIMEOUT(again.status() != Boot::Status::waiting, 5000);
        QCOMPARE(again.error(), startupErrorText());
    }

    // The real start-up over a safe copy that cannot be read in full, with the preferences lost.
    void startsOverAHostileSafeCopy_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("children");
        // In a raw string the backslashes stay in the bytes. The safe copy holds each preference
        // as a JSON string, so the child's quotes have to be escaped inside it.
        const QByteArray child = R"({\"id\":\"c1000000-0000-4000-8000-000000000001\",\"nickname\":\"Ava\",)"
                                 R"(\"avatar\":\"owl\",\"grade\":\"2\",\"test\":\"cogat\",)"
                                 R"(\"created_at\":\"2025-09-01T09:00:00.000Z\"})";
        // 200,000 bytes of matched brackets: well-formed, but deep enough to exhaust the stack of
        // a parser that calls itself for each level. No child can be recovered, so the start ends
        // on the intro.
        QTest::newRow("nested a hundred thousand levels deep")
            << QByteArray(100'000, '[') + QByteArray(100'000, ']') << int(RootScreen::intro) << 0;
        // Only qo.rate is unreadable, and it must not cost the family its child. Ava comes back
        // but is not chosen, hence the picker.
        QTest::newRow("one unreadable member among good ones")
            << "{\"qo.children.v1\":\"[" + child + "]\",\"qo.settings.v1\":\"{}\",\"qo.rate\":1e999}"
            << int(RootScreen::picker) << 1;
    }
    void startsOverAHostileSafeCopy()
    {
        QFETCH(QByteArray, copy);
        // Below the test's own folder, which outlives the state.
        const QString folder = m_dir.filePath(QStringLiteral("hostile-%1").arg(m_started.size()));
        StartupPaths here = StartupPaths::forDevice(folder + QStringLiteral("/support"), m_dir.filePath("app/bin"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/support")));
        writeFile(here.safeCopyFile, copy);

        // The platform lives on the heap, so this reference stays good when the vector grows for
        // the next row.
        FakePlatform& platform = *m_platforms.emplace_back(std::make_unique<FakePlatform>());
        std::unique_ptr<AppState> state = run(startApplication(platform.services(), here, options(QUrl())));
        QTEST(int(rootScreenFor(*state)), "screen");
        QTEST(int(state->children().size()), "children");
        // The old copy is kept with its bytes, the grown-ups are told, and a new copy is written.
        QVERIFY(!state->keptSafeCopyNote().isEmpty());
        // The copy is compared byte for byte, so not even a tidied version of the unreadable file
        // would pass.
        QCOMPARE(readFile(*state->store().keptSafeCopy()), copy);
        // The safe copy is written on the store's own thread.
        run(state->store().flush());
        QVERIFY(QFileInfo::exists(here.safeCopyFile));
        QVERIFY(readFile(here.safeCopyFile) != copy);
        // Keeps the state alive past this test, and also moves the numbering on: the first row
        // used hostile-0, the next gets hostile-1.
        m_started.push_back(std::move(state));
    }

    void storeBuildsHaveNoUpdater()
    {
        FakePlatform platform;
        StartupOptions storeBuild = options(QUrl());
        storeBuild.distribution = Distribution::appStore;
        std::unique_ptr<AppState> state = run(startApplication(platform.services(), paths(), storeBuild));
        // The counterpart of startsAndChecksForUpdates, where a website build has an updater but
        // no reminders.
        QVERIFY(state->remindersAvailable());
        QTRY_COMPARE(state->updates()->state(), AppUpdates::State::none);
        QCOMPARE(updateSource(Distribution::appStore), QStringLiteral("the App Store"));
        QCOMPARE(updateSource(Distribution::web), QStringLiteral("the website (just reload the page)"));
    }
};

// Starts the tests with a QCoreApplication, whose event loop drives the timers and tasks; no
// display is needed.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
