// SPDX-License-Identifier: GPL-3.0-or-later
// Fresh questions in the application: a round short of unseen questions asks for a batch that
// joins the section, and answers from a backup to a batch this computer lacks make it again.
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "app_state.h"
#include "fresh_batch_maker.h"
#include "fresh_fixture.h"
#include "fresh_questions.h"
#include "play/practice_round.h"
#include "parent/reports/child_report.h"
#include "stats.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorla;
using quorla::fixtures::run;

namespace {

const QString slug = QStringLiteral("olsat-d");
const QString section = QStringLiteral("figural_series");
const QString childId = QStringLiteral("c1000000-0000-4000-8000-000000000003");

// The test and grade here are what lead choose() to the pack named by slug, so the two have to be
// changed together. The id is the one answerTo() puts on its answers.
ChildProfile thirdGrader()
{
    ChildProfile child;
    child.id = childId;
    child.nickname = QStringLiteral("Ada");
    child.avatar = QStringLiteral("owl");
    child.grade = QStringLiteral("3");
    child.test = QStringLiteral("olsat");
    child.createdAt = QDateTime(QDate(2026, 3, 1), QTime(9, 0)).toUTC();
    return child;
}

// The number makes each answer distinct and sets its place in time: 7 gives an id ending in
// 000000000007 and a time of 10:00:07. Two calls with the same number would give two answers with
// one id.
Attempt answerTo(const QString& itemId, int number)
{
    Attempt attempt;
    attempt.id = QStringLiteral("a0000000-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0'));
    attempt.childId = childId;
    attempt.pack = slug;
    attempt.itemId = itemId;
    attempt.section = section;
    attempt.chosen = QStringLiteral("A");
    attempt.correct = true;
    attempt.ms = 5000;
    attempt.answeredAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0)).addSecs(number).toUTC();
    return attempt;
}

// Shipped ids pad the number to three digits, so 7 gives "olsat-d-figural_series-007". Fresh ids
// are written without padding and with their batch, as in "-f2-5".
QString shippedId(int n)
{
    return QStringLiteral("%1-%2-%3").arg(slug, section).arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

// Each test gets its own folder and platform from init() and opens a state over them with build().
// The questions and batches live in the folder and the household in the platform's preferences, so
// a second build() within a test stands for a restart.
class TestFreshQuestions : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before the state, so it is destroyed after it: the state's store is opened over
    // this platform's preferences and the state is given its services.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<AppState> m_state;

    void build()
    {
        // The old state is let go before a library and a store are opened again over the same
        // folder and preferences, so two states are not at work on them at once.
        m_state.reset();
        auto library = ::fixtures::freshLibrary(m_dir->path());
        auto store = run(LocalStore::open(m_platform->preferences, std::nullopt));
        m_state = std::make_unique<AppState>(std::move(library), std::move(store), nullptr, nullptr,
                                             m_platform->services());
        run(m_state->loadHousehold());
    }

    // Neither the pack nor the section is checked for null, so this may be called only once
    // choose() has loaded a pack that has the section.
    [[nodiscard]] qsizetype sectionSize() const
    {
        return ::fixtures::sectionOf(*m_state->pack(), section)->items.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        ::fixtures::useEmojiDrawings();
    }

    void init()
    {
        // The folder comes first because the shipped section is written into it. A new folder and
        // platform for each test keep batches and answers from reaching the next one.
        m_dir = std::make_unique<QTemporaryDir>();
        m_platform = std::make_unique<FakePlatform>();
        ::fixtures::shipSection(m_dir->filePath("shipped"), slug, section);
    }

    void cleanup()
    {
        // The shared pointer is cleared before the state it points to is destroyed. Qt Test also
        // calls this after a failed check has left a test early, so no test needs to clear it
        // itself.
        AppScope::setInstance(nullptr);
        m_state.reset();
    }

    void roundShortOfQuestionsBringsAFreshBatch()
    {
        build();
        run(m_state->saveChild(thirdGrader()));
        QList<Attempt> all;
        for (int n = 1; n <= 60; ++n)
            all.append(answerTo(shippedId(n), n));
        // All 60 shipped questions get an answer, written straight to the store before choose(),
        // which then finds nothing unseen in the section.
        run(m_state->store().addAttempts(all));
        run(m_state->choose(thirdGrader()));
        QVERIFY(m_state->hasPack());
        QCOMPARE(sectionSize(), 60);
        QVERIFY(!m_state->freshQuestions()->busy());
        AppScope::setInstance(m_state.get());

        // The round starting now takes what is there: every question of it has been seen.
        QSignalSpy changed(m_state.get(), &AppState::changed);
        {
            // The round is given no state, so the instance set above has to be in place by now. It
            // is destroyed at the end of this block, before the batch is waited for, so the batch
            // has to finish without the round that asked for it.
            PracticeRound round;
            round.setSectionKey(section);
            round.setUp();
            QVERIFY(m_state->answeredIds().contains(round.questions().first().id));
            QVERIFY(m_state->freshQuestions()->busy());
        }
        run(m_state->freshQuestions()->idle());
        QCOMPARE(sectionSize(), 120);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(m_state->library().freshBatches(slug), (QList<FreshBatchId>{{slug, section, 1}}));

        // The next round is all new questions; it asks for nothing more.
        PracticeRound next;
        next.setSectionKey(section);
        next.setUp();
        QVERIFY(!m_state->freshQuestions()->busy());
        QSet<QString> asked;
        const int length = m_state->roundLength();
        // This first next() brings up the first question. In the loop each next() leaves an
        // answered question, and the last one ends the round.
        next.next();
        for (int i = 0; i < length; ++i) {
            const QString id = next.itemId();
            QVERIFY2(id.startsWith(slug + "-" + section + "-f1-"), qPrintable(id));
            QVERIFY(!asked.contains(id));
            asked.insert(id);
            next.choose(QStringLiteral("A"));
            next.next();
        }
        QCOMPARE(next.phase(), QStringLiteral("done"));
        // The answers are stored while the event loop runs, so the count is waited for, not read
        // once.
        QTRY_COMPARE(m_state->attempts().size(), 60 + length);

        // Opened again, as after a restart: the batch is still there, joined, and not made again.
        const QString made = m_state->library().freshFolder(slug) + "/" + section + "-f1";
        // The file's time is noted before the restart; an unchanged time afterwards shows that the
        // batch was read and not written again.
        const QDateTime madeAt = QFileInfo(made + "/items.json").lastModified();
        build();
        run(m_state->choose(thirdGrader()));
        QCOMPARE(sectionSize(), 120);
        QVERIFY(!m_state->freshQuestions()->busy());
        QCOMPARE(QFileInfo(made + "/items.json").lastModified(), madeAt);
        for (const QString& id : asked)
            QVERIFY(m_state->answeredIds().contains(id));
        const Report report = Report::of(m_state->attempts(), outlineOf(*m_state->pack()), QDateTime::currentDateTime());
        QCOMPARE(report.freshMet, qint64(asked.size()));
    }

    void damagedBatchIsMadeAgainWhenThePackLoads()
    {
        const QString packFolder = m_dir->filePath("fresh/" + slug);
        // Batch 1 is written straight into the folder before any library is open, so build() meets
        // it as a batch left by an earlier run.
        const auto made = render::makeFreshBatch({slug, section, 1}, {}, packFolder);
        QFile items(made.folder + "/items.json");
        QVERIFY(items.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The JSON stops in the middle of an object, as after an interrupted write, so it cannot
        // be parsed.
        items.write("[{\"id\": ");
        items.close();

        build();
        run(m_state->saveChild(thirdGrader()));
        run(m_state->choose(thirdGrader()));
        // Set aside at the load, made again in the background, joined when ready.
        QVERIFY(QFileInfo::exists(made.folder + ".damaged"));
        QCOMPARE(sectionSize(), 60);
        QVERIFY(m_state->freshQuestions()->busy());
        run(m_state->freshQuestions()->idle());
        QVERIFY(m_state->library().damagedBatches().isEmpty());
        QCOMPARE(sectionSize(), 120);
        QVERIFY(m_state->pack()->item(slug + "-" + section + "-f1-60"));
    }

    void backupWithAnswersToAMissingBatch()
    {
        // The batch as the other computer made it, kept aside to compare.
        QTemporaryDir elsewhere;
        const QList<Item> shipped = [] {
            QList<Item> items;
            for (const Json& item : ::fixtures::shippedSection(slug, section).items)
                items.append(Item::fromJson(item));
            return items;
        }();
        const auto original = render::makeFreshBatch({slug, section, 2}, shipped, elsewhere.path());
        const auto theirs = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(original.folder)));

        build();
        run(m_state->saveChild(thirdGrader()));
        run(m_state->choose(thirdGrader()));
        QCOMPARE(sectionSize(), 60);
        const QString fresh5 = slug + "-" + section + "-f2-5";
        const QString fresh9 = slug + "-" + section + "-f2-9";
        Json backup = Json::object();
        backup["kind"] = "quorla-progress";
        backup["schemaVersion"] = 1;
        backup["exported_at"] = "2026-03-05T10:00:00.000Z";
        backup["children"] = Json::array({thirdGrader().toJson()});
        // Four answers name three questions, one shipped and two fresh, as fresh5 is answered
        // twice. That is why four attempts are imported but the report counts two fresh questions
        // met.
        backup["attempts"] = Json::array({answerTo(shippedId(1), 1).toJson(), answerTo(fresh5, 2).toJson(),
                                          answerTo(fresh9, 3).toJson(), answerTo(fresh5, 4).toJson()});
        backup["tests"] = Json::array();
        backup["saved"] = Json{{childId.toStdString(), Json::array({fresh9.toStdString()})}};

        const ImportResult result = run(m_state->importProgress(QString::fromStdString(backup.dump())));
        QCOMPARE(result.attempts, 4);
        // The answers are in at once; the questions they name follow once batch 2 is made again.
        QCOMPARE(m_state->attempts().size(), 4);
        QVERIFY(m_state->freshQuestions()->busy());
        run(m_state->freshQuestions()->idle());
        QCOMPARE(m_state->library().freshBatches(slug), (QList<FreshBatchId>{{slug, section, 2}}));
        QCOMPARE(sectionSize(), 120);
        for (const QString& id : {fresh5, fresh9}) {
            // A null item ends the test at the next line, before it is dereferenced. Comparing the
            // dumps demands that the same batch id and shipped items give the same questions on
            // both computers.
            const Item* item = m_state->pack()->item(id);
            QVERIFY2(item, qPrintable(id));
            QCOMPARE(item->toJson().dump(), theirs->item(id)->toJson().dump());
        }
        QVERIFY(m_state->answeredIds().contains(fresh5));
        // Checked only after idle(), since the saved question is part of the batch that had to be
        // made.
        QCOMPARE(m_state->savedItems().size(), 1);
        QCOMPARE(m_state->savedItems().first().id, fresh9);
        const Report report = Report::of(m_state->attempts(), outlineOf(*m_state->pack()), QDateTime::currentDateTime());
        QCOMPARE(report.freshMet, qint64(2));
        // Batch 1 was never asked for, so it is not made; the next batch the section gets is 3.
        QCOMPARE(m_state->library().nextFreshBatch(slug, section), 3);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the .moc include below has to stay and
// follow the file's name.
QTEST_MAIN(TestFreshQuestions)
#include "tst_fresh_questions.moc"
