// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content render IN.svg OUT.png --width W [--height H]: draws one SVG picture as a PNG, for
// the application's own pictures made at build time.
#include "command.h"

#include "render.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>

namespace quorla::tool {

// Draws one SVG file as a PNG of the requested pixel size, on a coloured disc if one is given. The
// arguments are checked before any file is touched, and the output is opened only once the drawing
// has succeeded. Bad arguments return usageError, while a failure to read, draw or write returns
// 1.
int runRender(const QStringList& arguments)
{
    QMap<QString, QString> options;
    QStringList rest;
    if (!parseOptions(arguments, {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("disc")}, options, rest))
        return usageError;
    std::optional<QColor> disc;
    if (options.contains(QStringLiteral("disc"))) {
        disc = QColor::fromString(options.value(QStringLiteral("disc")));
        if (!disc->isValid()) {
            err() << "render --disc needs a colour such as #7FC8B2\n" << Qt::flush;
            return usageError;
        }
    }
    bool widthOk = false;
    // Starts true because toInt sets it only when --height is given. Without that option the
    // picture is square: --width 64 gives 64 by 64.
    bool heightOk = true;
    const int width = options.value(QStringLiteral("width")).toInt(&widthOk);
    const int height = options.contains(QStringLiteral("height")) ? options.value(QStringLiteral("height")).toInt(&heightOk) : width;
    if (rest.size() != 2 || !widthOk || !heightOk || width < 1 || height < 1 || width > 8192 || height > 8192) {
        err() << "render needs IN.svg OUT.png and --width (1 to 8192)\n" << Qt::flush;
        return usageError;
    }
    QFile in(rest[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        err() << "Could not read " << rest[0] << ": " << in.errorString() << '\n' << Qt::flush;
        return 1;
    }
    const QString svg = QString::fromUtf8(in.readAll());
    if (!svg.contains(QStringLiteral("<svg"))) {
        err() << rest[0] << " is not an SVG picture\n" << Qt::flush;
        return 1;
    }
    QByteArray png;
    try {
        // A scale of 1.0 makes width and height the real pixel size; the default of 2.0 would
        // double both.
        png = render::svgToPng(svg, width, height, 1.0, disc);
    } catch (const std::exception& error) {
        err() << rest[0] << ": " << error.what() << '\n' << Qt::flush;
        return 1;
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing picture
    // as it was.
    QSaveFile out(rest[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit()) {
        err() << "Could not write " << rest[1] << ": " << out.errorString() << '\n' << Qt::flush;
        return 1;
    }
    return 0;
}

} // namespace quorla::tool
