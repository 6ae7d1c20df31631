// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content booklet PACK_DIR --out FILE.pdf: a printable practice booklet of a pack folder,
// laid out exactly as the grown-ups' hub prints it.
#include "command.h"

#include "booklet.h"
#include "content_pack.h"
#include "wait_for.h"

#include <QDate>
#include <QDir>
#include <QMap>

namespace quorla::tool {

// Makes a PDF booklet from one pack folder. The options are read and checked first, so a bad
// command line ends with status 2 before the pack is loaded. Then the pack is loaded, its
// questions are picked by the request, and the look options decide how saveBooklet lays them out.
// Anything that goes wrong after the option checks, thrown or not, gives status 1.
int runBooklet(const QStringList& arguments)
{
    QMap<QString, QString> options;
    QStringList rest;
    if (!parseOptions(arguments,
                      {QStringLiteral("sections"), QStringLiteral("count"), QStringLiteral("seed"), QStringLiteral("paper"),
                       QStringLiteral("out"), QStringLiteral("key"), QStringLiteral("name")},
                      options, rest))
        return usageError;
    if (rest.size() != 1 || !options.contains(QStringLiteral("out"))) {
        err() << "booklet needs one PACK_DIR and --out FILE.pdf\n" << Qt::flush;
        return usageError;
    }
    bool ok = true;
    BookletRequest request;
    // A missing --count parses the default "20", so both cases take the same path. Text such as
    // "abc" clears ok, while 0 and 201 parse but fall outside the range; all three are refused.
    request.count = options.value(QStringLiteral("count"), QStringLiteral("20")).toInt(&ok);
    if (!ok || request.count < 1 || request.count > 200) {
        err() << "--count must be a number from 1 to 200\n" << Qt::flush;
        return usageError;
    }
    request.seed = options.value(QStringLiteral("seed"), QStringLiteral("1")).toUInt(&ok);
    if (!ok) {
        err() << "--seed must be a whole number\n" << Qt::flush;
        return usageError;
    }
    // Empty parts are dropped, so "a,,b" asks for the two sections a and b. Without the option,
    // request.sections keeps its initial value.
    if (options.contains(QStringLiteral("sections")))
        request.sections = options.value(QStringLiteral("sections")).split(u',', Qt::SkipEmptyParts);
    // Stays empty when --paper is not given: the fallback depends on the pack's locale, which is
    // known only after loading.
    std::optional<Paper> paper;
    if (options.contains(QStringLiteral("paper"))) {
        paper = paperNamed(options.value(QStringLiteral("paper")));
        if (!paper) {
            err() << "--paper must be letter or a4\n" << Qt::flush;
            return usageError;
        }
    }
    const QString key = options.value(QStringLiteral("key"), QStringLiteral("on"));
    if (key != u"on" && key != u"off") {
        err() << "--key must be on or off\n" << Qt::flush;
        return usageError;
    }

    try {
        const auto pack = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(QDir(rest.first()).absolutePath())));
        const QList<BookletSection> sections = chooseQuestions(*pack, request);
        if (sections.isEmpty()) {
            err() << "The pack " << pack->slug() << " has no questions in the sections asked\n" << Qt::flush;
            return 1;
        }
        BookletOptions look;
        look.paper = paper.value_or(paperForLocale(pack->locale()));
        look.answerKey = key == u"on";
        look.childName = options.value(QStringLiteral("name"));
        look.date = QDate::currentDate();
        // An empty family name leaves the font that look started with.
        if (const QString family = addBookletFonts(QStringLiteral(QUORLA_NUNITO_DIR)); !family.isEmpty())
            look.fontFamily = family;
        int questions = 0;
        for (const BookletSection& section : sections)
            questions += int(section.items.size());
        const QString file = options.value(QStringLiteral("out"));
        // The page count comes from the returned layout, so the success line has to follow the
        // save.
        const BookletLayout layout = saveBooklet(*pack, sections, look, file);
        out() << "Wrote " << questions << " questions of " << pack->slug() << " on " << layout.pages << ' '
              << paperName(look.paper) << " pages to " << file << '\n';
    } catch (const std::exception& error) {
        err() << error.what() << '\n' << Qt::flush;
        return 1;
    }
    return 0;
}

} // namespace quorla::tool
