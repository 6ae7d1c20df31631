// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace quorla {

/** How item pictures are drawn; a household setting stored by member name. */
enum class PictureStyle { drawings, testDay, realistic };

template <> struct EnumNames<PictureStyle> {
    static constexpr std::array<std::string_view, 3> names{"drawings", "testDay", "realistic"};
};

[[nodiscard]] QString label(PictureStyle style);
[[nodiscard]] QString blurb(PictureStyle style);

/** Avatar keys a profile may use, in the order the editor offers them. */
[[nodiscard]] const QStringList& avatarKeys();
/** Grade keys, "K" for kindergarten first. */
[[nodiscard]] const QStringList& gradeKeys();
/** Test id and display name of every test a profile may aim for, in display order. */
[[nodiscard]] const QList<std::pair<QString, QString>>& testNames();

/** A fresh random version-4 UUID in lower-case hexadecimal, 36 characters. */
[[nodiscard]] QString newId();

/** True when the text has the form of a `newId` result. */
[[nodiscard]] bool isRecordId(const QString& text);

/**
 * Record date-times: written as UTC ISO 8601 text with milliseconds and "Z"; read from any ISO 8601
 * text (text without a zone is local time) into UTC. An unparsable text throws JsonTypeError.
 */
[[nodiscard]] std::string dateTimeText(const QDateTime& time);
[[nodiscard]] QDateTime requiredDateTime(const Json& object, std::string_view key);

/** One child of the household. */
struct ChildProfile {
    QString id;
    QString nickname;
    QString avatar;
    /** Standard Base64 of a square JPEG; none when the child uses the avatar. */
    std::optional<QString> photo;
    QString grade;
    /** Target test id, one of the keys of testNames(). */
    QString test;
    /** The local calendar day of the real test. */
    std::optional<QDate> testDate;
    QDateTime createdAt;

    static ChildProfile fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] ChildProfile copyWith(const QString& newNickname) const;

    /**
     * The message to show for an unacceptable nickname, or none; judged on `cleanNickname(text)`,
     * which is what callers store.
     */
    [[nodiscard]] static std::optional<QString> checkNickname(const QString& text);

    /**
     * The nickname without control characters (line breaks, tabs) and without the invisible marks
     * that turn the direction of the text around it, trimmed.
     */
    [[nodiscard]] static QString cleanNickname(const QString& text);

    bool operator==(const ChildProfile&) const = default;
};

/** One answered practice question. */
struct Attempt {
    QString id;
    QString childId;
    /** Slug of the pack the item came from. */
    QString pack;
    QString itemId;
    /** Section key the child was practising, or the item's subtest. */
    QString section;
    QString chosen;
    bool correct = false;
    /** Time from showing the question to the answer. */
    qint64 ms = 0;
    QDateTime answeredAt;

    static Attempt fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Attempt&) const = default;
};

} // namespace quorla
