// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/rng.h"
#include "item.h"

#include <QList>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

namespace quorla::gen {

/** What a pack's level asks of its questions. */
struct LevelSettings {
    QString slug;
    TestId test = TestId::cogat;
    QString level;
    /** Children read the questions themselves. */
    bool reader = false;
    int choices = 3;
    /** Only blue, yellow, black and white, as on the black-and-blue picture tests. */
    bool twoTone = false;
    /** The youngest grade of the level: 0 for kindergarten to 8. */
    int grade = 0;
};

/** A picture as SVG text with its display size at scale 1. */
struct Picture {
    QString svg;
    double width = 120;
    double height = 120;
};

/** The pictures of a pack by path; identical drawings get one path and are stored once. */
class PictureSet {
public:
    /** Stores a drawing and gives its path: "fig/{digest}{suffix}.svg". */
    QString add(const QString& svg, double width = 120, double height = 120,
                const QString& suffix = QString());
    /** Stores a picture under a path of its own, such as an object's "obj/{name}.svg"; the first one kept. */
    void addAt(const QString& path, const QString& svg, double width = 120, double height = 120);
    void merge(const PictureSet& other);
    [[nodiscard]] const Picture* find(const QString& path) const;
    [[nodiscard]] const std::map<QString, Picture>& all() const { return m_pictures; }
    [[nodiscard]] static QString pathFor(const QString& svg, const QString& suffix = QString());

private:
    std::map<QString, Picture> m_pictures;
};

/**
 * One kind of question (a pack section's key). `make` writes an item of a difficulty from 1 (easy)
 * to 5 (hard) with a structured description of what it shows in the item's "model" key; `check`
 * reads only that description and the item, works the answer out afresh, and says what is wrong.
 */
class Kind {
public:
    virtual ~Kind() = default;
    [[nodiscard]] virtual QString key() const = 0;
    [[nodiscard]] virtual int version() const = 0;
    /** The section's name for grown-ups and children. */
    [[nodiscard]] virtual QString name() const = 0;
    /** Spoken before the section starts. */
    [[nodiscard]] virtual QString directions(const LevelSettings& level) const = 0;
    /** For grown-ups: what the section measures. */
    [[nodiscard]] virtual QString measures() const = 0;
    /**
     * The difficulty model's measures of an item, read from its description as a checker reads it:
     * numbers by name ("attributes", "operands", "operations", "clues", "wordTier", "words",
     * "nearMisses" — wrong choices that are near misses). Empty for kinds that measure nothing yet.
     * Throws on a description it cannot read.
     */
    [[nodiscard]] virtual std::map<QString, double> measure(const Item& item) const
    {
        (void)item;
        return {};
    }
    /** Whether the kind can make questions for this level at all. */
    [[nodiscard]] virtual bool supports(const LevelSettings& level) const { return level.choices >= 3; }

    virtual Item make(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const = 0;
    /**
     * Empty when the item is sound; otherwise the first problem found. A description that cannot
     * be read is a problem too, never an exception: checkers may read the model with the strict
     * readers and let them throw.
     */
    [[nodiscard]] QString problemWith(const Item& item, const PictureSet& pictures) const;

protected:
    /** The kind's own checker; may throw on a description it cannot read. */
    [[nodiscard]] virtual QString check(const Item& item, const PictureSet& pictures) const = 0;
};

/**
 * A kind whose items are random draws that must fit together: `make` keeps drawing until
 * `tryMake` gives an item.
 */
class DrawnKind : public Kind {
public:
    DrawnKind(QString key, QString name, int version = 1)
        : m_key(std::move(key))
        , m_name(std::move(name))
        , m_version(version)
    {
    }
    QString key() const final { return m_key; }
    int version() const final { return m_version; }
    QString name() const final { return m_name; }
    Item make(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const final;

protected:
    /** One draw; nothing when its parts do not fit together. */
    virtual std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng,
                                        PictureSet& pictures) const = 0;

private:
    QString m_key;
    QString m_name;
    int m_version;
};

/** The kinds that exist so far, by key. */
[[nodiscard]] const Kind* kindFor(const QString& key);
[[nodiscard]] QList<const Kind*> allKinds();

/** How many items of each difficulty 1–5 a section of `count` items holds at a grade. */
[[nodiscard]] QList<int> difficultyPlan(int grade, int count);

/** The longest run of one key letter a section may hold. */
inline constexpr int longestKeyRun = 3;

/**
 * Where the key goes in each of `count` items with `choices` choices: every position the key for
 * an equal share (within one item), in an order drawn from `rng`, with no position more than
 * `longestKeyRun` times in a row.
 */
[[nodiscard]] QList<int> keyPlan(int count, int choices, Rng& rng);

/**
 * Moves an item's key to `position`, trading places with the choice there: the choices, their
 * description in the model ("choices"), the key and the explanation's closing "That is answer X."
 * all follow. The distractors are made first and placed after, so no kind leaks the key's place.
 */
void placeKey(Item& item, int position);

struct SectionOutput {
    QList<Item> items;
    /** Items the checker refused and that were made again. */
    int dropped = 0;
    /** Items that ask a question already in the section, with other wrong choices. */
    int repeated = 0;
    /** Draws made again because their choices alone would have pointed at the key too often. */
    int givingAway = 0;
};

/**
 * What makes two items the same question for a child: the stem, the answer and the model without
 * its list of choices.
 */
[[nodiscard]] QString questionSignature(const Item& item);

/** How a section's items are named and what they must not ask again. */
struct SectionOptions {
    /** Items are "{idStem}-{n}", n counting from 1; empty: "{slug}-{key}-{nnn}" as packs ship them. */
    QString idStem;
    /** Questions (by `questionSignature`) asked elsewhere already, kept out while the kind can. */
    QSet<QString> askedBefore;
    /**
     * Shared by the word sections of one pack: how often each key word is the key already. A word
     * that is the key three times is drawn again (while new questions are to be had), so a child
     * meets it as a key at most three times in a pack.
     */
    QHash<QString, int>* keyWordUses = nullptr;
};

/**
 * Makes `count` checked, distinct items of one kind. Pictures of accepted items join `pictures`.
 * Throws std::runtime_error when the kind cannot make enough sound items. With `keyWordUses`, the
 * word sections of one pack share a count of their keys' words: a word that is already the key three
 * times is drawn again (while new questions are to be had), so a child meets it as a key at most
 * three times in a pack.
 */
SectionOutput generateSection(const Kind& kind, const LevelSettings& level, Battery battery,
                              std::uint64_t seed, int count, PictureSet& pictures,
                              const SectionOptions& options = {});

// Helpers shared by the kinds.

/**
 * Calls `attempt` until it gives an item; a random draw may not fit together, so kinds try again
 * with the next numbers of their stream. Throws std::runtime_error after many failures.
 */
template <typename Attempt> Item retryUntilMade(Attempt attempt)
{
    for (int tries = 0; tries < 2000; ++tries)
        if (std::optional<Item> item = attempt())
            return std::move(*item);
    throw std::runtime_error("no sound item could be made");
}

/** "A", "B", ... */
[[nodiscard]] QString letter(int index);
/** The explanation with its closing "That is answer X." */
[[nodiscard]] Prompt explanation(const QString& text, const QString& answer);
/**
 * The common part of every checker: choices lettered A, B, … in order; exactly one fits; it is
 * the answer. `fits[i]` says whether choice i meets the rule the checker derived.
 */
[[nodiscard]] QString checkOneFits(const Item& item, const QList<bool>& fits);
/** The item's "model" object, or throws JsonTypeError. */
[[nodiscard]] const Json& modelOf(const Item& item);

} // namespace quorla::gen
