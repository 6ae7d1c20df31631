// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content install SLUG... --base URL --into INSTALLED_DIR: prepares a machine's installed
// folder the way the application would, for machines that will not have network.
#include "command.h"

#include "pack_library.h"
#include "wait_for.h"

#include <QUrl>

namespace quorla::tool {

// Downloads the named packs from a content server into an installed folder through PackLibrary,
// showing progress on one line per pack. The base address is checked first, then the library is
// opened and its catalogue refreshed, and only then are the slugs downloaded in the order given.
// The first pack that fails ends the run with status 1, so the slugs after it are not tried.
int runInstall(const QStringList& arguments)
{
    QMap<QString, QString> options;
    QStringList slugs;
    if (!parseOptions(arguments, {QStringLiteral("base"), QStringLiteral("into")}, options, slugs)
        || slugs.isEmpty() || !options.contains(QStringLiteral("base")) || !options.contains(QStringLiteral("into"))) {
        err() << "Usage: quorla-content install SLUG... --base URL --into INSTALLED_DIR\n";
        return usageError;
    }
    QString base = options.value(QStringLiteral("base"));
    // QUrl::resolved replaces whatever follows the last slash. Against "/packs" the name
    // "index.json" would become "/index.json"; against "/packs/" it becomes "/packs/index.json".
    if (!base.endsWith(u'/'))
        base.append(u'/');
    PackLibrary::Options settings = PackLibrary::Options::defaults();
    settings.base = QUrl(base);
    if (!settings.base.isValid() || settings.base.isRelative()) {
        err() << base << " is not an address\n";
        return usageError;
    }

    try {
        // The tool carries an empty asset bundle: everything it installs comes from the server.
        const auto library = waitForTask(PackLibrary::open(QStringLiteral(":/quorla-content"), std::nullopt,
                                                           options.value(QStringLiteral("into")), settings));
        waitForTask(library->refresh());
        // No answer is only reported here; the downloads are still tried, and their outcome
        // decides the exit status.
        if (!library->catalogueReached())
            err() << "No answer from " << settings.base.resolved(QUrl(QStringLiteral("index.json"))).toString()
                  << '\n' << Qt::flush;

        for (const auto& slug : slugs) {
            // The size serves the progress label alone, and is 0 when the catalogue has no entry
            // for the slug.
            const qint64 bytes = library->catalogue().find(slug) ? library->catalogue().find(slug)->bytes : 0;
            QString shown;
            // The lambda refers to bytes, shown and slug of this round of the loop, so the
            // connection has to be cut before they go out of scope; left in place, the next pack's
            // signals would use dead variables.
            const auto connection = QObject::connect(library.get(), &PackLibrary::changed, [&] {
                const auto progress = library->downloadProgress().constFind(slug);
                if (progress == library->downloadProgress().cend())
                    return;
                const QString label = downloadProgressLabel(bytes, *progress);
                // Writes only when the text differs, since many signals can round to the same
                // label.
                if (label != shown) {
                    shown = label;
                    out() << '\r' << slug << ": " << label << Qt::flush;
                }
            });
            try {
                waitForTask(library->download(slug));
                QObject::disconnect(connection);
                out() << '\r' << slug << ": installed version " << library->installed().value(slug) << '\n'
                      << Qt::flush;
            } catch (const PackDownloadException& error) {
                QObject::disconnect(connection);
                // The progress line has no line end yet; without one the error would run on from
                // it.
                if (!shown.isEmpty())
                    out() << '\n' << Qt::flush;
                err() << slug << ": " << error.message() << '\n';
                return 1;
            }
        }
    } catch (const std::exception& error) {
        err() << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace quorla::tool
