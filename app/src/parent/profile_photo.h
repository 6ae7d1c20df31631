// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace quorla {

/** The chosen file is not a picture the codec can read. */
class PictureFormatError : public std::runtime_error {
public:
    PictureFormatError()
        : std::runtime_error("Not a picture")
    {
    }
};

/** The centred square of a picture; an odd spare pixel is dropped, so the cut starts nearer 0. */
[[nodiscard]] QRect squareRegion(QSize size);

/**
 * A profile photo from any picture: turned upright by its orientation mark, the centred square
 * cut out, scaled to 256 × 256 and encoded as a baseline JPEG at quality 82. Pure work on bytes;
 * throws PictureFormatError for anything that is not a picture.
 */
[[nodiscard]] QByteArray squareJpeg(const QByteArray& bytes);

/** `squareJpeg` on a worker thread, so that a large camera picture never stalls the screen. */
QCoro::Task<QByteArray> squareJpegInBackground(QByteArray bytes);

} // namespace quorla
