// SPDX-License-Identifier: GPL-3.0-or-later
#include "streak.h"

#include <QSet>

namespace quorla {

QDate LocalDates::of(const QDateTime& time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    // The range is half-open, so midnight belongs to the day it begins. Until a first lookup has
    // made m_day valid, the zero bounds mean nothing and must not be compared alone.
    if (m_day.isValid() && ms >= m_dayStart && ms < m_dayEnd)
        return m_day;
    m_day = time.toLocalTime().date();
    // Days are 23 to 25 hours long where the clocks change; the platform knows where each begins.
    m_dayStart = m_day.startOfDay().toMSecsSinceEpoch();
    m_dayEnd = m_day.addDays(1).startOfDay().toMSecsSinceEpoch();
    return m_day;
}

int countToday(const QList<Attempt>& attempts, const QDateTime& now)
{
    LocalDates dates;
    const QDate today = now.toLocalTime().date();
    int count = 0;
    for (const auto& attempt : attempts)
        if (dates.of(attempt.answeredAt) == today)
            ++count;
    return count;
}

int practiceStreak(const QList<Attempt>& attempts, const QDateTime& now)
{
    LocalDates dates;
    QSet<QDate> days;
    for (const auto& attempt : attempts)
        days.insert(dates.of(attempt.answeredAt));
    QDate day = now.toLocalTime().date();
    // With answers on Monday and Tuesday and none yet on Wednesday, the count starts from Tuesday
    // and gives 2. If yesterday is empty too, the loop never runs and the streak is 0.
    if (!days.contains(day))
        day = day.addDays(-1);
    int streak = 0;
    while (days.contains(day)) {
        ++streak;
        day = day.addDays(-1);
    }
    return streak;
}

} // namespace quorla
