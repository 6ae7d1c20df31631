// SPDX-License-Identifier: GPL-3.0-or-later
#include "../fakes/fake_file_dialogs.h"
#include "../fakes/run_task.h"
#include "desktop_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;

// Checks the desktop services for sharing, file dialogs and notifications without showing a real
// window. Sharing is driven through a fake dialog object whose `answer` stands for the path the
// user picks and whose `suggestedName` records what was offered. Notifications go to a lambda that
// collects the text, while the schedule itself runs on real time. Each service call returns a
// task, and `run` waits for its result.
class TestHostServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sharingSavesACopy()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("quorla-backup.json");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"children\": []}");
        file.close();

        FakeFileDialogs dialogs;
        DesktopSharing sharing(&dialogs);
        // No answer has been set yet, so this acts as a cancelled dialog: the share gives false,
        // yet the name offered is already the source's file name.
        QVERIFY(!run(sharing.shareFile(source, QStringLiteral("application/json"), QStringLiteral("Backup"))));
        QCOMPARE(dialogs.suggestedName, QStringLiteral("quorla-backup.json"));

        dialogs.answer = dir.filePath("copy.json");
        QVERIFY(run(sharing.shareFile(source, QStringLiteral("application/json"), QStringLiteral("Backup"))));
        QFile copy(*dialogs.answer);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("{\"children\": []}"));

        // Saving over the original must not lose it.
        dialogs.answer = source;
        QVERIFY(run(sharing.shareFile(source, QStringLiteral("application/json"), QString())));
        // The text written at the start is 16 bytes long, so a file cut to nothing by copying onto
        // itself would show up here.
        QCOMPARE(QFileInfo(source).size(), qint64(16));

        dialogs.answer = dir.filePath("note.txt");
        run(sharing.shareText(QStringLiteral("Try Quorla"), QStringLiteral("Practice")));
        QCOMPARE(dialogs.suggestedName, QStringLiteral("Practice.txt"));
        QFile note(*dialogs.answer);
        QVERIFY(note.open(QIODevice::ReadOnly));
        QCOMPARE(note.readAll(), QByteArray("Try Quorla"));
    }

    void dialogsWithoutAPortalCountAsCancelled()
    {
        PortalFileDialogs dialogs;
        QVERIFY(!run(dialogs.openFilePath({FileTypeGroup{QStringLiteral("Backup"), {QStringLiteral("application/json")},
                                                         {}, {QStringLiteral("json")}}})));
        QVERIFY(!run(dialogs.saveFilePath(QStringLiteral("a.json"), {})));
    }

    void notificationsRepeatDaily()
    {
        QStringList shown;
        DesktopNotifications notifications([&shown](const QString& title, const QString& body) {
            shown.append(title + QLatin1Char('|') + body);
            return true;
        });
        run(notifications.initialise());
        // Near enough for the timer to fire within the 3 seconds allowed below, but far enough
        // ahead to read `nextShown` first.
        const QDateTime first = QDateTime::currentDateTimeUtc().addMSecs(300);
        run(notifications.scheduleDaily(1, QStringLiteral("Time"), QStringLiteral("Practise"), first));
        QCOMPARE(notifications.nextShown(), first);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 3000);
        QCOMPARE(shown.first(), QStringLiteral("Time|Practise"));
        // The next showing is counted from the planned time and not from the moment of display, so
        // small delays don't add up from day to day.
        QCOMPARE(notifications.nextShown(), first.addDays(1));
        // Only id 1 is scheduled, so cancelling id 2 has to leave it in place.
        run(notifications.cancel(2));
        QVERIFY(notifications.nextShown().has_value());
        run(notifications.cancel(1));
        QVERIFY(!notifications.nextShown());
    }
};

QTEST_GUILESS_MAIN(TestHostServices)
#include "tst_host_services.moc"
