// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/svg.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorla::gen {

// Builds an SVG document as text, one element at a time. Each shape method formats its numbers
// with num, puts the caller's attributes after its own and hands both to element, which merges
// repeated names and appends the tag to m_body. Elements appear in the order of the calls, so
// later ones are painted over earlier ones, and returning the writer lets calls be chained. str
// wraps the collected body in the root element and leaves the writer unchanged.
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
    // The text has two decimals at this point, so only zeros of the fraction can be removed: 100
    // is "100.00", then "100.", then "100", and 2.5 becomes "2.5".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString Svg::colour(quint32 argb)
{
    // The mask drops the alpha byte, and padding to six digits keeps the leading zeros: 0xFF0000FF
    // gives #0000ff.
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Reads the string from left to right as name, equals sign and quoted value, and writes the pairs
// again with single spaces and double quotes. Anything that does not follow this form throws
// std::invalid_argument.
QString Svg::attributes(const QString& attrs)
{
    QList<std::pair<QString, QString>> list;
    qsizetype i = 0;
    const qsizetype n = attrs.size();
    while (i < n) {
        while (i < n && attrs[i].isSpace())
            ++i;
        if (i >= n)
            break;
        const qsizetype nameStart = i;
        while (i < n && attrs[i] != u'=' && !attrs[i].isSpace())
            ++i;
        const QString name = attrs.mid(nameStart, i - nameStart);
        while (i < n && attrs[i].isSpace())
            ++i;
        // Spaces are accepted before the equals sign but not after it, where the quote must follow
        // at once.
        if (i >= n || attrs[i] != u'=' || i + 1 >= n || (attrs[i + 1] != u'"' && attrs[i + 1] != u'\''))
            throw std::invalid_argument("SVG attributes are not name=\"value\" pairs: " + attrs.toStdString());
        const QChar quote = attrs[i + 1];
        const qsizetype valueStart = i + 2;
        // The value ends at the next quote of the same kind as the opening one, so spaces and
        // equals signs inside it are kept.
        const qsizetype valueEnd = attrs.indexOf(quote, valueStart);
        if (valueEnd < 0)
            throw std::invalid_argument("SVG attribute value is not closed: " + attrs.toStdString());
        const QString value = attrs.mid(valueStart, valueEnd - valueStart);
        i = valueEnd + 1;
        // Because the shape methods put their own attributes first, a caller can override them:
        // x="1" y="2" x="5" becomes x="5" y="2".
        const auto same = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.first == name; });
        if (same != list.end())
            same->second = value;
        else
            list.append({name, value});
    }
    QStringList parts;
    parts.reserve(list.size());
    for (const auto& [name, value] : list)
        parts.append(name + QStringLiteral("=\"") + value + u'"');
    return parts.join(u' ');
}

void Svg::element(const char* tag, const QString& attrs, const QString& content)
{
    m_body += u'<' + QLatin1String(tag) + u' ' + attributes(attrs);
    // The test is for null, not for empty: an empty string that is not null still gives an opening
    // and a closing tag.
    m_body += content.isNull() ? QStringLiteral("/>") : u'>' + content + QStringLiteral("</") + QLatin1String(tag) + u'>';
}

Svg& Svg::rect(double x, double y, double w, double h, const QString& attrs, double radius)
{
    QString all = QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"").arg(num(x), num(y), num(w), num(h));
    if (radius > 0)
        all += QStringLiteral(" rx=\"%1\"").arg(num(radius));
    element("rect", all + u' ' + attrs);
    return *this;
}

Svg& Svg::circle(double cx, double cy, double r, const QString& attrs)
{
    element("circle", QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\" ").arg(num(cx), num(cy), num(r)) + attrs);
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
    element("polygon", QStringLiteral("points=\"%1\" ").arg(pointList(points)) + attrs);
    return *this;
}

Svg& Svg::polyline(const QList<V>& points, const QString& attrs)
{
    element("polyline", QStringLiteral("points=\"%1\" ").arg(pointList(points)) + attrs);
    return *this;
}

Svg& Svg::line(V a, V b, const QString& attrs)
{
    element("line", QStringLiteral("x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" ").arg(num(a.x), num(a.y), num(b.x), num(b.y))
                        + attrs);
    return *this;
}

Svg& Svg::path(const QString& d, const QString& attrs)
{
    // The path data goes in as given, so the caller has to format its numbers with num to keep the
    // output uniform.
    element("path", QStringLiteral("d=\"%1\" ").arg(d) + attrs);
    return *this;
}

Svg& Svg::text(double x, double y, const QString& content, const QString& attrs)
{
    QString escaped = content;
    // The ampersand must be replaced first, otherwise the one in a new &lt; would itself be
    // escaped.
    escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
    // A null text is swapped for an empty one, so that element writes a closing tag here too.
    element("text", QStringLiteral("x=\"%1\" y=\"%2\" ").arg(num(x), num(y)) + attrs, escaped.isNull() ? QStringLiteral("") : escaped);
    return *this;
}

Svg& Svg::raw(const QString& markup)
{
    // Nothing is escaped or merged here, so the caller must pass complete, well-formed markup.
    m_body += markup;
    return *this;
}

QString Svg::str() const
{
    // The body is joined on after arg has filled in the size, so a percent sign with a digit in a
    // drawing is left alone.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">")
               .arg(num(m_width), num(m_height))
           + m_body + QStringLiteral("</svg>\n");
}

QString paint(const QString& fill, const QString& stroke, double strokeWidth)
{
    QString attrs = QStringLiteral("fill=\"%1\"").arg(fill);
    // Without a stroke colour the width is ignored, and only the fill is written.
    if (!stroke.isEmpty())
        attrs += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                     .arg(stroke, Svg::num(strokeWidth));
    return attrs;
}

} // namespace quorla::gen
