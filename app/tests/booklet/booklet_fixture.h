// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small packs written on the fly for the booklet tests, and the PDF read back with poppler's tools.

#include "content_pack.h"
#include "wait_for.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include <memory>

namespace quorla::test {

/** How one question of a fixture pack is made. */
struct FixtureQuestion {
    QString id;
    QString section;
    /** The stem's words; it names the question so that the text read back shows where it is. */
    QString stem;
    /** Choice texts; empty texts make picture choices. */
    QStringList choices;
    QString answer;
    int difficulty = 3;
    /** "matrix2x2", "row", "image" or "" (no stem pictures). */
    QString layout;
    /** The stem picture's display height in pixels, for "image" layouts. */
    int pictureHeight = 120;
};

/** How the fixture keeps its pictures. */
struct FixturePictures {
    bool svg = true;
    bool png = true;
    /** Writes the drawings into the pack's drawings file instead of as ".svg" files. */
    bool inOriginalsFile = false;
};

inline QString drawing(const QColor& colour, int width = 120, int height = 120)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
                          "<rect x=\"6\" y=\"6\" width=\"%3\" height=\"%4\" rx=\"10\" fill=\"%5\"/>"
                          "<circle cx=\"%6\" cy=\"%7\" r=\"%8\" fill=\"#ffffff\"/></svg>")
        .arg(width).arg(height).arg(width - 12).arg(height - 12).arg(colour.name())
        .arg(width / 2).arg(height / 2).arg(std::min(width, height) / 5);
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), qPrintable(path));
}

/** Bytes through the system's gzip, as a pack's drawings file holds them. */
inline QByteArray gzipped(const QByteArray& bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(bytes);
    gzip.closeWriteChannel();
    gzip.waitForFinished();
    return gzip.readAllStandardOutput();
}

/** Writes a pack folder with the questions, in sections named after their keys, in first-seen order. */
inline void writeFixturePack(const QString& folder, const QList<FixtureQuestion>& questions, bool reader,
                             const QString& locale = QStringLiteral("en-US"), FixturePictures pictures = {},
                             QByteArray originalsFile = {})
{
    Json items = Json::array();
    Json images = Json::object();
    Json sections = Json::array();
    QStringList keys;
    QList<QStringList> sectionItems;
    QStringList paths;
    auto picture = [&](const QString& path, int height) {
        images[path.toStdString()] = Json::array({120, height});
        paths.append(path);
        return path;
    };
    for (const FixtureQuestion& question : questions) {
        Json item = Json::object();
        if (question.layout == u"matrix2x2" || question.layout == u"row") {
            Json cells = Json::array();
            const int n = question.layout == u"row" ? 4 : 3;
            for (int i = 0; i < n; ++i)
                cells.push_back(picture(QStringLiteral("fig/%1-cell%2.svg").arg(question.id).arg(i), 120).toStdString());
            cells.push_back(nullptr);
            item["layout"] = {{"type", question.layout.toStdString()}, {"cells", cells}};
        }
        item["id"] = question.id.toStdString();
        item["level"] = reader ? "13/14" : "5/6";
        item["subtest"] = question.section.toStdString();
        item["difficulty"] = question.difficulty;
        item["stem"] = {{"text", question.stem.toStdString()}};
        Json choices = Json::array();
        for (qsizetype i = 0; i < question.choices.size(); ++i) {
            Json choice = {{"id", std::string(1, char('A' + i))}};
            if (question.choices[i].isEmpty())
                choice["image"] = picture(QStringLiteral("fig/%1-choice%2.svg").arg(question.id).arg(i), 120).toStdString();
            else
                choice["text"] = question.choices[i].toStdString();
            choices.push_back(choice);
        }
        item["choices"] = choices;
        item["answer"] = question.answer.toStdString();
        item["explanation"] = {{"text", QStringLiteral("Because of %1, that is answer %2.")
                                            .arg(question.id, question.answer).toStdString()}};
        Json assets = Json::array();
        if (question.layout == u"image")
            assets.push_back(picture(QStringLiteral("fig/%1-stem.svg").arg(question.id), question.pictureHeight).toStdString());
        item["assets"] = assets;
        items.push_back(item);
        if (!keys.contains(question.section)) {
            keys.append(question.section);
            sectionItems.append(QStringList());
        }
        sectionItems[keys.indexOf(question.section)].append(question.id);
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        Json ids = Json::array();
        for (const QString& id : sectionItems[i])
            ids.push_back(id.toStdString());
        sections.push_back({{"key", keys[i].toStdString()}, {"name", QStringLiteral("Section %1").arg(keys[i]).toStdString()},
                            {"battery", "nonverbal"}, {"directions", "Find the one that fits."},
                            {"measures", "Fitting things"}, {"items", ids}});
    }
    const Json pack = {{"slug", reader ? "cogat-l13-14" : "cogat-l5-6"}, {"title", "Fixture Pack"}, {"grade", "Grade 7"},
                       {"locale", locale.toStdString()}, {"reader", reader}, {"sections", sections}};
    writeBytes(folder + QStringLiteral("/pack.json"), QByteArray::fromStdString(pack.dump()));
    writeBytes(folder + QStringLiteral("/items.json"), QByteArray::fromStdString(items.dump()));
    writeBytes(folder + QStringLiteral("/images.json"), QByteArray::fromStdString(images.dump()));
    Json originals = Json::object();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QColor colour = QColor::fromHsv(int(i * 47 % 360), 200, 200);
        const int height = int(images[paths[i].toStdString()][1]);
        if (pictures.svg && pictures.inOriginalsFile)
            originals[paths[i].toStdString()] = drawing(colour, 120, height).toStdString();
        else if (pictures.svg)
            writeBytes(folder + u'/' + paths[i], drawing(colour, 120, height).toUtf8());
        if (pictures.png) {
            QImage image(240, height * 2, QImage::Format_ARGB32);
            image.fill(colour);
            QDir().mkpath(QFileInfo(folder + u'/' + paths[i]).path());
            QVERIFY(image.save(folder + u'/' + ContentPack::storedPicture(paths[i])));
        }
    }
    if (!originalsFile.isEmpty())
        writeBytes(folder + u'/' + QLatin1String(ContentPack::svgOriginals), originalsFile);
    else if (pictures.inOriginalsFile)
        writeBytes(folder + u'/' + QLatin1String(ContentPack::svgOriginals),
                   gzipped(QByteArray::fromStdString(originals.dump())));
}

inline std::shared_ptr<const ContentPack> loadPack(const QString& folder)
{
    return waitForTask(ContentPack::load(std::make_shared<FilePackSource>(folder)));
}

/** How a program run ended and what it wrote. */
struct ProgramRun {
    /** The exit status, or -1 when it crashed or did not finish. */
    int status = -1;
    QByteArray out;
    QString err;
};

inline ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QStringLiteral("%1 did not finish").arg(program)};
    return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

/** The output of one of poppler's tools; empty, with a warning, when it is missing or fails. */
inline QByteArray poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is missing: scripts/setup-deps installs poppler-utils", qPrintable(tool));
        return {};
    }
    const ProgramRun run = runProgram(program, arguments);
    if (run.status != 0) {
        qWarning("%s failed: %s", qPrintable(tool), qPrintable(run.err));
        return {};
    }
    return run.out;
}

/** The text of every page, in order (the cover is page 0). */
inline QStringList pageTexts(const QString& pdf)
{
    QStringList pages = QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                               QStringLiteral("-")}))
                            .split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

/** The fraction of a page's pixels that are not white, in the box given as fractions of the page. */
inline double ink(const QImage& page, const QRectF& part = QRectF(0, 0, 1, 1))
{
    const QRect box(int(part.x() * page.width()), int(part.y() * page.height()), int(part.width() * page.width()),
                    int(part.height() * page.height()));
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(page.pixel(x, y)) < 235)
                ++dark;
    return double(dark) / double(box.width() * box.height());
}

inline QImage renderedPage(const QString& pdf, int page, const QString& folder)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page + 1),
                                         QStringLiteral("-l"), QString::number(page + 1), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

/** The answer key's pages, from the page that starts "Answer key" to the end. */
inline QString keyText(const QStringList& pages)
{
    const auto start = std::find_if(pages.begin(), pages.end(),
                                    [](const QString& page) { return page.contains(QStringLiteral("Answer key")); });
    return start == pages.end() ? QString() : QStringList(start, pages.end()).join(u'\f');
}

/** The key's letters in the order of its rows "N.  L  explanation"; a row out of number order ends it. */
inline QStringList keyLetters(const QString& key)
{
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\.\\s+([A-E])\\s"),
                                        QRegularExpression::MultilineOption);
    QStringList letters;
    for (auto match = row.globalMatch(key); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(1).toInt() != letters.size() + 1)
            break;
        letters.append(m.captured(2));
    }
    return letters;
}

} // namespace quorla::test
