// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QUrl>

namespace quorla {

/** Opens web pages and mail links in the applications the user chose for them. */
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /** True when the address was handed over. */
    virtual QCoro::Task<bool> open(QUrl url) = 0;
};

} // namespace quorla
