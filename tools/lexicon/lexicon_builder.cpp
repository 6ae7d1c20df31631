// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

namespace quorla::lexicon {

namespace {

/** The subtitle corpus holds 51 million words; Zipf is log10 of a word's frequency per billion words. */
constexpr double corpusMillions = 51.0;

double zipfOf(long count)
{
    return std::log10(double(count) / corpusMillions) + 3.0;
}

// Reading bands. The familiar-word list names the words most fourth graders know, so every word on
// it belongs to grades 3–4 at the latest, and the commonest of them (said at least 10 times per
// million words, Zipf 4.0) to the youngest band. Off the list, frequency alone grades a word: from
// Zipf 4.5 (30 per million) it is everyday talk that a third grader knows too; from 3.5 (3 per
// million) it is common enough for grades 5–6; below that, down to the floor, it is grades 7–8
// vocabulary such as "reluctant" (3.4), "frugal" (2.25) and "opaque" (2.1), words of books more than of
// talk. Rarer than the floor (Zipf 2.0, one in ten million words: said fewer than six times in the
// corpus) a word is beyond what even a gifted eighth grader is expected to know, and the lexicon
// leaves it out.
constexpr double youngestBandZipf = 4.0;
constexpr double everydayZipf = 4.5;
constexpr double middleBandZipf = 3.5;
constexpr double floorZipf = 2.0;

int bandOf(double zipf, bool familiar)
{
    if (familiar)
        return zipf >= youngestBandZipf ? 0 : 1;
    if (zipf >= everydayZipf)
        return 1;
    if (zipf >= middleBandZipf)
        return 2;
    return 3;
}

// The senses a child knows. The database orders a word's senses by how often each was tagged in
// ordinary texts. Besides the first, a sense counts as known when it was tagged at least a tenth as
// often as the word's most tagged sense (and at least once): "bank" keeps its river bank and its
// money bank, "day" its daytime (against night), "lose" a game, while "hot" keeps only heat. Where
// a part of speech was tagged fewer than three times in all, the order says little ("whale" lists a
// large person before the animal, "saw" a saying before the tool): all its senses, up to four, count
// as known, and the second-reading mark warns the questions off where they differ.
// A part of speech counts when its most tagged sense was tagged at least twice and at least a
// quarter as often as the word's most tagged one ("dog" the animal, not "to dog"), or when the
// database ties it by derivation to a known sense of the word in a part of speech that counts ("a
// rake" because "to rake", which is tagged). A word tagged fewer than three times in all gives too
// little to go by: its part of speech with the most senses counts, and any other tagged at all.
constexpr double knownSenseShare = 1.0 / 10.0;
constexpr std::size_t maxKnownSenses = 4;
constexpr double otherPosShare = 1.0 / 4.0;
constexpr int minTagsForOtherPos = 2;
constexpr int fewTags = 3;

/** Usage labels that make a word unfit for a child when one of its known senses carries them. */
const std::set<std::string> unfitUsage{"obscenity", "ethnic_slur", "disparagement"};
/** A usage label that only takes the sense out of what the child is taken to know. */
const std::string slangUsage = "slang";

/** How many words each relation keeps, the commonest first: enough choices, no long tails. */
const std::map<std::string, std::size_t> relationLimits{{"ant", 8}, {"syn", 8}, {"sim", 8},
                                                        {"kind", 6}, {"part", 8}, {"has", 12}, {"der", 6}};
/** Ancestors further up than this are too abstract to name a category ("entity"). */
constexpr int maxHypernymDepth = 10;
/** Parts are inherited from a thing's own kinds this far up (a car has wheels as a wheeled vehicle). */
constexpr int partInheritanceDepth = 3;

bool plainWord(const std::string& word)
{
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

class Builder {
public:
    Builder(WordNetReader& wordnet, const Sources& sources, BuildNotes& notes)
        : m_wordnet(wordnet), m_sources(sources), m_notes(notes)
    {
    }

    std::vector<Entry> run()
    {
        for (const auto& [word, spoken] : m_sources.counts) {
            // Two letters make a word a child reads ("ox", "go") only when the familiar-word list has it;
            // the rest are abbreviations said as letters ("aa", "ab").
            if (!plainWord(word) || zipfOf(spoken.count) < floorZipf || (word.size() < 3 && !m_sources.familiar.contains(word)))
                continue;
            if (m_sources.own.blocked.contains(word)) {
                ++m_notes.blockedByList;
                continue;
            }
            addWord(word, spoken);
        }
        dropInflections();
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            for (const SynsetId& sense : m_entries[i].known)
                m_knownBy[sense].push_back(i);
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_byWord[m_entries[i].word].push_back(i);
        for (Entry& entry : m_entries)
            relate(entry);
        addWholesFromParts();
        for (Entry& entry : m_entries) {
            markSecondReading(entry);
            trim(entry);
        }
        return std::move(m_entries);
    }

private:
    static int mostTags(const std::vector<Sense>& senses)
    {
        int most = 0;
        for (const Sense& sense : senses)
            most = std::max(most, sense.tagCount);
        return most;
    }

    /** The senses of one part of speech that a child knows, the first always among them. */
    static std::vector<SynsetId> knownSenses(const std::vector<Sense>& senses)
    {
        const int most = mostTags(senses);
        std::vector<SynsetId> known;
        for (std::size_t i = 0; i < senses.size() && known.size() < maxKnownSenses; ++i) {
            const int tags = senses[i].tagCount;
            if (i == 0 || most < fewTags || (tags >= 1 && tags >= knownSenseShare * most))
                known.push_back(senses[i].synset);
        }
        return known;
    }

    void addWord(const std::string& word, const SpokenCount& spoken)
    {
        std::map<Pos, std::vector<Sense>> byPos;
        int mostTagged = 0;
        for (Pos pos : {Pos::noun, Pos::verb, Pos::adjective, Pos::adverb}) {
            auto senses = m_wordnet.senses(word, pos);
            if (senses.empty())
                continue;
            mostTagged = std::max(mostTagged, mostTags(senses));
            byPos.emplace(pos, std::move(senses));
        }
        if (byPos.empty())
            return;
        std::map<Pos, std::vector<SynsetId>> kept;
        // With few tags the part of speech with the most senses leads ("bucket" the thing, not "to
        // bucket"), and the others count only where they were tagged at all.
        Pos richest = byPos.begin()->first;
        for (const auto& [pos, senses] : byPos)
            if (senses.size() > byPos.at(richest).size())
                richest = pos;
        for (const auto& [pos, senses] : byPos) {
            const int tags = mostTags(senses);
            const bool counts = mostTagged < fewTags
                                    ? pos == richest || tags >= 1
                                    : tags == mostTagged || (tags >= minTagsForOtherPos && tags >= otherPosShare * mostTagged);
            if (counts)
                kept[pos] = knownSenses(senses);
        }
        // Parts of speech tied by derivation to a known sense: only the tied senses are known there.
        std::map<Pos, std::vector<SynsetId>> tied;
        for (const auto& [pos, known] : kept) {
            for (const SynsetId& sense : known) {
                const Synset& synset = m_wordnet.synset(sense);
                const int self = memberNumber(synset, word);
                for (const Pointer& pointer : synset.pointers) {
                    const Pos other = pointer.target.first;
                    // Only things come in this way: "a rake" from "to rake", never "to bucket" from "a bucket".
                    if (pointer.link != Link::derived || pointer.from != self || other != Pos::noun || kept.contains(other)
                        || !byPos.contains(other))
                        continue;
                    const Synset& target = m_wordnet.synset(pointer.target);
                    if (pointer.to >= 1 && std::size_t(pointer.to) <= target.words.size()
                        && target.words[std::size_t(pointer.to) - 1] == word) {
                        auto& senses = tied[other];
                        if (std::find(senses.begin(), senses.end(), pointer.target) == senses.end())
                            senses.push_back(pointer.target);
                    }
                }
            }
        }
        for (auto& [pos, senses] : tied)
            kept[pos] = std::move(senses);

        std::vector<Entry> made;
        for (auto& [pos, known] : kept) {
            for (const SynsetId& sense : known) {
                if (usageOf(sense, word).intersects(unfitUsage)) {
                    ++m_notes.blockedByUsage;
                    return; // the whole word goes, in every part of speech
                }
            }
            // Names stay out unless the familiar-word list has them: days, months, "Christmas".
            const bool familiar = m_sources.familiar.contains(word);
            std::erase_if(known, [&](const SynsetId& sense) {
                return usageOf(sense, word).labels.contains(slangUsage) || (!familiar && isName(sense, word));
            });
            if (known.empty())
                continue;
            Entry entry;
            entry.word = word;
            entry.pos = pos;
            entry.count = spoken.count;
            entry.zipf = zipfOf(spoken.count);
            entry.mostlyName = spoken.mostlyName;
            entry.familiar = m_sources.familiar.contains(word);
            entry.band = bandOf(entry.zipf, entry.familiar);
            for (const Sense& sense : byPos.at(pos))
                if (std::find(known.begin(), known.end(), sense.synset) != known.end())
                    entry.tags += sense.tagCount;
            entry.known = std::move(known);
            made.push_back(std::move(entry));
        }
        for (Entry& entry : made)
            m_entries.push_back(std::move(entry));
    }

    /**
     * Drops rows that are only an inflected form of another row: the database lists "humans" and
     * "bigger" as lemmas of their own, "found" (to set up) takes its count from "find", and "winking"
     * as a noun was never tagged as a word apart from its verb (unlike "building").
     */
    void dropInflections()
    {
        std::set<std::pair<std::string, Pos>> rows;
        for (const Entry& entry : m_entries)
            rows.emplace(entry.word, entry.pos);
        std::erase_if(m_entries, [&](const Entry& entry) {
            for (const auto& base : m_wordnet.baseFormsOf(entry.word, entry.pos))
                if (rows.contains({base, entry.pos}))
                    return true;
            if (entry.tags == 0 && entry.pos == Pos::noun && entry.word.ends_with("ing"))
                for (const auto& base : m_wordnet.baseFormsOf(entry.word, Pos::verb))
                    if (rows.contains({base, Pos::verb}))
                        return true;
            return false;
        });
    }

    /** Whether the sense writes the word with a capital: a name ("Venus"), which the word questions never ask. */
    bool isName(const SynsetId& sense, const std::string& word)
    {
        const Synset& synset = m_wordnet.synset(sense);
        const int self = memberNumber(synset, word);
        return self > 0 && synset.names[std::size_t(self) - 1];
    }

    struct Usage {
        std::set<std::string> labels;
        bool intersects(const std::set<std::string>& other) const
        {
            return std::any_of(labels.begin(), labels.end(), [&](const std::string& label) { return other.contains(label); });
        }
    };

    /** The usage labels a sense carries for this word: on the whole synset, or on the word alone. */
    Usage usageOf(const SynsetId& sense, const std::string& word)
    {
        Usage usage;
        const Synset& synset = m_wordnet.synset(sense);
        const int self = memberNumber(synset, word);
        for (const Pointer& pointer : synset.pointers) {
            if (pointer.link != Link::usage || (pointer.from != 0 && pointer.from != self))
                continue;
            const Synset& label = m_wordnet.synset(pointer.target);
            if (!label.words.empty())
                usage.labels.insert(label.words.front());
        }
        return usage;
    }

    /** The words of a synset that a child knows in that very sense. */
    std::vector<std::string> knownMembers(const SynsetId& id, const std::string& except)
    {
        std::vector<std::string> words;
        const auto it = m_knownBy.find(id);
        if (it == m_knownBy.end())
            return words;
        for (std::size_t index : it->second)
            if (m_entries[index].word != except)
                words.push_back(m_entries[index].word);
        return words;
    }

    /** One word of a synset (1-based), when a child knows it in that sense. */
    std::vector<std::string> knownMember(const SynsetId& id, int number, const std::string& except)
    {
        const Synset& synset = m_wordnet.synset(id);
        if (number < 1 || std::size_t(number) > synset.words.size())
            return knownMembers(id, except);
        const std::string& word = synset.words[std::size_t(number) - 1];
        const auto members = knownMembers(id, except);
        if (std::find(members.begin(), members.end(), word) != members.end())
            return {word};
        return {};
    }

    static int memberNumber(const Synset& synset, const std::string& word)
    {
        for (std::size_t i = 0; i < synset.words.size(); ++i)
            if (synset.words[i] == word)
                return int(i) + 1;
        return 0;
    }

    static void add(std::vector<std::string>& list, const std::vector<std::string>& words)
    {
        for (const auto& word : words)
            if (std::find(list.begin(), list.end(), word) == list.end())
                list.push_back(word);
    }

    std::vector<SynsetId> hypernyms(const SynsetId& id)
    {
        std::vector<SynsetId> up;
        for (const Pointer& pointer : m_wordnet.synset(id).pointers)
            if (pointer.link == Link::hypernym)
                up.push_back(pointer.target);
        return up;
    }

    void relate(Entry& entry)
    {
        auto& relations = entry.relations;
        for (const SynsetId& sense : entry.known) {
            const Synset& synset = m_wordnet.synset(sense);
            const int self = memberNumber(synset, entry.word);
            add(relations["syn"], knownMembers(sense, entry.word));
            std::vector<SynsetId> heads;
            for (const Pointer& pointer : synset.pointers) {
                const bool fromSelf = pointer.from == 0 || pointer.from == self;
                switch (pointer.link) {
                case Link::antonym:
                    if (fromSelf) {
                        add(relations["ant"], knownMember(pointer.target, pointer.to, entry.word));
                        add(relations["ant"], knownMembers(pointer.target, entry.word));
                    }
                    break;
                case Link::similar:
                    // Between a cluster's head adjective and its satellites: near in meaning both ways.
                    add(relations["syn"], knownMembers(pointer.target, entry.word));
                    if (synset.satellite)
                        heads.push_back(pointer.target);
                    break;
                case Link::seeAlso:
                    // Adjectives the database sends the reader on to: "happy" to "glad", but also "hot" to
                    // "warm". Near enough to rule a word out beside a synonym, too loose to be one.
                    if (entry.pos == Pos::adjective)
                        add(relations["sim"], knownMembers(pointer.target, entry.word));
                    break;
                case Link::partOf:
                case Link::memberOf:
                    add(relations["part"], knownMembers(pointer.target, entry.word));
                    break;
                case Link::derived:
                    if (fromSelf)
                        add(relations["der"], knownMember(pointer.target, pointer.to, entry.word));
                    break;
                default:
                    break;
                }
            }
            // A satellite's opposite is its head's: "frugal" leans on "thrifty", whose opposite is "wasteful".
            for (const SynsetId& head : heads)
                for (const Pointer& pointer : m_wordnet.synset(head).pointers)
                    if (pointer.link == Link::antonym)
                        add(relations["ant"], knownMembers(pointer.target, entry.word));
            if (entry.pos == Pos::noun)
                addParts(entry, sense);
        }
        if (entry.pos == Pos::noun)
            addKinds(entry);
        // A word is never its own relative, nor both the same and the opposite of another.
        for (auto& [name, words] : relations)
            std::erase(words, entry.word);
        for (const auto& word : relations["ant"]) {
            std::erase(relations["syn"], word);
            std::erase(relations["sim"], word);
        }
        for (const auto& word : relations["syn"])
            std::erase(relations["sim"], word);
    }

    /**
     * The words that name a kind for a child: the kind must be the word's first sense ("creature"
     * names the animals, "brute" and "soul" do not), and not one of the too general ones.
     */
    std::vector<std::string> categoryNames(const SynsetId& kind, const std::string& except)
    {
        std::vector<std::string> names;
        const auto it = m_knownBy.find(kind);
        if (it == m_knownBy.end())
            return names;
        for (std::size_t index : it->second) {
            const Entry& category = m_entries[index];
            if (category.word != except && category.known.front() == kind && !m_sources.own.tooGeneral.contains(category.word))
                names.push_back(category.word);
        }
        return names;
    }

    /** The kinds of all known senses together, level by level, so that each sense's nearest kinds come first. */
    void addKinds(Entry& entry)
    {
        std::vector<SynsetId> level;
        for (const SynsetId& sense : entry.known)
            for (const SynsetId& up : hypernyms(sense))
                level.push_back(up);
        std::set<SynsetId> seen;
        for (int depth = 1; depth <= maxHypernymDepth && !level.empty(); ++depth) {
            std::vector<SynsetId> next;
            for (const SynsetId& id : level) {
                if (!seen.insert(id).second)
                    continue;
                add(entry.relations["kind"], categoryNames(id, entry.word));
                for (const SynsetId& up : hypernyms(id))
                    next.push_back(up);
            }
            level = std::move(next);
        }
    }

    void addParts(Entry& entry, const SynsetId& sense)
    {
        std::vector<SynsetId> level{sense};
        for (int depth = 0; depth <= partInheritanceDepth && !level.empty(); ++depth) {
            std::vector<SynsetId> next;
            for (const SynsetId& id : level) {
                for (const Pointer& pointer : m_wordnet.synset(id).pointers)
                    if (pointer.link == Link::hasPart || pointer.link == Link::hasMember)
                        add(entry.relations["has"], knownMembers(pointer.target, entry.word));
                // Parts come down only through kinds no child would name ("wheeled vehicle" gives a car
                // its wheels); a named kind such as "animal" is too broad to hand its parts to a dog.
                for (const SynsetId& up : hypernyms(id))
                    if (!m_knownBy.contains(up))
                        next.push_back(up);
            }
            level = std::move(next);
        }
    }

    /** A part found on the whole's side (inherited there) names the whole on the part's side too. */
    void addWholesFromParts()
    {
        for (const Entry& whole : m_entries) {
            const auto parts = whole.relations.find("has");
            if (parts == whole.relations.end())
                continue;
            for (const auto& part : parts->second)
                for (std::size_t index : m_byWord[part])
                    if (m_entries[index].pos == Pos::noun)
                        add(m_entries[index].relations["part"], {whole.word});
        }
    }

    /**
     * Whether two known senses read differently: nouns and verbs from different fields ("bank" of a
     * river and of money), adjectives with different opposites ("light" against heavy and against
     * dark). Senses that only shade one meaning ("reluctant") do not.
     */
    bool differentReadings(const Entry& entry, const SynsetId& a, const SynsetId& b)
    {
        if (entry.pos != Pos::adjective)
            return m_wordnet.synset(a).field != m_wordnet.synset(b).field;
        const auto opposites = [&](const SynsetId& id) {
            std::set<SynsetId> found;
            std::vector<SynsetId> heads{id};
            const Synset& synset = m_wordnet.synset(id);
            if (synset.satellite)
                for (const Pointer& pointer : synset.pointers)
                    if (pointer.link == Link::similar)
                        heads.push_back(pointer.target);
            for (const SynsetId& head : heads)
                for (const Pointer& pointer : m_wordnet.synset(head).pointers)
                    if (pointer.link == Link::antonym)
                        found.insert(pointer.target);
            return found;
        };
        const auto first = opposites(a);
        const auto second = opposites(b);
        if (first.empty() || second.empty())
            return false;
        return std::none_of(first.begin(), first.end(), [&](const SynsetId& id) { return second.contains(id); });
    }

    void markSecondReading(Entry& entry)
    {
        for (std::size_t i = 1; i < entry.known.size(); ++i) {
            if (differentReadings(entry, entry.known.front(), entry.known[i])) {
                entry.secondReading = true;
                return;
            }
        }
        // Another part of speech is a second reading unless it is the same idea ("paint" the noun and
        // the verb), which the database ties by derivation between the two senses of the same word.
        for (std::size_t index : m_byWord[entry.word]) {
            const Entry& other = m_entries[index];
            if (other.pos == entry.pos)
                continue;
            bool tied = false;
            for (const SynsetId& sense : entry.known) {
                const Synset& synset = m_wordnet.synset(sense);
                const int self = memberNumber(synset, entry.word);
                for (const Pointer& pointer : synset.pointers) {
                    if (pointer.link != Link::derived || (pointer.from != 0 && pointer.from != self))
                        continue;
                    if (std::find(other.known.begin(), other.known.end(), pointer.target) != other.known.end())
                        tied = true;
                }
            }
            if (!tied) {
                entry.secondReading = true;
                return;
            }
        }
        // "saw" is also what "see" becomes; its count mixes both.
        for (const auto& base : m_wordnet.baseFormsOf(entry.word, std::nullopt)) {
            if (m_byWord.contains(base)) {
                entry.secondReading = true;
                return;
            }
        }
    }

    void trim(Entry& entry)
    {
        for (auto it = entry.relations.begin(); it != entry.relations.end();) {
            auto& words = it->second;
            if (it->first != "kind") {
                // Commonest first; the hypernym chain keeps its order, nearest kind first.
                std::stable_sort(words.begin(), words.end(),
                                 [&](const std::string& a, const std::string& b) { return countOf(a) > countOf(b); });
            }
            if (const auto limit = relationLimits.find(it->first); limit != relationLimits.end() && words.size() > limit->second)
                words.resize(limit->second);
            it = words.empty() ? entry.relations.erase(it) : std::next(it);
        }
    }

    long countOf(const std::string& word) const
    {
        const auto it = m_sources.counts.find(word);
        return it == m_sources.counts.end() ? 0 : it->second.count;
    }

    WordNetReader& m_wordnet;
    const Sources& m_sources;
    BuildNotes& m_notes;
    std::vector<Entry> m_entries;
    std::map<SynsetId, std::vector<std::size_t>> m_knownBy;
    std::map<std::string, std::vector<std::size_t>> m_byWord;
};

std::string quoted(const std::string& text)
{
    return nlohmann::json(text).dump();
}

} // namespace

std::vector<Entry> buildEntries(WordNetReader& wordnet, const Sources& sources, BuildNotes& notes)
{
    std::vector<Entry> entries = Builder(wordnet, sources, notes).run();
    std::set<std::string> words;
    for (const Entry& entry : entries)
        words.insert(entry.word);
    // Our own relations must name words the lexicon grades, or a generator would meet a word it cannot place.
    for (const auto& [name, pairs] : sources.own.relations)
        for (const auto& [a, b] : pairs)
            for (const std::string& word : {a, b})
                if (!words.contains(word))
                    notes.problems.push_back("own relation " + name + " " + a + "/" + b + ": \"" + word
                                             + "\" is not in the lexicon (too rare, blocked or not a word)");
    return entries;
}

std::string writeLexicon(const std::vector<Entry>& entries, const OwnList& own)
{
    // One row per word and part of speech: [word, part of speech, Zipf × 100, flags (1 on the
    // familiar-word list, 2 has a second reading, 4 mostly a name in speech), band (index into
    // "bands"), relations]. Rows stay on
    // lines of their own so that a developer can grep the file.
    std::ostringstream out;
    out << "{\"format\":1,\"bands\":[";
    for (std::size_t i = 0; i < bandNames.size(); ++i)
        out << (i ? "," : "") << quoted(bandNames[i]);
    out << "],\"words\":[\n";
    bool firstRow = true;
    for (const Entry& entry : entries) {
        out << (firstRow ? "" : ",\n") << '[' << quoted(entry.word) << ",\"" << posLetter(entry.pos) << "\","
            << std::lround(entry.zipf * 100) << ',' << ((entry.familiar ? 1 : 0) | (entry.secondReading ? 2 : 0) | (entry.mostlyName ? 4 : 0)) << ','
            << entry.band;
        if (!entry.relations.empty()) {
            out << ",{";
            bool firstRelation = true;
            for (const auto& [name, words] : entry.relations) {
                out << (firstRelation ? "" : ",") << quoted(name) << ":[";
                for (std::size_t i = 0; i < words.size(); ++i)
                    out << (i ? "," : "") << quoted(words[i]);
                out << ']';
                firstRelation = false;
            }
            out << '}';
        }
        out << ']';
        firstRow = false;
    }
    out << "\n],\"own\":{";
    bool firstRelation = true;
    for (const auto& [name, pairs] : own.relations) {
        out << (firstRelation ? "" : ",") << "\n" << quoted(name) << ":[";
        for (std::size_t i = 0; i < pairs.size(); ++i)
            out << (i ? "," : "") << '[' << quoted(pairs[i].first) << ',' << quoted(pairs[i].second) << ']';
        out << ']';
        firstRelation = false;
    }
    out << "\n}}\n";
    return out.str();
}

} // namespace quorla::lexicon
