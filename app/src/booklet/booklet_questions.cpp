// SPDX-License-Identifier: GPL-3.0-or-later
// Which questions a booklet asks, and on what paper.
#include "booklet.h"

#include <algorithm>
#include <random>

namespace quorla {

Paper paperForLocale(const QString& locale)
{
    return locale.compare(QLatin1String("en-US"), Qt::CaseInsensitive) == 0 ? Paper::letter : Paper::a4;
}

std::optional<Paper> paperNamed(const QString& name)
{
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return Paper::letter;
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return Paper::a4;
    return std::nullopt;
}

QString paperName(Paper paper)
{
    return paper == Paper::letter ? QStringLiteral("letter") : QStringLiteral("a4");
}

QList<BookletSection> chooseQuestions(const ContentPack& pack, const BookletRequest& request)
{
    for (const QString& key : request.sections)
        if (std::none_of(pack.sections().begin(), pack.sections().end(),
                         [&](const PackSection& section) { return section.key == key; }))
            throw UnknownSectionError(QStringLiteral("The pack %1 has no section \"%2\"")
                                          .arg(pack.slug(), key).toStdString());

    // Per section two queues, each in its own seeded order: the unseen questions, then the seen.
    struct Pool {
        PackSection section;
        QList<Item> fresh;
        QList<Item> seen;
        QList<Item> taken;
    };
    std::mt19937 random(request.seed);
    QList<Pool> pools;
    for (const PackSection& section : pack.sections()) {
        if (!request.sections.isEmpty() && !request.sections.contains(section.key))
            continue;
        Pool pool{section, {}, {}, {}};
        for (const Item& item : pack.itemsOf(section))
            (request.seen.contains(item.id) ? pool.seen : pool.fresh).append(item);
        std::shuffle(pool.fresh.begin(), pool.fresh.end(), random);
        std::shuffle(pool.seen.begin(), pool.seen.end(), random);
        pools.append(std::move(pool));
    }

    // One question per section in turn keeps the sections even; a section that runs dry leaves
    // its share to the others. Seen questions come in only once no section has an unseen one.
    int left = std::max(request.count, 0);
    for (const bool fromSeen : {false, true}) {
        bool tookOne = true;
        while (left > 0 && tookOne) {
            tookOne = false;
            for (Pool& pool : pools) {
                QList<Item>& queue = fromSeen ? pool.seen : pool.fresh;
                if (left == 0 || queue.isEmpty())
                    continue;
                pool.taken.append(queue.takeFirst());
                --left;
                tookOne = true;
            }
        }
    }

    QList<BookletSection> sections;
    for (Pool& pool : pools) {
        if (pool.taken.isEmpty())
            continue;
        // Easier questions first, as a child warms up; the seeded order decides among equals.
        std::stable_sort(pool.taken.begin(), pool.taken.end(),
                         [](const Item& a, const Item& b) { return a.difficulty < b.difficulty; });
        sections.append({pool.section, std::move(pool.taken)});
    }
    return sections;
}

} // namespace quorla
