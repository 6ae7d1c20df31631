// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordered_writer.h"

#include <QPromise>

namespace quorla {

// Hands jobs to one worker thread through a queue guarded by m_mutex. run() queues each job with
// its promise and wakes loop(), which takes them from the front and runs them outside the lock, so
// callers can queue more meanwhile. runNow() waits for its own future and must not be called from
// inside a job, since the worker would wait for itself.
struct OrderedWriter::Queued {
    std::function<void()> job;
    QPromise<void> promise;
};

OrderedWriter::OrderedWriter() : m_thread([this] { loop(); }) {}

OrderedWriter::~OrderedWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

QFuture<void> OrderedWriter::run(std::function<void()> job)
{
    auto queued = std::make_unique<Queued>();
    queued->job = std::move(job);
    queued->promise.start();
    QFuture<void> future = queued->promise.future();
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(queued));
    }
    m_wake.notify_one();
    return future;
}

void OrderedWriter::runNow(std::function<void()> job)
{
    QFuture<void> future = run(std::move(job));
    future.waitForFinished();
}

void OrderedWriter::loop()
{
    for (;;) {
        std::unique_ptr<Queued> next;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // After the wait, an empty queue can only mean stopping; while jobs remain, they are
            // still run.
            if (m_jobs.empty())
                return;
            next = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        try {
            next->job();
        } catch (...) {
            next->promise.setException(std::current_exception());
        }
        next->promise.finish();
    }
}

} // namespace quorla
