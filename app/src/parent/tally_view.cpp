// SPDX-License-Identifier: GPL-3.0-or-later
#include "tally_view.h"
#include "numbers.h"


namespace quorla {

namespace {

// Placeholder for cells that have no value to show.
const QString none = QStringLiteral("–");

QString percentText(const Tally& tally)
{
    return QString::number(percentRight(tally.right, tally.answered())) + QLatin1Char('%');
}

QString capitalFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

// A tally without answers returns early with fill left at 0, so neither division below can have a
// zero divisor.
TallyRowTexts rowOf(const QString& label, const Tally& tally, bool showTime)
{
    TallyRowTexts row;
    row.label = label;
    const qint64 n = tally.answered();
    if (n == 0) {
        row.right = row.wrong = row.percent = none;
        row.time = showTime ? none : QString();
        return row;
    }
    row.fill = double(tally.right) / double(n);
    row.right = countText(tally.right);
    row.wrong = countText(tally.wrong);
    row.percent = percentText(tally);
    // Whole milliseconds: 10000 ms over 3 answers gives 3333, the fraction dropped.
    if (showTime)
        row.time = shortDuration(std::chrono::milliseconds(tally.ms / n));
    return row;
}

} // namespace

// Builds a new list of copies on each call, since QML reads the rows as variants.
QVariantList TallyTableTexts::rowList() const
{
    QVariantList list;
    list.reserve(rows.size());
    for (const TallyRowTexts& row : rows)
        list.append(QVariant::fromValue(row));
    return list;
}

// Unlike a table row, a tally without answers gets no dashes here: its counts read "0".
ScoreSummaryTexts scoreSummaryOf(const Tally& tally, const QString& title)
{
    ScoreSummaryTexts texts;
    texts.title = title.toUpper();
    texts.percent = percentText(tally);
    texts.right = QString::number(tally.right);
    texts.wrong = QString::number(tally.wrong);
    texts.perQuestion = shortDuration(tally.average());
    return texts;
}

TallyTableTexts tallyTableOf(const QString& title, const QList<std::pair<QString, Tally>>& rows, bool showTime)
{
    TallyTableTexts table;
    table.title = title;
    // "Accuracy by topic" gives "Topic"; a title without spaces is used whole.
    table.header = capitalFirst(title.section(QLatin1Char(' '), -1));
    table.showTime = showTime;
    // Adding raw counts weights the total by answers: 1 right of 1 and 1 of 9 make 2 of 10, so
    // 20%, not the mean of the two percentages.
    Tally sum;
    for (const auto& [label, tally] : rows) {
        table.rows.append(rowOf(label, tally, showTime));
        sum.right += tally.right;
        sum.wrong += tally.wrong;
        sum.ms += tally.ms;
    }
    // With a single row, a total would only repeat it.
    if (rows.size() >= 2) {
        TallyRowTexts total = rowOf(QStringLiteral("Total"), sum, showTime);
        // The sums are shown even when nothing was answered; only the ratios need answers.
        total.right = countText(sum.right);
        total.wrong = countText(sum.wrong);
        // Clears the ratio rowOf has set, as the total row has no tube.
        total.fill = 0;
        total.total = true;
        table.rows.append(total);
    }
    return table;
}

} // namespace quorla
