// SPDX-License-Identifier: GPL-3.0-or-later
#include "specs.h"

#include <stdexcept>

namespace quorla {

namespace {

// One column per test family, one row per grade in the order of grades().
const QStringList& columnFor(TestId test)
{
    // Each list needs one entry per grade, nine in all, because levelForGrade uses an index from
    // grades() here. A repeated level means that two grades share it.
    static const QStringList numeric{"5/6", "7", "8", "9", "10", "11", "12", "13/14", "13/14"};
    static const QStringList olsat{"A", "B", "C", "D", "E", "E", "F", "F", "F"};
    static const QStringList nnat{"A", "B", "C", "D", "D", "E", "E", "F", "F"};
    switch (test) {
    case TestId::olsat: return olsat;
    case TestId::nnat: return nnat;
    // Serves cogat and ccat, which share the numbered levels.
    default: return numeric;
    }
}

} // namespace

const QStringList& grades()
{
    static const QStringList list{"K", "1", "2", "3", "4", "5", "6", "7", "8"};
    return list;
}

QString levelForGrade(TestId test, const QString& grade)
{
    const auto index = grades().indexOf(grade);
    if (index < 0)
        throw std::invalid_argument(QStringLiteral("Unknown grade \"%1\"").arg(grade).toStdString());
    // Grade "4" has index 4, which gives "10" for cogat, "E" for olsat and "D" for nnat.
    return columnFor(test).at(index);
}

QString packSlug(TestId test, const QString& level)
{
    const QString name = enumQName(test);
    if (test == TestId::olsat || test == TestId::nnat)
        return name + u'-' + level.toLower();
    // The slash cannot stay in a file name, so cogat level "13/14" becomes cogat-l13-14.
    return name + QStringLiteral("-l") + QString(level).replace(u'/', u'-').toLower();
}

QStringList levelsOf(TestId test)
{
    QStringList levels;
    // Keeps the first of each repeated level, so the nine entries for nnat shrink to A to F.
    for (const auto& level : columnFor(test))
        if (!levels.contains(level))
            levels.append(level);
    return levels;
}

QStringList allPackSlugs()
{
    QStringList slugs;
    // Eight levels each for cogat and ccat and six each for olsat and nnat make the 28 slugs.
    for (auto test : {TestId::cogat, TestId::ccat, TestId::olsat, TestId::nnat})
        for (const auto& level : levelsOf(test))
            slugs.append(packSlug(test, level));
    return slugs;
}

} // namespace quorla
