// SPDX-License-Identifier: GPL-3.0-or-later
#include "stem_parts.h"

#include "json_read.h"

#include <QRegularExpression>

#include <algorithm>

namespace quorla {

// Decides which pictures a question's stem shows and measures the space they take at scale 1. An
// item's own matrix or row layout wins; otherwise its asset names are searched for step pictures,
// then for a stem picture, and "none" is the result when both searches come up empty. The
// measuring methods branch on the type text chosen here, so a new type needs a branch in each of
// them.
StemParts StemParts::of(const Item& item)
{
    const Json* layout = item.layout();
    const std::optional<QString> type = layout ? json::optionalString(*layout, "type") : std::nullopt;
    if (type == QLatin1String("matrix2x2") || type == QLatin1String("row")) {
        StemParts parts{*type, {}};
        for (const Json& cell : json::requiredList(*layout, "cells")) {
            // A blank keeps its place in the list, because height() pairs matrix cells into rows
            // by index.
            if (cell.is_null())
                parts.cells.append(std::nullopt);
            else if (cell.is_string())
                parts.cells.append(json::toQString(cell));
            else
                throw JsonTypeError(std::string("layout cells must be texts or null, not ") + json::describe(cell));
        }
        return parts;
    }
    // Digits are required: "q-step2.svg" matches, "q-step.svg" does not. Matches keep the order of
    // the item's assets and are not sorted by number.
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
    // Three cells give 360 + 16 + 16 = 392.
    if (type == QLatin1String("row"))
        return n * 120 + (n - 1) * 8 + 16;
    if (type == QLatin1String("steps"))
        return n * 120 + (n - 1) * 32;
    if (type == QLatin1String("image") && !cells.isEmpty() && cells.first())
        return pack.sizeOf(*cells.first()).width();
    return 0;
}

double StemParts::height(const ContentPack& pack) const
{
    // A blank cell counts as 120 high, so a row of blanks alone still measures 136.
    const auto tall = [&](const std::optional<QString>& cell) { return cell ? pack.sizeOf(*cell).height() : 120.0; };
    double tallest = 0;
    for (const auto& cell : cells)
        tallest = std::max(tallest, tall(cell));
    if (type == QLatin1String("matrix2x2")) {
        // The bound on the list's size lets a matrix with under four cells be measured; an absent
        // row adds 0.
        const auto rowOf = [&](qsizetype first) {
            double row = 0;
            for (qsizetype i = first; i < std::min<qsizetype>(first + 2, cells.size()); ++i)
                row = std::max(row, tall(cells.at(i)));
            return row;
        };
        return rowOf(0) + rowOf(2) + 8 + 16;
    }
    if (type == QLatin1String("row"))
        return tallest + 16;
    if (type == QLatin1String("steps") || type == QLatin1String("image"))
        return tallest;
    return 0;
}

std::optional<QString> readablePath(const QUrl& source)
{
    if (source.isLocalFile())
        return source.toLocalFile();
    // "qrc:/a/b.svg" becomes ":/a/b.svg", the form Qt's file classes open.
    if (source.scheme() == QLatin1String("qrc"))
        return u':' + source.path();
    return std::nullopt;
}

} // namespace quorla
