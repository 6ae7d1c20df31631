// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content drawings: copies the emoji drawings of the object vocabulary, the only ones the
// generators draw, into the folder the application reads them from when it makes fresh questions.
#include "command.h"

#include "generators/objects.h"

#include <QDir>
#include <QMap>
#include <QSaveFile>

namespace quorla::tool {

int runDrawings(const QStringList& arguments)
{
    QMap<QString, QString> options;
    QStringList rest;
    if (!parseOptions(arguments, {QStringLiteral("out")}, options, rest))
        return usageError;
    if (!options.contains(QStringLiteral("out")) || !rest.isEmpty()) {
        err() << "drawings needs --out DIR and nothing else\n" << Qt::flush;
        return usageError;
    }
    const QDir folder(options.value(QStringLiteral("out")));
    if (!QDir().mkpath(folder.path())) {
        err() << "Could not create " << folder.path() << '\n' << Qt::flush;
        return 1;
    }
    int copied = 0;
    try {
        QSet<QString> codes;
        for (const gen::ObjectInfo& object : gen::objectVocabulary()) {
            if (codes.contains(object.code))
                continue;
            codes.insert(object.code);
            QSaveFile file(folder.filePath(object.code + QStringLiteral(".svg")));
            const QByteArray svg = gen::objectSvg(object.name).toUtf8();
            if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) {
                err() << "Could not write " << file.fileName() << '\n' << Qt::flush;
                return 1;
            }
            ++copied;
        }
    } catch (const std::exception& error) {
        err() << error.what() << '\n' << Qt::flush;
        return 1;
    }
    out() << copied << " drawings in " << folder.path() << '\n';
    return 0;
}

} // namespace quorla::tool
