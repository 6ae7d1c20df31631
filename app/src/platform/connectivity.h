// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QList>

namespace quorla {

enum class ConnectionType { wifi, ethernet, mobile, vpn, other, none };

/** What kinds of network the device is connected through right now. */
class Connectivity {
public:
    virtual ~Connectivity() = default;
    /** Throws when the platform cannot tell. */
    virtual QCoro::Task<QList<ConnectionType>> connections() = 0;
};

} // namespace quorla
