// SPDX-License-Identifier: GPL-3.0-or-later
// A real application state over a temporary installed folder, a memory store and a content server
// address, with helpers that write small packs and store answers and practice tests.
#pragma once

#include "../content/library_fixture.h"
#include "../content/pack_fixtures.h"
#include "../core/core_fixtures.h"
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "app_state.h"

#include <QTemporaryDir>

namespace fixtures {

/** One section of a fixture pack: key, name, battery; its items are "{key}-1" (difficulty 1) and "{key}-2" (5). */
struct SectionSpec {
    const char* key;
    const char* name;
    const char* battery;
};

/** A pack folder with these sections, two text items each. */
inline void writeSectionsPack(const QString& folder, const QString& slug, const QList<SectionSpec>& sections)
{
    Json list = Json::array();
    Json items = Json::array();
    for (const SectionSpec& section : sections) {
        Json ids = Json::array();
        for (int n = 1; n <= 2; ++n) {
            const std::string id = std::string(section.key) + "-" + std::to_string(n);
            ids.push_back(id);
            items.push_back(Json{{"id", id}, {"level", "5/6"}, {"subtest", section.key}, {"difficulty", n == 1 ? 1 : 5},
                                 {"choices", Json::array({Json{{"id", "A"}, {"text", "one"}},
                                                          Json{{"id", "B"}, {"text", "two"}}})},
                                 {"answer", "A"}});
        }
        list.push_back(Json{{"key", section.key}, {"name", section.name}, {"battery", section.battery},
                            {"directions", "Listen."}, {"measures", "Thinking"}, {"items", ids}});
    }
    Json pack{{"slug", slug.toStdString()}, {"title", "CogAT® Level 5/6"}, {"grade", "Kindergarten"},
              {"reader", false}, {"draft", false}, {"sections", list}};
    const QDir dir(folder);
    writeFile(dir.filePath("pack.json"), dump(pack));
    writeFile(dir.filePath("items.json"), dump(items));
    writeFile(dir.filePath("images.json"), "{}");
    writeFile(dir.filePath(".version"), "1");
}

inline quorla::ChildProfile childNamed(const QString& id, const QString& nickname, const QString& test,
                                       const QString& grade)
{
    quorla::ChildProfile child;
    child.id = id;
    child.nickname = nickname;
    child.avatar = QStringLiteral("fox");
    child.grade = grade;
    child.test = test;
    child.createdAt = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    return child;
}

/** The state and its folder; `now` is the state's clock. */
class ReportFixture {
public:
    ReportFixture() { m_platform = std::make_unique<quorla::FakePlatform>(); }
    ~ReportFixture() { state.reset(); }

    std::unique_ptr<quorla::AppState> state;
    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(17, 0));

    [[nodiscard]] QString installed() const { return m_dir.filePath(QStringLiteral("installed")); }
    /** The save and open dialogs the state's services answer with. */
    [[nodiscard]] quorla::FakeFileDialogs& dialogs() const { return m_platform->fileDialogs; }

    /** A state over the installed folder as it is and these children, with the content server at `base`. */
    void build(const QList<quorla::ChildProfile>& children, const QUrl& base = deadBase())
    {
        state.reset();
        auto library = quorla::fixtures::run(
            quorla::PackLibrary::open(QStringLiteral(":"), std::nullopt, installed(), optionsFor(base)));
        auto store = quorla::fixtures::run(quorla::LocalStore::open(m_platform->preferences, std::nullopt));
        state = std::make_unique<quorla::AppState>(
            std::move(library), std::move(store), nullptr,
            std::make_unique<quorla::AppUpdates>(std::make_unique<quorla::FakeUpdater>()), m_platform->services());
        state->setClock([this] { return now; });
        for (const quorla::ChildProfile& child : children)
            quorla::fixtures::run(state->store().saveChild(child));
        quorla::fixtures::run(state->loadHousehold());
    }

    void install(const QString& slug, const QList<SectionSpec>& sections)
    {
        writeSectionsPack(QDir(installed()).filePath(slug), slug, sections);
    }

    /** `count` answers in the section's first item, the first `right` of them right, one second apart. */
    void answer(const QString& childId, const QString& slug, const QString& section, int count, int right,
                const QDateTime& at, const QString& item = {})
    {
        QList<quorla::Attempt> answers;
        for (int i = 0; i < count; ++i) {
            quorla::Attempt attempt;
            attempt.id = quorla::newId();
            attempt.childId = childId;
            attempt.pack = slug;
            attempt.itemId = item.isEmpty() ? section + QStringLiteral("-1") : item;
            attempt.section = section;
            attempt.chosen = QStringLiteral("A");
            attempt.correct = i < right;
            attempt.ms = 20000;
            attempt.answeredAt = at.addSecs(-i).toUTC();
            answers.append(attempt);
        }
        quorla::fixtures::run(state->store().addAttempts(answers));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<quorla::FakePlatform> m_platform;
};

} // namespace fixtures
