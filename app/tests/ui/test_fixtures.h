// SPDX-License-Identifier: GPL-3.0-or-later
// A household with one child and a small pack of any test, with batteries and a time per section,
// for the practice tests' cases.
#pragma once

#include "../content/library_fixture.h"
#include "../fakes/fake_platform.h"
#include "app_state.h"

#include <QTemporaryDir>

namespace fixtures {

/** One section of a test pack: its key, battery and number of items. */
struct TestSection {
    // Prefixes the item ids and serves as their subtest, so two sections with the same key would
    // produce the same ids.
    QString key;
    QString battery;
    int size = 0;
};

/**
 * A pack folder for `slug` with text questions of four choices, each answering "A" and
 * explaining itself with "Because {item id}.". Items are "{key}-{nn}".
 */
inline void writeTestPack(const QString& folder, const QString& slug, bool reader,
                          std::optional<int> minutesPerSection, const QList<TestSection>& sections)
{
    Json pack{{"slug", slug.toStdString()}, {"title", "Practice"}, {"grade", "1"}, {"reader", reader},
              {"sections", Json::array()}};
    // The key is left out altogether when no minutes are given, instead of being written as null.
    if (minutesPerSection)
        pack["minutesPerSection"] = *minutesPerSection;
    // One flat list for all sections: the questions go to items.json, while a section in pack.json
    // lists only their ids.
    Json items = Json::array();
    for (const TestSection& section : sections) {
        // An explicit array, because a default Json is null and a section of size 0 would then be
        // written as null instead of [].
        Json ids = Json::array();
        for (int i = 0; i < section.size; ++i) {
            // Numbers start at 0 and are padded to two digits, so the fourth item of a section
            // "verbal" is "verbal-03"; from 100 on they take three digits.
            const std::string id = QStringLiteral("%1-%2").arg(section.key).arg(i, 2, 10, QLatin1Char('0')).toStdString();
            ids.push_back(id);
            Json choices = Json::array();
            for (const char* letter : {"A", "B", "C", "D"})
                choices.push_back(Json{{"id", letter}, {"text", std::string("word ") + letter}});
            // The difficulty runs from 1 to 5 and starts again: item 4 gets 5, item 5 gets 1.
            items.push_back(Json{{"id", id},
                                 {"level", "7"},
                                 {"subtest", section.key.toStdString()},
                                 {"difficulty", 1 + i % 5},
                                 {"stem", Json{{"text", "Which word fits?"}}},
                                 {"choices", choices},
                                 {"answer", "A"},
                                 {"explanation", Json{{"text", "Because " + id + "."}}}});
        }
        pack["sections"].push_back(Json{{"key", section.key.toStdString()},
                                        {"name", ("Section " + section.key).toStdString()},
                                        {"battery", section.battery.toStdString()},
                                        {"directions", "Pick the word that fits best."},
                                        {"measures", "Words"},
                                        {"items", ids}});
    }
    const QDir dir(folder);
    writeFile(dir.filePath("pack.json"), dump(pack));
    writeFile(dir.filePath("items.json"), dump(items));
    writeFile(dir.filePath("images.json"), "{}");
    writeFile(dir.filePath(".version"), "1");
}

/** A real application state over fakes with one child whose test and grade's pack is installed. */
class TestHousehold {
public:
    TestHousehold(const QString& test, const QString& grade, bool reader, std::optional<int> minutesPerSection,
                  const QList<TestSection>& sections)
    {
        slug = quorla::PackLibrary::slugFor(test, grade);
        const QString installed = m_dir.filePath("installed");
        // The pack has to be on disk before the library is opened on this folder. The slug names
        // the folder and is also written into pack.json, so both agree.
        writeTestPack(QDir(installed).filePath(slug), slug, reader, minutesPerSection, sections);
        auto library = quorla::waitForTask(
            quorla::PackLibrary::open(QStringLiteral(":"), std::nullopt, installed, optionsFor(deadBase())));
        auto store = quorla::waitForTask(quorla::LocalStore::open(platform.preferences, std::nullopt));
        state = std::make_unique<quorla::AppState>(
            std::move(library), std::move(store), nullptr,
            std::make_unique<quorla::AppUpdates>(std::make_unique<quorla::FakeUpdater>()), platform.services());
        quorla::AppScope::setInstance(state.get());
        quorla::ChildProfile child;
        child.id = childId;
        child.nickname = QStringLiteral("Ada");
        child.avatar = QStringLiteral("owl");
        child.grade = grade;
        child.test = test;
        child.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        // Saved first, then loaded, then chosen, so that loading finds the child in the store.
        // Each task is waited for before the next one starts.
        quorla::waitForTask(state->store().saveChild(child));
        quorla::waitForTask(state->loadHousehold());
        quorla::waitForTask(state->choose(child));
    }

    // Asks the store afresh on every call and waits for the answer, so a test sees what has been
    // saved rather than what a screen holds.
    [[nodiscard]] QList<quorla::Attempt> attempts() const
    {
        return quorla::waitForTask(state->store().attempts(childId));
    }
    [[nodiscard]] QList<quorla::TestResult> results() const
    {
        return quorla::waitForTask(state->store().testResults(childId));
    }

    // The constructor saves the child under this id, and attempts() and results() query with it.
    const QString childId = QStringLiteral("child-1");
    QString slug;
    // Declared before the state, so it is destroyed after it: the state is built on its services
    // and the store on its preferences.
    quorla::FakePlatform platform;
    std::unique_ptr<quorla::AppState> state;

private:
    QTemporaryDir m_dir;
};

} // namespace fixtures
