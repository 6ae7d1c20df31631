// SPDX-License-Identifier: GPL-3.0-or-later
// The raised surfaces as the screens use them, built from QML under the offscreen platform.
#include "main.h"
#include "ui/responsive.h"
#include "ui/soft_shadow.h"
#include "ui/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace quorla;

// Lets a test data column hold a ShadowShape. The macro specialises a Qt template, so it stands
// outside the namespaces and takes the qualified name.
Q_DECLARE_METATYPE(quorla::ShadowShape)

namespace {

// Depth-first search that tests the item itself before its visual children, and gives null when no
// objectName matches. The first match wins.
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

/** The mesh's strength at a point, read from the triangle that holds it; nullopt where none does. */
std::optional<double> meshStrength(const ShadowMesh& mesh, QPointF at)
{
    // Three indices make one triangle, and the first triangle holding the point decides the
    // result.
    for (qsizetype i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const ShadowMesh::Vertex& a = mesh.vertices[mesh.indices[i]];
        const ShadowMesh::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const ShadowMesh::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // A triangle with almost no area covers nothing and would make the divisions below blow
        // up.
        if (std::abs(area) < 1e-9)
            continue;
        // Barycentric weights: u belongs to a, v to b and w to c. Dividing by the signed area
        // makes the winding irrelevant. For corners (0,0), (10,0), (0,10) and the point (2,3),
        // area is 100, u 0.5, v 0.2 and w 0.3, so strengths 1, 0, 0 blend to 0.5.
        const double u = ((b.x - at.x()) * (c.y - at.y()) - (c.x - at.x()) * (b.y - at.y())) / area;
        const double v = ((c.x - at.x()) * (a.y - at.y()) - (a.x - at.x()) * (c.y - at.y())) / area;
        const double w = 1 - u - v;
        // The slightly negative limit keeps a point on an edge shared by two triangles from being
        // lost to rounding in both.
        constexpr double edge = -1e-6;
        if (u >= edge && v >= edge && w >= edge)
            return u * a.strength + v * b.strength + w * c.strength;
    }
    return std::nullopt;
}

} // namespace

// Builds small QML snippets through one shared engine and reads their properties back, then checks
// the shadow mesh and the width rules directly in C++. The engine is a member, so it outlives the
// items that the test functions hold as locals.
class TestSurfaces : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

    // Puts the imports in front of the snippet and hands the created item to the caller, who owns
    // it. A snippet that fails to compile or create gives null, with the QML error in the log, so
    // callers check the result first.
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
    // Qt Test calls this once before the other tests. The fonts and the forest palette have to be
    // in place by then, because later tests compare exact colours and text-dependent sizes.
    void initTestCase()
    {
        loadFonts();
        Theme::instance().setTarget(lightThemeFor(AppState::Palette::forest), false);
    }

    void everySurfaceLoads_data()
    {
        QTest::addColumn<QByteArray>("qml");
        // The common size gives these types a real area to lay out in; the last two rows add
        // states that a default instance does not set.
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

    // While the key is enabled, sink and remaining edge add up to the depth of 6: 0 + 6 at rest, 5
    // + 1 when pressed. Disabling flattens it to 0 and 0, and that wins over pressed.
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
        // The state changes after creation, so the results must come through live bindings. They
        // are read without returning to the event loop, so they have to be up to date at once.
        key->setEnabled(enabled);
        key->setProperty("pressed", pressed);
        QCOMPARE(key->property("sink").toDouble(), sink);
        QCOMPARE(key->property("edgeLeft").toDouble(), edge);
        QCOMPARE(find(key.get(), "key-edge")->isVisible(), edge > 0);
    }

    // The fill is the bar's width of 200 times the value held to 0..1: 0.25 gives 50, 1.3 stops at
    // 200 and -0.2 at 0, where the fill is also hidden.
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
        // The height follows from thickness alone, as the snippet sets no height.
        QCOMPARE(bar->height(), 10.0);
        QCOMPARE(bar->property("color").value<QColor>().rgba(), QRgb(0xFFEEE8DC));
    }

    void buttonsStandOnKeys()
    {
        const auto filled = make("KeyButton { text: \"Go\" }");
        const auto outlined = make("KeyButton { text: \"Back\"; outlined: true }");
        const auto disabled = make("KeyButton { text: \"No\"; enabled: false }");
        QVERIFY(filled && outlined && disabled);
        // Minimum sizes, tested with a text as short as "Go", which would not reach them by
        // itself.
        QVERIFY(filled->width() >= 64);
        QVERIFY(filled->height() >= 52);
        QCOMPARE(find(outlined.get(), "button-edge")->property("color").value<QColor>().rgba(), QRgb(0xFFE6DFD0));
        // The edge colour is derived from the forest seed by the same shade() call, whereas the
        // outlined button has a fixed edge colour.
        QCOMPARE(find(filled.get(), "button-edge")->property("color").value<QColor>(),
                 shade(QColor::fromRgba(0xFF2F6F5E), -0.14));
        // A disabled button is flat: no edge under it.
        QVERIFY(!find(disabled.get(), "button-edge")->isVisible());
        QCOMPARE(find(filled.get(), "button-edge")->y(), 4.0);
    }

    // The same five shapes run twice, uncovered and covered, because a covered shape lets the mesh
    // drop triangles that the opaque surface would hide.
    void softShadowsMatchTheGlowAndLeaveOutOnlyWhatIsHidden_data()
    {
        QTest::addColumn<ShadowShape>("shape");
        const auto shape = [](QSizeF size, qreal radius, qreal offsetY, qreal blur, qreal spread, bool covered) {
            return ShadowShape{size, radius, offsetY, blur, spread, covered};
        };
        for (const bool covered : {false, true}) {
            const char* how = covered ? " under an opaque shape" : "";
            QTest::addRow("feedback panel%s", how) << shape({1256, 270}, 28, 4, 24, -6, covered);
            QTest::addRow("key%s", how) << shape({300, 56}, 18, 12, 18, -6, covered);
            QTest::addRow("round owl%s", how) << shape({72, 72}, 36, 2, 10, 0, covered);
            QTest::addRow("blank cell, larger than its shape%s", how) << shape({120, 120}, 10, 0, 14, 1, covered);
            QTest::addRow("square card%s", how) << shape({200, 150}, 0, -2, 10, 0, covered);
        }
    }
    void softShadowsMatchTheGlowAndLeaveOutOnlyWhatIsHidden()
    {
        QFETCH(ShadowShape, shape);
        const ShadowMesh mesh = shadowMesh(shape);
        QVERIFY(!mesh.indices.isEmpty());
        const double width = shape.size.width();
        const double height = shape.size.height();
        // A radius cannot exceed half the shorter side, so the round 72 by 72 shape gets a corner
        // of 36.
        const double corner = std::min(shape.radius, std::min(width, height) / 2);
        // Accepts the two bars between the corner squares, a cross that lies wholly inside the
        // rounded shape. The corner squares are excluded since the glow may show there. With a
        // corner of 36 on a 72 square both bars are empty, so the round shape may leave out
        // nothing visible.
        const auto hiddenUnderShape = [&](QPointF at) {
            const bool across = at.x() > 0 && at.x() < width && at.y() > corner && at.y() < height - corner;
            const bool down = at.x() > corner && at.x() < width - corner && at.y() > 0 && at.y() < height;
            return across || down;
        };
        int drawn = 0;
        int leftOut = 0;
        // Samples a grid reaching well past the shape, so the fading outer glow is checked too.
        // The step of 3.7 makes the points fall at varied places within the triangles.
        for (double y = -80; y <= height + 100; y += 3.7) {
            for (double x = -80; x <= width + 80; x += 3.7) {
                const QPointF at(x, y);
                const double expected = shadowStrength(shape, at);
                const std::optional<double> got = meshStrength(mesh, at);
                // A gap is accepted where the expected strength is at most 0.002, too faint to
                // matter, or where the opaque shape covers it.
                if (!got) {
                    // Only what the opaque shape hides may be missing, and only when it is opaque.
                    if (expected > 0.002 && !(shape.covered && hiddenUnderShape(at)))
                        QFAIL(qPrintable(QStringLiteral("nothing drawn at (%1, %2), where the shadow is %3")
                                             .arg(x).arg(y).arg(expected)));
                    ++leftOut;
                    continue;
                }
                ++drawn;
                // Linear blending across a triangle only approximates the curved falloff, hence a
                // tolerance of 0.045 in strength.
                if (std::abs(*got - expected) > 0.045)
                    QFAIL(qPrintable(QStringLiteral("at (%1, %2) the mesh gives %3, the glow %4")
                                         .arg(x).arg(y).arg(*got).arg(expected)));
            }
        }
        QVERIFY(drawn > 0);
        // The glow is full in the middle of a large shape; under an opaque panel that middle is gone.
        if (QTest::currentDataTag() == QByteArrayLiteral("feedback panel under an opaque shape")) {
            // (628, 135) is the centre of the 1256 by 270 panel, far from any corner or edge.
            QVERIFY(!meshStrength(mesh, {628, 135}));
            QVERIFY(leftOut > drawn);
        }
        // A missing triangle counts as 0 here, so a hole in the uncovered mesh fails the
        // comparison with 1.0.
        if (QTest::currentDataTag() == QByteArrayLiteral("feedback panel"))
            QCOMPARE(meshStrength(mesh, {628, 135}).value_or(0), 1.0);
    }

    // The layout turns wide at exactly 1000, so 999 and 1000 sit on the two sides of the switch.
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
        // The second argument replaces the default 560 in the narrow layout; a wide one stays at
        // 900 regardless.
        QCOMPARE(Responsive::readingWidth(width, 480), wide ? 900.0 : 480.0);
        // A narrow page has no maximum, expressed as infinity, so it is tested with isinf before
        // the finite wide limit is compared.
        QCOMPARE(std::isinf(Responsive::pageMaxWidth(width)), !wide);
        if (wide)
            QCOMPARE(Responsive::pageMaxWidth(width), 1400.0);
    }
};

// Items and fonts need a GUI application object, which this macro creates and the guiless one does
// not.
QTEST_MAIN(TestSurfaces)
#include "tst_surfaces.moc"
