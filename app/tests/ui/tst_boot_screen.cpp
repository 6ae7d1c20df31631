// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program shows it: splash first, then the application or the start-up error.
#include "../content/library_fixture.h"
#include "../fakes/fake_platform.h"
#include "main.h"
#include "startup.h"
#include "ui/theme.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace ::fixtures;

namespace {

// Stands in for a start that fails. The task starts running at the call, so the delay counts from
// there and not from the moment somebody awaits it.
QCoro::Task<std::unique_ptr<AppState>> failingAfter(std::chrono::milliseconds delay)
{
    co_await QCoro::sleepFor(delay);
    // Inside a coroutine the exception is stored in the task and comes out where the task is
    // awaited, not at the caller of failingAfter.
    throw StoreDataError("The store could not be opened");
}

/** The item with this key anywhere under `root`, whether shown or not. */
QQuickItem* find(QObject* root, const QString& key)
{
    // Null for a null root as well as for an object that is not an item, so callers may pass
    // either.
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item)
        return nullptr;
    if (item->objectName() == key)
        return item;
    // Goes depth first through the visual children, and the first match wins; a key used twice
    // gives the one met first.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find(child, key))
            return found;
    }
    return nullptr;
}

/** The item with this key, only while it is shown. */
QQuickItem* shown(QObject* root, const QString& key)
{
    QQuickItem* item = find(root, key);
    // isVisible also takes hidden parents into account but not opacity, so an item that is still
    // fading in counts as shown.
    return item && item->isVisible() ? item : nullptr;
}

} // namespace

class TestBootScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::unique_ptr<QQmlApplicationEngine> load(Boot& boot)
    {
        auto engine = std::make_unique<QQmlApplicationEngine>();
        // Must be set before load, which creates the root object. The engine gets a bare pointer,
        // so the Boot has to outlive it; the tests declare it before the engine, which is then
        // destroyed first.
        engine->setInitialProperties({{QStringLiteral("boot"), QVariant::fromValue(&boot)}});
        engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quorla/Main.qml")));
        return engine;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        loadFonts();
    }

    void failureShowsTheErrorAfterTheSplash()
    {
        // The splash is to stay for 400 ms although the failure comes after 20 ms, so the error
        // has to wait for the splash.
        Boot boot(std::chrono::milliseconds(400));
        QElapsedTimer clock;
        clock.start();
        boot.begin(failingAfter(std::chrono::milliseconds(20)));
        const auto engine = load(boot);
        QCOMPARE(engine->rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Quorla Gifted Test Prep"));
        QObject* root = window->contentItem();
        QVERIFY(shown(root, "splash"));
        // find instead of shown: the error must not exist yet, not even hidden.
        QVERIFY(!find(root, "error"));

        QTRY_VERIFY_WITH_TIMEOUT(find(root, "error"), 3000);
        // Leaves 20 ms of slack under the 400 for coarse timers.
        QVERIFY(clock.elapsed() >= 380);
        QCOMPARE(find(root, "error-heading")->property("text").toString(),
                 QStringLiteral("Quorla couldn't start"));
        QCOMPARE(find(root, "error-text")->property("text").toString(),
                 QStringLiteral("The store could not be opened"));
        // The splash fades out over 450 ms and is then gone.
        QTRY_VERIFY_WITH_TIMEOUT(!shown(root, "splash"), 2000);
        QVERIFY(!find(root, "app"));
    }

    void readyStateShowsTheIntroductionOnFirstStart()
    {
        FakePlatform platform;
        StartupOptions options;
        options.distribution = Distribution::website;
        options.packs = optionsFor(deadBase());
        options.feed = deadBase().resolved(QUrl("downloads/desktop.json"));
        Boot boot(std::chrono::milliseconds(200));
        boot.begin(startApplication(platform.services(),
                                    StartupPaths::forDevice(m_dir.filePath("support"), m_dir.filePath("app/bin")),
                                    options));
        const auto engine = load(boot);
        auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        // Animations advance with the window's frames.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject* root = window->contentItem();
        QVERIFY(shown(root, "splash"));
        QTRY_VERIFY_WITH_TIMEOUT(find(root, "app"), 5000);
        QVERIFY(shown(root, "intro"));
        QVERIFY(shown(root, "get-started"));
        QVERIFY(!find(root, "error"));

        // The theme follows the grown-up's appearance and palette choices.
        QCOMPARE(engine->singletonInstance<Theme*>(qmlTypeId("Quorla", 1, 0, "Theme")), &Theme::instance());
        boot.state()->setAppearance(AppState::Appearance::dark);
        QTRY_COMPARE(Theme::instance().background().rgba(), QRgb(0xFF0E1828));
        boot.state()->setAppearance(AppState::Appearance::light);
        boot.state()->setPalette(AppState::Palette::ocean);
        QTRY_COMPARE(Theme::instance().background().rgba(), QRgb(0xFFF1F5FB));
        QCOMPARE(Theme::instance().colors().hero.rgba(), QRgb(0xFF1E3A8A));
    }

    void getStartedGoesThroughTheGate()
    {
        FakePlatform platform;
        StartupOptions options;
        options.distribution = Distribution::website;
        options.packs = optionsFor(deadBase());
        options.feed = deadBase().resolved(QUrl("downloads/desktop.json"));
        // A folder of its own, so nothing saved in m_dir by another test can make this look like a
        // later start.
        QTemporaryDir support;
        // No minimum time for the splash; this test is about what comes after it.
        Boot boot(std::chrono::milliseconds(0));
        boot.begin(startApplication(platform.services(),
                                    StartupPaths::forDevice(support.filePath("support"), support.filePath("app/bin")),
                                    options));
        const auto engine = load(boot);
        auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject* root = window->contentItem();
        QTRY_VERIFY_WITH_TIMEOUT(shown(root, "get-started"), 5000);
        // Being shown is not enough, since the application may still be fading in; clicks start
        // once it is fully opaque.
        QTRY_COMPARE(find(root, "app")->opacity(), 1.0);
        // A failed check in here only leaves the lambda: the test is marked as failed but carries
        // on with the next line.
        const auto click = [window, root](const QString& key) {
            QQuickItem* item = shown(root, key);
            QVERIFY2(item, qPrintable(key));
            // Scene coordinates match the window's, so the click hits the middle of nested items
            // too: an item of 100 by 40 at scene position (20, 30) is clicked at (70, 50).
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        };

        // Cancelling leaves the introduction in place.
        click("get-started");
        QTRY_VERIFY(shown(root, "gate-answer"));
        click("gate-cancel");
        QTRY_VERIFY(!shown(root, "gate-answer"));
        QVERIFY(!boot.state()->introSeen());
        QVERIFY(shown(root, "intro"));

        // A new opening with the right product lets the grown-up in.
        click("get-started");
        QTRY_VERIFY(shown(root, "gate-answer"));
        // Read after the second opening, as the factors may differ from the first time. A question
        // with 7 × 8 gives the product 56.
        const QString question = find(root, "gate-question")->property("text").toString();
        const QRegularExpressionMatch factors = QRegularExpression("(\\d+) \u00D7 (\\d+)").match(question);
        QVERIFY2(factors.hasMatch(), qPrintable(question));
        const int product = factors.captured(1).toInt() * factors.captured(2).toInt();
        // Keys sent to the window go to the item with the focus; typed earlier, they would not
        // reach the field.
        QTRY_VERIFY(find(root, "gate-answer")->hasActiveFocus());
        // Letters never reach the field.
        for (const char c : "x" + QByteArray::number(product))
            QTest::keyClick(window, c);
        // With a product of 56, typing x56 must leave 56.
        QCOMPARE(find(root, "gate-answer")->property("text").toString(), QString::number(product));
        click("gate-ok");
        QTRY_VERIFY(boot.state()->introSeen());
        // The child editor opens for the first child.
        QTRY_VERIFY(shown(root, "editor"));
    }
};

QTEST_MAIN(TestBootScreen)
#include "tst_boot_screen.moc"
