// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QHash>

#include <chrono>
#include <map>
#include <set>

namespace quorla {

/** The three batteries in the order reports list them, each name with its label ("nonverbal", "Non-verbal"). */
[[nodiscard]] const QList<std::pair<QString, QString>>& batteryLabels();

/** right × 100 / answered, rounded to a whole number with halves away from zero; 0 without answers. */
[[nodiscard]] int percentRight(qint64 right, qint64 answered);

/** Counters of one group of answers. */
struct Tally {
    qint64 right = 0;
    qint64 wrong = 0;
    /** Summed answer time; each answer counts 0 to 2 minutes. */
    qint64 ms = 0;

    static constexpr qint64 longestAnswerMs = 120000;

    void add(bool correct, qint64 answerMs);
    [[nodiscard]] qint64 answered() const { return right + wrong; }
    /** 0 when nothing was answered. */
    [[nodiscard]] double percent() const;
    [[nodiscard]] std::chrono::milliseconds average() const;
    [[nodiscard]] std::chrono::milliseconds time() const { return std::chrono::milliseconds(ms); }

    bool operator==(const Tally&) const = default;
};

/** Difficulty band of an item. */
enum class Band { easier, medium, harder };
[[nodiscard]] QString label(Band band);
[[nodiscard]] Band bandFor(int difficulty);

/** Tallies under text keys, in order of first appearance. */
class KeyedTallies {
public:
    Tally& operator[](const QString& key) { return m_entries[slot(key)].second; }
    /** The position of the key's tally, added empty when new; positions never change. */
    qsizetype slot(const QString& key);
    [[nodiscard]] Tally& at(qsizetype slot) { return m_entries[slot].second; }
    [[nodiscard]] const Tally* find(const QString& key) const;
    [[nodiscard]] const QList<std::pair<QString, Tally>>& entries() const { return m_entries; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }

private:
    QList<std::pair<QString, Tally>> m_entries;
    QHash<QString, qsizetype> m_index;
};

/** What the statistics need to know of a loaded pack. */
struct PackOutline {
    struct Section {
        QString key;
        QString name;
        QString battery;
    };
    QString slug;
    /** In the pack's display order. */
    QList<Section> sections;
    /** Item id to the item's difficulty. */
    QHash<QString, int> difficulties;

    /** The section's display name, or the key itself when the pack has no such section. */
    [[nodiscard]] QString sectionName(const QString& key) const;
};

/** Statistics of one child in one pack. */
struct Report {
    Tally all;
    KeyedTallies sections;
    /** By battery name; "other" for sections the pack does not have. */
    KeyedTallies batteries;
    /** Only answers whose item is in the pack. */
    std::map<Band, Tally> bands;
    /** Answers of the last 7 × 24 hours. */
    Tally week;
    Tally previous;
    std::set<QDate> days;
    /** Fresh questions (made on this computer) answered, each counted once. */
    qint64 freshMet = 0;

    /** Only `attempts` of the pack count. */
    static Report of(const QList<Attempt>& attempts, const PackOutline& pack,
                     const QDateTime& now = QDateTime::currentDateTime());

    /** This week's accuracy against the earlier one's, in points; needs 5 answers in each. */
    [[nodiscard]] std::optional<double> trend() const;
    /** The weakest of at least two sections with 5 answers, unless it is at 100%. */
    [[nodiscard]] std::optional<QString> practiseNext() const;
};

/** Per-section progress on the home screen. */
struct SectionStats {
    qint64 answered = 0;
    qint64 right = 0;

    static QList<std::pair<QString, SectionStats>> of(const QList<Attempt>& attempts);
    bool operator==(const SectionStats&) const = default;
};

enum class TipKind { start, focus, pace, confidence, habit, strength, testDay };

/** One piece of advice for the grown-up. */
struct Tip {
    TipKind kind = TipKind::start;
    QString title;
    QString body;
    bool operator==(const Tip&) const = default;
};

/** Whole days from today to the child's test date (0 on the day); none without one or after it. */
[[nodiscard]] std::optional<int> daysToTest(const ChildProfile& child, const QDateTime& now);

/** Advice for the grown-up, most pressing first. */
[[nodiscard]] QList<Tip> tipsFor(const Report& report, const PackOutline& pack,
                                 const ChildProfile& child, bool testDayPictures,
                                 const QDateTime& now = QDateTime::currentDateTime());

/** "45s", "2 min", "1 h 2 min", "2 h". */
[[nodiscard]] QString shortDuration(std::chrono::milliseconds duration);

} // namespace quorla
