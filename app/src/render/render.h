// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace quorla::render {

/** Draws SVG text into an image of the given pixel size on a transparent background. */
[[nodiscard]] QImage svgToImage(const QString& svg, int width, int height);

/**
 * Why a picture would show a child nothing: empty when it draws something; otherwise "is fully
 * transparent" or "is all one colour (#rrggbb)".
 */
[[nodiscard]] QString blankness(const QImage& image);

/**
 * The picture cut to the circle that fills it, over a disc of `disc`: what a round button shows,
 * ready to draw as it is, with the circle's edge smoothed.
 */
[[nodiscard]] QImage onDisc(const QImage& picture, const QColor& disc);

/**
 * PNG bytes of the drawing at `scale` times its display size, on a disc of `disc` when given. Throws std::runtime_error, saying why,
 * when the SVG does not parse or the picture comes out fully transparent or of one colour: such a
 * picture shows a child nothing and must never reach a pack.
 */
[[nodiscard]] QByteArray svgToPng(const QString& svg, double width, double height, double scale = 2.0,
                                  const std::optional<QColor>& disc = std::nullopt);

} // namespace quorla::render
