// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/avatar_picture.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace quorla {

namespace {

struct Cache {
    // A null image marks a text that holds no picture.
    QHash<QString, QImage> pictures;
    int decodes = 0;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

QImage decode(const QString& base64)
{
    const auto bytes = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.isEmpty())
        return {};
    // Any picture the codec knows will do; the editor stores JPEG.
    QImage picture = QImage::fromData(bytes.decoded);
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

std::optional<QImage> PhotoCache::lookup(const QString& base64)
{
    Cache& c = cache();
    auto found = c.pictures.constFind(base64);
    if (found == c.pictures.constEnd()) {
        ++c.decodes;
        found = c.pictures.insert(base64, decode(base64));
    }
    if (found->isNull())
        return std::nullopt;
    return *found;
}

int PhotoCache::decodes()
{
    return cache().decodes;
}

AvatarPicture::AvatarPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AvatarPicture::setPhoto(const QString& photo)
{
    if (photo == m_photo)
        return;
    m_photo = photo;
    m_picture = photo.isEmpty() ? std::nullopt : PhotoCache::lookup(photo);
    Q_EMIT photoChanged();
    update();
}

void AvatarPicture::paint(QPainter* painter)
{
    if (!m_picture)
        return;
    const QRectF box = boundingRect();
    QPainterPath circle;
    circle.addEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    // Photos are square already; anything else is cut to its centre rather than squashed.
    const QSizeF size = m_picture->size();
    const double side = std::min(size.width(), size.height());
    const QRectF source((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    painter->drawImage(box, *m_picture, source);
}

} // namespace quorla
