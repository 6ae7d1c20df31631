// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_example.h"

#include <algorithm>

namespace quorla {

// Finds a section's example item in one pass, comparing difficulty first and then id; an empty
// list gives the end iterator, which becomes nullopt.
std::optional<Item> lessonExample(const ContentPack& pack, const PackSection& section)
{
    const QList<Item> items = pack.itemsOf(section);
    const auto first = std::min_element(items.cbegin(), items.cend(), [](const Item& a, const Item& b) {
        return a.difficulty != b.difficulty ? a.difficulty < b.difficulty : a.id < b.id;
    });
    if (first == items.cend())
        return std::nullopt;
    return *first;
}

} // namespace quorla
