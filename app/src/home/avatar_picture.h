// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include <optional>

namespace quorla {

/**
 * Profile photos decoded once per distinct Base64 text for the whole run. A text that is not
 * Base64 or not a picture is remembered as having none, so it is never decoded again.
 */
class PhotoCache {
public:
    /** The decoded photo, or none when the text holds no picture. */
    [[nodiscard]] static std::optional<QImage> lookup(const QString& base64);
    /** How many texts have been decoded so far; a cache hit does not count. */
    [[nodiscard]] static int decodes();
};

/** A child's photo filling a circle; `hasPicture` is false when the photo text holds none. */
class AvatarPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString photo READ photo WRITE setPhoto NOTIFY photoChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY photoChanged)

public:
    explicit AvatarPicture(QQuickItem* parent = nullptr);

    [[nodiscard]] const QString& photo() const { return m_photo; }
    void setPhoto(const QString& photo);
    [[nodiscard]] bool hasPicture() const { return m_picture.has_value(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void photoChanged();

private:
    QString m_photo;
    std::optional<QImage> m_picture;
};

} // namespace quorla
