// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <limits>

namespace quorla {

/**
 * Turns instants into local calendar dates. Remembers the offset of the last quarter-hour it
 * converted, since time-zone changes fall on quarter-hours and answers come in runs.
 */
class LocalDates {
public:
    [[nodiscard]] QDate of(const QDateTime& time);

private:
    qint64 m_bucket = std::numeric_limits<qint64>::min();
    qint64 m_offsetMs = 0;
};

/** Answers given on the local calendar date of `now`, of every pack. */
[[nodiscard]] int countToday(const QList<Attempt>& attempts, const QDateTime& now);

/**
 * Days in a row with at least one answer, ending today, or yesterday while today has none yet:
 * a streak only breaks once a whole day has passed without practice.
 */
[[nodiscard]] int practiceStreak(const QList<Attempt>& attempts, const QDateTime& now);

} // namespace quorla
