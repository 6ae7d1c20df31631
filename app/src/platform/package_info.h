// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorla {

/** What the installed application says about itself. */
class PackageInfo {
public:
    virtual ~PackageInfo() = default;
    [[nodiscard]] virtual QString version() const = 0;
    /** Text as the package carries it; readers turn it into a number themselves. */
    [[nodiscard]] virtual QString buildNumber() const = 0;
};

} // namespace quorla
