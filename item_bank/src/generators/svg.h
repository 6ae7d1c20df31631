// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/geometry.h"

#include <QList>
#include <QString>

namespace quorla::gen {

/** Writes SVG documents with fixed number formatting, so the same drawing gives the same bytes. */
class Svg {
public:
    Svg(double width, double height);

    /** A number with at most two decimals and no trailing zeros. */
    static QString num(double value);
    static QString colour(quint32 argb);
    /**
     * The attributes `name="value"` of `attrs` with every name once: a later value of a name
     * replaces the earlier one in its place. Every element the writer makes goes through it, so no
     * drawing can repeat an attribute (a repeated one makes the whole document unreadable).
     */
    static QString attributes(const QString& attrs);

    Svg& rect(double x, double y, double w, double h, const QString& attrs, double radius = 0);
    Svg& circle(double cx, double cy, double r, const QString& attrs);
    Svg& polygon(const QList<V>& points, const QString& attrs);
    Svg& polyline(const QList<V>& points, const QString& attrs);
    Svg& line(V a, V b, const QString& attrs);
    Svg& path(const QString& d, const QString& attrs);
    Svg& text(double x, double y, const QString& content, const QString& attrs);
    /** Raw markup, for definitions such as patterns and clip paths. */
    Svg& raw(const QString& markup);

    [[nodiscard]] QString str() const;
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }

private:
    /** `<tag attrs/>`, or `<tag attrs>content</tag>` when content is not null. */
    void element(const char* tag, const QString& attrs, const QString& content = QString());

    double m_width;
    double m_height;
    QString m_body;
};

/** Fill and stroke attributes in one call: fill("#fff").stroke("#000", 3). */
QString paint(const QString& fill, const QString& stroke = QString(), double strokeWidth = 0);

} // namespace quorla::gen
