// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace quorla::render {

/** Draws SVG text into an image of the given pixel size on a transparent background. */
[[nodiscard]] QImage svgToImage(const QString& svg, int width, int height);

/**
 * Why a picture would show a child nothing: empty when it draws something; otherwise "is fully
 * transparent" or "is all one colour (#rrggbb)".
 */
[[nodiscard]] QString blankness(const QImage& image);

/**
 * PNG bytes of the drawing at `scale` times its display size. Throws std::runtime_error, saying why,
 * when the SVG does not parse or the picture comes out fully transparent or of one colour: such a
 * picture shows a child nothing and must never reach a pack.
 */
[[nodiscard]] QByteArray svgToPng(const QString& svg, double width, double height, double scale = 2.0);

} // namespace quorla::render
