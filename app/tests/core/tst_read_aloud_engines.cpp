// SPDX-License-Identifier: GPL-3.0-or-later
#include "../content/pack_fixtures.h"
#include "../fakes/fake_platform.h"
#include "../fakes/run_task.h"
#include "audio/read_aloud.h"
#include "audio/read_aloud_engines.h"
#include "core_fixtures.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorla;
using namespace quorla::fixtures;
using namespace ::fixtures;

namespace {

// Tests the engines that read text aloud: one plays recorded clips from a content pack, one speaks
// through the device voice, and one stays silent. The clip engine is built on top of the device
// engine, hands it any text it can't cover with clips, and mirrors its state. The constants below
// each stand for one degree of clip coverage. The tests start a `say` with `launch`, then move the
// fake player or voice along by hand and look at `saying`, `progress` and what was played or
// spoken. One fake platform serves all the tests, so `init` resets part of it and builds new
// engines each time.
const QString whole = QStringLiteral("Look at the pictures.");
const QString twoParts = QStringLiteral("The cat is the biggest. That is answer B.");
// Only its second part has a clip, which makes it the case for partly covered text.
const QString halfRecorded = QStringLiteral("The dog is the smallest. That is answer C.");
const QString unrecorded = QStringLiteral("Nobody recorded this.");

/** A pack folder whose clips cover `whole` and both parts of `twoParts`, and the answer C suffix. */
std::shared_ptr<const ContentPack> clipPack(const QString& folder)
{
    writePack(folder, QStringLiteral("cogat-l7"));
    const QStringList parts = splitAnswerSuffix(twoParts);
    Json clips = Json::object();
    // Clips are keyed by the `speakable` form of a text and not by the text as displayed, so a key
    // written in any other form might not be found.
    clips[speakable(whole).toStdString()] = "audio/whole.mp3";
    clips[speakable(parts.at(0)).toStdString()] = "audio/first.mp3";
    clips[speakable(parts.at(1)).toStdString()] = "audio/second.mp3";
    clips[speakable(splitAnswerSuffix(halfRecorded).at(1)).toStdString()] = "audio/c.mp3";
    writeFile(QDir(folder).filePath("audio.json"), dump(Json{{"clips", clips}}));
    return run(ContentPack::load(std::make_shared<FilePackSource>(folder)));
}

} // namespace

class TestReadAloudEngines : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<const ContentPack> m_pack;
    FakePlatform m_platform;
    std::unique_ptr<DeviceReadAloud> m_device;
    std::unique_ptr<ClipReadAloud> m_clips;

    // The most recently made player. The list must not be empty, which is why the test for text
    // without clips checks `players` before calling this.
    FakeAudioPlayer& player() { return *m_platform.players.last(); }

    /** Every value above 0 the engine's progress takes while it is saying something. */
    QList<double> m_progress;

    void makeEngines(double rate = 0.45)
    {
        // The clip engine was given a raw pointer to the device engine, so it has to go before the
        // device engine is replaced. `cleanup` keeps the same order.
        m_clips.reset();
        m_device = std::make_unique<DeviceReadAloud>(&m_platform.speech, QStringLiteral("en-US"), rate);
        m_clips = std::make_unique<ClipReadAloud>(m_pack, m_device.get(), rate,
                                                  m_platform.services().makeAudioPlayer);
        m_progress.clear();
        // Values are gathered only while something is being said, so the reset to 0 and reports
        // that come after the end stay out of `m_progress`.
        connect(m_clips.get(), &ReadAloud::progressChanged, this,
                [this] {
                    if (m_clips->saying() && m_clips->progress() > 0)
                        m_progress.append(m_clips->progress());
                });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pack = clipPack(m_dir.filePath("pack"));
        QCOMPARE(m_pack->clips().size(), 4);
    }

    void init()
    {
        // Has to come before `makeEngines`, so that `player()` can't return one belonging to the
        // previous test. The counters `languageSets` and `stops` and the flag `autoFinishAudio`
        // are not reset here, so tests compare counters with an earlier reading and switch the
        // flag off themselves.
        m_platform.players.clear();
        m_platform.speech.spoken.clear();
        m_platform.speech.hang = false;
        m_platform.failPlay = -1;
        makeEngines();
    }

    void cleanup()
    {
        m_clips.reset();
        m_device.reset();
    }

    void choosesClips()
    {
        QCOMPARE(m_clips->clipsFor(whole), QStringList{QStringLiteral("audio/whole.mp3")});
        QCOMPARE(m_clips->clipsFor(twoParts),
                 (QStringList{QStringLiteral("audio/first.mp3"), QStringLiteral("audio/second.mp3")}));
        // One missing part is enough to give no clip list at all, even though the answer C suffix
        // is recorded.
        QVERIFY(!m_clips->clipsFor(halfRecorded));
        QVERIFY(!m_clips->clipsFor(unrecorded));
        QVERIFY(m_clips->canSay(twoParts));
        QVERIFY(!m_clips->canSay(halfRecorded));
        QVERIFY(m_device->canSay(unrecorded));
        SilentReadAloud silent;
        QVERIFY(silent.canSay(unrecorded));
        QCOMPARE(m_clips->sourceFor(QStringLiteral("audio/whole.mp3")),
                 (AudioSource{AudioSource::Kind::file, m_dir.filePath("pack") + "/audio/whole.mp3"}));
    }

    void playsOneClipWithProgress()
    {
        QSignalSpy sayingChanges(m_clips.get(), &ReadAloud::sayingChanged);
        const auto saying = launch(m_clips->say(whole));
        // Checked without returning to the event loop: `say` has set the text and started the clip
        // by the time `launch` returns.
        QCOMPARE(m_clips->saying(), whole);
        QCOMPARE(player().played.size(), 1);
        QCOMPARE(player().played.first().location, m_dir.filePath("pack") + "/audio/whole.mp3");
        // The fake clip lasts 1000 ms, so 250 ms gives 0.25. The later position of 5000 ms lies
        // past the end and is held at 1.0.
        player().reach(250);
        QCOMPARE(m_clips->progress(), 0.25);
        player().reach(5000);
        QCOMPARE(m_clips->progress(), 1.0);
        player().finish();
        QTRY_VERIFY(saying->done);
        QVERIFY(!m_clips->saying());
        QCOMPARE(m_progress.mid(0, 2), (QList<double>{0.25, 1.0}));
        QVERIFY(sayingChanges.size() >= 2);
        QVERIFY(m_platform.speech.spoken.isEmpty());
    }

    void playsTwoPartsInOrder()
    {
        const QStringList parts = splitAnswerSuffix(twoParts);
        // Progress over two clips is shared out by text length, not by clip duration. If the first
        // part held 0.6 of the characters, the second would start at 0.6, and halfway through it
        // progress would be 0.6 + 0.5 * 0.4 = 0.8.
        const double first = double(parts.at(0).size()) / double(parts.at(0).size() + parts.at(1).size());
        const auto saying = launch(m_clips->say(twoParts));
        QCOMPARE(player().played.size(), 1);
        player().finish();
        QTRY_COMPARE(player().played.size(), 2);
        QCOMPARE(m_clips->progress(), first);
        QCOMPARE(player().played.at(1).location, m_dir.filePath("pack") + "/audio/second.mp3");
        // `saying` keeps the full text through both clips, so a listener sees one utterance and
        // not two.
        QCOMPARE(m_clips->saying(), twoParts);
        player().reach(500);
        QCOMPARE(m_clips->progress(), first + 0.5 * (1 - first));
        player().finish();
        QTRY_VERIFY(saying->done);
        QCOMPARE(m_progress.mid(0, 3), (QList<double>{first, first + 0.5 * (1 - first), 1.0}));
        QVERIFY(!m_clips->saying());
        // Once the clips are done the engine shows what its device voice shows.
        QCOMPARE(m_clips->progress(), m_device->progress());
    }

    void textsWithoutClipsGoToTheDevice()
    {
        const auto saying = launch(m_clips->say(halfRecorded));
        QTRY_VERIFY(saying->done);
        // The device speaks the whole text, including the suffix that has a clip, so one utterance
        // is not split between two voices.
        QCOMPARE(m_platform.speech.spoken, QStringList{speakable(halfRecorded)});
        QVERIFY(m_platform.players.isEmpty() || player().played.isEmpty());
    }

    void mapsTheRate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QList<double>>("set");
        // A speech rate becomes a playback speed by dividing by 0.45, so 0.3 gives about 0.67 and
        // 0.6 gives about 1.33.
        QTest::newRow("slowest") << 0.3 << QList<double>{0.3 / 0.45};
        QTest::newRow("fastest") << 0.6 << QList<double>{0.6 / 0.45};
        QTest::newRow("default is never set") << 0.45 << QList<double>{};
        // 0.9 / 0.45 would be 2.0, which is held at the upper limit of 1.4.
        QTest::newRow("clamped") << 0.9 << QList<double>{1.4};
    }
    void mapsTheRate()
    {
        QFETCH(double, rate);
        QFETCH(QList<double>, set);
        makeEngines(rate);
        m_platform.autoFinishAudio = true;
        run(m_clips->say(twoParts));
        run(m_clips->say(whole));
        m_platform.autoFinishAudio = false;
        // The three clips, two for the first text and one for the second, went through one player,
        // and the speed was set at most once for all of them.
        QCOMPARE(player().rates, set);
        QCOMPARE(player().played.size(), 3);
    }

    void stopDuringTheFirstClip()
    {
        const auto saying = launch(m_clips->say(twoParts));
        player().reach(300);
        QVERIFY(m_clips->progress() > 0);
        run(m_clips->stop());
        QVERIFY(!m_clips->saying());
        QCOMPARE(m_clips->progress(), 0.0);
        QTRY_VERIFY(saying->done);
        // A late end signal from the stopped clip must not start the second part. The wait that
        // follows gives the event loop time to do so if it were going to.
        player().finish();
        QTest::qWait(20);
        QCOMPARE(player().played.size(), 1);
        QCOMPARE(m_clips->progress(), 0.0);
        QVERIFY(!m_clips->saying());
        QVERIFY(player().stops >= 1);
    }

    void aSecondSayCutsTheFirst()
    {
        const auto first = launch(m_clips->say(twoParts));
        const auto second = launch(m_clips->say(whole));
        QTRY_VERIFY(first->done);
        QCOMPARE(m_clips->saying(), whole);
        // The two plays are the first part of the cut text and the clip of the new one; the second
        // part of the cut text is not played.
        QCOMPARE(player().played.size(), 2);
        QCOMPARE(player().played.last().location, m_dir.filePath("pack") + "/audio/whole.mp3");
        // Gives the cut `say` time to finish unwinding, which must not clear the text that now
        // belongs to the second call.
        QTest::qWait(20);
        QCOMPARE(m_clips->saying(), whole);
        player().finish();
        QTRY_VERIFY(second->done);
        QVERIFY(!m_clips->saying());
        QCOMPARE(player().played.size(), 2);
    }

    void failingFirstClipFallsBackToTheDevice()
    {
        // The number is the zero-based index of the play that fails, and -1 means none. The failed
        // attempt still counts in `played`.
        m_platform.failPlay = 0;
        const auto saying = launch(m_clips->say(twoParts));
        QTRY_VERIFY(saying->done);
        QVERIFY(!saying->error);
        QCOMPARE(player().played.size(), 1);
        // Nothing has been heard yet, so the device voice takes over the full text, not just the
        // part that failed.
        QCOMPARE(m_platform.speech.spoken, QStringList{speakable(twoParts)});
        QVERIFY(!m_clips->saying());
    }

    void failingSecondClipJustEnds()
    {
        const auto saying = launch(m_clips->say(twoParts));
        player().failPlay = 1;
        player().finish();
        QTRY_VERIFY(saying->done);
        QVERIFY(!saying->error);
        // The first part was already heard, so there is no fallback, which would repeat it. The
        // call ends without an error.
        QVERIFY(m_platform.speech.spoken.isEmpty());
        QVERIFY(!m_clips->saying());
    }

    void unknownDurationStillPlays()
    {
        m_platform.autoFinishAudio = true;
        // A first, normal run leaves a player to set `failDuration` on, and one entry in `played`,
        // which is why the count below is relative to `before`.
        run(m_clips->say(whole));
        m_platform.autoFinishAudio = false;
        player().autoFinish = false;
        player().failDuration = true;
        m_progress.clear();
        const qsizetype before = player().played.size();
        const auto saying = launch(m_clips->say(twoParts));
        player().reach(500);
        // Without a duration a position can't be turned into a fraction, so nothing is reported
        // until a clip ends.
        QVERIFY(m_progress.isEmpty());
        player().finish();
        QTRY_COMPARE(player().played.size(), before + 2);
        const double afterFirst = m_clips->progress();
        player().reach(500);
        QCOMPARE(m_clips->progress(), afterFirst);
        player().finish();
        QTRY_VERIFY(saying->done);
        // Progress then moves only in whole parts: to the first part's share when that clip ends,
        // and to 1.0 at the end.
        QCOMPARE(m_progress.mid(0, 2), (QList<double>{afterFirst, 1.0}));
    }

    void mergesTheDeviceEngine()
    {
        m_platform.speech.hang = true;
        QSignalSpy changes(m_clips.get(), &ReadAloud::sayingChanged);
        const auto saying = launch(m_clips->say(unrecorded));
        QTRY_COMPARE(m_clips->saying(), unrecorded);
        QVERIFY(!changes.isEmpty());
        // The range covers the spoken form from start to end, so progress becomes 1.0. The clip
        // engine passes the device's value on as its own.
        Q_EMIT m_platform.speech.progress(speakable(unrecorded), 0, int(speakable(unrecorded).size()));
        QCOMPARE(m_clips->progress(), 1.0);
        run(m_clips->stop());
        QTRY_VERIFY(saying->done);
        QVERIFY(!m_clips->saying());
    }

    void deviceEngineSpeaksAndReports()
    {
        const QString text = QStringLiteral("Find the BIG one.");
        const int languageSets = m_platform.speech.languageSets;
        const auto saying = launch(m_device->say(text));
        QCOMPARE(m_device->saying(), text);
        QTRY_VERIFY(saying->done);
        QVERIFY(!m_device->saying());
        QCOMPARE(m_platform.speech.spoken, QStringList{speakable(text)});
        QCOMPARE(m_platform.speech.language, QStringLiteral("en-US"));
        QCOMPARE(m_platform.speech.rate, 0.45);
        QVERIFY(m_device->progress() > 0);
        run(m_device->say(text));
        // Two calls add only one, because an engine sets the language on its first `say` and not
        // again.
        QCOMPARE(m_platform.speech.languageSets, languageSets + 1);
    }

    void deviceEngineLatestCallWins()
    {
        m_platform.speech.hang = true;
        const int stops = m_platform.speech.stops;
        const auto first = launch(m_device->say(QStringLiteral("First text.")));
        const auto second = launch(m_device->say(QStringLiteral("Second text.")));
        QTRY_VERIFY(first->done);
        QCOMPARE(m_device->saying(), QStringLiteral("Second text."));
        // The second call stops the voice once, and that also ends the first task. The `finished`
        // signal below then completes the second one.
        QCOMPARE(m_platform.speech.stops, stops + 1);
        Q_EMIT m_platform.speech.finished();
        QTRY_VERIFY(second->done);
        QVERIFY(!m_device->saying());
    }

    void deviceEngineGivesUpOnASilentVoice()
    {
        // The limit depends on the length of the text: 100 characters get 18 seconds, while the
        // two characters of "Hi" run out between 3.2 and about 5 seconds. Without it a voice that
        // sends no end signal would leave the task waiting for good.
        QCOMPARE(DeviceReadAloud::timeLimit(QString(100, QLatin1Char('a'))), std::chrono::milliseconds(18'000));
        m_platform.speech.hang = true;
        QElapsedTimer clock;
        clock.start();
        const auto saying = launch(m_device->say(QStringLiteral("Hi")));
        QTest::qWait(3000);
        QVERIFY(!saying->done);
        QTRY_VERIFY_WITH_TIMEOUT(saying->done, 2000);
        QVERIFY(clock.elapsed() >= 3200);
        QVERIFY(!m_device->saying());
    }

    void silentEngineRemembers()
    {
        SilentReadAloud silent;
        run(silent.say(QStringLiteral("Pick  the ONE.")));
        run(silent.stop());
        // What was said is kept in its `speakable` form and outlasts `stop`, while `saying` and
        // `progress` stay empty.
        QCOMPARE(silent.said(), QStringList{speakable(QStringLiteral("Pick  the ONE."))});
        QVERIFY(!silent.saying());
        QCOMPARE(silent.progress(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestReadAloudEngines)
#include "tst_read_aloud_engines.moc"
