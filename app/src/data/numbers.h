// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorla {

/** A count as people read it in the program's locale (en-US): 120000 is "120,000". */
[[nodiscard]] QString countText(qint64 n);

/** A count and its noun, the singular exactly for 1: "1 new answer", "120,000 new answers". */
[[nodiscard]] QString countOf(qint64 n, const char* one, const char* many);

} // namespace quorla
