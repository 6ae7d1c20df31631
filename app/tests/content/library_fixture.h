// SPDX-License-Identifier: GPL-3.0-or-later
// A pack library over the test bundle, a shipped folder, an installed folder and a loopback server.
#pragma once

#include "pack_fixtures.h"
#include "pack_library.h"
#include "wait_for.h"

#include <QSignalSpy>
#include <QStandardPaths>

namespace fixtures {

/** A port on 127.0.0.1 where nobody listens: one a server used and gave up. */
inline QUrl deadBase()
{
    TestServer gone;
    return gone.packsBase();
}

inline quorla::PackLibrary::Options optionsFor(const QUrl& base)
{
    quorla::PackLibrary::Options options;
    options.base = base;
    options.catalogueLimit = std::chrono::milliseconds(1000);
    options.archiveResponseLimit = std::chrono::milliseconds(1000);
    return options;
}

inline std::unique_ptr<quorla::PackLibrary> openLibrary(const QString& installed, const QUrl& base,
                                                        std::optional<QString> shipped = std::nullopt)
{
    return quorla::waitForTask(quorla::PackLibrary::open(QStringLiteral(":/fixture"), std::move(shipped),
                                                     installed, optionsFor(base)));
}

/** An installed pack folder with its ".version" marker and a title to tell it apart. */
inline void installPack(const QString& installedDir, const QString& slug, const QString& version,
                        const QString& title)
{
    const QString folder = QDir(installedDir).filePath(slug);
    writePack(folder, slug);
    Json pack = packJson(slug);
    pack["title"] = title.toStdString();
    writeFile(QDir(folder).filePath("pack.json"), dump(pack));
    writeFile(QDir(folder).filePath(".version"), version.toUtf8());
}

/** The message of the download's failure, or an empty text when it installed. */
inline QString downloadFailure(quorla::PackLibrary& library, const QString& slug)
{
    try {
        quorla::waitForTask(library.download(slug));
    } catch (const quorla::PackDownloadException& error) {
        return error.message();
    }
    return {};
}

} // namespace fixtures
