// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorla::lexicon {

/** How often a word was said in the subtitle corpus. */
struct SpokenCount {
    long count = 0;
    /**
     * Written with a capital more often than not: mostly a name ("Frank", "Baker"), so the count
     * overstates the common word.
     */
    bool mostlyName = false;
};

/** The subtitle counts by lower-case word. */
[[nodiscard]] std::map<std::string, SpokenCount> readSubtitleCounts(const std::string& path);

/** The words of the familiar-word list, read from the list's module file. */
[[nodiscard]] std::set<std::string> readFamiliarWords(const std::string& path);

/** Our own additions: relations the database lacks, and what a child never sees. */
struct OwnList {
    /** Words never shown to a child, whatever the sources say of them. */
    std::set<std::string> blocked;
    /** Categories too general to ask a child for ("thing", "object"). */
    std::set<std::string> tooGeneral;
    /** relation name -> pairs (first, second), read as the relation's comment in the file says. */
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> relations;
};

/** Reads the own list; throws std::runtime_error naming the file and what is wrong. */
[[nodiscard]] OwnList readOwnList(const std::string& path);

} // namespace quorla::lexicon
