// SPDX-License-Identifier: GPL-3.0-or-later
#include "booklet_pictures.h"

#include "item.h"
#include "stem_parts.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <zlib.h>

namespace quorla {

namespace {

// Gives nothing when the file can't be opened or a read fails part way. An empty file still gives
// a present but empty array, so callers must test the optional and not the length.
std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll hands back whatever it got before a failure; without this test half a file would
    // pass for a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QRectF fitted(const QSizeF& natural, const QRectF& box)
{
    // A picture that reports no usable size has no proportions to keep, so it gets the whole box.
    if (natural.isEmpty())
        return box;
    const QSizeF size = natural.scaled(box.size(), Qt::KeepAspectRatio);
    // A 200 by 100 picture in a 100 by 100 box at the origin becomes 100 by 50 and lands at (0,
    // 25).
    return {box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height()};
}

} // namespace

std::optional<QByteArray> gunzipped(const QByteArray& bytes, qsizetype limit)
{
    z_stream stream{};
    // 15 is zlib's largest window, and the added 16 makes it accept gzip framing and refuse a bare
    // zlib stream.
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    QByteArray out;
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        // Tested after each chunk, so memory use passes the limit by at most one chunk; output of
        // exactly `limit` bytes is accepted.
        if (out.size() > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR; // the input ended inside the stream
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

// Any failure here just leaves `m_originals` empty, and `draw` then falls through to the other
// forms of a picture.
BookletPictures::BookletPictures(const ContentPack& pack)
    : m_pack(pack)
{
    const std::optional<QString> file = readablePath(pack.source().image(QLatin1String(ContentPack::svgOriginals)));
    if (!file)
        return;
    const std::optional<QByteArray> packed = readFile(*file);
    const std::optional<QByteArray> text = packed ? gunzipped(*packed) : std::nullopt;
    if (!text)
        return;
    // The final `false` turns exceptions off: malformed text gives a discarded value, which the
    // object test below rejects.
    const Json originals = Json::parse(text->constBegin(), text->constEnd(), nullptr, false);
    if (!originals.is_object())
        return;
    for (const auto& [path, svg] : originals.items())
        if (svg.is_string())
            m_originals.insert(QString::fromStdString(path), QByteArray::fromStdString(svg.get<std::string>()));
}

std::optional<QByteArray> BookletPictures::svgOf(const QString& path) const
{
    if (const auto kept = m_originals.constFind(path); kept != m_originals.constEnd())
        return *kept;
    // A pack made by hand may keep its drawings as they are, beside or instead of the PNGs.
    if (!path.endsWith(QLatin1String(".svg")))
        return std::nullopt;
    const std::optional<QString> file = readablePath(m_pack.source().image(path));
    return file ? readFile(*file) : std::nullopt;
}

bool BookletPictures::draw(QPainter& painter, const QString& path, const QRectF& box)
{
    if (const std::optional<QByteArray> svg = svgOf(path)) {
        QSvgRenderer renderer(*svg);
        // A drawing that doesn't parse is not the end: control drops to the image below.
        if (renderer.isValid()) {
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            renderer.render(&painter, fitted(renderer.defaultSize(), box));
            ++m_vectors;
            return true;
        }
    }
    auto loaded = m_loaded.constFind(path);
    if (loaded == m_loaded.constEnd()) {
        QImage image;
        if (const std::optional<QString> file = readablePath(m_pack.image(path)))
            image.load(*file);
        // A failed load is kept too, as a null image, so a missing picture used many times is
        // looked for once.
        loaded = m_loaded.insert(path, image);
    }
    if (loaded->isNull())
        return false;
    painter.drawImage(fitted(loaded->size(), box), *loaded);
    ++m_images;
    return true;
}

} // namespace quorla
