// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program more than once on one household, as a double click or a second desktop
// session would, and checks that only the first one ever opens the household.
#include "one_household.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/types.h>

using namespace quorla;

namespace {

constexpr int startMs = 60000; // the real program on a busy machine, packs and all

/** One run of the program, its output kept as it comes. */
class Run {
public:
    explicit Run(const QProcessEnvironment& environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(QUORLA_PROGRAM), {});
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            signal(SIGCONT);
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    [[nodiscard]] QString output()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }
    [[nodiscard]] bool said(const QString& text) { return output().contains(text); }
    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }
    [[nodiscard]] bool ended() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(50); }
    [[nodiscard]] int exitCode() const { return m_process.exitCode(); }
    [[nodiscard]] QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    void signal(int number) const { ::kill(pid_t(m_process.processId()), number); }
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QString m_output;
};

/** Every file of a folder with its size and time of change: what a run must leave as it was. */
QStringList folderState(const QString& path)
{
    QStringList state;
    QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        state << QStringLiteral("%1 %2 %3").arg(file.filePath()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }
    state.sort();
    return state;
}

const QString broughtForward = QStringLiteral("its window was brought forward");
const QString bringingForward = QStringLiteral("bringing its window forward");
const QString noAnswer = QStringLiteral("but it does not answer");

} // namespace

class TestOneHousehold : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        const QString runtime = m_home->filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile(runtime).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("HOME"), m_home->path());
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home->filePath(QStringLiteral("cache")));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        m_environment.remove(QStringLiteral("LD_PRELOAD"));
        m_data = m_home->filePath(QStringLiteral("data/Quorla/quorla"));
    }

    /** Started again while the first is still starting, the second hands over and ends with 0. */
    void secondStartDuringStartUp()
    {
        Run first(m_environment);
        // As soon as the first holds the household, before its window or store is ready.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(OneHousehold::lockPath(m_data)), startMs);
        Run second(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(second.ended(), startMs);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(second.said(broughtForward), qPrintable(second.output()));
        QTRY_VERIFY_WITH_TIMEOUT(first.said(bringingForward), startMs);
        QVERIFY(first.running());

        // Whatever else reaches the socket is let go, and the household still answers.
        QLocalSocket stranger;
        stranger.connectToServer(householdServerName(m_data));
        QVERIFY(stranger.waitForConnected(5000));
        stranger.write(QByteArray(200, 'x'));
        stranger.flush();
        QVERIFY(stranger.state() == QLocalSocket::UnconnectedState || stranger.waitForDisconnected(10000));
        Run third(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(third.ended(), startMs);
        QCOMPARE(third.exitCode(), 0);
        QVERIFY2(third.said(broughtForward), qPrintable(third.output()));
        QVERIFY(first.running());
    }

    /** A first program that is stopped still owns its household: the second says so and leaves it alone. */
    void secondStartAgainstAStoppedProgram()
    {
        Run first(m_environment);
        waitUntilOpen(first);
        first.signal(SIGSTOP);
        const QStringList before = folderState(m_data);

        Run second(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(second.said(noAnswer), startMs);
        QVERIFY2(!second.said(broughtForward), qPrintable(second.output()));
        // It shows its notice instead of the household, and has not touched the folder.
        QVERIFY(second.running());
        QCOMPARE(folderState(m_data), before);
        second.killHard();

        first.signal(SIGCONT);
        Run third(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(third.ended(), startMs);
        QCOMPARE(third.exitCode(), 0);
        QVERIFY2(third.said(broughtForward), qPrintable(third.output()));
    }

    /** A lock left by a program that was killed is taken over by the next start. */
    void lockOfAKilledProgramIsTakenOver()
    {
        {
            Run killed(m_environment);
            waitUntilOpen(killed);
            killed.killHard();
        }
        QVERIFY(QFileInfo::exists(OneHousehold::lockPath(m_data)));

        Run next(m_environment);
        waitUntilOpen(next);
        QVERIFY(next.running());
        Run later(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(later.ended(), startMs);
        QCOMPARE(later.exitCode(), 0);
        QVERIFY2(later.said(broughtForward), qPrintable(later.output()));
        QTRY_VERIFY_WITH_TIMEOUT(next.said(bringingForward), startMs);
    }

private:
    /** Until `run` listens on the household's socket and has written its safe copy. */
    void waitUntilOpen(Run& run)
    {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_data + QStringLiteral("/household-safe-copy.json")), startMs);
        QTRY_VERIFY_WITH_TIMEOUT(listening(), startMs);
        QVERIFY2(run.running(), qPrintable(run.output()));
    }
    [[nodiscard]] bool listening() const
    {
        QLocalSocket probe;
        probe.connectToServer(householdServerName(m_data));
        return probe.waitForConnected(200);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    QProcessEnvironment m_environment;
    QString m_data;
};

QTEST_GUILESS_MAIN(TestOneHousehold)

#include "tst_one_household.moc"
