// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_writer.h"

#include "content_pack.h"
#include "render.h"

#include <QDir>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace quorla::render {

namespace {

// Lays a built pack out on disk. writePack empties the target folder, writes the three JSON files,
// notes which item first shows each picture, draws the pictures in parallel and writes the
// compressed drawings last. writeFile stores each file and returns its size, so the byte count in
// WrittenPack is the sum of what was stored. An exception can come after some files are already in
// place, so a folder left behind by a throw is incomplete; makeFreshBatch writes into a work
// folder and renames it only on success.
qint64 writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile collects the bytes in a temporary file and gives it the real name in commit, so a
    // short write leaves no half file at the path. The order of the tests keeps commit from
    // running after a failed write.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()).toStdString());
    return bytes.size();
}

// An indent of -1 gives one compact line; 1 puts values on lines of their own, indented by one
// space a level, as for "pack.json" and the index.
QByteArray dumped(const Json& document, int indent = -1)
{
    return QByteArray::fromStdString(document.dump(indent)) + '\n';
}

/** The bytes as one gzip member, which any gzip reader opens. */
QByteArray gzipped(const QByteArray& bytes)
{
    z_stream stream{};
    // 15 is the largest window; the 16 added to it asks zlib for a gzip header and trailer instead
    // of its own.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Could not start compressing");
    // deflateBound gives the worst-case size for this stream, so a single deflate call with
    // Z_FINISH has room to end; the array is cut to total_out afterwards.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(qsizetype(stream.total_out));
    // Ended before the status is tested, so that the throw below does not leak zlib's state.
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("Could not compress");
    return packed;
}

} // namespace

WrittenPack writePack(const gen::BuiltPack& pack, const QString& folder, QThreadPool* pool)
{
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively())
        throw std::runtime_error(QStringLiteral("Could not clear %1").arg(folder).toStdString());
    if (!QDir().mkpath(folder + QStringLiteral("/fig")))
        throw std::runtime_error(QStringLiteral("Could not create %1").arg(folder).toStdString());

    WrittenPack written;
    written.bytes += writeFile(folder + QStringLiteral("/pack.json"), dumped(pack.pack, 1));
    written.bytes += writeFile(folder + QStringLiteral("/items.json"), dumped(pack.items));
    written.bytes += writeFile(folder + QStringLiteral("/images.json"), dumped(pack.images));

    // The first item that shows each picture, to name it when the picture cannot be drawn.
    std::map<QString, QString> shownBy;
    for (const Json& item : pack.items) {
        const QString id = item.contains("id") ? QString::fromStdString(item["id"].get<std::string>()) : QString();
        if (item.contains("assets"))
            for (const Json& path : item["assets"])
                shownBy.try_emplace(QString::fromStdString(path.get<std::string>()), id);
        if (item.contains("choices"))
            for (const Json& choice : item["choices"])
                if (choice.contains("image"))
                    shownBy.try_emplace(QString::fromStdString(choice["image"].get<std::string>()), id);
    }

    // Rendering is pure work on bytes; spread it over the cores.
    struct Job {
        QString path;
        QString svgPath;
        QString item;
        // A pointer, not a copy: the picture must stay alive until the mapping call below has
        // returned.
        const gen::Picture* picture;
    };
    std::vector<Job> jobs;
    // The drawings themselves, for what prints them as vectors; one compressed file keeps the pack small.
    Json originals = Json::object();
    for (const auto& [path, picture] : pack.pictures.all()) {
        originals[path.toStdString()] = picture.svg.toStdString();
        // Pictures live in folders by kind: "fig/" for drawings, "obj/" for objects by name.
        const QString subfolder = folder + u'/' + path.section(u'/', 0, -2);
        if (!QDir().mkpath(subfolder))
            throw std::runtime_error(QStringLiteral("Could not create %1").arg(subfolder).toStdString());
        QString png = path;
        // Swaps the last four characters, so the path must end in ".svg": "fig/stem.svg" becomes
        // "fig/stem.png".
        png.replace(png.size() - 4, 4, QStringLiteral(".png"));
        // A picture that no item refers to is still drawn; its empty id shows as "(none)" in an
        // error.
        const auto item = shownBy.find(path);
        jobs.push_back({folder + u'/' + png, path, item == shownBy.end() ? QString() : item->second, &picture});
    }
    // A picture that cannot be drawn stops the pack: its item and path are named, no file is written.
    const auto draw = [](const Job& job) {
        // A problem comes back as text beside a size of 0, so that the loop below can raise it on
        // the caller's thread.
        try {
            return std::pair<qint64, QString>(
                writeFile(job.path, svgToPng(job.picture->svg, job.picture->width, job.picture->height)), {});
        } catch (const std::exception& error) {
            return std::pair<qint64, QString>(
                0, QStringLiteral("item \"%1\", picture \"%2\": %3")
                       .arg(job.item.isEmpty() ? QStringLiteral("(none)") : job.item, job.svgPath,
                            QString::fromUtf8(error.what())));
        }
    };
    using Results = QList<std::pair<qint64, QString>>;
    const Results results = pool ? QtConcurrent::blockingMapped<Results>(pool, jobs, draw)
                                 : QtConcurrent::blockingMapped<Results>(jobs, draw);
    // Results keep the order of the jobs, so of several bad pictures the first in that order is
    // reported, after the whole mapping has finished.
    for (const auto& [size, problem] : results) {
        if (!problem.isEmpty())
            throw std::runtime_error(QStringLiteral("%1: %2").arg(folder, problem).toStdString());
        written.bytes += size;
    }
    written.bytes += writeFile(folder + u'/' + QLatin1String(ContentPack::svgOriginals), gzipped(dumped(originals)));
    written.pictures = int(jobs.size());
    return written;
}

void writeIndex(const QList<Json>& entries, const QString& file)
{
    Json index = Json::object();
    // Set before the loop so that an empty list still gives "packs": [] rather than no key.
    index["packs"] = Json::array();
    for (const auto& entry : entries)
        index["packs"].push_back(entry);
    writeFile(file, dumped(index, 1));
}

} // namespace quorla::render
