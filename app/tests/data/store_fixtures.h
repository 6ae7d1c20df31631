// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "test_results.h"

#include "../fakes/run_task.h"

namespace quorla::fixtures {

// Builds complete records with fixed contents for the data tests and the crash writer, which vary
// little more than ids, nickname and correctness. The dates are written in local time and
// converted to UTC, so the stored moment depends on the zone the tests run in.
inline ChildProfile child(const QString& id, const QString& nickname = QStringLiteral("Sam"))
{
    ChildProfile profile;
    profile.id = id;
    profile.nickname = nickname;
    profile.avatar = QStringLiteral("owl");
    profile.grade = QStringLiteral("2");
    profile.test = QStringLiteral("cogat");
    profile.createdAt = QDateTime(QDate(2025, 9, 1), QTime(9, 0)).toUTC();
    return profile;
}

// Answers made with the default time share the same moment, so their order in a test comes from
// storage and not from the time.
inline Attempt attempt(const QString& id, const QString& childId, bool correct = true,
                       const QDateTime& at = QDateTime(QDate(2025, 9, 2), QTime(16, 0)))
{
    Attempt a;
    a.id = id;
    a.childId = childId;
    a.pack = QStringLiteral("cogat-2");
    a.itemId = QStringLiteral("item-") + id;
    a.section = QStringLiteral("verbal_analogies");
    a.chosen = QStringLiteral("A");
    a.correct = correct;
    a.ms = 4200;
    a.answeredAt = at.toUTC();
    return a;
}

inline TestResult testResult(const QString& id, const QString& childId)
{
    TestResult r;
    r.id = id;
    r.childId = childId;
    r.pack = QStringLiteral("cogat-2");
    r.kind = TestKind::verbal;
    r.at = QDateTime(QDate(2025, 9, 3), QTime(10, 0)).toUTC();
    r.sections = {{QStringLiteral("verbal_analogies"), 3, 4}};
    r.ms = 90000;
    r.timed = true;
    return r;
}

} // namespace quorla::fixtures
