// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/notifications.h"
#include "platform/time_zone.h"

#include <QCoroTask>
#include <QDateTime>
#include <QTimeZone>
#include <QVariant>

#include <functional>
#include <optional>

namespace quorla {

/** A time of day for the daily reminder, in local time. */
struct ReminderTime {
    int hour = 0;
    int minute = 0;
    bool operator==(const ReminderTime&) const = default;
};

/** "07:05": hour and minute with at least two digits each. */
[[nodiscard]] QString formatReminder(ReminderTime time);
/** "7:05" or "07:05"; anything else, an impossible time or a missing value gives none. */
[[nodiscard]] std::optional<ReminderTime> parseReminder(const QVariant& value);

/** Schedules the one daily practice reminder. */
class Reminders {
public:
    virtual ~Reminders() = default;
    /** Whether reminders can be offered at all. */
    [[nodiscard]] virtual bool available() const = 0;
    /** Replaces any reminder by a daily one at `time`; true when it is scheduled. */
    virtual QCoro::Task<bool> schedule(ReminderTime time) = 0;
    virtual QCoro::Task<> cancel() = 0;
};

/** For builds that offer no reminders. */
class NoReminders final : public Reminders {
public:
    [[nodiscard]] bool available() const override { return false; }
    QCoro::Task<bool> schedule(ReminderTime time) override;
    QCoro::Task<> cancel() override;
};

/** Daily reminders through the system's local notifications, in the device's time zone. */
class LocalReminders final : public Reminders {
public:
    static constexpr int notificationId = 1;
    static inline const QString title = QStringLiteral("Time for a little practice!");
    static inline const QString body = QStringLiteral("A short round with the owl keeps the streak going.");

    using Clock = std::function<QDateTime()>;

    /** Both services must outlive the scheduler; `now` is the current instant (tests fix it). */
    LocalReminders(Notifications* notifications, TimeZoneInfo* timeZone, Clock now = {});

    [[nodiscard]] bool available() const override { return true; }
    QCoro::Task<bool> schedule(ReminderTime time) override;
    QCoro::Task<> cancel() override;

    /** The first reminder at `time` after `now`, in `zone`: today when still ahead, else tomorrow. */
    [[nodiscard]] static QDateTime nextAt(ReminderTime time, const QDateTime& now, const QTimeZone& zone);
    [[nodiscard]] const QTimeZone& zone() const { return m_zone; }

private:
    QCoro::Task<> initialise();

    Notifications* m_notifications;
    TimeZoneInfo* m_timeZone;
    Clock m_now;
    QTimeZone m_zone;
    bool m_initialised = false;
};

} // namespace quorla
