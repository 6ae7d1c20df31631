// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <qcoro/qcorotask.h>

#include <functional>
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
/** The same for a picture already decoded and upright, such as a camera capture. */
[[nodiscard]] QByteArray squareJpeg(const QImage& picture);

/**
 * Runs photo work on a worker thread, so that a large picture never stalls the screen. Only what
 * the work captures goes in; a failure comes back as an empty result, never as an exception
 * crossing threads.
 */
QCoro::Task<QByteArray> inPhotoWorker(std::function<QByteArray()> work);

/** `squareJpeg` on a worker thread; throws PictureFormatError for anything that is not a picture. */
QCoro::Task<QByteArray> squareJpegInBackground(QByteArray bytes);

} // namespace quorla
