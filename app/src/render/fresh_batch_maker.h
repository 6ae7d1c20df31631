// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fresh_batches.h"
#include "item.h"

#include <QList>
#include <QString>
#include <QThreadPool>

namespace quorla::render {

/** What making a batch wrote. */
struct MadeBatch {
    /** The batch's folder, in place. */
    QString folder;
    int items = 0;
    int pictures = 0;
    qint64 bytes = 0;
    /** The generator version the batch was made with; kept in its "pack.json" as "fresh"."generator". */
    QString generator;
};

/**
 * The threads fresh batches are made on while a child plays: one for the questions, and half the
 * cores for the pictures, scheduled only when the screens leave a core idle.
 */
struct BatchThreads {
    BatchThreads();
    QThreadPool questions;
    QThreadPool pictures;
};

/**
 * Makes a fresh batch of a shipped pack's section with the pack's own generator, checkers and
 * drawing, at the pack's level, and puts it at "{packFolder}/{id.folderName()}" in the pack
 * format. `shipped` are the section's shipped items: the batch asks none of their questions again
 * while the generator can avoid it. Everything is written into a hidden work folder beside the
 * batch and renamed into place at the end, so a crash at any moment leaves either no batch or the
 * whole one; a batch already in place is never written over.
 *
 * Pure work on files and bytes with no shared state: made to run off the user-interface thread.
 * The pictures are drawn on `pictures`, or on every core when none is given.
 * Throws std::runtime_error (std::invalid_argument for a pack or section no generator serves).
 */
MadeBatch makeFreshBatch(const FreshBatchId& id, const QList<Item>& shipped, const QString& packFolder,
                         QThreadPool* pictures = nullptr);

} // namespace quorla::render
