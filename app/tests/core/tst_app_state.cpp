// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/library_fixture.h"
#include "../content/pack_fixtures.h"
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "app_state.h"
#include "core_fixtures.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;
using namespace ::fixtures;

// Exercises an AppState built over fake platform services, a fake reminder scheduler and a pack
// library in a temporary folder. Qt Test calls init() before and cleanup() after every test
// function and data row, so no row sees what another one stored. A test usually puts settings,
// attempts or a child into the store first and then lets loadHousehold() or choose() read them,
// because the state does not notice writes made behind its back. Tasks are driven to their end
// with run(); settings that the state saves by itself are awaited with the QTRY_ macros. Time
// comes from m_now, which keeps the expected dates fixed.
Q_DECLARE_METATYPE(quorla::Json)
Q_DECLARE_METATYPE(quorla::PictureStyle)
Q_DECLARE_METATYPE(std::optional<quorla::ReminderTime>)
Q_DECLARE_METATYPE(quorla::ConnectionType)
using AnswerRow = std::tuple<QString, bool, int>;
// The alias is needed because the commas in std::tuple<QString, bool, int> would split the macro's
// argument. The fields are item id, correct, and minutes after fixedNow.
Q_DECLARE_METATYPE(AnswerRow)

namespace {

/** A scheduler that answers as told and remembers what it was asked. */
class FakeReminders final : public Reminders {
public:
    // The answer schedule() gives next; a test sets it to false to play a device that refuses the
    // reminder.
    bool accept = true;
    QList<ReminderTime> scheduled;
    int cancelled = 0;
    [[nodiscard]] bool available() const override { return true; }
    QCoro::Task<bool> schedule(ReminderTime time) override
    {
        // Recorded before the answer is given, so a refused time is in the list too.
        scheduled.append(time);
        const bool answer = accept;
        co_return answer;
    }
    QCoro::Task<> cancel() override
    {
        ++cancelled;
        co_return;
    }
};

// Local time, not UTC. That is why the text expected for firstOpened carries 17:00 in any time
// zone, while records are converted with toUTC().
const QDateTime fixedNow(QDate(2026, 3, 10), QTime(17, 0));

// Test and nickname are fixed, so the grade alone decides which pack the child needs: "1" leads to
// m_slug, which build() installs, and "K" to a pack that is not there.
ChildProfile childFor(const QString& id, const QString& grade)
{
    ChildProfile child;
    child.id = id;
    child.nickname = QStringLiteral("Ada");
    child.avatar = QStringLiteral("owl");
    child.grade = grade;
    child.test = QStringLiteral("cogat");
    child.createdAt = fixedNow.toUTC();
    return child;
}

} // namespace

// Members are destroyed in reverse order of declaration, so the state goes before the platform and
// the folder it works on. Keep that order when adding a field.
class TestAppState : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the preferences that the store writes to, so it has to outlive m_state. Tests also use
    // it to read the stored text and to set the connection or a full disk.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<AppState> m_state;
    // Not owned: it points at the scheduler that build() handed to the state and is valid only as
    // long as that state lives.
    FakeReminders* m_reminders = nullptr;
    // The state's clock reads this member at the time of the call, so assigning it moves the
    // state's time without a rebuild.
    QDateTime m_now = fixedNow;
    QString m_slug;

    /** A state over an empty store and a library holding the fixture pack for grade 1. */
    void build(bool withPack = true)
    {
        // The old state is gone before a second store is opened on the same preferences.
        m_state.reset();
        const QString installed = m_dir->filePath("installed");
        if (withPack)
            installPack(installed, m_slug, QStringLiteral("1"), QStringLiteral("Grade one"));
        auto library = run(PackLibrary::open(QStringLiteral(":"), std::nullopt, installed, optionsFor(deadBase())));
        auto store = run(LocalStore::open(m_platform->preferences, std::nullopt));
        auto reminders = std::make_unique<FakeReminders>();
        // Taken before the move below, which leaves the unique_ptr empty.
        m_reminders = reminders.get();
        m_state = std::make_unique<AppState>(std::move(library), std::move(store), std::move(reminders),
                                             std::make_unique<AppUpdates>(std::make_unique<FakeUpdater>()),
                                             m_platform->services());
        // Set before anything is loaded, since a first load stamps firstOpened from this clock and
        // record() stamps answeredAt from it.
        m_state->setClock([this] { return m_now; });
    }

    // Writes the JSON text directly under the store's key and replaces what was there. The state
    // keeps its old values until the next loadHousehold().
    void storeSettings(const Json& settings)
    {
        m_platform->preferences.values.insert(LocalStore::settingsKey, QString::fromStdString(settings.dump()));
    }

    // Reads the saved text, not the state's values. An absent key would hand an empty text to the
    // parser, so firstLoadWritesTheSettings waits for the key before it calls this.
    [[nodiscard]] Json storedSettings() const
    {
        return Json::parse(m_platform->preferences.values.value(LocalStore::settingsKey).toStdString());
    }

    // Goes to the store only; the state's attempts and mistakes show it once chooseChild() has
    // run. The child's id must stay the same as the one in chooseChild(), or the attempt belongs
    // to nobody the tests look at.
    void addAttempt(const QString& itemId, bool correct, const QDateTime& at, const QString& pack = {})
    {
        Attempt attempt;
        attempt.id = newId();
        attempt.childId = QStringLiteral("c1000000-0000-4000-8000-000000000001");
        // An empty pack name stands for the fixture pack.
        attempt.pack = pack.isEmpty() ? m_slug : pack;
        attempt.itemId = itemId;
        attempt.section = QStringLiteral("picture_analogies");
        attempt.chosen = QStringLiteral("A");
        attempt.correct = correct;
        attempt.answeredAt = at.toUTC();
        run(m_state->store().addAttempt(attempt));
    }

    // The child is saved first so that loadHousehold() finds it, and chosen last. The load also
    // reads the settings, so storeSettings() has to be called before this to have an effect.
    void chooseChild(const QString& grade = QStringLiteral("1"))
    {
        const ChildProfile child = childFor(QStringLiteral("c1000000-0000-4000-8000-000000000001"), grade);
        run(m_state->store().saveChild(child));
        run(m_state->loadHousehold());
        run(m_state->choose(child));
    }

private Q_SLOTS:
    // Test mode sends QStandardPaths to separate locations, away from the user's own data, and
    // must be on before the first library or store is opened.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The same test and grade as childFor() with "1", so the installed folder and the child's
        // pack agree.
        m_slug = PackLibrary::slugFor(QStringLiteral("cogat"), QStringLiteral("1"));
    }

    // The folder and the platform come first because build() uses both.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_platform = std::make_unique<FakePlatform>();
        m_now = fixedNow;
        build();
    }

    // The state is released first, while the preferences and the pack folder it uses still exist;
    // the folder's files are removed last.
    void cleanup()
    {
        m_state.reset();
        m_platform.reset();
        m_dir.reset();
    }

    // A known name under "pictures" decides the style. Otherwise blackAndWhite set to true gives
    // testDay, and anything else gives drawings.
    void readsSettings_data()
    {
        QTest::addColumn<Json>("settings");
        QTest::addColumn<PictureStyle>("pictures");
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<QString>("palette");
        QTest::newRow("empty") << Json::object() << PictureStyle::drawings << "system" << "forest";
        QTest::newRow("old black and white") << Json{{"blackAndWhite", true}} << PictureStyle::testDay
                                             << "system" << "forest";
        // A text in place of the boolean counts as not set and the load still succeeds, unlike the
        // keys in wrongTypesFailTheLoad_data().
        QTest::newRow("black and white must be true")
            << Json{{"blackAndWhite", "true"}} << PictureStyle::drawings << "system" << "forest";
        QTest::newRow("the picture style wins")
            << Json{{"blackAndWhite", true}, {"pictures", "realistic"}} << PictureStyle::realistic
            << "system" << "forest";
        QTest::newRow("unknown style falls back to the old switch")
            << Json{{"blackAndWhite", true}, {"pictures", "sepia"}} << PictureStyle::testDay << "system"
            << "forest";
        QTest::newRow("named")
            << Json{{"pictures", "testDay"}, {"appearance", "dark"}, {"palette", "berry"}}
            << PictureStyle::testDay << "dark" << "berry";
        // Unknown names of the right type are no error: appearance falls back to system and
        // palette to forest.
        QTest::newRow("unknown names")
            << Json{{"appearance", "purple"}, {"palette", "neon"}} << PictureStyle::drawings << "system"
            << "forest";
    }
    void readsSettings()
    {
        QFETCH(Json, settings);
        QFETCH(PictureStyle, pictures);
        QFETCH(QString, appearance);
        QFETCH(QString, palette);
        storeSettings(settings);
        run(m_state->loadHousehold());
        QCOMPARE(m_state->pictures(), pictures);
        QCOMPARE(AppState::appearanceName(m_state->appearance()), appearance);
        QCOMPARE(AppState::paletteName(m_state->palette()), palette);
    }

    // These values have the wrong JSON type, which fails the whole load with JsonTypeError. An
    // unknown name in a text setting is handled differently and only gives the default.
    void wrongTypesFailTheLoad_data()
    {
        QTest::addColumn<Json>("settings");
        QTest::newRow("readAloud text") << Json{{"readAloud", "yes"}};
        QTest::newRow("autoPlay number") << Json{{"autoPlay", 1}};
        QTest::newRow("rate text") << Json{{"rate", "fast"}};
        QTest::newRow("pictures number") << Json{{"pictures", 2}};
        QTest::newRow("rateAsks text") << Json{{"rateAsks", "2"}};
        QTest::newRow("updateOnMobile list") << Json{{"updateOnMobile", Json::array()}};
    }
    // The error is thrown inside the task, and run() has to pass it on for the macro to see it.
    void wrongTypesFailTheLoad()
    {
        QFETCH(Json, settings);
        storeSettings(settings);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, run(m_state->loadHousehold()));
    }

    // Loading from empty preferences fills in the defaults and saves them, so that firstOpened is
    // fixed from the first start on.
    void firstLoadWritesTheSettings()
    {
        QSignalSpy changes(m_state.get(), &AppState::changed);
        run(m_state->loadHousehold());
        // The save may still be under way when loadHousehold() has ended, hence the wait.
        QTRY_VERIFY(m_platform->preferences.values.contains(LocalStore::settingsKey));
        const Json stored = storedSettings();
        QStringList keys;
        for (const auto& [key, value] : stored.items())
            keys.append(QString::fromStdString(key));
        // The comparison includes the order of the keys, so moving one in the saved object fails
        // here. The optional reminder and rateAskedAt are left out while they have no value.
        QCOMPARE(keys, QString("readAloud autoPlay rate pictures introSeen appearance palette firstOpened "
                               "rateAsks rateNever updateOnMobile").split(' '));
        // Local time with milliseconds and no zone suffix.
        QCOMPARE(stored["firstOpened"].get<std::string>(), std::string("2026-03-10T17:00:00.000"));
        QCOMPARE(stored["rate"].get<double>(), 0.45);
        QCOMPARE(stored["pictures"].get<std::string>(), std::string("drawings"));
        // One signal for the whole load, not one for each setting.
        QCOMPARE(changes.size(), 1);
    }

    // Loads twice into the same state. What the second text lacks must not linger from the first:
    // readAloud, introSeen and reminder return to their defaults. The rate is the exception and
    // stays.
    void absentSettingsReset()
    {
        storeSettings(Json{{"readAloud", false}, {"introSeen", true}, {"reminder", "7:05"},
                           {"rate", 0.3}, {"rateAsks", 2.9}, {"firstOpened", "2026-01-01T08:00:00"}});
        run(m_state->loadHousehold());
        QVERIFY(!m_state->readAloudOn());
        QVERIFY(m_state->introSeen());
        QCOMPARE(m_state->reminder(), (ReminderTime{7, 5}));
        QCOMPARE(m_state->rate(), 0.3);
        // The fraction is cut off: 2.9 becomes 2, not 3.
        QCOMPARE(m_state->rateAsks(), 2);
        QCOMPARE(m_state->firstOpened(), QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
        storeSettings(Json{{"firstOpened", "not a date"}});
        run(m_state->loadHousehold());
        QVERIFY(m_state->readAloudOn());
        QVERIFY(!m_state->introSeen());
        QVERIFY(!m_state->reminder());
        // The second text has no rate, yet 0.3 is kept instead of the default 0.45.
        QCOMPARE(m_state->rate(), 0.3);
        // A date that cannot be read is treated like a first start and takes the clock's time.
        QCOMPARE(m_state->firstOpened(), m_now);
    }

    // The hour may have one or two digits and runs to 23; the minute needs exactly two and runs to
    // 59. Text after the time makes the whole value invalid, as do an empty text and a missing
    // value.
    void reminderTexts_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<std::optional<ReminderTime>>("time");
        QTest::newRow("7:05") << QVariant("7:05") << std::optional(ReminderTime{7, 5});
        QTest::newRow("07:05") << QVariant("07:05") << std::optional(ReminderTime{7, 5});
        QTest::newRow("23:59") << QVariant("23:59") << std::optional(ReminderTime{23, 59});
        QTest::newRow("24:00") << QVariant("24:00") << std::optional<ReminderTime>();
        QTest::newRow("7:60") << QVariant("7:60") << std::optional<ReminderTime>();
        QTest::newRow("7:5") << QVariant("7:5") << std::optional<ReminderTime>();
        QTest::newRow("107:00") << QVariant("107:00") << std::optional<ReminderTime>();
        QTest::newRow("trailing text") << QVariant("07:05 pm") << std::optional<ReminderTime>();
        QTest::newRow("empty") << QVariant("") << std::optional<ReminderTime>();
        QTest::newRow("missing") << QVariant() << std::optional<ReminderTime>();
    }
    void reminderTexts()
    {
        QFETCH(QVariant, text);
        QFETCH(std::optional<ReminderTime>, time);
        QCOMPARE(parseReminder(text), time);
        // Only five-character texts survive the way back unchanged, because the hour is written
        // with two digits: "7:05" is read as 7 and 5 but formatted as "07:05".
        if (time && text.toString().size() == 5)
            QCOMPARE(formatReminder(*time), text.toString());
    }

    void formatsReminders()
    {
        QCOMPARE(formatReminder({7, 5}), QStringLiteral("07:05"));
        QCOMPARE(formatReminder({19, 30}), QStringLiteral("19:30"));
        QCOMPARE(formatReminder({0, 0}), QStringLiteral("00:00"));
    }

    // The new time is adopted only after the scheduler has accepted it. Were it set earlier, the
    // app would show 7:00 while the device still reminds at 19:30.
    void setReminderKeepsTheOldTimeWhenRefused()
    {
        run(m_state->loadHousehold());
        QVERIFY(run(m_state->setReminder(ReminderTime{19, 30})));
        QTRY_COMPARE(storedSettings().value("reminder", std::string()), std::string("19:30"));
        m_reminders->accept = false;
        QSignalSpy changes(m_state.get(), &AppState::changed);
        QVERIFY(!run(m_state->setReminder(ReminderTime{7, 0})));
        QCOMPARE(m_state->reminder(), (ReminderTime{19, 30}));
        // A refusal changes nothing, so no view is told to refresh.
        QCOMPARE(changes.size(), 0);
        // No time means cancel. The count of exactly 1 below also shows that setting 19:30 and the
        // refused 7:00 did not cancel anything.
        QVERIFY(run(m_state->setReminder(std::nullopt)));
        QCOMPARE(m_reminders->cancelled, 1);
        QVERIFY(!m_state->reminder());
        // The key is removed from the saved object, not stored with an empty value.
        QTRY_VERIFY(!storedSettings().contains("reminder"));
    }

    // An item is a mistake when its latest answer in the current pack was wrong, and the list runs
    // from the newest such answer to the oldest.
    void mistakes_data()
    {
        QTest::addColumn<QList<AnswerRow>>("answers");
        QTest::addColumn<QStringList>("mistakes");
        using Answers = QList<AnswerRow>;
        QTest::newRow("wrong then right") << Answers{{"a1", false, 1}, {"a1", true, 2}} << QStringList{};
        QTest::newRow("right then wrong") << Answers{{"a1", true, 1}, {"a1", false, 2}} << QStringList{"a1"};
        // a2 is missed at minute 1 and a1 at minute 2, so a1 comes first although it was stored
        // second.
        QTest::newRow("newest first") << Answers{{"a2", false, 1}, {"a1", false, 2}}
                                      << QStringList{"a1", "a2"};
        // With equal times the order of storing decides. At minute 1 a2 goes from wrong to right
        // and drops out; at minute 2 a1 goes from right to wrong and stays in.
        QTest::newRow("same instant: the later record wins")
            << Answers{{"a2", false, 1}, {"a2", true, 1}, {"a1", true, 2}, {"a1", false, 2}}
            << QStringList{"a1"};
        // Time goes before the order of storing: the wrong answer at minute 3 was stored first but
        // is still the latest.
        QTest::newRow("stored out of order") << Answers{{"a1", false, 3}, {"a1", true, 2}}
                                             << QStringList{"a1"};
        // An id without an item in the pack has nothing to show and is skipped.
        QTest::newRow("items the pack lacks") << Answers{{"gone", false, 1}} << QStringList{};
    }
    void mistakes()
    {
        QFETCH(QList<AnswerRow>, answers);
        QFETCH(QStringList, mistakes);
        // The answers have to be in the store before chooseChild(), which is what makes the state
        // read them.
        for (const auto& [item, correct, minute] : answers)
            addAttempt(item, correct, fixedNow.addSecs(60 * minute));
        // A miss in another pack must not count. If it did, the first row would list a2 instead of
        // nothing.
        addAttempt(QStringLiteral("a2"), false, fixedNow, QStringLiteral("other-pack"));
        chooseChild();
        QVERIFY(m_state->hasPack());
        QStringList ids;
        for (const Item& item : m_state->mistakes())
            ids.append(item.id);
        QCOMPARE(ids, mistakes);
    }

    // The prompt needs 30 attempts, fewer than 3 earlier prompts, 3 days since the first start, 30
    // days since the last prompt and no "never". The rows sit on both sides of these limits; -1
    // for daysSinceAsked means that no prompt has been shown.
    void rating_data()
    {
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("asks");
        QTest::addColumn<int>("daysOpen");
        QTest::addColumn<int>("daysSinceAsked");
        QTest::addColumn<bool>("never");
        QTest::addColumn<bool>("ask");
        QTest::newRow("all met") << 30 << 0 << 3 << -1 << false << true;
        QTest::newRow("29 attempts") << 29 << 0 << 10 << -1 << false << false;
        QTest::newRow("asked 3 times") << 30 << 3 << 90 << 60 << false << false;
        QTest::newRow("asked twice, 30 days ago") << 30 << 2 << 90 << 30 << false << true;
        QTest::newRow("29 days after the last prompt") << 30 << 1 << 90 << 29 << false << false;
        QTest::newRow("opened 2 days ago") << 30 << 0 << 2 << -1 << false << false;
        QTest::newRow("never again") << 30 << 0 << 90 << -1 << true << false;
    }
    void rating()
    {
        QFETCH(int, attempts);
        QFETCH(int, asks);
        QFETCH(int, daysOpen);
        QFETCH(int, daysSinceAsked);
        QFETCH(bool, never);
        QFETCH(bool, ask);
        // Counts elapsed seconds, not calendar days. With addDays(), a clock put forward in
        // between would make "3 days" only 71 hours and the row at the limit could fail.
        Json settings{{"firstOpened", fixedNow.addSecs(-86400LL * daysOpen).toString(Qt::ISODate).toStdString()},
                      {"rateAsks", asks},
                      {"rateNever", never}};
        // For -1 the key is left out entirely, as it is before the first prompt.
        if (daysSinceAsked >= 0)
            settings["rateAskedAt"] = fixedNow.addSecs(-86400LL * daysSinceAsked).toString(Qt::ISODate).toStdString();
        storeSettings(settings);
        // The attempts belong to a pack that is not the child's, so the count has to cover all
        // packs, unlike mistakes().
        for (int i = 0; i < attempts; ++i)
            addAttempt(QStringLiteral("a1"), true, fixedNow.addDays(-1), QStringLiteral("any-pack"));
        chooseChild();
        QCOMPARE(m_state->shouldAskForRating(), ask);
    }

    // The argument says whether the user never wants to be asked again. Each call counts as one
    // prompt, and the later false must not undo the true before it.
    void ratingAskedCountsAndRemembers()
    {
        run(m_state->loadHousehold());
        QSignalSpy changes(m_state.get(), &AppState::changed);
        m_state->ratingAsked(false);
        m_state->ratingAsked(true);
        m_state->ratingAsked(false);
        QCOMPARE(m_state->rateAsks(), 3);
        QVERIFY(m_state->rateNever());
        QCOMPARE(m_state->rateAskedAt(), m_now);
        // Remembering a prompt alters nothing on screen, so no change is signalled.
        QCOMPARE(changes.size(), 0);
        QTRY_COMPARE(storedSettings().value("rateAsks", 0), 3);
    }

    // Packs below 5,000,000 bytes and a mobile permission settle the question without looking at
    // the connection, so asked stays 0. Otherwise the connection is asked once, and only mobile
    // data without Wi-Fi beside it says no.
    void mayUpdate_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("onMobileAllowed");
        QTest::addColumn<QList<ConnectionType>>("connections");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("asked");
        using Types = QList<ConnectionType>;
        QTest::newRow("small pack on mobile") << qint64(4'999'999) << false << Types{ConnectionType::mobile}
                                              << false << true << 0;
        QTest::newRow("large pack on mobile") << qint64(5'000'000) << false << Types{ConnectionType::mobile}
                                              << false << false << 1;
        QTest::newRow("large pack, mobile allowed") << qint64(50'000'000) << true
                                                    << Types{ConnectionType::mobile} << false << true << 0;
        QTest::newRow("Wi-Fi and mobile") << qint64(5'000'000) << false
                                          << Types{ConnectionType::mobile, ConnectionType::wifi} << false
                                          << true << 1;
        QTest::newRow("cable") << qint64(5'000'000) << false << Types{ConnectionType::ethernet} << false
                               << true << 1;
        // No connection, a VPN and a failing check give no proof of mobile data, so they do not
        // hold an update back.
        QTest::newRow("no connection") << qint64(5'000'000) << false << Types{ConnectionType::none}
                                       << false << true << 1;
        QTest::newRow("VPN") << qint64(5'000'000) << false << Types{ConnectionType::vpn} << false << true
                             << 1;
        QTest::newRow("the check fails") << qint64(5'000'000) << false << Types{} << true << true << 1;
    }
    void mayUpdate()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, onMobileAllowed);
        QFETCH(QList<ConnectionType>, connections);
        QFETCH(bool, fails);
        QFETCH(bool, answer);
        QFETCH(int, asked);
        run(m_state->loadHousehold());
        if (onMobileAllowed)
            m_state->setUpdateOnMobile(true);
        m_platform->connectivity.types = connections;
        m_platform->connectivity.fail = fails;
        PackInfo info;
        info.slug = m_slug;
        info.bytes = bytes;
        QCOMPARE(run(m_state->mayUpdate(info)), answer);
        QCOMPARE(m_platform->connectivity.asked, asked);
    }

    // Kindergarten gets 6 questions, grades 1 and 2 get 8, higher grades 10. The empty grade marks
    // the row in which no child is chosen, and the length is then 10.
    void roundLength_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("length");
        QTest::newRow("K") << "K" << 6;
        QTest::newRow("1") << "1" << 8;
        QTest::newRow("2") << "2" << 8;
        QTest::newRow("3") << "3" << 10;
        QTest::newRow("8") << "8" << 10;
        QTest::newRow("no child") << "" << 10;
    }
    void roundLength()
    {
        QFETCH(QString, grade);
        QFETCH(int, length);
        if (!grade.isEmpty())
            chooseChild(grade);
        QCOMPARE(m_state->roundLength(), length);
    }

    // Without a pack the numbers per section are 3 for the mini test and 8 for others; the fixture
    // pack, whose reader() is false, lowers them to 2 and 6.
    void packDerivedValues()
    {
        QCOMPARE(m_state->perSection(TestKind::mini), 3);
        QCOMPARE(m_state->perSection(TestKind::verbal), 8);
        chooseChild();
        QVERIFY(!m_state->pack()->reader());
        QCOMPARE(m_state->perSection(TestKind::mini), 2);
        QCOMPARE(m_state->perSection(TestKind::nonverbal), 6);
        // The verbal kind is missing because the offer depends on what the pack contains.
        QCOMPARE(m_state->testKinds(), (QList<TestKind>{TestKind::mini, TestKind::nonverbal, TestKind::full}));
        QCOMPARE(m_state->currentSlug(), m_slug);
    }

    // An answer is kept only when there is both a child and a pack. The first two parts lack one
    // of them and must neither store nor signal anything; the third has both.
    void recordsAnswers()
    {
        run(m_state->loadHousehold());
        QSignalSpy changes(m_state.get(), &AppState::changed);
        run(m_state->record(QStringLiteral("A"), true, QStringLiteral("a1"), QStringLiteral("s"),
                            std::chrono::microseconds(1'500'999)));
        QCOMPARE(changes.size(), 0);

        chooseChild(QStringLiteral("K")); // a kindergarten pack is not installed
        QVERIFY(!m_state->hasPack());
        // Drops the signals chooseChild() caused, so that the count below covers record() alone.
        changes.clear();
        run(m_state->record(QStringLiteral("A"), true, QStringLiteral("a1"), QStringLiteral("s"),
                            std::chrono::microseconds(1'500'999)));
        QCOMPARE(changes.size(), 0);
        QVERIFY(run(m_state->store().attempts(QStringLiteral("c1000000-0000-4000-8000-000000000001"))).isEmpty());

        chooseChild();
        changes.clear();
        run(m_state->record(QStringLiteral("B"), false, QStringLiteral("a2"), QStringLiteral("s"),
                            std::chrono::microseconds(1'500'999)));
        QCOMPARE(changes.size(), 1);
        const QList<Attempt> stored = run(m_state->store().attempts(QStringLiteral("c1000000-0000-4000-8000-000000000001")));
        QCOMPARE(stored.size(), 1);
        // 1,500,999 microseconds are cut to 1500 whole milliseconds; rounding would give 1501.
        QCOMPARE(stored.first().ms, 1500);
        QCOMPARE(stored.first().pack, m_slug);
        QCOMPARE(stored.first().answeredAt, m_now.toUTC());
        // The list in memory must equal what the store returns, so record() need not reload it.
        QCOMPARE(m_state->attempts(), stored);
        QCOMPARE(m_state->answeredIds(), QSet<QString>{QStringLiteral("a2")});
        QCOMPARE(m_state->mistakes().size(), 1);
    }

    // The device's preferences answer "disk full" but keep the value for when room returns.
    void answersOnAFullDiskCountAndTheGrownUpsHearOnce()
    {
        chooseChild();
        const QString childId = QStringLiteral("c1000000-0000-4000-8000-000000000001");
        QVERIFY(!m_state->takeDiskFullNotice());
        // Filled only after the child has been saved and chosen, so the answers are the first
        // writes to fail.
        m_platform->preferences.full = true;
        QSignalSpy changes(m_state.get(), &AppState::changed);
        run(m_state->record(QStringLiteral("B"), false, QStringLiteral("a2"), QStringLiteral("s"),
                            std::chrono::microseconds(900'000)));
        run(m_state->record(QStringLiteral("A"), true, QStringLiteral("a1"), QStringLiteral("s"),
                            std::chrono::microseconds(900'000)));
        // The answers count for the child at once: the round, the goal and the mistakes see them.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(m_state->attempts().size(), 2);
        QCOMPARE(m_state->answeredIds(), (QSet<QString>{QStringLiteral("a1"), QStringLiteral("a2")}));
        // The values are held back for later, not dropped, which is what the end of this test
        // relies on.
        QVERIFY(m_platform->preferences.waitingForRoom() > 0);

        // Taking the notice also clears it: the first call returns the text, the next one nothing.
        // A further failed answer does not raise it again.
        QCOMPARE(m_state->takeDiskFullNotice(), std::optional<QString>(AppState::diskFullNotice));
        QVERIFY2(m_state->diskFullNotice.contains(QStringLiteral("no space left on this computer's disk")),
                 qPrintable(AppState::diskFullNotice));
        QVERIFY2(!m_state->takeDiskFullNotice(), "told once");
        run(m_state->record(QStringLiteral("C"), false, QStringLiteral("a3"), QStringLiteral("s"),
                            std::chrono::microseconds(900'000)));
        QVERIFY2(!m_state->takeDiskFullNotice(), "still told once");

        // Room again: the answers are what the store holds, in the order given.
        m_platform->preferences.full = false;
        const QList<Attempt> stored = run(m_state->store().attempts(childId));
        // Compares the order too, so answers given on the full disk must not be shuffled when they
        // are written late.
        QCOMPARE(stored, m_state->attempts());
        QCOMPARE(stored.size(), 3);
    }

    // A saved id stays in the store even if the current pack lacks the item; savedItems() merely
    // skips it. Three ids are saved here, but "gone" has no item, so 2 are shown, in the order of
    // saving.
    void savedQuestions()
    {
        chooseChild();
        run(m_state->toggleSaved(QStringLiteral("a2")));
        run(m_state->toggleSaved(QStringLiteral("gone")));
        run(m_state->toggleSaved(QStringLiteral("a1")));
        QVERIFY(m_state->isSaved(QStringLiteral("a2")));
        QCOMPARE(m_state->savedItems().size(), 2);
        QCOMPARE(m_state->savedItems().first().id, QStringLiteral("a2"));
        // Toggling a second time removes the id and leaves the order of the others alone.
        run(m_state->toggleSaved(QStringLiteral("a2")));
        QVERIFY(!m_state->isSaved(QStringLiteral("a2")));
        QCOMPARE(run(m_state->store().saved(QStringLiteral("c1000000-0000-4000-8000-000000000001"))),
                 (QStringList{QStringLiteral("gone"), QStringLiteral("a1")}));
    }

    // Deleting everything returns the settings to their defaults, except the speaking rate:
    // palette goes from ocean to forest, while 0.6 remains in the state and in the saved text.
    void deleteAllKeepsTheRate()
    {
        storeSettings(Json{{"palette", "ocean"}, {"rate", 0.6}});
        chooseChild();
        QCOMPARE(m_state->palette(), AppState::Palette::ocean);
        run(m_state->deleteAll());
        QVERIFY(!m_state->hasChild());
        QVERIFY(m_state->children().isEmpty());
        QCOMPARE(m_state->palette(), AppState::Palette::forest);
        QCOMPARE(m_state->rate(), 0.6);
        QTRY_COMPARE(storedSettings().value("rate", 0.0), 0.6);
        QCOMPARE(storedSettings().value("palette", std::string()), std::string("forest"));
    }

    // The state must not go on showing a deleted child, so the choice, the pack and the attempts
    // are dropped together.
    void deletingTheCurrentChild()
    {
        chooseChild();
        run(m_state->deleteChild(QStringLiteral("c1000000-0000-4000-8000-000000000001")));
        QVERIFY(!m_state->hasChild());
        QVERIFY(!m_state->hasPack());
        QVERIFY(m_state->attempts().isEmpty());
    }

    // voice() depends on three things: the device voice without a pack, the pack's clips with one,
    // and the silent voice when reading aloud is off.
    void voiceFollowsThePack()
    {
        run(m_state->loadHousehold());
        QVERIFY(qobject_cast<DeviceReadAloud*>(m_state->voice()));
        chooseChild();
        auto* clips = qobject_cast<ClipReadAloud*>(m_state->voice());
        QVERIFY(clips);
        QVERIFY(m_state->canSay(QStringLiteral("look at the pictures.")));
        // A text without a recording cannot be said in this sense, although the clip voice also
        // holds a device voice.
        QVERIFY(!m_state->canSay(QStringLiteral("Nothing recorded.")));
        m_state->setRate(0.3);
        // A new rate replaces the voice object, so a pointer got from voice() earlier must be
        // fetched again and not be used further.
        auto* slower = qobject_cast<ClipReadAloud*>(m_state->voice());
        QVERIFY(slower && slower != clips);
        QCOMPARE(slower->device()->rate(), 0.3);
        m_state->setReadAloudOn(false);
        QCOMPARE(m_state->voice(), m_state->silentVoice());
        run(m_state->autoSay(QStringLiteral("Look at the pictures.")));
        // The silent voice records what it is given; the empty list shows that autoSay() stops
        // before it reaches any voice.
        QVERIFY(m_state->silentVoice()->said().isEmpty());
    }

    void backupRoundTripReloadsTheChild()
    {
        chooseChild();
        run(m_state->record(QStringLiteral("A"), true, QStringLiteral("a1"), QStringLiteral("s"),
                            std::chrono::microseconds(900'000)));
        const QString backup = run(m_state->exportProgress());
        QVERIFY(backup.contains(QStringLiteral("a1")));

        // The same household on a second device where the child has not answered yet.
        FakePlatform other;
        auto library = run(PackLibrary::open(QStringLiteral(":"), std::nullopt, m_dir->filePath("installed"),
                                             optionsFor(deadBase())));
        auto store = run(LocalStore::open(other.preferences, std::nullopt));
        // Works without reminders and updates, which may be null. It is declared after other, so
        // it is destroyed before the preferences it writes to.
        AppState second(std::move(library), std::move(store), nullptr, nullptr, other.services());
        // The same id as on the first device; the imported attempt is attached to the child by it.
        run(second.store().saveChild(childFor(QStringLiteral("c1000000-0000-4000-8000-000000000001"), QStringLiteral("1"))));
        run(second.loadHousehold());
        run(second.choose(second.children().first()));
        QVERIFY(second.attempts().isEmpty());
        const ImportResult result = run(second.importProgress(backup));
        QCOMPARE(result.attempts, 1);
        // No choose() in between: importing has to reload the chosen child itself, or the answer
        // would be in the store but not on screen.
        QCOMPARE(second.attempts().size(), 1);
        QCOMPARE(second.answeredIds(), QSet<QString>{QStringLiteral("a1")});
    }

    void savingTheCurrentChildReloadsIt()
    {
        chooseChild();
        // The copy keeps the id, so saving replaces the profile and the list still holds one
        // child. The changed grade asks for another pack, which means the old one must be let go.
        ChildProfile renamed = m_state->child()->copyWith(QStringLiteral("Bea"));
        renamed.grade = QStringLiteral("K");
        run(m_state->saveChild(renamed));
        QCOMPARE(m_state->children().size(), 1);
        QCOMPARE(m_state->child()->nickname, QStringLiteral("Bea"));
        QVERIFY(!m_state->hasPack()); // no kindergarten pack here
        QCOMPARE(m_state->roundLength(), 6);
    }

    void downloadedPackIsLoadedForTheChild()
    {
        TestServer server;
        QTemporaryDir source;
        writePack(source.path(), m_slug);
        const QByteArray archive = zipFolder(source.path());
        server.put("/packs/" + m_slug.toStdString() + ".zip", archive);
        server.put("/packs/index.json", catalogueOf(Json::array({entryFor(m_slug, QStringLiteral("2"), archive)})));

        // The first state is released before a new store is opened on the same preferences.
        m_state.reset();
        // A folder without packs, so the only way to this one is the download.
        const QString installed = m_dir->filePath("empty");
        auto library = run(PackLibrary::open(QStringLiteral(":"), std::nullopt, installed, optionsFor(server.packsBase())));
        // Fetches the catalogue. Without it the library would not know the pack and canDownload()
        // below would fail.
        run(library->refresh());
        auto store = run(LocalStore::open(m_platform->preferences, std::nullopt));
        m_state = std::make_unique<AppState>(std::move(library), std::move(store), nullptr, nullptr,
                                             m_platform->services());
        run(m_state->loadHousehold());
        const ChildProfile child = childFor(QStringLiteral("c1000000-0000-4000-8000-000000000001"), QStringLiteral("1"));
        // Saved through the store and not through the state, which would already start the
        // download.
        run(m_state->store().saveChild(child));
        run(m_state->loadHousehold());
        run(m_state->choose(child));
        QVERIFY(!m_state->hasPack());
        QVERIFY(m_state->library().canDownload(m_slug));

        // Saving a profile whose pack is only on the server starts its download; when it lands the
        // library tells the state, which loads the pack for the child.
        run(m_state->saveChild(child.copyWith(QStringLiteral("Bea"))));
        // The transfer may still be running when saveChild() has ended, so the test waits up to 10
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_state->hasPack(), 10'000);
        QCOMPARE(m_state->pack()->slug(), m_slug);
        QCOMPARE(m_state->child()->nickname, QStringLiteral("Bea"));
        // One request in total, so neither choosing nor saving the child fetched the archive a
        // second time.
        QCOMPARE(server.hits("/packs/" + m_slug.toStdString() + ".zip"), 1);
    }

    // A child whose installed pack is damaged gets the missing-pack view, not a silent tap.
    void damagedInstalledPackIsMissing()
    {
        // 1e999 is beyond the range of a double, so the file cannot be read as valid numbers. The
        // library was opened in init() while the pack was still whole; the damage shows when the
        // child is chosen.
        writeFile(QDir(m_dir->filePath("installed")).filePath(m_slug + "/items.json"), R"([{"ms": 1e999}])");
        // The expected messages must be announced beforehand. Qt Test also fails the function if
        // one of them does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is damaged; it was moved to"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Pack not loaded: .*items.json"));
        chooseChild();
        QVERIFY(m_state->hasChild());
        QVERIFY(!m_state->hasPack());
        QVERIFY(!m_state->library().has(m_slug));
        // The folder is moved aside and kept, which takes the pack out of the library without
        // deleting its files.
        QVERIFY(QFileInfo::exists(m_dir->filePath("installed/" + m_slug + ".damaged/items.json")));
    }

    void libraryChangesReachTheState()
    {
        chooseChild();
        QSignalSpy changes(m_state.get(), &AppState::changed);
        // Signals are public in Qt, so the test can emit the library's own and check that the
        // state passes it on exactly once.
        Q_EMIT m_state->library().changed();
        QCOMPARE(changes.size(), 1);
    }

    // Grade K gives 6, while a state without a child would give 10, so the value read in QML
    // proves that it comes from this state.
    void qmlSeesTheState()
    {
        chooseChild(QStringLiteral("K"));
        // Set before the component is created, as the AppState singleton in QML is taken from this
        // scope.
        AppScope::setInstance(m_state.get());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Quorla\nQtObject { property int length: AppState.roundLength }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("length").toInt(), 6);
        QCOMPARE(&AppScope::of(), m_state.get());
        // The scope only borrows the state, which cleanup() destroys next.
        AppScope::setInstance(nullptr);
    }

    // The state repeats the changes of its updates object, one signal for the check and one for
    // the dismissal, so views need to listen to the state only.
    void forwardsUpdateChanges()
    {
        QSignalSpy changes(m_state.get(), &AppState::changed);
        QVERIFY(run(m_state->updates()->check()));
        QCOMPARE(m_state->updates()->state(), AppUpdates::State::available);
        QCOMPARE(changes.size(), 1);
        m_state->updates()->dismiss();
        QCOMPARE(changes.size(), 2);
    }
};

// Runs with a QCoreApplication, so no display is needed; the QML test gets by with a plain
// QtObject. The moc output is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
