// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "test_results.h"

#include <QList>
#include <QSet>

#include <functional>
#include <optional>
#include <random>

namespace quorla {

/** One part of a practice test: a pack section, its questions in the order asked and its time. */
struct TestPart {
    PackSection section;
    QList<Item> items;
    /** The section's countdown in seconds; none when the part is untimed. */
    std::optional<int> seconds;
};

/**
 * The time for a section of `count` questions when the pack gives `minutes` per 20-question
 * section: scaled to the count, rounded up to half minutes, at least a minute. None when untimed.
 */
[[nodiscard]] std::optional<int> sectionSeconds(std::optional<int> minutes, qsizetype count);

/** How many questions a section of the full-length test asks, and in how long. */
struct FullLengthSection {
    int count = 0;
    std::optional<int> seconds;
    bool operator==(const FullLengthSection&) const = default;
};

/**
 * The real test's length for each section of a pack, in pack order, from the pack's slug (its
 * test and level). Tests counted as a whole (OLSAT, NNAT) share their questions and their time
 * among the sections, earlier sections taking the odd questions. A slug of no known test gets 20
 * questions a section and the pack's own time.
 */
[[nodiscard]] QList<FullLengthSection> fullLength(const QString& slug, const QList<PackSection>& sections,
                                                  std::optional<int> minutesPerSection);

/** What `buildTest` needs to know beyond the pack. */
struct TestChoice {
    TestKind kind = TestKind::mini;
    /** Questions per section for every kind but the full-length one. */
    int perSection = 0;
    /** Item ids the child has answered in this pack: asked after the fresh ones. */
    QSet<QString> answered;
    /** Items without their photographs, asked after the others; empty unless photos are shown. */
    std::function<bool(const Item&)> photoMissing;
};

/**
 * The questions of a new test: each kept section with its first questions after a shuffle and a
 * stable sort by rank (fresh before answered, with photographs before without). Sections without
 * items are left out.
 */
[[nodiscard]] QList<TestPart> buildTestParts(const ContentPack& pack, const TestChoice& choice,
                                             std::mt19937& random);

/** The number of questions a test of `kind` asks of this pack, as the chooser shows it. */
[[nodiscard]] int testQuestionCount(const ContentPack& pack, TestKind kind, int perSection);

} // namespace quorla
