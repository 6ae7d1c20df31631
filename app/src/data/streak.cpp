// SPDX-License-Identifier: GPL-3.0-or-later
#include "streak.h"

#include <QSet>

namespace quorla {

QDate LocalDates::of(const QDateTime& time)
{
    constexpr qint64 quarterHour = 15 * 60 * 1000;
    const qint64 ms = time.toMSecsSinceEpoch();
    const qint64 bucket = ms >= 0 ? ms / quarterHour : (ms - quarterHour + 1) / quarterHour;
    if (bucket != m_bucket) {
        m_bucket = bucket;
        m_offsetMs = qint64(time.toLocalTime().offsetFromUtc()) * 1000;
    }
    return QDateTime::fromMSecsSinceEpoch(ms + m_offsetMs, Qt::UTC).date();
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
