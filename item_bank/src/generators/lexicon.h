// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quorla::gen {

/** A lexicon file that is missing or cannot be read as one; the message names the file and the fault. */
class LexiconError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PartOfSpeech { noun, verb, adjective, adverb };

/** Reading bands, youngest first. */
enum class WordBand { kTo2 = 0, grades3to4 = 1, grades5to6 = 2, grades7to8 = 3 };

/**
 * How one word stands to another. The first seven come from the lexical database (within the senses a
 * child knows), with our own everyday opposites and synonyms joined in; the rest are our own list's.
 */
enum class WordRelation {
    antonym,
    synonym,
    kindOf,   ///< a dog is a kind of animal
    partOf,   ///< a finger is part of a hand (or a member of a whole: a tree of a forest)
    hasPart,  ///< a hand has fingers
    derived,  ///< teach gives teacher
    similar,  ///< near in meaning without being a synonym: hot and warm
    tool,     ///< a painter works with a brush
    young,    ///< a puppy grows into a dog
    cause,    ///< fire brings smoke
    degree,   ///< hot is a stronger warm
    sequence, ///< morning comes before afternoon
    alwaysHas ///< a shoe always has a sole
};
inline constexpr std::size_t wordRelationCount = 13;

/**
 * The graded lexicon the build makes from the lexical database, the spoken-word frequencies and the
 * familiar-word list: what the word questions may ask at each grade, and how words stand to each
 * other in the senses a child knows.
 */
class Lexicon {
public:
    /** Reads a lexicon file; throws LexiconError when it is missing or not a lexicon. */
    [[nodiscard]] static Lexicon fromFile(const QString& path);
    /** Reads a lexicon from its bytes; `name` says where they came from in an error. */
    [[nodiscard]] static Lexicon fromBytes(const QByteArray& bytes, const QString& name);

    /**
     * The lexicon beside the program, read on first use and kept. Throws LexiconError (the same each
     * time) when it cannot be read.
     */
    [[nodiscard]] static const Lexicon& shared();
    /**
     * The shared lexicon, or none where it cannot be read: for what degrades without it (the word
     * questions fall back to their own table, the rarest-word guess says nothing).
     */
    [[nodiscard]] static const Lexicon* sharedOrNone();
    /** $QUORLA_LEXICON, else Resources/lexicon.json two levels above the program, else the installed copy. */
    [[nodiscard]] static QString defaultPath();

    /** The band a child of a school grade (0 for kindergarten) reads at. */
    [[nodiscard]] static WordBand bandForGrade(int grade);

    [[nodiscard]] bool contains(const QString& word) const;
    [[nodiscard]] int wordCount() const { return int(m_words.size()); }

    /** The words of one band and part of speech, in alphabetical order. */
    [[nodiscard]] QStringList words(WordBand band, PartOfSpeech pos) const;

    /** log10 of how often the word is said per billion words; none for a word the lexicon lacks. */
    [[nodiscard]] std::optional<double> zipf(const QString& word) const;
    /** Whether the word is on the list of words most fourth graders know. */
    [[nodiscard]] bool onFamiliarList(const QString& word) const;
    /** The youngest band that knows the word; none for a word the lexicon lacks. */
    [[nodiscard]] std::optional<WordBand> band(const QString& word) const;
    [[nodiscard]] QList<PartOfSpeech> partsOfSpeech(const QString& word) const;
    /** Written mostly with a capital in speech transcripts: a name too ("Frank"), its frequency overstated. */
    [[nodiscard]] bool mostlyName(const QString& word) const;

    /**
     * Whether the word has a second common reading a question could be read in: another known sense
     * in another field ("bank"), another part of speech with another meaning ("light"), or another
     * word's form ("saw" of see).
     */
    [[nodiscard]] bool hasSecondReading(const QString& word) const;

    /** The words the given word stands in the relation to: related("dog", kindOf) holds "animal". */
    [[nodiscard]] QStringList related(const QString& word, WordRelation relation) const;
    /** The words that stand in the relation to the given word: relatedFrom("animal", kindOf) holds "dog". */
    [[nodiscard]] QStringList relatedFrom(const QString& word, WordRelation relation) const;
    [[nodiscard]] bool relates(const QString& word, WordRelation relation, const QString& other) const;

    [[nodiscard]] QStringList antonyms(const QString& word) const { return related(word, WordRelation::antonym); }
    [[nodiscard]] QStringList synonyms(const QString& word) const { return related(word, WordRelation::synonym); }
    /** The kinds a word is of, nearest first ("carnivore" before "animal"). */
    [[nodiscard]] QStringList categories(const QString& word) const { return related(word, WordRelation::kindOf); }
    /** The wholes a word is part of. */
    [[nodiscard]] QStringList wholes(const QString& word) const { return related(word, WordRelation::partOf); }
    [[nodiscard]] bool isKindOf(const QString& word, const QString& category) const
    {
        return relates(word, WordRelation::kindOf, category);
    }

    /**
     * Whether two words mean nearly the same: synonyms (members of one known sense, or listed as such)
     * or similar words, either way round.
     */
    [[nodiscard]] bool nearSynonyms(const QString& a, const QString& b) const;

    /** The pairs of one of our own relations, as listed (first, second). */
    [[nodiscard]] QList<std::pair<QString, QString>> pairs(WordRelation relation) const;

private:
    struct Word {
        double zipf = 0;
        bool familiar = false;
        bool secondReading = false;
        bool mostlyName = false;
        WordBand band = WordBand::grades7to8;
        QList<PartOfSpeech> parts;
        std::array<QStringList, wordRelationCount> forward;
        std::array<QStringList, wordRelationCount> backward;
    };

    void join(const QString& from, WordRelation relation, const QString& to);
    [[nodiscard]] const Word* find(const QString& word) const;

    QHash<QString, Word> m_words;
    /** band × part of speech -> words */
    std::array<std::array<QStringList, 4>, 4> m_byBand;
    std::array<QList<std::pair<QString, QString>>, wordRelationCount> m_ownPairs;
};

} // namespace quorla::gen
