// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the practice screen's QML cases over a real application state with two installed packs:
// a pre-reader kindergarten pack and a reader pack for grade 3.
#include "../content/library_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "main.h"
#include "practice_fixtures.h"
#include "test/practice_test.h"
#include "wait_for.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace quorla;

/** What the QML cases may arrange and check; every call finishes before it returns. */
class Fixture : public QObject {
    Q_OBJECT

public:
    explicit Fixture(AppState& state)
        : m_state(state)
    {
    }

    /** A household of one child in the grade, with no answers yet; "K" practises without reading. */
    Q_INVOKABLE void childIn(const QString& grade)
    {
        m_childId = onlyChildIn(m_state, grade).id;
    }

    /** The stored answers of the child, each "{item id}:{chosen}:{section}". */
    Q_INVOKABLE QStringList storedAnswers()
    {
        QStringList answers;
        for (const Attempt& attempt : waitForTask(m_state.store().attempts(m_childId)))
            answers.append(attempt.itemId + ':' + attempt.chosen + ':' + attempt.section);
        return answers;
    }

    /** The correct choice of an item of the child's pack. */
    Q_INVOKABLE QString answerOf(const QString& itemId)
    {
        const Item* item = m_state.pack() ? m_state.pack()->item(itemId) : nullptr;
        return item ? item->answer : QString();
    }

    /**
     * A finished mini test of the child's pack, every question answered right, and the messages
     * the test said as it ended.
     */
    Q_INVOKABLE QVariant finishedTest(const QStringList& messages)
    {
        TestOutcome outcome;
        outcome.result.kind = TestKind::mini;
        for (const TestPart& part : m_state.buildTest(TestKind::mini, 5)) {
            for (const Item& item : part.items)
                outcome.answers.append({item.answer, item, part.section, std::chrono::milliseconds(3000)});
        }
        outcome.messages = messages;
        return QVariant::fromValue(outcome);
    }
    Q_INVOKABLE bool isSaved(const QString& itemId) const { return m_state.isSaved(itemId); }

private:
    AppState& m_state;
    QString m_childId;
};

class Setup : public QuickSetup {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        loadFonts();
        const QString installed = m_dir.filePath("installed");
        const QString analogies = QStringLiteral("picture_analogies");
        fixtures::writePracticePack(QDir(installed).filePath(PackLibrary::slugFor("cogat", "K")),
                                    PackLibrary::slugFor("cogat", "K"), false, {{analogies, 10}});
        fixtures::writePracticePack(QDir(installed).filePath(PackLibrary::slugFor("cogat", "3")),
                                    PackLibrary::slugFor("cogat", "3"), true,
                                    {{analogies, 16}, {QStringLiteral("number_series"), 16}});
        openState(installed);
        // Nothing is read aloud: the cases walk the screens, not the voice.
        m_state->setReadAloudOn(false);
        m_fixture = std::make_unique<Fixture>(*m_state);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_practice_screen, Setup)

#include "tst_practice_screen.moc"
