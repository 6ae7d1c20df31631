// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json_read.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

namespace quorla {

enum class TestId { cogat, ccat, olsat, nnat };
enum class Battery { verbal, quantitative, nonverbal };
enum class ReviewStatus { draft, approved, rejected };

/** The JSON names of an enumeration's members, in declaration order. */
template <typename E> struct EnumNames;
template <> struct EnumNames<TestId> {
    static constexpr std::array<std::string_view, 4> names{"cogat", "ccat", "olsat", "nnat"};
};
template <> struct EnumNames<Battery> {
    static constexpr std::array<std::string_view, 3> names{"verbal", "quantitative", "nonverbal"};
};
template <> struct EnumNames<ReviewStatus> {
    static constexpr std::array<std::string_view, 3> names{"draft", "approved", "rejected"};
};

template <typename E> [[nodiscard]] constexpr std::string_view enumName(E value)
{
    return EnumNames<E>::names[std::size_t(value)];
}

template <typename E> [[nodiscard]] QString enumQName(E value)
{
    const auto name = enumName(value);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

/** Strict lookup: the member with exactly that name, or none. */
template <typename E> [[nodiscard]] std::optional<E> enumFromName(std::string_view name)
{
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return E(i);
    return std::nullopt;
}

template <typename E> [[nodiscard]] std::optional<E> enumFromName(const QString& name)
{
    return enumFromName<E>(std::string_view(name.toStdString()));
}

/**
 * Lenient lookup used for enumerations in content documents: the first member whose name equals the
 * value, or the fallback when the value is not a text or names no member. Never fails.
 */
template <typename E> [[nodiscard]] E enumByName(const Json* value, E fallback)
{
    if (!value || !value->is_string())
        return fallback;
    return enumFromName<E>(std::string_view(value->get_ref<const std::string&>())).value_or(fallback);
}

/** A recorded clip and, when known, the word timings kept as the text the document holds. */
struct AudioRef {
    QString path;
    std::optional<QString> timings;

    static AudioRef fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const AudioRef&) const = default;
};

/** Something said or shown to the child: a text, a clip, both or neither. */
struct Prompt {
    std::optional<QString> text;
    std::optional<AudioRef> audio;

    /** The shared empty prompt. */
    static const Prompt& empty();
    /** nullptr gives the empty prompt. */
    static Prompt fromJson(const Json* object);
    [[nodiscard]] bool isEmpty() const { return !text && !audio; }
    [[nodiscard]] Json toJson() const;
    bool operator==(const Prompt&) const = default;
};

/** One answer choice; `id` is the letter the item's answer names. */
struct Choice {
    QString id;
    std::optional<QString> text;
    std::optional<QString> image;
    std::optional<AudioRef> audio;

    static Choice fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Choice&) const = default;
};

/** Which generator made an item, at which version and from which seed. */
struct Provenance {
    QString id;
    qint64 version = 0;
    qint64 seed = 0;

    static Provenance fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Provenance&) const = default;
};

struct Review {
    ReviewStatus status = ReviewStatus::draft;
    std::optional<QString> note;
    /** When the review was made, as the reviewing tool wrote it. */
    std::optional<QString> at;

    static const Review& defaultReview();
    /** nullptr gives the default review. */
    static Review fromJson(const Json* object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Review&) const = default;
};

/** Which parts of an item were machine-made. */
struct AiFlags {
    bool text = false;
    bool images = false;
    bool audio = false;

    /** nullptr gives three false flags; a flag is set only by the JSON value true. */
    static AiFlags fromJson(const Json* object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const AiFlags&) const = default;
};

/** One multiple-choice question as a content pack holds it. */
struct Item {
    int schemaVersion = 1;
    QString id;
    QList<TestId> tests{TestId::cogat};
    QString level;
    QString locale = QStringLiteral("en-US");
    Battery battery = Battery::nonverbal;
    QString subtest;
    int difficulty = 3;
    QStringList skills;
    Prompt directions;
    Prompt stem;
    QList<Choice> choices;
    /** The id of the correct choice. */
    QString answer;
    Prompt explanation;
    /** Picture paths the stem shows. */
    QStringList assets;
    std::optional<Provenance> generator;
    Review review;
    AiFlags ai;
    /** Every top-level key this version does not know, in the order it was read ("layout", "solution", ...). */
    Json extra = Json::object();

    /** Reads leniently where documents may vary, strictly where a wrong type is a broken pack. */
    static Item fromJson(const Json& object);
    /** Unknown keys first, in read order, then the known keys in their fixed order. */
    [[nodiscard]] Json toJson() const;
    bool operator==(const Item&) const = default;

    /** The member "layout" of `extra`, or nullptr; throws JsonTypeError when it is not an object. */
    [[nodiscard]] const Json* layout() const;
};

} // namespace quorla
