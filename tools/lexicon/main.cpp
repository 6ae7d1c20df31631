// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-lexicon: grades the words of the lexical database, the subtitle frequency list and the
// familiar-word list into the compact lexicon that the word questions draw on, and prints what it
// made: how many words per band and part of speech, and the file's size.
//   quorla-lexicon --wordnet DIR --frequencies FILE --familiar FILE --own FILE --out FILE
#include "lexicon_builder.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

int usage()
{
    std::cerr << "Usage: quorla-lexicon --wordnet DIR --frequencies FILE --familiar FILE --own FILE --out FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace quorla::lexicon;
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (!name.starts_with("--"))
            return usage();
        options[name.substr(2)] = argv[i + 1];
    }
    for (const char* required : {"wordnet", "frequencies", "familiar", "own", "out"})
        if (!options.contains(required))
            return usage();
    try {
        Sources sources;
        sources.counts = readSubtitleCounts(options["frequencies"]);
        sources.familiar = readFamiliarWords(options["familiar"]);
        sources.own = readOwnList(options["own"]);
        WordNetReader wordnet(options["wordnet"]);
        BuildNotes notes;
        const std::vector<Entry> entries = buildEntries(wordnet, sources, notes);
        if (!notes.problems.empty()) {
            for (const auto& problem : notes.problems)
                std::cerr << "quorla-lexicon: " << problem << '\n';
            return 1;
        }
        const std::string text = writeLexicon(entries, sources.own);
        const std::filesystem::path out = options["out"];
        std::filesystem::create_directories(out.parent_path());
        // Written beside and moved into place, so a failed run never leaves half a lexicon behind.
        const std::filesystem::path partial = out.string() + ".partial";
        {
            std::ofstream file(partial, std::ios::binary | std::ios::trunc);
            file << text;
            if (!file.flush())
                throw std::runtime_error("cannot write " + partial.string());
        }
        std::filesystem::rename(partial, out);

        std::map<std::string, std::map<char, int>> table;
        for (const Entry& entry : entries)
            ++table[bandNames[std::size_t(entry.band)]][posLetter(entry.pos)];
        std::cout << "quorla-lexicon: " << entries.size() << " entries, " << text.size() / 1024 << " KiB; left out "
                  << notes.blockedByList << " blocked words and " << notes.blockedByUsage
                  << " words with an unfit usage\n";
        for (const auto& band : bandNames) {
            std::cout << "  " << band << ":";
            for (char pos : {'n', 'v', 'a', 'r'})
                std::cout << ' ' << pos << ' ' << table[band][pos];
            std::cout << '\n';
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quorla-lexicon: " << error.what() << '\n';
        return 1;
    }
}
