// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/objects.h"

#include <QSet>

#include <functional>
#include <optional>

namespace quorla::gen {

/** A family of things a child can name: "fruits", "farm animals". Empty when the object's sub-kind has no everyday name. */
[[nodiscard]] QString groupWord(const ObjectInfo& object);
/** The group's key, "food/fruit"; empty when it has no everyday name. */
[[nodiscard]] QString groupKey(const ObjectInfo& object);

/**
 * The facts of an object that a classification can rest on, such as "group:food/fruit", "home:sea",
 * "fly". Facts that are not clear-cut appear with a trailing "?".
 */
[[nodiscard]] QSet<QString> featuresOf(const ObjectInfo& object);
/** "are all fruits", "can all fly", "all live in the sea". */
[[nodiscard]] QString featurePhrase(const QString& feature);

/**
 * How two pictures of a picture analogy are joined, one way only: what an animal eats, what a thing
 * comes from or gives us, what it becomes, where it lives, what a tool is used on. `group` (two of one
 * family) is read only to be refused: it is a classification in disguise, not a link.
 */
enum class Link { group, eats, from, makes, becomes, livesIn, with };
[[nodiscard]] QString linkName(Link link);
[[nodiscard]] std::optional<Link> linkNamed(const QString& name);
/** Whether `a` is joined to `b` by the link, by the facts alone. */
[[nodiscard]] bool linked(Link link, const ObjectInfo& a, const ObjectInfo& b);
/**
 * Why `b` might be taken as joined to `a` as well, though the facts do not list it: a rabbit might
 * eat an apple, cheese comes from a cow through milk, a knife cuts paper as scissors do. Empty when
 * a child would plainly say no.
 */
[[nodiscard]] QString mightBeLinked(Link link, const ObjectInfo& a, const ObjectInfo& b);
/** The pairs a tool is plainly used on, read the one way: a key on a lock, scissors on paper. */
[[nodiscard]] bool plainlyUsedOn(const ObjectInfo& tool, const ObjectInfo& thing);
/** "A cat eats fish." */
[[nodiscard]] QString linkSentence(Link link, const ObjectInfo& a, const ObjectInfo& b);

/**
 * Whether every kind of thing among the pictures comes as often as every other (all alike, all
 * different, two and two): a child who sees two animals and a car may otherwise guess among the
 * animals, or pick the car.
 */
[[nodiscard]] bool kindsEven(const QStringList& names);
/** Whether pictures chosen so far can still be made even with `total` choices in all. */
[[nodiscard]] bool canBeEven(const QStringList& names, int total);

/** Objects of the vocabulary that meet a test. */
[[nodiscard]] QList<const ObjectInfo*> objectsWhere(const std::function<bool(const ObjectInfo&)>& test);

/** Empty when each path is the picture of the object of the same place. */
[[nodiscard]] QString checkObjectPaths(const QStringList& paths, const QStringList& names);
/** Choices showing the objects' pictures, stored in `pictures`. */
[[nodiscard]] QList<Choice> objectChoices(PictureSet& pictures, const QStringList& names);
/** Reads a list of object names, each of the vocabulary. */
[[nodiscard]] QStringList objectNames(const Json& list);

} // namespace quorla::gen
