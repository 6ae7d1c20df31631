// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace quorla {

/**
 * The form of a text that is spoken, and the key its recorded clip is stored under: signs become
 * words, blanks become "blank", shouted words are lowered and white space is folded. Recording and
 * playback must agree exactly, so this is the only place the rules live.
 */
[[nodiscard]] QString speakable(const QString& text);

/**
 * Splits a closing "That is answer X." (X from A to E) off a text so it can be voiced by its own
 * clip: two texts on a match, otherwise the text untouched.
 */
[[nodiscard]] QStringList splitAnswerSuffix(const QString& text);

/**
 * What of an item is read aloud without being asked: the stem of listening items and of every item
 * at the youngest levels. Keys are part names ("stem"); values are the texts as written.
 * Throws JsonTypeError when the item's layout is not an object.
 */
[[nodiscard]] QMap<QString, QString> readAloudFor(const Item& item);

} // namespace quorla
