// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace quorla::render {

namespace {

QImage drawn(QSvgRenderer& renderer, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

} // namespace

QImage svgToImage(const QString& svg, int width, int height)
{
    QSvgRenderer renderer(svg.toUtf8());
    return drawn(renderer, width, height);
}

QString blankness(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QStringLiteral("has no pixels");
    const QRgb first = image.pixel(0, 0);
    bool transparent = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                transparent = false;
            if (line[x] != first && !(qAlpha(line[x]) == 0 && qAlpha(first) == 0))
                return {};
        }
    }
    if (transparent)
        return QStringLiteral("is fully transparent");
    return QStringLiteral("is all one colour (%1)").arg(QColor::fromRgba(first).name(QColor::HexArgb));
}

namespace {

// The picture drawn with a colour table: every pixel's colour looked up in `index`.
QImage indexedWith(const QImage& image, const QList<QRgb>& table, const QHash<QRgb, int>& index)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = uchar(index.value(line[x]));
    }
    return indexed;
}

// Flat drawings often use fewer than 257 colours, edges included; such a picture is stored with
// a palette of exactly its own colours, which loses nothing and takes about a fifth less room.
std::optional<QImage> exactPalette(const QImage& image)
{
    QHash<QRgb, int> index;
    QList<QRgb> table;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (index.contains(line[x]))
                continue;
            if (table.size() == 256)
                return std::nullopt;
            index.insert(line[x], int(table.size()));
            table.append(line[x]);
        }
    }
    return indexedWith(image, table, index);
}

// Pictures with more colours (emoji drawings, where every edge blends) keep their 255 commonest
// colours exactly and take the nearest of them for the rest: only edge pixels move, by a shade,
// and the file takes about half the room.
QImage nearPalette(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    QList<std::pair<int, QRgb>> byCount;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        byCount.append({it.value(), it.key()});
    // Most frequent first; ties broken by colour so the same picture always gives the same bytes.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> table;
    QHash<QRgb, int> index;
    for (int i = 0; i < std::min<qsizetype>(256, byCount.size()); ++i) {
        index.insert(byCount[i].second, i);
        table.append(byCount[i].second);
    }
    const auto nearest = [&](QRgb c) {
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < table.size(); ++i) {
            const QRgb t = table[i];
            const long da = qAlpha(c) - qAlpha(t), dr = qRed(c) - qRed(t), dg = qGreen(c) - qGreen(t), db = qBlue(c) - qBlue(t);
            const long distance = 2 * da * da + dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return best;
    };
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (!index.contains(it.key()))
            index.insert(it.key(), nearest(it.key()));
    return indexedWith(image, table, index);
}

} // namespace

QImage onDisc(const QImage& picture, const QColor& disc)
{
    QImage round(picture.size(), QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(round.rect()));
    // Drawn only over the disc, keeping the disc's smoothed edge.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, picture);
    painter.end();
    return round;
}

QByteArray svgToPng(const QString& svg, double width, double height, double scale, const std::optional<QColor>& disc)
{
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        throw std::runtime_error("the SVG does not parse");
    QImage image = drawn(renderer, int(std::lround(width * scale)), int(std::lround(height * scale)));
    if (disc)
        image = onDisc(image, *disc);
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (const QString blank = blankness(image); !blank.isEmpty())
        throw std::runtime_error("the picture " + blank.toStdString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A middle compression level: the highest levels cost much time for little gain.
    const std::optional<QImage> exact = exactPalette(image);
    (exact ? *exact : nearPalette(image)).save(&buffer, "PNG", 40);
    return bytes;
}

} // namespace quorla::render
