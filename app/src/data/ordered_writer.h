// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QFutureWatcher>

#include <condition_variable>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace quorla {

/**
 * One thread that runs disk work in the order it was handed in, so that the user-interface thread
 * never waits for the disk. Each job's future finishes when the job has run, and fails with what
 * the job threw. Destroying the writer runs every job already queued first.
 */
class OrderedWriter {
public:
    OrderedWriter();
    ~OrderedWriter();

    OrderedWriter(const OrderedWriter&) = delete;
    OrderedWriter& operator=(const OrderedWriter&) = delete;

    QFuture<void> run(std::function<void()> job);
    /** Runs `job` after every job queued so far and waits for it; rethrows what it threw. */
    void runNow(std::function<void()> job);

private:
    struct Queued;
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Queued>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

/**
 * Awaits a job of the writer from a coroutine on the user-interface thread, which goes on with its
 * events meanwhile; rethrows what the job threw. Keep it in a named variable: co_await on
 * temporaries of a nested task is where g++ 12 goes wrong.
 */
struct WriterDone {
    QFuture<void> future;

    [[nodiscard]] bool await_ready() const { return future.isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        auto* watcher = new QFutureWatcher<void>();
        QObject::connect(watcher, &QFutureWatcherBase::finished, [watcher, waiting] {
            watcher->deleteLater();
            waiting.resume();
        });
        watcher->setFuture(future);
    }
    void await_resume() { future.waitForFinished(); }
};

} // namespace quorla
