// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace quorla::render {

/** Draws SVG text into an image of the given pixel size on a transparent background. */
[[nodiscard]] QImage svgToImage(const QString& svg, int width, int height);

/** PNG bytes of the drawing at `scale` times its display size. */
[[nodiscard]] QByteArray svgToPng(const QString& svg, double width, double height, double scale = 2.0);

} // namespace quorla::render
