// SPDX-License-Identifier: GPL-3.0-or-later
#include "../fakes/run_task.h"
#include "desktop_services.h"
#include "espeak_synthesizer.h"
#include "festival_synthesizer.h"
#include "qt_audio_player.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace quorla;
using namespace quorla::fixtures;

namespace {

// Several expected numbers below follow from the exact wording of these two texts. This one is 57
// characters long and its last word, "river", covers 51 to 56. In the next one the "3" ends at 13,
// "Which" ends at 29 and the whole text at 66.
const QString sentence = QStringLiteral("The little owl found three shiny stones beside the river.");
const QString twoSentences = QStringLiteral("Look at the 3 pictures. Which one does NOT belong with the others?");

/** Waits for the end of a text; false when the voice failed or never finished. */
bool heardToTheEnd(const QSignalSpy& finished, const QSignalSpy& failed)
{
    // The wait ends on whichever signal comes first, so a failing voice is noticed at once instead
    // of after a minute. The second test of failed tells the two outcomes apart. Both spies must
    // exist before speak() is called, or an early signal would be missed.
    return QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 60'000) && failed.isEmpty();
}

/** A mono 16-bit WAV file of a quiet tone. */
void writeWav(const QString& path, int ms)
{
    const int rate = 22'050;
    // 400 ms gives 22050 * 400 / 1000 = 8820 samples, which is 17640 bytes of data. The product is
    // computed in int, so ms has to stay below about 97,000.
    const int samples = rate * ms / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 value = qint16(2000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(reinterpret_cast<const char*>(&value), 2);
    }
    QByteArray header;
    auto put32 = [&header](quint32 v) { header.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&header](quint16 v) { header.append(reinterpret_cast<const char*>(&v), 2); };
    header.append("RIFF");
    // The RIFF size counts everything after its own first 8 bytes: the remaining 36 bytes of the
    // 44-byte header plus the data. For 17640 bytes of samples that is 17676.
    put32(quint32(36 + data.size()));
    header.append("WAVEfmt ");
    // The format chunk is 16 bytes long: plain PCM, one channel, the sample rate, bytes per
    // second, bytes per sample frame, bits per sample. With one 16-bit channel a frame is 2 bytes,
    // so the byte rate is rate * 2. The fields must stay in this order.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    header.append("data");
    put32(quint32(data.size()));
    QFile file(path);
    // QVERIFY leaves the function with a plain return, which is why this helper returns void. It
    // ends only the helper, not the test that called it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + data);
}

/** A sound server with a silent output, started for this test run when none is running; it ends itself 30 s after its last client. */
bool soundServer()
{
    // A server that already runs is used as it is, with whatever output it has; the null sink is
    // loaded only into one started here. Where pulseaudio is not installed, execute() gives a
    // negative code, both attempts count as failed and the caller skips its test.
    if (QProcess::execute(QStringLiteral("pulseaudio"), {QStringLiteral("--check")}) == 0)
        return true;
    if (QProcess::execute(QStringLiteral("pulseaudio"),
                          {QStringLiteral("--start"), QStringLiteral("--exit-idle-time=30")}) != 0)
        return false;
    QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink")});
    return QProcess::execute(QStringLiteral("pulseaudio"), {QStringLiteral("--check")}) == 0;
}

} // namespace

class TestHostAudio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void synthesisesToMemoryWithWords()
    {
        EspeakSynthesizer voice;
        run(voice.setLanguage(QStringLiteral("en-US")));
        run(voice.setRate(0.45));
        const Speech speech = voice.synthesize(sentence);
        QCOMPARE(speech.sampleRate, 22'050);
        // About three seconds of speech at 2 bytes a sample.
        QVERIFY(speech.samples.size() > 22'050);
        // The sentence has ten words; the bound leaves room for an engine that reports short
        // neighbours as one.
        QVERIFY(speech.words.size() >= 8);
        // Picks the word with the latest start time, so the check does not depend on the order of
        // the list. The span must cover "river" alone, without the full stop.
        const SpokenWord last = *std::max_element(
            speech.words.cbegin(), speech.words.cend(),
            [](const SpokenWord& a, const SpokenWord& b) { return a.audioMs < b.audioMs; });
        QCOMPARE(sentence.mid(last.start, last.length), QStringLiteral("river"));

        int previous = 0;
        // The samples are counted in bytes: half of them is the number of samples, and times 1000
        // over the rate gives milliseconds. 132300 bytes would be 66150 samples, or 3000 ms.
        const qint64 length = speech.samples.size() / 2 * 1000 / speech.sampleRate;
        // Plays the clock forward in 20 ms steps, as a player's position would move. The reached
        // position may stand still between words but must not go back, or the highlight would
        // jump.
        for (qint64 ms = 0; ms <= length; ms += 20) {
            const int reached = EspeakSynthesizer::reachedBy(speech.words, ms);
            QVERIFY(reached >= previous);
            previous = reached;
        }
        // 51 + 5 = 56, the end of the last word. The full stop is not part of a word, so
        // reachedBy() stops one short of the text's length of 57.
        QCOMPARE(previous, int(sentence.indexOf(QStringLiteral("river")) + 5));
    }

    void ratesBecomeWordsPerMinute()
    {
        // The pace is 350 words a minute times the rate, held between 80 and 450: 0.5 gives 175
        // and 0.3 gives 105, while 0.1 would give 35 and is raised to 80, and 5 would give 1750
        // and is cut to 450.
        QCOMPARE(EspeakSynthesizer::wordsPerMinute(0.5), 175);
        QCOMPARE(EspeakSynthesizer::wordsPerMinute(0.3), 105);
        QCOMPARE(EspeakSynthesizer::wordsPerMinute(0.1), 80);
        QCOMPARE(EspeakSynthesizer::wordsPerMinute(5), 450);
    }

    void speaksThroughTheAudioOutput()
    {
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        EspeakSynthesizer voice;
        run(voice.setRate(0.6));
        QList<int> ends;
        connect(&voice, &SpeechSynthesizer::progress, this,
                [&ends](const QString& text, int, int end) {
                    // A failed comparison returns from the lambda before the append, so a progress
                    // signal for another text adds no position.
                    QCOMPARE(text, sentence);
                    ends.append(end);
                });
        QSignalSpy finished(&voice, &SpeechSynthesizer::finished);
        QSignalSpy failed(&voice, &SpeechSynthesizer::failed);
        run(voice.speak(sentence));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 15'000);
        QVERIFY(failed.isEmpty());
        QVERIFY(ends.size() >= 3);
        QVERIFY(std::is_sorted(ends.cbegin(), ends.cend()));
        // Spoken aloud, the last progress has to cover the full stop too: 57, not the 56 that the
        // word list alone reaches. The size check above also keeps last() off an empty list.
        QCOMPARE(ends.last(), int(sentence.size()));
    }

    void stopCutsAtOnce()
    {
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        EspeakSynthesizer voice;
        QSignalSpy finished(&voice, &SpeechSynthesizer::finished);
        QSignalSpy progress(&voice, &SpeechSynthesizer::progress);
        run(voice.speak(sentence));
        // Stops in the middle of speech: the sentence lasts for seconds, so 300 ms is well before
        // its end. The count is taken right after stop() and must not have grown 800 ms later. A
        // stopped text must not report finished either, since callers would take that for heard in
        // full.
        QTest::qWait(300);
        run(voice.stop());
        const qsizetype seen = progress.size();
        QTest::qWait(800);
        QCOMPARE(progress.size(), seen);
        QVERIFY(finished.isEmpty());
    }

    void sentencesOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("one") << "The cat sat." << QStringList{"The cat sat."};
        QTest::newRow("two") << twoSentences
                             << QStringList{"Look at the 3 pictures.", "Which one does NOT belong with the others?"};
        // Blanks around a sentence are left out of its span, and a text that ends without a mark
        // still counts as a sentence.
        QTest::newRow("no closing mark") << "  A red ball  " << QStringList{"A red ball"};
        QTest::newRow("closing quote stays") << "She said \"Stop!\" Then she left."
                                             << QStringList{"She said \"Stop!\"", "Then she left."};
        // A point between digits does not end a sentence, so "2.50" stays whole.
        QTest::newRow("decimal point") << "It costs 2.50 now. Yes!" << QStringList{"It costs 2.50 now.", "Yes!"};
        // A mark set apart by a blank joins the sentence before it. With nothing before it, as in
        // the next row, it yields no sentence at all.
        QTest::newRow("a lone mark is not a sentence") << "1, 2, 3 ? Count on." << QStringList{"1, 2, 3 ?", "Count on."};
        QTest::newRow("only marks") << " ? . " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void sentencesOfAText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QStringList found;
        // The spans are positions in the original text, so cutting them out with mid() checks
        // start and length together.
        for (const TextSpan& span : FestivalSynthesizer::sentences(text))
            found.append(text.mid(span.start, span.length));
        QCOMPARE(found, sentences);
    }

    void ratesBecomeSpeeds()
    {
        // The 2.0 ratio between 0.6 and 0.3 holds only if neither speed runs into a limit, so the
        // ordinary range of rates must lie inside the 0.5 to 2.0 that the last two checks pin
        // down.
        const double slow = FestivalSynthesizer::speedFor(0.3);
        const double usual = FestivalSynthesizer::speedFor(0.45);
        const double brisk = FestivalSynthesizer::speedFor(0.6);
        QVERIFY(slow < usual && usual < brisk);
        // Words a minute follow the rate as they do for espeak-ng: twice the rate, twice the pace.
        QVERIFY(std::abs(brisk / slow - 2.0) < 1e-9);
        QVERIFY(usual > 0.7 && usual < 1.1);
        QCOMPARE(FestivalSynthesizer::speedFor(0.0), 0.5);
        QCOMPARE(FestivalSynthesizer::speedFor(5.0), 2.0);
    }

    void festivalWordsArriveInOrderToTheEnd()
    {
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        FestivalSynthesizer voice;
        run(voice.setLanguage(QStringLiteral("en-US")));
        run(voice.setRate(0.6));
        QStringList texts;
        QList<int> ends;
        connect(&voice, &SpeechSynthesizer::progress, this, [&](const QString& text, int start, int end) {
            texts.append(text);
            // The range runs from the beginning of the whole text, not of the current word or
            // sentence; only its end moves on.
            QCOMPARE(start, 0);
            ends.append(end);
        });
        QSignalSpy finished(&voice, &SpeechSynthesizer::finished);
        QSignalSpy failed(&voice, &SpeechSynthesizer::failed);
        run(voice.speak(twoSentences));
        QVERIFY(heardToTheEnd(finished, failed));
        // Without this check the test could pass on espeak's speech, since the fallback sends the
        // same signals.
        QVERIFY(!voice.fellBack());
        // Two sentences still make one text: finished comes once, and each progress carries the
        // full text, not the sentence being spoken.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()), QSet<QString>{twoSentences});
        // A word at a time, in order: the number and the second sentence each light up on their own.
        QVERIFY(ends.size() >= 6);
        QVERIFY(std::is_sorted(ends.cbegin(), ends.cend()));
        // Position 12 + 1 = 13, the end of the digit as written, however it is pronounced. The
        // next line expects 24 + 5 = 29, which shows that positions in the second sentence are
        // counted from the start of the text.
        QVERIFY(ends.contains(int(twoSentences.indexOf(QStringLiteral("3 ")) + 1)));
        QVERIFY(ends.contains(int(twoSentences.indexOf(QStringLiteral("Which")) + 5)));
        QCOMPARE(ends.last(), int(twoSentences.size()));
    }

    /** A text made ahead is said from memory, at its pace; at another pace it is made anew. */
    void festivalSaysAPreparedTextWithoutMakingItAgain()
    {
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        FestivalSynthesizer voice;
        run(voice.setLanguage(QStringLiteral("en-US")));
        run(voice.setRate(0.45));
        const QString text = QStringLiteral("The owl got this ready. Now it is heard at once.");
        // The counter belongs to the class, not to this voice, so earlier tests may have raised
        // it. Only the difference from here on means anything.
        const int before = FestivalSynthesizer::sentencesMade();
        voice.prepare(text);
        // The text has two sentences, hence + 2. Preparing goes on in the background after
        // prepare() returns, so the test has to wait for it.
        QVERIFY(QTest::qWaitFor([before] { return FestivalSynthesizer::sentencesMade() == before + 2; }, 60'000));
        // Preparing the same text at the same rate again must not add to the count; the check
        // after speaking covers this call as well.
        voice.prepare(text);
        QSignalSpy finished(&voice, &SpeechSynthesizer::finished);
        QSignalSpy failed(&voice, &SpeechSynthesizer::failed);
        run(voice.speak(text));
        QVERIFY(heardToTheEnd(finished, failed));
        // If the fallback had spoken, the count could have stayed at + 2 without the prepared
        // sound being used.
        QVERIFY(!voice.fellBack());
        QCOMPARE(FestivalSynthesizer::sentencesMade(), before + 2);

        // Without clearing, heardToTheEnd() would return at once on the signal from the first
        // reading.
        finished.clear();
        run(voice.setRate(0.6));
        run(voice.speak(text));
        QVERIFY(heardToTheEnd(finished, failed));
        // The sound kept from before was made for rate 0.45, so at 0.6 both sentences are made
        // again: 2 + 2.
        QCOMPARE(FestivalSynthesizer::sentencesMade(), before + 4);
    }

    /** A program that ends while the voice makes speech ahead ends cleanly, at any moment. */
    void leavingWhileSpeechIsMadeAheadEndsCleanly_data()
    {
        QTest::addColumn<int>("milliseconds");
        // Ten moments, 200 ms apart, so that the exit falls into different stages of the work.
        for (const int milliseconds : {0, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800})
            QTest::addRow("after %d ms", milliseconds) << milliseconds;
    }
    void leavingWhileSpeechIsMadeAheadEndsCleanly()
    {
        QFETCH(int, milliseconds);
        QProcess leaver;
        // Leaving has to be tested in a process of its own, as its exit code is the result.
        // FESTIVAL_LEAVER must be defined by the build as a string literal, and the program takes
        // the delay in milliseconds as its argument.
        leaver.start(QStringLiteral(FESTIVAL_LEAVER), {QString::number(milliseconds)});
        QVERIFY(leaver.waitForFinished(60'000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        // The program's error output goes into the message.
        QVERIFY2(leaver.exitStatus() == QProcess::NormalExit && leaver.exitCode() == 0,
                 qPrintable(QStringLiteral("status %1: %2").arg(leaver.exitCode()).arg(QString::fromLocal8Bit(leaver.readAllStandardError()))));
    }

    void festivalStopCutsAtOnce()
    {
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        FestivalSynthesizer voice;
        QSignalSpy finished(&voice, &SpeechSynthesizer::finished);
        QSignalSpy progress(&voice, &SpeechSynthesizer::progress);
        run(voice.speak(twoSentences + QLatin1Char(' ') + sentence));
        // Making the first sentence takes a while, so the test waits for the first progress
        // instead of a fixed time; only then is there speech to cut.
        QVERIFY(progress.wait(60'000));
        run(voice.stop());
        const qsizetype seen = progress.size();
        // The three sentences have 23 words together, so fewer than 8 progress signals shows that
        // the voice was cut early and had not simply run out of text.
        QVERIFY(seen < 8);
        QTest::qWait(1500);
        QCOMPARE(progress.size(), seen);
        QVERIFY(finished.isEmpty());
        // Stopping also drops the sound already made for the text, so no length is left.
        QCOMPARE(voice.preparedMs(), 0);
    }

    void festivalRateChangeWaitsForTheNextText()
    {
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        FestivalSynthesizer voice;
        QSignalSpy failed(&voice, &SpeechSynthesizer::failed);
        // Starts a text, changes the rate while it is under way if asked to, and returns the
        // length of the finished sound in milliseconds, or -1 when it is not ready within a
        // minute. The sound need not be heard to the end.
        auto lengthOf = [&voice](const QString& text, std::optional<double> rateWhileSpeaking) {
            run(voice.speak(text));
            if (rateWhileSpeaking)
                run(voice.setRate(*rateWhileSpeaking));
            if (!QTest::qWaitFor([&voice] { return voice.prepared(); }, 60'000))
                return qint64(-1);
            // Read before stop(), which sets the length back to 0.
            const qint64 ms = voice.preparedMs();
            run(voice.stop());
            return ms;
        };
        run(voice.setRate(0.3));
        // The change to 0.6 comes after speak(), so this text should still be made at 0.3. The
        // second call sets no rate and should pick up the 0.6 left from here.
        const qint64 slow = lengthOf(twoSentences, 0.6);
        const qint64 brisk = lengthOf(twoSentences, std::nullopt);
        run(voice.setRate(0.3));
        const qint64 slowAgain = lengthOf(twoSentences, std::nullopt);
        QVERIFY(failed.isEmpty());
        QVERIFY(!voice.fellBack());
        QVERIFY2(slow > 0 && brisk > 0, qPrintable(QStringLiteral("%1 %2").arg(slow).arg(brisk)));
        // The text already started keeps its pace to the end; the next one is spoken at the new rate.
        QVERIFY2(std::abs(slow - slowAgain) < slow / 20, qPrintable(QStringLiteral("%1 %2").arg(slow).arg(slowAgain)));
        // Twice the rate should give about half the length; 70 percent leaves room for pauses that
        // do not shrink in step.
        QVERIFY2(brisk < slow * 7 / 10, qPrintable(QStringLiteral("%1 %2").arg(slow).arg(brisk)));
    }

    void espeakSpeaksWhenFestivalCannot_data()
    {
        QTest::addColumn<QString>("voiceName");
        QTest::addColumn<QString>("language");
        // Two separate reasons to fall back: a voice that cannot be started, and a working voice
        // asked for a language it does not speak.
        QTest::newRow("voice that does not start") << "no_such_voice" << "en-US";
        QTest::newRow("language the voice does not know") << QString::fromLatin1(FestivalSynthesizer::defaultVoice)
                                                           << "fr-FR";
    }
    void espeakSpeaksWhenFestivalCannot()
    {
        QFETCH(QString, voiceName);
        QFETCH(QString, language);
        if (!soundServer())
            QSKIP("No sound server could be started (pulseaudio with a null sink); speech output not tested");
        FestivalSynthesizer voice(voiceName);
        run(voice.setLanguage(language));
        run(voice.setRate(0.6));
        QList<int> ends;
        connect(&voice, &SpeechSynthesizer::progress, this, [&ends](const QString& text, int, int end) {
            QCOMPARE(text, sentence);
            ends.append(end);
        });
        QSignalSpy finished(&voice, &SpeechSynthesizer::finished);
        QSignalSpy failed(&voice, &SpeechSynthesizer::failed);
        run(voice.speak(sentence));
        QVERIFY(heardToTheEnd(finished, failed));
        // The listener sees the same signals as from a working voice: no failure, rising positions
        // and a last one at 57. Only fellBack() tells that espeak spoke.
        QVERIFY(voice.fellBack());
        QVERIFY(ends.size() >= 3);
        QVERIFY(std::is_sorted(ends.cbegin(), ends.cend()));
        QCOMPARE(ends.last(), int(sentence.size()));
    }

    void playsAWavFileToTheEnd()
    {
        // Declared before the player, so the folder and its file are removed only after the player
        // is gone.
        QTemporaryDir dir;
        const QString path = dir.filePath("tone.wav");
        writeWav(path, 400);
        QtAudioPlayer player;
        QSignalSpy completed(&player, &AudioPlayer::completed);
        QSignalSpy failed(&player, &AudioPlayer::failed);
        run(player.play(AudioSource{AudioSource::Kind::file, path}));
        const std::optional<qint64> duration = run(player.duration());
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty() || !failed.isEmpty(), 10'000);
        // The message may be built even when the check passes, so first() must not be reached on
        // an empty list.
        QVERIFY2(failed.isEmpty(), qPrintable(failed.isEmpty() ? QString() : failed.first().first().toString()));
        QCOMPARE(completed.size(), 1);
        // A player may not know the duration yet, which is no failure. When it gives one, it must
        // lie within 50 ms of the 400 ms written.
        if (duration)
            QVERIFY(std::abs(*duration - 400) < 50);
    }

    void sourceAddresses()
    {
        // An asset may be named by its full resource path or relative to the assets folder; both
        // forms must give the same qrc address.
        QCOMPARE(QtAudioPlayer::urlFor({AudioSource::Kind::asset, QStringLiteral(":/assets/packs/a/x.mp3")}),
                 QUrl(QStringLiteral("qrc:/assets/packs/a/x.mp3")));
        QCOMPARE(QtAudioPlayer::urlFor({AudioSource::Kind::asset, QStringLiteral("packs/a/x.mp3")}),
                 QUrl(QStringLiteral("qrc:/assets/packs/a/x.mp3")));
        // The blank in the name checks that a file path is turned into an address as a path, not
        // parsed as an address.
        QCOMPARE(QtAudioPlayer::urlFor({AudioSource::Kind::file, QStringLiteral("/tmp/a b.mp3")}),
                 QUrl::fromLocalFile(QStringLiteral("/tmp/a b.mp3")));
        QCOMPARE(QtAudioPlayer::urlFor({AudioSource::Kind::network, QStringLiteral("https://x.org/a.mp3")}),
                 QUrl(QStringLiteral("https://x.org/a.mp3")));
    }

    void opensOnlyWebAndMail_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://quorla.app/help" << true;
        QTest::newRow("http") << "http://quorla.app" << true;
        QTest::newRow("mail") << "mailto:help@quorla.app?subject=Hello" << true;
        // QUrl puts the scheme in lower case when it parses an address, so this counts as https.
        QTest::newRow("upper-case scheme") << "HTTPS://quorla.app" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other program") << "steam://run/1" << false;
        // A permitted scheme is not enough: a web address needs a host and a mail address a
        // recipient.
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty mail") << "mailto:" << false;
        QTest::newRow("relative") << "/downloads" << false;
    }
    void opensOnlyWebAndMail()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QList<QUrl> handed;
        // Stands in for the desktop, so no browser starts. It reports success each time, so a
        // false result can come only from the opener itself.
        DesktopUrlOpener opener([&handed](const QUrl& url) {
            handed.append(url);
            return true;
        });
        QCOMPARE(run(opener.open(QUrl(address))), opened);
        // A refused address must not reach the desktop at all; a false result alone would not show
        // that.
        QCOMPARE(handed.size(), opened ? 1 : 0);
    }

    void buildFacts()
    {
        BuildPackageInfo info;
        // These values differ from build to build and from machine to machine, so the test asks
        // only that they are present.
        QVERIFY(!info.version().isEmpty());
        QVERIFY(!info.buildNumber().isEmpty());
        QVERIFY(!run(QtTimeZoneInfo().localTimeZoneName()).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// below, after the class; without it the program does not link.
QTEST_MAIN(TestHostAudio)
#include "tst_host_audio.moc"
