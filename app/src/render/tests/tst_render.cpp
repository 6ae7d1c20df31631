// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that would show a child nothing stop the pack before it is written.
#include "pack_writer.h"
#include "render.h"

#include "generators/svg.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>

#include <stdexcept>

using namespace quorla;

namespace {

// Runs writePack on a pack of one item and one picture in a temporary folder, and checks the
// attribute handling of gen::Svg. packWith builds the pack around a given drawing; drawings that
// must be refused are judged by the error text, and a good one by reading back the files it left.
// The opening tag here is shared by the drawings, and each of them adds its own shapes and the
// closing tag.
const QString head = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">");

// A picture of one item of one section, as the generators hand it over.
gen::BuiltPack packWith(const QString& svg)
{
    gen::BuiltPack pack;
    pack.pack = Json::object();
    pack.images = Json::object();
    // The asset's path must match the one given to addAt below; that is how writePack finds the
    // item to name in its error.
    pack.items = Json::array({Json{{"id", "olsat-d-numeric_inference-007"},
                                   {"assets", Json::array({"fig/stem.svg"})},
                                   {"choices", Json::array({Json{{"id", "A"}, {"text", "4"}}})}}});
    pack.pictures.addAt(QStringLiteral("fig/stem.svg"), svg, 40, 40);
    return pack;
}

} // namespace

class TestRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the test of the same name without "_data" and runs that test once
    // for each row.
    void blankPicturesStopThePack_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("reason");
        // The question mark of a number picture with its colour given twice: the parser refuses
        // the whole document and nothing at all is drawn.
        QTest::newRow("repeated attribute")
            << head + "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#fff\"/><text x=\"20\" y=\"30\" fill=\"#1b2b26\" fill=\"#c2410c\">?</text></svg>"
            << "the SVG does not parse";
        // Cut off inside the opening tag, so it does without the shared head.
        QTest::newRow("not SVG at all") << QStringLiteral("<svg width=\"40\"") << "the SVG does not parse";
        // This one parses, so it gets past the renderer's own check and is stopped by blankness.
        QTest::newRow("fully transparent") << head + "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"none\"/></svg>"
                                           << "the picture is fully transparent";
        // The rectangle covers the whole view, so no edge blends with the background. The expected
        // colour has eight digits because alpha comes first.
        QTest::newRow("one colour") << head + "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ffffff\"/></svg>"
                                    << "the picture is all one colour (#ffffffff)";
    }

    void blankPicturesStopThePack()
    {
        QFETCH(QString, svg);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        try {
            (void)render::writePack(packWith(svg), dir.filePath("olsat-d"));
            // Reached only if writePack did not throw. QFAIL records the failure and returns from
            // the test.
            QFAIL("the pack was written");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            // Looks for a part of the message, since writePack puts the folder's path in front and
            // that differs from run to run.
            QVERIFY2(message.contains(QStringLiteral("item \"olsat-d-numeric_inference-007\", picture \"fig/stem.svg\": ")
                                      + reason),
                     qPrintable(message));
        }
    }

    void drawingsAreWritten()
    {
        QTemporaryDir dir;
        const QString svg = head + "<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#fff\"/><circle cx=\"20\" cy=\"20\" r=\"9\" fill=\"#1e6fd9\"/></svg>";
        const auto written = render::writePack(packWith(svg), dir.filePath("pack"));
        QCOMPARE(written.pictures, 1);
        const QImage image(dir.filePath("pack/fig/stem.png"));
        // The display size is 40 by 40 and svgToPng draws at a scale of 2 by default.
        QCOMPARE(image.size(), QSize(80, 80));
        // An empty answer means that the picture shows something.
        QCOMPARE(render::blankness(image), QString());
        // The drawing itself, kept for print: gzip of {path: SVG}, readable by any gzip.
        QProcess gunzip;
        // Needs a gzip program on the path. The file name is spelled out here, so a change of
        // ContentPack::svgOriginals has to be made in this test too.
        gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), dir.filePath("pack/pictures.svg.json.gz")});
        // waitForFinished also returns false when the program could not be started.
        QVERIFY(gunzip.waitForFinished() && gunzip.exitCode() == 0);
        const QByteArray text = gunzip.readAllStandardOutput();
        const Json originals = Json::parse(text.constData(), text.constData() + text.size());
        QCOMPARE(originals.size(), 1u);
        // The key keeps the ".svg" path although the file beside it is a PNG, and the text must
        // come back unchanged.
        QCOMPARE(QString::fromStdString(originals.at("fig/stem.svg").get<std::string>()), svg);
    }

    // The writer the generators use cannot repeat an attribute, however the parts are put together.
    void writerNamesEachAttributeOnce()
    {
        const QString font = QStringLiteral("font-size=\"32\" text-anchor=\"middle\" fill=\"#1b2b26\"");
        gen::Svg svg(40, 40);
        // A fill is given twice on purpose, here and in the text below; the later value is
        // expected to win and to appear once.
        svg.rect(0, 0, 40, 40, gen::paint(QStringLiteral("#fff")) + QStringLiteral(" fill=\"#fff6e6\""));
        svg.text(20, 30, QStringLiteral("?"), font + QStringLiteral(" fill=\"#c2410c\""));
        const QString text = svg.str();
        QVERIFY2(text.contains("<text x=\"20\" y=\"30\" font-size=\"32\" text-anchor=\"middle\" fill=\"#c2410c\">?</text>"),
                 qPrintable(text));
        QVERIFY2(text.contains("<rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#fff6e6\"/>"), qPrintable(text));
        // svgToImage does not report a parse error, but a document the parser refused would leave
        // the image transparent, and blankness would say so.
        QCOMPARE(render::blankness(render::svgToImage(text, 40, 40)), QString());
        // A value without its closing quote, then a name without an equals sign: both must be
        // refused rather than passed on into a drawing.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, gen::Svg::attributes(QStringLiteral("fill=\"#fff")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, gen::Svg::attributes(QStringLiteral("fill #fff")));
    }
};

// Supplies main; the generated file included after it is needed because the Q_OBJECT class is
// declared in a source file.
QTEST_MAIN(TestRender)
#include "tst_render.moc"
