// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace quorla::gen {

/**
 * The graded word list of the reading levels. Relations: "opposite", "synonym", "member" (a is a kind
 * of b), "part" (a is part of b), "tool" (a worker uses b), "young" (a grows into b), "cause" (a leads to
 * b), "degree" (b is a stronger a), "sequence" (b comes after a).
 */
[[nodiscard]] const QStringList& wordRelations();

/** 3 for grades 3–4, 5 for grades 5–6, 7 for grades 7–8. */
[[nodiscard]] int wordBandForGrade(int grade);
/** The youngest band that knows the word; 0 when the list does not have it. */
[[nodiscard]] int wordBand(const QString& word);

/** The listed pairs of a relation up to a band. */
[[nodiscard]] QList<std::pair<QString, QString>> wordPairs(const QString& relation, int maxBand);

/**
 * Whether a is joined to b. Words that mean the same form one family, so an opposite of any of them
 * is an opposite of all ("large" is the opposite of "little" because big/small are listed).
 */
[[nodiscard]] bool wordsRelated(const QString& relation, const QString& a, const QString& b);

/** Whether a and b are joined by any relation, either way round (families taken in as above). */
[[nodiscard]] bool wordsTied(const QString& a, const QString& b);

/** Whether one word brings the other to mind (listed as things a word brings to mind). */
[[nodiscard]] bool wordsAssociated(const QString& a, const QString& b);

struct WordGroup {
    QString name;
    int band = 3;
    QStringList words;
};
[[nodiscard]] QList<WordGroup> wordGroups(int maxBand);
/** Whether one family holds all the words. */
[[nodiscard]] bool oneFamily(const QStringList& words);

/** Whether two different words stand in one family of the groups. */
[[nodiscard]] bool shareGroup(const QString& a, const QString& b);

/** A thing, what it always has, and what it only sometimes has. */
struct Essential {
    QString thing;
    int band = 3;
    QString always;
    QStringList sometimes;
};
[[nodiscard]] QList<Essential> essentials(int maxBand);
[[nodiscard]] const Essential* essentialOf(const QString& thing);

/** Every word of the list up to a band, sorted. */
[[nodiscard]] QStringList wordsUpTo(int maxBand);

} // namespace quorla::gen
