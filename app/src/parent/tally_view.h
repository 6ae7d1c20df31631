// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <utility>

namespace quorla {

/** The four cells of a score card, as they are shown: "70%", "7", "3", "45s". */
struct ScoreSummaryTexts {
    Q_GADGET
    QML_VALUE_TYPE(scoreSummaryTexts)
    /** The card's title in upper case. */
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString right MEMBER right)
    Q_PROPERTY(QString wrong MEMBER wrong)
    /** The average time per answer. */
    Q_PROPERTY(QString perQuestion MEMBER perQuestion)

public:
    QString title;
    QString percent;
    QString right;
    QString wrong;
    QString perQuestion;

    bool operator==(const ScoreSummaryTexts&) const = default;
};

/** One row of an accuracy table; the number cells read "–" when the row has no answers. */
struct TallyRowTexts {
    Q_GADGET
    QML_VALUE_TYPE(tallyRowTexts)
    Q_PROPERTY(QString label MEMBER label)
    /** How far the row's little tube is filled, 0–1. */
    Q_PROPERTY(double fill MEMBER fill)
    Q_PROPERTY(QString right MEMBER right)
    Q_PROPERTY(QString wrong MEMBER wrong)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString time MEMBER time)
    /** The closing "Total" row, drawn in bold and without a tube. */
    Q_PROPERTY(bool total MEMBER total)

public:
    QString label;
    double fill = 0;
    QString right;
    QString wrong;
    QString percent;
    QString time;
    bool total = false;

    bool operator==(const TallyRowTexts&) const = default;
};

/** An accuracy table: its title, the first column's heading and its rows, the total row last. */
struct TallyTableTexts {
    Q_GADGET
    QML_VALUE_TYPE(tallyTableTexts)
    Q_PROPERTY(QString title MEMBER title)
    /** The first column's heading: the title's last word, capitalised. */
    Q_PROPERTY(QString header MEMBER header)
    Q_PROPERTY(bool showTime MEMBER showTime)
    /** `TallyRowTexts` values in order. */
    Q_PROPERTY(QVariantList rows READ rowList)

public:
    QString title;
    QString header;
    bool showTime = false;
    QList<TallyRowTexts> rows;

    [[nodiscard]] QVariantList rowList() const;
};

/** The score card of a tally under a title. */
[[nodiscard]] ScoreSummaryTexts scoreSummaryOf(const Tally& tally, const QString& title);
/** An accuracy table over labelled tallies; a "Total" row is added when there are two rows or more. */
[[nodiscard]] TallyTableTexts tallyTableOf(const QString& title, const QList<std::pair<QString, Tally>>& rows,
                                           bool showTime);

} // namespace quorla
