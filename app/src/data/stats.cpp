// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats.h"
#include "numbers.h"

#include "fresh_batches.h"

#include "streak.h"

#include <algorithm>
#include <cmath>

namespace quorla {

// Turns a child's answer records into counts, and those counts into advice for the grown-up.
// Report::of walks the attempts once, keeps those of one pack and adds each to several Tally
// counters; trend and practiseNext then derive their results from these counters on demand.
// tipsFor reads the finished report together with the pack outline and the child's profile, and
// emits a tip for each rule that holds. Minimum answer counts guard the comparisons, so that a
// handful of answers does not produce advice. Nothing here keeps state between calls apart from
// the constant label list.
const QList<std::pair<QString, QString>>& batteryLabels()
{
    static const QList<std::pair<QString, QString>> labels{
        {QStringLiteral("verbal"), QStringLiteral("Verbal")},
        {QStringLiteral("quantitative"), QStringLiteral("Quantitative")},
        {QStringLiteral("nonverbal"), QStringLiteral("Non-verbal")},
    };
    return labels;
}

namespace {

// Used for percentages and point differences inside tip texts. std::round takes halves away from
// zero, so 66.67 gives "67" and 12.5 gives "13".
QString rounded(double value)
{
    return QString::number(qint64(std::round(value)));
}

QString batteryLabel(const QString& battery)
{
    for (const auto& [name, label] : batteryLabels())
        if (name == battery)
            return label;
    // A name outside the list, such as the "other" group of a report, is shown as it is.
    return battery;
}

QString batteryAdvice(const QString& battery)
{
    if (battery == QLatin1String("verbal"))
        return QStringLiteral(
            "Talking about how things are alike and different, and reading together, help here too.");
    if (battery == QLatin1String("quantitative"))
        return QStringLiteral("Everyday number games (counting, patterns, \"what comes next?\") "
                              "help here too.");
    // Serves every name that is not one of the two above, so a new battery would get this text
    // until it has its own branch.
    return QStringLiteral("Puzzles, shape-sorting and spotting patterns help here too.");
}

QString plural(qint64 n, const char* one, const char* many)
{
    return countOf(n, one, many);
}

} // namespace

// Tally ---------------------------------------------------------------------------------------

void Tally::add(bool correct, qint64 answerMs)
{
    if (correct)
        ++right;
    else
        ++wrong;
    // Clamping keeps one question left open for an hour, or a negative time, from distorting the
    // average: 3,600,000 ms counts as 120,000. The answer itself still counts as right or wrong.
    ms += std::clamp<qint64>(answerMs, 0, longestAnswerMs);
}

// Adding half the divisor before the integer division does the rounding: 2 of 3 gives (400 + 3) /
// 6 = 67. A negative `right` is treated as 0, but one larger than `answered` is not capped and
// gives more than 100.
int percentRight(qint64 right, qint64 answered)
{
    if (answered <= 0)
        return 0;
    // In whole numbers, so that 12.5 is 13 however a division in floating point would round.
    return int((200 * std::max<qint64>(right, 0) + answered) / (2 * answered));
}

// Keeps the fraction, because the tips compare and sort by this value and rounding first would
// create false ties. The zero check avoids 0/0, whose NaN would also break the ordering the sorts
// rely on.
double Tally::percent() const
{
    const qint64 n = answered();
    return n == 0 ? 0.0 : double(right) * 100.0 / double(n);
}

// Whole-number division drops the fraction of a millisecond. As each answer adds at most
// longestAnswerMs, the average of tallies filled through add cannot exceed two minutes.
std::chrono::milliseconds Tally::average() const
{
    const qint64 n = answered();
    return std::chrono::milliseconds(n == 0 ? 0 : ms / n);
}

QString label(Band band)
{
    switch (band) {
    case Band::easier: return QStringLiteral("Easier");
    case Band::medium: return QStringLiteral("Medium");
    case Band::harder: return QStringLiteral("Harder");
    }
    return {};
}

// 2 and below is easier, exactly 3 is medium, 4 and above is harder; values outside the usual
// scale fall into the nearest end band.
Band bandFor(int difficulty)
{
    if (difficulty <= 2)
        return Band::easier;
    return difficulty == 3 ? Band::medium : Band::harder;
}

qsizetype KeyedTallies::slot(const QString& key)
{
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd())
        return *it;
    // The size before the append is the index the new entry is about to get, so this must come
    // first. Entries are never removed or reordered, which is what keeps stored positions valid.
    m_index.insert(key, m_entries.size());
    m_entries.append({key, Tally{}});
    return m_entries.size() - 1;
}

// Unlike slot, a lookup here adds nothing, so a null result means the key was never tallied. The
// pointer refers into the list and may dangle once a new key is added.
const Tally* KeyedTallies::find(const QString& key) const
{
    const auto it = m_index.constFind(key);
    return it == m_index.constEnd() ? nullptr : &m_entries[*it].second;
}

QString PackOutline::sectionName(const QString& key) const
{
    for (const auto& section : sections)
        if (section.key == key)
            return section.name;
    return key;
}

// Report --------------------------------------------------------------------------------------

Report Report::of(const QList<Attempt>& attempts, const PackOutline& pack, const QDateTime& now)
{
    // Maps section to battery once, so that the loop below need not search the pack's sections for
    // each new key.
    QHash<QString, QString> batteryOf;
    for (const auto& section : pack.sections)
        batteryOf.insert(section.key, section.battery);
    // 604800 seconds are seven days of 24 hours, so the week slides with the current time and
    // ignores calendar days. An answer exactly at this instant belongs to `previous`, since the
    // comparison below is strict.
    const qint64 weekStart = now.toMSecsSinceEpoch() - qint64(604800) * 1000;
    const QString other = QStringLiteral("other");

    // Answers come in rounds of one section: remember where the last section's tallies are.
    struct Slots {
        // Positions are kept instead of pointers, because adding a later section can move the
        // list's storage while its positions stay the same.
        qsizetype section;
        qsizetype battery;
    };
    QHash<QString, Slots> slotsOf;
    QString lastSection;
    Slots last{-1, -1};

    Report report;
    LocalDates dates;
    QDate lastDay;
    QSet<QString> fresh;
    for (const auto& attempt : attempts) {
        if (attempt.pack != pack.slug)
            continue;
        if (isFreshItemId(attempt.itemId))
            fresh.insert(attempt.itemId);
        // The test for a negative slot matters for the first attempt: an empty section key would
        // equal the initial `lastSection`, and -1 would then be used as a position.
        if (last.section < 0 || attempt.section != lastSection) {
            auto it = slotsOf.constFind(attempt.section);
            // The first answer of a section creates its entries in both lists. Two sections of the
            // same battery get different section slots but share one battery slot.
            if (it == slotsOf.constEnd())
                it = slotsOf.insert(attempt.section,
                                    {report.sections.slot(attempt.section),
                                     report.batteries.slot(batteryOf.value(attempt.section, other))});
            last = *it;
            lastSection = attempt.section;
        }
        // The same limited time goes into every group, so the time in `all` equals the sum over
        // sections, over batteries, and over `week` plus `previous`.
        const qint64 t = std::clamp<qint64>(attempt.ms, 0, Tally::longestAnswerMs);
        report.all.add(attempt.correct, t);
        report.sections.at(last.section).add(attempt.correct, t);
        report.batteries.at(last.battery).add(attempt.correct, t);
        // An item the pack does not list has no difficulty, so its answer counts everywhere except
        // in the bands, whose totals can therefore be lower than `all`.
        const auto difficulty = pack.difficulties.constFind(attempt.itemId);
        if (difficulty != pack.difficulties.constEnd())
            report.bands[bandFor(*difficulty)].add(attempt.correct, t);
        if (attempt.answeredAt.toMSecsSinceEpoch() > weekStart)
            report.week.add(attempt.correct, t);
        else
            report.previous.add(attempt.correct, t);
        const QDate day = dates.of(attempt.answeredAt);
        // Neighbouring answers usually share a day, and skipping them saves set insertions. The
        // set removes duplicates anyway, so attempts in any order give the same days.
        if (day != lastDay) {
            report.days.insert(day);
            lastDay = day;
        }
    }
    report.freshMet = fresh.size();
    return report;
}

// `previous` covers everything before the last seven days, not just the week before. With 8 of 10
// right this week and 18 of 20 earlier, the result is 80 - 90 = -10.
std::optional<double> Report::trend() const
{
    if (week.answered() < 5 || previous.answered() < 5)
        return std::nullopt;
    return week.percent() - previous.percent();
}

std::optional<QString> Report::practiseNext() const
{
    QList<std::pair<QString, Tally>> tried;
    for (const auto& entry : sections.entries())
        if (entry.second.answered() >= 5)
            tried.append(entry);
    if (tried.size() < 2)
        return std::nullopt;
    // Stable, so that of two equally weak sections the one that appeared first in the attempts
    // wins and the advice does not flip between calls.
    std::stable_sort(tried.begin(), tried.end(), [](const auto& a, const auto& b) {
        return a.second.percent() < b.second.percent();
    });
    // The list is sorted upwards, so a lowest value of 100 means every section compared is perfect
    // and there is nothing to single out.
    if (tried.first().second.percent() >= 100.0)
        return std::nullopt;
    return tried.first().first;
}

// Does not look at the attempt's pack: a caller who wants one pack must pass only its attempts.
// Sections come out in order of first appearance, and those without answers are absent.
QList<std::pair<QString, SectionStats>> SectionStats::of(const QList<Attempt>& attempts)
{
    QList<std::pair<QString, SectionStats>> result;
    QHash<QString, qsizetype> index;
    for (const auto& attempt : attempts) {
        auto it = index.constFind(attempt.section);
        if (it == index.constEnd()) {
            it = index.insert(attempt.section, result.size());
            result.append({attempt.section, SectionStats{}});
        }
        auto& stats = result[*it].second;
        ++stats.answered;
        if (attempt.correct)
            ++stats.right;
    }
    return result;
}

// Tips ----------------------------------------------------------------------------------------

std::optional<int> daysToTest(const ChildProfile& child, const QDateTime& now)
{
    if (!child.testDate)
        return std::nullopt;
    // Counted in calendar days: dividing the hours between two local midnights by 24 is one day
    // short whenever the clocks spring forward in between.
    const qint64 days = now.toLocalTime().date().daysTo(*child.testDate);
    // A past date gives none instead of a negative number, so the test-day tip in tipsFor
    // disappears the day after the test.
    if (days < 0)
        return std::nullopt;
    return int(days);
}

QList<Tip> tipsFor(const Report& report, const PackOutline& pack, const ChildProfile& child,
                   bool testDayPictures, const QDateTime& now)
{
    QList<Tip> tips;
    const QString& name = child.nickname;

    // This rule stands before the check for an empty report, so the countdown from 21 days to 0
    // also reaches a child who has not answered anything yet.
    if (const auto days = daysToTest(child, now); days && *days <= 21) {
        const QString title = *days == 0 ? QStringLiteral("Test day is today")
                                         : QStringLiteral("Test day is in ")
                                               + plural(*days, "day", "days");
        QString body;
        if (!testDayPictures)
            body = QStringLiteral("Choose Test-day pictures (black and white) in the parent area "
                                  "so practice looks like the real test. ");
        body += QStringLiteral("Short daily rounds in the weakest sections help most now; the "
                               "night before, keep it light and get a good sleep.");
        tips.append({TipKind::testDay, title, body});
    }

    if (report.all.answered() == 0) {
        tips.append({TipKind::start, QStringLiteral("Start with one round in each section"),
                     QStringLiteral("A round takes about 5 minutes. After a round in every "
                                    "section, this page shows where %1 is strong and what to "
                                    "practise.")
                         .arg(name)});
        // Leaving here keeps the rules below from judging a report without answers; the habit tip,
        // for one, would otherwise appear with 0 days.
        return tips;
    }

    if (const auto weakest = report.practiseNext()) {
        // Not null: practiseNext took the key from the entries of this same `sections` object.
        const Tally* tally = report.sections.find(*weakest);
        tips.append({TipKind::focus,
                     QStringLiteral("Practise %1 next").arg(pack.sectionName(*weakest)),
                     rounded(tally->percent())
                         + QStringLiteral("% right so far, the lowest of %1's sections. Do a "
                                          "round together and listen to \"Listen to why\" after "
                                          "each wrong answer: understanding the rule matters "
                                          "more than the score.")
                               .arg(name)});
    }

    QStringList untried;
    // One answer is enough to count as tried, because a section's entry is created together with
    // its first answer.
    for (const auto& section : pack.sections)
        if (!report.sections.find(section.key))
            untried.append(section.name);
    if (!untried.isEmpty()) {
        const QString what = untried.size() == 1
                                 ? QStringLiteral("the last section")
                                 : QStringLiteral("%1 new sections").arg(untried.size());
        tips.append({TipKind::start, QStringLiteral("Try ") + what,
                     QStringLiteral("Not tried yet: ") + untried.join(QStringLiteral(", "))
                         + QStringLiteral(". One round of each shows where %1 needs practice.")
                               .arg(name)});
    }

    QList<std::pair<QString, Tally>> batteries;
    // The fixed order decides ties in the sort below, and sections grouped under "other" are left
    // out because they have no label or advice.
    for (const char* battery : {"verbal", "quantitative", "nonverbal"}) {
        const Tally* tally = report.batteries.find(QLatin1String(battery));
        if (tally && tally->answered() >= 10)
            batteries.append({QLatin1String(battery), *tally});
    }
    std::stable_sort(batteries.begin(), batteries.end(), [](const auto& a, const auto& b) {
        return a.second.percent() < b.second.percent();
    });
    if (batteries.size() >= 2) {
        const auto& low = batteries.first();
        const auto& high = batteries.last();
        // Percentage points, not a ratio: 60% against 75% is just enough, 90% against 100% is not.
        if (high.second.percent() - low.second.percent() >= 15.0) {
            const QString lowLabel = batteryLabel(low.first);
            tips.append({TipKind::focus, QStringLiteral("More %1 practice").arg(lowLabel),
                         lowLabel + QStringLiteral(" questions: ") + rounded(low.second.percent())
                             + QStringLiteral("% right, against ")
                             + rounded(high.second.percent()) + QStringLiteral("% for ")
                             + batteryLabel(high.first) + QStringLiteral(". ")
                             + batteryAdvice(low.first)});
        }
    }

    if (report.all.answered() >= 10) {
        const auto average = report.all.average();
        const qint64 s = std::chrono::duration_cast<std::chrono::seconds>(average).count();
        // `s` has its fraction cut off, so an average of 7.9 seconds still counts as 7 here, and
        // 60.9 seconds does not yet reach the slow branch. Quick answers alone are no reason for a
        // tip; accuracy must be below 60% too.
        if (s <= 7 && report.all.percent() < 60.0) {
            tips.append({TipKind::pace, QStringLiteral("Slow down and check every answer"),
                         name + QStringLiteral(" answers in about ") + QString::number(s)
                             + QStringLiteral("s, with ") + rounded(report.all.percent())
                             + QStringLiteral("% right. Encourage looking at every picture "
                                              "before choosing; quick guesses lose points on the "
                                              "real test.")});
        } else if (s > 60) {
            tips.append({TipKind::pace, QStringLiteral("Build speed gently"),
                         QStringLiteral("Questions take about ") + shortDuration(average)
                             + QStringLiteral(" each. Short rounds every day build pace without "
                                              "pressure.")});
        }
    }

    const auto easier = report.bands.find(Band::easier);
    const auto harder = report.bands.find(Band::harder);
    // The end checks must come before the iterators are used, since a band without answers has no
    // entry in the map.
    if (easier != report.bands.end() && harder != report.bands.end()
        && easier->second.answered() >= 5 && harder->second.answered() >= 5
        && easier->second.percent() - harder->second.percent() >= 25.0) {
        tips.append({TipKind::focus, QStringLiteral("Harder questions need patience"),
                     rounded(easier->second.percent()) + QStringLiteral("% right on easier "
                                                                        "questions, ")
                         + rounded(harder->second.percent())
                         + QStringLiteral("% on harder ones. On a hard question, try ruling out "
                                          "the answers that can't be right first.")});
    }

    // The sign is dropped in the text because the wording already says "lower": a trend of -12.4
    // reads as 12 points.
    if (const auto trend = report.trend(); trend && *trend <= -10.0) {
        tips.append({TipKind::confidence, QStringLiteral("A dip this week"),
                     QStringLiteral("Accuracy is ") + rounded(std::abs(*trend))
                         + QStringLiteral(" points lower than before. A round in a favourite "
                                          "section rebuilds confidence; tired days happen.")});
    }

    // The last seven calendar days including today, counted in dates so that a week with a
    // clock change still has seven days.
    const QDate weekFirstDay = now.toLocalTime().date().addDays(-6);
    // The set is ordered by date, so everything from the first day onwards is the last week. With
    // today the 10th, counting starts on the 4th.
    const auto n = std::distance(report.days.lower_bound(weekFirstDay), report.days.end());
    if (n < 3) {
        tips.append({TipKind::habit, QStringLiteral("Little and often"),
                     name + QStringLiteral(" practised on ") + plural(n, "day", "days")
                         + QStringLiteral(" in the last week. One round on 4–5 days a week works "
                                          "better than a long session.")});
    }

    QList<std::pair<QString, Tally>> strong;
    for (const auto& entry : report.sections.entries())
        if (entry.second.answered() >= 5 && entry.second.percent() >= 80.0)
            strong.append(entry);
    // Sorted downwards, so the first entry is the best section; only that one is praised, however
    // many reach 80%.
    std::stable_sort(strong.begin(), strong.end(), [](const auto& a, const auto& b) {
        return a.second.percent() > b.second.percent();
    });
    if (!strong.isEmpty()) {
        tips.append({TipKind::strength,
                     QStringLiteral("Strong in %1").arg(pack.sectionName(strong.first().first)),
                     rounded(strong.first().second.percent())
                         + QStringLiteral("% right. Praise the thinking, not the score: ask %1 to "
                                          "explain how they chose.")
                               .arg(name)});
    }
    return tips;
}

// Each step cuts off the remainder instead of rounding: 3,725,000 ms is 3725 s, then 62 min, then
// "1 h 2 min", while 119 s reads "1 min".
QString shortDuration(std::chrono::milliseconds duration)
{
    const qint64 s = duration.count() / 1000;
    if (s < 60)
        return QString::number(s) + QLatin1Char('s');
    const qint64 m = s / 60;
    if (m < 60)
        return QString::number(m) + QStringLiteral(" min");
    const qint64 h = m / 60;
    const qint64 r = m % 60;
    QString text = countText(h) + QStringLiteral(" h");
    if (r != 0)
        text += QLatin1Char(' ') + QString::number(r) + QStringLiteral(" min");
    return text;
}

} // namespace quorla
