// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/kind.h"
#include "generators/rng.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quorla::gen {

struct SectionPlan {
    QString key;
    Battery battery = Battery::nonverbal;
};

/** What one practice pack holds: its test and level, how it is shown, and its sections in order. */
struct PackPlan {
    QString slug;
    TestId test = TestId::cogat;
    QString level;
    QString title;
    /** "Kindergarten", "Grade 1", "Grades 7–8". */
    QString grade;
    bool reader = false;
    int choices = 3;
    std::optional<int> minutesPerSection;
    QList<SectionPlan> sections;

    [[nodiscard]] LevelSettings settings() const;
};

/** Every pack, in the order of the slugs. */
[[nodiscard]] const QList<PackPlan>& packPlans();
[[nodiscard]] const PackPlan* planFor(const QString& slug);

/** A pack made by the generators: its three documents and its pictures. */
struct BuiltPack {
    PackPlan plan;
    Json pack;
    Json items;
    Json images;
    PictureSet pictures;
    /** Changes whenever a generator of one of its sections changes. */
    QString version;
    /** Section kinds not built yet, left out of the pack. */
    QStringList missing;
    /** Items the checkers refused and that were made again. */
    int dropped = 0;
    /** Items that ask again, with other wrong choices, what their section asked before. */
    int repeated = 0;
    /** Draws made again because their choices alone pointed at the key too often. */
    int givingAway = 0;
};

/** Makes a pack; the same seed gives the same documents. */
[[nodiscard]] BuiltPack buildPack(const PackPlan& plan, std::uint64_t seed, int perSection);

/**
 * One section of a pack made on its own, as a pack of that one section: the way fresh questions
 * are made on the device. Throws std::invalid_argument for a section the pack does not have or no
 * generator serves, std::runtime_error as `generateSection` does.
 */
[[nodiscard]] BuiltPack buildSection(const PackPlan& plan, const QString& key, std::uint64_t seed, int count,
                                     const SectionOptions& options);

/** The catalogue entry of a built pack for a shipped folder's "index.json". */
[[nodiscard]] Json indexEntry(const BuiltPack& pack);

} // namespace quorla::gen
