// SPDX-License-Identifier: GPL-3.0-or-later
#include "festival_voice.h"

#include <QFileInfo>

// Festival's headers bring `using namespace std` and macros of their own; they stay in this file.
#include <festival/festival.h>

#include <stdexcept>

namespace quorla::festival {

namespace {

constexpr int heapCells = 1'000'000;
bool started = false;
bool startFailed = false;
QString currentVoice;

/** A Lisp number in the C locale, whatever the process's locale. */
EST_String number(double value)
{
    return EST_String(QByteArray::number(value, 'f', 3).constData());
}

bool eval(const QByteArray& expression)
{
    return festival_eval_command(EST_String(expression.constData())) != 0;
}

/** The time the first sound of a word begins: the end of the segment before its first segment. */
double wordStart(EST_Item* word)
{
    EST_Item* inStructure = word->as_relation("SylStructure");
    EST_Item* syllable = inStructure ? daughter1(inStructure) : nullptr;
    EST_Item* segment = syllable ? daughter1(syllable) : nullptr;
    if (!segment)
        return -1;
    EST_Item* before = iprev(segment->as_relation("Segment"));
    return before ? before->F("end", 0.0F) : 0.0;
}

} // namespace

QString plainText(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        switch (c.unicode()) {
        case 0x2018:
        case 0x2019:
            c = QLatin1Char('\'');
            break;
        case 0x201C:
        case 0x201D:
            c = QLatin1Char('"');
            break;
        case 0x2013:
        case 0x2014:
            c = QLatin1Char(',');
            break;
        default:
            if (c.unicode() > 0xFF || c.unicode() < 0x20)
                c = QLatin1Char(' ');
        }
    }
    return plain;
}

bool useVoice(const QString& voice)
{
    if (startFailed)
        return false;
    if (!started) {
        // Festival may end the process when its own start-up files are missing, so look first.
        const QString init = QStringLiteral("/init.scm");
        if (!QFileInfo::exists(QString::fromLatin1(festival_libdir) + init)
            && !QFileInfo::exists(QString::fromLatin1(festival_datadir) + init)) {
            startFailed = true;
            return false;
        }
        // A million cells is ample for a sentence at a time; Festival's own default of ten million
        // costs seconds at start and a third of a gigabyte.
        festival_initialize(1, heapCells);
        started = true;
    }
    if (voice == currentVoice)
        return true;
    currentVoice.clear();
    const QByteArray name = voice.toLatin1();
    if (voice.isEmpty() || !eval("(voice_" + name + ")"))
        return false;
    // An HTS voice takes its pace from its engine's options, every other voice from Duration_Stretch.
    if (!eval("(defvar hts_engine_params nil)") || !eval("(set! quorla_hts_base hts_engine_params)"))
        return false;
    currentVoice = voice;
    return true;
}

Speech render(const QString& text, double speed)
{
    if (currentVoice.isEmpty())
        throw std::runtime_error("No Festival voice is selected");
    const QString plain = plainText(text);
    const QByteArray latin1 = plain.toLatin1();
    setvar(rintern("quorla_text"), strintern(latin1.constData()), NIL);
    const bool paced = festival_eval_command(EST_String("(set! hts_engine_params (append quorla_hts_base (list (list \"-r\" ")
                                                        + number(speed) + "))))")
                       && festival_eval_command(EST_String("(Parameter.set 'Duration_Stretch ") + number(1 / speed) + ")");
    if (!paced || !eval("(set! quorla_utt (utt.synth (eval (list 'Utterance 'Text quorla_text))))"))
        throw std::runtime_error("Festival could not speak the text");

    EST_Utterance* utterance = ::utterance(siod_get_lval("quorla_utt", nullptr));
    EST_Relation* waves = utterance ? utterance->relation("Wave") : nullptr;
    EST_Item* waveItem = waves ? waves->head() : nullptr;
    if (!waveItem)
        throw std::runtime_error("Festival made no sound");
    EST_Wave* sound = wave(waveItem->f("wave"));

    Speech speech;
    speech.sampleRate = sound->sample_rate();
    const int count = sound->num_samples();
    speech.samples.resize(qsizetype(count) * 2);
    auto* samples = reinterpret_cast<short*>(speech.samples.data());
    for (int i = 0; i < count; ++i)
        samples[i] = sound->a_no_check(i, 0);

    // Each token is a piece of the text as written ("12", "river" without its full stop); its
    // words ("twelve") carry the segment times, so a token lights up when its first word starts.
    int cursor = 0;
    for (EST_Item* token = utterance->relation("Token")->head(); token; token = inext(token)) {
        const QString name = QString::fromLatin1(token->name().str());
        const int at = name.isEmpty() ? -1 : int(plain.indexOf(name, cursor));
        if (at < 0)
            continue;
        cursor = at + int(name.size());
        for (EST_Item* word = daughter1(token); word; word = inext(word)) {
            const double seconds = wordStart(word);
            if (seconds < 0)
                continue;
            speech.words.append(SpokenWord{at, int(name.size()), qint64(seconds * 1000)});
            break;
        }
    }
    return speech;
}

} // namespace quorla::festival
