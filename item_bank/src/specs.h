// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QString>
#include <QStringList>

namespace quorla {

/** The school grades a profile can hold, kindergarten first: "K", "1" … "8". */
[[nodiscard]] const QStringList& grades();

/**
 * The test level a child of that grade sits. Throws std::invalid_argument
 * ("Unknown grade \"{grade}\"") for a grade outside the nine.
 */
[[nodiscard]] QString levelForGrade(TestId test, const QString& grade);

/** The short name a level's pack is shipped, installed and listed under: cogat-l5-6, olsat-a. */
[[nodiscard]] QString packSlug(TestId test, const QString& level);

/** The distinct levels of a test, youngest first. */
[[nodiscard]] QStringList levelsOf(TestId test);

/** Every pack slug of every test, in test order and youngest level first (28 in all). */
[[nodiscard]] QStringList allPackSlugs();

} // namespace quorla
