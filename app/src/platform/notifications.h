// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

namespace quorla {

/** Local notifications shown by the system, at a time or every day at one time of day. */
class Notifications {
public:
    virtual ~Notifications() = default;

    /** Prepares the service; throws when the platform has none. */
    virtual QCoro::Task<> initialise() = 0;
    /** True when the user allows notifications. */
    virtual QCoro::Task<bool> requestPermission() = 0;
    /** Shows notification `id` first at `first` and then daily at the same local time of day. */
    virtual QCoro::Task<> scheduleDaily(int id, QString title, QString body, QDateTime first) = 0;
    /** Cancelling an id that is not scheduled is not an error. */
    virtual QCoro::Task<> cancel(int id) = 0;
};

} // namespace quorla
