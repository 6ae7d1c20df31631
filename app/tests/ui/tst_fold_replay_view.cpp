// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the fold replay's QML cases over a real application state with a reader pack of
// paper-folding questions: one section whose worked solutions read, one whose solutions do not.
#include "../content/library_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "main.h"
#include "wait_for.h"

#include <QtQuickTest>

using namespace quorla;

namespace {

// The left half folded over onto the right, one hole punched.
const char* const solution = R"({
  "kind": "paper_folding", "cut": false,
  "folds": [{"point": [0.5, 0], "dir": [0, 1], "keep": -1, "phrase": "the left half over to the right"}],
  "stages": [
    {"region": [[0, 0], [1, 0], [1, 1], [0, 1]],
     "holes": [{"c": [0.7, 0.3], "r": 0.08, "shape": "circle", "dir": [0, 1]},
               {"c": [0.3, 0.3], "r": 0.08, "shape": "circle", "dir": [0, 1]}]},
    {"region": [[0.5, 0], [1, 0], [1, 1], [0.5, 1]],
     "holes": [{"c": [0.7, 0.3], "r": 0.08, "shape": "circle", "dir": [0, 1]}]}]
})";

// The two sections differ in one detail only, the fold's missing phrase, so a different outcome
// between them comes from that. Each gets four items with the same solution and the answer "A".
void writeFoldingPack(const QString& folder, const QString& slug)
{
    Json pack{{"slug", slug.toStdString()}, {"title", "Folding"}, {"grade", "3"}, {"reader", true},
              {"sections", Json::array()}};
    Json items = Json::array();
    for (const char* key : {"paper_folding", "paper_folding_broken"}) {
        // The key doubles as the switch: only the second one ends in "broken", and the item ids
        // inherit it, as in "paper_folding_broken-0".
        const bool broken = std::string(key).ends_with("broken");
        Json ids = Json::array();
        for (int i = 0; i < 4; ++i) {
            const std::string id = std::string(key) + "-" + std::to_string(i);
            ids.push_back(id);
            // Parsed afresh for each item, so that erasing the phrase below changes this item's
            // copy alone.
            Json worked = Json::parse(solution);
            // A solution written by an older tool: its folds have no words.
            if (broken)
                worked["folds"][0].erase("phrase");
            Json choices = Json::array();
            for (const char* letter : {"A", "B", "C"})
                choices.push_back(Json{{"id", letter}, {"text", std::string("sheet ") + letter}});
            items.push_back(Json{{"id", id},
                                 {"level", "9"},
                                 {"subtest", "paper_folding"},
                                 {"difficulty", 2},
                                 {"stem", Json{{"text", "Which picture shows the paper opened up?"}}},
                                 {"choices", choices},
                                 {"answer", "A"},
                                 {"explanation", Json{{"text", "Each hole gets a mirror copy across the fold."}}},
                                 {"solution", worked}});
        }
        // A section holds only ids; the questions themselves go to items.json, so both files must
        // use the same ids. Both sections carry the same name, which leaves the key as the way to
        // tell them apart.
        pack["sections"].push_back(Json{{"key", key},
                                        {"name", "Paper Folding"},
                                        {"battery", "nonverbal"},
                                        {"directions", "Which picture shows the paper opened up?"},
                                        {"measures", "Seeing in space"},
                                        {"items", ids}});
    }
    const QDir dir(folder);
    fixtures::writeFile(dir.filePath("pack.json"), fixtures::dump(pack));
    fixtures::writeFile(dir.filePath("items.json"), fixtures::dump(items));
    // An empty object, because the stems, choices and explanations written above are plain text
    // and name no image.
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

    /** A household of one child in the grade, with no answers yet. */
    Q_INVOKABLE void childIn(const QString& grade)
    {
        onlyChildIn(m_state, grade);
    }

private:
    // Borrowed, not owned: the state must outlive this object.
    AppState& m_state;
};

class Setup : public QuickSetup {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        loadFonts();
        const QString installed = m_dir.filePath("installed");
        const QString slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("3"));
        writeFoldingPack(QDir(installed).filePath(slug), slug);
        openState(installed);
        m_state->setReadAloudOn(false);
        m_fixture = std::make_unique<Fixture>(*m_state);
    }
};

// Expands to main() and gives Qt Quick Test a Setup object to call. The .moc include below is
// needed because classes with Q_OBJECT are defined in this source file.
QUICK_TEST_MAIN_WITH_SETUP(tst_fold_replay_view, Setup)

#include "tst_fold_replay_view.moc"
