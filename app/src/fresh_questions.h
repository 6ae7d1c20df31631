// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fresh_batch_maker.h"
#include "fresh_batches.h"
#include "models.h"
#include "pack_library.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

namespace quorla {

/**
 * Makes the household's fresh batches in the background, one at a time, and joins each to its
 * pack once it is in place. The making runs on a worker thread with nothing shared: it gets the
 * batch's name, a copy of the section's shipped items and the folder, and hands back what it
 * wrote; everything else happens on the user-interface thread.
 */
class FreshQuestions : public QObject {
    Q_OBJECT

public:
    explicit FreshQuestions(PackLibrary& library, QObject* parent = nullptr);
    ~FreshQuestions() override;

    /** Asks for the section's next batch, unless one is on its way or the section has its fill. */
    void makeNext(const ContentPack& pack, const QString& section);
    /**
     * Makes again every batch of the pack that answers refer to but this computer lacks (answers
     * from a backup of another one), and every batch the library set aside as damaged.
     */
    void makeMissing(const ContentPack& pack, const QList<Attempt>& attempts);

    /** True while a batch is being made or waits to be. */
    [[nodiscard]] bool busy() const { return m_running || !m_waiting.isEmpty(); }
    /** Ends when nothing is being made any more. */
    QCoro::Task<> idle();

Q_SIGNALS:
    /** A batch has joined its pack in the library; the pack should be loaded again. */
    void joined(quorla::FreshBatchId id);
    void busyChanged();

private:
    struct Job {
        FreshBatchId id;
        QList<Item> shipped;
    };
    void queue(const ContentPack& pack, FreshBatchId id);
    void startNext();
    /** What the worker hands back: the batch read from its folder, or why there is none. */
    struct Made {
        std::optional<PackLibrary::FreshBatch> batch;
        QString problem;
    };
    QCoro::Task<> finish(FreshBatchId id, Made made);
    [[nodiscard]] bool known(const FreshBatchId& id) const;

    PackLibrary& m_library;
    render::BatchThreads m_threads;
    std::optional<FreshBatchId> m_running;
    QList<Job> m_waiting;
    /** Batches that failed this run: not tried again until the next start. */
    QList<FreshBatchId> m_failed;
};

} // namespace quorla
