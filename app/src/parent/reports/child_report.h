// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats.h"
#include "parent/tally_view.h"
#include "test_results.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace quorla {

class AppState;
class ContentPack;

/** What the statistics need of a loaded pack: its slug, sections and item difficulties. */
[[nodiscard]] PackOutline outlineOf(const ContentPack& pack);

/** "Verbal", "Quantitative", "Non-verbal"; empty for a battery the reports do not show. */
[[nodiscard]] QString batteryLabel(const QString& battery);
/** "1 day", "3 days". */
[[nodiscard]] QString dayCount(qint64 n);
/** A date as the locale writes it in its medium style: "Mar 10, 2026", "10 Mar 2026". */
[[nodiscard]] QString mediumDate(const QDate& date, const QLocale& locale = QLocale());
/** The Material icon of a tip's kind. */
[[nodiscard]] QString tipIcon(TipKind kind);

/** One day of the week strip. */
struct WeekDay {
    QDate date;
    /** "M", "T", "W", … */
    QString initial;
    bool practised = false;
    bool today = false;
};
/** The seven calendar days ending today, the oldest first. */
[[nodiscard]] QList<WeekDay> weekStrip(const std::set<QDate>& days, const QDate& today);
/** "Practised on {k} of the last 7 days". */
[[nodiscard]] QString weekStripLabel(const QList<WeekDay>& strip);

/** The summary row's lines under the nickname; the report is none while loading or without a pack. */
struct SummaryTexts {
    QString subtitle;
    /** "Next: …", or empty. */
    QString next;
    /** True when `next` is a tip (drawn in the primary colour), false for the missing-pack line. */
    bool nextIsTip = false;
};

/** `text` with the spaces inside each " · "-separated fact made non-breaking. */
[[nodiscard]] QString factsKeptWhole(const QString& text);

[[nodiscard]] SummaryTexts summaryTexts(const ChildProfile& child, bool loading, const Report* report,
                                        const QList<Tip>& tips, const QDateTime& now);

/** A fact line of the report: a key, a Material icon and the words. */
struct ReportFact {
    QString key;
    QString icon;
    QString text;
    bool operator==(const ReportFact&) const = default;
};
[[nodiscard]] QList<ReportFact> reportFacts(const Report& report);

/** One finished practice test as the history lists it. */
struct TestHistoryRow {
    QString key;
    QString badge;
    QString title;
    QString subtitle;
};
/** The newest ten, newest first. */
[[nodiscard]] QList<TestHistoryRow> testHistory(const QList<TestResult>& results,
                                                const QLocale& locale = QLocale());

/** One week of the accuracy chart. */
struct WeekAccuracy {
    /** The week's first day, "Mar 3". */
    QString label;
    qint64 answered = 0;
    /** None in a week without answers. */
    std::optional<double> percent;
};
/**
 * Accuracy in the pack week by week, the oldest first: up to `weeks` windows of seven days, the
 * last ending now; weeks before the first answer are left out, but at least `minWeeks` are shown.
 */
[[nodiscard]] QList<WeekAccuracy> weeklyAccuracy(const QList<Attempt>& attempts, const QString& slug,
                                                 const QDateTime& now, int weeks = 8, int minWeeks = 4);
/** What a screen reader says for the chart. */
[[nodiscard]] QString weeklyAccuracyLabel(const QList<WeekAccuracy>& weeks);

/** What a report counts of a child's answers in the pack, all at one moment. */
struct ReportFigures {
    std::optional<Report> report;
    QList<WeekAccuracy> chart;
};

/**
 * One child's practice as the grown-ups' area shows it: the summary row on the parent screen and
 * the full report. Loads the child's answers, pack and practice tests whenever the child or the
 * household changes; nothing is cached between openings. The answers are counted off the
 * user-interface thread, so the figures arrive a moment after the profile.
 */
class ChildReport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString childId READ childId WRITE setChildId NOTIFY childChanged)
    /** True until the answers and the pack have been looked at once. */
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasPack READ hasPack NOTIFY changed)
    Q_PROPERTY(bool hasAnswers READ hasAnswers NOTIFY changed)
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    /** Summary row: the lines under the nickname. */
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    /** The same facts for display: a line breaks only between two facts, never inside one. */
    Q_PROPERTY(QString subtitleShown READ subtitleShown NOTIFY changed)
    Q_PROPERTY(QString next READ next NOTIFY changed)
    Q_PROPERTY(bool nextIsTip READ nextIsTip NOTIFY changed)
    /** The seven days of the strip, each {initial, practised, today}, oldest first. */
    Q_PROPERTY(QVariantList weekDays READ weekDays NOTIFY changed)
    Q_PROPERTY(QString weekLabel READ weekLabel NOTIFY changed)
    /** One per shown battery, each {label, percent, fill}. */
    Q_PROPERTY(QVariantList skillBars READ skillBars NOTIFY changed)
    Q_PROPERTY(QString editLabel READ editLabel NOTIFY changed)
    /** Report page. */
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString header READ header NOTIFY changed)
    /** The one line shown without a pack or without answers; empty otherwise. */
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(quorla::ScoreSummaryTexts summary READ summary NOTIFY changed)
    /** Each {key, icon, text}. */
    Q_PROPERTY(QVariantList facts READ facts NOTIFY changed)
    /** Each {icon, title, body}. */
    Q_PROPERTY(QVariantList tips READ tips NOTIFY changed)
    /** `tallyTableTexts` values: by battery, by difficulty, by section. */
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed)
    /** Each {key, badge, title, subtitle}. */
    Q_PROPERTY(QVariantList tests READ tests NOTIFY changed)
    Q_PROPERTY(QString noTestsText READ noTestsText NOTIFY changed)
    /** Each {label, answered, percent (-1 in a week without answers)}. */
    Q_PROPERTY(QVariantList chart READ chart NOTIFY changed)
    Q_PROPERTY(QString chartLabel READ chartLabel NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote CONSTANT)

public:
    explicit ChildReport(QObject* parent = nullptr);
    /** Over a given state, for tests. */
    explicit ChildReport(AppState* state, QObject* parent = nullptr);

    [[nodiscard]] const QString& childId() const { return m_childId; }
    void setChildId(const QString& id);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasPack() const { return bool(m_pack); }
    [[nodiscard]] bool hasAnswers() const { return m_report && m_report->all.answered() > 0; }
    [[nodiscard]] QString nickname() const { return m_child ? m_child->nickname : QString(); }
    [[nodiscard]] QString avatar() const { return m_child ? m_child->avatar : QString(); }
    [[nodiscard]] QString photo() const { return m_child ? m_child->photo.value_or(QString()) : QString(); }
    [[nodiscard]] QString subtitle() const { return m_summary.subtitle; }
    [[nodiscard]] QString subtitleShown() const { return factsKeptWhole(m_summary.subtitle); }
    [[nodiscard]] QString next() const { return m_summary.next; }
    [[nodiscard]] bool nextIsTip() const { return m_summary.nextIsTip; }
    [[nodiscard]] QVariantList weekDays() const;
    [[nodiscard]] QString weekLabel() const;
    [[nodiscard]] QVariantList skillBars() const;
    [[nodiscard]] QString editLabel() const { return QStringLiteral("Edit %1").arg(nickname()); }
    [[nodiscard]] QString title() const { return QStringLiteral("%1's report").arg(nickname()); }
    [[nodiscard]] QString header() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] ScoreSummaryTexts summary() const;
    [[nodiscard]] QVariantList facts() const;
    [[nodiscard]] QVariantList tips() const;
    [[nodiscard]] QVariantList tables() const;
    [[nodiscard]] QVariantList tests() const;
    [[nodiscard]] QString noTestsText() const;
    [[nodiscard]] QVariantList chart() const;
    [[nodiscard]] QString chartLabel() const;
    [[nodiscard]] static QString footnote();

    /** The three accuracy tables, for tests and the view. */
    [[nodiscard]] QList<TallyTableTexts> tallyTables() const;
    [[nodiscard]] const QList<Tip>& tipList() const { return m_tips; }
    [[nodiscard]] const QList<TestResult>& results() const { return m_results; }

    /** Loads everything again; awaitable for tests. */
    QCoro::Task<> reload();

Q_SIGNALS:
    void childChanged();
    void changed();

private:
    void reloadLater();
    void rebuild();

    QPointer<AppState> m_state;
    QString m_childId;
    std::optional<ChildProfile> m_child;
    bool m_loading = true;
    std::shared_ptr<const ContentPack> m_pack;
    PackOutline m_outline;
    /** Counted over the answers in the pack, at `m_now`; none without a pack. */
    std::optional<Report> m_report;
    QList<WeekAccuracy> m_chart;
    QList<Tip> m_tips;
    QList<TestResult> m_results;
    SummaryTexts m_summary;
    QDateTime m_now;
    // Loads of an earlier reload that finish late are dropped.
    quint64 m_generation = 0;
};

} // namespace quorla
