// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content report PACK_DIR...: per pack and section, where the keys fall, how the items spread
// over the difficulties, and the difficulty model's measures at each difficulty, so a reviewer sees
// the levels climb from pack to pack and from difficulty 1 to 5.
#include "command.h"

#include "generators/kind.h"
#include "json_read.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>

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

void reportPack(const QString& folder)
{
    const Json pack = readJson(QDir(folder).filePath(QStringLiteral("pack.json")));
    const Json items = readJson(QDir(folder).filePath(QStringLiteral("items.json")));
    std::map<std::string, Item> byId;
    for (const Json& object : items) {
        Item item = Item::fromJson(object);
        // std::move is only a cast here, so the key is still built from an intact id before the
        // item is moved into the map. If an id occurs twice, emplace keeps the first item.
        byId.emplace(item.id.toStdString(), std::move(item));
    }
    out() << json::requiredString(pack, "slug") << " (" << json::stringOr(pack, "grade", QString()) << ")\n";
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
        for (const Json& id : json::requiredList(section, "items")) {
            // Ids without an item are passed over and not counted, so the printed item count can
            // be lower than the length of the section's list.
            const auto found = byId.find(id.get<std::string>());
            if (found == byId.end())
                continue;
            const Item& item = found->second;
            ++items_;
            for (const auto& choice : item.choices)
                keys.try_emplace(choice.id, 0); // a letter never the key shows as 0
            ++keys[item.answer];
            // Counts equal keys in a row, in section order. Keys B, B, A, A, A give runs 1, 2, 1,
            // 2, 3, so the longest is 3.
            run = item.answer == previous ? run + 1 : 1;
            longestRun = std::max(longestRun, run);
            previous = item.answer;
            ++difficulties[item.difficulty];
            wrongChoices += int(item.choices.size()) - 1;
            if (!kind)
                continue;
            std::map<QString, double> measured;
            try {
                // An item whose measuring throws is left out of the averages only, as its key and
                // difficulty are already counted above.
                measured = kind->measure(item);
            } catch (const std::exception&) {
                continue;
            }
            for (const auto& [name, value] : measured) {
                auto& at = measures[name];
                at[item.difficulty].first += value;
                ++at[item.difficulty].second;
                // Each value is also added under 0, so whenever a measure has an entry at all,
                // at(0) exists for the "all" column below.
                at[0].first += value;
                ++at[0].second;
            }
        }
        out() << "  " << key << ": " << items_ << " items; keys";
        for (const auto& [letter, count] : keys)
            out() << ' ' << letter << ' ' << count;
        // fewest starts at the item count, which no letter can exceed. Counts of 5, 5 and 4 differ
        // by one and pass, while 6, 4 and 4 are marked unbalanced.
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
        for (const auto& [name, at] : measures) {
            out() << "    " << name << ':';
            // A difficulty with no measured item has no entry and is skipped. An entry that exists
            // has a count of at least 1, so the average does not divide by zero.
            for (int d = 1; d <= 5; ++d)
                if (const auto it = at.find(d); it != at.end())
                    out() << " d" << d << ' ' << number(it->second.first / it->second.second);
            out() << " | all " << number(at.at(0).first / at.at(0).second);
            // Here the sum over all items is shown as a share: 30 near misses among 40 wrong
            // choices print as 75%.
            if (name == u"nearMisses" && wrongChoices > 0)
                out() << " (" << int(std::lround(100 * at.at(0).first / wrongChoices)) << "% of wrong choices)";
            out() << '\n';
        }
    }
}

} // namespace

int runReport(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.first().startsWith(QStringLiteral("--"))) {
        err() << "Usage: quorla-content report PACK_DIR...\n";
        return usageError;
    }
    bool allRead = true;
    for (const auto& folder : arguments) {
        try {
            reportPack(folder);
        } catch (const std::exception& error) {
            err() << folder << ": " << error.what() << '\n';
            allRead = false;
        }
    }
    out().flush();
    return allRead ? 0 : 1;
}

} // namespace quorla::tool
