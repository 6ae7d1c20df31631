// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/geometry.h"

#include <cmath>

namespace quorla {

V V::unit() const
{
    // A zero vector yields NaN in both components.
    return *this * (1.0 / std::sqrt(x * x + y * y));
}

QString V::toString() const
{
    return QStringLiteral("(%1, %2)").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3);
}

V centroid(const QList<V>& points)
{
    V sum;
    for (const V& p : points)
        sum = sum + p;
    return sum * (1.0 / double(points.size()));
}

QList<V> clip(const QList<V>& polygon, const Line& line, double side)
{
    constexpr double eps = 1e-9;
    const V u = line.dir.unit();
    // With a unit direction this is a true length, so eps holds for any dir.
    const auto distance = [&](V p) { return side * cross(u, p - line.point); };

    QList<V> out;
    const auto count = polygon.size();
    for (qsizetype i = 0; i < count; ++i) {
        const V r = polygon[i];
        const V s = polygon[(i + 1) % count];
        const double dr = distance(r);
        const double ds = distance(s);
        if (dr >= -eps)
            out.append(r);
        // Strict signs on both sides keep a corner on the line from being added twice and dr - ds
        // from being zero; dr = 3, ds = -1 cuts 3/4 of the way to s.
        if ((dr > eps && ds < -eps) || (dr < -eps && ds > eps))
            out.append(r + (s - r) * (dr / (dr - ds)));
    }
    return out;
}

} // namespace quorla
