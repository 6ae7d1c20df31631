// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/svg.h"

#include <cmath>

namespace quorla::gen {

Svg::Svg(double width, double height)
    : m_width(width)
    , m_height(height)
{
}

QString Svg::num(double value)
{
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0)
        rounded = 0; // no "-0"
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString Svg::colour(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

Svg& Svg::rect(double x, double y, double w, double h, const QString& attrs, double radius)
{
    m_body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                  .arg(num(x), num(y), num(w), num(h));
    if (radius > 0)
        m_body += QStringLiteral(" rx=\"%1\"").arg(num(radius));
    m_body += u' ' + attrs + QStringLiteral("/>");
    return *this;
}

Svg& Svg::circle(double cx, double cy, double r, const QString& attrs)
{
    m_body += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>")
                  .arg(num(cx), num(cy), num(r), attrs);
    return *this;
}

namespace {
QString pointList(const QList<V>& points)
{
    QStringList parts;
    parts.reserve(points.size());
    for (V p : points)
        parts.append(Svg::num(p.x) + u',' + Svg::num(p.y));
    return parts.join(u' ');
}
} // namespace

Svg& Svg::polygon(const QList<V>& points, const QString& attrs)
{
    m_body += QStringLiteral("<polygon points=\"%1\" %2/>").arg(pointList(points), attrs);
    return *this;
}

Svg& Svg::polyline(const QList<V>& points, const QString& attrs)
{
    m_body += QStringLiteral("<polyline points=\"%1\" %2/>").arg(pointList(points), attrs);
    return *this;
}

Svg& Svg::line(V a, V b, const QString& attrs)
{
    m_body += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>")
                  .arg(num(a.x), num(a.y), num(b.x), num(b.y), attrs);
    return *this;
}

Svg& Svg::path(const QString& d, const QString& attrs)
{
    m_body += QStringLiteral("<path d=\"%1\" %2/>").arg(d, attrs);
    return *this;
}

Svg& Svg::text(double x, double y, const QString& content, const QString& attrs)
{
    QString escaped = content;
    escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
    m_body += QStringLiteral("<text x=\"%1\" y=\"%2\" %3>%4</text>").arg(num(x), num(y), attrs, escaped);
    return *this;
}

Svg& Svg::raw(const QString& markup)
{
    m_body += markup;
    return *this;
}

QString Svg::str() const
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">")
               .arg(num(m_width), num(m_height))
           + m_body + QStringLiteral("</svg>\n");
}

QString paint(const QString& fill, const QString& stroke, double strokeWidth)
{
    QString attrs = QStringLiteral("fill=\"%1\"").arg(fill);
    if (!stroke.isEmpty())
        attrs += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                     .arg(stroke, Svg::num(strokeWidth));
    return attrs;
}

} // namespace quorla::gen
