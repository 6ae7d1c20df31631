// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace quorla {

/** A short lesson for one kind of question: a hint sentence and three steps, all spoken aloud. */
struct Lesson {
    QString hint;
    std::array<QString, 3> steps;
};

/** The lesson for a subtest key (exact, case-sensitive), or nullptr when it has none. */
[[nodiscard]] const Lesson* lessonFor(const QString& subtest);

/** Every subtest key that has a lesson, in catalogue order. */
[[nodiscard]] QStringList lessonKeys();

} // namespace quorla
