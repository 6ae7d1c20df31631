// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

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

QByteArray svgToPng(const QString& svg, double width, double height, double scale)
{
    const QImage image = svgToImage(svg, int(std::lround(width * scale)), int(std::lround(height * scale)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Flat drawings compress well at a middle level; the highest levels cost time for little gain.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG", 40);
    return bytes;
}

} // namespace quorla::render
