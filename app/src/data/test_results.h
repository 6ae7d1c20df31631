// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

namespace quorla {

/**
 * Which practice test a child took. `full` runs every section at the real test's length and time;
 * results stored before it existed hold only the other four names.
 */
enum class TestKind { mini, verbal, quantitative, nonverbal, full };

template <> struct EnumNames<TestKind> {
    static constexpr std::array<std::string_view, 5> names{"mini", "verbal", "quantitative",
                                                           "nonverbal", "full"};
};

[[nodiscard]] QString label(TestKind kind);
[[nodiscard]] QString blurb(TestKind kind);
/** The battery name a pack section must carry to belong to this test; none for the mini and full tests. */
[[nodiscard]] std::optional<QString> battery(TestKind kind);

/** Score of one section of a finished test. */
struct SectionScore {
    QString key;
    qint64 right = 0;
    qint64 total = 0;
    bool operator==(const SectionScore&) const = default;
};

/** One finished practice test. */
struct TestResult {
    QString id;
    QString childId;
    QString pack;
    TestKind kind = TestKind::mini;
    QDateTime at;
    /** In the order the test ran them; keys are unique. */
    QList<SectionScore> sections;
    qint64 ms = 0;
    bool timed = false;

    static TestResult fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;

    [[nodiscard]] qint64 right() const;
    [[nodiscard]] qint64 total() const;

    bool operator==(const TestResult&) const = default;
};

} // namespace quorla
