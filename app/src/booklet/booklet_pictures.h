// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quorla {

/**
 * A pack's pictures for print: each drawn as vectors from its SVG drawing where the pack keeps
 * one (in its drawings file, or as the ".svg" file itself), else from its PNG. Anything unreadable
 * or malformed is passed over; a picture with neither form draws nothing and reports false.
 */
class BookletPictures {
public:
    explicit BookletPictures(const ContentPack& pack);

    /** Draws the picture fitted into `box`, keeping its proportions, centred. */
    bool draw(QPainter& painter, const QString& path, const QRectF& box);

    /** How many pictures came from SVG drawings and how many from PNGs, so far. */
    [[nodiscard]] int drawnAsVectors() const { return m_vectors; }
    [[nodiscard]] int drawnAsImages() const { return m_images; }

private:
    [[nodiscard]] std::optional<QByteArray> svgOf(const QString& path) const;

    const ContentPack& m_pack;
    QHash<QString, QByteArray> m_originals;
    QHash<QString, QImage> m_loaded;
    int m_vectors = 0;
    int m_images = 0;
};

/** The bytes of one gzip stream unpacked; none for anything that is not a whole, valid stream or unpacks beyond `limit`. */
[[nodiscard]] std::optional<QByteArray> gunzipped(const QByteArray& bytes, qsizetype limit = 64 << 20);

} // namespace quorla
