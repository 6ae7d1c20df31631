// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the QML cases of the grown-ups' hub (settings, backup, delete all, help at home, feedback)
// over a real application state on fake platform services and a small downloaded pack.
#include "../content/library_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "main.h"
#include "wait_for.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

using namespace quorla;

namespace {

const QDateTime fixedNow(QDate(2026, 3, 10), QTime(17, 0));

/** A grade-1 CogAT pack with a section the lessons know and one that nothing describes. */
void writeHelpPack(const QString& folder, const QString& slug)
{
    fixtures::writePack(folder, slug);
    fixtures::Json pack = fixtures::packJson(slug);
    pack["title"] = "CogAT Level 7";
    pack["grade"] = "Grade 1";
    pack["sections"].push_back({{"key", "mystery_section"}, {"name", "Mystery"}, {"battery", "nonverbal"},
                                {"directions", "Look."}, {"measures", "Something new"}, {"items", {"a1"}}});
    fixtures::writeFile(QDir(folder).filePath("pack.json"), fixtures::dump(pack));
    fixtures::writeFile(QDir(folder).filePath(".version"), "1");
}

} // namespace

/** What the QML cases may arrange and read back; every call finishes before it returns. */
class Fixture : public QObject {
    Q_OBJECT

public:
    Fixture(FakePlatform& platform, AppState& state, QTemporaryDir& dir)
        : m_platform(platform)
        , m_state(state)
        , m_dir(dir)
    {
    }

    /** An empty household that has seen the introduction, default settings, no dialog answers. */
    Q_INVOKABLE void reset()
    {
        waitForTask(m_state.deleteAll());
        m_state.setReadAloudOn(true);
        m_state.setAutoPlayOn(true);
        m_state.setRate(0.45);
        m_state.setPictures(PictureStyle::drawings);
        m_state.setAppearance(AppState::Appearance::light);
        m_state.setPalette(AppState::Palette::forest);
        m_state.markIntroSeen();
        m_platform.fileDialogs.answer.reset();
        m_platform.fileDialogs.shown = 0;
        m_platform.urlOpener.opened.clear();
        m_platform.urlOpener.refused.clear();
        m_platform.clipboard.text.clear();
        if (m_updater) {
            m_updater->newer = false;
            m_updater->downloads = 0;
        }
    }

    /** Whether the next update check finds a newer version. */
    Q_INVOKABLE void offerUpdate(bool newer) { m_updater->newer = newer; }
    Q_INVOKABLE int updateDownloads() const { return m_updater->downloads; }
    void setUpdater(FakeUpdater* updater) { m_updater = updater; }

    /** Stores a grade-1 CogAT child with `answers` answers and returns its id. */
    Q_INVOKABLE QString addChild(const QString& nickname, int answers)
    {
        ChildProfile child;
        child.id = newId();
        child.nickname = nickname;
        child.avatar = QStringLiteral("fox");
        child.grade = QStringLiteral("1");
        child.test = QStringLiteral("cogat");
        child.createdAt = fixedNow.toUTC();
        waitForTask(m_state.store().saveChild(child));
        QList<Attempt> list;
        for (int i = 0; i < answers; ++i) {
            Attempt attempt;
            attempt.id = newId();
            attempt.childId = child.id;
            attempt.pack = PackLibrary::slugFor(child.test, child.grade);
            attempt.itemId = QStringLiteral("a%1").arg(i);
            attempt.section = QStringLiteral("picture_analogies");
            attempt.chosen = QStringLiteral("A");
            attempt.correct = true;
            attempt.answeredAt = fixedNow.toUTC().addSecs(-60 * (i + 1));
            list.append(attempt);
        }
        if (!list.isEmpty())
            waitForTask(m_state.store().addAttempts(list));
        waitForTask(m_state.loadHousehold());
        return child.id;
    }

    /** Makes a stored child the one practising; its pack loads. */
    Q_INVOKABLE void choose(const QString& id)
    {
        for (const ChildProfile& child : m_state.children()) {
            if (child.id == id)
                waitForTask(m_state.choose(child));
        }
    }

    /** What the next file dialog answers: a path, or cancel for an empty text. */
    Q_INVOKABLE void answerFileDialog(const QString& path)
    {
        m_platform.fileDialogs.answer = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    Q_INVOKABLE int dialogsShown() const { return m_platform.fileDialogs.shown; }
    Q_INVOKABLE QString suggestedName() const { return m_platform.fileDialogs.suggestedName; }
    Q_INVOKABLE QString path(const QString& name) const { return m_dir.filePath(name); }
    Q_INVOKABLE QString writeText(const QString& name, const QString& text)
    {
        const QString file = m_dir.filePath(name);
        fixtures::writeFile(file, text.toUtf8());
        return file;
    }
    Q_INVOKABLE QString readText(const QString& file) const { return QString::fromUtf8(fixtures::readFile(file)); }
    Q_INVOKABLE bool exists(const QString& file) const { return QFileInfo::exists(file); }

    Q_INVOKABLE int storedChildren() { return int(waitForTask(m_state.store().children()).size()); }
    Q_INVOKABLE int storedAnswers(const QString& childId)
    {
        return int(waitForTask(m_state.store().attempts(childId)).size());
    }
    /** A member of the stored settings document as JSON text. */
    Q_INVOKABLE QString storedSetting(const QString& name)
    {
        const Json settings = waitForTask(m_state.store().settings());
        const Json* member = json::member(settings, name.toStdString());
        return member ? QString::fromStdString(member->dump()) : QString();
    }

    /** Addresses the platform was asked to open, and what the clipboard holds. */
    Q_INVOKABLE QStringList opened() const
    {
        QStringList list;
        for (const QUrl& url : m_platform.urlOpener.opened)
            list.append(QString::fromLatin1(url.toEncoded()));
        return list;
    }
    Q_INVOKABLE void refuseMail() { m_platform.urlOpener.refused = {QStringLiteral("mailto")}; }
    Q_INVOKABLE QString clipboard() const { return m_platform.clipboard.text; }

private:
    FakePlatform& m_platform;
    FakeUpdater* m_updater = nullptr;
    AppState& m_state;
    QTemporaryDir& m_dir;
};

class Setup : public QuickSetup {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        loadFonts();
        registerFontLicences();
        const QString installed = m_dir.filePath("installed");
        const QString slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("1"));
        writeHelpPack(QDir(installed).filePath(slug), slug);
        auto updater = std::make_unique<FakeUpdater>();
        updater->newer = false;
        FakeUpdater* fakeUpdater = updater.get();
        openState(installed, std::move(updater));
        m_state->setClock([] { return fixedNow; });
        waitForTask(m_state->loadHousehold());
        auto fixture = std::make_unique<Fixture>(m_platform, *m_state, m_dir);
        fixture->setUpdater(fakeUpdater);
        m_fixture = std::move(fixture);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_parent_screen, Setup)

#include "tst_parent_screen.moc"
