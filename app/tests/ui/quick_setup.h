// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../content/library_fixture.h"
#include "../fakes/fake_platform.h"
#include "app_state.h"
#include "models.h"
#include "wait_for.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

/** Empties the household and makes one child ("Ada", CogAT) in the grade the chosen one. */
inline quorla::ChildProfile onlyChildIn(quorla::AppState& state, const QString& grade)
{
    using quorla::waitForTask;
    waitForTask(state.deleteAll());
    quorla::ChildProfile child;
    child.id = quorla::newId();
    child.nickname = QStringLiteral("Ada");
    child.avatar = QStringLiteral("owl");
    child.grade = grade;
    child.test = QStringLiteral("cogat");
    child.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    waitForTask(state.store().saveChild(child));
    waitForTask(state.loadHousehold());
    waitForTask(state.choose(child));
    return child;
}

/**
 * What the Qt Quick tests of the screens share: a temporary folder, fake platform services, the
 * application state the screens read (built by the test's own `applicationAvailable`) and the
 * test's fixture object, which the QML cases reach as `Fixture`.
 */
class QuickSetup : public QObject {
    Q_OBJECT

public:
    QuickSetup() { QStandardPaths::setTestModeEnabled(true); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("Fixture"), m_fixture.get());
    }

    void cleanupTestCase()
    {
        // The singletons of the engine hold the state; it goes with the process.
        (void)m_state.release();
    }

protected:
    /**
     * The application state over the packs installed in `installed` and the fake platform, asking
     * `updater` (a fresh fake when none is given) about new versions.
     */
    void openState(const QString& installed, std::unique_ptr<quorla::FakeUpdater> updater = nullptr)
    {
        using quorla::waitForTask;
        auto library = waitForTask(quorla::PackLibrary::open(QStringLiteral(":"), std::nullopt, installed,
                                                             fixtures::optionsFor(fixtures::deadBase())));
        auto store = waitForTask(quorla::LocalStore::open(m_platform.preferences, std::nullopt));
        if (!updater)
            updater = std::make_unique<quorla::FakeUpdater>();
        m_state = std::make_unique<quorla::AppState>(std::move(library), std::move(store), nullptr,
                                                     std::make_unique<quorla::AppUpdates>(std::move(updater)),
                                                     m_platform.services());
        quorla::AppScope::setInstance(m_state.get());
    }

    QTemporaryDir m_dir;
    quorla::FakePlatform m_platform;
    std::unique_ptr<quorla::AppState> m_state;
    std::unique_ptr<QObject> m_fixture;
};
