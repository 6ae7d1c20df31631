// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"

#include <optional>

namespace quorla {

/**
 * The question a section's lesson works through as its example: the easiest of the section's
 * items, the smallest id among equals. None when the section has no items.
 */
[[nodiscard]] std::optional<Item> lessonExample(const ContentPack& pack, const PackSection& section);

} // namespace quorla
