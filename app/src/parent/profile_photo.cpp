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
    return squareJpeg(picture);
}

QByteArray squareJpeg(const QImage& picture)
{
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

QCoro::Task<QByteArray> inPhotoWorker(std::function<QByteArray()> work)
{
    // A named future: g++ 12 can destroy the temporaries of a co_await expression twice.
    QFuture<QByteArray> running = QtConcurrent::run([work = std::move(work)] {
        try {
            return work();
        } catch (const std::exception&) {
            return QByteArray();
        }
    });
    const QByteArray result = co_await running;
    co_return result;
}

QCoro::Task<QByteArray> squareJpegInBackground(QByteArray bytes)
{
    // The task is made in a statement of its own so that no temporary spans the wait.
    QCoro::Task<QByteArray> work = inPhotoWorker([bytes] { return squareJpeg(bytes); });
    const QByteArray jpeg = co_await std::move(work);
    if (jpeg.isEmpty())
        throw PictureFormatError();
    co_return jpeg;
}

} // namespace quorla
