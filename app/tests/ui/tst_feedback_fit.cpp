// SPDX-License-Identifier: GPL-3.0-or-later
// The practice screen's question and its feedback panel at the window sizes a household uses,
// over the largest question layouts the packs ship: a 2 × 2 matrix and a tall stem picture, each
// with five picture choices, for a child who does not read yet (kindergarten) and for a reader.
#include "play_fixture.h"
#include "quick_setup.h"
#include "app_state.h"
#include "main.h"
#include "wait_for.h"

#include <QtQuickTest>

using namespace quorla;

namespace {

/** Three questions of one layout, five picture choices each, all answered by "B". */
Json fitItems(const QString& section, bool matrix, bool reader)
{
    const std::string question = reader
        ? "Look at how the first pair of pictures goes together. Which picture goes with the third one "
          "in the same way?"
        : "Which picture goes in the empty box?";
    const std::string why = reader
        ? "The first picture turns into the second one by getting bigger and changing colour, so the "
          "third picture must get bigger and change colour in the same way. That is answer B, the "
          "blue disc, because it is the only one that does both."
        : "Red goes with green, so blue goes with blue. That is answer B.";
    Json items = Json::array();
    for (int i = 0; i < 3; ++i) {
        Json choices = Json::array();
        for (const char* id : {"A", "B", "C", "D", "E"})
            choices.push_back(Json{{"id", id}, {"image", std::string("obj/") + id + ".svg"}});
        Json item{{"id", QStringLiteral("%1-%2").arg(section).arg(i).toStdString()},
                  {"level", "7"},
                  {"subtest", section.toStdString()},
                  {"difficulty", 3},
                  {"stem", Json{{"text", question}}},
                  {"choices", choices},
                  {"answer", "B"},
                  {"explanation", Json{{"text", why}}}};
        if (matrix) {
            item["layout"] = Json{{"type", "matrix2x2"}, {"cells", {"obj/A.svg", "obj/C.svg", "obj/D.svg", nullptr}}};
        } else {
            item["assets"] = Json::array({"fig/tall-stem.svg"});
        }
        items.push_back(item);
    }
    return items;
}

void writeFitPack(const QString& folder, const QString& slug, bool reader)
{
    Json items = fitItems(QStringLiteral("picture_analogies"), true, reader);
    for (const Json& item : fitItems(QStringLiteral("figure_matrices"), false, reader))
        items.push_back(item);
    const auto section = [](const char* key, const char* name, const Json& ids) {
        return Json{{"key", key}, {"name", name}, {"battery", "nonverbal"},
                    {"directions", "Look at the pictures."}, {"measures", "Seeing patterns"}, {"items", ids}};
    };
    Json pack{{"slug", slug.toStdString()}, {"title", "Practice"}, {"grade", "1"}, {"reader", reader},
              {"sections", {section("picture_analogies", "Picture Analogies",
                                    {"picture_analogies-0", "picture_analogies-1", "picture_analogies-2"}),
                            section("figure_matrices", "Figure Matrices",
                                    {"figure_matrices-0", "figure_matrices-1", "figure_matrices-2"})}}};
    const QDir dir(folder);
    fixtures::writeFile(dir.filePath("pack.json"), fixtures::dump(pack));
    fixtures::writeFile(dir.filePath("items.json"), fixtures::dump(items));
    // The sizes of the largest shipped layouts: 120-point matrix cells and choices, a 320-point stem.
    Json images = Json::object();
    const QList<QColor> colours{QColor(220, 40, 40), QColor(40, 80, 220), QColor(40, 170, 70),
                                QColor(240, 180, 40), QColor(160, 60, 200)};
    int n = 0;
    for (const char* id : {"A", "B", "C", "D", "E"}) {
        images[std::string("obj/") + id + ".svg"] = {120, 120};
        fixtures::writeFile(dir.filePath(QStringLiteral("obj/%1.png").arg(QLatin1String(id))),
                            fixtures::discPicture(colours.at(n++)));
    }
    images["fig/tall-stem.svg"] = {320, 320};
    fixtures::writeFile(dir.filePath("fig/tall-stem.png"), fixtures::discPicture(QColor(40, 170, 170), 640, 640));
    fixtures::writeFile(dir.filePath("images.json"), fixtures::dump(images));
    fixtures::writeFile(dir.filePath(".version"), "1");
}

} // namespace

/** What the QML cases may arrange; every call finishes before it returns. */
class Fixture : public QObject {
    Q_OBJECT

public:
    explicit Fixture(AppState& state) : m_state(state) {}

    /** A household of one child in the grade; "K" practises without reading. */
    Q_INVOKABLE void childIn(const QString& grade) { onlyChildIn(m_state, grade); }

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
        for (const char* grade : {"K", "3"}) {
            const QString slug = PackLibrary::slugFor("cogat", QString::fromLatin1(grade));
            writeFitPack(QDir(installed).filePath(slug), slug, QLatin1String(grade) != QLatin1String("K"));
        }
        openState(installed);
        m_state->setReadAloudOn(false);
        m_fixture = std::make_unique<Fixture>(*m_state);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_feedback_fit, Setup)

#include "tst_feedback_fit.moc"
