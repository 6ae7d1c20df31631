// SPDX-License-Identifier: GPL-3.0-or-later
#include "parent/profile_photo.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace quorla {

QRect squareRegion(QSize size)
{
    const int side = std::min(size.width(), size.height());
    return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

QByteArray squareJpeg(const QByteArray& bytes)
{
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    reader.setAutoTransform(true); // applies the orientation mark, so the result is upright
    const QImage picture = reader.read();
    if (picture.isNull())
        throw PictureFormatError();

    const QImage square = picture.copy(squareRegion(picture.size()))
                              .convertToFormat(QImage::Format_RGB32)
                              .scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    writer.setQuality(82);
    if (!writer.write(square))
        throw std::runtime_error("The photo could not be encoded");
    return jpeg;
}

QCoro::Task<QByteArray> squareJpegInBackground(QByteArray bytes)
{
    // Only the bytes go in and come back; nothing is shared with the worker. Failures come back
    // as an empty result rather than an exception crossing threads.
    // A named future: g++ 12 can destroy the temporaries of a co_await expression twice.
    QFuture<QByteArray> work = QtConcurrent::run([bytes] {
        try {
            return squareJpeg(bytes);
        } catch (const std::exception&) {
            return QByteArray();
        }
    });
    const QByteArray jpeg = co_await work;
    if (jpeg.isEmpty())
        throw PictureFormatError();
    co_return jpeg;
}

} // namespace quorla
