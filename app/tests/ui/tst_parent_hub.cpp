// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' hub: every text it makes from data, and its rows over a real pack library.
#include "../content/library_fixture.h"
#include "../fakes/fake_platform.h"
#include "app_state.h"
#include "parent/parent_hub.h"
#include "wait_for.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace quorla;

// Checks the texts the grown-ups' hub builds from numbers and strings, then the hub object itself.
// The text cases are mostly table-driven: Qt Test runs a slot once per row of the slot with the
// same name plus `_data`, and QFETCH reads columns by name, so column names and types must agree
// in both. The two hub cases at the end build a library, a store and an AppState over fake
// platform services, and publish that state through AppScope before they create a ParentHub. They
// share no members, so each case sets up what it needs and can run alone.
class TestParentHub : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first case and points QStandardPaths at test locations, so code that
    // writes to the standard folders stays out of the user's real data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void suggestionEmails_data()
    {
        // The enum travels through the table as an int, a type Qt Test already knows, and is cast
        // back before the call.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("address");
        // The expected address is compared character by character. Spaces, commas, colons and line
        // breaks are percent-encoded, while the brackets of "(45)" and the apostrophes in "don't"
        // and "child's" stay as they are.
        QTest::newRow("practice, with a version")
            << int(SuggestionKind::practice) << "1.2.3 (45)"
            << "mailto:help@example.org?subject=Quorla%3A%20Practice%20request"
               "&body=Hello%20Quorla%20team%2C%0A%0A%0A%0A(Quorla%201.2.3%20(45).%20Please%20don't%20include"
               "%20your%20child's%20full%20name.)";
        // An empty version is put in as it stands, so the decoded note reads "(Quorla . Please
        // don't include".
        QTest::newRow("feature, no version")
            << int(SuggestionKind::feature) << ""
            << "mailto:help@example.org?subject=Quorla%3A%20Feature%20idea"
               "&body=Hello%20Quorla%20team%2C%0A%0A%0A%0A(Quorla%20.%20Please%20don't%20include"
               "%20your%20child's%20full%20name.)";
        QTest::newRow("problem") << int(SuggestionKind::problem) << "2.0 (1)"
                                 << "mailto:help@example.org?subject=Quorla%3A%20Problem%20report"
                                    "&body=Hello%20Quorla%20team%2C%0A%0A%0A%0A(Quorla%202.0%20(1).%20Please%20don't"
                                    "%20include%20your%20child's%20full%20name.)";
    }
    void suggestionEmails()
    {
        QFETCH(int, kind);
        QFETCH(QString, version);
        QFETCH(QString, address);
        const QString made = suggestionEmail(SuggestionKind(kind), version, QStringLiteral("help@example.org"));
        QCOMPARE(made, address);
        // What the e-mail program reads back is the text we meant.
        const QUrl url = QUrl::fromEncoded(made.toLatin1());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("help@example.org"));
    }

    void uriComponents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // These are the marks JavaScript's encodeURIComponent leaves alone. The expected mail
        // addresses above depend on the same set, since they contain bare brackets and
        // apostrophes.
        QTest::newRow("marks that stay") << "a-_.!~*'()Z9" << "a-_.!~*'()Z9";
        QTest::newRow("reserved characters") << "a:b/c?d&e=f#g+h" << "a%3Ab%2Fc%3Fd%26e%3Df%23g%2Bh";
        // A space must become %20 and not a plus sign: mail programs do not read a plus in a
        // mailto address as a space.
        QTest::newRow("space and line break") << "a b\nc" << "a%20b%0Ac";
        // Encoding works on UTF-8 bytes, not on characters: é gives the two bytes C3 A9 and the
        // ellipsis the three bytes E2 80 A6.
        QTest::newRow("UTF-8") << "é…" << "%C3%A9%E2%80%A6";
    }
    void uriComponents()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(encodeUriComponent(text), encoded);
    }

    void versionTexts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << "1.2.3" << "45" << "1.2.3 (45)";
        // Without a version the build number is dropped as well, so the result is empty and not "
        // (45)".
        QTest::newRow("unknown") << "" << "45" << "";
    }
    void versionTexts()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, text);
        QCOMPARE(suggestionVersion(version, build), text);
    }

    void shareTexts_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "https://quorla.app" << "https://quorla.app/?src=share";
        QTest::newRow("trailing slash") << "https://example.org/" << "https://example.org/?src=share";
    }
    void shareTexts()
    {
        QFETCH(QString, website);
        QFETCH(QString, link);
        QCOMPARE(shareLink(website), link);
        const QString message = QStringLiteral(
            "We use Quorla to practise for gifted and talented tests (CogAT, OLSAT, NNAT and CCAT): short daily "
            "rounds, read aloud for little ones. Have a look: ") + link;
        QCOMPARE(shareMessage(website), message);
        const QString email = shareEmail(website);
        // There is no address between "mailto:" and the question mark, because the parent picks
        // the recipient; the empty path below confirms it.
        QVERIFY2(email.startsWith(QStringLiteral("mailto:?subject=Quorla%20Gifted%20Test%20Prep&body=")), qPrintable(email));
        const QUrl url = QUrl::fromEncoded(email.toLatin1());
        QVERIFY(url.path().isEmpty());
        // FullyDecoded turns the percent sequences back into characters, so this compares the
        // whole round trip, including the link's own "?" and "=" inside the body.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), message);
    }

    void websiteTexts()
    {
        QCOMPARE(websiteHost(QStringLiteral("https://quorla.app")), QStringLiteral("quorla.app"));
        // The host comes without scheme, port or trailing slash, so ":8080/" disappears.
        QCOMPARE(websiteHost(QStringLiteral("http://127.0.0.1:8080/")), QStringLiteral("127.0.0.1"));
        // The website ends with a slash and the page starts with one, yet the joined address has a
        // single slash there.
        QCOMPARE(websitePage(QStringLiteral("https://quorla.app/"), QStringLiteral("/privacy/")),
                 QStringLiteral("https://quorla.app/privacy/"));
    }

    void packNotes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("start");
        QTest::newRow("one") << 1 << "1 test level on this device.";
        QTest::newRow("three") << 3 << "3 test levels on this device.";
        // Zero takes the plural; the singular is for exactly one.
        QTest::newRow("none") << 0 << "0 test levels on this device.";
    }
    void packNotes()
    {
        QFETCH(int, count);
        QFETCH(QString, start);
        QCOMPARE(packsNote(count), start + QStringLiteral(" Each child practises the level for their test and grade. "
                                                          "Change a child's grade or test to move them to another level."));
    }

    // A megabyte is 1,000,000 bytes here. Sizes below ten megabytes show one decimal and sizes
    // from ten up show none, so 8,400,000 gives "8.4 MB" and 12,300,000 gives "12 MB".
    void installedSubtitles_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("8.4 MB") << qint64(8'400'000) << true << "Downloaded · 8.4 MB";
        QTest::newRow("12 MB") << qint64(12'300'000) << true << "Downloaded · 12 MB";
        // The format is chosen from the unrounded size: 9,999,999 bytes is still below ten
        // megabytes, so it keeps its decimal and rounds to "10.0", while one byte more gives "10".
        QTest::newRow("just under ten") << qint64(9'999'999) << true << "Downloaded · 10.0 MB";
        QTest::newRow("ten") << qint64(10'000'000) << true << "Downloaded · 10 MB";
        // With `known` false the size is passed as nullopt, which means unknown and not zero
        // bytes, so the separator and the number are both left out.
        QTest::newRow("no entry") << qint64(0) << false << "Downloaded";
    }
    void installedSubtitles()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, known);
        QFETCH(QString, subtitle);
        QCOMPARE(installedSubtitle(known ? std::optional<qint64>(bytes) : std::nullopt), subtitle);
    }

    void rateLabels_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("label");
        QTest::newRow("0.30") << 0.30 << "Slower";
        QTest::newRow("0.35") << 0.35 << "Slower";
        QTest::newRow("0.40") << 0.40 << "Slower";
        // Adding 0.05 in binary floating point may miss the literal 0.40 in the last digit. The
        // label must not change because a rate was reached in steps.
        QTest::newRow("0.3+0.05+0.05") << 0.3 + 0.05 + 0.05 << "Slower";
        QTest::newRow("0.45") << 0.45 << "Normal";
        QTest::newRow("0.50") << 0.50 << "Faster";
        QTest::newRow("0.45+0.05") << 0.45 + 0.05 << "Faster";
        QTest::newRow("0.55") << 0.55 << "Faster";
        QTest::newRow("0.60") << 0.60 << "Faster";
    }
    void rateLabels()
    {
        QFETCH(double, rate);
        QFETCH(QString, label);
        QCOMPARE(rateLabel(rate), label);
    }

    void importSummaries_data()
    {
        QTest::addColumn<int>("children");
        QTest::addColumn<int>("updated");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("tests");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all singular") << 1 << 1 << 1 << 1
                                      << "Imported 1 new child, 1 updated child, 1 new answer and 1 practice test.";
        QTest::newRow("all zero") << 0 << 0 << 0 << 0
                                  << "Imported 0 new children, 0 updated children, 0 new answers and 0 practice tests.";
        // Four different counts show up a swap of two fields, which the rows with equal counts
        // cannot do.
        QTest::newRow("mixed") << 1 << 0 << 40 << 2
                               << "Imported 1 new child, 0 updated children, 40 new answers and 2 practice tests.";
    }
    void importSummaries()
    {
        QFETCH(int, children);
        QFETCH(int, updated);
        QFETCH(int, attempts);
        QFETCH(int, tests);
        QFETCH(QString, summary);
        // The counts are passed by position, so they must follow the field order: children,
        // updated, attempts, tests.
        QCOMPARE(importSummary(ImportResult{children, updated, attempts, tests}), summary);
    }

    void activities()
    {
        QVERIFY(homeActivity(QStringLiteral("picture_analogies")).startsWith(QStringLiteral("Play \"goes with\"")));
        // Designs laid together are not folded paper: each section has its own activity.
        QVERIFY(homeActivity(QStringLiteral("paper_folding")).contains(QStringLiteral("unfold")));
        QVERIFY(homeActivity(QStringLiteral("spatial_visualization")).contains(QStringLiteral("on top of the other")));
        // An unknown section gives an empty text instead of a general one.
        QVERIFY(homeActivity(QStringLiteral("no_such_section")).isEmpty());
    }

    void practiceSubtitles()
    {
        QCOMPARE(practiceSubtitle(false), QStringLiteral("Reading aloud, pictures and appearance"));
        QCOMPARE(practiceSubtitle(true), QStringLiteral("Reminders, reading aloud, pictures and appearance"));
    }

    // Outside the store edition the prompt is never due; its answers are recorded all the same.
    void ratingAnswers()
    {
        QTemporaryDir dir;
        FakePlatform platform;
        // The fake opener turns down the market scheme but still lists the attempt, which is why
        // two addresses are expected at the end.
        platform.urlOpener.refused = {QStringLiteral("market")};
        auto library = waitForTask(PackLibrary::open(QStringLiteral(":"), std::nullopt, dir.filePath(QStringLiteral("installed")),
                                                     fixtures::optionsFor(fixtures::deadBase())));
        auto store = waitForTask(LocalStore::open(platform.preferences, std::nullopt));
        AppState state(std::move(library), std::move(store), nullptr,
                       std::make_unique<AppUpdates>(std::make_unique<FakeUpdater>()), platform.services());
        // ParentHub takes no arguments and works on the published state, so this has to come
        // before its construction. The hub is declared last and therefore destroyed before the
        // state.
        AppScope::setInstance(&state);
        ParentHub hub;
        QVERIFY(!hub.canRate());
        QVERIFY(!hub.ratingDue());
        // The store edition offers the rating page; the prompt still waits until it is due.
        state.setDistribution(Distribution::googlePlay);
        // The same hub object gives a new answer here, so the edition is looked up at the call and
        // not fixed at construction.
        QVERIFY(hub.canRate());
        QVERIFY(!hub.ratingDue());
        state.setDistribution(Distribution::website);

        // The count goes 1, 1, 2 over the three answers: "later" and "rate" each add one, "closed"
        // adds nothing, and "rate" also ends the asking for good.
        hub.ratingAnswered(QStringLiteral("later"));
        QCOMPARE(state.rateAsks(), 1);
        QVERIFY(!state.rateNever());
        hub.ratingAnswered(QStringLiteral("closed"));
        QCOMPARE(state.rateAsks(), 1);
        hub.ratingAnswered(QStringLiteral("rate"));
        QCOMPARE(state.rateAsks(), 2);
        QVERIFY(state.rateNever());
        // The store application is missing here, so its web page opens instead.
        QTRY_COMPARE(platform.urlOpener.opened.size(), 2);
        QCOMPARE(platform.urlOpener.opened.at(0).scheme(), QStringLiteral("market"));
        QCOMPARE(platform.urlOpener.opened.at(1).toString(), ratingWebAddress());
        QVERIFY(ratingWebAddress().contains(QStringLiteral("/store/apps/details?id=")));
    }

    // The hub over a library with three downloaded packs, two of them in the cached catalogue.
    void installedRowsAndNote()
    {
        QTemporaryDir dir;
        const QString installed = dir.filePath(QStringLiteral("installed"));
        // The packs are installed in reverse order, so the sorted rows expected below cannot come
        // from the order of installation.
        fixtures::installPack(installed, QStringLiteral("ccat-level-5"), QStringLiteral("1"), QStringLiteral("x"));
        fixtures::installPack(installed, QStringLiteral("b-pack"), QStringLiteral("1"), QStringLiteral("x"));
        fixtures::installPack(installed, QStringLiteral("a-pack"), QStringLiteral("1"), QStringLiteral("x"));
        const fixtures::Json small = {{"slug", "a-pack"}, {"title", "Practice A"}, {"grade", "1"}, {"version", "1"}, {"sha256", ""},
                 {"bytes", 8'400'000}, {"format", 1}, {"file", "a-pack.zip"}};
        const fixtures::Json big = {{"slug", "b-pack"}, {"title", "Practice B"}, {"grade", "1"}, {"version", "1"}, {"sha256", ""},
               {"bytes", 12'300'000}, {"format", 1}, {"file", "b-pack.zip"}};
        // The cached catalogue has to be on disk before the library opens. It leaves out
        // ccat-level-5 on purpose, to give one row without an entry.
        fixtures::writeFile(QDir(installed).filePath(QStringLiteral("index.json")),
                            fixtures::catalogueOf(fixtures::Json::array({small, big})));

        FakePlatform platform;
        auto library = waitForTask(PackLibrary::open(QStringLiteral(":"), std::nullopt, installed,
                                                     fixtures::optionsFor(fixtures::deadBase())));
        // The rows below still carry the cached titles and sizes, so this refresh must leave the
        // catalogue from index.json in force.
        waitForTask(library->refresh());
        auto store = waitForTask(LocalStore::open(platform.preferences, std::nullopt));
        // The state takes over the library and the store; both local pointers are empty
        // afterwards, so the checks go through the hub.
        AppState state(std::move(library), std::move(store), nullptr,
                       std::make_unique<AppUpdates>(std::make_unique<FakeUpdater>()), platform.services());
        AppScope::setInstance(&state);
        ParentHub hub;

        const QVariantList rows = hub.installedPacks();
        // A failed QCOMPARE leaves the case, which keeps the row lookups below from indexing past
        // the end of the list.
        QCOMPARE(rows.size(), 3);
        auto row = [&](int i, const char* member) { return rows.at(i).toMap().value(QString::fromLatin1(member)).toString(); };
        QCOMPARE(row(0, "slug"), QStringLiteral("a-pack"));
        QCOMPARE(row(0, "title"), QStringLiteral("Practice A"));
        QCOMPARE(row(0, "subtitle"), QStringLiteral("Downloaded · 8.4 MB"));
        QCOMPARE(row(1, "title"), QStringLiteral("Practice B"));
        QCOMPARE(row(1, "subtitle"), QStringLiteral("Downloaded · 12 MB"));
        // Without a catalogue entry the slug stands in for the title and the subtitle carries no
        // size.
        QCOMPARE(row(2, "title"), QStringLiteral("ccat-level-5"));
        QCOMPARE(row(2, "subtitle"), QStringLiteral("Downloaded"));
        // The application's own assets hold no packs: the three downloads are all there is.
        QVERIFY2(hub.packsNote().startsWith(QStringLiteral("3 test levels on this device.")), qPrintable(hub.packsNote()));

        // A removed download leaves the list at once.
        QSignalSpy changed(&hub, &ParentHub::changed);
        hub.removePack(QStringLiteral("b-pack"));
        // Polls while the event loop runs, because the removal may finish after the call returns.
        // The checks that follow rely on it being done.
        QTRY_COMPARE(hub.installedPacks().size(), 2);
        QVERIFY(changed.count() > 0);
        // The pack's folder must be gone from the disk too, not just its row from the list.
        QVERIFY(!QDir(installed).exists(QStringLiteral("b-pack")));
        QVERIFY2(hub.packsNote().startsWith(QStringLiteral("2 test levels")), qPrintable(hub.packsNote()));
    }
};

// Runs with a QCoreApplication: no display is needed, but there is an event loop for the
// asynchronous tasks. The class is declared in a .cpp file, so its moc output is included below.
QTEST_GUILESS_MAIN(TestParentHub)

#include "tst_parent_hub.moc"
