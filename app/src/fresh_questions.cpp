// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_questions.h"

#include "app_state.h"
#include "fresh_batch_maker.h"
#include "wait_for.h"

#include <QCoroSignal>
#include <QDebug>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace quorla {

// Makes question batches one at a time off the calling thread and hands each finished one to the
// library. Requests from makeNext() and makeMissing() pass through queue(), which drops ids
// already dealt with, and startNext() gives the head of the line to a worker. Its result comes
// back to finish(), which joins the batch or notes the failure and then starts the next job. The
// worker touches none of the lists, so they need no lock.
FreshQuestions::FreshQuestions(PackLibrary& library, QObject* parent)
    : QObject(parent)
    , m_library(library)
{
}

FreshQuestions::~FreshQuestions()
{
    m_waiting.clear();
    // The running worker holds a pointer to m_threads.pictures, so this blocks until it has
    // returned, before the members are destroyed.
    m_threads.questions.waitForDone();
}

void FreshQuestions::makeNext(const ContentPack& pack, const QString& section)
{
    if (m_library.freshFolder(pack.slug()).isEmpty())
        return;
    // The batch number is left out on purpose: while batch 2 of a section is running or waiting, a
    // further request for that section adds nothing.
    const auto sameSection = [&](const FreshBatchId& id) { return id.slug == pack.slug() && id.section == section; };
    if (m_running && sameSection(*m_running))
        return;
    for (const Job& job : m_waiting)
        if (sameSection(job.id))
            return;
    const std::optional<int> next = m_library.nextFreshBatch(pack.slug(), section);
    if (!next)
        return;
    queue(pack, {pack.slug(), section, *next});
}

void FreshQuestions::makeMissing(const ContentPack& pack, const QList<Attempt>& attempts)
{
    if (m_library.freshFolder(pack.slug()).isEmpty())
        return;
    QList<FreshBatchId> missing;
    // Damaged batches go in first, so they are queued ahead of those found through answers.
    for (const FreshBatchId& id : m_library.damagedBatches())
        if (id.slug == pack.slug())
            missing.append(id);
    for (const Attempt& attempt : attempts) {
        if (attempt.pack != pack.slug() || pack.item(attempt.itemId))
            continue;
        const std::optional<FreshBatchId> id = FreshBatchId::fromItemId(pack.slug(), attempt.itemId);
        // The upper bound keeps an answer with too high a batch number from starting work, and
        // three answers from one batch ask for it once.
        if (id && id->batch <= freshBatchesPerSection && !missing.contains(*id))
            missing.append(*id);
    }
    for (const FreshBatchId& id : missing)
        queue(pack, id);
}

bool FreshQuestions::known(const FreshBatchId& id) const
{
    // A failed id counts as known, which is what stops it from being queued again.
    if ((m_running && *m_running == id) || m_failed.contains(id) || m_library.freshBatches(id.slug).contains(id))
        return true;
    for (const Job& job : m_waiting)
        if (job.id == id)
            return true;
    return false;
}

void FreshQuestions::queue(const ContentPack& pack, FreshBatchId id)
{
    if (known(id))
        return;
    const PackSection* section = nullptr;
    for (const PackSection& s : pack.sections())
        if (s.key == id.section)
            section = &s;
    if (!section)
        return;
    QList<Item> shipped = pack.itemsOf(*section);
    // The pack may already hold joined fresh items; the worker is to get the shipped ones only,
    // whichever batches have joined.
    shipped.removeIf([](const Item& item) { return isFreshItemId(item.id); });
    m_waiting.append({std::move(id), std::move(shipped)});
    startNext();
    Q_EMIT busyChanged();
}

void FreshQuestions::startNext()
{
    if (m_running || m_waiting.isEmpty())
        return;
    Job job = m_waiting.takeFirst();
    // Set before the worker starts and cleared only in finish(), this is what keeps a second job
    // from starting.
    m_running = job.id;
    const QString folder = m_library.freshFolder(job.id.slug);
    auto* watcher = new QFutureWatcher<Made>(this);
    // Copied because job is moved into the worker's lambda below, while the finished handler still
    // needs the id.
    const FreshBatchId id = job.id;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, id] {
        Made made = watcher->result();
        watcher->deleteLater();
        startDetached(finish(id, std::move(made)));
    });
    // One batch at a time, below the screens (BatchThreads). The worker also reads back what it
    // wrote, so that joining it costs the screens nothing but the joining.
    QThreadPool* pictures = &m_threads.pictures;
    watcher->setFuture(QtConcurrent::run(&m_threads.questions, [job = std::move(job), folder, pictures]() -> Made {
        QElapsedTimer timer;
        timer.start();
        // A failure crosses back to the other thread as text in `problem`, which finish() tests.
        try {
            const render::MadeBatch made = render::makeFreshBatch(job.id, job.shipped, folder, pictures);
            qInfo().noquote() << "Fresh questions made:" << job.id.idStem() << "with" << made.pictures << "pictures,"
                              << made.bytes / 1024 << "KiB, in" << timer.elapsed() << "ms";
            return {waitForTask(PackLibrary::readFreshBatchFolder(job.id, made.folder)), {}};
        } catch (const std::exception& error) {
            return {std::nullopt, QString::fromUtf8(error.what())};
        }
    }));
}

QCoro::Task<> FreshQuestions::finish(FreshBatchId id, Made made)
{
    const QString problem = made.problem;
    if (problem.isEmpty()) {
        co_await m_library.addFreshBatch(id, std::move(made.batch));
        // The library's own list decides whether the batch joined; one missing from it counts as
        // failed.
        if (m_library.freshBatches(id.slug).contains(id))
            Q_EMIT joined(id);
        else
            m_failed.append(id);
    } else {
        qWarning().noquote() << "Fresh questions not made:" << id.folderName() << "of" << id.slug << ":" << problem;
        m_failed.append(id);
    }
    // Must come before startNext(), which returns at once while m_running is set. The signal
    // follows last, so with another job waiting its listeners still find busy() true.
    m_running.reset();
    startNext();
    Q_EMIT busyChanged();
}

QCoro::Task<> FreshQuestions::idle()
{
    // The signal also comes between two jobs and when one is queued, so busy() is tested again
    // after each.
    while (busy())
        co_await qCoro(this, &FreshQuestions::busyChanged);
}

} // namespace quorla
