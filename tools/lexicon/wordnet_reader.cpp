// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordnet_reader.h"

#include <wn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace quorla::lexicon {

namespace {

// Translates the library's pointer numbers into our own links. Whatever is not named here becomes
// Link::other, which synset() drops, so a new kind of relation needs a case here before callers
// can see it.
Link linkOf(int type)
{
    switch (type) {
    case ANTPTR: return Link::antonym;
    case HYPERPTR: return Link::hypernym;
    case SIMPTR: return Link::similar;
    case SEEALSOPTR: return Link::seeAlso;
    case ISPARTPTR: return Link::partOf;
    case ISMEMBERPTR: return Link::memberOf;
    case HASPARTPTR: return Link::hasPart;
    case HASMEMBERPTR: return Link::hasMember;
    case DERIVATION: return Link::derived;
    case CLASSIF_USAGE: return Link::usage;
    default: return Link::other;
    }
}

// The plain cast relies on Pos having the same numbers as the library's parts of speech; senses()
// and synset() rely on it too when they cast back to int.
Pos posOf(int number)
{
    // Satellites live in the adjective file; the pointer names them as their own kind.
    return number == SATELLITE ? Pos::adjective : Pos(number);
}

/** The library writes adjective markers such as "(p)" after a member; they are no part of the word. */
std::string cleanWord(const char* raw)
{
    // Cuts from the first bracket on, so "Awake(p)" becomes "awake". Nothing else changes, and
    // underscores between the words of a phrase stay.
    std::string word(raw);
    if (const auto bracket = word.find('('); bracket != std::string::npos)
        word.erase(bracket);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return word;
}

// The library allocates its records itself, so they must go back through its own free functions
// and not through delete.
struct SynsetFree {
    void operator()(SynsetPtr p) const { free_synset(p); }
};
struct IndexFree {
    void operator()(IndexPtr p) const { free_index(p); }
};

} // namespace

char posLetter(Pos pos)
{
    switch (pos) {
    case Pos::noun: return 'n';
    case Pos::verb: return 'v';
    case Pos::adjective: return 'a';
    case Pos::adverb: return 'r';
    }
    return '?';
}

// The variable must be set before wninit, which reads it to find the files. Any value already in
// the environment is overwritten.
WordNetReader::WordNetReader(const std::string& dictDir)
{
    // The library finds its files through this variable and keeps them open for the whole run.
    setenv("WNSEARCHDIR", dictDir.c_str(), 1);
    if (wninit() != 0)
        throw std::runtime_error("cannot open the word database in " + dictDir);
}

// Keeps the order of the index, and gives an empty list for a lemma the database lacks in this
// part of speech.
std::vector<Sense> WordNetReader::senses(const std::string& lemma, Pos pos)
{
    std::vector<Sense> found;
    std::string buffer = lemma;
    const std::unique_ptr<Index, IndexFree> index(index_lookup(buffer.data(), int(pos)));
    if (!index)
        return found;
    // Offsets count from 0 but the library numbers senses from 1, hence i + 1. The tagged senses
    // stand first: with 5 senses of which 2 are tagged, senses 1 and 2 are looked up and the other
    // three get 0.
    for (int i = 0; i < index->off_cnt; ++i) {
        // Tag counts come from the sense-tagged texts; senses never tagged count 0.
        const int tagged = i < index->tagged_cnt ? GetTagcnt(index.get(), i + 1) : 0;
        found.push_back({{pos, long(index->offset[i])}, std::max(tagged, 0)});
    }
    return found;
}

// Tries each part of speech, or just the one asked for, and leaves out the word itself. "walks"
// leads to "walk" both as noun and as verb, but it is listed once.
std::vector<std::string> WordNetReader::baseFormsOf(const std::string& word, std::optional<Pos> only)
{
    std::vector<std::string> bases;
    for (int pos = NOUN; pos <= ADV; ++pos) {
        if (only && int(*only) != pos)
            continue;
        std::string buffer = word;
        // The first call starts a search and calls with a null pointer continue it, so the library
        // holds the state between them. Each result is copied into a string before the next call
        // is made.
        for (char* base = morphstr(buffer.data(), pos); base; base = morphstr(nullptr, pos)) {
            const std::string form(base);
            if (form != word && std::find(bases.begin(), bases.end(), form) == bases.end())
                bases.push_back(form);
        }
    }
    return bases;
}

// Reads a synset from the database once and answers later calls from m_synsets. A failed read
// throws before anything is stored.
const Synset& WordNetReader::synset(const SynsetId& id)
{
    if (const auto it = m_synsets.find(id); it != m_synsets.end())
        return it->second;
    char none[] = "";
    const std::unique_ptr<::Synset, SynsetFree> raw(read_synset(int(id.first), id.second, none));
    if (!raw)
        throw std::runtime_error("the word database has no synset at " + std::to_string(id.second));
    Synset copy;
    copy.id = id;
    copy.satellite = raw->sstype == SATELLITE;
    copy.field = raw->fnum;
    for (int i = 0; i < raw->wcount; ++i) {
        copy.words.push_back(cleanWord(raw->words[i]));
        // Tests the raw spelling, as cleanWord has already lower-cased the other copy. words and
        // names run in parallel, one entry each per member.
        copy.names.push_back(std::isupper(static_cast<unsigned char>(raw->words[i][0])) != 0);
    }
    for (int i = 0; i < raw->ptrcount; ++i) {
        const Link link = linkOf(raw->ptrtyp[i]);
        if (link == Link::other)
            continue;
        // The last two numbers say which member the pointer leaves from and which it arrives at.
        // They count from 1, with 0 for the synset as a whole, so subtract 1 before indexing
        // words.
        copy.pointers.push_back({link, {posOf(raw->ppos[i]), raw->ptroff[i]}, raw->pfrm[i], raw->pto[i]});
    }
    return m_synsets.emplace(id, std::move(copy)).first->second;
}

} // namespace quorla::lexicon
