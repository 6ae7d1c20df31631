// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/rng.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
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
/**
 * Whether a word may be the key of a question of the tier's band: the older bands' keys are words said
 * seldom (fewer than 8 in a million words for grades 5–6, 2.5 for grades 7–8), so the grade shows in
 * what the child must find and not only in the question's words. A word the lexicon lacks may.
 */
[[nodiscard]] bool keyOfTier(const QString& word, int tier);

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

/**
 * The sorts of word a word is: a part of speech ("adjective", "verb", "adverb") or, for a noun, the
 * sort of thing it names ("animal", "plant", "person", "food", "body", "object", "place", "nature",
 * "time", "happening", "idea", "writing", "shape"). A word with several uses has several; a word the
 * list does not sort has none.
 */
[[nodiscard]] QStringList wordSorts(const QString& word);

// Articles. "A crust is part of a bread" reads wrong: stuff (bread, milk, iron) and plurals (gills)
// take no "a", and "an" goes before a vowel sound ("an hour", "a unicorn").

/** Whether a noun names stuff rather than a thing (bread, milk, iron), which takes no "a" in a rule sentence. */
[[nodiscard]] bool massNoun(const QString& noun);

/** The noun with "a" or "an" in front, or bare where it takes none (stuff, plurals, names). */
[[nodiscard]] QString indefinite(const QString& noun);

/**
 * The wrong uses of "a" and "an" in a text, each as the two words ("a bread", "an unicorn"): before
 * stuff or a plural, or the one where the other belongs.
 */
[[nodiscard]] QStringList articleProblems(const QString& text);

// What a child who reads only the choices can use. The rules read the word source through the
// functions above, so they hold for any list of words that says how words are related and sorted.

/** Whether two words are one word, one of them perhaps a plural of the other: finger and fingers, cherry and cherries, leaf and leaves. */
[[nodiscard]] bool sameWord(const QString& a, const QString& b);

/** Whether the choice repeats the question: every word of it stands in the question, also as a plural or singular. */
[[nodiscard]] bool echoesQuestion(const QString& choice, const QStringList& questionWords);

/** The words of a text, in lower case. */
[[nodiscard]] QStringList wordsOfText(const QString& text);

/** Whether two different words mean nearly the same: one family of words that mean the same, or one a milder or stronger form of the other. */
[[nodiscard]] bool nearSynonyms(const QString& a, const QString& b);

/**
 * Whether two words come close in meaning through a third: a word of one sense with the one, or near
 * it, means nearly what the other means ("scarce", "meager", "scanty"). A second reading a child may
 * defend where one of them is the key.
 */
[[nodiscard]] bool closeThroughOne(const QString& a, const QString& b);

/** What else a set of word choices must avoid, by what the question asks. */
struct WordChoiceRules {
    /**
     * The question asks for an opposite or for a word of the same meaning: two choices opposite to
     * each other point at themselves (one is the key, the other the trap of the word's opposite).
     */
    bool noOpposites = false;
    /**
     * The question asks which word joins a family: two choices of one family would both join it or
     * neither, so both are out.
     */
    bool noFamilies = false;
    /**
     * Names of things may instead each be of another sort ("galaxy, valley, sonnet, cube, democracy"):
     * with no two alike, no sort stands out either. They stay one part of speech.
     */
    bool sortsApart = false;
};

/**
 * Why a set of word choices points at its key without the question being read; empty when it does
 * not. Refused: a choice that repeats a word of the question; two choices that mean nearly the same
 * (both cannot be right); two opposites or two of one family where the rules say so; a choice of
 * another sort of word than the key (the odd one out), unless the rules let every choice be of
 * another sort.
 */
[[nodiscard]] QString wordChoicesGiveAway(const QStringList& questionWords, const QStringList& options, int key,
                                          const WordChoiceRules& rules = {});

/**
 * Where the key stands among its choices by how rare its words are, drawn evenly: how many wrong
 * choices are to be rarer than the key. A set built to the plan leaves the rarest choice the key no
 * more often than a blind guess would find it. Words the lexicon does not grade fit anywhere.
 */
class RarityPlan {
public:
    RarityPlan(const QString& key, int wrongChoices, Rng& rng);
    /** Whether the word may join the wrong choices without breaking the plan. */
    [[nodiscard]] bool admits(const QString& word) const;
    void add(const QString& word);
    /**
     * Whether the plan wanted rarer wrong choices and none of `wrong` is rarer than the key: such a
     * set is made again, so that the key is the rarest choice only as often as the plan draws it.
     */
    [[nodiscard]] bool keyLeftRarest(const QStringList& wrong) const;

private:
    std::optional<double> m_key;
    int m_rarerWanted = 0;
    int m_commonerWanted = 0;
    int m_rarer = 0;
    int m_commoner = 0;
};

/**
 * Whether `word` may join choices already chosen (the key first) without breaking the rules of
 * wordChoicesGiveAway; so a generator builds its wrong choices as a set.
 */
[[nodiscard]] bool joinsWordChoices(const QStringList& questionWords, const QStringList& chosen, const QString& word,
                                    const WordChoiceRules& rules = {});

} // namespace quorla::gen
