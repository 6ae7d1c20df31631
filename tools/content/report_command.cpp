// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content report [--check] PACK_DIR...: per pack and section, where the keys fall, how the items
// spread over the difficulties, the difficulty model's measures at each difficulty (so a reviewer sees
// the levels climb from pack to pack and from difficulty 1 to 5), and how often a child who never reads
// the question finds the key by each test-wise policy, beside a blind guess. With --check it ends in
// failure when a section gives its keys away or a young child's folding asks too much.
#include "command.h"

#include "generators/giveaways.h"
#include "generators/kind.h"
#include "json_read.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>

namespace quorla::tool {

namespace {

Json readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return Json::parse(file.readAll().toStdString());
}

QString number(double value)
{
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

/** Points above a blind guess that a policy may find the key in a section. */
constexpr double allowedAboveChance = 10;
/** The youngest children's rows are few and plain, so the look-alike is the key more often by nature. */
constexpr double allowedLookAlikeAboveChanceYoungest = 25;

struct Worst {
    double above = -100;
    QString where;
};

struct Findings {
    std::map<gen::Giveaway, Worst> worst;
    QStringList failures;
};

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
    out() << slug << " (" << grade << ")\n";
    for (const Json& section : json::requiredList(pack, "sections")) {
        const QString key = json::requiredString(section, "key");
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
                const QString name = QString::fromUtf8(gen::giveawayName(giveaway).data(), qsizetype(gen::giveawayName(giveaway).size()));
                const double above = percent - chance;
                const double allowed = giveaway == gen::Giveaway::lookAlike && youngest(grade)
                                           ? allowedLookAlikeAboveChanceYoungest
                                           : allowedAboveChance;
                out() << ' ' << name << ' ' << number(percent) << '%';
                if (above > allowed) {
                    out() << " (TOO HIGH)";
                    findings.failures.append(QStringLiteral("%1 %2: the %3 finds the key in %4% (blind guess %5%)")
                                                 .arg(slug, key, name, number(percent), number(chance)));
                }
                Worst& worst = findings.worst[giveaway];
                if (above > worst.above)
                    worst = {above, QStringLiteral("%1 %2: %3% (blind guess %4%)").arg(slug, key, number(percent), number(chance))};
            }
            out() << '\n';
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
}

} // namespace

int runReport(const QStringList& arguments)
{
    QStringList folders = arguments;
    const bool check = folders.removeAll(QStringLiteral("--check")) > 0;
    if (folders.isEmpty() || folders.first().startsWith(QStringLiteral("--"))) {
        err() << "Usage: quorla-content report [--check] PACK_DIR...\n";
        return usageError;
    }
    bool allRead = true;
    Findings findings;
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
            out() << "  " << QString::fromUtf8(gen::giveawayName(giveaway).data(), qsizetype(gen::giveawayName(giveaway).size()))
                  << ": " << worst.where << '\n';
    }
    out().flush();
    if (check && !findings.failures.isEmpty()) {
        err() << findings.failures.size() << " problem(s) a child would meet:\n";
        for (const auto& failure : findings.failures)
            err() << "  " << failure << '\n';
        return 1;
    }
    return allRead ? 0 : 1;
}

} // namespace quorla::tool
