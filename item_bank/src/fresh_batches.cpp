// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_batches.h"

#include "generators/rng.h"

#include <QRegularExpression>

#include <cmath>

namespace quorla {

namespace {

// Section keys are lower-case words joined by "_"; batch numbers have no leading zero.
const QRegularExpression& folderPattern()
{
    // A section holds no hyphen, so the split before "-f" is unambiguous; at most four digits keep
    // the number within int.
    static const QRegularExpression pattern(QStringLiteral("^([a-z][a-z0-9_]*)-f([1-9][0-9]{0,3})$"));
    return pattern;
}

const QRegularExpression& itemPattern()
{
    // The item number stays uncaptured, so groups 1 and 2 mean the same to matched() as in the
    // folder pattern.
    static const QRegularExpression pattern(QStringLiteral("^([a-z][a-z0-9_]*)-f([1-9][0-9]{0,3})-[1-9][0-9]*$"));
    return pattern;
}

std::optional<FreshBatchId> matched(const QString& slug, const QRegularExpressionMatch& match)
{
    if (!match.hasMatch())
        return std::nullopt;
    return FreshBatchId{slug, match.captured(1), match.captured(2).toInt()};
}

} // namespace

QString FreshBatchId::folderName() const
{
    return QStringLiteral("%1-f%2").arg(section).arg(batch);
}

QString FreshBatchId::idStem() const
{
    return QStringLiteral("%1-%2").arg(slug, folderName());
}

std::uint64_t FreshBatchId::seed() const
{
    // The shipped packs are made from seed 1; fresh batches draw from a stream of their own.
    return gen::Rng::mix(1, QStringLiteral("fresh/%1/%2").arg(slug, section), std::uint64_t(batch));
}

std::optional<FreshBatchId> FreshBatchId::fromFolderName(const QString& slug, const QString& name)
{
    return matched(slug, folderPattern().match(name));
}

std::optional<FreshBatchId> FreshBatchId::fromItemId(const QString& slug, const QString& itemId)
{
    // The slug is cut off as plain text, so it may hold hyphens that the pattern would reject:
    // slug "a-b" and id "a-b-sums-f3-12" leave "sums-f3-12", section "sums", batch 3.
    const QString prefix = slug + u'-';
    if (slug.isEmpty() || !itemId.startsWith(prefix))
        return std::nullopt;
    return matched(slug, itemPattern().match(QStringView(itemId).mid(prefix.size())));
}

bool isFreshItemId(const QString& itemId)
{
    // Open at the front because the slug is not known here; only the ending decides.
    static const QRegularExpression pattern(QStringLiteral("-f[1-9][0-9]{0,3}-[1-9][0-9]*$"));
    return pattern.match(itemId).hasMatch();
}

bool wantsFreshBatch(const QList<Item>& section, const QSet<QString>& seen, double level, int roundLength)
{
    // Without this, an empty section would pass the last test as 0 <= 0.
    if (section.isEmpty())
        return false;
    qsizetype unseen = 0;
    int unseenNearLevel = 0;
    for (const Item& item : section) {
        if (seen.contains(item.id))
            continue;
        ++unseen;
        if (std::abs(double(item.difficulty) - level) <= 1.0)
            ++unseenNearLevel;
    }
    // Multiplying avoids the rounding of integer division: of 60 items, 12 unseen give 60 <= 60
    // and ask for a batch, while 13 give 65 and leave it to the near-level count.
    return unseenNearLevel < roundLength || unseen * 5 <= section.size();
}

} // namespace quorla
