// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_along.h"

#include "app_state.h"

#include <QRegularExpression>

namespace quorla {

// Splits a text into words, finds the word a progress value has reached and renders the text with
// it highlighted; separately, passes the screens' speech requests to the voice. The highlight side
// keeps no state: the text is split again for each call, so an index fits only the text it was
// computed from. The speech side asks the application state for its voice on each request and
// starts the work without waiting for it.
QList<ReadAlongWord> ReadAlong::words(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QList<ReadAlongWord> found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found.append({int(match.capturedStart()), match.captured()});
    }
    return found;
}

int ReadAlong::current(const QString& text, double progress)
{
    // For "the red fox", 11 characters long, progress 0.5 gives position 5.5. The words start at
    // 0, 4 and 8, so the loop ends with index 1.
    const double position = progress * double(text.size());
    int index = -1;
    const QList<ReadAlongWord> all = words(text);
    for (int i = 0; i < all.size() && all[i].start <= position; ++i)
        index = i;
    return index;
}

QString ReadAlong::markup(const QString& text, int index, const QColor& ink, const QColor& fill)
{
    const QList<ReadAlongWord> all = words(text);
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    // An index past the end, perhaps kept from a longer text, shows the text unlit instead of
    // reading outside the list.
    if (index < 0 || index >= all.size()) {
        html += text.toHtmlEscaped();
    } else {
        const ReadAlongWord& lit = all[index];
        // Offsets count characters of the plain text, so it is cut first and each piece escaped
        // afterwards; escaping lengthens characters such as the ampersand and would shift the
        // cuts.
        html += text.first(lit.start).toHtmlEscaped();
        html += QStringLiteral("<span style=\"color: %1; background-color: %2\">%3</span>")
                    .arg(ink.name(QColor::HexRgb), fill.name(QColor::HexRgb), lit.word.toHtmlEscaped());
        html += text.sliced(lit.start + lit.word.size()).toHtmlEscaped();
    }
    html += QStringLiteral("</span>");
    return html;
}

void Speech::say(const QString& text)
{
    startDetached(AppScope::of().voice()->say(text));
}

void Speech::stop()
{
    startDetached(AppScope::of().voice()->stop());
}

void Speech::toggle(const QString& text)
{
    ReadAloud* voice = AppScope::of().voice();
    if (voice->saying() == text)
        startDetached(voice->stop());
    else
        startDetached(voice->say(text));
}

void Speech::autoSay(const QString& text)
{
    startDetached(AppScope::of().autoSay(text));
}

bool Speech::canSay(const QString& text)
{
    return AppScope::of().canSay(text);
}

} // namespace quorla
