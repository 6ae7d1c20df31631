// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen's words and figures over a real application state, a small installed pack and,
// for the missing-pack view, a real content server on 127.0.0.1.
#include "../content/library_fixture.h"
#include "../content/pack_fixtures.h"
#include "../core/core_fixtures.h"
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "app_state.h"
#include "home/child_card.h"
#include "home/home_screen.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace quorla;
using namespace quorla::fixtures;
using namespace ::fixtures;

namespace {

// Local time, set exactly on the hour at which the greeting turns to evening. Answers dated a
// minute and a few seconds earlier still fall on 10 March, so they count as today's.
const QDateTime fixedNow(QDate(2026, 3, 10), QTime(17, 0));

/** One section of a fixture pack: key, name, battery; its items are "{key}-1" and "{key}-2". */
struct SectionSpec {
    // Plain pointers that own nothing. The specs in this file are built from string literals,
    // which live as long as the program.
    const char* key;
    const char* name;
    const char* battery;
};

// The order matters. It becomes the pack's order, which settles ties for "Next up" and gives each
// card its colour number, and `nextUp` matches its answer counts to these sections by index. There
// is one section for each of the three batteries.
const QList<SectionSpec> threeSections{
    {"picture_analogies", "Picture Analogies", "verbal"},
    {"number_series", "Number Series", "quantitative"},
    {"paper_folding", "Paper Folding", "nonverbal"},
};

/** A pack folder with these sections, two text items each. */
void writeSectionsPack(const QString& folder, const QString& slug, const QList<SectionSpec>& sections,
                       bool reader = false, bool draft = false)
{
    // Two arrays grow side by side: `items` holds the questions of the whole pack, while each
    // entry of `list` names its own questions by id. An id must therefore be the same in both, and
    // that is why it is built once per question.
    Json list = Json::array();
    Json items = Json::array();
    for (const SectionSpec& section : sections) {
        Json ids = Json::array();
        for (int n = 1; n <= 2; ++n) {
            const std::string id = std::string(section.key) + "-" + std::to_string(n);
            ids.push_back(id);
            items.push_back(Json{{"id", id}, {"level", "5/6"}, {"subtest", section.key},
                                 {"choices", Json::array({Json{{"id", "A"}, {"text", "one"}},
                                                          Json{{"id", "B"}, {"text", "two"}}})},
                                 {"answer", "A"}});
        }
        list.push_back(Json{{"key", section.key}, {"name", section.name}, {"battery", section.battery},
                            {"directions", "Listen."}, {"measures", "Thinking"}, {"items", ids}});
    }
    // Title and grade reach the screen as they stand: joined by a dot they make the "CogAT® Level
    // 5/6 · Kindergarten" that `noAnswersYet` expects.
    Json pack{{"slug", slug.toStdString()}, {"title", "CogAT® Level 5/6"}, {"grade", "Kindergarten"},
              {"reader", reader}, {"draft", draft}, {"sections", list}};
    const QDir dir(folder);
    writeFile(dir.filePath("pack.json"), dump(pack));
    writeFile(dir.filePath("items.json"), dump(items));
    // An empty object is enough here, because the choices are text and no item names a picture.
    writeFile(dir.filePath("images.json"), "{}");
    writeFile(dir.filePath(".version"), "1");
}

} // namespace

// Each test works on a fresh folder, platform and state. `init` makes the folder, the platform and
// an unsaved child; `chooseAda` writes the pack, builds the state and chooses the child; the test
// then creates a controller over `m_state` and compares its words. Controllers take a raw pointer
// to the state, so they have to be created after the last `build` and must not be used after
// another one.
class TestHomeScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Has to outlive `m_state`, which is built from its preferences and services. Keep it declared
    // before the state, so that it is destroyed after it.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<AppState> m_state;
    // The state's clock reads this field on each call, so a test can move time by assigning to it,
    // before or after the state is built.
    QDateTime m_now = fixedNow;
    QString m_slug;
    ChildProfile m_child;

    // One path for the whole test, so a pack written here before `build` is found by the library
    // that `build` opens.
    [[nodiscard]] QString installed() const { return m_dir->filePath("installed"); }

    /** A state over an empty store and the installed folder as it is, with the content server at `base`. */
    void build(const QUrl& base)
    {
        // The old state goes first, so that two states never share the same preferences and
        // installed folder.
        m_state.reset();
        auto library = run(PackLibrary::open(QStringLiteral(":"), std::nullopt, installed(), optionsFor(base)));
        auto store = run(LocalStore::open(m_platform->preferences, std::nullopt));
        m_state = std::make_unique<AppState>(std::move(library), std::move(store), nullptr,
                                             std::make_unique<AppUpdates>(std::make_unique<FakeUpdater>()),
                                             m_platform->services());
        // Set before the household is loaded, so that loading already runs on the test's time. The
        // lambda holds `this`, which is sound because the state is a member and cannot outlive the
        // test object.
        m_state->setClock([this] { return m_now; });
        run(m_state->loadHousehold());
    }

    /** The kindergarten child Ada, chosen, with the pack installed first unless told otherwise. */
    void chooseAda(const QList<SectionSpec>& sections = threeSections, bool reader = false, bool draft = false,
                   bool withPack = true)
    {
        // The pack has to be on disk before `build`, which opens the library over the installed
        // folder.
        if (withPack)
            writeSectionsPack(QDir(installed()).filePath(m_slug), m_slug, sections, reader, draft);
        // No content server stands behind this address. Tests that need one call `build` again
        // with the server's own address and then choose the child again.
        build(deadBase());
        run(m_state->store().saveChild(m_child));
        run(m_state->loadHousehold());
        run(m_state->choose(m_child));
    }

    /** Stored answers, then the child chosen again so that the state reads them. */
    void addAnswers(const QString& section, int count, int right, const QDateTime& at)
    {
        // Answers are dated backwards from `at`, one second apart, and the first `right` of them
        // are correct, so the correct ones are the newest. With a count of 8 and 5 right, answers
        // 0 to 4 are right and dated `at` to 4 seconds before, and answers 5 to 7 are wrong and
        // dated 5 to 7 seconds before. All of them name the section's first question and choice
        // "A"; the figures the tests expect follow `correct`, not the letter.
        QList<Attempt> answers;
        for (int i = 0; i < count; ++i) {
            Attempt attempt;
            attempt.id = newId();
            attempt.childId = m_child.id;
            attempt.pack = m_slug;
            attempt.itemId = section + QStringLiteral("-1");
            attempt.section = section;
            attempt.chosen = QStringLiteral("A");
            attempt.correct = i < right;
            attempt.answeredAt = at.addSecs(-i).toUTC();
            answers.append(attempt);
        }
        // Written straight to the store, past the state, which is why the child has to be chosen
        // again on the next line.
        run(m_state->store().addAttempts(answers));
        run(m_state->choose(m_child));
    }

    // The card with this key, or an empty map when there is none. An empty map reads as "", 0 and
    // false, so a check against zero proves something only next to a check of a text such as the
    // status.
    [[nodiscard]] static QVariantMap section(const HomeController& home, const QString& key)
    {
        for (const QVariant& entry : home.sections()) {
            const QVariantMap map = entry.toMap();
            if (map.value("key").toString() == key)
                return map;
        }
        return {};
    }

    // Keeps the order of the cards, so comparing the result checks their places as well as which
    // ones are shown.
    [[nodiscard]] static QStringList actionKeys(const HomeController& home)
    {
        QStringList keys;
        for (const QVariant& entry : home.actions())
            keys.append(entry.toMap().value("key").toString());
        return keys;
    }

private Q_SLOTS:
    /** Children's rows stay put for a list of cards: appended children come in, others reset. */
    void childRowsKeepTheirPlaces()
    {
        // Both spies are attached before the first update, so filling the empty list counts as the
        // first insertion. The second update brings the same ids and must signal nothing; the
        // third adds two ids at the end and is the second insertion.
        ChildRows rows;
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        rows.update({QStringLiteral("a"), QStringLiteral("b")});
        rows.update({QStringLiteral("a"), QStringLiteral("b")});
        rows.update({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        QCOMPARE(inserted.size(), 2);
        // The arguments of `rowsInserted` are parent, first row and last row. Going from two rows
        // to four inserts rows 2 to 3.
        QCOMPARE(inserted.at(1).at(1).toInt(), 2);
        QCOMPARE(inserted.at(1).at(2).toInt(), 3);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(rows.rowCount(), 4);
        QCOMPARE(rows.data(rows.index(2), ChildRows::childIdRole).toString(), QStringLiteral("c"));
        // A child removed, or the order changed: the rows are read again.
        rows.update({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")});
        // Taking out "b" is not an addition at the end, so it must arrive as one reset, with the
        // insertion count still at 2.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(rows.data(rows.index(1), ChildRows::childIdRole).toString(), QStringLiteral("c"));
        QCOMPARE(rows.roleNames().value(ChildRows::childIdRole), QByteArrayLiteral("childId"));
    }

    // Qt Test runs this once, before the first test. Test mode points the standard paths away from
    // the user's real settings and data, so it has to be on before any state is built.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("K"));
    }

    // Qt Test runs this before each test and again before each row of a data table, so rows cannot
    // see each other's answers. The clock is put back too, because some tests move it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_platform = std::make_unique<FakePlatform>();
        m_now = fixedNow;
        m_child = ChildProfile{};
        m_child.id = QStringLiteral("c1");
        m_child.nickname = QStringLiteral("Ada");
        m_child.avatar = QStringLiteral("fox");
        m_child.grade = QStringLiteral("K");
        m_child.test = QStringLiteral("cogat");
        m_child.createdAt = fixedNow.toUTC();
    }

    void cleanup()
    {
        // The state goes before the platform whose services it was given, and the folder goes
        // last, removed from disk with its `QTemporaryDir`. This also runs after a test that
        // failed halfway.
        m_state.reset();
        m_platform.reset();
        m_dir.reset();
    }

    // The rows sit on both sides of each change: afternoon begins at 12:00 and evening at 17:00,
    // and midnight already counts as morning.
    void greetingByHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("midnight") << QTime(0, 0) << "Good morning";
        QTest::newRow("11:59") << QTime(11, 59) << "Good morning";
        QTest::newRow("12:00") << QTime(12, 0) << "Good afternoon";
        QTest::newRow("16:59") << QTime(16, 59) << "Good afternoon";
        QTest::newRow("17:00") << QTime(17, 0) << "Good evening";
        QTest::newRow("23:59") << QTime(23, 59) << "Good evening";
    }
    void greetingByHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, greeting);
        // Only the time of day changes; the date stays that of `fixedNow`. It is set before the
        // home is created, so the greeting is worked out from the new hour.
        m_now = QDateTime(fixedNow.date(), time);
        chooseAda();
        const HomeController home(m_state.get());
        QCOMPARE(home.greeting(), greeting);
        QCOMPARE(home.hello(), QStringLiteral("Hi, Ada!"));
        QCOMPARE(home.nickname(), QStringLiteral("Ada"));
        QCOMPARE(home.avatar(), QStringLiteral("fox"));
    }

    void streakPill_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("none") << 0 << "Start!" << "Start a streak today!";
        QTest::newRow("one day") << 1 << "1" << "1 day";
        QTest::newRow("five days") << 5 << "5" << "5 days in a row";
    }
    void streakPill()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        chooseAda();
        // One answer a day, counting back from today at 16:59. Five days give 10, 9, 8, 7 and 6
        // March without a gap; zero days store nothing, which is the "Start!" case.
        for (int day = 0; day < days; ++day)
            addAnswers(QStringLiteral("picture_analogies"), 1, 1, fixedNow.addDays(-day).addSecs(-60));
        const HomeController home(m_state.get());
        QCOMPARE(home.streakText(), text);
        QCOMPARE(home.streakTooltip(), tooltip);
    }

    void todayRing_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("done");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("label");
        QTest::newRow("none yet") << 0 << false << 0.0 << "6 more to go" << "Today's goal: 0 of 6";
        QTest::newRow("4 of 6") << 4 << false << 4.0 / 6.0 << "2 more to go" << "Today's goal: 4 of 6";
        QTest::newRow("6 of 6") << 6 << true << 1.0 << "Done!" << "Today's goal done";
        // Nine answers against a goal of six would be 1.5, but the ring must stop at 1.0.
        QTest::newRow("beyond the goal") << 9 << true << 1.0 << "Done!" << "Today's goal done";
    }
    void todayRing()
    {
        QFETCH(int, answers);
        QFETCH(bool, done);
        QFETCH(double, progress);
        QFETCH(QString, line);
        QFETCH(QString, label);
        chooseAda();
        // Yesterday's answers count for the streak, not for today's goal.
        addAnswers(QStringLiteral("number_series"), 3, 3, fixedNow.addDays(-1));
        // Only one of today's answers is right, whatever their number, which shows that the goal
        // counts answers and not right answers: in the "4 of 6" row three of the four are wrong.
        if (answers > 0)
            addAnswers(QStringLiteral("picture_analogies"), answers, 1, fixedNow.addSecs(-60));
        const HomeController home(m_state.get());
        QCOMPARE(home.answeredToday(), answers);
        QCOMPARE(home.goal(), 6);
        QCOMPARE(home.goalDone(), done);
        QCOMPARE(home.goalProgress(), progress);
        QCOMPARE(home.goalOf(), QStringLiteral("of 6"));
        QCOMPARE(home.goalLine(), line);
        QCOMPARE(home.goalLabel(), label);
        QCOMPARE(home.goalCaption(), QStringLiteral("TODAY'S GOAL"));
    }

    void noAnswersYet()
    {
        chooseAda();
        const HomeController home(m_state.get());
        QVERIFY(home.hasPack());
        // With nothing answered the line is empty and does not say "0% right", which is kept for a
        // child who has answered and got everything wrong.
        QVERIFY(home.rightSoFar().isEmpty());
        QCOMPARE(home.sections().size(), 3);
        for (const QVariant& entry : home.sections()) {
            const QVariantMap card = entry.toMap();
            QCOMPARE(card.value("status").toString(), QStringLiteral("Not started"));
            QVERIFY(!card.value("started").toBool());
        }
        // All three sections stand at zero answers, so the tie goes to the first in the pack.
        QCOMPARE(home.nextKey(), QStringLiteral("picture_analogies"));
        // The same words come in two forms, one with bold markup for display and one plain.
        QCOMPARE(home.nextText(), QStringLiteral("Next up: <b>Picture Analogies</b>"));
        QCOMPARE(home.nextPlain(), QStringLiteral("Next up: Picture Analogies"));
        QCOMPARE(actionKeys(home), QStringList{"practice-test"});
        QCOMPARE(home.heading(), QStringLiteral("Pick a skill"));
        QCOMPARE(home.packLine(), QStringLiteral("CogAT® Level 5/6 · Kindergarten"));
        QVERIFY(!home.draft());
    }

    // The counts stand in the order of `threeSections`. The section with the fewest answers is
    // next, and the earlier one wins a tie: with 2, 1, 1 the second and third are level, so the
    // second is chosen.
    void nextUp_data()
    {
        QTest::addColumn<QList<int>>("answered");
        QTest::addColumn<QString>("next");
        QTest::newRow("A 3, B 0, C 0") << QList<int>{3, 0, 0} << "number_series";
        QTest::newRow("fewest last") << QList<int>{2, 3, 1} << "paper_folding";
        QTest::newRow("tie keeps pack order") << QList<int>{2, 1, 1} << "number_series";
        QTest::newRow("all equal") << QList<int>{1, 1, 1} << "picture_analogies";
    }
    void nextUp()
    {
        QFETCH(QList<int>, answered);
        QFETCH(QString, next);
        chooseAda();
        // The answers are two days old and all wrong, so the choice is shown to rest on how many
        // were given, not on today's answers or on right ones.
        for (qsizetype i = 0; i < answered.size(); ++i) {
            if (answered[i] > 0)
                addAnswers(QString::fromLatin1(threeSections[i].key), answered[i], 0, fixedNow.addDays(-2));
        }
        const HomeController home(m_state.get());
        QCOMPARE(home.nextKey(), next);
    }

    void packWithoutSections()
    {
        // A pack that is installed but holds no sections is not a missing pack: the home still
        // shows, with no cards and nothing next.
        chooseAda({});
        const HomeController home(m_state.get());
        QVERIFY(home.hasPack());
        QVERIFY(!home.hasNext());
        QCOMPARE(home.nextText(), QStringLiteral("All tried"));
        QVERIFY(home.sections().isEmpty());
    }

    // Halves round up. 12.5 and 62.5 are both there because rounding to the even neighbour would
    // give 12 and 62 in place of 13 and 63. Nothing answered gives 0 and must not divide by zero.
    void percentRounding_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing answered") << 0 << 0 << 0;
        QTest::newRow("1 of 8 is 12.5") << 1 << 8 << 13;
        QTest::newRow("5 of 8 is 62.5") << 5 << 8 << 63;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("all") << 7 << 7 << 100;
    }
    void percentRounding()
    {
        QFETCH(int, right);
        QFETCH(int, answered);
        QFETCH(int, percent);
        QCOMPARE(percentRight(right, answered), percent);
    }

    void sectionCardsAndRightSoFar()
    {
        chooseAda();
        // 5 right of 8 is 62.5%, shown as 63%. Over both sections it is 5 of 16, or 31.25%, shown
        // as 31%: the total is worked out from the answers, not as the mean of the rounded section
        // figures, which would be 31.5.
        addAnswers(QStringLiteral("number_series"), 8, 5, fixedNow.addDays(-1));
        addAnswers(QStringLiteral("paper_folding"), 8, 0, fixedNow.addDays(-1));
        const HomeController home(m_state.get());
        // 5 right of 16.
        QCOMPARE(home.rightSoFar(), QStringLiteral("31% right so far"));

        const QVariantMap series = section(home, "number_series");
        QCOMPARE(series.value("objectName").toString(), QStringLiteral("section-number_series"));
        QCOMPARE(series.value("name").toString(), QStringLiteral("Number Series"));
        QCOMPARE(series.value("status").toString(), QStringLiteral("8 answered · 63% right"));
        QVERIFY(series.value("started").toBool());
        // The bar follows the rounded percentage, so it is 0.63 and not 0.625.
        QCOMPARE(series.value("progress").toDouble(), 0.63);
        // The card's place in the pack, counted from 0.
        QCOMPARE(series.value("colour").toInt(), 1);

        const QVariantMap folding = section(home, "paper_folding");
        QCOMPARE(folding.value("status").toString(), QStringLiteral("8 answered · 0% right"));
        // No right answers is still started: what separates this card from "Not started" is having
        // answers, not having right ones.
        QVERIFY(folding.value("started").toBool());
        QCOMPARE(folding.value("progress").toDouble(), 0.0);

        QCOMPARE(section(home, "picture_analogies").value("status").toString(), QStringLiteral("Not started"));
        // Answers of another pack count nowhere on this home.
        Attempt elsewhere;
        // Same child and same section key as on this home, so the pack is what keeps this answer
        // out.
        elsewhere.id = newId();
        elsewhere.childId = m_child.id;
        elsewhere.pack = QStringLiteral("cogat-l7");
        elsewhere.itemId = QStringLiteral("x");
        elsewhere.section = QStringLiteral("picture_analogies");
        elsewhere.answeredAt = fixedNow.addDays(-1).toUTC();
        run(m_state->store().addAttempt(elsewhere));
        run(m_state->choose(m_child));
        const HomeController again(m_state.get());
        QCOMPARE(section(again, "picture_analogies").value("status").toString(), QStringLiteral("Not started"));
        QCOMPARE(again.rightSoFar(), QStringLiteral("31% right so far"));
    }

    void actionCardsFollowMistakesAndSaves()
    {
        chooseAda();
        // Created before any answer is recorded and kept to the end, so each later check shows
        // that a living home follows the state without being built again.
        const HomeController home(m_state.get());
        QSignalSpy changed(&home, &HomeController::changed);
        // The practice test is always offered, first.
        QCOMPARE(actionKeys(home), QStringList{"practice-test"});
        const QVariantMap test = home.actions().first().toMap();
        QCOMPARE(test.value("kind").toString(), QStringLiteral("test"));
        QCOMPARE(test.value("title").toString(), QStringLiteral("Practice test"));
        QCOMPARE(test.value("subtitle").toString(), QStringLiteral("Like test day"));
        QCOMPARE(test.value("icon").toString(), QStringLiteral("timer"));
        QCOMPARE(test.value("colour").toInt(), 0);

        run(m_state->record(QStringLiteral("B"), false, QStringLiteral("number_series-1"),
                            QStringLiteral("number_series"), std::chrono::seconds(4)));
        QCOMPARE(actionKeys(home), (QStringList{"practice-test", "my-mistakes"}));
        const QVariantMap mistakes = home.actions().at(1).toMap();
        QCOMPARE(mistakes.value("kind").toString(), QStringLiteral("mistakes"));
        QCOMPARE(mistakes.value("title").toString(), QStringLiteral("My mistakes"));
        QCOMPARE(mistakes.value("subtitle").toString(), QStringLiteral("1 to try again"));
        QCOMPARE(mistakes.value("icon").toString(), QStringLiteral("replay"));
        QCOMPARE(mistakes.value("colour").toInt(), 1);
        // At least one, because how many signals a single answer sets off is no part of the rule.
        QVERIFY(changed.count() >= 1);

        run(m_state->toggleSaved(QStringLiteral("paper_folding-2")));
        run(m_state->toggleSaved(QStringLiteral("paper_folding-1")));
        QCOMPARE(actionKeys(home), (QStringList{"practice-test", "my-mistakes", "saved-questions"}));
        const QVariantMap saved = home.actions().last().toMap();
        QCOMPARE(saved.value("kind").toString(), QStringLiteral("saved"));
        QCOMPARE(saved.value("title").toString(), QStringLiteral("Saved"));
        QCOMPARE(saved.value("subtitle").toString(), QStringLiteral("2 for later"));
        QCOMPARE(saved.value("icon").toString(), QStringLiteral("bookmark"));
        QCOMPARE(saved.value("colour").toInt(), 2);

        // Put right, the mistake goes; the saved questions stay.
        m_now = m_now.addSecs(60);
        // The clock was moved on by a minute first, so this right answer is dated after the wrong
        // one to the same question and is clearly the latest.
        run(m_state->record(QStringLiteral("A"), true, QStringLiteral("number_series-1"),
                            QStringLiteral("number_series"), std::chrono::seconds(3)));
        QCOMPARE(actionKeys(home), (QStringList{"practice-test", "saved-questions"}));
    }

    void quietWhileNothingShownChanges()
    {
        chooseAda();
        const HomeController home(m_state.get());
        // Attached only after the child is chosen and the home is built, so signals from the
        // setting up are not counted.
        QSignalSpy changed(&home, &HomeController::changed);
        m_state->setReadAloudOn(false);
        QCOMPARE(changed.count(), 0);
    }

    // A key with an icon of its own wins over the battery. An unknown key such as "riddles" falls
    // back to the icon of its battery, and an unknown battery falls back to "extension".
    void sectionIcons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QString>("icon");
        QTest::newRow("own icon") << "paper_folding" << "nonverbal" << "content_cut";
        QTest::newRow("own icon whatever the battery") << "word_letter_matrix" << "nonverbal" << "abc";
        QTest::newRow("designs laid together, not scissors") << "spatial_visualization" << "nonverbal" << "layers";
        QTest::newRow("verbal fallback") << "riddles" << "verbal" << "chat_bubble";
        QTest::newRow("quantitative fallback") << "riddles" << "quantitative" << "calculate";
        QTest::newRow("nonverbal fallback") << "riddles" << "nonverbal" << "category";
        QTest::newRow("unknown battery") << "riddles" << "spatial" << "extension";
    }
    void sectionIcons()
    {
        QFETCH(QString, key);
        QFETCH(QString, battery);
        QFETCH(QString, icon);
        QCOMPARE(sectionIcon(key, battery), icon);
    }

    void cardsCarryTheirIcons()
    {
        // One section for each way to an icon: its own, that of its battery, and the last resort
        // for a battery the app does not know. The odd one stands third, hence colour 2.
        chooseAda({{"figure_matrices", "Figure Matrices", "nonverbal"},
                   {"shape_stories", "Shape Stories", "nonverbal"},
                   {"odd_ones", "Odd Ones", "spatial"}});
        const HomeController home(m_state.get());
        QCOMPARE(section(home, "figure_matrices").value("icon").toString(), QStringLiteral("grid_view"));
        QCOMPARE(section(home, "shape_stories").value("icon").toString(), QStringLiteral("category"));
        QCOMPARE(section(home, "odd_ones").value("icon").toString(), QStringLiteral("extension"));
        QCOMPARE(section(home, "odd_ones").value("colour").toInt(), 2);
    }

    void draftAndReaderPacks()
    {
        chooseAda(threeSections, true, true);
        const HomeController home(m_state.get());
        QVERIFY(home.draft());
        QVERIFY(home.reader());
        QCOMPARE(home.draftText(), QStringLiteral("DRAFT content: questions not yet reviewed"));
    }

    // Colours repeat after three. In the light theme index 4 wraps to accent 1. In the dark theme
    // the index is first moved on by two: 0 gives tile 2, and 2 gives 4, which wraps to tile 1.
    void clayColours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        const QuorlaColors forest = QuorlaColors::forest();
        const QuorlaColors night = QuorlaColors::night();
        QTest::newRow("light 0") << 0 << false << forest.accents[0];
        QTest::newRow("light 4 wraps") << 4 << false << forest.accents[1];
        QTest::newRow("dark 0 is tile 2") << 0 << true << night.tiles[2];
        QTest::newRow("dark 2 is tile 4") << 2 << true << night.tiles[1];
    }
    void clayColours()
    {
        QFETCH(int, index);
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        const QuorlaColors colours = dark ? QuorlaColors::night() : QuorlaColors::forest();
        QCOMPARE(HomeController::clayColour(index, colours, dark), colour);
    }

    void leaveChoosesNoChild()
    {
        chooseAda();
        HomeController home(m_state.get());
        home.leave();
        // `leave` returns before the child is gone, so the check is repeated while the event loop
        // runs.
        QTRY_VERIFY(!m_state->hasChild());
    }

    // The missing pack: what shows depends on the catalogue and the server.

    void noPackWithoutCatalogueOrNetwork()
    {
        // The last argument leaves the installed folder without a pack, so the child is chosen but
        // there is nothing to practise.
        chooseAda(threeSections, false, false, false);
        QVERIFY(!m_state->hasPack());
        QVERIFY(!HomeController(m_state.get()).hasPack());
        NoPackController missing(m_state.get());
        QCOMPARE(missing.nickname(), QStringLiteral("Ada"));
        QCOMPARE(missing.state(), QStringLiteral("offline"));
        QCOMPARE(missing.icon(), QStringLiteral("wifi_off"));
        QCOMPARE(missing.message(), QStringLiteral("Connect to the internet to get practice for this test and grade."));
        // Still nobody answers.
        run(missing.retryNow());
        QCOMPARE(missing.state(), QStringLiteral("offline"));
        QVERIFY(missing.error().isEmpty());
    }

    // Three answers a reachable server can give: this pack is listed, nothing at all is listed, or
    // only other packs are. An empty catalogue means "not ready yet", while one with other packs
    // means "coming soon". The size reads 0.0 MB because the test archive is tiny.
    void noPackByCatalogue_data()
    {
        QTest::addColumn<bool>("listsThis");
        QTest::addColumn<bool>("listsOther");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("message");
        QTest::newRow("listed") << true << false << "download" << "download"
                                << "Practice %1 needs a quick download (0.0 MB).";
        QTest::newRow("server lists nothing") << false << false << "notReady" << "hourglass_empty"
                                              << "Practice for this test and grade isn't ready to download yet. "
                                                 "Please try again later.";
        QTest::newRow("others listed") << false << true << "comingSoon" << "hourglass_empty"
                                       << "Practice for this test and grade is coming soon.";
    }
    void noPackByCatalogue()
    {
        QFETCH(bool, listsThis);
        QFETCH(bool, listsOther);
        QFETCH(QString, state);
        QFETCH(QString, icon);
        QFETCH(QString, message);
        TestServer server;
        Json entries = Json::array();
        QTemporaryDir work;
        writePack(work.filePath("pack"), m_slug);
        const QByteArray archive = zipFolder(work.filePath("pack"));
        if (listsThis)
            entries.push_back(entryFor(m_slug, "1", archive));
        if (listsOther)
            entries.push_back(entryFor(QStringLiteral("olsat-level-a"), "1", archive));
        server.put("/packs/index.json", catalogueOf(entries));

        chooseAda(threeSections, false, false, false);
        // Replaces the state from `chooseAda` with one that asks the test server. The new state
        // has no child chosen yet, and the controller is created only after this because it points
        // at the state.
        build(server.packsBase());
        run(m_state->choose(m_child));
        NoPackController missing(m_state.get());
        // Until the catalogue has been fetched the view says offline, even with a server running;
        // `retryNow` is what asks.
        QCOMPARE(missing.state(), QStringLiteral("offline"));
        QSignalSpy changed(&missing, &NoPackController::changed);
        run(missing.retryNow());
        QVERIFY(changed.count() >= 1);
        QCOMPARE(missing.state(), state);
        QCOMPARE(missing.icon(), icon);
        // Only the download message has a place for the slug. Calling `arg` on a text without one
        // would make Qt print a warning.
        QCOMPARE(missing.message(), message.contains("%1") ? message.arg(m_slug) : message);
    }

    void downloadShowsProgressThenTheHome()
    {
        QTemporaryDir work;
        // Built in a work folder and not in the installed one, so the pack can reach the app only
        // through the download.
        writeSectionsPack(work.filePath("pack"), m_slug, threeSections);
        QFile::remove(QDir(work.filePath("pack")).filePath(".version"));
        const QByteArray archive = zipFolder(work.filePath("pack"));
        // The handler below reads this and `release` by reference from the server's thread. Both
        // are declared before the server, so they are destroyed after it.
        const std::string body = archive.toStdString();
        // The archive comes in two halves, the second only when the test lets it, and always
        // before the server stops, even when a check fails on the way.
        std::atomic<bool> release = false;
        TestServer server;
        // Declared after the server, so it runs first when the test ends. Otherwise the provider
        // could still be waiting in its loop while the server is being taken down.
        const auto letGo = qScopeGuard([&release] { release = true; });
        server.put("/packs/index.json", catalogueOf(Json::array({entryFor(m_slug, "1", archive)})));
        server.handle("/packs/" + m_slug.toStdString() + ".zip",
                      [&](const httplib::Request&, httplib::Response& response) {
                          response.set_content_provider(
                              body.size(), "application/zip",
                              [&](size_t offset, size_t, httplib::DataSink& sink) {
                                  // httplib calls the provider again until the full size has been
                                  // sent, with `offset` at the bytes already written. For 1001
                                  // bytes the first call sends 500, and the second starts at
                                  // offset 500, waits for `release` and sends the other 501.
                                  // Returning false would break the transfer off.
                                  if (offset == 0) {
                                      sink.write(body.data(), body.size() / 2);
                                      return true;
                                  }
                                  while (!release)
                                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                  sink.write(body.data() + offset, body.size() - offset);
                                  return true;
                              });
                      });

        chooseAda(threeSections, false, false, false);
        build(server.packsBase());
        run(m_state->choose(m_child));
        NoPackController missing(m_state.get());
        run(missing.retryNow());
        QCOMPARE(missing.state(), QStringLiteral("download"));

        // Started without waiting for its end, unlike `run`: the second half is held back until
        // `release` is set further down, so waiting here would never finish.
        const auto downloading = launch(missing.downloadNow());
        QTRY_COMPARE(missing.state(), QStringLiteral("progress"));
        QCOMPARE(missing.icon(), QStringLiteral("download"));
        QCOMPARE(missing.message(), QStringLiteral("Getting Practice %1 ready…").arg(m_slug));
        // With half the archive delivered progress settles near 0.5. It cannot reach 1 before the
        // release, which makes the checks in between independent of timing.
        QTRY_VERIFY(missing.progress() > 0.4);
        QVERIFY(missing.progress() < 1.0);
        // The percentage is cut off, not rounded, and both sizes show as 0 MB because the archive
        // is far smaller than one megabyte.
        QCOMPARE(missing.progressLabel(), QStringLiteral("%1% · 0 of 0 MB").arg(int(missing.progress() * 100)));

        release = true;
        QTRY_VERIFY(downloading->done);
        QVERIFY(!downloading->error);
        QVERIFY(missing.error().isEmpty());
        // The state loads the new pack by itself, and the home takes over.
        QTRY_VERIFY(m_state->hasPack());
        QVERIFY(HomeController(m_state.get()).hasPack());
    }

    void downloadFailureIsShownAndCleared()
    {
        TestServer server;
        // Listed, but the archive is not on the server.
        server.put("/packs/index.json",
                   catalogueOf(Json::array({entryFor(m_slug, "1", QByteArray("not an archive"))})));
        chooseAda(threeSections, false, false, false);
        build(server.packsBase());
        run(m_state->choose(m_child));
        NoPackController missing(m_state.get());
        run(missing.retryNow());
        // The failure does not come out of the task: the call ends normally, the words land in
        // `error`, and the state stays at "download" so that the child can try again.
        run(missing.downloadNow());
        QCOMPARE(missing.error(), QStringLiteral("The download failed (404). Please try again."));
        QCOMPARE(missing.state(), QStringLiteral("download"));
        // Trying again clears the words first.
        run(missing.retryNow());
        QVERIFY(missing.error().isEmpty());
    }

    void backChoosesNoChild()
    {
        chooseAda(threeSections, false, false, false);
        NoPackController missing(m_state.get());
        missing.leave();
        QTRY_VERIFY(!m_state->hasChild());
    }
};

// Runs with a core application and no window system: the controllers are tested directly, without
// QML.
QTEST_GUILESS_MAIN(TestHomeScreen)

#include "tst_home_screen.moc"
