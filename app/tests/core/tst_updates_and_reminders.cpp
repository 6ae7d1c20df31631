// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/pack_fixtures.h"
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "core_fixtures.h"
#include "reminders/reminders.h"
#include "update/app_updates.h"
#include "update/update_banner.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;
using namespace ::fixtures;

// Tests the update check, the banner text derived from it and the daily practice reminder, with a
// local HTTP server and fakes in place of the network, browser, notifications and system time
// zone. The table tests come in pairs: a slot ending in _data fills the rows and the slot of the
// same name runs once for each row. run() drives a coroutine to its end and hands back its result,
// while launch() starts one and leaves it suspended so that the test can act in between. Action is
// declared as a metatype here because addColumn() and QFETCH carry it inside a QVariant.
Q_DECLARE_METATYPE(quorla::UpdateBannerView::Action)

namespace {

/** An updater whose download waits until the test releases it. */
class HeldUpdater final : public Updater {
public:
    // Lets a test tell whether AppUpdates::check() really reached the updater or answered from its
    // own state.
    int asked = 0;
    // Once fired, the flag stays set, so a download started after the release does not wait at
    // all.
    OneShot release;
    QCoro::Task<bool> available() override
    {
        ++asked;
        co_return true;
    }
    // The flag is tested before awaiting because a signal emitted earlier is not seen again:
    // without the test, a download begun after fire() would wait forever.
    QCoro::Task<bool> download() override
    {
        if (!release.fired)
            co_await qCoro(&release, &OneShot::done);
        co_return true;
    }
    void install() override {}
};

} // namespace

// One object serves all slots, so m_client and m_opener are shared between them. The servers,
// updaters and AppUpdates objects are local to a slot and are destroyed before these members.
class TestUpdatesAndReminders : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_client;
    FakeUrlOpener m_opener;

    // The caller owns the updater, but it borrows m_client and its callback captures this, so it
    // must not outlive the test object. build is the number of the running application, against
    // which the feed's build is compared.
    std::unique_ptr<WebsiteUpdater> updaterFor(const QUrl& feed, int build,
                                               std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return std::make_unique<WebsiteUpdater>(
            &m_client, feed, QStringLiteral("linux"), build,
            [this](QUrl url) { return m_opener.open(std::move(url)); }, limit);
    }

private Q_SLOTS:
    // feed() runs as build 12, so 13 is newer, while 12 and 3 are not. A row that offers nothing
    // expects an empty address too. The values streamed into a row must match the columns in order
    // and type.
    void feed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("address");
        const QString page = QStringLiteral("https://example.org/get/quorla-13.deb");
        QTest::newRow("newer build") << 200 << QByteArray("{\"linux\": {\"build\": 13, \"url\": \"https://example.org/get/quorla-13.deb\"}}")
                                     << true << page;
        // A build that is not a whole number is still usable: 13.7 counts as newer than 12 and its
        // address is kept.
        QTest::newRow("fractional build") << 200 << QByteArray("{\"linux\": {\"build\": 13.7, \"url\": \"https://example.org/get/quorla-13.deb\"}}")
                                          << true << page;
        // The comparison is strict: 12 against 12 offers nothing, otherwise an up-to-date
        // application would keep announcing itself.
        QTest::newRow("same build") << 200 << QByteArray("{\"linux\": {\"build\": 12, \"url\": \"https://example.org/x\"}}")
                                    << false << QString();
        QTest::newRow("older build") << 200 << QByteArray("{\"linux\": {\"build\": 3, \"url\": \"https://example.org/x\"}}")
                                     << false << QString();
        QTest::newRow("no build") << 200 << QByteArray("{\"linux\": {\"url\": \"https://example.org/x\"}}") << false
                                  << QString();
        QTest::newRow("no url") << 200 << QByteArray("{\"linux\": {\"build\": 99}}") << false << QString();
        // Build 99 would be newer, but it stands under another key than the "linux" given to the
        // updater, so it must be ignored.
        QTest::newRow("other systems only") << 200 << QByteArray("{\"macOS\": {\"build\": 99, \"url\": \"https://example.org/x\"}}")
                                            << false << QString();
        QTest::newRow("member not an object") << 200 << QByteArray("{\"linux\": 99}") << false << QString();
        // The text "99" is not converted to a number. A member of the wrong type counts as no
        // update instead of raising an error.
        QTest::newRow("build as text") << 200 << QByteArray("{\"linux\": {\"build\": \"99\", \"url\": \"https://example.org/x\"}}")
                                       << false << QString();
        QTest::newRow("url as number") << 200 << QByteArray("{\"linux\": {\"build\": 99, \"url\": 5}}") << false
                                       << QString();
        QTest::newRow("a list") << 200 << QByteArray("[1, 2]") << false << QString();
        QTest::newRow("not JSON") << 200 << QByteArray("<html>oops</html>") << false << QString();
        QTest::newRow("not UTF-8") << 200 << QByteArray("{\"linux\": \"\xff\"}") << false << QString();
        // The body alone would announce build 13 to build 12, so this row shows that the HTTP
        // status is respected before the content.
        QTest::newRow("404") << 404 << QByteArray("{\"linux\": {\"build\": 13, \"url\": \"https://example.org/x\"}}")
                             << false << QString();
    }
    void feed()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, available);
        QFETCH(QString, address);
        // The handler captures status and body by reference. As the server is declared after them,
        // it is destroyed first and cannot answer with dangling values.
        TestServer server;
        server.handle("/downloads/desktop.json", [&](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body.toStdString(), "application/json");
        });
        auto updater = updaterFor(WebsiteUpdater::feedAddress(server.url(QStringLiteral("/"))), 12);
        QCOMPARE(run(updater->available()), available);
        // The address is read after available() has finished, since the check is what finds it. A
        // missing address becomes an empty string, which matches the QString() of the rows without
        // an update.
        QCOMPARE(updater->downloadAddress().value_or(QUrl()).toString(), address);
        // Exactly one request is expected in the failing rows as well, so a bad answer is not
        // retried.
        QCOMPARE(server.hits("/downloads/desktop.json"), 1);
    }

    // Covers two ways of getting no answer, a server that is too slow and one that has gone. Both
    // must end as "no update" and not as an exception.
    void slowOrAbsentServers()
    {
        TestServer server;
        server.handle("/downloads/desktop.json", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("{\"linux\": {\"build\": 99, \"url\": \"https://example.org/x\"}}", "application/json");
        });
        // The client gives up after 300 ms, while the server answers after 1500 ms. Its answer
        // would offer build 99 to build 1, so a false result means the answer was not waited for.
        auto slow = updaterFor(WebsiteUpdater::feedAddress(server.url(QStringLiteral("/"))), 1,
                               std::chrono::milliseconds(300));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!run(slow->available()));
        // The bound lies below the server's 1500 ms, so it holds only if the time limit ended the
        // check, with about a second to spare for a busy machine.
        QVERIFY(clock.elapsed() < 1400);

        // The address is taken from a running server which the inner block then destroys, so
        // nothing is listening at that port by the time of the check.
        QUrl gone;
        {
            TestServer closed;
            gone = closed.url(QStringLiteral("/downloads/desktop.json"));
        }
        QVERIFY(!run(updaterFor(gone, 1)->available()));
    }

    void feedAddressAndKeys()
    {
        QCOMPARE(WebsiteUpdater::feedAddress(QUrl(QStringLiteral("https://quorla.app/"))),
                 QUrl(QStringLiteral("https://quorla.app/downloads/desktop.json")));
        QCOMPARE(WebsiteUpdater::platformKey(), QStringLiteral("linux"));
        QCOMPARE(WebsiteUpdater::buildNumber(QStringLiteral("42")), 42);
        // The whole text has to be a number: "1.0.3" gives 0, not the leading 1, and an empty text
        // gives 0 as well.
        QCOMPARE(WebsiteUpdater::buildNumber(QStringLiteral("1.0.3")), 0);
        QCOMPARE(WebsiteUpdater::buildNumber(QString()), 0);
    }

    void websiteDownloadOpensThePage()
    {
        TestServer server;
        server.put("/downloads/desktop.json", "{\"linux\": {\"build\": 13, \"url\": \"https://example.org/get\"}}");
        AppUpdates updates(updaterFor(WebsiteUpdater::feedAddress(server.url(QStringLiteral("/"))), 12));
        // The spy has to exist before check(), or the change to available would be missing from
        // the count of three below.
        QSignalSpy changes(&updates, &AppUpdates::changed);
        QCOMPARE(updates.state(), AppUpdates::State::unknown);
        QVERIFY(run(updates.check()));
        QCOMPARE(updates.state(), AppUpdates::State::available);
        // For the website updater, downloading means opening the page through the callback. The
        // application receives no file, so the state returns to available and does not reach
        // ready.
        run(updates.download());
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/get"))});
        QCOMPARE(updates.state(), AppUpdates::State::available);
        QCOMPARE(changes.size(), 3); // available, downloading, available
        // Dismissal is a flag beside the state, so it can be set and taken back without another
        // check.
        updates.dismiss();
        QVERIFY(updates.dismissed());
        updates.undismiss();
        QVERIFY(!updates.dismissed());
    }

    void checkWhileDownloadingChangesNothing()
    {
        auto held = std::make_unique<HeldUpdater>();
        // The plain pointer is taken before ownership moves into updates, and stays valid as long
        // as updates lives.
        HeldUpdater* updater = held.get();
        AppUpdates updates(std::move(held));
        QVERIFY(run(updates.check()));
        // The download suspends in HeldUpdater until release fires. The handle is kept so that the
        // test can later see when the coroutine has finished.
        const auto downloading = launch(updates.download());
        QCOMPARE(updates.state(), AppUpdates::State::downloading);
        // Created only now, so the signals of the first check and of the download's start are not
        // counted. Zero then means that the second check emitted nothing.
        QSignalSpy changes(&updates, &AppUpdates::changed);
        // While downloading, check() answers true without asking the updater: asked stays at 1,
        // and the state is not thrown back to available.
        QVERIFY(run(updates.check()));
        QCOMPARE(updater->asked, 1);
        QCOMPARE(changes.size(), 0);
        updater->release.fire();
        // QTRY_VERIFY keeps the event loop turning until the coroutine has finished, so the test
        // does not depend on whether it resumes inside fire() or later.
        QTRY_VERIFY(downloading->done);
        QCOMPARE(updates.state(), AppUpdates::State::ready);
        QVERIFY(run(updates.check()));
        QCOMPARE(updater->asked, 1);
    }

    void noUpdaterFindsNothing()
    {
        AppUpdates updates(std::make_unique<NoUpdater>());
        QVERIFY(!run(updates.check()));
        QCOMPARE(updates.state(), AppUpdates::State::none);
        run(updates.download());
        // download() does not return to the state it was called in: the check had set none, yet
        // the state afterwards is available.
        QCOMPARE(updates.state(), AppUpdates::State::available);
    }

    // An empty message stands for a hidden banner. pending means that a pack needs a newer
    // application, which changes what is shown in the none state and overrides an earlier
    // dismissal.
    void banner_data()
    {
        using State = AppUpdates::State;
        using Action = UpdateBannerView::Action;
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("closable");
        QTest::newRow("not checked") << State::unknown << false << false << QString() << Action::none << false;
        QTest::newRow("nothing newer") << State::none << false << false << QString() << Action::none << false;
        QTest::newRow("available") << State::available << false << false
                                   << QStringLiteral("A new version of Quorla is ready.") << Action::update << true;
        QTest::newRow("not now") << State::available << true << false << QString() << Action::none << false;
        // Same as the row before except for pending: the dismissed banner comes back, with its own
        // wording and the update button.
        QTest::newRow("not now, then a pack needs it")
            << State::available << true << true << QStringLiteral("New practice is waiting: update Quorla.")
            << Action::update << true;
        QTest::newRow("downloading") << State::downloading << false << false
                                     << QStringLiteral("Downloading the new version…") << Action::none << false;
        QTest::newRow("ready") << State::ready << false << false << QStringLiteral("The new version is ready.")
                               << Action::restart << false;
        // With no update found there is nothing to start, so the banner only names the shop passed
        // in by banner() and offers neither a button nor a way to close it.
        QTest::newRow("a pack needs a newer app, no update known")
            << State::none << false << true
            << QStringLiteral("New practice is waiting: update Quorla from the App Store.") << Action::none << false;
    }
    void banner()
    {
        QFETCH(AppUpdates::State, state);
        QFETCH(bool, dismissed);
        QFETCH(bool, pending);
        QFETCH(QString, message);
        QFETCH(UpdateBannerView::Action, action);
        QFETCH(bool, closable);
        const UpdateBannerView view = updateBanner(state, dismissed, pending, QStringLiteral("the App Store"));
        // Visibility has no column of its own. It is derived from the message, just as busy is
        // derived from the state below.
        QCOMPARE(view.visible, !message.isEmpty());
        QCOMPARE(view.message, message);
        QCOMPARE(view.action, action);
        QCOMPARE(view.closable, closable);
        QCOMPARE(view.busy, state == AppUpdates::State::downloading);
    }

    void nextReminder_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("next");
        const QTimeZone zone("Europe/London");
        QTest::newRow("just after") << QDateTime(QDate(2026, 5, 4), QTime(8, 0, 30), zone)
                                    << QDateTime(QDate(2026, 5, 5), QTime(8, 0), zone);
        QTest::newRow("just before") << QDateTime(QDate(2026, 5, 4), QTime(7, 59, 59), zone)
                                     << QDateTime(QDate(2026, 5, 4), QTime(8, 0), zone);
        // The next reminder lies strictly after now: at 08:00:00 sharp it is tomorrow's, so one
        // that has just fired is not planned again for the same moment.
        QTest::newRow("exactly then") << QDateTime(QDate(2026, 5, 4), QTime(8, 0), zone)
                                      << QDateTime(QDate(2026, 5, 5), QTime(8, 0), zone);
        // London is one hour ahead of UTC in May, so 23:30 UTC on the 4th is 00:30 on the 5th
        // there, and 08:00 on that same local day is still to come.
        QTest::newRow("late in the UTC day") << QDateTime(QDate(2026, 5, 4), QTime(23, 30), QTimeZone::utc())
                                             << QDateTime(QDate(2026, 5, 5), QTime(8, 0), zone);
    }
    void nextReminder()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, next);
        // QDateTime equality compares moments in time, so this checks when the reminder fires and
        // not which zone the result is expressed in.
        QCOMPARE(LocalReminders::nextAt({8, 0}, now, QTimeZone("Europe/London")), next);
    }

    void localReminders()
    {
        FakeNotifications notifications;
        FakeTimeZone zone;
        zone.name = "Asia/Tokyo";
        const QDateTime now(QDate(2026, 5, 4), QTime(0, 0), QTimeZone::utc()); // 09:00 in Tokyo
        // The clock is passed in as a function, which pins the current time and makes the expected
        // date below exact.
        LocalReminders reminders(&notifications, &zone, [now] { return now; });
        QVERIFY(reminders.available());
        // 08:30 has already passed at 09:00 in Tokyo, so the first reminder falls on 5 May. Judged
        // by the UTC clock, which shows 00:00, it would have seemed still ahead.
        QVERIFY(run(reminders.schedule({8, 30})));
        QCOMPARE(reminders.zone().id(), QByteArray("Asia/Tokyo"));
        QCOMPARE(notifications.scheduled.size(), 1);
        const auto& first = notifications.scheduled.first();
        QCOMPARE(first.id, 1);
        QCOMPARE(first.title, QStringLiteral("Time for a little practice!"));
        QCOMPARE(first.body, QStringLiteral("A short round with the owl keeps the streak going."));
        QCOMPARE(first.first, QDateTime(QDate(2026, 5, 5), QTime(8, 30), QTimeZone("Asia/Tokyo")));
        // schedule() itself cancels id 1. With one fixed id, a new time replaces the earlier
        // reminder instead of adding a second one.
        QCOMPARE(notifications.cancelled, QList<int>{1});
        run(reminders.cancel());
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(notifications.cancelled, (QList<int>{1, 1}));
        // schedule() and cancel() both use the notifications, yet they are initialised only once.
        QCOMPARE(notifications.initialised, 1);

        // A refused permission and a failure while scheduling both come back as false. After the
        // refusal, the list still holds just the first reminder.
        notifications.allow = false;
        QVERIFY(!run(reminders.schedule({9, 0})));
        QCOMPARE(notifications.scheduled.size(), 1);
        notifications.allow = true;
        notifications.failSchedule = true;
        QVERIFY(!run(reminders.schedule({9, 0})));
    }

    void unnamedZoneFallsBackToTheOffset()
    {
        FakeNotifications notifications;
        FakeTimeZone zone;
        zone.fail = true;
        // The real time is used because the expected offset is that of this machine, and it can
        // differ between summer and winter.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        LocalReminders reminders(&notifications, &zone, [now] { return now; });
        QVERIFY(run(reminders.schedule({8, 0})));
        // With no zone name to be had, only the offset at this moment is compared, not a zone id.
        QCOMPARE(reminders.zone().offsetFromUtc(now), now.toLocalTime().offsetFromUtc());
    }

    void noReminders()
    {
        NoReminders none;
        QVERIFY(!none.available());
        QVERIFY(!run(none.schedule({8, 0})));
        run(none.cancel());
    }
};

// Runs under a QCoreApplication: the network and the coroutines need an event loop, but no display
// is required.
QTEST_GUILESS_MAIN(TestUpdatesAndReminders)
#include "tst_updates_and_reminders.moc"
