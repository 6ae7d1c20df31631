// SPDX-License-Identifier: GPL-3.0-or-later
// The offline card: its rows per practice set, the download-all button with its size, progress per
// row and the failure messages, against a real content server on 127.0.0.1.
#include "report_fixture.h"
#include "parent/offline/offline_card.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace quorla;
using namespace ::fixtures;

namespace {

// Searches by slug and returns a copy of the row. A slug without a row gives an empty map, whose
// values read as empty strings and false, so a missing row shows up as a failed comparison instead
// of a crash.
QVariantMap rowOf(const OfflineCardController& card, const QString& slug)
{
    for (const QVariant& row : card.rows())
        if (row.toMap().value("slug").toString() == slug)
            return row.toMap();
    return {};
}

} // namespace

class TestOfflineCard : public QObject {
    Q_OBJECT

    QList<ChildProfile> m_children;
    // The three slugs are filled in by initTestCase, which Qt Test runs before the test functions,
    // and they are only read after that.
    QString m_kindergarten;
    QString m_grade3;
    QString m_olsat;

private Q_SLOTS:
    void initTestCase()
    {
        // Points QStandardPaths at separate test folders, so a run leaves the user's own settings
        // and data alone. It has to come before any fixture asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        // Four children need three sets, because Ada and Cy share test and grade. The order
        // matters: the expected rows follow it, and damagedArchiveMessage picks Ben by index 1.
        m_children = {
            childNamed(QStringLiteral("c1"), QStringLiteral("Ada"), QStringLiteral("cogat"), QStringLiteral("K")),
            childNamed(QStringLiteral("c2"), QStringLiteral("Ben"), QStringLiteral("olsat"), QStringLiteral("2")),
            childNamed(QStringLiteral("c3"), QStringLiteral("Cy"), QStringLiteral("cogat"), QStringLiteral("K")),
            childNamed(QStringLiteral("c4"), QStringLiteral("Dee"), QStringLiteral("cogat"), QStringLiteral("3")),
        };
        // The slugs come from the library's own rule, so the tests compare against the same names
        // that the code under test derives.
        m_kindergarten = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("K"));
        m_olsat = PackLibrary::slugFor(QStringLiteral("olsat"), QStringLiteral("2"));
        m_grade3 = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("3"));
    }

    /** Children who need one set share its row; slugs keep the order of first need. */
    void groupsBySet()
    {
        // Eve's test gets no group, although her grade is the same as Dee's. The expected list
        // below therefore stays at three sets and leaves her name out.
        ChildProfile unknown = childNamed(QStringLiteral("c5"), QStringLiteral("Eve"), QStringLiteral("sat"),
                                          QStringLiteral("3"));
        const QList<OfflineGroup> groups = offlineGroups(m_children + QList<ChildProfile>{unknown});
        QCOMPARE(groups, (QList<OfflineGroup>{{m_kindergarten, {"Ada", "Cy"}},
                                              {m_olsat, {"Ben"}},
                                              {m_grade3, {"Dee"}}}));
    }

    // Zero leaves the size out of the label. Any other row counts in millions of bytes, rounded to
    // the nearest: 400 000 still prints "0 MB", and 123 456 789 prints 123, where units of 1024 ×
    // 1024 would give 118.
    void downloadLabel_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing known") << qint64(0) << "Download all for offline";
        QTest::newRow("400 000 bytes") << qint64(400'000) << "Download all for offline (0 MB)";
        // This row and the next fix the rounding between them: cutting off would turn 1 500 000
        // into 1 MB, and rounding up would turn 2 499 999 into 3 MB.
        QTest::newRow("half up") << qint64(1'500'000) << "Download all for offline (2 MB)";
        QTest::newRow("just under half") << qint64(2'499'999) << "Download all for offline (2 MB)";
        QTest::newRow("large") << qint64(123'456'789) << "Download all for offline (123 MB)";
    }
    void downloadLabel()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, label);
        QCOMPARE(downloadAllLabel(bytes), label);
    }

    void mobileSwitchByChannel_data()
    {
        // The channel travels through the table as a plain int and is cast back to Distribution
        // when the card is made.
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Google Play") << int(Distribution::googlePlay) << true;
        QTest::newRow("App Store") << int(Distribution::appStore) << true;
        QTest::newRow("Microsoft Store") << int(Distribution::microsoftStore) << false;
        QTest::newRow("website") << int(Distribution::website) << false;
        QTest::newRow("web") << int(Distribution::web) << false;
    }
    void mobileSwitchByChannel()
    {
        QFETCH(int, channel);
        QFETCH(bool, shown);
        ReportFixture fixture;
        fixture.build(m_children);
        OfflineCardController card(fixture.state.get(), Distribution(channel));
        QCOMPARE(card.showMobileSwitch(), shown);
        // The setting starts off, and a change made through the card must be readable from the
        // application state too. This runs for every channel, so the value can be set even where
        // the switch is hidden.
        QVERIFY(!card.updateOnMobile());
        card.setUpdateOnMobile(true);
        QVERIFY(fixture.state->updateOnMobile());
        QVERIFY(card.updateOnMobile());
    }

    /**
     * One set local, one listed by the catalogue, one it does not list: rows, size and button; the
     * download shows its progress in its row, installs the listed set and stops at the unlisted one.
     */
    void downloadAllStopsAtAnUnlistedSet()
    {
        TestServer server;
        QTemporaryDir work;
        // The pack is written as a folder and zipped here, so the same bytes serve as the
        // download, the source of the catalogue entry and the expected size.
        writeSectionsPack(work.filePath("pack"), m_olsat, {{"picture_analogies", "Picture Analogies", "verbal"}});
        const QByteArray archive = zipFolder(work.filePath("pack"));
        // Only this set gets a catalogue entry. The grade 3 set has none, and that is what ends
        // the download with an error further down.
        Json entry = entryFor(m_olsat, "1", archive);
        server.put("/packs/index.json", catalogueOf(Json::array({entry})));
        server.put("/packs/" + m_olsat.toStdString() + ".zip", archive);

        ReportFixture fixture;
        fixture.install(m_kindergarten, {{"picture_analogies", "Picture Analogies", "verbal"}});
        fixture.build(m_children, server.packsBase());
        // The catalogue is fetched before the card is read, since the size of a missing set comes
        // from it. The name is written out in full because the using directives make both
        // ::fixtures and quorla::fixtures visible, so a bare "fixtures::" would be ambiguous.
        quorla::fixtures::run(fixture.state->library().refresh());
        // The card works on a plain pointer to the fixture's state. Being declared after the
        // fixture, it is destroyed first.
        OfflineCardController card(fixture.state.get(), Distribution::website);

        QCOMPARE(card.rows().size(), 3);
        const QVariantMap ready = rowOf(card, m_kindergarten);
        QCOMPARE(ready.value("key").toString(), QStringLiteral("offline-") + m_kindergarten);
        QCOMPARE(ready.value("title").toString(), QStringLiteral("Ada, Cy"));
        QCOMPARE(ready.value("subtitle").toString(), QStringLiteral("Ready without internet"));
        QCOMPARE(ready.value("icon").toString(), QStringLiteral("offline_pin"));
        const QVariantMap waiting = rowOf(card, m_olsat);
        QCOMPARE(waiting.value("title").toString(), QStringLiteral("Ben"));
        QCOMPARE(waiting.value("subtitle").toString(), QStringLiteral("Downloads when first opened"));
        QCOMPARE(waiting.value("icon").toString(), QStringLiteral("cloud_download"));
        // Missing sets keep the order of first need, Ben's before Dee's. The download below gets
        // this list, so the listed set comes before the one that stops it.
        QCOMPARE(card.missing(), (QStringList{m_olsat, m_grade3}));
        // Only the listed set adds to the sum; the grade 3 set has no known size and counts as
        // nothing.
        QCOMPARE(card.missingBytes(), qint64(archive.size()));
        QVERIFY(card.showDownloadAll());
        QCOMPARE(card.downloadLabel(), downloadAllLabel(archive.size()));

        // Every state the card passes through while it works, as the rows read then.
        QStringList seen;
        QStringList labels;
        // Connected before the download starts, because the percentages and the busy label exist
        // only while it runs and could not be read afterwards.
        connect(&card, &OfflineCardController::changed, &card, [&] {
            const QVariantMap row = rowOf(card, m_olsat);
            // Rows that are not downloading carry other subtitles, which would fail the percentage
            // pattern below.
            if (row.value("downloading").toBool())
                seen.append(row.value("subtitle").toString());
            labels.append(card.downloadLabel());
        });
        quorla::fixtures::run(card.downloadAllNow(card.missing()));

        QVERIFY(!seen.isEmpty());
        // Whole percentages only: "7%" and "100%" match, "7.5%" does not. The as_const keeps the
        // loop from detaching the list.
        for (const QString& subtitle : std::as_const(seen))
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}%$")).match(subtitle).hasMatch(), qPrintable(subtitle));
        QVERIFY(labels.contains(QStringLiteral("Downloading…")));
        QVERIFY(fixture.state->library().has(m_olsat));
        QCOMPARE(rowOf(card, m_olsat).value("subtitle").toString(), QStringLiteral("Ready without internet"));
        // The error belongs to the grade 3 set alone. The set finished before it stays installed,
        // so a failure does not undo earlier work.
        QCOMPARE(card.error(), QStringLiteral("This practice set is not available to download."));
        QVERIFY(!card.busy());
        QCOMPARE(card.missing(), QStringList{m_grade3});
        // What is still missing has no known size, so the label falls back to the form without
        // megabytes.
        QCOMPARE(card.downloadLabel(), QStringLiteral("Download all for offline"));
    }

    /** With every set local there is nothing to download: the rows only, all ready. */
    void everySetLocal()
    {
        ReportFixture fixture;
        for (const QString& slug : {m_kindergarten, m_olsat, m_grade3})
            fixture.install(slug, {{"picture_analogies", "Picture Analogies", "verbal"}});
        fixture.build(m_children);
        OfflineCardController card(fixture.state.get(), Distribution::googlePlay);
        QCOMPARE(card.rows().size(), 3);
        for (const QVariant& row : card.rows())
            QCOMPARE(row.toMap().value("subtitle").toString(), QStringLiteral("Ready without internet"));
        // The two controls are independent: the download button goes away when nothing is missing,
        // while the mobile switch still follows the channel.
        QVERIFY(!card.showDownloadAll());
        QVERIFY(card.showMobileSwitch());
    }

    /** No server: the card first asks for the catalogue, then says to check the connection. */
    void withoutNetworkSaysCheckTheConnection()
    {
        ReportFixture fixture;
        fixture.build(m_children, deadBase());
        OfflineCardController card(fixture.state.get(), Distribution::website);
        // No refresh has run here, so no sizes are known and the label carries none.
        QCOMPARE(card.downloadLabel(), QStringLiteral("Download all for offline"));
        quorla::fixtures::run(card.downloadAllNow(card.missing()));
        QCOMPARE(card.error(), QStringLiteral("Couldn't download. Check the internet connection and try again."));
        QVERIFY(!card.busy());
        // A failed download leaves all three sets in the list, ready for another try.
        QCOMPARE(card.missing().size(), 3);
    }

    /** A damaged archive fails with the library's own message, and the next try clears it first. */
    void damagedArchiveMessage()
    {
        TestServer server;
        // The entry is made from the same bytes that the server hands out, so the two agree and
        // the failure comes from the content not being a zip archive.
        server.put("/packs/index.json",
                   catalogueOf(Json::array({entryFor(m_olsat, "1", QByteArray("not an archive"))})));
        server.put("/packs/" + m_olsat.toStdString() + ".zip", QByteArray("not an archive"));
        ReportFixture fixture;
        // With Ben as the only child, one set is missing and the error can come from no other.
        fixture.build({m_children.at(1)}, server.packsBase());
        OfflineCardController card(fixture.state.get(), Distribution::website);
        quorla::fixtures::run(card.downloadAllNow(card.missing()));
        const QString first = card.error();
        QVERIFY(!first.isEmpty());
        QVERIFY(first != QStringLiteral("Couldn't download. Check the internet connection and try again."));
        QCOMPARE(first, downloadFailure(fixture.state->library(), m_olsat));

        QSignalSpy changed(&card, &OfflineCardController::changed);
        // Both tries end with the same text, so comparing messages cannot show that the old one
        // was removed. The flag catches the moment in between, when the card is busy and its error
        // is empty.
        bool clearedWhileBusy = false;
        connect(&card, &OfflineCardController::changed, &card, [&] {
            if (card.busy() && card.error().isEmpty())
                clearedWhileBusy = true;
        });
        quorla::fixtures::run(card.downloadAllNow(card.missing()));
        QVERIFY(clearedWhileBusy);
        QCOMPARE(card.error(), first);
    }
};

// Runs on a QCoreApplication, as the controller is tested without any window. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestOfflineCard)
#include "tst_offline_card.moc"
