// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "item.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorla {

/** What a question's stem shows: a layout type and its picture paths (none is the blank cell). */
struct StemParts {
    /** "matrix2x2", "row", "steps", "image" or "none". */
    QString type;
    QList<std::optional<QString>> cells;

    /** Throws JsonTypeError when the item's layout or its cells have the wrong types. */
    [[nodiscard]] static StemParts of(const Item& item);
    /** The stem's natural width at scale 1; 0 when it has no pictures to fit. */
    [[nodiscard]] double width(const ContentPack& pack) const;
    /** The stem's natural height at scale 1, its panel's padding included; 0 without pictures. */
    [[nodiscard]] double height(const ContentPack& pack) const;

    friend bool operator==(const StemParts&, const StemParts&) = default;
};

/** The file a picture address names, for addresses the application can read itself (disk, resources). */
[[nodiscard]] std::optional<QString> readablePath(const QUrl& source);

} // namespace quorla
