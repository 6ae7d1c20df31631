// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace quorla {

/** A point or direction in the plane; y grows downwards, as on screen. */
struct V {
    double x = 0;
    double y = 0;

    [[nodiscard]] V unit() const;
    /** "(x, y)" with three decimals each. */
    [[nodiscard]] QString toString() const;

    friend V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
    friend V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
    friend V operator*(V a, double k) { return {a.x * k, a.y * k}; }
    bool operator==(const V&) const = default;
};

[[nodiscard]] inline double cross(V a, V b) { return a.x * b.y - a.y * b.x; }

/** A line through `point` along `dir`; the direction need not have length 1. */
struct Line {
    V point;
    V dir;
    bool operator==(const Line&) const = default;
};

/** The mean of the points; meaningless for an empty list. */
[[nodiscard]] V centroid(const QList<V>& points);

/**
 * The part of a polygon on one side of a line: side +1 keeps the points p with
 * cross(unit(dir), p − point) ≥ 0 (within 1e-9), side −1 the others. The result may be empty.
 */
[[nodiscard]] QList<V> clip(const QList<V>& polygon, const Line& line, double side);

} // namespace quorla
