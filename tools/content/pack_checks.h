// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"

#include <QStringList>

namespace quorla::tool {

/**
 * What a child needs of a pack that loading does not already insist on: sections to practise,
 * items that can be answered, a time per section, a slug that can name a folder, and picture and
 * clip paths that stay inside the pack. One line per problem.
 */
[[nodiscard]] QStringList packProblems(const ContentPack& pack);

/**
 * Pictures, photographs and clips of the pack that exist but are no regular files (named pipes,
 * devices, folders): reading one would wait for ever or never end, so nothing reads them.
 */
[[nodiscard]] QStringList irregularFiles(const ContentPack& pack, const QString& folder);

} // namespace quorla::tool
