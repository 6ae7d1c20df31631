// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorla {

/** The system clipboard, for copying texts such as an error a grown-up wants to send us. */
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

} // namespace quorla
