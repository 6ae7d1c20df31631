// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders.h"

#include <QDebug>
#include <QRegularExpression>

#include <exception>

namespace quorla {

// Converts reminder times to and from text and keeps one daily notification at the chosen time.
// Scheduling and cancelling both go through initialise first, which settles the time zone and
// prepares the notification service until that has succeeded. Scheduling then asks for permission,
// computes the next occurrence in that zone and replaces the notification under the one fixed id.
QString formatReminder(ReminderTime time)
{
    return QStringLiteral("%1:%2").arg(time.hour, 2, 10, QLatin1Char('0')).arg(time.minute, 2, 10, QLatin1Char('0'));
}

std::optional<ReminderTime> parseReminder(const QVariant& value)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    // A null value becomes empty text, which the pattern rejects like any other malformed input.
    const QString text = value.isNull() ? QString() : value.toString();
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    // The pattern checks digits only, so "24:00" and "12:60" reach this test; "23:59" is the
    // latest time accepted.
    if (hour >= 24 || minute >= 60)
        return std::nullopt;
    return ReminderTime{hour, minute};
}

QCoro::Task<bool> NoReminders::schedule(ReminderTime)
{
    co_return false;
}

QCoro::Task<> NoReminders::cancel()
{
    co_return;
}

// Without a clock the current UTC time is used. The system zone holds until initialise finds
// another, and remains if it finds none.
LocalReminders::LocalReminders(Notifications* notifications, TimeZoneInfo* timeZone, Clock now)
    : m_notifications(notifications)
    , m_timeZone(timeZone)
    , m_now(now ? std::move(now) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
    , m_zone(QTimeZone::systemTimeZone())
{
}

QCoro::Task<> LocalReminders::initialise()
{
    if (m_initialised)
        co_return;
    bool named = false;
    try {
        const QByteArray name = co_await m_timeZone->localTimeZoneName();
        const QTimeZone zone(name);
        if (zone.isValid()) {
            m_zone = zone;
            named = true;
        }
    } catch (...) {
        // A failed lookup is not fatal: it leads to the same search by offset as an unknown zone
        // name.
        named = false;
    }
    if (!named) {
        // The device would not name its zone: take the first zone with the same offset today.
        const QDateTime now = m_now();
        // The comparison holds for this instant only; the zone found may change its clocks on
        // other dates than the device's own.
        const int offset = now.toLocalTime().offsetFromUtc();
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            const QTimeZone candidate(id);
            if (candidate.isValid() && candidate.offsetFromUtc(now) == offset) {
                m_zone = candidate;
                break;
            }
        }
    }
    co_await m_notifications->initialise();
    // Set last, so that an exception from the notification service leaves it false and the next
    // call runs every step again.
    m_initialised = true;
}

QDateTime LocalReminders::nextAt(ReminderTime time, const QDateTime& now, const QTimeZone& zone)
{
    const QDateTime local = now.toTimeZone(zone);
    QDateTime next(local.date(), QTime(time.hour, time.minute), zone);
    // A time equal to now counts as gone: at 18:00 sharp a reminder for 18:00 moves on, while at
    // 17:59 it stays today.
    if (next <= local)
        next = next.addSecs(86'400);
    return next;
}

QCoro::Task<bool> LocalReminders::schedule(ReminderTime time)
{
    try {
        co_await initialise();
        const bool allowed = co_await m_notifications->requestPermission();
        // Refusal returns before the cancel below, so a reminder scheduled earlier is left as it
        // was.
        if (!allowed)
            co_return false;
        const QDateTime next = nextAt(time, m_now(), m_zone);
        co_await m_notifications->cancel(notificationId);
        co_await m_notifications->scheduleDaily(notificationId, title, body, next);
        co_return true;
    } catch (const std::exception& error) {
        qDebug().noquote() << "Reminder not scheduled: " + QString::fromUtf8(error.what());
    } catch (...) {
        qDebug().noquote() << "Reminder not scheduled: unknown error";
    }
    co_return false;
}

QCoro::Task<> LocalReminders::cancel()
{
    try {
        // Needed here too, as cancelling may be the first call made on this object.
        co_await initialise();
        co_await m_notifications->cancel(notificationId);
    } catch (...) {
    }
}

} // namespace quorla
