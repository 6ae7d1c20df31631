// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/kind.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorla::gen {

/** Whether a fact holds: some are not clear-cut (a hen can flutter), and those never decide an answer. */
enum class Fact { no, yes, unsure };

/**
 * One object a young child knows, with the facts the picture questions reason with. The picture
 * is an emoji drawing by its code point; the facts are ours.
 */
struct ObjectInfo {
    QString name;
    /** Code points as in the drawing's file name, "1f436". */
    QString code;
    /** "animal", "food", "vehicle", "clothing", "tool", "furniture", "instrument", "toy", "plant", "nature", "building". */
    QString category;
    /** "pet", "farm", "bird", "sea", "fruit", "vegetable", "road", "kitchen", ... */
    QString sub;
    /** Where it lives or belongs: "farm", "sea", "kitchen", "sky", ... */
    QString home;
    /** Objects of the vocabulary an animal eats. */
    QStringList eats;
    /** What it is used for, as a verb: "cut", "write". */
    QString use;
    /** Objects it is used with: a key with a lock. */
    QStringList with;
    /** What it comes from: milk from a cow. */
    QString from;
    QString material;
    QString colour;
    /** 1 tiny (an ant) to 5 huge (a house). */
    int size = 2;
    /** The object its young is. */
    QString young;
    QString season;
    Fact fly = Fact::no;
    Fact swim = Fact::no;
    Fact edible = Fact::no;
    QStringList parts;
    /** Pictured homes an animal lives in: every one a child would name, so that none is offered as wrong. */
    QStringList livesIn;
    /** What it grows or hatches into: an egg becomes a chick. */
    QStringList becomes;
};

[[nodiscard]] const QList<ObjectInfo>& objectVocabulary();
[[nodiscard]] const ObjectInfo* objectNamed(const QString& name);

/**
 * Where the emoji drawings are: set by the tool, otherwise the environment variable
 * QUORLA_TWEMOJI_DIR. Empty when neither says.
 */
void setObjectPictureDir(const QString& dir);
[[nodiscard]] QString objectPictureDir();
/** Whether the drawing folder is known and holds the vocabulary's drawings. */
[[nodiscard]] bool objectPicturesAvailable();

/** "obj/teddy-bear.svg": named so that photographs can take the drawing's place by name. */
[[nodiscard]] QString objectPath(const QString& name);
/** The drawing's SVG text; throws std::runtime_error when it cannot be read. */
[[nodiscard]] QString objectSvg(const QString& name);
/** The drawing's content without its outer element, in a 36 × 36 box, to place inside other pictures. */
[[nodiscard]] QString objectBody(const QString& name);
/** Stores the object's drawing under its path and gives the path. */
QString addObject(PictureSet& pictures, const QString& name);

/** "a dog", "an apple", "some grapes". */
[[nodiscard]] QString withArticle(const QString& name);
/** "dogs", "cherries". */
[[nodiscard]] QString pluralOf(const QString& name);

} // namespace quorla::gen
