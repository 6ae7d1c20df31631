// SPDX-License-Identifier: GPL-3.0-or-later
#include "stem_parts.h"

#include "json_read.h"

#include <QRegularExpression>

namespace quorla {

StemParts StemParts::of(const Item& item)
{
    const Json* layout = item.layout();
    const std::optional<QString> type = layout ? json::optionalString(*layout, "type") : std::nullopt;
    if (type == QLatin1String("matrix2x2") || type == QLatin1String("row")) {
        StemParts parts{*type, {}};
        for (const Json& cell : json::requiredList(*layout, "cells")) {
            if (cell.is_null())
                parts.cells.append(std::nullopt);
            else if (cell.is_string())
                parts.cells.append(json::toQString(cell));
            else
                throw JsonTypeError(std::string("layout cells must be texts or null, not ") + json::describe(cell));
        }
        return parts;
    }
    static const QRegularExpression step(QStringLiteral("-step\\d+\\.svg$"));
    StemParts steps{QStringLiteral("steps"), {}};
    for (const QString& path : item.assets)
        if (step.match(path).hasMatch())
            steps.cells.append(path);
    if (!steps.cells.isEmpty())
        return steps;
    StemParts image{QStringLiteral("image"), {}};
    for (const QString& path : item.assets)
        if (path.endsWith(QStringLiteral("-stem.svg")))
            image.cells.append(path);
    if (!image.cells.isEmpty())
        return image;
    return {QStringLiteral("none"), {}};
}

double StemParts::width(const ContentPack& pack) const
{
    const auto n = double(cells.size());
    if (type == QLatin1String("matrix2x2"))
        return 272;
    if (type == QLatin1String("row"))
        return n * 120 + (n - 1) * 8 + 16;
    if (type == QLatin1String("steps"))
        return n * 120 + (n - 1) * 32;
    if (type == QLatin1String("image") && !cells.isEmpty() && cells.first())
        return pack.sizeOf(*cells.first()).width();
    return 0;
}

std::optional<QString> readablePath(const QUrl& source)
{
    if (source.isLocalFile())
        return source.toLocalFile();
    if (source.scheme() == QLatin1String("qrc"))
        return u':' + source.path();
    return std::nullopt;
}

} // namespace quorla
