// SPDX-License-Identifier: GPL-3.0-or-later
#include "parent/reports/child_report.h"
#include "numbers.h"

#include "app_state.h"
#include "content_pack.h"
#include "home/child_card.h"
#include "pack_library.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace quorla {

namespace {

// Turns a child's stored answers, practice tests and content pack into the words, figures and rows
// that the summary row and the report page show. The free functions calculate and phrase;
// ChildReport holds the loaded state and calls them. A new child id or a change in AppState starts
// reload, which waits in turn for the pack, the count of the answers and the test results, then
// stores them together and calls rebuild. rebuild makes the tips and the summary and emits
// changed, after which the getters build their lists from the stored members at each call. Reloads
// can overlap, so after its waits reload compares a generation number and gives up if a newer one
// has begun.
const QString separator = QStringLiteral(" · ");

QString rounded(double value)
{
    return QString::number(std::lround(value));
}

// Days are counted in the computer's own time zone: an answer at 23:30 UTC belongs to the next day
// where the clock is two hours ahead.
QDate localDate(const QDateTime& time)
{
    return time.toLocalTime().date();
}

} // namespace

// Copies out just what the statistics need, so that the count on a worker can run without touching
// the pack itself.
PackOutline outlineOf(const ContentPack& pack)
{
    PackOutline outline;
    outline.slug = pack.slug();
    for (const PackSection& section : pack.sections())
        outline.sections.append({section.key, section.name, section.battery});
    for (const Item& item : pack.items())
        outline.difficulties.insert(item.id, item.difficulty);
    return outline;
}

// The empty result for an unknown battery is a signal to callers: skillBars leaves such a battery
// out.
QString batteryLabel(const QString& battery)
{
    for (const auto& [name, label] : batteryLabels())
        if (name == battery)
            return label;
    return {};
}

QString dayCount(qint64 n)
{
    return countOf(n, "day", "days");
}

QString mediumDate(const QDate& date, const QLocale& locale)
{
    // The locale's long style without the weekday and with the short month name: "Mar 10, 2026"
    // in the United States, "10 Mar 2026" in Britain.
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The longest form goes first. Were the bare "dddd" removed first, "dddd, MMMM d, yyyy" would
    // keep its comma; in this order it becomes "MMMM d, yyyy" and then "MMM d, yyyy".
    format.remove(QStringLiteral("dddd, "));
    format.remove(QStringLiteral("dddd "));
    format.remove(QStringLiteral("dddd"));
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // Trimming drops the space that stays behind in a locale that writes the weekday last.
    return locale.toString(date, format.trimmed());
}

QString tipIcon(TipKind kind)
{
    switch (kind) {
    case TipKind::focus: return QStringLiteral("flag");
    case TipKind::start: return QStringLiteral("play_circle_outline");
    case TipKind::strength: return QStringLiteral("emoji_events");
    case TipKind::habit: return QStringLiteral("event_repeat");
    case TipKind::pace: return QStringLiteral("speed");
    case TipKind::testDay: return QStringLiteral("event_available");
    case TipKind::confidence: return QStringLiteral("favorite_border");
    }
    // Reached only by a value outside the kinds above. The switch has no default, so a compiler
    // can warn when a new kind has no icon.
    return QStringLiteral("flag");
}

QList<WeekDay> weekStrip(const std::set<QDate>& days, const QDate& today)
{
    static const QStringList initials{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"),
                                      QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("S"),
                                      QStringLiteral("S")};
    QList<WeekDay> strip;
    // Calendar dates, not spans of 24 hours, so a change of the clocks moves no cell.
    for (int back = 6; back >= 0; --back) {
        const QDate date = today.addDays(-back);
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus 1. It gives 0 for an
        // invalid date, so `today` must be a valid one.
        strip.append({date, initials.at(date.dayOfWeek() - 1), days.contains(date), back == 0});
    }
    return strip;
}

// Splits at the separator, changes the spaces within each part and joins again, so the only
// ordinary spaces left, where a line may break, are those of the separators. "3 days this week"
// therefore stays on one line.
QString factsKeptWhole(const QString& text)
{
    QStringList facts = text.split(separator);
    for (QString& fact : facts)
        fact.replace(QLatin1Char(' '), QChar(0x00A0));
    return facts.join(separator);
}

QString weekStripLabel(const QList<WeekDay>& strip)
{
    const auto k = std::count_if(strip.cbegin(), strip.cend(), [](const WeekDay& day) { return day.practised; });
    return QStringLiteral("Practised on %1 of the last 7 days").arg(k);
}

// Builds the lines in stages, each returning early: grade and test while loading, then the
// download line when there is no pack, and the full facts only with a report.
SummaryTexts summaryTexts(const ChildProfile& child, bool loading, const Report* report,
                          const QList<Tip>& tips, const QDateTime& now)
{
    SummaryTexts texts;
    const QString base = gradeLabel(child.grade) + separator + testName(child.test);
    texts.subtitle = base;
    // Must come before the test for a missing report: while loading there may be no report yet,
    // and the download line would be shown for a pack that is simply still being read.
    if (loading)
        return texts;
    // With loading over, no report means no pack, because reload makes a report only over a loaded
    // pack.
    if (!report) {
        texts.next = QStringLiteral("Next: Practice downloads when %1 first opens it").arg(child.nickname);
        return texts;
    }
    QStringList parts{base};
    const qint64 n = report->all.answered();
    parts.append(countText(n) + QStringLiteral(" answered"));
    if (n > 0)
        parts.append(QStringLiteral("%1% right").arg(rounded(report->all.percent())));
    const QDate today = localDate(now);
    const auto week = std::count_if(report->days.cbegin(), report->days.cend(), [&](const QDate& day) {
        // Positive for days gone by. The window is today and the six days before it, as in
        // weekStrip: on March 10, March 4 is 6 days back and counts, March 3 is 7 back and does
        // not, and a future day is negative and is left out.
        const qint64 back = day.daysTo(today);
        return back >= 0 && back < 7;
    });
    parts.append(dayCount(week) + QStringLiteral(" this week"));
    // The condition asks whether there is a number of days, not whether it is above zero, so a
    // value of 0 would still be written.
    if (const auto toTest = daysToTest(child, now))
        parts.append(dayCount(*toTest) + QStringLiteral(" to the test"));
    texts.subtitle = parts.join(separator);
    if (!tips.isEmpty()) {
        texts.next = QStringLiteral("Next: ") + tips.first().title;
        texts.nextIsTip = true;
    }
    return texts;
}

QList<ReportFact> reportFacts(const Report& report)
{
    QList<ReportFact> facts;
    facts.append({QStringLiteral("fact-answered"), QStringLiteral("quiz"),
                  countText(report.all.answered()) + QStringLiteral(" questions answered")});
    facts.append({QStringLiteral("fact-time"), QStringLiteral("timer"),
                  QStringLiteral("%1 of practice, on %2")
                      .arg(shortDuration(report.all.time()), dayCount(qint64(report.days.size())))});
    QString week = QStringLiteral("Last 7 days: ") + countText(report.week.answered()) + QStringLiteral(" questions");
    // Accuracy is left out when nothing was answered this week, since a percentage of no answers
    // would say nothing.
    if (report.week.answered() > 0)
        week += QStringLiteral(", %1% right").arg(rounded(report.week.percent()));
    facts.append({QStringLiteral("fact-week"), QStringLiteral("date_range"), week});
    if (const auto trend = report.trend()) {
        const QString icon = *trend >= 0 ? QStringLiteral("trending_up") : QStringLiteral("trending_down");
        const double size = std::abs(*trend);
        // The threshold is compared before rounding: a change of 2.9 reads as steady although it
        // would round to 3, while 4.4 reads as "4 points better" and -4.4 as "4 points lower".
        const QString text = size >= 3
            ? QStringLiteral("%1 points %2 than before this week")
                  .arg(rounded(size), *trend > 0 ? QStringLiteral("better") : QStringLiteral("lower"))
            : QStringLiteral("Steady compared with before");
        facts.append({QStringLiteral("trend"), icon, text});
    }
    if (report.freshMet > 0)
        facts.append({QStringLiteral("fact-fresh"), QStringLiteral("auto_awesome"),
                      QStringLiteral("%1 made on this computer when the practice set ran short")
                          .arg(report.freshMet == 1 ? QStringLiteral("1 fresh question met,")
                                                    : QStringLiteral("%1 fresh questions met,").arg(report.freshMet))});
    return facts;
}

QList<TestHistoryRow> testHistory(const QList<TestResult>& results, const QLocale& locale)
{
    QList<TestHistoryRow> rows;
    // Walks from the back of the list, so `results` must be ordered oldest first for the rows to
    // come out newest first. It stops after ten rows.
    for (auto it = results.crbegin(); it != results.crend() && rows.size() < 10; ++it) {
        const TestResult& result = *it;
        const qint64 right = result.right();
        const qint64 total = result.total();
        // A result with no questions shows 0% and does not divide by zero.
        const double percent = total > 0 ? double(right) * 100.0 / double(total) : 0.0;
        QString subtitle = mediumDate(localDate(result.at), locale) + separator
                         + shortDuration(std::chrono::milliseconds(result.ms));
        if (result.timed)
            subtitle += QStringLiteral(" · timed");
        rows.append({QStringLiteral("test-result-") + result.id, rounded(percent) + QLatin1Char('%'),
                     QStringLiteral("%1: %2 of %3 right").arg(label(result.kind)).arg(right).arg(total),
                     subtitle});
    }
    return rows;
}

// Sorts answers into windows of exactly 7 × 24 hours counted back from `now`, unlike weekStrip,
// which goes by calendar days. Answers from other packs are skipped. `minWeeks` should not exceed
// `weeks`.
QList<WeekAccuracy> weeklyAccuracy(const QList<Attempt>& attempts, const QString& slug, const QDateTime& now,
                                   int weeks, int minWeeks)
{
    // 64-bit on purpose: one week is 604,800,000 ms, which fits in 32 bits, but four weeks already
    // do not, and the start of a window is found by multiplying.
    constexpr qint64 weekMs = qint64(604800) * 1000;
    const qint64 end = now.toMSecsSinceEpoch();
    QList<Tally> tallies(weeks);
    for (const Attempt& attempt : attempts) {
        if (attempt.pack != slug)
            continue;
        const qint64 back = end - attempt.answeredAt.toMSecsSinceEpoch();
        // An answer stamped a little in the future (a clock put back) still belongs to this week.
        const qint64 index = back < 0 ? 0 : back / weekMs;
        // Index 0 is the newest week, while the list runs oldest first, so the index is turned
        // round. With 8 weeks, an answer 10 days old has index 1 and lands in slot 6; one 56 days
        // old has index 8 and is dropped.
        if (index < weeks)
            tallies[weeks - 1 - index].add(attempt.correct, attempt.ms);
    }
    int first = 0;
    // Skips leading empty weeks only, so a gap after the first answer stays visible. With 8 and 4,
    // `first` stops at 4 at the latest: if the first answers are in slot 6, slots 4 to 7 are still
    // shown.
    while (first < weeks - minWeeks && tallies.at(first).answered() == 0)
        ++first;
    QList<WeekAccuracy> result;
    const QLocale locale;
    for (int i = first; i < weeks; ++i) {
        WeekAccuracy week;
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(end - qint64(weeks - i) * weekMs);
        // The start instant itself belongs to the week before, as an answer exactly 7 days old has
        // index 1. One millisecond later is the first moment inside this window, and its date
        // names the week.
        week.label = locale.toString(localDate(start.addMSecs(1)), QStringLiteral("MMM d"));
        week.answered = tallies.at(i).answered();
        // Percent stays unset in an empty week, so that no practice is not mistaken for 0% right.
        if (week.answered > 0)
            week.percent = tallies.at(i).percent();
        result.append(week);
    }
    return result;
}

QString weeklyAccuracyLabel(const QList<WeekAccuracy>& weeks)
{
    QStringList parts;
    for (const WeekAccuracy& week : weeks)
        parts.append(week.percent ? QStringLiteral("week of %1: %2% right").arg(week.label, rounded(*week.percent))
                                  : QStringLiteral("week of %1: no practice").arg(week.label));
    return QStringLiteral("Accuracy week by week. ") + parts.join(QStringLiteral("; "));
}

// ChildReport ---------------------------------------------------------------------------------

ChildReport::ChildReport(QObject* parent)
    : ChildReport(&AppScope::of(), parent)
{
}

// Nothing loads yet: reload returns at once while the child id is empty, so the first load comes
// from setChildId.
ChildReport::ChildReport(AppState* state, QObject* parent)
    : QObject(parent)
    , m_state(state)
{
    // New answers, a changed profile or a pack that arrived: the report is read again.
    connect(m_state, &AppState::changed, this, &ChildReport::reloadLater);
}

void ChildReport::setChildId(const QString& id)
{
    if (id == m_childId)
        return;
    m_childId = id;
    // The former child's report, chart, tips and tests are cleared before the signal, so they are
    // not shown under the new child. Loading goes back to true so that the missing report is not
    // taken for a missing pack.
    m_child.reset();
    m_loading = true;
    m_pack.reset();
    m_report.reset();
    m_chart.clear();
    m_tips.clear();
    m_results.clear();
    Q_EMIT childChanged();
    reloadLater();
}

// Starts a reload without waiting for it. Several may be under way at once; the generation number
// in reload decides which one may store its results.
void ChildReport::reloadLater()
{
    startDetached(reload());
}

QCoro::Task<> ChildReport::reload()
{
    // This object and the state can both be destroyed while the coroutine waits, so it keeps
    // guarded pointers to them and tests these after its waits, before using a member.
    QPointer<ChildReport> self(this);
    QPointer<AppState> state = m_state;
    if (!state || m_childId.isEmpty())
        co_return;
    // Marks this run as the newest. If run 4 is waiting when run 5 starts, run 4 wakes to find 5
    // in the member and stops. The id is copied because the member may change during a wait.
    const quint64 generation = ++m_generation;
    const QString childId = m_childId;
    std::optional<ChildProfile> child;
    for (const ChildProfile& profile : state->children())
        if (profile.id == childId)
            child = profile;
    if (!child) {
        // The child is no longer among the profiles. Without a child, rebuild leaves the tips and
        // the summary empty.
        m_child.reset();
        m_report.reset();
        m_chart.clear();
        rebuild();
        co_return;
    }
    // A changed profile shows at once, over the figures counted last time.
    m_child = child;
    rebuild();

    std::shared_ptr<const ContentPack> pack;
    try {
        QString slug;
        try {
            slug = PackLibrary::slugFor(child->test, child->grade);
        } catch (const std::invalid_argument&) {
            // A test this version does not know: no pack, as for one that is not on the device.
        }
        if (!slug.isEmpty() && state->library().has(slug))
            pack = co_await state->library().load(slug);
    } catch (const std::exception&) {
        // A pack that cannot be read is reported as not on the device.
        pack.reset();
    }
    // `self` must be tested first: m_generation is a member and may not be read once the object is
    // gone.
    if (!self || !state || generation != m_generation)
        co_return;
    // Tens of thousands of answers take longer to count than a frame lasts: they are counted on a
    // worker, over an outline of the pack of their own.
    const QDateTime now = state->currentTime();
    PackOutline outline = pack ? outlineOf(*pack) : PackOutline();
    // Everything is captured by value, so the work on the worker refers neither to this object nor
    // to the coroutine's locals. Report and chart share one `now`, which is later kept as m_now so
    // that the texts agree with the figures.
    auto count = [outline, now, counted = bool(pack)](const QList<Attempt>& answers) {
        ReportFigures result;
        // Without a pack the result exists but holds no report. That differs from having no result
        // at all, which below means that the answers could not be read.
        if (counted) {
            result.report = Report::of(answers, outline, now);
            result.chart = weeklyAccuracy(answers, outline.slug, now);
        }
        return result;
    };
    // Named, not a temporary of the co_await: g++ 12 can destroy those twice.
    auto counting = state->store().overAttempts(childId, std::move(count));
    std::optional<ReportFigures> figures = co_await std::move(counting);
    if (!self || !state || generation != m_generation)
        co_return;
    QList<TestResult> results;
    try {
        results = co_await state->store().testResults(childId);
    } catch (const std::exception&) {
        // Unreadable test results cost only the history; the rest of the report is still shown.
        results.clear();
    }
    if (!self || !state || generation != m_generation)
        co_return;
    // Unreadable answers keep the loading form.
    if (!figures)
        co_return;
    // There is no wait from here on, so the members change together and the view hears of them
    // through one signal. A run that stopped earlier leaves the loading flag and any figures of a
    // previous load as they were.
    m_loading = false;
    m_now = now;
    m_pack = std::move(pack);
    m_outline = std::move(outline);
    m_report = std::move(figures->report);
    m_chart = std::move(figures->chart);
    m_results = std::move(results);
    rebuild();
}

// Derives the tips and the summary from the stored members, then announces the change. The tips
// come first because the summary quotes the first of them as the next step.
void ChildReport::rebuild()
{
    m_tips.clear();
    // Tips need both the figures and the profile; while either is missing the list stays empty.
    if (m_report && m_child) {
        const bool testDayPictures = m_state && m_state->pictures() == PictureStyle::testDay;
        m_tips = tipsFor(*m_report, m_outline, *m_child, testDayPictures, m_now);
    }
    m_summary = m_child ? summaryTexts(*m_child, m_loading, m_report ? &*m_report : nullptr, m_tips, m_now)
                        : SummaryTexts();
    Q_EMIT changed();
}

QVariantList ChildReport::weekDays() const
{
    QVariantList list;
    // hasAnswers is false without a report, so this check also guards the dereference of m_report
    // below. Other getters here rely on it in the same way.
    if (!hasAnswers())
        return list;
    // Uses the moment of the count, not the present time, so the strip matches the other figures
    // until the next reload.
    for (const WeekDay& day : weekStrip(m_report->days, localDate(m_now)))
        list.append(QVariantMap{{QStringLiteral("initial"), day.initial},
                                {QStringLiteral("practised"), day.practised},
                                {QStringLiteral("today"), day.today}});
    return list;
}

QString ChildReport::weekLabel() const
{
    if (!hasAnswers())
        return {};
    return weekStripLabel(weekStrip(m_report->days, localDate(m_now)));
}

QVariantList ChildReport::skillBars() const
{
    QVariantList list;
    if (!hasAnswers())
        return list;
    for (const auto& [battery, tally] : m_report->batteries.entries()) {
        const QString label = batteryLabel(battery);
        if (label.isEmpty())
            continue;
        // The text is rounded but the bar is not: 2 of 3 right shows "67%" with a fill of about
        // 0.667. Fill is a share of 1, not a percentage.
        list.append(QVariantMap{{QStringLiteral("label"), label},
                                {QStringLiteral("percent"), rounded(tally.percent()) + QLatin1Char('%')},
                                {QStringLiteral("fill"), tally.percent() / 100.0}});
    }
    return list;
}

QString ChildReport::header() const
{
    if (m_pack)
        return m_pack->title() + separator + m_pack->grade();
    return nickname();
}

QString ChildReport::emptyText() const
{
    // Comes first because the pack is also missing while it is still loading, and that must not be
    // reported as a pack absent from the device.
    if (m_loading || !m_child)
        return {};
    if (!m_pack)
        return QStringLiteral("Practice for this test and grade isn't on this device yet.");
    if (!hasAnswers())
        return QStringLiteral("No answers yet. The report fills in as %1 practises.").arg(nickname());
    return {};
}

ScoreSummaryTexts ChildReport::summary() const
{
    return scoreSummaryOf(m_report ? m_report->all : Tally(), QStringLiteral("All practice"));
}

QVariantList ChildReport::facts() const
{
    QVariantList list;
    if (!hasAnswers())
        return list;
    for (const ReportFact& fact : reportFacts(*m_report))
        list.append(QVariantMap{{QStringLiteral("key"), fact.key},
                                {QStringLiteral("icon"), fact.icon},
                                {QStringLiteral("text"), fact.text}});
    return list;
}

QVariantList ChildReport::tips() const
{
    QVariantList list;
    for (const Tip& tip : m_tips)
        list.append(QVariantMap{{QStringLiteral("icon"), tipIcon(tip.kind)},
                                {QStringLiteral("title"), tip.title},
                                {QStringLiteral("body"), tip.body}});
    return list;
}

QList<TallyTableTexts> ChildReport::tallyTables() const
{
    QList<TallyTableTexts> tables;
    if (!m_report)
        return tables;
    const Report& report = *m_report;
    // A key without answers gives an empty tally, so its row stays in the table and is not left
    // out.
    const auto tallyOf = [](const KeyedTallies& tallies, const QString& key) {
        const Tally* found = tallies.find(key);
        return found ? *found : Tally();
    };

    QList<std::pair<QString, Tally>> batteries;
    for (const auto& [battery, label] : batteryLabels()) {
        // The pack decides the rows, not the answers: a battery with a section in the pack is
        // listed even if it was never practised, and one the pack lacks is omitted.
        const bool inPack = std::any_of(m_outline.sections.cbegin(), m_outline.sections.cend(),
                                        [&](const PackOutline::Section& section) { return section.battery == battery; });
        if (inPack)
            batteries.append({label, tallyOf(report.batteries, battery)});
    }
    tables.append(tallyTableOf(QStringLiteral("Accuracy by battery"), batteries, false));

    QList<std::pair<QString, Tally>> bands;
    // The three bands are named here in order, so the table has the same rows whichever bands have
    // answers.
    for (const Band band : {Band::easier, Band::medium, Band::harder}) {
        const auto found = report.bands.find(band);
        bands.append({label(band), found != report.bands.end() ? found->second : Tally()});
    }
    tables.append(tallyTableOf(QStringLiteral("Accuracy by difficulty"), bands, false));

    QList<std::pair<QString, Tally>> sections;
    for (const PackOutline::Section& section : m_outline.sections)
        sections.append({section.name, tallyOf(report.sections, section.key)});
    tables.append(tallyTableOf(QStringLiteral("Accuracy by section"), sections, true));
    return tables;
}

QVariantList ChildReport::tables() const
{
    QVariantList list;
    for (const TallyTableTexts& table : tallyTables())
        list.append(QVariant::fromValue(table));
    return list;
}

QVariantList ChildReport::tests() const
{
    QVariantList list;
    // Not guarded by hasAnswers: test results are loaded apart from the count, so the history can
    // fill even without a pack.
    for (const TestHistoryRow& row : testHistory(m_results))
        list.append(QVariantMap{{QStringLiteral("key"), row.key},
                                {QStringLiteral("badge"), row.badge},
                                {QStringLiteral("title"), row.title},
                                {QStringLiteral("subtitle"), row.subtitle}});
    return list;
}

QString ChildReport::noTestsText() const
{
    return QStringLiteral("No practice tests yet. \"Practice test\" on %1's home screen gives a test-day run "
                          "through every section, with the score at the end.")
        .arg(nickname());
}

QVariantList ChildReport::chart() const
{
    QVariantList list;
    if (!hasAnswers())
        return list;
    // An empty week is passed as -1 because 0 is a real result: a week with answers but none right
    // has 0 percent.
    for (const WeekAccuracy& week : m_chart)
        list.append(QVariantMap{{QStringLiteral("label"), week.label},
                                {QStringLiteral("answered"), week.answered},
                                {QStringLiteral("percent"), week.percent.value_or(-1.0)}});
    return list;
}

QString ChildReport::chartLabel() const
{
    if (!hasAnswers())
        return {};
    return weeklyAccuracyLabel(m_chart);
}

QString ChildReport::footnote()
{
    return QStringLiteral("These are practice results: they show which kinds of questions need more practice. "
                          "They can't predict a real test score. Times count at most 2 minutes per question.");
}

} // namespace quorla
