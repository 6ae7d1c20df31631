// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the QML cases of the way in (introduction, gate, editor, picker) over a real application
// state on fake platform services. `Fixture` lets a case arrange the household and the dialogs.
#include "../content/library_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "home/avatar_picture.h"
#include "main.h"
#include "wait_for.h"

#include <QImage>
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
    Fixture(FakePlatform& platform, AppState& state, QTemporaryDir& dir, FakeUpdater& updater)
        : m_platform(platform)
        , m_state(state)
        , m_dir(dir)
        , m_updater(updater)
    {
    }

    /** An empty household that has never been set up, with no child chosen and no update. */
    Q_INVOKABLE void reset()
    {
        waitForTask(m_state.deleteAll());
        m_platform.fileDialogs.answer.reset();
        m_updater.newer = false;
        m_state.updates()->undismiss();
        waitForTask(m_state.updates()->check());
    }

    /** The update check finds a newer version. */
    Q_INVOKABLE void offerUpdate()
    {
        m_updater.newer = true;
        waitForTask(m_state.updates()->check());
    }

    /** Stores a child and returns its id. */
    Q_INVOKABLE QString addChild(const QString& nickname, const QString& grade, const QString& avatar = QStringLiteral("owl"))
    {
        ChildProfile child;
        child.id = newId();
        child.nickname = nickname;
        child.avatar = avatar;
        child.grade = grade;
        child.test = QStringLiteral("cogat");
        child.createdAt = fixedNow.toUTC().addSecs(m_state.children().size());
        waitForTask(m_state.store().saveChild(child));
        waitForTask(m_state.loadHousehold());
        return child.id;
    }

    /** Answers of a child: `today` of them today, one on each of the `daysBefore` days before. */
    Q_INVOKABLE void addAnswers(const QString& childId, int today, int daysBefore)
    {
        QList<Attempt> answers;
        QString slug;
        for (const ChildProfile& child : m_state.children()) {
            if (child.id == childId)
                slug = PackLibrary::slugFor(child.test, child.grade);
        }
        auto add = [&](const QDateTime& at) {
            Attempt attempt;
            attempt.id = newId();
            attempt.childId = childId;
            attempt.pack = slug;
            attempt.itemId = QStringLiteral("item-%1").arg(answers.size());
            attempt.section = QStringLiteral("verbal_analogies");
            attempt.chosen = QStringLiteral("A");
            attempt.correct = true;
            attempt.answeredAt = at.toUTC();
            answers.append(attempt);
        };
        for (int i = 0; i < today; ++i)
            add(fixedNow.addSecs(-60 * (i + 1)));
        for (int day = 1; day <= daysBefore; ++day)
            add(fixedNow.addDays(-day));
        waitForTask(m_state.store().addAttempts(answers));
        // The cards read the answers again whenever the household notifies.
        waitForTask(m_state.loadHousehold());
    }

    /** What the next open-file dialog answers: a path, or cancel for an empty text. */
    Q_INVOKABLE void answerFileDialog(const QString& path)
    {
        m_platform.fileDialogs.answer = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

    Q_INVOKABLE QString writeText(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }

    /** A photo-sized picture with a red left half, so the crop can be seen in the result. */
    Q_INVOKABLE QString writePicture(const QString& name, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x)
                picture.setPixel(x, y, qRgb(220, 30, 30));
        const QString path = m_dir.filePath(name);
        picture.save(path, "PNG");
        return path;
    }

    /** A stored child's profile as JSON text, or an empty text when there is none. */
    Q_INVOKABLE QString storedChild(const QString& id)
    {
        for (const ChildProfile& child : waitForTask(m_state.store().children())) {
            if (child.id == id)
                return QString::fromStdString(child.toJson().dump());
        }
        return {};
    }
    Q_INVOKABLE int storedChildren() { return int(waitForTask(m_state.store().children()).size()); }
    Q_INVOKABLE bool storedIntroSeen()
    {
        const Json settings = waitForTask(m_state.store().settings());
        const Json* seen = json::member(settings, "introSeen");
        return seen && seen->is_boolean() && seen->get<bool>();
    }
    Q_INVOKABLE int photoDecodes() { return PhotoCache::decodes(); }
    Q_INVOKABLE QString today() { return fixedNow.date().toString(Qt::ISODate); }

private:
    FakePlatform& m_platform;
    AppState& m_state;
    QTemporaryDir& m_dir;
    FakeUpdater& m_updater;
};

class Setup : public QuickSetup {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        loadFonts();
        auto updater = std::make_unique<FakeUpdater>();
        updater->newer = false;
        m_updater = updater.get();
        openState(m_dir.filePath("installed"), std::move(updater));
        m_state->setClock([] { return fixedNow; });
        waitForTask(m_state->loadHousehold());
        m_fixture = std::make_unique<Fixture>(m_platform, *m_state, m_dir, *m_updater);
    }

private:
    FakeUpdater* m_updater = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_way_in, Setup)

#include "tst_way_in.moc"
