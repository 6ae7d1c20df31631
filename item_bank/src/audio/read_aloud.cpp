// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/read_aloud.h"

#include <QRegularExpression>

namespace quorla {

namespace {

// \s follows Unicode white space (no-break spaces included), as text from any editor may hold it;
// \b stays ASCII so that only runs of the letters A–Z count as capital words.
constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;

const QRegularExpression& underscores()
{
    static const QRegularExpression re(QStringLiteral("_{2,}"));
    return re;
}

const QRegularExpression& trailingCommaQuestion()
{
    // \z: only the very end of the text, never before a final line break.
    static const QRegularExpression re(QStringLiteral(R"(,\s*\?\z)"), unicode);
    return re;
}

const QRegularExpression& capitalWord()
{
    static const QRegularExpression re(QStringLiteral(R"(\b[A-Z]{2,}\b)"));
    return re;
}

const QRegularExpression& answerSuffix()
{
    // Single line: the part before may not cross a line break of any kind.
    static const QRegularExpression re(
        QStringLiteral(R"(\A([^\n\r\x{2028}\x{2029}]*\S)\s+(That is answer [A-E]\.)\z)"), unicode);
    return re;
}

bool hasCapitalPair(const QString& text)
{
    bool previous = false;
    for (QChar ch : text) {
        const bool capital = ch >= u'A' && ch <= u'Z';
        if (capital && previous)
            return true;
        previous = capital;
    }
    return false;
}

void lowerCapitalWords(QString& text)
{
    if (!hasCapitalPair(text))
        return;
    auto it = capitalWord().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        // Lowering A–Z keeps the length, so offsets of later matches stay valid.
        for (auto i = match.capturedStart(); i < match.capturedEnd(); ++i)
            text[i] = QChar(text[i].unicode() + ('a' - 'A'));
    }
}

// Every run of white space becomes one space, none at either end.
QString foldWhiteSpace(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (QChar ch : text) {
        if (ch.isSpace()) {
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace)
            out.append(u' ');
        pendingSpace = false;
        out.append(ch);
    }
    return out;
}

} // namespace

QString speakable(const QString& input)
{
    QString text = input;
    text.replace(QChar(0x00D7), QStringLiteral(" times "));
    text.replace(QChar(0x00F7), QStringLiteral(" divided by "));
    text.replace(QChar(0x2212), QStringLiteral(" minus "));
    text.replace(QChar(0x2192), QStringLiteral(" becomes "));
    if (text.contains(QStringLiteral("__")))
        text.replace(underscores(), QStringLiteral(" blank "));
    text.replace(QChar(0x25CF), QStringLiteral(" the circle "));
    text.replace(QStringLiteral(" = "), QStringLiteral(" equals "));
    if (text.contains(u'?'))
        text.replace(trailingCommaQuestion(), QStringLiteral(", and what comes next?"));
    lowerCapitalWords(text);
    return foldWhiteSpace(text);
}

QStringList splitAnswerSuffix(const QString& text)
{
    const auto match = answerSuffix().match(text.trimmed());
    if (!match.hasMatch())
        return {text};
    return {match.captured(1), match.captured(2)};
}

QMap<QString, QString> readAloudFor(const Item& item)
{
    const Json* layout = item.layout();
    const Json* type = layout ? json::member(*layout, "type") : nullptr;
    const bool listening = type && type->is_string() && type->get_ref<const std::string&>() == "listen";
    if (!item.stem.text)
        return {};
    static const QStringList youngestLevels{"5/6", "7", "8", "A", "B"};
    if (!listening && !youngestLevels.contains(item.level))
        return {};
    return {{QStringLiteral("stem"), *item.stem.text}};
}

} // namespace quorla
