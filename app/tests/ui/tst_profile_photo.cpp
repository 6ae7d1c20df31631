// SPDX-License-Identifier: GPL-3.0-or-later
#include "parent/profile_photo.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <qcoro/qcorotask.h>

using namespace quorla;

namespace {

// A picture whose columns (or rows) outside the expected square are red and blue, and green inside.
QByteArray banded(int width, int height, bool alongColumns, int squareStart, const char* format = "png")
{
    QImage image(width, height, QImage::Format_RGB32);
    const int side = std::min(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int at = alongColumns ? x : y;
            image.setPixel(x, y, at < squareStart ? qRgb(255, 0, 0) : at >= squareStart + side ? qRgb(0, 0, 255) : qRgb(0, 200, 0));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage decoded(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The photo is always stored as a JPEG, whatever it was made from.
    return reader.format() == "jpeg" ? reader.read() : QImage();
}

bool greenish(QRgb c)
{
    return qGreen(c) > 150 && qRed(c) < 60 && qBlue(c) < 60;
}

// An EXIF block saying "turn a quarter right to show" (orientation 6), put after the JPEG's start.
QByteArray withOrientation6(const QByteArray& jpeg)
{
    const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" // big-endian TIFF, first IFD at 8
                                                "0001"             // one entry
                                                "011200030000000100060000" // Orientation, SHORT, 1, 6
                                                "00000000");       // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1");
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

class TestProfilePhoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centredSquare_data()
    {
        QTest::addColumn<QByteArray>("picture");
        // Scaled-down stand-ins for a 4000 × 3000 landscape and a 3000 × 4000 portrait photo.
        QTest::newRow("landscape cut from column 50") << banded(400, 300, true, 50);
        QTest::newRow("portrait cut from row 50") << banded(300, 400, false, 50);
        QTest::newRow("square picture kept whole") << banded(300, 300, true, 0);
    }

    void centredSquare()
    {
        QFETCH(QByteArray, picture);
        const QImage out = decoded(squareJpeg(picture));
        QCOMPARE(out.size(), QSize(256, 256));
        for (QPoint p : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255), QPoint(128, 128)})
            QVERIFY2(greenish(out.pixel(p)), qPrintable(QStringLiteral("pixel %1,%2 is not inside the square").arg(p.x()).arg(p.y())));
    }

    void squareOfAPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("square");
        QTest::newRow("landscape") << QSize(4000, 3000) << QRect(500, 0, 3000, 3000);
        QTest::newRow("portrait") << QSize(3000, 4000) << QRect(0, 500, 3000, 3000);
        QTest::newRow("one spare column is dropped") << QSize(1001, 1000) << QRect(0, 0, 1000, 1000);
        QTest::newRow("three spare rows") << QSize(1000, 1003) << QRect(0, 1, 1000, 1000);
        QTest::newRow("square") << QSize(640, 640) << QRect(0, 0, 640, 640);
    }

    void squareOfAPicture()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, square);
        QCOMPARE(squareRegion(size), square);
    }

    void orientationMarkIsApplied()
    {
        // Stored 200 × 100 sideways: left half red, right half blue. Shown upright it is 100 × 200,
        // red on top, so the square cut from its middle is red above and blue below.
        QImage sideways(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                sideways.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        sideways.save(&buffer, "jpeg", 95);
        const QImage out = decoded(squareJpeg(withOrientation6(jpeg)));
        QVERIFY(qRed(out.pixel(128, 40)) > 180 && qBlue(out.pixel(128, 40)) < 80);
        QVERIFY(qBlue(out.pixel(128, 215)) > 180 && qRed(out.pixel(128, 215)) < 80);
        // Without the mark the same picture would be red on the left and blue on the right.
        const QImage plain = decoded(squareJpeg(jpeg));
        QVERIFY(qRed(plain.pixel(40, 128)) > 180 && qBlue(plain.pixel(215, 128)) > 180);
    }

    void notAPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("Dear teacher, here is my homework.\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut-off png") << banded(40, 30, true, 5).left(30);
    }

    void notAPicture()
    {
        QFETCH(QByteArray, bytes);
        try {
            (void)squareJpeg(bytes);
            QFAIL("a photo was made");
        } catch (const PictureFormatError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Not a picture"));
        }
    }

    void inTheBackground()
    {
        const QByteArray jpeg = QCoro::waitFor(squareJpegInBackground(banded(400, 300, true, 50)));
        QCOMPARE(decoded(jpeg).size(), QSize(256, 256));
        bool failed = false;
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                (void)co_await squareJpegInBackground(QByteArray("not a picture"));
            } catch (const PictureFormatError&) {
                failed = true;
            }
        }());
        QVERIFY(failed);
    }
};

QTEST_GUILESS_MAIN(TestProfilePhoto)
#include "tst_profile_photo.moc"
