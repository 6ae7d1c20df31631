// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>

namespace quorla {

/** The local socket's name for one data folder: the same folder always gives the same name. */
[[nodiscard]] QString householdServerName(const QString& dataDir);

/** What a second start learns from the program already running on its household. */
enum class ForwardOutcome {
    shown,     ///< the running program answered and brings its window forward
    noAnswer,  ///< a program holds the household but did not answer in time
};

/**
 * Asks the program that holds the household in `dataDir` to show its window, waiting at most
 * `patience` for its answer (it may still be starting and not listening yet).
 */
[[nodiscard]] ForwardOutcome forwardToRunning(const QString& dataDir, std::chrono::milliseconds patience);

class HouseholdListener;

/**
 * One running program per household. Two programs on one data folder would each fold their own
 * view of the household into the safe copy and lose the other's answers, so the first start holds
 * a lock file in the folder for its whole run and listens on a local socket; a later start only
 * asks it to come forward. The lock is taken over only when the program that wrote it is gone,
 * never because it is old: a program paused by the system still owns its household.
 */
class OneHousehold : public QObject {
    Q_OBJECT

public:
    ~OneHousehold() override;

    /**
     * Takes the household in `dataDir` for this process, or gives nothing when another running
     * program holds it. The socket answers from a thread of its own, so a start-up that keeps the
     * window's thread busy still answers a second start at once.
     */
    [[nodiscard]] static std::unique_ptr<OneHousehold> claim(const QString& dataDir);

    /** Runs `show` on this object's thread for every request of a second start, also for earlier ones. */
    void onShowRequested(std::function<void()> show);

    /** The lock file's path inside a data folder. */
    [[nodiscard]] static QString lockPath(const QString& dataDir);

private:
    explicit OneHousehold(const QString& dataDir);
    void showRequested();

    QLockFile m_lock;
    QThread m_thread;
    HouseholdListener* m_listener = nullptr;
    std::function<void()> m_show;
    int m_pending = 0;
};

} // namespace quorla
