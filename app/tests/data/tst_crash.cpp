// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process that is recording answers at random moments and checks that every answer it
// reported as stored survives, in the database and in the safe copy (snapshot and journal) alone,
// and that the snapshot is always a whole document.
#include "sqlite_preferences.h"
#include "store.h"
#include "store_fixtures.h"

#include "../fakes/memory_preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace quorla;
using namespace quorla::fixtures;

class TestCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWriterLosesNothingReported()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/crash_writer");

        int reported = 0;
        int emptyRuns = 0;
        constexpr int repetitions = 100;
        for (int rep = 0; rep < repetitions; ++rep) {
            // Ten runs share a folder, so later runs also reopen and extend earlier histories.
            const QString folder = base.filePath(QString::number(rep / 10));
            QVERIFY(QDir().mkpath(folder));

            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(writer, {folder});
            QVERIFY2(process.waitForStarted(5000), qPrintable(process.errorString()));
            // Once it is recording (its first answer is reported), at a random moment among the
            // next few dozen answers of its 1,000.
            process.waitForReadyRead(10000);
            QThread::usleep(random.bounded(0, 100000));
            process.kill();
            QVERIFY(process.waitForFinished(5000));
            const QByteArray output = process.readAllStandardOutput();

            QStringList ids = QString::fromLatin1(output).split(QLatin1Char('\n'));
            ids.removeLast(); // empty, or a line cut off by the kill
            reported += int(ids.size());
            if (ids.isEmpty())
                ++emptyRuns;

            auto preferences = SqlitePreferences::open(folder + QStringLiteral("/preferences.sqlite"));
            const QString copyPath = folder + QStringLiteral("/support/household-safe-copy.json");
            auto store = run(LocalStore::open(*preferences, copyPath));
            QSet<QString> stored;
            for (const auto& answer : run(store->attempts(QStringLiteral("crash-child"))))
                stored.insert(answer.id);
            for (const auto& id : std::as_const(ids))
                QVERIFY2(stored.contains(id), qPrintable(QStringLiteral("run %1 lost %2 (seed %3)")
                                                             .arg(rep).arg(id).arg(seed)));

            // The safe copy alone, as after the preferences were lost, restores every one of them.
            const QString scratch = base.filePath(QStringLiteral("scratch"));
            QDir(scratch).removeRecursively();
            QVERIFY(QDir().mkpath(scratch));
            const QString scratchCopy = scratch + QStringLiteral("/household-safe-copy.json");
            for (const auto& [from, to] : {std::pair{copyPath, scratchCopy},
                                           std::pair{LocalStore::journalFile(copyPath),
                                                     LocalStore::journalFile(scratchCopy)}})
                if (QFile::exists(from))
                    QVERIFY(QFile::copy(from, to));
            MemoryPreferences emptied;
            auto recovered = run(LocalStore::open(emptied, scratchCopy));
            QVERIFY2(!recovered->keptSafeCopy(), qPrintable(QStringLiteral("run %1: the safe copy was "
                                                                            "unreadable (seed %2)")
                                                                .arg(rep).arg(seed)));
            QSet<QString> restored;
            for (const auto& answer : run(recovered->attempts(QStringLiteral("crash-child"))))
                restored.insert(answer.id);
            for (const auto& id : std::as_const(ids))
                QVERIFY2(restored.contains(id), qPrintable(QStringLiteral("run %1: the safe copy lost %2 "
                                                                           "(seed %3)")
                                                               .arg(rep).arg(id).arg(seed)));

            QFile copy(copyPath);
            if (copy.exists()) {
                QVERIFY(copy.open(QIODevice::ReadOnly));
                const QByteArray bytes = copy.readAll();
                const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
                QVERIFY2(document.is_object(), qPrintable(QStringLiteral("run %1: safe copy is not a "
                                                                         "JSON object (seed %2)")
                                                              .arg(rep).arg(seed)));
                for (const auto& [key, value] : document.items())
                    QVERIFY(value.is_string() && key.starts_with("qo."));
            }
        }
        qInfo("%d answers reported across %d runs; %d runs were killed before their first answer",
              reported, repetitions, emptyRuns);
        // The kills must land while answers are being written, not only during start-up.
        QVERIFY(reported > repetitions);
    }
};

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"
