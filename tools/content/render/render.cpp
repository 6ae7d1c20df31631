// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <optional>

namespace quorla::render {

QImage svgToImage(const QString& svg, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg.toUtf8());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

namespace {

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

} // namespace

QByteArray svgToPng(const QString& svg, double width, double height, double scale)
{
    const QImage image = svgToImage(svg, int(std::lround(width * scale)), int(std::lround(height * scale)))
                             .convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A middle compression level: the highest levels cost much time for little gain.
    exactPalette(image).value_or(image).save(&buffer, "PNG", 40);
    return bytes;
}

} // namespace quorla::render
