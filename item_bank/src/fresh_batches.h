// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

namespace quorla {

/**
 * Fresh questions are made on the device when a child runs short of unseen ones in a section: a
 * batch of `freshBatchSize` items in the pack format, kept per household in "{freshDir}/{slug}/",
 * one folder per section and batch. A batch is named by its pack, section and number alone, so
 * the same number always makes the same questions and an answer's item id says which batch to
 * make again when it is missing.
 */
struct FreshBatchId {
    QString slug;
    QString section;
    /** From 1. */
    int batch = 0;

    bool operator==(const FreshBatchId&) const = default;

    /** "{section}-f{batch}", the batch's folder inside its pack's folder. */
    [[nodiscard]] QString folderName() const;
    /** "{slug}-{section}-f{batch}": the batch's items are "{stem}-{n}", n from 1. */
    [[nodiscard]] QString idStem() const;
    /** What the generators draw from: the pack, the section and the number, nothing else. */
    [[nodiscard]] std::uint64_t seed() const;

    /** The batch a folder name inside "{freshDir}/{slug}" names; none for anything else. */
    [[nodiscard]] static std::optional<FreshBatchId> fromFolderName(const QString& slug, const QString& name);
    /** The batch an item id of the pack `slug` belongs to; none for a shipped item's id. */
    [[nodiscard]] static std::optional<FreshBatchId> fromItemId(const QString& slug, const QString& itemId);
};

inline constexpr int freshBatchSize = 60;
/** Batches a section may have on one device, whoever practises it. */
inline constexpr int freshBatchesPerSection = 20;

/** True for the id of an item made on the device rather than shipped. */
[[nodiscard]] bool isFreshItemId(const QString& itemId);

/**
 * Whether a round about to start in a section should ask for a fresh batch: when fewer unseen
 * questions lie within one step of the child's level than a round needs, or when at most a fifth
 * of the section is still unseen.
 */
[[nodiscard]] bool wantsFreshBatch(const QList<Item>& section, const QSet<QString>& seen, double level,
                                   int roundLength);

} // namespace quorla
