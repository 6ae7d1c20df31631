// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content report [--check] [--word-targets] [--lexicon FILE] PACK_DIR...: per pack and section,
// where the keys fall, how the items spread over the difficulties, the difficulty model's measures at
// each difficulty (so a reviewer sees the levels climb from pack to pack and from difficulty 1 to 5),
// and how often a child who never reads the question finds the key by each test-wise policy, beside a
// blind guess. The word sections also show how rare their key words are (Zipf, from the graded
// lexicon) and how many a fourth grader knows, per section and per reading band, and which key word
// comes back most often in a pack. With --check it ends in failure when a section gives its keys away
// or a young child's folding asks too much, or a text puts "a" or "an" where it does not belong
// ("a bread", "an unicorn"); with --word-targets, when the key words miss the rarity
// each band aims for.
#include "command.h"

#include "generators/giveaways.h"
#include "generators/kind.h"
#include "generators/lexicon.h"
#include "generators/words.h"
#include "json_read.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace quorla::tool {

namespace {

// Prints a text summary of pack folders. runReport hands each folder to reportPack, which indexes
// the items by id, then walks every section's id list in order, tallying keys, difficulties and
// measures before it prints them. An exception from one folder becomes an error line; the
// remaining folders are still reported, and the exit code is then 1.
Json readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return Json::parse(file.readAll().toStdString());
}

QString number(double value)
{
    // Whole values get no decimals and others get one: 3 prints as "3" and 2.46 as "2.5".
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

/** Points above a blind guess that a policy may find the key in a section. */
constexpr double allowedAboveChance = 10;
/** The youngest children's rows are few and plain, so the look-alike is the key more often by nature. */
constexpr double allowedLookAlikeAboveChanceYoungest = 25;
/**
 * Points a child may gain over a blind guess by ruling out the choice a policy points at, where
 * that gains (gen::rulingOutGains). Ruling out a choice that is the key in p of the items instead
 * of 1/n leaves (1 - p) / (n - 1): a gain of (1/n - p) / (n - 1), shared among the choices left.
 * Three points is 6 points below a blind guess with three choices, 9 with four, 12 with five,
 * well within what the section guard keeps off, while a kind that keeps its key away from the
 * pointed-at choice by design fails.
 */
constexpr double allowedGainByRulingOut = 3;

/** The most points below a blind guess (in percent) that keep the ruling-out gain allowed. */
double allowedBelowChance(double chancePercent)
{
    return chancePercent > 0 ? allowedGainByRulingOut * (100.0 / chancePercent - 1) : 0;
}

QString policyName(gen::Giveaway giveaway)
{
    const std::string_view name = gen::giveawayName(giveaway);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

struct Worst {
    double above = -100;
    QString where;
};

/** The key words of the word sections of the packs of one reading band. */
struct KeyWords {
    std::vector<double> zipf;
    int familiar = 0;
    int known = 0;
    int unknown = 0;
    /** The most times one key word comes back in one pack of the band, and where. */
    int mostRepeats = 0;
    QString mostRepeated;

    void add(const KeyWords& other)
    {
        zipf.insert(zipf.end(), other.zipf.begin(), other.zipf.end());
        familiar += other.familiar;
        known += other.known;
        unknown += other.unknown;
    }
};

struct Findings {
    std::map<gen::Giveaway, Worst> worst;
    /** For the policies where ruling out gains, the section furthest below a blind guess. */
    std::map<gen::Giveaway, Worst> lowest;
    QStringList failures;
    /** Grades 3–4, 5–6 and 7–8 (the band of a pack's youngest grade, as its generators read). */
    std::map<gen::WordBand, KeyWords> bands;
    const gen::Lexicon* lexicon = nullptr;
};

/** The sections whose key is a word, graded by the lexicon; written completion only where children read. */
bool wordSection(const QString& key, bool reader)
{
    return key == u"verbal_analogies" || key == u"verbal_classification" || key == u"antonyms"
           || (reader && key == u"sentence_completion");
}

/** The key word of an item: the first word of the key choice, without an article in front. */
QString keyWord(const Item& item)
{
    for (const auto& choice : item.choices) {
        if (choice.id != item.answer)
            continue;
        static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
        const QStringList words = choice.text.value_or(QString()).toLower().split(nonLetters, Qt::SkipEmptyParts);
        for (const QString& word : words)
            if (word != u"a" && word != u"an" && word != u"the")
                return word;
    }
    return {};
}

/** The youngest school grade a pack is for: "Grades 4–5" is read as grade 4; kindergarten 0. */
std::optional<int> youngestGrade(const QString& grade)
{
    if (grade.startsWith(QStringLiteral("Kindergarten")) || grade == u"K")
        return 0;
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const auto match = number.match(grade);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString twoPlaces(double value)
{
    return QString::number(value, 'f', 2);
}

/** One line of key-word measures: "median Zipf 4.38, 65% familiar (3 not in the lexicon)". */
QString keyWordLine(const KeyWords& words)
{
    QString line = QStringLiteral("median Zipf %1, %2% on the familiar-word list")
                       .arg(twoPlaces(median(words.zipf)))
                       .arg(words.known ? int(std::lround(100.0 * words.familiar / words.known)) : 0);
    if (words.unknown)
        line += QStringLiteral(" (%1 not in the lexicon)").arg(words.unknown);
    return line;
}

/** Kindergarten and grade 1, as a pack names its grade. */
bool youngest(const QString& grade)
{
    return grade == u"Kindergarten" || grade == u"Grade 1";
}

void reportPack(const QString& folder, Findings& findings)
{
    const Json pack = readJson(QDir(folder).filePath(QStringLiteral("pack.json")));
    const Json items = readJson(QDir(folder).filePath(QStringLiteral("items.json")));
    std::map<std::string, Item> byId;
    for (const Json& object : items) {
        Item item = Item::fromJson(object);
        byId.emplace(item.id.toStdString(), std::move(item));
    }
    const QString slug = json::requiredString(pack, "slug");
    const QString grade = json::stringOr(pack, "grade", QString());
    const bool reader = pack.contains("reader") && pack["reader"].is_boolean() && pack["reader"].get<bool>();
    out() << slug << " (" << grade << ")\n";
    std::map<QString, int> keyWordCounts;
    KeyWords packWords;
    for (const Json& section : json::requiredList(pack, "sections")) {
        const QString key = json::requiredString(section, "key");
        const bool words = findings.lexicon && wordSection(key, reader);
        KeyWords sectionWords;
        const gen::Kind* kind = gen::kindFor(key);
        std::map<QString, int> keys;
        std::map<int, int> difficulties;
        // measure -> difficulty (0 for all) -> (sum, count)
        std::map<QString, std::map<int, std::pair<double, int>>> measures;
        int wrongChoices = 0;
        int items_ = 0;
        int run = 0;
        int longestRun = 0;
        QString previous;
        gen::GiveawayTally giveaways;
        for (const Json& id : json::requiredList(section, "items")) {
            const auto found = byId.find(id.get<std::string>());
            if (found == byId.end())
                continue;
            const Item& item = found->second;
            ++items_;
            for (const auto& choice : item.choices)
                keys.try_emplace(choice.id, 0); // a letter never the key shows as 0
            ++keys[item.answer];
            run = item.answer == previous ? run + 1 : 1;
            longestRun = std::max(longestRun, run);
            previous = item.answer;
            ++difficulties[item.difficulty];
            giveaways.add(gen::giveawayShares(item), int(item.choices.size()));
            // "a bread", "a gills", "an unicorn": read wrong aloud as much as on the page.
            QStringList texts{item.stem.text.value_or(QString()), item.explanation.text.value_or(QString())};
            for (const auto& choice : item.choices)
                texts.append(choice.text.value_or(QString()));
            for (const auto& text : texts)
                for (const auto& wrong : gen::articleProblems(text))
                    findings.failures.append(QStringLiteral("%1 %2: \"%3\" in \"%4\"").arg(slug, item.id, wrong, text));
            if (words) {
                const QString word = keyWord(item);
                if (!word.isEmpty())
                    ++keyWordCounts[word];
                if (const auto zipf = findings.lexicon->zipf(word)) {
                    sectionWords.zipf.push_back(*zipf);
                    ++sectionWords.known;
                    sectionWords.familiar += findings.lexicon->onFamiliarList(word) ? 1 : 0;
                } else {
                    ++sectionWords.unknown;
                }
            }
            if (item.subtest == u"paper_folding" || (item.extra.contains("model") && item.extra["model"].value("kind", std::string()) == "folding")) {
                if (slug.startsWith(QStringLiteral("nnat")))
                    findings.failures.append(QStringLiteral("%1: %2 is paper folding").arg(slug, item.id));
                const Json* solution = item.extra.contains("solution") ? &item.extra["solution"] : nullptr;
                const std::size_t folds = solution && solution->contains("folds") && (*solution)["folds"].is_array()
                                              ? (*solution)["folds"].size()
                                              : 0;
                if (youngest(grade) && folds > 1)
                    findings.failures.append(QStringLiteral("%1: %2 folds the paper %3 times").arg(slug, item.id).arg(folds));
            }
            wrongChoices += int(item.choices.size()) - 1;
            if (!kind)
                continue;
            std::map<QString, double> measured;
            try {
                measured = kind->measure(item);
            } catch (const std::exception&) {
                continue;
            }
            for (const auto& [name, value] : measured) {
                auto& at = measures[name];
                at[item.difficulty].first += value;
                ++at[item.difficulty].second;
                at[0].first += value;
                ++at[0].second;
            }
        }
        out() << "  " << key << ": " << items_ << " items; keys";
        for (const auto& [letter, count] : keys)
            out() << ' ' << letter << ' ' << count;
        int most = 0, fewest = items_;
        for (const auto& [letter, count] : keys) {
            most = std::max(most, count);
            fewest = std::min(fewest, count);
        }
        out() << " (longest run " << longestRun << (most - fewest > 1 ? ", UNBALANCED" : "") << ")";
        out() << "; difficulty";
        for (const auto& [d, count] : difficulties)
            out() << ' ' << d << ':' << count;
        out() << '\n';
        if (const auto found = giveaways.percent(); !found.empty()) {
            const double chance = giveaways.chancePercent();
            out() << "    without the question (blind guess " << number(chance) << "%):";
            for (const auto& [giveaway, percent] : found) {
                const QString name = policyName(giveaway);
                const double above = percent - chance;
                const double allowed = giveaway == gen::Giveaway::lookAlike && youngest(grade)
                                           ? allowedLookAlikeAboveChanceYoungest
                                           : allowedAboveChance;
                out() << ' ' << name << ' ' << number(percent) << '%';
                const QString where = QStringLiteral("%1 %2: %3% (blind guess %4%)").arg(slug, key, number(percent), number(chance));
                if (above > allowed) {
                    out() << " (TOO HIGH)";
                    findings.failures.append(QStringLiteral("%1 %2: the %3 finds the key in %4% (blind guess %5%)")
                                                 .arg(slug, key, name, number(percent), number(chance)));
                }
                if (gen::rulingOutGains(giveaway) && -above > allowedBelowChance(chance) + 1e-9) {
                    out() << " (TOO LOW)";
                    findings.failures.append(QStringLiteral("%1 %2: the %3 is the key in only %4% (blind guess %5%): ruling it out gains")
                                                 .arg(slug, key, name, number(percent), number(chance)));
                }
                if (Worst& worst = findings.worst[giveaway]; above > worst.above)
                    worst = {above, where};
                if (gen::rulingOutGains(giveaway))
                    if (Worst& lowest = findings.lowest[giveaway]; -above > lowest.above)
                        lowest = {-above, where};
            }
            out() << '\n';
        }
        if (words) {
            out() << "    key words: " << keyWordLine(sectionWords) << '\n';
            packWords.add(sectionWords);
        }
        for (const auto& [name, at] : measures) {
            out() << "    " << name << ':';
            for (int d = 1; d <= 5; ++d)
                if (const auto it = at.find(d); it != at.end())
                    out() << " d" << d << ' ' << number(it->second.first / it->second.second);
            out() << " | all " << number(at.at(0).first / at.at(0).second);
            if (name == u"nearMisses" && wrongChoices > 0)
                out() << " (" << int(std::lround(100 * at.at(0).first / wrongChoices)) << "% of wrong choices)";
            out() << '\n';
        }
    }
    if (keyWordCounts.empty())
        return;
    const auto most = std::max_element(keyWordCounts.begin(), keyWordCounts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    out() << "  key words of the word sections: " << keyWordLine(packWords) << "; most repeated \"" << most->first
          << "\" " << most->second << " times\n";
    const auto youngest = youngestGrade(grade);
    if (!youngest || *youngest < 3)
        return;
    KeyWords& band = findings.bands[gen::Lexicon::bandForGrade(*youngest)];
    band.add(packWords);
    if (most->second > band.mostRepeats) {
        band.mostRepeats = most->second;
        band.mostRepeated = QStringLiteral("\"%1\" in %2").arg(most->first, slug);
    }
}

/** Rarer key words with each band: the medians each band aims for, the share a fourth grader knows, few repeats. */
constexpr std::array<double, 4> targetMedianZipf{0, 4.4, 3.7, 3.2};
constexpr double bandStep = 0.3;
constexpr double youngReadersFamiliarShare = 0.7;
constexpr int maxKeyWordRepeats = 3;

QString bandName(gen::WordBand band)
{
    switch (band) {
    case gen::WordBand::kTo2: return QStringLiteral("grades K–2");
    case gen::WordBand::grades3to4: return QStringLiteral("grades 3–4");
    case gen::WordBand::grades5to6: return QStringLiteral("grades 5–6");
    case gen::WordBand::grades7to8: return QStringLiteral("grades 7–8");
    }
    return {};
}

/** Prints the key words per band and lists the targets they miss. */
QStringList reportBands(const Findings& findings)
{
    QStringList missed;
    if (findings.bands.empty())
        return missed;
    out() << "Key words of the word sections per reading band:\n";
    std::optional<double> before;
    for (const auto& [band, words] : findings.bands) {
        const double middle = median(words.zipf);
        out() << "  " << bandName(band) << ": " << keyWordLine(words) << "; most repeated " << words.mostRepeated << ' '
              << words.mostRepeats << " times\n";
        const QString name = bandName(band);
        if (middle > targetMedianZipf.at(std::size_t(band)))
            missed.append(QStringLiteral("%1: median key-word Zipf %2, above %3").arg(name, twoPlaces(middle),
                                                                                       twoPlaces(targetMedianZipf.at(std::size_t(band)))));
        if (before && middle > *before - bandStep)
            missed.append(QStringLiteral("%1: median key-word Zipf %2, not %3 below the band before (%4)")
                              .arg(name, twoPlaces(middle), twoPlaces(bandStep), twoPlaces(*before)));
        if (band == gen::WordBand::grades3to4 && words.known
            && double(words.familiar) / words.known < youngReadersFamiliarShare)
            missed.append(QStringLiteral("%1: %2% of key words on the familiar-word list, below %3%")
                              .arg(name)
                              .arg(int(std::lround(100.0 * words.familiar / words.known)))
                              .arg(int(youngReadersFamiliarShare * 100)));
        if (words.mostRepeats > maxKeyWordRepeats)
            missed.append(QStringLiteral("%1: key word %2 comes back %3 times").arg(name, words.mostRepeated).arg(words.mostRepeats));
        before = middle;
    }
    return missed;
}

} // namespace

int runReport(const QStringList& arguments)
{
    QStringList folders = arguments;
    const bool check = folders.removeAll(QStringLiteral("--check")) > 0;
    const bool wordTargets = folders.removeAll(QStringLiteral("--word-targets")) > 0;
    QString lexiconPath = gen::Lexicon::defaultPath();
    if (const auto at = folders.indexOf(QStringLiteral("--lexicon")); at >= 0) {
        if (at + 1 >= folders.size()) {
            err() << "Usage: quorla-content report [--check] [--word-targets] [--lexicon FILE] PACK_DIR...\n";
            return usageError;
        }
        lexiconPath = folders.takeAt(at + 1);
        folders.removeAt(at);
    }
    if (folders.isEmpty() || folders.first().startsWith(QStringLiteral("--"))) {
        err() << "Usage: quorla-content report [--check] [--word-targets] [--lexicon FILE] PACK_DIR...\n";
        return usageError;
    }
    bool allRead = true;
    Findings findings;
    std::optional<gen::Lexicon> lexicon;
    try {
        lexicon = gen::Lexicon::fromFile(lexiconPath);
        findings.lexicon = &*lexicon;
    } catch (const gen::LexiconError& error) {
        // The other measures stand without it; only the key-word targets cannot be judged.
        err() << error.what() << "; no key-word measures\n";
        if (wordTargets)
            return 1;
    }
    for (const auto& folder : folders) {
        try {
            reportPack(folder, findings);
        } catch (const std::exception& error) {
            err() << folder << ": " << error.what() << '\n';
            allRead = false;
        }
    }
    if (!findings.worst.empty()) {
        out() << "Worst section per policy that never reads the question:\n";
        for (const auto& [giveaway, worst] : findings.worst)
            out() << "  " << policyName(giveaway)
                  << ": " << worst.where << '\n';
        if (!findings.lowest.empty())
            out() << "Furthest below a blind guess, where ruling the choice out gains:\n";
        for (const auto& [giveaway, lowest] : findings.lowest)
            out() << "  " << policyName(giveaway)
                  << ": " << lowest.where << '\n';
    }
    const QStringList missedTargets = reportBands(findings);
    out().flush();
    if (wordTargets && !missedTargets.isEmpty()) {
        err() << missedTargets.size() << " key-word target(s) missed:\n";
        for (const auto& missed : missedTargets)
            err() << "  " << missed << '\n';
        return 1;
    }
    if (check && !findings.failures.isEmpty()) {
        err() << findings.failures.size() << " problem(s) a child would meet:\n";
        for (const auto& failure : findings.failures)
            err() << "  " << failure << '\n';
        return 1;
    }
    return allRead ? 0 : 1;
}

} // namespace quorla::tool
