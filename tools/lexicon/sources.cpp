// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace quorla::lexicon {

namespace {

// Reads the file in one go and byte for byte, so line endings reach the callers unchanged. A path
// that cannot be opened throws with its name.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Any error of the JSON library is rethrown with the path in front, since its own message does not
// say which file was being read. The error from readAll is of another type, passes through the
// catch and keeps its "cannot read" wording.
nlohmann::json parseJson(const std::string& path)
{
    try {
        return nlohmann::json::parse(readAll(path));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(path + " is not valid JSON: " + error.what());
    }
}

} // namespace

// One malformed entry stops the whole read, whereas an entry with an empty word is just passed
// over.
std::map<std::string, SpokenCount> readSubtitleCounts(const std::string& path)
{
    const nlohmann::json list = parseJson(path);
    if (!list.is_array())
        throw std::runtime_error(path + ": expected a list of {word, count}");
    std::map<std::string, SpokenCount> counts;
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("word") || !entry.contains("count") || !entry["word"].is_string()
            || !entry["count"].is_number())
            throw std::runtime_error(path + ": an entry without a word and a count");
        std::string word = entry["word"].get<std::string>();
        if (word.empty())
            continue;
        // The list holds each word once, capitalised when it was written so more often than not.
        const bool capital = std::isupper(static_cast<unsigned char>(word.front())) != 0;
        // The capital has to be looked at before this line, because lower-casing wipes it out.
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // A new key starts at zero, so entries that differ only in case add up: "Frank" with 5 and
        // "frank" with 3 give 8 under "frank".
        SpokenCount& spoken = counts[word];
        spoken.count += entry["count"].get<long>();
        spoken.mostlyName = capital;
    }
    // Counts distinct words after the merge. A well-formed JSON list that is far too short is
    // stopped here instead of grading every word as rare.
    if (counts.size() < 1000)
        throw std::runtime_error(path + " holds too few words to be the frequency list");
    return counts;
}

std::set<std::string> readFamiliarWords(const std::string& path)
{
    // The module is one array literal of quoted words, one a line.
    const std::string text = readAll(path);
    // The whole line must match, so brackets, comments and capitalised words fall out without an
    // error. The line "  'ice cream'," yields ice cream, and the closing \s* also takes the
    // carriage return that a binary read leaves at the end.
    static const std::regex quoted(R"(^\s*'([a-z][a-z' .-]*)',?\s*$)");
    std::set<std::string> words;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, quoted))
            words.insert(match[1].str());
    }
    // Since lines that do not match are skipped silently, this is the check that notices a wrong
    // file or a changed layout.
    if (words.size() < 1000)
        throw std::runtime_error(path + " holds too few words to be the familiar-word list");
    return words;
}

OwnList readOwnList(const std::string& path)
{
    const nlohmann::json root = parseJson(path);
    OwnList own;
    // Both lists are required, though either may be empty. The words are kept exactly as written,
    // with no lower-casing.
    auto words = [&](const char* key) {
        std::set<std::string> set;
        if (!root.contains(key) || !root[key].is_array())
            throw std::runtime_error(path + ": \"" + key + "\" must be a list of words");
        for (const auto& word : root[key]) {
            if (!word.is_string())
                throw std::runtime_error(path + ": \"" + key + "\" holds something that is not a word");
            set.insert(word.get<std::string>());
        }
        return set;
    };
    own.blocked = words("block");
    own.tooGeneral = words("too_general");
    // The presence test comes first because indexing a constant JSON object by a missing key is
    // not allowed.
    if (!root.contains("relations") || !root["relations"].is_object())
        throw std::runtime_error(path + ": \"relations\" must map each relation to its pairs");
    for (const auto& [name, pairs] : root["relations"].items()) {
        if (name.starts_with('_'))
            continue; // a comment
        if (!pairs.is_array())
            throw std::runtime_error(path + ": relation \"" + name + "\" must be a list of pairs");
        for (const auto& pair : pairs) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                throw std::runtime_error(path + ": relation \"" + name + "\" holds something that is not a pair of words");
            // The relation's entry is created by its first pair, so a relation with an empty list
            // does not appear in the map at all. Pairs keep the order of the file.
            own.relations[name].emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        }
    }
    return own;
}

} // namespace quorla::lexicon
