// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/lexicon.h"

#include "json_read.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace quorla::gen {

namespace {

/** The file's names for the database's relations, and ours; the order follows WordRelation. */
const std::map<std::string, WordRelation>& fileRelations()
{
    // Built on the first call and kept until the program ends, so iterators from find() and end()
    // in separate calls belong to the same map. A name missing here makes fromBytes() turn the
    // whole file down.
    static const std::map<std::string, WordRelation> names{
        {"ant", WordRelation::antonym}, {"syn", WordRelation::synonym}, {"kind", WordRelation::kindOf},
        {"part", WordRelation::partOf}, {"has", WordRelation::hasPart}, {"der", WordRelation::derived},
        {"sim", WordRelation::similar},
    };
    return names;
}

const std::map<std::string, WordRelation>& ownRelations()
{
    // Antonym and synonym are the two relations both maps can reach, so a word's opposites and
    // synonyms may come partly from its row and partly from "own".
    static const std::map<std::string, WordRelation> names{
        {"opposite", WordRelation::antonym}, {"synonym", WordRelation::synonym}, {"tool", WordRelation::tool},
        {"young", WordRelation::young},       {"cause", WordRelation::cause},     {"degree", WordRelation::degree},
        {"sequence", WordRelation::sequence}, {"always", WordRelation::alwaysHas},
    };
    return names;
}

std::optional<PartOfSpeech> partOfSpeech(const std::string& letter)
{
    // The letters are matched exactly, so "N" or "noun" yields nullopt. fromBytes() relies on that
    // to reject a row before it dereferences the result.
    if (letter == "n")
        return PartOfSpeech::noun;
    if (letter == "v")
        return PartOfSpeech::verb;
    if (letter == "a")
        return PartOfSpeech::adjective;
    if (letter == "r")
        return PartOfSpeech::adverb;
    return std::nullopt;
}

// The flags are bits that add up: 5 means familiar and mostly a name. The range check of 0 to 7 in
// fromBytes() covers exactly these three bits, so a fourth flag needs a higher limit there.
constexpr int flagFamiliar = 1;
constexpr int flagSecondReading = 2;
constexpr int flagMostlyName = 4;

QString wordOf(const Json& value)
{
    // get() throws the JSON library's own exception on anything but a string, so callers test
    // is_string() first to keep every fault a LexiconError.
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

Lexicon Lexicon::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LexiconError(QStringLiteral("Cannot read the word lexicon %1: %2").arg(path, file.errorString()).toStdString());
    return fromBytes(file.readAll(), path);
}

// Rows are checked and stored in one pass. A fault anywhere throws and drops the local lexicon, so
// a caller never sees one that is half filled.
Lexicon Lexicon::fromBytes(const QByteArray& bytes, const QString& name)
{
    // Builds the error without throwing it, so the throw stays visible at each place that gives
    // up.
    const auto fail = [&](const QString& what) {
        return LexiconError(QStringLiteral("The word lexicon %1 is damaged: %2").arg(name, what).toStdString());
    };
    Json root;
    try {
        root = json::parse(bytes);
    } catch (const std::exception& error) {
        // The parser's exception becomes a LexiconError because shared() and sharedOrNone() catch
        // nothing else.
        throw fail(QString::fromUtf8(error.what()));
    }
    // contains() has to come before the lookup: operator[] on an object that is not const adds a
    // missing key with a null value.
    if (!root.is_object() || !root.contains("format") || root["format"] != 1)
        throw fail(QStringLiteral("it is not a lexicon of format 1"));
    if (!root.contains("words") || !root["words"].is_array() || root["words"].empty())
        throw fail(QStringLiteral("it has no words"));

    Lexicon lexicon;
    int rowNumber = 0;
    for (const Json& row : root["words"]) {
        // Counted up before any check, so the rows in messages are numbered from 1.
        ++rowNumber;
        const auto badRow = [&](const char* what) { return fail(QStringLiteral("row %1 %2").arg(rowNumber).arg(QLatin1String(what))); };
        if (!row.is_array() || row.size() < 5 || row.size() > 6)
            throw badRow("is not [word, part of speech, Zipf, flags, band, relations]");
        if (!row[0].is_string() || row[0].get<std::string>().empty())
            throw badRow("has no word");
        if (!row[1].is_string() || !partOfSpeech(row[1].get<std::string>()))
            throw badRow("has no part of speech n, v, a or r");
        if (!row[2].is_number_integer() || !row[3].is_number_integer() || !row[4].is_number_integer())
            throw badRow("has a Zipf value, flags or band that is not a whole number");
        const int zipf = row[2].get<int>();
        const int flags = row[3].get<int>();
        const int band = row[4].get<int>();
        // Zipf values are stored in hundredths, so 1000 stands for 10.00. The band must be checked
        // here because it serves as an array index below.
        if (zipf < 0 || zipf > 1000 || flags < 0 || flags > 7 || band < 0 || band > 3)
            throw badRow("has a Zipf value, flags or band out of range");
        const QString text = wordOf(row[0]);
        const PartOfSpeech pos = *partOfSpeech(row[1].get<std::string>());
        // Finds or creates the entry: the word may already be there from a row for another part of
        // speech, or as another word's relative. The reference is good only until join() runs
        // below, since adding words can move the table's entries.
        Word& word = lexicon.m_words[text];
        word.zipf = zipf / 100.0;
        word.familiar = (flags & flagFamiliar) != 0;
        // A second reading found in one row sticks, while the Zipf value, the other flags and the
        // band are taken from the last row read for the word.
        word.secondReading = word.secondReading || (flags & flagSecondReading) != 0;
        word.mostlyName = (flags & flagMostlyName) != 0;
        word.band = WordBand(band);
        // A repeated row for the same word and part of speech must not list the word twice in
        // words().
        if (!word.parts.contains(pos)) {
            word.parts.append(pos);
            lexicon.m_byBand[std::size_t(band)][std::size_t(pos)].append(text);
        }
        if (row.size() == 6) {
            if (!row[5].is_object())
                throw badRow("has relations that are not an object");
            for (const auto& [name, targets] : row[5].items()) {
                const auto relation = fileRelations().find(name);
                if (relation == fileRelations().end())
                    throw badRow("names an unknown relation");
                if (!targets.is_array())
                    throw badRow("has a relation that is not a list");
                for (const Json& target : targets) {
                    if (!target.is_string())
                        throw badRow("relates to something that is not a word");
                    // The target may have no row yet. join() then creates an entry without parts,
                    // which its own row fills in later, so the order of the rows does not matter.
                    lexicon.join(text, relation->second, wordOf(target));
                }
            }
        }
    }

    // This section is optional; a lexicon without it simply has no pairs().
    if (root.contains("own")) {
        if (!root["own"].is_object())
            throw fail(QStringLiteral("its own relations are not an object"));
        for (const auto& [name, pairs] : root["own"].items()) {
            const auto relation = ownRelations().find(name);
            if (relation == ownRelations().end())
                throw fail(QStringLiteral("its own relations name an unknown relation"));
            if (!pairs.is_array())
                throw fail(QStringLiteral("its own relation %1 is not a list").arg(QString::fromStdString(name)));
            for (const Json& pair : pairs) {
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                    throw fail(QStringLiteral("its own relation %1 holds something that is not a pair of words")
                                   .arg(QString::fromStdString(name)));
                const QString a = wordOf(pair[0]);
                const QString b = wordOf(pair[1]);
                // The pair is kept once, in the order written, even for opposites and synonyms;
                // only the joins below go both ways.
                lexicon.m_ownPairs[std::size_t(relation->second)].append({a, b});
                lexicon.join(a, relation->second, b);
                // Opposites and synonyms read both ways.
                if (relation->second == WordRelation::antonym || relation->second == WordRelation::synonym)
                    lexicon.join(b, relation->second, a);
            }
        }
    }
    // Sorting waits until every row is in, so the lists do not depend on the order of the file.
    for (auto& bands : lexicon.m_byBand)
        for (QStringList& list : bands)
            list.sort();
    return lexicon;
}

// Records one link at both ends. join("dog", kindOf, "animal") puts "animal" in dog's forward list
// and "dog" in animal's backward list. New entries go at the end, so related() keeps the order of
// the file, which categories() depends on.
void Lexicon::join(const QString& from, WordRelation relation, const QString& to)
{
    const auto index = std::size_t(relation);
    QStringList& forward = m_words[from].forward[index];
    if (!forward.contains(to))
        forward.append(to);
    // This lookup may insert a word and move the entries, so the forward reference must not be
    // used after it.
    QStringList& backward = m_words[to].backward[index];
    if (!backward.contains(from))
        backward.append(from);
}

const Lexicon& Lexicon::shared()
{
    struct Loaded {
        std::optional<Lexicon> lexicon;
        std::string error;
    };
    // The error is stored, not thrown, because a static whose initialiser throws stays
    // uninitialised and the next call would read the file again.
    static const Loaded loaded = [] {
        Loaded result;
        try {
            result.lexicon = fromFile(defaultPath());
        } catch (const LexiconError& error) {
            result.error = error.what();
        }
        return result;
    }();
    if (!loaded.lexicon)
        throw LexiconError(loaded.error);
    return *loaded.lexicon;
}

const Lexicon* Lexicon::sharedOrNone()
{
    // Asked in the word questions' inner loops: the answer is worked out once.
    static const Lexicon* const found = []() -> const Lexicon* {
        // The pointer refers to the static inside shared(), so it stays good until the program
        // ends and is not the caller's to delete. A failure is remembered as null.
        try {
            return &shared();
        } catch (const LexiconError&) {
            return nullptr;
        }
    }();
    return found;
}

QString Lexicon::defaultPath()
{
    // A path from the environment is returned without a look at whether the file exists;
    // fromFile() reports it if not. shared() asks for the path once, so a later change of the
    // variable does not affect it.
    const QString fromEnvironment = qEnvironmentVariable("QUORLA_LEXICON");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Beside a build the lexicon sits with the shipped packs in Resources; an installed program
    // finds it in share/quorla one level above its folder.
    const QString programDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    // cleanPath() folds the "..", so a program in /opt/app/bin looks in /opt/app/Resources.
    const QString beside = QDir::cleanPath(programDir + QStringLiteral("/../Resources/lexicon.json"));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programDir + QStringLiteral("/../share/quorla/lexicon.json"));
}

WordBand Lexicon::bandForGrade(int grade)
{
    // Tested from the top down: grade 4 fails 7 and 5 and stops at 3. Grades above 8 get the
    // oldest band, those below 3 the youngest.
    if (grade >= 7)
        return WordBand::grades7to8;
    if (grade >= 5)
        return WordBand::grades5to6;
    if (grade >= 3)
        return WordBand::grades3to4;
    return WordBand::kTo2;
}

const Lexicon::Word* Lexicon::find(const QString& word) const
{
    // constFind() never adds an entry, as operator[] would, and it matches the case of the word
    // exactly.
    const auto it = m_words.constFind(word);
    // A word named only as another's relative has no row of its own: the lexicon does not grade it.
    return it == m_words.constEnd() || it->parts.isEmpty() ? nullptr : &*it;
}

bool Lexicon::contains(const QString& word) const
{
    return find(word) != nullptr;
}

QStringList Lexicon::words(WordBand band, PartOfSpeech pos) const
{
    return m_byBand[std::size_t(band)][std::size_t(pos)];
}

std::optional<double> Lexicon::zipf(const QString& word) const
{
    const Word* found = find(word);
    // The optional keeps a word the lexicon lacks apart from a word whose value is 0.
    return found ? std::optional<double>(found->zipf) : std::nullopt;
}

bool Lexicon::onFamiliarList(const QString& word) const
{
    const Word* found = find(word);
    return found && found->familiar;
}

std::optional<WordBand> Lexicon::band(const QString& word) const
{
    const Word* found = find(word);
    return found ? std::optional<WordBand>(found->band) : std::nullopt;
}

QList<PartOfSpeech> Lexicon::partsOfSpeech(const QString& word) const
{
    const Word* found = find(word);
    return found ? found->parts : QList<PartOfSpeech>{};
}

bool Lexicon::mostlyName(const QString& word) const
{
    const Word* found = find(word);
    return found && found->mostlyName;
}

bool Lexicon::hasSecondReading(const QString& word) const
{
    const Word* found = find(word);
    return found && found->secondReading;
}

QStringList Lexicon::related(const QString& word, WordRelation relation) const
{
    // Looks in the table directly and not through find(), so a word known only as another's
    // relative still answers here although band() and zipf() have nothing for it.
    const auto it = m_words.constFind(word);
    return it == m_words.constEnd() ? QStringList{} : it->forward[std::size_t(relation)];
}

QStringList Lexicon::relatedFrom(const QString& word, WordRelation relation) const
{
    const auto it = m_words.constFind(word);
    return it == m_words.constEnd() ? QStringList{} : it->backward[std::size_t(relation)];
}

bool Lexicon::relates(const QString& word, WordRelation relation, const QString& other) const
{
    // Tests one direction only; a caller who wants either way round must ask twice, as
    // nearSynonyms() does.
    return related(word, relation).contains(other);
}

bool Lexicon::nearSynonyms(const QString& a, const QString& b) const
{
    if (a == b)
        return false;
    // The file lists, for each word, the other members of its known senses among its synonyms, so one
    // shared sense shows as a synonym either way round.
    return relates(a, WordRelation::synonym, b) || relates(b, WordRelation::synonym, a)
           || relates(a, WordRelation::similar, b) || relates(b, WordRelation::similar, a);
}

QList<std::pair<QString, QString>> Lexicon::pairs(WordRelation relation) const
{
    // Filled from "own" alone, so a relation that only the rows can name, such as kindOf, gives an
    // empty list here.
    return m_ownPairs[std::size_t(relation)];
}

} // namespace quorla::gen
