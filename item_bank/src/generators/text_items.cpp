// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/text_items.h"

#include "generators/kind.h"

namespace quorla::gen {

// Turns lists of words into lettered choices and JSON, reads them back and compares the two. A
// generator passes the same list to textChoices and textsJson, and a checker reads it with
// textsFrom and hands it to checkTextChoices, which compares by position, so the order must not
// change in between.
QList<Choice> textChoices(const QStringList& texts)
{
    QList<Choice> out;
    for (int i = 0; i < texts.size(); ++i)
        out.append(Choice{letter(i), texts[i], std::nullopt, std::nullopt});
    return out;
}

Json textsJson(const QStringList& texts)
{
    Json list = Json::array();
    for (const auto& w : texts)
        list.push_back(w.toStdString());
    return list;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QStringList textsFrom(const Json& list)
{
    QStringList out;
    for (const auto& w : list) {
        if (!w.is_string())
            throw JsonTypeError("a choice must be text");
        out.append(json::toQString(w));
    }
    return out;
}

QString checkTextChoices(const Item& item, const QStringList& options)
{
    // The counts are compared first, so that the loop can index both lists.
    if (options.size() != item.choices.size())
        return QStringLiteral("the description and the choices disagree in number");
    for (int i = 0; i < options.size(); ++i) {
        if (item.choices[i].text != options[i])
            return QStringLiteral("choice %1 does not show its words").arg(letter(i));
        // indexOf finds the first place of a text, so a later copy gives a smaller index than its
        // own. Upper and lower case count as different.
        if (options.indexOf(options[i]) != i)
            return QStringLiteral("two choices are the same");
    }
    return {};
}

} // namespace quorla::gen
