// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the QML cases of the play views (listen button, read-along text, question view, lessons)
// over a real application state on fake platform services, with a child whose pack holds one
// question of every layout. `Fixture` lets a case arrange the household and watch the voice.
#include "../content/library_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "main.h"
#include "play_fixture.h"
#include "wait_for.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace quorla;

namespace {

const QDateTime fixedNow(QDate(2026, 3, 10), QTime(17, 0));

} // namespace

/** What the QML cases may arrange; every call finishes before it returns. */
class Fixture : public QObject {
    Q_OBJECT

public:
    Fixture(FakePlatform& platform, AppState& state)
        : m_platform(platform)
        , m_state(state)
    {
    }

    /** Reading aloud and automatic reading on, drawings, a voice that finishes by itself. */
    Q_INVOKABLE void reset()
    {
        waitForTask(m_state.voice()->stop());
        m_platform.speech.hang = false;
        m_platform.speech.spoken.clear();
        m_platform.speech.stops = 0;
        m_state.setReadAloudOn(true);
        m_state.setAutoPlayOn(true);
        m_state.setPictures(PictureStyle::drawings);
    }

    /** The voice keeps saying each text until it is stopped. */
    Q_INVOKABLE void holdSpeech(bool hold) { m_platform.speech.hang = hold; }
    Q_INVOKABLE QStringList spoken() const { return m_platform.speech.spoken; }
    Q_INVOKABLE int speechStops() const { return m_platform.speech.stops; }
    Q_INVOKABLE void setReadAloud(bool on) { m_state.setReadAloudOn(on); }
    Q_INVOKABLE void setAutoPlay(bool on) { m_state.setAutoPlayOn(on); }
    /** "drawings", "testDay" or "realistic". */
    Q_INVOKABLE void setPictures(const QString& style)
    {
        m_state.setPictures(enumFromName<PictureStyle>(style).value_or(PictureStyle::drawings));
    }
    Q_INVOKABLE bool isSaved(const QString& itemId) const { return m_state.isSaved(itemId); }

private:
    FakePlatform& m_platform;
    AppState& m_state;
};

class Setup : public QuickSetup {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        loadFonts();
        const QString installed = m_dir.filePath("installed");
        const QString slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("1"));
        fixtures::writePlayPack(QDir(installed).filePath(slug), slug);
        auto library = waitForTask(PackLibrary::open(QStringLiteral(":"), std::nullopt, installed,
                                                     fixtures::optionsFor(fixtures::deadBase())));
        auto store = waitForTask(LocalStore::open(m_platform.preferences, std::nullopt));
        m_state = std::make_unique<AppState>(std::move(library), std::move(store), nullptr, nullptr,
                                             m_platform.services());
        m_state->setClock([] { return fixedNow; });
        waitForTask(m_state->loadHousehold());

        ChildProfile child;
        child.id = QStringLiteral("c1");
        child.nickname = QStringLiteral("Ada");
        child.avatar = QStringLiteral("owl");
        child.grade = QStringLiteral("1");
        child.test = QStringLiteral("cogat");
        child.createdAt = fixedNow.toUTC();
        waitForTask(m_state->store().saveChild(child));
        waitForTask(m_state->loadHousehold());
        waitForTask(m_state->choose(child));
        if (!m_state->hasPack())
            qFatal("the play pack did not load");
        AppScope::setInstance(m_state.get());
        m_fixture = std::make_unique<Fixture>(m_platform, *m_state);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_play_views, Setup)

#include "tst_play_views.moc"
