// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sources.h"
#include "wordnet_reader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorla::lexicon {

/** The four reading bands, youngest first, as the file names them. */
inline const std::vector<std::string> bandNames{"K-2", "3-4", "5-6", "7-8"};

struct Entry {
    std::string word;
    Pos pos = Pos::noun;
    long count = 0;
    double zipf = 0;
    bool familiar = false;
    bool mostlyName = false;
    int band = 0;
    bool secondReading = false;
    /** How often the known senses were tagged in all: none for a form the texts never used as a word of its own. */
    int tags = 0;
    /** The senses a child knows: the first, and any later one tagged nearly as often. */
    std::vector<SynsetId> known;
    /** relation name ("ant", "syn", "sim", "kind", "part", "has", "der") -> words, the closest or commonest first. */
    std::map<std::string, std::vector<std::string>> relations;
};

struct Sources {
    std::map<std::string, SpokenCount> counts;
    std::set<std::string> familiar;
    OwnList own;
};

/** What the build step tells the developer about the lexicon it made. */
struct BuildNotes {
    int blockedByList = 0;
    int blockedByUsage = 0;
    std::vector<std::string> problems;
};

/** Grades each word of the sources and joins it to its relations within the senses a child knows. */
[[nodiscard]] std::vector<Entry> buildEntries(WordNetReader& wordnet, const Sources& sources, BuildNotes& notes);

/** The lexicon file: one row per word and part of speech, then our own relations. */
[[nodiscard]] std::string writeLexicon(const std::vector<Entry>& entries, const OwnList& own);

} // namespace quorla::lexicon
