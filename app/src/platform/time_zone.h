// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QByteArray>

namespace quorla {

/** The device's time zone. */
class TimeZoneInfo {
public:
    virtual ~TimeZoneInfo() = default;
    /** The IANA name ("Europe/London"); throws when the device does not tell. */
    virtual QCoro::Task<QByteArray> localTimeZoneName() = 0;
};

} // namespace quorla
