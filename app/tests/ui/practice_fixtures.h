// SPDX-License-Identifier: GPL-3.0-or-later
// A household with one child and a small practice pack, for the practice round's tests.
#pragma once

#include "../content/library_fixture.h"
#include "../fakes/fake_platform.h"
#include "app_state.h"

#include <QTemporaryDir>

namespace fixtures {

/** One section of a practice pack: its key, its size and its items' difficulties, in turn. */
struct PracticeSection {
    QString key;
    // Zero gives a section that is listed in the pack but holds no items.
    int size = 0;
    // Used in rotation: seven items with the default list get 1, 2, 3, 4, 5, 1, 2. The list must
    // not be empty, since its size is the divisor when an item picks its entry.
    QList<int> difficulties{1, 2, 3, 4, 5};
};

// Numbers start at 0 and are padded to two digits, so key "verbal" and 3 give "verbal-03". From
// 100 on the id simply grows longer.
inline QString practiceItemId(const QString& key, int i)
{
    return QStringLiteral("%1-%2").arg(key).arg(i, 2, 10, QLatin1Char('0'));
}

/**
 * A pack folder for `slug` with text questions of four choices. Item i answers "A" and explains
 * itself with "The answer is A because {key} {i}.".
 */
inline void writePracticePack(const QString& folder, const QString& slug, bool reader,
                              const QList<PracticeSection>& sections)
{
    Json pack{{"slug", slug.toStdString()}, {"title", "Practice"}, {"grade", "1"}, {"reader", reader},
              {"sections", Json::array()}};
    // Items of all sections go into this one flat list, while each section keeps only ids. The
    // shared id is the link between the two files, so section keys must differ or ids would
    // repeat.
    Json items = Json::array();
    for (const PracticeSection& section : sections) {
        Json ids = Json::array();
        for (int i = 0; i < section.size; ++i) {
            const QString id = practiceItemId(section.key, i);
            ids.push_back(id.toStdString());
            Json choices = Json::array();
            for (const char* letter : {"A", "B", "C", "D"})
                choices.push_back(Json{{"id", letter}, {"text", std::string("word ") + letter}});
            // The right answer is "A" for every item, so a test can answer correctly or wrongly
            // without looking the item up.
            items.push_back(Json{
                {"id", id.toStdString()},
                {"level", "7"},
                {"subtest", section.key.toStdString()},
                {"difficulty", section.difficulties.at(i % section.difficulties.size())},
                {"stem", Json{{"text", "Which word fits?"}}},
                {"choices", choices},
                {"answer", "A"},
                {"explanation", Json{{"text", QStringLiteral("The answer is A because %1 %2.")
                                                  .arg(section.key)
                                                  .arg(i)
                                                  .toStdString()}}}});
        }
        pack["sections"].push_back(Json{{"key", section.key.toStdString()},
                                        {"name", ("Section " + section.key).toStdString()},
                                        {"battery", "verbal"},
                                        {"directions", "Pick the word that fits best."},
                                        {"measures", "Words"},
                                        {"items", ids}});
    }
    const QDir dir(folder);
    writeFile(dir.filePath("pack.json"), dump(pack));
    writeFile(dir.filePath("items.json"), dump(items));
    // The questions are text only, so there are no picture sizes to list.
    writeFile(dir.filePath("images.json"), "{}");
    writeFile(dir.filePath(".version"), "1");
}

/** A real application state over fakes with one child of a grade whose pack is installed. */
class PracticeHousehold {
public:
    // The steps build on each other: the pack is on disk before the library opens its folder, and
    // the child is saved before the household is loaded and the child chosen. Each task is waited
    // for, so a test starts with a settled state.
    PracticeHousehold(const QString& grade, bool reader, const QList<PracticeSection>& sections)
    {
        // The test name here and in the child's profile below must stay the same, along with the
        // grade, or the child would need a set other than the installed one.
        m_slug = quorla::PackLibrary::slugFor(QStringLiteral("cogat"), grade);
        const QString installed = m_dir.filePath("installed");
        writePracticePack(QDir(installed).filePath(m_slug), m_slug, reader, sections);
        auto library = quorla::waitForTask(
            quorla::PackLibrary::open(QStringLiteral(":"), std::nullopt, installed, optionsFor(deadBase())));
        auto store = quorla::waitForTask(quorla::LocalStore::open(platform.preferences, std::nullopt));
        // The state takes over the library and the store; from here on they are reached through
        // it.
        state = std::make_unique<quorla::AppState>(
            std::move(library), std::move(store), nullptr,
            std::make_unique<quorla::AppUpdates>(std::make_unique<quorla::FakeUpdater>()), platform.services());
        // This hands out a plain pointer while the household keeps ownership, so the household has
        // to outlive whatever looks the state up this way.
        quorla::AppScope::setInstance(state.get());
        quorla::ChildProfile child;
        child.id = QStringLiteral("child-1");
        child.nickname = QStringLiteral("Ada");
        child.avatar = QStringLiteral("owl");
        child.grade = grade;
        child.test = QStringLiteral("cogat");
        // A fixed UTC time keeps the profile the same on every run and in every time zone.
        child.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        quorla::waitForTask(state->store().saveChild(child));
        quorla::waitForTask(state->loadHousehold());
        quorla::waitForTask(state->choose(child));
    }

    // Reads from the store anew on each call, so a test sees what was really saved. The id must
    // match the one given to the child in the constructor.
    [[nodiscard]] QList<quorla::Attempt> stored() const
    {
        return quorla::waitForTask(state->store().attempts(QStringLiteral("child-1")));
    }

    // Declared before the state, which is built from its services, so it is destroyed after it.
    quorla::FakePlatform platform;
    std::unique_ptr<quorla::AppState> state;

private:
    QTemporaryDir m_dir;
    QString m_slug;
};

} // namespace fixtures
