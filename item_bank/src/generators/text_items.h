// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QStringList>

namespace quorla::gen {

/** Choices that are words or sentences, lettered in order. */
[[nodiscard]] QList<Choice> textChoices(const QStringList& texts);
[[nodiscard]] Json textsJson(const QStringList& texts);
/** The texts of a description's list; throws JsonTypeError for anything else in it. */
[[nodiscard]] QStringList textsFrom(const Json& list);
/** Empty when the choices show exactly the described texts and no two are the same. */
[[nodiscard]] QString checkTextChoices(const Item& item, const QStringList& options);
/** The text with its first letter in upper case, for a sentence made of parts. */
[[nodiscard]] QString capitalised(QString text);

} // namespace quorla::gen
