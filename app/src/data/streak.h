// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"


namespace quorla {

/**
 * Turns instants into local calendar dates. Remembers the bounds of the last local day it met,
 * since answers come in runs on the same day and a time-zone lookup costs far more than a compare.
 */
class LocalDates {
public:
    [[nodiscard]] QDate of(const QDateTime& time);

private:
    QDate m_day;
    qint64 m_dayStart = 0; // first millisecond of m_day, since the epoch
    qint64 m_dayEnd = 0;   // first millisecond of the next day
};

/** Answers given on the local calendar date of `now`, of every pack. */
[[nodiscard]] int countToday(const QList<Attempt>& attempts, const QDateTime& now);

/**
 * Days in a row with at least one answer, ending today, or yesterday while today has none yet:
 * a streak only breaks once a whole day has passed without practice.
 */
[[nodiscard]] int practiceStreak(const QList<Attempt>& attempts, const QDateTime& now);

} // namespace quorla
