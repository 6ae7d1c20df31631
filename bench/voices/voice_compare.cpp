// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the voices this computer can speak with: a fixed sample of texts from the shipped packs
// is spoken by each voice at the household's default rate, resampled to 16 kHz and transcribed by
// PocketSphinx. Printed per voice: word error rate, real-time factor and the time to first sound
// of a long explanation.
#include "audio/read_aloud.h"
#include "espeak_synthesizer.h"
#include "festival_synthesizer.h"
#include "festival_voice.h"

#include <flite/flite.h>
#include <pocketsphinx.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

extern "C" {
// Declared by hand with C linkage so that the names match the symbols in the Flite voice
// libraries. The linker does not compare signatures, so these must be kept equal to the libraries'
// own.
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
}

using namespace quorla;

namespace {

// On the scale that EspeakSynthesizer::setRate takes. main also turns it into words a minute,
// which becomes the target pace for the voices that are not paced by the rate.
constexpr double householdRate = 0.45;

// One sampled text with its kind, which is one of the four names listed in sample(). main picks
// the long explanation by that name.
struct Text {
    QString kind;
    QString text;
};

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Flushed line by line so that progress shows at once when the output goes to a pipe, and what
    // was printed survives if a voice library crashes.
    std::fflush(stdout);
}

// ---------------------------------------------------------------- the sample

struct Pools {
    /** Per kind: texts of the packs for children who cannot read yet, then texts of the others. */
    std::map<QString, std::pair<QStringList, QStringList>> byKind;
};

// Files a text under its kind unless its speakable form is empty, was seen before or has no letter
// A to Z. `seen` covers all kinds and packs together, so the first occurrence decides both the
// kind and the pool.
void addText(Pools& pools, QSet<QString>& seen, const QString& kind, const QString& raw, bool preReader)
{
    const QString text = speakable(raw);
    if (text.isEmpty() || seen.contains(text) || !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        return;
    seen.insert(text);
    // operator[] creates the pair of empty lists on first use. The bindings refer into the map, so
    // the append below changes the pool itself.
    auto& [young, older] = pools.byKind[kind];
    (preReader ? young : older).append(text);
}

// Returns a null document on failure, which callers see as an empty object or array. A file that
// cannot be opened is passed over in silence, while one that does not parse is reported.
QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        say(QStringLiteral("skipped %1: %2").arg(path, error.errorString()));
        return {};
    }
    return document;
}

/** Every pack folder under `dir`, packs for children who cannot read yet first, then by slug. */
Pools collect(const QString& dir)
{
    Pools pools;
    // Shared by all packs, so a text repeated in two packs is sampled at most once.
    QSet<QString> seen;
    struct Pack {
        QString folder;
        bool preReader;
    };
    QList<Pack> packs;
    for (const QString& name : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QJsonObject description = readJson(dir + '/' + name + QStringLiteral("/pack.json")).object();
        // A folder without a usable pack.json gives an empty object here and is not treated as a
        // pack.
        if (description.isEmpty())
            continue;
        // A pack counts as one for readers just when "reader" is exactly true. A missing or false
        // value puts it among the packs for children who cannot read yet.
        packs.append(Pack{dir + '/' + name, description.value(QStringLiteral("reader")) != QJsonValue(true)});
    }
    // true sorts before false, and the stable sort keeps the name order of entryList within each
    // group. The order matters because of `seen`: a text found in both groups must reach addText
    // from the pre-reader pack first to land in the young pool.
    std::stable_sort(packs.begin(), packs.end(), [](const Pack& a, const Pack& b) { return a.preReader > b.preReader; });
    for (const Pack& pack : std::as_const(packs)) {
        const QJsonObject description = readJson(pack.folder + QStringLiteral("/pack.json")).object();
        for (const QJsonValue& section : description.value(QStringLiteral("sections")).toArray())
            addText(pools, seen, QStringLiteral("directions"), section.toObject().value(QStringLiteral("directions")).toString(),
                    pack.preReader);
        const QJsonDocument items = readJson(pack.folder + QStringLiteral("/items.json"));
        // items.json may be a bare array or an object that holds the array under "items".
        const QJsonArray list = items.isArray() ? items.array() : items.object().value(QStringLiteral("items")).toArray();
        for (const QJsonValue& value : list) {
            const QJsonObject item = value.toObject();
            // In a listening item the stem is the passage read aloud, so it is filed as a passage;
            // the stem of any other layout is a question.
            const bool listening = item.value(QStringLiteral("layout")).toObject().value(QStringLiteral("type"))
                == QLatin1String("listen");
            addText(pools, seen, listening ? QStringLiteral("passages") : QStringLiteral("questions"),
                    item.value(QStringLiteral("stem")).toObject().value(QStringLiteral("text")).toString(), pack.preReader);
            addText(pools, seen, QStringLiteral("explanations"),
                    item.value(QStringLiteral("explanation")).toObject().value(QStringLiteral("text")).toString(),
                    pack.preReader);
        }
    }
    return pools;
}

/** `count` texts spread evenly over a list. */
QStringList spread(const QStringList& from, int count)
{
    QStringList out;
    // Capping the count at the list's size keeps the picked positions distinct. For an empty list
    // the count becomes 0, so the division below is never reached.
    count = std::min<int>(count, int(from.size()));
    // Position i * size / count steps evenly from the start: 3 texts out of 10 take positions 0, 3
    // and 6. The product is computed as qsizetype, which leaves room for large lists. Nothing here
    // is random, so the same packs give the same sample.
    for (int i = 0; i < count; ++i)
        out.append(from.at(qsizetype(i) * from.size() / count));
    return out;
}

/** A fixed sample: for each kind its share, from the young children's packs first. */
QList<Text> sample(const Pools& pools, int total)
{
    // Percentages of the total, adding up to 100. Each share is rounded down, so the sample can be
    // smaller than asked: a total of 33 gives 6 + 9 + 6 + 9 = 30.
    const std::pair<const char*, int> shares[] = {
        {"directions", 20}, {"questions", 30}, {"passages", 20}, {"explanations", 30}};
    QList<Text> out;
    for (const auto& [kind, share] : shares) {
        const auto found = pools.byKind.find(QString::fromLatin1(kind));
        // A kind with no texts is left out and its share is not handed to the others.
        if (found == pools.byKind.end())
            continue;
        const int wanted = share * total / 100;
        const auto& [young, older] = found->second;
        QStringList chosen = spread(young, wanted);
        // The older packs fill what the young ones could not. With 20 wanted and 8 young texts, 12
        // come from here; with enough young texts the count is 0 and nothing is added.
        chosen += spread(older, wanted - int(chosen.size()));
        for (const QString& text : std::as_const(chosen))
            out.append(Text{QString::fromLatin1(kind), text});
    }
    return out;
}

// ---------------------------------------------------------------- words and errors

QString belowHundred(int n)
{
    static const char* ones[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                                 "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                                 "seventeen", "eighteen", "nineteen"};
    // The two empty entries let the tens digit serve as the index. They are not reached, since
    // numbers below 20 return earlier. n must lie from 0 to 99: 42 takes tens[4] and ones[2],
    // giving "forty two".
    static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20)
        return QString::fromLatin1(ones[n]);
    return QString::fromLatin1(tens[n / 10]) + (n % 10 ? QStringLiteral(" ") + QString::fromLatin1(ones[n % 10]) : QString());
}

/** A whole number as the voices say it: 125 is "one hundred twenty five". */
QString numberWords(qint64 n)
{
    // Splits off the largest unit, words both parts by recursion and leaves out a zero remainder.
    // 1,250,000 becomes "one million two hundred fifty thousand". There is no larger unit, so
    // 2,000,000,000 reads "two thousand million".
    if (n >= 1'000'000)
        return numberWords(n / 1'000'000) + QStringLiteral(" million") + (n % 1'000'000 ? ' ' + numberWords(n % 1'000'000) : QString());
    if (n >= 1000)
        return numberWords(n / 1000) + QStringLiteral(" thousand") + (n % 1000 ? ' ' + numberWords(n % 1000) : QString());
    if (n >= 100)
        return belowHundred(int(n / 100)) + QStringLiteral(" hundred") + (n % 100 ? ' ' + belowHundred(int(n % 100)) : QString());
    return belowHundred(int(n));
}

// Words the number as a cardinal and changes just its last word: 21 gives "twenty first", 20 gives
// "twentieth" and 4 gives "fourth".
QString ordinalWords(qint64 n)
{
    const QString cardinal = numberWords(n);
    static const std::pair<const char*, const char*> irregular[] = {
        {"one", "first"}, {"two", "second"}, {"three", "third"}, {"five", "fifth"}, {"eight", "eighth"},
        {"nine", "ninth"}, {"twelve", "twelfth"}};
    // For a single word lastIndexOf gives -1, so the start becomes 0 and the whole cardinal is
    // taken as the last word.
    const int space = int(cardinal.lastIndexOf(' ')) + 1;
    const QString last = cardinal.mid(space);
    for (const auto& [plain, ordinal] : irregular)
        if (last == QLatin1String(plain))
            return cardinal.left(space) + QString::fromLatin1(ordinal);
    // Covers the round tens, where the y turns into "ieth": "thirty" becomes "thirtieth".
    if (last.endsWith('y'))
        return cardinal.left(cardinal.size() - 1) + QStringLiteral("ieth");
    return cardinal + QStringLiteral("th");
}

/** Lower case, numbers as words, punctuation dropped (an apostrophe inside a word stays). */
QStringList normalised(QString text)
{
    // These patterns expect lower case, so toLower has to run before them. Both the reference and
    // the listener's transcript pass through this function, which makes "7" and "seven" count as
    // the same word.
    static const QRegularExpression ordinal(QStringLiteral("\\b(\\d+)(st|nd|rd|th)\\b"));
    static const QRegularExpression decimal(QStringLiteral("\\b(\\d+)\\.(\\d+)\\b"));
    static const QRegularExpression whole(QStringLiteral("\\d+"));
    static const QRegularExpression other(QStringLiteral("[^a-z' ]+"));
    text = text.toLower();
    // Turns the typographic apostrophe into the plain one. Otherwise the clean-up below would
    // replace it with a space and split a word such as "don't" in two.
    text.replace(QChar(0x2019), '\'');
    // Rebuilds the string with each match replaced by the words `as` returns. `in` stays unchanged
    // until the loop ends, so the match positions remain valid. The added spaces part a number
    // from letters that touch it: "7a" ends up as "seven a".
    auto each = [](QString& in, const QRegularExpression& pattern, const std::function<QString(const QRegularExpressionMatch&)>& as) {
        QString out;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& match : pattern.globalMatch(in)) {
            out += in.mid(at, match.capturedStart() - at) + ' ' + as(match) + ' ';
            at = match.capturedEnd();
        }
        in = out + in.mid(at);
    };
    // Ordinals and decimals must go before whole numbers. If bare digits were replaced first,
    // "3rd" would turn into "three rd" and "2.5" would lose its "point".
    each(text, ordinal, [](const QRegularExpressionMatch& m) { return ordinalWords(m.captured(1).toLongLong()); });
    each(text, decimal, [](const QRegularExpressionMatch& m) {
        QString digits;
        // Digits after the point are spoken one at a time, so 3.14 becomes "three point one four".
        for (QChar d : m.captured(2))
            digits += ' ' + belowHundred(d.digitValue());
        return numberWords(m.captured(1).toLongLong()) + QStringLiteral(" point") + digits;
    });
    // Takes the digits the two earlier passes left. A run too long for a qint64 converts to 0 and
    // so reads "zero".
    each(text, whole, [](const QRegularExpressionMatch& m) { return numberWords(m.captured(0).toLongLong()); });
    // A hyphen becomes a space as well, so "twenty-one" gives the same two words as
    // numberWords(21).
    text.replace(other, QStringLiteral(" "));
    QStringList words;
    for (QString word : text.split(' ', Qt::SkipEmptyParts)) {
        // Apostrophes at either end are quotation marks here: 'cat' becomes cat, while the one
        // inside "don't" stays. A word made of nothing else ends up empty and is dropped.
        while (word.startsWith('\''))
            word.remove(0, 1);
        while (word.endsWith('\''))
            word.chop(1);
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

// The least number of words to insert, delete or replace to turn `a` into `b`. From "a bird lives"
// to "bird lives in" it is 2: "a" is dropped and "in" is added.
int editDistance(const QStringList& a, const QStringList& b)
{
    // One row of the usual table is enough. row[j] is the distance from the words of `a` handled
    // so far to the first j words of `b`; before any are handled that is j insertions.
    QList<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value at j - 1, which the single row has already overwritten by
        // the time it is needed. `up` saves the next such value before row[j] changes.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            // In order: a word of `a` was missed, an extra word of `b` was heard, or the two words
            // are paired, which is free when they are equal.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// ---------------------------------------------------------------- the listener

QByteArray resampled(const Speech& speech)
{
    // PocketSphinx is fed 16 kHz audio, so speech already at that rate skips the external program.
    if (speech.sampleRate == 16'000)
        return speech.samples;
    QProcess sox;
    const QString rate = QString::number(speech.sampleRate);
    // Raw audio has no header, so rate, encoding, width and channel count are spelled out for both
    // input and output: signed 16-bit mono, read from standard input and written to standard
    // output.
    sox.start(QStringLiteral("sox"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"), rate,
                                      QStringLiteral("-e"), QStringLiteral("signed-integer"), QStringLiteral("-b"), QStringLiteral("16"),
                                      QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-"), QStringLiteral("-t"),
                                      QStringLiteral("raw"), QStringLiteral("-r"), QStringLiteral("16000"), QStringLiteral("-e"),
                                      QStringLiteral("signed-integer"), QStringLiteral("-b"), QStringLiteral("16"),
                                      QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-")});
    // main catches this per voice, so a voice that needs resampling is reported as not measured
    // and the next one still gets its turn.
    if (!sox.waitForStarted())
        throw std::runtime_error("sox is not installed");
    sox.write(speech.samples);
    // Closing the input tells sox that the audio has ended. Without it sox would keep waiting for
    // more, and the wait below has no time limit.
    sox.closeWriteChannel();
    sox.waitForFinished(-1);
    return sox.readAllStandardOutput();
}

// Owns one PocketSphinx configuration and decoder. main creates a single listener and uses it for
// all voices, so they are judged with the same models and settings.
class Listener {
public:
    /**
     * `thorough` decodes in all three passes; otherwise only the first pass runs, pruned harder,
     * which listens several times faster on a busy machine. Its error rates run higher than a
     * thorough decode, alike for every voice.
     */
    Listener(const QString& models, bool thorough)
    {
        // The paths are kept in named byte arrays because the C call below reads them through
        // plain pointers, which must stay valid until it returns.
        const QByteArray hmm = (models + QStringLiteral("/en-us")).toUtf8();
        const QByteArray lm = (models + QStringLiteral("/en-us.lm.bin")).toUtf8();
        const QByteArray dict = (models + QStringLiteral("/cmudict-en-us.dict")).toUtf8();
        // The arguments are name and value pairs closed by a nullptr, which the variadic call
        // needs to find the end. The decoder's log goes to /dev/null so that it does not mix with
        // the printed results.
        if (thorough)
            m_config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                   dict.constData(), "-logfn", "/dev/null", nullptr);
        else
            m_config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                   dict.constData(), "-logfn", "/dev/null", "-fwdflat", "no", "-bestpath", "no",
                                   "-maxhmmpf", "3000", "-pl_window", "10", nullptr);
        // A failed configuration leaves the decoder null too, so the one check below covers both
        // failures. The exception ends the whole comparison, since nothing can be scored without a
        // listener.
        m_decoder = m_config ? ps_init(m_config) : nullptr;
        if (!m_decoder)
            throw std::runtime_error("PocketSphinx could not start (is pocketsphinx-en-us installed?)");
    }
    ~Listener()
    {
        ps_free(m_decoder);
        cmd_ln_free_r(m_config);
    }
    // A copy would hold the same two pointers, and both destructors would free them.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Transcribes one text as one utterance. The samples must be 16-bit mono at 16 kHz, which is
    // what resampled() delivers.
    QString hear(const QByteArray& samples16k)
    {
        ps_start_utt(m_decoder);
        // The length is in samples, hence bytes divided by 2. FALSE keeps the search running while
        // the data is processed, and TRUE says that this buffer is the complete utterance.
        ps_process_raw(m_decoder, reinterpret_cast<const int16*>(samples16k.constData()), size_t(samples16k.size() / 2),
                       FALSE, TRUE);
        ps_end_utt(m_decoder);
        int32 score = 0;
        const char* hypothesis = ps_get_hyp(m_decoder, &score);
        // With no hypothesis the result is an empty string, and each word of the reference then
        // counts as an error.
        return hypothesis ? QString::fromUtf8(hypothesis) : QString();
    }

private:
    cmd_ln_t* m_config = nullptr;
    ps_decoder_t* m_decoder = nullptr;
};

// ---------------------------------------------------------------- the voices

struct Voice {
    // Shown in the table and matched against the words of --voices.
    QString name;
    /** Speaks a text into memory at a speed (1 the voice's own pace); ignored by a voice paced by the rate. */
    std::function<Speech(const QString&, double)> speak;
    // When set, main leaves the speed at 1, since the household rate already fixes this voice's
    // pace.
    bool pacedByRate = false;
};

Speech fliteSpeech(cst_voice* voice, const QString& text, double speed)
{
    // The stretch lengthens sounds, so it is the inverse of the speed: twice as fast is 0.5. It is
    // stored on the voice, and setting it on each call keeps an earlier speed from carrying over.
    flite_feat_set_float(voice->features, "duration_stretch", float(1 / speed));
    cst_wave* wave = flite_text_to_wave(festival::plainText(text).toLatin1().constData(), voice);
    Speech speech;
    speech.sampleRate = cst_wave_sample_rate(wave);
    // Flite samples are 16 bits wide, so the byte count is twice the sample count. QByteArray
    // makes its own copy here, which is why the wave can be deleted right after.
    speech.samples = QByteArray(reinterpret_cast<const char*>(cst_wave_samples(wave)), cst_wave_num_samples(wave) * 2);
    delete_wave(wave);
    return speech;
}

// The two espeak entries hold a reference to the caller's synthesizer, so it must outlive the
// returned list.
QList<Voice> allVoices(EspeakSynthesizer& espeak)
{
    QList<Voice> voices;
    // Today's voice twice: at the rate the household setting gives it, and slowed to the same
    // measured words a minute as the others.
    voices.append(Voice{QStringLiteral("espeak-ng en-us, rate 0.45"), [&espeak](const QString& text, double) {
                            // Both espeak entries share one synthesizer, so each sets its rate
                            // before speaking and does not depend on which of them spoke last.
                            static_cast<void>(espeak.setRate(householdRate));
                            return espeak.synthesize(text);
                        }, true});
    voices.append(Voice{QStringLiteral("espeak-ng en-us, paced"), [&espeak](const QString& text, double speed) {
                            static_cast<void>(espeak.setRate(householdRate * speed));
                            return espeak.synthesize(text);
                        }, false});
    auto festivalVoice = [](const char* name) {
        // The name is copied into the returned function, so it stays valid after festivalVoice has
        // returned.
        return [voice = QString::fromLatin1(name)](const QString& text, double speed) {
            // Selects the voice on each call rather than once. A missing voice throws, and main
            // then reports this voice as not measured.
            if (!festival::useVoice(voice))
                throw std::runtime_error("Festival voice missing");
            Speech whole;
            // One utterance per sentence, as the device voice speaks them.
            for (const TextSpan& span : FestivalSynthesizer::sentences(text)) {
                const Speech part = festival::render(text.mid(span.start, span.length), speed);
                whole.sampleRate = part.sampleRate;
                // The sentences are joined end to end into one recording, so duration and
                // transcript cover the whole text. The rate kept is that of the last sentence, so
                // the parts are expected to share one.
                whole.samples += part.samples;
            }
            return whole;
        };
    };
    voices.append(Voice{QStringLiteral("Festival HTS cmu_us_slt_arctic_hts"), festivalVoice("cmu_us_slt_arctic_hts"), false});
    // Festival's diphone voice kal_diphone is left out: on pack texts it crashes inside Festival
    // (f0_to_pitchmarks), which would end the whole comparison.
    flite_init();
    const std::pair<const char*, cst_voice* (*)(const char*)> flites[] = {
        {"Flite cmu_us_slt", register_cmu_us_slt}, {"Flite cmu_us_kal16", register_cmu_us_kal16},
        {"Flite cmu_us_awb", register_cmu_us_awb}, {"Flite cmu_us_rms", register_cmu_us_rms}};
    for (const auto& [name, reg] : flites) {
        // The pointer is captured by value below and used for as long as the list is, so the voice
        // must stay registered.
        cst_voice* voice = reg(nullptr);
        voices.append(Voice{QString::fromLatin1(name), [voice](const QString& text, double speed) { return fliteSpeech(voice, text, speed); }, false});
    }
    return voices;
}

// Counts in nanoseconds and divides, which keeps fractions of a millisecond: 1,500,000 ns gives
// 1.5.
double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

// Picks the texts, starts the listener, then takes the voices one after another: warm up, find the
// pace, score the sample, time the first sound. Having no texts or no listener ends with 1, while
// a voice that throws loses just its own row.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Speaks sample texts from the packs with each voice and scores how well a listener understands them."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("packs"), QStringLiteral("Folder of pack folders (default: the build's Resources/packs)."));
    parser.addOption({QStringLiteral("count"), QStringLiteral("Texts in the sample (default 100)."), QStringLiteral("n"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("voices"), QStringLiteral("Only voices whose name contains one of these words, comma-separated."), QStringLiteral("words")});
    parser.addOption({QStringLiteral("models"), QStringLiteral("PocketSphinx model folder."), QStringLiteral("dir"),
                      QStringLiteral("/usr/share/pocketsphinx/model/en-us")});
    parser.addOption({QStringLiteral("show"), QStringLiteral("Print every text and what the listener heard.")});
    parser.addOption({QStringLiteral("thorough"), QStringLiteral("Decode in all of PocketSphinx's passes (several times slower).")});
    parser.process(app);

    const QString packs = parser.positionalArguments().value(0, QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/packs"));
    const QList<Text> texts = sample(collect(packs), parser.value(QStringLiteral("count")).toInt());
    if (texts.isEmpty()) {
        say(QStringLiteral("No texts found in %1: build the packs first (cmake --build build --target shipped_packs).").arg(packs));
        return 1;
    }
    std::map<QString, int> perKind;
    for (const Text& text : texts)
        ++perKind[text.kind];
    QString mix;
    for (const auto& [kind, count] : perKind)
        mix += QStringLiteral(" %1 %2").arg(count).arg(kind);
    say(QStringLiteral("%1 texts from %2:%3").arg(texts.size()).arg(packs, mix));

    // The long explanation whose first sound is timed.
    QString longest;
    // The strict comparison keeps the first of several equally long texts. Without explanations in
    // the sample `longest` stays empty.
    for (const Text& text : texts)
        if (text.kind == QLatin1String("explanations") && text.text.size() > longest.size())
            longest = text.text;
    const QList<TextSpan> longestSentences = FestivalSynthesizer::sentences(longest);
    const QString firstSentence = longestSentences.isEmpty() ? longest : longest.mid(longestSentences[0].start, longestSentences[0].length);
    say(QStringLiteral("long explanation (%1 characters, %2 sentences): %3").arg(longest.size()).arg(longestSentences.size()).arg(longest));

    try {
        // Started before the voices, so a missing model folder ends the run before time is spent
        // on speech.
        Listener listener(parser.value(QStringLiteral("models")), parser.isSet(QStringLiteral("thorough")));
        say(parser.isSet(QStringLiteral("thorough")) ? QStringLiteral("listener: PocketSphinx, all passes")
                                                     : QStringLiteral("listener: PocketSphinx, first pass only"));
        EspeakSynthesizer espeak;
        static_cast<void>(espeak.setLanguage(QStringLiteral("en-US")));
        static_cast<void>(espeak.setRate(householdRate));
        // The household's default rate as words a minute, measured the same way for every voice.
        const double targetWordsPerMinute = EspeakSynthesizer::wordsPerMinute(householdRate);
        // Without --voices this list is empty, and the filter in the loop then lets all voices
        // through.
        const QStringList only = parser.value(QStringLiteral("voices")).split(',', Qt::SkipEmptyParts);

        QStringList table;
        table << QStringLiteral("| voice | word error rate | words a minute (own pace) | real-time factor | first sound, whole text | first sound, first sentence |")
              << QStringLiteral("|---|---|---|---|---|---|");
        for (const Voice& voice : allVoices(espeak)) {
            if (!only.isEmpty() && std::none_of(only.cbegin(), only.cend(), [&voice](const QString& w) { return voice.name.contains(w, Qt::CaseInsensitive); }))
                continue;
            try {
                voice.speak(QStringLiteral("Hello."), 1); // loads the voice; not timed

                // The voice's own pace over the first texts, then the speed that gives the household's rate.
                double speed = 1;
                double ownPace = 0;
                {
                    qint64 words = 0;
                    qint64 ms = 0;
                    for (int i = 0; i < std::min<int>(12, int(texts.size())); ++i) {
                        const Speech speech = voice.speak(texts[i].text, 1);
                        // Counts words after normalising, so a number weighs as many words as are
                        // spoken for it: 125 counts as four.
                        words += normalised(texts[i].text).size();
                        ms += speech.durationMs();
                    }
                    // 240 words in 96,000 ms make 150 words a minute. With a target of 180 the
                    // speed becomes 180 / 150 = 1.2. If no sound came out the pace is 0 and the
                    // speed stays 1, which avoids dividing by zero.
                    ownPace = ms > 0 ? words * 60'000.0 / double(ms) : 0;
                    if (!voice.pacedByRate && ownPace > 0)
                        speed = targetWordsPerMinute / ownPace;
                }
                say(QStringLiteral("%1: own pace %2 words a minute, spoken at %3 times that")
                        .arg(voice.name)
                        .arg(ownPace, 0, 'f', 0)
                        .arg(speed, 0, 'f', 3));

                // Errors and words are summed over the sample and divided once at the end, so a
                // long text weighs more than a short one.
                qint64 errors = 0;
                qint64 words = 0;
                double synthesisMs = 0;
                double audioMs = 0;
                for (const Text& text : texts) {
                    QElapsedTimer clock;
                    clock.start();
                    const Speech speech = voice.speak(text.text, speed);
                    // The clock is read as soon as the voice returns, so resampling and listening
                    // do not count towards the real-time factor.
                    synthesisMs += msSince(clock);
                    audioMs += double(speech.durationMs());
                    const QStringList reference = normalised(text.text);
                    const QStringList heard = normalised(listener.hear(resampled(speech)));
                    const int wrong = editDistance(reference, heard);
                    errors += wrong;
                    words += reference.size();
                    if (parser.isSet(QStringLiteral("show")))
                        say(QStringLiteral("  [%1 %2/%3] %4\n      heard: %5").arg(text.kind).arg(wrong).arg(reference.size()).arg(reference.join(' '), heard.join(' ')));
                }

                QElapsedTimer clock;
                clock.start();
                // speak returns when the whole text has been synthesized, so this is the wait
                // before sound if playback starts after that. The second measurement below is the
                // wait if it can start after the first sentence.
                static_cast<void>(voice.speak(longest, speed));
                const double wholeMs = msSince(clock);
                clock.restart();
                static_cast<void>(voice.speak(firstSentence, speed));
                const double sentenceMs = msSince(clock);

                // A word error rate of 0.120 means 12 errors in 100 words; it can pass 1, since
                // extra words heard count as errors. A real-time factor of 0.250 means 500 ms of
                // work for 2,000 ms of sound. Both divisors are held to at least 1, so silence or
                // an empty reference does not divide by zero.
                const QString row = QStringLiteral("| %1 | %2 | %3 (%4) | %5 | %6 ms | %7 ms |")
                                        .arg(voice.name)
                                        .arg(double(errors) / double(std::max<qint64>(words, 1)), 0, 'f', 3)
                                        .arg(ownPace * speed, 0, 'f', 0)
                                        .arg(ownPace, 0, 'f', 0)
                                        .arg(synthesisMs / std::max(audioMs, 1.0), 0, 'f', 3)
                                        .arg(wholeMs, 0, 'f', 0)
                                        .arg(sentenceMs, 0, 'f', 0);
                say(row);
                // Printed when the voice is done and also kept, so the finished table appears in
                // one piece at the end, without progress lines between the rows.
                table << row;
            } catch (const std::exception& failure) {
                // Caught inside the loop so that one failing voice does not stop the others. It
                // gets this line instead of a row in the table.
                say(QStringLiteral("%1: not measured (%2)").arg(voice.name, QString::fromUtf8(failure.what())));
            }
        }
        say(QString());
        for (const QString& row : std::as_const(table))
            say(row);
    } catch (const std::exception& failure) {
        // Reached by failures outside the measuring of a single voice, such as a listener that
        // could not start.
        say(QStringLiteral("Voice comparison failed: %1").arg(QString::fromUtf8(failure.what())));
        return 1;
    }
    return 0;
}
