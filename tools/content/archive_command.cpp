// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content archive --packs DIR --out SERVER_DIR: turns pack folders into what a content
// server (any static web server or CDN below "/packs/") hands out: one archive per pack and the
// catalogue that lists them with size and digest.
#include "command.h"

#include "content_pack.h"
#include "pack_archive.h"
#include "wait_for.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace quorla::tool {

namespace {

QString sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        throw ArchiveError("Cannot read " + path.toStdString());
    return QString::fromLatin1(digest.result().toHex());
}

/**
 * Every file of the pack at its path inside the pack, in a fixed order. A symbolic link, a pipe or
 * a device refuses the whole pack: an archive holds the pack's own plain files and nothing that
 * points elsewhere on this machine.
 */
QList<ZipEntry> filesOf(const QString& folder)
{
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QStringList names;
    QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = root.relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            throw ArchiveError(name.toStdString() + " is a symbolic link; a pack holds plain files only");
        if (entry.isDir())
            continue;
        if (!entry.isFile())
            throw ArchiveError(name.toStdString() + " is not a regular file");
        names.append(name);
    }
    // The installed-version marker belongs to one machine, never to an archive.
    names.removeAll(QStringLiteral(".version"));
    std::sort(names.begin(), names.end());
    QList<ZipEntry> entries;
    for (const auto& name : names)
        entries.append({name, {}, root.filePath(name), std::nullopt});
    return entries;
}

/** A version the pack declares in "pack.json", else one taken from the archive's digest. */
QString versionOf(const QString& folder, const QString& sha256)
{
    try {
        const QByteArray text = readUtf8File(QDir(folder).filePath(QStringLiteral("pack.json")));
        const Json description = json::parse(text);
        if (const auto version = json::optionalString(description, "version"))
            return *version;
    } catch (const std::exception&) {
    }
    return sha256.left(12);
}

} // namespace

int runArchive(const QStringList& arguments)
{
    QMap<QString, QString> options;
    QStringList rest;
    if (!parseOptions(arguments, {QStringLiteral("packs"), QStringLiteral("out")}, options, rest)
        || !rest.isEmpty() || !options.contains(QStringLiteral("packs")) || !options.contains(QStringLiteral("out"))) {
        err() << "Usage: quorla-content archive --packs DIR --out SERVER_DIR\n";
        return usageError;
    }
    const QDir packs(options.value(QStringLiteral("packs")));
    const QDir server(options.value(QStringLiteral("out")));
    if (!packs.exists()) {
        err() << packs.path() << ": no such folder\n";
        return 1;
    }
    if (!QDir().mkpath(server.path())) {
        err() << "Cannot create " << server.path() << '\n';
        return 1;
    }

    static const QRegularExpression plainSlug(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]*$"));
    bool allGood = true;
    Json entries = Json::array();
    const QStringList folders = packs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const auto& name : folders) {
        const QString folder = packs.filePath(name);
        if (!QFileInfo(QDir(folder).filePath(QStringLiteral("pack.json"))).isFile())
            continue;
        try {
            if (QFileInfo(folder).isSymLink())
                throw ArchiveError("the pack folder is a symbolic link; a pack holds plain files only");
            const auto pack = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(folder)));
            if (!plainSlug.match(pack->slug()).hasMatch())
                throw ArchiveError("the slug \"" + pack->slug().toStdString() + "\" cannot name a file");
            const QString file = pack->slug() + QStringLiteral(".zip");
            const QString archive = server.filePath(file);
            writeZipArchive(archive, filesOf(folder));
            const QString sha256 = sha256Of(archive);
            const qint64 bytes = QFileInfo(archive).size();
            entries.push_back(Json{{"slug", pack->slug().toStdString()},
                                   {"title", pack->title().toStdString()},
                                   {"grade", pack->grade().toStdString()},
                                   {"version", versionOf(folder, sha256).toStdString()},
                                   {"sha256", sha256.toStdString()},
                                   {"bytes", bytes},
                                   {"format", 1},
                                   {"file", file.toStdString()}});
            out() << file << "  " << bytes << " bytes  " << sha256.left(12) << '\n';
        } catch (const std::exception& error) {
            err() << folder << ": " << error.what() << '\n';
            allGood = false;
        }
    }

    QSaveFile index(server.filePath(QStringLiteral("index.json")));
    const QByteArray text = QByteArray::fromStdString(Json{{"packs", entries}}.dump(2)) + '\n';
    if (!index.open(QIODevice::WriteOnly) || index.write(text) != text.size() || !index.commit()) {
        err() << "Cannot write " << index.fileName() << '\n';
        return 1;
    }
    out() << "index.json lists " << entries.size() << (entries.size() == 1 ? " pack\n" : " packs\n");
    return allGood ? 0 : 1;
}

} // namespace quorla::tool
