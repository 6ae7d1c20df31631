// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the QML cases of the child's home over a real application state on fake platform
// services, with two small installed packs: a draft one for kindergarten and one for grade 3.
// `Fixture` lets a case arrange the household, the clock and the answers.
#include "../content/library_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "main.h"
#include "wait_for.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace quorla;

namespace {

const QDateTime fixedNow(QDate(2026, 3, 10), QTime(9, 30));

/** A pack with five sections of two items each, the last with a key no icon is made for. */
void writeHomePack(const QString& folder, const QString& slug, bool reader, bool draft)
{
    static const char* const sections[][3] = {
        {"picture_analogies", "Picture Analogies", "verbal"},
        {"sentence_completion", "Sentence Completion", "verbal"},
        {"number_series", "Number Series", "quantitative"},
        {"paper_folding", "Paper Folding", "nonverbal"},
        {"shape_stories", "Shape Stories", "nonverbal"},
    };
    fixtures::Json list = fixtures::Json::array();
    fixtures::Json items = fixtures::Json::array();
    for (const auto& section : sections) {
        fixtures::Json ids = fixtures::Json::array();
        for (int n = 1; n <= 2; ++n) {
            const std::string id = std::string(section[0]) + "-" + std::to_string(n);
            ids.push_back(id);
            items.push_back({{"id", id}, {"level", "x"}, {"subtest", section[0]},
                             {"choices", fixtures::Json::array({{{"id", "A"}, {"text", "one"}},
                                                                {{"id", "B"}, {"text", "two"}}})},
                             {"answer", "A"}});
        }
        list.push_back({{"key", section[0]}, {"name", section[1]}, {"battery", section[2]},
                        {"directions", "Listen."}, {"measures", "Thinking"}, {"items", ids}});
    }
    const fixtures::Json pack{{"slug", slug.toStdString()}, {"title", "Home practice"},
                              {"grade", reader ? "Grade 3" : "Kindergarten"}, {"reader", reader},
                              {"draft", draft}, {"sections", list}};
    const QDir dir(folder);
    fixtures::writeFile(dir.filePath("pack.json"), fixtures::dump(pack));
    fixtures::writeFile(dir.filePath("items.json"), fixtures::dump(items));
    fixtures::writeFile(dir.filePath("images.json"), "{}");
    fixtures::writeFile(dir.filePath(".version"), "1");
}

} // namespace

/** What the QML cases may arrange; every call finishes before it returns. */
class Fixture : public QObject {
    Q_OBJECT

public:
    explicit Fixture(AppState& state)
        : m_state(state)
    {
    }

    /** An empty household with no child chosen, in the website edition, on the first day. */
    Q_INVOKABLE void reset()
    {
        m_state.setDistribution(Distribution::website);
        m_state.setClock([] { return fixedNow; });
        waitForTask(m_state.deleteAll());
    }

    /**
     * The store edition four days after the first start, the child practising now with 30 answers:
     * the rating prompt is due, or, outside the store edition, would be.
     */
    Q_INVOKABLE void makeRatingDue(bool storeEdition)
    {
        for (int n = 0; n < 30; ++n)
            answer(QStringLiteral("picture_analogies-1"), QStringLiteral("picture_analogies"), true);
        m_state.setClock([] { return fixedNow.addDays(4); });
        m_state.setDistribution(storeEdition ? Distribution::googlePlay : Distribution::website);
    }
    Q_INVOKABLE int rateAsks() const { return m_state.rateAsks(); }

    /** Stores a child of this grade and test, makes it the one practising and returns its id. */
    Q_INVOKABLE QString chooseChild(const QString& nickname, const QString& grade,
                                    const QString& test = QStringLiteral("cogat"))
    {
        ChildProfile child;
        child.id = newId();
        child.nickname = nickname;
        child.avatar = QStringLiteral("fox");
        child.grade = grade;
        child.test = test;
        child.createdAt = fixedNow.toUTC();
        waitForTask(m_state.store().saveChild(child));
        waitForTask(m_state.loadHousehold());
        waitForTask(m_state.choose(child));
        return child.id;
    }

    /** One answer of the child practising now, given a minute ago. */
    Q_INVOKABLE void answer(const QString& itemId, const QString& section, bool correct)
    {
        waitForTask(m_state.record(correct ? QStringLiteral("A") : QStringLiteral("B"), correct, itemId, section,
                                   std::chrono::seconds(5)));
    }

    Q_INVOKABLE void save(const QString& itemId) { waitForTask(m_state.toggleSaved(itemId)); }

private:
    AppState& m_state;
};

class Setup : public QuickSetup {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        loadFonts();
        const QString installed = m_dir.filePath("installed");
        writeHomePack(QDir(installed).filePath(PackLibrary::slugFor("cogat", "K")),
                      PackLibrary::slugFor("cogat", "K"), false, true);
        writeHomePack(QDir(installed).filePath(PackLibrary::slugFor("cogat", "3")),
                      PackLibrary::slugFor("cogat", "3"), true, false);
        auto updater = std::make_unique<FakeUpdater>();
        updater->newer = false;
        openState(installed, std::move(updater));
        m_state->setClock([] { return fixedNow; });
        waitForTask(m_state->loadHousehold());
        m_fixture = std::make_unique<Fixture>(*m_state);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_home_view, Setup)

#include "tst_home_view.moc"
