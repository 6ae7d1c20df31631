// SPDX-License-Identifier: GPL-3.0-or-later
#include "one_household.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace quorla {

namespace {

/** What a second start sends, and what the running program answers once it has taken the request. */
constexpr QByteArrayView showRequest = "show\n";
constexpr QByteArrayView shownAnswer = "shown\n";
/** Longer than any request: whatever sends more without a line break is not a second start. */
constexpr qint64 longestLine = 64;
/** A peer that connects and says nothing is let go after this long. */
constexpr int silentPeerMs = 5000;

} // namespace

QString householdServerName(const QString& dataDir)
{
    // Named for the folder, so each household has its own; hashed, because a socket's path is short.
    const QString folder = QFileInfo(dataDir).canonicalFilePath().isEmpty()
                               ? QDir::cleanPath(QFileInfo(dataDir).absoluteFilePath())
                               : QFileInfo(dataDir).canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("quorla-household-") + QString::fromLatin1(digest.left(24));
}

/** The local server, living on the household's own thread. */
class HouseholdListener : public QObject {
    Q_OBJECT

public:
    explicit HouseholdListener(QString name) : m_name(std::move(name)) {}

    /** Listens; runs on the listener's thread. */
    bool start()
    {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        // Whoever holds the lock owns the name: a socket file still there was left by a program
        // that is gone.
        QLocalServer::removeServer(m_name);
        connect(m_server, &QLocalServer::newConnection, this, &HouseholdListener::accept);
        if (!m_server->listen(m_name)) {
            qWarning().noquote() << "Household socket not opened:" << m_server->errorString();
            return false;
        }
        return true;
    }

Q_SIGNALS:
    void showRequested();

private:
    void accept()
    {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
            QTimer::singleShot(silentPeerMs, peer, [peer] { peer->abort(); });
        }
    }

    void read(QLocalSocket* peer)
    {
        if (!peer->canReadLine()) {
            if (peer->bytesAvailable() > longestLine)
                peer->abort();
            return;
        }
        const QByteArray line = peer->readLine(longestLine + 1);
        if (line == showRequest.toByteArray()) {
            // Answered from here at once: the window's thread may be busy starting up, and the
            // request waits for it in its queue.
            Q_EMIT showRequested();
            peer->write(shownAnswer.data(), shownAnswer.size());
            peer->flush();
        }
        peer->disconnectFromServer();
    }

    QString m_name;
    QLocalServer* m_server = nullptr;
};

ForwardOutcome forwardToRunning(const QString& dataDir, std::chrono::milliseconds patience)
{
    const QString name = householdServerName(dataDir);
    const QDeadlineTimer deadline(patience);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        // A program that is still starting may hold the lock and not listen yet: try again.
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(showRequest.data(), showRequest.size());
            socket.flush();
            while (!socket.canReadLine() && !deadline.hasExpired()
                   && socket.state() == QLocalSocket::ConnectedState)
                socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
            if (socket.canReadLine() && socket.readLine(longestLine + 1) == shownAnswer.toByteArray())
                return ForwardOutcome::shown;
        }
        QDeadlineTimer pause(50);
        while (!pause.hasExpired() && !deadline.hasExpired())
            QThread::msleep(10);
    }
    return ForwardOutcome::noAnswer;
}

QString OneHousehold::lockPath(const QString& dataDir) { return QDir(dataDir).filePath(QStringLiteral("quorla.lock")); }

OneHousehold::OneHousehold(const QString& dataDir) : m_lock(lockPath(dataDir))
{
    // Never stale by age: only a lock whose program is gone is taken over.
    m_lock.setStaleLockTime(0);
}

OneHousehold::~OneHousehold()
{
    m_thread.quit();
    m_thread.wait();
}

std::unique_ptr<OneHousehold> OneHousehold::claim(const QString& dataDir)
{
    std::unique_ptr<OneHousehold> household(new OneHousehold(dataDir));
    if (!household->m_lock.tryLock(0)) {
        if (household->m_lock.error() == QLockFile::LockFailedError)
            return nullptr;
        // A folder that cannot hold the lock cannot hold the store either: start-up says so on
        // its error screen, which is clearer than refusing to start here.
        qWarning().noquote() << "Household lock not taken in" << dataDir;
        return household;
    }
    household->m_listener = new HouseholdListener(householdServerName(dataDir));
    household->m_listener->moveToThread(&household->m_thread);
    connect(&household->m_thread, &QThread::finished, household->m_listener, &QObject::deleteLater);
    connect(household->m_listener, &HouseholdListener::showRequested, household.get(), &OneHousehold::showRequested);
    household->m_thread.setObjectName(QStringLiteral("household socket"));
    household->m_thread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        household->m_listener, [listener = household->m_listener] { return listener->start(); },
        Qt::BlockingQueuedConnection, &listening);
    Q_UNUSED(listening); // a household without its socket still runs; a second start then says so
    return household;
}

void OneHousehold::onShowRequested(std::function<void()> show)
{
    m_show = std::move(show);
    for (; m_pending > 0 && m_show; --m_pending)
        m_show();
}

void OneHousehold::showRequested()
{
    qInfo().noquote() << "Quorla was started again on this household: bringing its window forward.";
    if (m_show)
        m_show();
    else
        ++m_pending;
}

} // namespace quorla

#include "one_household.moc"
