// SPDX-License-Identifier: GPL-3.0-or-later
// The graded lexicon: how the reader answers on a small fixture, that a damaged file is refused with
// a clear message, and what the lexicon the build made must hold for the word questions.
#include "generators/lexicon.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorla::gen;

// Test data columns are stored and fetched by meta type, which is why the enums used in
// addColumn() and QFETCH are declared here. The macro has to stand outside any namespace, hence
// the full names.
Q_DECLARE_METATYPE(quorla::gen::WordRelation)
Q_DECLARE_METATYPE(quorla::gen::WordBand)
Q_DECLARE_METATYPE(quorla::gen::PartOfSpeech)

namespace {

// The macro has to expand to a string literal, since it is joined to the file name at compile
// time.
const QString fixture = QStringLiteral(QUORLA_LEXICON_FIXTURES "/small.json");

/** A fixture row with the rest of a valid file around it. */
QByteArray fileWithRow(const QByteArray& row)
{
    // The dog row is valid and comes first, so the row under test is row 2, the number the
    // expected messages name. As the cases below show, a row holds the word, its part of speech,
    // the Zipf value as a whole number, one more number and the band, then optionally an object of
    // relations.
    return "{\"format\":1,\"words\":[[\"dog\",\"n\",529,1,0]," + row + "]}";
}

} // namespace

// Runs one reader over two files. Slots that use m_small pin exact answers on the fixture, while
// those whose names start with "built" ask m_built for facts and minimum amounts that the full
// lexicon must offer. Both are loaded once in initTestCase() and only read afterwards. The slots
// for refused files write or name their own paths and touch neither. Most slots are paired with a
// _data slot that supplies their rows.
class TestLexicon : public QObject {
    Q_OBJECT

private:
    // Optional because the files are read in initTestCase() and not when the test object is made.
    // The other slots dereference both without a check: when initTestCase() fails, Qt Test does
    // not run them.
    std::optional<Lexicon> m_small;
    std::optional<Lexicon> m_built;

private Q_SLOTS:
    void initTestCase()
    {
        // fromFile() reports trouble by throwing LexiconError. Catching it here turns a bad file
        // into an ordinary failure that shows the reader's own message.
        try {
            m_small = Lexicon::fromFile(fixture);
            m_built = Lexicon::fromFile(QStringLiteral(QUORLA_LEXICON_FILE));
        } catch (const LexiconError& error) {
            QFAIL(error.what());
        }
    }

    void wordFacts_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("zipf");
        QTest::addColumn<bool>("familiar");
        QTest::addColumn<WordBand>("band");
        QTest::addColumn<bool>("secondReading");
        QTest::addColumn<bool>("mostlyName");
        // The columns after the word are present, zipf, familiar, band, secondReading and
        // mostlyName. Where present is false, zipf and band are only fillers that wordFacts() does
        // not compare.
        QTest::newRow("common familiar word") << "dog" << true << 5.29 << true << WordBand::kTo2 << false << false;
        QTest::newRow("rare word") << "frugal" << true << 2.25 << false << WordBand::grades7to8 << false << false;
        QTest::newRow("second reading in any row") << "bank" << true << 4.93 << true << WordBand::kTo2 << true << false;
        // Frequency alone does not settle the band: frank at 5.2 is more frequent than bank at
        // 4.93, yet sits in an older band and is not on the familiar list.
        QTest::newRow("mostly a name") << "frank" << true << 5.2 << false << WordBand::grades3to4 << false << true;
        // Named only as a relative of another word: the lexicon does not grade it.
        QTest::newRow("relative without a row") << "canine" << false << 0.0 << false << WordBand::kTo2 << false << false;
        QTest::newRow("absent") << "zebra" << false << 0.0 << false << WordBand::kTo2 << false << false;
    }

    void wordFacts()
    {
        QFETCH(QString, word);
        QFETCH(bool, present);
        QFETCH(double, zipf);
        QFETCH(bool, familiar);
        QFETCH(WordBand, band);
        QFETCH(bool, secondReading);
        QFETCH(bool, mostlyName);
        const Lexicon& lexicon = *m_small;
        QCOMPARE(lexicon.contains(word), present);
        // For a word without a row, zipf() and band() must give an empty optional, so a caller can
        // tell "not graded" from a real value.
        QCOMPARE(lexicon.zipf(word).has_value(), present);
        QCOMPARE(lexicon.band(word).has_value(), present);
        // Dereferencing is only valid for present words, as the optionals are empty for the
        // others.
        if (present) {
            // QCOMPARE on doubles allows a tiny relative difference, so a value such as 5.29 need
            // not match to the last bit.
            QCOMPARE(*lexicon.zipf(word), zipf);
            QCOMPARE(*lexicon.band(word), band);
        }
        // These three must answer for an unknown word as well, and the answer is then false: zebra
        // goes through them like any other word.
        QCOMPARE(lexicon.onFamiliarList(word), familiar);
        QCOMPARE(lexicon.hasSecondReading(word), secondReading);
        QCOMPARE(lexicon.mostlyName(word), mostlyName);
    }

    void wordsOfBand_data()
    {
        QTest::addColumn<WordBand>("band");
        QTest::addColumn<PartOfSpeech>("pos");
        QTest::addColumn<QStringList>("words");
        // The lists are compared in order, so words() has to return them alphabetically. A word
        // with rows in two parts of speech, such as bank, appears under each.
        QTest::newRow("youngest nouns") << WordBand::kTo2 << PartOfSpeech::noun << QStringList{"animal", "bank", "dog"};
        QTest::newRow("a word in two parts of speech") << WordBand::kTo2 << PartOfSpeech::verb << QStringList{"bank"};
        QTest::newRow("oldest adjectives") << WordBand::grades7to8 << PartOfSpeech::adjective
                                           << QStringList{"candid", "frugal", "thrifty", "wasteful"};
        QTest::newRow("none") << WordBand::grades5to6 << PartOfSpeech::adverb << QStringList{};
    }

    void wordsOfBand()
    {
        QFETCH(WordBand, band);
        QFETCH(PartOfSpeech, pos);
        QFETCH(QStringList, words);
        QCOMPARE(m_small->words(band, pos), words);
    }

    void relations_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<WordRelation>("relation");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("related");
        // A row reads from left to right: dog is a kindOf animal, puppy is the young of dog, paw
        // is partOf dog. Antonyms must hold in both directions, while kindOf and young must not
        // turn round.
        QTest::newRow("kind") << "dog" << WordRelation::kindOf << "animal" << true;
        QTest::newRow("kind is not reversed") << "animal" << WordRelation::kindOf << "dog" << false;
        QTest::newRow("opposite") << "hot" << WordRelation::antonym << "cold" << true;
        QTest::newRow("not an opposite") << "hot" << WordRelation::antonym << "icy" << false;
        // Similar words are kept apart from synonyms here, although nearSynonyms() accepts hot and
        // warm as a pair.
        QTest::newRow("similar is no synonym") << "hot" << WordRelation::synonym << "warm" << false;
        QTest::newRow("own opposite") << "frugal" << WordRelation::antonym << "wasteful" << true;
        QTest::newRow("own opposite read back") << "wasteful" << WordRelation::antonym << "frugal" << true;
        QTest::newRow("own young") << "puppy" << WordRelation::young << "dog" << true;
        QTest::newRow("own young one way") << "dog" << WordRelation::young << "puppy" << false;
        QTest::newRow("part") << "paw" << WordRelation::partOf << "dog" << true;
        QTest::newRow("has part") << "dog" << WordRelation::hasPart << "paw" << true;
        // Bank is both noun and verb in the fixture. relates() takes no part of speech, so it has
        // to look through all rows of the word.
        QTest::newRow("relation of another part of speech") << "bank" << WordRelation::synonym << "deposit" << true;
        QTest::newRow("unknown word") << "zebra" << WordRelation::kindOf << "animal" << false;
    }

    void relations()
    {
        QFETCH(QString, word);
        QFETCH(WordRelation, relation);
        QFETCH(QString, other);
        QFETCH(bool, related);
        QCOMPARE(m_small->relates(word, relation, other), related);
        // Asks the same question from the other end. For dog, kindOf, animal,
        // relatedFrom("animal", kindOf) must contain dog; for a row marked false, the word must be
        // missing there too. This keeps the two lookups in agreement.
        QCOMPARE(m_small->relatedFrom(other, relation).contains(word), related);
    }

    void categoriesComeNearestFirst()
    {
        // Canine is listed although it has no row of its own, so a category is not necessarily a
        // graded word. Check contains() before using one as such.
        QCOMPARE(m_small->categories(QStringLiteral("dog")), (QStringList{"canine", "animal"}));
        // Each pair keeps the direction of the relation, the young animal first. The extra
        // parentheses stop the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(m_small->pairs(WordRelation::young), (QList<std::pair<QString, QString>>{{"puppy", "dog"}}));
        QVERIFY(m_small->pairs(WordRelation::tool).isEmpty());
    }

    void nearSynonyms_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("near");
        // The relation must be symmetric even where the file lists it on one side only, as with
        // icy and cold. It takes in synonyms and similar words, but not opposites, and a word is
        // not its own near synonym.
        QTest::newRow("listed") << "frugal" << "thrifty" << true;
        QTest::newRow("listed on the other side") << "thrifty" << "frugal" << true;
        QTest::newRow("listed one way only") << "icy" << "cold" << true;
        QTest::newRow("similar") << "hot" << "warm" << true;
        QTest::newRow("similar read back") << "warm" << "hot" << true;
        QTest::newRow("opposites") << "hot" << "cold" << false;
        QTest::newRow("a word and itself") << "frugal" << "frugal" << false;
        QTest::newRow("unrelated") << "dog" << "frugal" << false;
    }

    void nearSynonyms()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, near);
        QCOMPARE(m_small->nearSynonyms(a, b), near);
    }

    void bandForGrade_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<WordBand>("band");
        // Kindergarten counts as grade 0. Both edges of each band are listed, so a limit moved by
        // one grade shows up: 2 still belongs to kTo2, 3 already to grades3to4.
        QTest::newRow("kindergarten") << 0 << WordBand::kTo2;
        QTest::newRow("2") << 2 << WordBand::kTo2;
        QTest::newRow("3") << 3 << WordBand::grades3to4;
        QTest::newRow("4") << 4 << WordBand::grades3to4;
        QTest::newRow("5") << 5 << WordBand::grades5to6;
        QTest::newRow("6") << 6 << WordBand::grades5to6;
        QTest::newRow("7") << 7 << WordBand::grades7to8;
        QTest::newRow("8") << 8 << WordBand::grades7to8;
    }

    void bandForGrade()
    {
        QFETCH(int, grade);
        QFETCH(WordBand, band);
        QCOMPARE(Lexicon::bandForGrade(grade), band);
    }

    void damagedFileIsRefused_data()
    {
        // The second column is a piece of text the error must contain. The rows go from the
        // outside in: content that does not parse, then the format number, the word list, single
        // rows, their relations, and finally the "own" pairs.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QByteArray() << "damaged";
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << "damaged";
        QTest::newRow("cut short") << QByteArray("{\"format\":1,\"words\":[[\"dog\",\"n\",52") << "damaged";
        // Valid JSON with the wrong top level gets the format message, not "damaged", which is
        // expected only where parsing itself fails.
        QTest::newRow("a list") << QByteArray("[1,2,3]") << "not a lexicon of format 1";
        QTest::newRow("another format") << QByteArray("{\"format\":2,\"words\":[[\"dog\",\"n\",529,1,0]]}")
                                        << "not a lexicon of format 1";
        QTest::newRow("no words") << QByteArray("{\"format\":1,\"words\":[]}") << "no words";
        QTest::newRow("words not a list") << QByteArray("{\"format\":1,\"words\":{}}") << "no words";
        QTest::newRow("short row") << fileWithRow("[\"cat\",\"n\",482]") << "row 2 is not";
        QTest::newRow("row not a list") << fileWithRow("\"cat\"") << "row 2 is not";
        QTest::newRow("empty word") << fileWithRow("[\"\",\"n\",482,1,0]") << "row 2 has no word";
        QTest::newRow("unknown part of speech") << fileWithRow("[\"cat\",\"x\",482,1,0]") << "part of speech";
        // Text is refused even when it spells a number; the Zipf field has to be a JSON number
        // without a fraction.
        QTest::newRow("Zipf as text") << fileWithRow("[\"cat\",\"n\",\"4.8\",1,0]") << "whole number";
        QTest::newRow("band out of range") << fileWithRow("[\"cat\",\"n\",482,1,9]") << "out of range";
        QTest::newRow("negative Zipf") << fileWithRow("[\"cat\",\"n\",-5,1,0]") << "out of range";
        QTest::newRow("unknown relation") << fileWithRow("[\"cat\",\"n\",482,1,0,{\"enemy\":[\"dog\"]}]")
                                          << "unknown relation";
        QTest::newRow("relation not a list") << fileWithRow("[\"cat\",\"n\",482,1,0,{\"kind\":\"animal\"}]")
                                             << "not a list";
        QTest::newRow("relative not a word") << fileWithRow("[\"cat\",\"n\",482,1,0,{\"kind\":[3]}]")
                                             << "not a word";
        QTest::newRow("own pair of three")
            << QByteArray("{\"format\":1,\"words\":[[\"dog\",\"n\",529,1,0]],\"own\":{\"young\":[[\"a\",\"b\",\"c\"]]}}")
            << "not a pair of words";
        // The list is empty, so the relation name has to be checked even when there are no pairs
        // to read.
        QTest::newRow("own relation unknown")
            << QByteArray("{\"format\":1,\"words\":[[\"dog\",\"n\",529,1,0]],\"own\":{\"rival\":[]}}")
            << "unknown relation";
        // A hundred thousand open brackets must end in the same LexiconError as other unreadable
        // content, not in a stack overflow.
        QTest::newRow("deeply nested") << QByteArray(100000, '[') << "damaged";
    }

    void damagedFileIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        // Each row gets a fresh directory, which is removed with its file when the slot returns.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("lexicon.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes. Without it fromFile() could see an empty or partial
        // file and fail for a reason other than the one the row is about.
        file.close();
        try {
            (void)Lexicon::fromFile(path);
            // Reached only when fromFile() returns normally, so accepting the content counts as a
            // failure.
            QFAIL("a damaged lexicon was read");
        } catch (const LexiconError& error) {
            const QString message = QString::fromUtf8(error.what());
            // The message has to name the file as well as the problem, so that whoever sees it
            // knows which file to replace.
            QVERIFY2(message.contains(path), qPrintable(message));
            QVERIFY2(message.contains(says), qPrintable(message));
        }
    }

    void missingFileIsRefused()
    {
        QTemporaryDir dir;
        // The folder "nowhere" is never created, so opening fails before there is any content to
        // judge. That is why the expected message speaks of reading and not of damage.
        const QString path = dir.filePath(QStringLiteral("nowhere/lexicon.json"));
        try {
            (void)Lexicon::fromFile(path);
            QFAIL("a missing lexicon was read");
        } catch (const LexiconError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith(QStringLiteral("Cannot read the word lexicon")) && message.contains(path),
                     qPrintable(message));
        }
    }

    void pathFromEnvironment()
    {
        // The variable is taken word for word: no such file exists for the test, and defaultPath()
        // must still return it unchanged.
        qputenv("QUORLA_LEXICON", "/somewhere/lexicon.json");
        QCOMPARE(Lexicon::defaultPath(), QStringLiteral("/somewhere/lexicon.json"));
        // Has to be removed before the next check, which is about the path used when nothing is
        // set. Only the ending is compared there, leaving the folder open.
        qunsetenv("QUORLA_LEXICON");
        QVERIFY(Lexicon::defaultPath().endsWith(QStringLiteral("/lexicon.json")));
    }

    // The lexicon the build made from the real sources.

    void builtWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<WordBand>("band");
        QTest::addColumn<bool>("familiar");
        QTest::newRow("reluctant") << "reluctant" << WordBand::grades7to8 << false;
        QTest::newRow("frugal") << "frugal" << WordBand::grades7to8 << false;
        QTest::newRow("candid") << "candid" << WordBand::grades7to8 << false;
        QTest::newRow("cat") << "cat" << WordBand::kTo2 << true;
        QTest::newRow("dog") << "dog" << WordBand::kTo2 << true;
        QTest::newRow("hostile") << "hostile" << WordBand::grades5to6 << false;
    }

    void builtWords()
    {
        QFETCH(QString, word);
        QFETCH(WordBand, band);
        QFETCH(bool, familiar);
        // Comes before band() is dereferenced: a word missing from the build would give an empty
        // optional, and this reports the word instead.
        QVERIFY2(m_built->contains(word), qPrintable(word));
        QCOMPARE(*m_built->band(word), band);
        QCOMPARE(m_built->onFamiliarList(word), familiar);
    }

    void builtRelations_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<WordRelation>("relation");
        QTest::addColumn<QString>("other");
        // Antonyms are again asked in both directions. The relations come from separate queries,
        // so synonym, similar and derived are each tested with a pair of their own.
        QTest::newRow("hot against cold") << "hot" << WordRelation::antonym << "cold";
        QTest::newRow("cold against hot") << "cold" << WordRelation::antonym << "hot";
        QTest::newRow("a satellite's opposite is its head's") << "frugal" << WordRelation::antonym << "wasteful";
        QTest::newRow("dog is an animal") << "dog" << WordRelation::kindOf << "animal";
        QTest::newRow("a hammer is a tool, though a gun part comes first") << "hammer" << WordRelation::kindOf << "tool";
        QTest::newRow("finger of a hand") << "finger" << WordRelation::partOf << "hand";
        QTest::newRow("wheels come down to a car") << "car" << WordRelation::hasPart << "wheel";
        QTest::newRow("teacher from teach") << "teach" << WordRelation::derived << "teacher";
        QTest::newRow("frugal means thrifty") << "frugal" << WordRelation::synonym << "thrifty";
        QTest::newRow("happy is near glad") << "happy" << WordRelation::similar << "glad";
        QTest::newRow("own: painter's brush") << "painter" << WordRelation::tool << "brush";
    }

    void builtRelations()
    {
        QFETCH(QString, word);
        QFETCH(WordRelation, relation);
        QFETCH(QString, other);
        // On failure the message lists the relatives that were found, in the form "car: door
        // wheel", which shows whether the relation is empty or only lacks this word.
        QVERIFY2(m_built->relates(word, relation, other),
                 qPrintable(word + QStringLiteral(": ") + m_built->related(word, relation).join(QLatin1Char(' '))));
    }

    void builtSecondReadings_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("second");
        // True means clearly separate meanings or word forms; mere shades of one meaning must stay
        // false. The two false rows guard against marking too many words.
        QTest::newRow("river bank and money bank") << "bank" << true;
        QTest::newRow("light as in weight and as in colour") << "light" << true;
        QTest::newRow("saw of see") << "saw" << true;
        QTest::newRow("hot only as heat") << "hot" << false;
        QTest::newRow("shades of one meaning") << "reluctant" << false;
    }

    void builtSecondReadings()
    {
        QFETCH(QString, word);
        QFETCH(bool, second);
        QCOMPARE(m_built->hasSecondReading(word), second);
    }

    void builtBlocksWords()
    {
        QFile file(QStringLiteral(QUORLA_OWN_RELATIONS));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A file that does not parse, or has no "block" entry, ends up as an empty array here
        // without any error.
        const QJsonArray blocked = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("block")).toArray();
        // Without this check an empty list would let the loop below pass having tested nothing.
        QVERIFY(blocked.size() > 20);
        for (const auto& word : blocked)
            QVERIFY2(!m_built->contains(word.toString()), qPrintable(word.toString()));
        // Nor do words whose known sense the database labels a slur, though they are said often
        // enough to pass the frequency floor and are on no list of ours.
        for (const char* slur : {"honky", "gook", "wop", "spic"}) {
            // Confirms the premise first: if one of these words were on the block list, its
            // absence from the lexicon would say nothing about the sense labels.
            QVERIFY(!blocked.contains(QString::fromLatin1(slur)));
            QVERIFY2(!m_built->contains(QString::fromLatin1(slur)), slur);
        }
    }

    void builtBandsAreFull_data()
    {
        QTest::addColumn<WordBand>("band");
        QTest::addColumn<PartOfSpeech>("pos");
        QTest::addColumn<int>("atLeast");
        // Enough words of each kind for sections of 60 questions, each with four wrong choices.
        for (WordBand band : {WordBand::kTo2, WordBand::grades3to4, WordBand::grades5to6, WordBand::grades7to8}) {
            // The band's number goes into the row name, which keeps the twelve rows (four bands by
            // three parts of speech) apart in the output.
            const QByteArray name = QByteArray::number(int(band));
            // Sixty questions with one right and four wrong choices take 60 x 5 = 300 words if
            // none is used twice. Nouns must exceed that, verbs must reach it, and adjectives are
            // held to 200.
            QTest::newRow(name + " nouns") << band << PartOfSpeech::noun << 500;
            QTest::newRow(name + " verbs") << band << PartOfSpeech::verb << 300;
            QTest::newRow(name + " adjectives") << band << PartOfSpeech::adjective << 200;
        }
    }

    void builtBandsAreFull()
    {
        QFETCH(WordBand, band);
        QFETCH(PartOfSpeech, pos);
        QFETCH(int, atLeast);
        // The message gives the actual count, so a shortfall can be judged without another run.
        QVERIFY2(m_built->words(band, pos).size() >= atLeast, qPrintable(QString::number(m_built->words(band, pos).size())));
    }

    // Relatives may lack a row, as canine does in the fixture, but in these six relations both
    // words of a pair must be graded, so that each has a band.
    void builtOwnPairsAreGraded()
    {
        for (WordRelation relation : {WordRelation::tool, WordRelation::young, WordRelation::cause, WordRelation::degree,
                                      WordRelation::sequence, WordRelation::alwaysHas}) {
            const auto pairs = m_built->pairs(relation);
            // Also keeps the loop from passing on an empty list.
            QVERIFY(pairs.size() >= 10);
            for (const auto& [a, b] : pairs)
                QVERIFY2(m_built->contains(a) && m_built->contains(b), qPrintable(a + QLatin1Char('/') + b));
        }
    }

    void builtFileIsCompact()
    {
        // The program carries the lexicon beside the shipped packs (about 200 MB with their
        // pictures); 3 MiB keeps it under 2% of them and quick to read when a generator first asks.
        const qint64 size = QFileInfo(QStringLiteral(QUORLA_LEXICON_FILE)).size();
        QVERIFY2(size > 0 && size <= 3 * 1024 * 1024, qPrintable(QString::number(size)));
    }
};

// Creates a QCoreApplication but no GUI, so the test also runs on a machine without a display.
QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
