// SPDX-License-Identifier: GPL-3.0-or-later
#include "festival_synthesizer.h"

#include "festival_voice.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quorla {

namespace {

/**
 * The one thread that owns Festival, shared by every synthesiser of the process. It lives until
 * the process ends: Festival cannot be started twice.
 */
class FestivalThread {
public:
    static FestivalThread& instance()
    {
        static auto* thread = new FestivalThread;
        return *thread;
    }

    /** A job for a text to be said now: it goes before every job made ahead. */
    void post(std::function<void()> job) { queue(m_jobs, std::move(job)); }

    /** A job for speech made ahead, done when nothing is waiting to be said. */
    void postAhead(std::function<void()> job) { queue(m_ahead, std::move(job)); }

    /**
     * Drops every job not yet started and waits for the one running, if any; the thread then waits
     * for good. Called as the program ends: the rest of the process, Festival's own data with it,
     * is torn down after this, and a sentence still being made would be made from freed memory.
     */
    void close()
    {
        std::unique_lock lock(m_mutex);
        m_closed = true;
        m_jobs.clear();
        m_ahead.clear();
        m_idle.wait(lock, [this] { return !m_busy; });
    }

private:
    FestivalThread() : m_thread([this] { run(); })
    {
        m_thread.detach();
        // Run as the application object goes, before the process's static data is destroyed.
        qAddPostRoutine([] { instance().close(); });
    }

    void queue(std::deque<std::function<void()>>& to, std::function<void()> job)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_closed)
                return;
            to.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    [[noreturn]] void run()
    {
        yieldToDrawing();
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_closed && (!m_jobs.empty() || !m_ahead.empty()); });
                auto& from = m_jobs.empty() ? m_ahead : m_jobs;
                job = std::move(from.front());
                from.pop_front();
                m_busy = true;
            }
            job();
            {
                const std::lock_guard lock(m_mutex);
                m_busy = false;
            }
            m_idle.notify_all();
        }
    }

    /**
     * Speech is made well ahead of playback, so the voice can wait for the screen: on a machine that
     * draws on its processor, the panel sliding in while the owl speaks must not lose frames to the
     * voice. The thread runs with a lower priority than the rest of the program.
     */
    static void yieldToDrawing()
    {
#if defined(Q_OS_LINUX)
        // Linux gives each thread its own niceness.
        errno = 0;
        const int now = getpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)));
        if (errno == 0)
            setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), std::min(now + 10, 19));
#endif
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    std::deque<std::function<void()>> m_ahead;
    bool m_busy = false;
    bool m_closed = false;
    std::thread m_thread;
};

/**
 * The sentences said or made ahead lately, with their speech; used on the Festival thread only.
 * The same few sentences come back all the time ("That's right!" after every right answer), and
 * one made ahead plays the moment it is asked for, without the voice taking the processor while
 * the screen moves.
 */
class SpeechMemory {
public:
    static SpeechMemory& instance()
    {
        static SpeechMemory memory;
        return memory;
    }

    /** The sentence's speech by the selected voice at the speed, made now unless remembered. */
    Speech speech(const QString& voice, const QString& sentence, double speed)
    {
        const Key key{voice, sentence, speed};
        const auto found = find(key);
        if (found != m_kept.end()) {
            // The most recently used stay longest.
            std::rotate(m_kept.begin(), found, found + 1);
            return m_kept.front().speech;
        }
        Speech made = festival::render(sentence, speed);
        ++rendered;
        m_kept.insert(m_kept.begin(), Kept{key, made});
        if (m_kept.size() > capacity)
            m_kept.pop_back();
        return made;
    }

    [[nodiscard]] bool holds(const QString& voice, const QString& sentence, double speed)
    {
        return find(Key{voice, sentence, speed}) != m_kept.end();
    }

    /** Sentences Festival has spoken into memory since the program started. */
    static inline std::atomic<int> rendered = 0;

private:
    /** About a minute of speech, a few megabytes. */
    static constexpr std::size_t capacity = 32;

    struct Key {
        QString voice;
        QString sentence;
        double speed = 1;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Kept {
        Key key;
        Speech speech;
    };
    std::vector<Kept>::iterator find(const Key& key)
    {
        return std::find_if(m_kept.begin(), m_kept.end(), [&key](const Kept& kept) { return kept.key == key; });
    }

    std::vector<Kept> m_kept;
};

/** The voice's own pace in words a minute over pack texts, as the voice comparison tool measures it. */
constexpr double naturalWordsPerMinute = 189.0;

bool english(const QString& language)
{
    return language.isEmpty() || language == QLatin1String("en") || language.startsWith(QLatin1String("en-"))
        || language.startsWith(QLatin1String("en_"));
}

} // namespace

/** How the Festival thread reaches a synthesiser that may be gone by the time a sentence is ready. */
struct FestivalSynthesizer::Mailbox {
    std::mutex mutex;
    FestivalSynthesizer* owner = nullptr;

    void post(std::function<void(FestivalSynthesizer*)> letter)
    {
        const std::lock_guard lock(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, [to = owner, letter = std::move(letter)] { letter(to); },
                                      Qt::QueuedConnection);
    }
};

FestivalSynthesizer::FestivalSynthesizer(QString voice, QObject* parent)
    : SpeechSynthesizer(parent), m_voice(std::move(voice)), m_mailbox(std::make_shared<Mailbox>()),
      m_generation(std::make_shared<std::atomic<int>>(0)), m_timer(new QTimer(this))
{
    m_mailbox->owner = this;
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &FestivalSynthesizer::poll);

    connect(&m_fallback, &SpeechSynthesizer::progress, this, [this](const QString&, int, int end) {
        if (m_fallbackFrom >= 0)
            Q_EMIT progress(m_text, 0, std::min(int(m_text.size()), m_fallbackFrom + end));
    });
    connect(&m_fallback, &SpeechSynthesizer::finished, this, [this] {
        if (m_fallbackFrom >= 0)
            Q_EMIT finished();
    });
    connect(&m_fallback, &SpeechSynthesizer::failed, this, [this](const QString& error) {
        if (m_fallbackFrom >= 0)
            Q_EMIT failed(error);
    });

    // Loading the voice takes a moment; do it now rather than when the child presses listen.
    FestivalThread::instance().post([voice = m_voice, mailbox = m_mailbox] {
        if (!festival::useVoice(voice))
            mailbox->post([](FestivalSynthesizer* to) { to->m_festivalFailed = true; });
    });
    // The voice's first sentence also loads what it speaks by (its lexicon, its models): made now
    // and thrown away, the first text a child hears starts the moment it is asked for.
    FestivalThread::instance().postAhead([voice = m_voice] {
        if (!festival::useVoice(voice))
            return;
        try {
            (void)festival::render(QStringLiteral("Hello."), 1.0);
        } catch (const std::exception&) {
            // The first text says so again, and falls back then.
        }
    });
}

FestivalSynthesizer::~FestivalSynthesizer()
{
    {
        const std::lock_guard lock(m_mailbox->mutex);
        m_mailbox->owner = nullptr;
    }
    ++*m_generation;
    if (m_sink)
        m_sink->stop();
}

QList<TextSpan> FestivalSynthesizer::sentences(const QString& text)
{
    QList<TextSpan> spans;
    const int size = int(text.size());
    auto add = [&text, &spans](int from, int to) {
        while (from < to && text.at(from).isSpace())
            ++from;
        while (to > from && text.at(to - 1).isSpace())
            --to;
        // A sentence with nothing to say (a lone mark) is not worth a pause of its own.
        const bool sayable = std::any_of(text.cbegin() + from, text.cbegin() + to,
                                         [](QChar c) { return c.isLetterOrNumber(); });
        if (sayable)
            spans.append(TextSpan{from, to - from});
    };
    auto closing = [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(')') || c == QChar(0x201D)
            || c == QChar(0x2019);
    };
    int start = 0;
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('.') && c != QLatin1Char('?') && c != QLatin1Char('!'))
            continue;
        int end = i + 1;
        while (end < size && closing(text.at(end)))
            ++end;
        if (end < size && !text.at(end).isSpace())
            continue;
        add(start, end);
        start = end;
        i = end - 1;
    }
    add(start, size);
    return spans;
}

double FestivalSynthesizer::speedFor(double rate)
{
    // The same words a minute as espeak-ng at each rate: 0.45 is about 157, 0.3 slow, 0.6 brisk.
    const double wordsPerMinute = EspeakSynthesizer::wordsPerMinute(rate);
    return std::clamp(wordsPerMinute / naturalWordsPerMinute, 0.5, 2.0);
}

QCoro::Task<> FestivalSynthesizer::setLanguage(QString language)
{
    m_language = language.toLower();
    co_return;
}

QCoro::Task<> FestivalSynthesizer::setRate(double rate)
{
    m_rate = rate;
    co_return;
}

QCoro::Task<> FestivalSynthesizer::speak(QString text)
{
    quiet();
    m_text = text;
    if (!english(m_language) || m_festivalFailed) {
        m_fallbackFrom = 0;
        co_await m_fallback.setLanguage(m_language);
        co_await m_fallback.setRate(m_rate);
        co_await m_fallback.speak(text);
        co_return;
    }

    const int mine = ++*m_generation;
    m_spans = sentences(text);
    if (m_spans.isEmpty()) {
        QTimer::singleShot(0, this, [this, mine] {
            if (*m_generation == mine)
                end();
        });
        co_return;
    }
    QStringList parts;
    for (const TextSpan& span : std::as_const(m_spans))
        parts.append(text.mid(span.start, span.length));
    FestivalThread::instance().post([voice = m_voice, parts, speed = speedFor(m_rate), mine,
                                     generation = m_generation, mailbox = m_mailbox] {
        if (*generation != mine)
            return;
        if (!festival::useVoice(voice)) {
            mailbox->post([mine](FestivalSynthesizer* to) { to->failedAt(mine, 0, true); });
            return;
        }
        for (int i = 0; i < parts.size(); ++i) {
            if (*generation != mine)
                return;
            try {
                Speech speech = SpeechMemory::instance().speech(voice, parts.at(i), speed);
                mailbox->post([mine, i, speech = std::move(speech)](FestivalSynthesizer* to) {
                    to->received(mine, i, speech);
                });
            } catch (const std::exception&) {
                mailbox->post([mine, i](FestivalSynthesizer* to) { to->failedAt(mine, i, false); });
                return;
            }
        }
        mailbox->post([mine](FestivalSynthesizer* to) { to->doneWith(mine); });
    });
    m_timer->start();
}

void FestivalSynthesizer::prepare(const QString& text)
{
    if (!english(m_language) || m_festivalFailed)
        return;
    const double speed = speedFor(m_rate);
    // A job a sentence: a text to be said now waits for one sentence at most.
    for (const TextSpan& span : sentences(text)) {
        FestivalThread::instance().postAhead([voice = m_voice, sentence = text.mid(span.start, span.length), speed] {
            SpeechMemory& memory = SpeechMemory::instance();
            if (memory.holds(voice, sentence, speed) || !festival::useVoice(voice))
                return;
            try {
                (void)memory.speech(voice, sentence, speed);
            } catch (const std::exception&) {
                // Made when it is said, or said by the fallback voice then.
            }
        });
    }
}

int FestivalSynthesizer::sentencesMade()
{
    return SpeechMemory::rendered;
}

void FestivalSynthesizer::received(int generation, int index, const Speech& speech)
{
    if (generation != *m_generation)
        return;
    if (!m_sink) {
        QAudioFormat format;
        format.setSampleRate(speech.sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sampleRate = speech.sampleRate;
        m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        m_output = m_sink->start();
        m_playing.start();
        if (!m_output || m_sink->error() != QAudio::NoError) {
            quiet();
            Q_EMIT failed(QStringLiteral("No audio output"));
            return;
        }
    }
    const qint64 offsetMs = m_queuedSamples * 1000 / m_sampleRate;
    const int start = m_spans.at(index).start;
    for (const SpokenWord& word : speech.words)
        m_words.append(SpokenWord{start + word.start, word.length, offsetMs + word.audioMs});
    m_pending.append(speech.samples);
    m_queuedSamples += speech.samples.size() / 2;
    feed();
}

void FestivalSynthesizer::failedAt(int generation, int index, bool startFailed)
{
    if (generation != *m_generation)
        return;
    if (startFailed)
        m_festivalFailed = true;
    if (!m_sink) {
        speakRestWithFallback(m_spans.at(index).start);
        return;
    }
    // What has been synthesised plays to its end; espeak-ng says the rest after it.
    m_restFrom = m_spans.at(index).start;
    m_allReceived = true;
}

void FestivalSynthesizer::doneWith(int generation)
{
    if (generation == *m_generation)
        m_allReceived = true;
}

void FestivalSynthesizer::feed()
{
    if (!m_output || m_pending.isEmpty())
        return;
    qint64 count = std::min<qint64>(m_sink->bytesFree(), m_pending.size());
    count -= count % 2;
    if (count <= 0)
        return;
    const qint64 written = m_output->write(m_pending.constData(), count);
    if (written > 0)
        m_pending.remove(0, written);
}

void FestivalSynthesizer::poll()
{
    if (!m_sink)
        return;
    feed();
    if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        quiet();
        Q_EMIT failed(QStringLiteral("The audio output stopped"));
        return;
    }
    const qint64 heardMs = m_sink->processedUSecs() / 1000;
    const int reached = reachedBy(m_words, heardMs);
    if (reached > m_reached) {
        m_reached = reached;
        Q_EMIT progress(m_text, 0, m_reached);
    }
    // The output is idle for a moment after it is handed the first samples, and whenever a sentence
    // is not ready in time; only idle after the last samples have been heard is the end.
    const bool heardAll = heardMs + 250 >= preparedMs() || m_playing.elapsed() > preparedMs() + 2000;
    if (m_allReceived && m_pending.isEmpty() && m_sink->state() == QAudio::IdleState && heardAll) {
        if (m_restFrom >= 0)
            speakRestWithFallback(m_restFrom);
        else
            end();
    }
}

void FestivalSynthesizer::end()
{
    m_timer->stop();
    if (m_reached < m_text.size()) {
        m_reached = int(m_text.size());
        Q_EMIT progress(m_text, 0, m_reached);
    }
    Q_EMIT finished();
}

void FestivalSynthesizer::speakRestWithFallback(int from)
{
    const QString text = m_text;
    const int reached = m_reached;
    quiet();
    m_text = text;
    m_reached = reached;
    m_fallbackFrom = from;
    // espeak-ng synthesises and starts playing before its task returns, so nothing is left waiting.
    static_cast<void>(fallBack(text.mid(from)));
}

QCoro::Task<> FestivalSynthesizer::fallBack(QString text)
{
    try {
        co_await m_fallback.setLanguage(m_language);
        co_await m_fallback.setRate(m_rate);
        co_await m_fallback.speak(text);
    } catch (const std::exception& failure) {
        if (m_fallbackFrom >= 0)
            Q_EMIT failed(QString::fromUtf8(failure.what()));
    }
}

void FestivalSynthesizer::quiet()
{
    ++*m_generation;
    m_timer->stop();
    if (m_sink) {
        QAudioSink* sink = m_sink.release();
        sink->stop();
        sink->deleteLater();
    }
    m_output = nullptr;
    if (m_fallbackFrom >= 0) {
        m_fallbackFrom = -1;
        static_cast<void>(m_fallback.stop());
    }
    m_spans.clear();
    m_words.clear();
    m_pending.clear();
    m_queuedSamples = 0;
    m_sampleRate = 0;
    m_allReceived = false;
    m_restFrom = -1;
    m_reached = 0;
}

QCoro::Task<> FestivalSynthesizer::stop()
{
    quiet();
    co_return;
}

} // namespace quorla
