// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorla::lexicon {

/** Parts of speech as the database numbers them: noun 1, verb 2, adjective 3, adverb 4. */
enum class Pos { noun = 1, verb = 2, adjective = 3, adverb = 4 };

/** One letter per part of speech in the lexicon file: n, v, a, r. */
[[nodiscard]] char posLetter(Pos pos);

/** A synset is named by its part of speech and its byte offset in that part's data file. */
using SynsetId = std::pair<Pos, long>;

/** The pointer kinds the lexicon reads; the rest of the database's relations are skipped. */
enum class Link { antonym, hypernym, similar, seeAlso, partOf, memberOf, hasPart, hasMember, derived, usage, other };

struct Pointer {
    Link link = Link::other;
    SynsetId target;
    /** The word (1-based) of the source synset the pointer leaves from; 0 for the whole synset. */
    int from = 0;
    /** The word (1-based) of the target synset it reaches; 0 for the whole synset. */
    int to = 0;
};

struct Synset {
    SynsetId id;
    /** The members as written in the database, lower-cased; several words are joined by '_'. */
    std::vector<std::string> words;
    /** Per member: written with a capital in the database, a name ("Venus", "Italian"). */
    std::vector<bool> names;
    std::vector<Pointer> pointers;
    /** An adjective cluster's satellite: its meaning leans on a head adjective reached by `similar`. */
    bool satellite = false;
    /** The lexicographer file the synset comes from: its broad field ("noun.animal", "verb.motion"). */
    int field = 0;
};

/** One sense of a word: senses come in the database's order, the most frequent first. */
struct Sense {
    SynsetId synset;
    /** How often the sense was tagged in the database's sense-tagged texts. */
    int tagCount = 0;
};

/**
 * Reads the lexical database through its own C library. The library keeps its files open in global
 * state, so there is one reader per process; synsets are copied out once and kept.
 */
class WordNetReader {
public:
    /** Opens the database files in `dictDir`; throws std::runtime_error when they cannot be read. */
    explicit WordNetReader(const std::string& dictDir);
    WordNetReader(const WordNetReader&) = delete;
    WordNetReader& operator=(const WordNetReader&) = delete;

    /** The senses of a lemma written exactly so (lower case), most frequent first; none when absent. */
    [[nodiscard]] std::vector<Sense> senses(const std::string& lemma, Pos pos);

    /**
     * The other lemmas the word is an inflected form of ("found" gives find, "saw" gives see), in one
     * part of speech or in all.
     */
    [[nodiscard]] std::vector<std::string> baseFormsOf(const std::string& word, std::optional<Pos> pos);

    [[nodiscard]] const Synset& synset(const SynsetId& id);

private:
    std::map<SynsetId, Synset> m_synsets;
};

} // namespace quorla::lexicon
