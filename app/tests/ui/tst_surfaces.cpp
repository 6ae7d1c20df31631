// SPDX-License-Identifier: GPL-3.0-or-later
// The raised surfaces as the screens use them, built from QML under the offscreen platform.
#include "main.h"
#include "ui/responsive.h"
#include "ui/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <cmath>
#include <memory>

using namespace quorla;

namespace {

QQuickItem* find(QQuickItem* item, const QString& key)
{
    if (item->objectName() == key)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find(child, key))
            return found;
    }
    return nullptr;
}

} // namespace

class TestSurfaces : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

    std::unique_ptr<QQuickItem> make(const QByteArray& qml)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Quorla\n" + qml, QUrl("qrc:/surface-test.qml"));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning().noquote() << component.errorString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(object.release()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        loadFonts();
        Theme::instance().setTarget(lightThemeFor(AppState::Palette::forest), false);
    }

    void everySurfaceLoads_data()
    {
        QTest::addColumn<QByteArray>("qml");
        for (const char* type : {"PressKey", "ClayTile", "TubeBar", "RaisedPanel", "StarCoin", "OwlPodium",
                                 "HeroCard", "HeroBackdrop", "Glass", "Waves", "KeyButton", "Rings", "BrandMark"})
            QTest::newRow(type) << QByteArray(type) + " { width: 200; height: 120 }";
        QTest::newRow("filled coin") << QByteArray("StarCoin { filled: true }");
        QTest::newRow("active waves") << QByteArray("Waves { width: 40; height: 40; active: true; phase: 0.3 }");
    }
    void everySurfaceLoads()
    {
        QFETCH(QByteArray, qml);
        const auto item = make(qml);
        QVERIFY(item);
    }

    void pressKeySinks_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<double>("sink");
        QTest::addColumn<double>("edge");
        QTest::newRow("at rest") << true << false << 0.0 << 6.0;
        QTest::newRow("pressed") << true << true << 5.0 << 1.0;
        QTest::newRow("disabled") << false << false << 0.0 << 0.0;
        QTest::newRow("disabled and pressed") << false << true << 0.0 << 0.0;
    }
    void pressKeySinks()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(double, sink);
        QFETCH(double, edge);
        const auto key = make("PressKey { width: 120; height: 80; depth: 6 }");
        QVERIFY(key);
        key->setEnabled(enabled);
        key->setProperty("pressed", pressed);
        QCOMPARE(key->property("sink").toDouble(), sink);
        QCOMPARE(key->property("edgeLeft").toDouble(), edge);
        QCOMPARE(find(key.get(), "key-edge")->isVisible(), edge > 0);
    }

    void tubeBarClamps_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fill");
        QTest::newRow("over full") << 1.3 << 200.0;
        QTest::newRow("below empty") << -0.2 << 0.0;
        QTest::newRow("a quarter") << 0.25 << 50.0;
    }
    void tubeBarClamps()
    {
        QFETCH(double, value);
        QFETCH(double, fill);
        const auto bar = make("TubeBar { width: 200; thickness: 10 }");
        QVERIFY(bar);
        bar->setProperty("value", value);
        QQuickItem* filled = find(bar.get(), "tube-fill");
        QCOMPARE(filled->width(), fill);
        QCOMPARE(filled->isVisible(), fill > 0);
        QCOMPARE(bar->height(), 10.0);
        QCOMPARE(bar->property("color").value<QColor>().rgba(), QRgb(0xFFEEE8DC));
    }

    void buttonsStandOnKeys()
    {
        const auto filled = make("KeyButton { text: \"Go\" }");
        const auto outlined = make("KeyButton { text: \"Back\"; outlined: true }");
        const auto disabled = make("KeyButton { text: \"No\"; enabled: false }");
        QVERIFY(filled && outlined && disabled);
        QVERIFY(filled->width() >= 64);
        QVERIFY(filled->height() >= 52);
        QCOMPARE(find(outlined.get(), "button-edge")->property("color").value<QColor>().rgba(), QRgb(0xFFE6DFD0));
        QCOMPARE(find(filled.get(), "button-edge")->property("color").value<QColor>(),
                 shade(QColor::fromRgba(0xFF2F6F5E), -0.14));
        // A disabled button is flat: no edge under it.
        QVERIFY(!find(disabled.get(), "button-edge")->isVisible());
        QCOMPARE(find(filled.get(), "button-edge")->y(), 4.0);
    }

    void responsiveWidths_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("reading");
        QTest::newRow("999") << 999.0 << false << 560.0;
        QTest::newRow("1000") << 1000.0 << true << 900.0;
        QTest::newRow("phone") << 390.0 << false << 560.0;
    }
    void responsiveWidths()
    {
        QFETCH(double, width);
        QFETCH(bool, wide);
        QFETCH(double, reading);
        QCOMPARE(Responsive::wide(width), wide);
        QCOMPARE(Responsive::readingWidth(width), reading);
        QCOMPARE(Responsive::readingWidth(width, 480), wide ? 900.0 : 480.0);
        QCOMPARE(std::isinf(Responsive::pageMaxWidth(width)), !wide);
        if (wide)
            QCOMPARE(Responsive::pageMaxWidth(width), 1400.0);
    }
};

QTEST_MAIN(TestSurfaces)
#include "tst_surfaces.moc"
