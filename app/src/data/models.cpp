// SPDX-License-Identifier: GPL-3.0-or-later
#include "models.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace quorla {

namespace {

// Converts profiles and answers between memory and JSON, and holds the fixed lists, ids and
// nickname rules that go with them. Reading goes field by field, and a bad date, flag or time
// stops it with JsonTypeError; whether an avatar, grade, test or id is a known one is not checked
// while reading. Times pass through parseDateTime on the way in and dateTimeText on the way out,
// so an instant is written in UTC whatever zone its text named.
[[noreturn]] void badDate(std::string_view key, const QString& text)
{
    throw JsonTypeError("\"" + std::string(key) + "\" is not a date: " + text.toStdString());
}

// Dates in records are read as local time when the text names no zone; date-only texts mean local
// midnight of that day.
QDateTime parseDateTime(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // The first moment of the day instead of a fixed 00:00, because a clock change at midnight
        // can leave a day without that time. If this fails too, the result stays invalid and the
        // callers reject it.
        if (date.isValid())
            time = date.startOfDay();
    }
    return time;
}

/** A year in milliseconds: no answer or test takes longer, and sums of many stay far from overflow. */
constexpr qint64 longestTime = 366LL * 24 * 3600 * 1000;

bool requiredBool(const Json& object, std::string_view key)
{
    const Json* value = json::member(object, key);
    if (!value)
        throw JsonTypeError("\"" + std::string(key) + "\" is missing; it must be a boolean");
    // Only JSON true and false pass; 0, 1 and the text "true" are refused.
    if (!value->is_boolean())
        throw JsonTypeError("\"" + std::string(key) + "\" must be a boolean, not "
                            + json::describe(*value));
    return value->get<bool>();
}

} // namespace

QString label(PictureStyle style)
{
    switch (style) {
    case PictureStyle::drawings: return QStringLiteral("Drawings");
    case PictureStyle::testDay: return QStringLiteral("Test-day");
    case PictureStyle::realistic: return QStringLiteral("Realistic");
    }
    // Reached only by a value outside the enum. Having no default case lets the compiler warn when
    // a new style has no text here.
    return {};
}

QString blurb(PictureStyle style)
{
    switch (style) {
    case PictureStyle::drawings: return QStringLiteral("Colourful drawings");
    case PictureStyle::testDay:
        return QStringLiteral("Black-and-white drawings, like the real test and our books");
    case PictureStyle::realistic:
        return QStringLiteral("Photos of real things, where we have them (drawings for the rest)");
    }
    return {};
}

const QStringList& avatarKeys()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList keys{"owl", "fox", "rocket", "star", "cat", "dino", "robot", "flower"};
    return keys;
}

const QStringList& gradeKeys()
{
    static const QStringList keys{"K", "1", "2", "3", "4", "5", "6", "7", "8"};
    return keys;
}

const QList<std::pair<QString, QString>>& testNames()
{
    static const QList<std::pair<QString, QString>> names{
        {QStringLiteral("cogat"), QStringLiteral("CogAT®")},
        {QStringLiteral("olsat"), QStringLiteral("OLSAT®")},
        {QStringLiteral("nnat"), QStringLiteral("NNAT®")},
        {QStringLiteral("ccat"), QStringLiteral("CCAT")},
    };
    return names;
}

QString newId()
{
    // 128 bits from the system's generator, split below into 16 bytes with the lowest byte of each
    // word first.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    std::array<quint8, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = quint8(words[i / 4] >> (8 * (i % 4)));
    // The fixed bits of a version-4 UUID: byte 6 gets the high digit 4, and byte 8 starts with the
    // bits 10. A random 0xF3 becomes 0x43 in byte 6 and 0xB3 in byte 8, which is the form
    // isRecordId looks for.
    bytes[6] = quint8((bytes[6] & 0x0F) | 0x40);
    bytes[8] = quint8((bytes[8] & 0x3F) | 0x80);

    static constexpr char hex[] = "0123456789abcdef";
    QString id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes make groups of 8, 4, 4, 4 and 12 digits: 32 digits and 4
        // hyphens fill the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id.append(QLatin1Char('-'));
        id.append(QLatin1Char(hex[bytes[i] >> 4]));
        id.append(QLatin1Char(hex[bytes[i] & 0x0F]));
    }
    return id;
}

bool isRecordId(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    // `$` also matches just before a final line break, so the length test is what refuses an id
    // followed by one.
    return text.size() == 36 && pattern.match(text).hasMatch();
}

std::string dateTimeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

QDateTime requiredDateTime(const Json& object, std::string_view key)
{
    const QString text = json::requiredString(object, key);
    const QDateTime time = parseDateTime(text);
    if (!time.isValid())
        badDate(key, text);
    return time.toUTC();
}

// ChildProfile ------------------------------------------------------------------------------

ChildProfile ChildProfile::fromJson(const Json& object)
{
    json::requireObject(object, "A child profile");
    ChildProfile profile;
    profile.id = json::requiredString(object, "id");
    profile.nickname = json::requiredString(object, "nickname");
    profile.avatar = json::requiredString(object, "avatar");
    profile.photo = json::optionalString(object, "photo");
    profile.grade = json::requiredString(object, "grade");
    profile.test = json::requiredString(object, "test");
    if (const auto text = json::optionalString(object, "test_date")) {
        const QDateTime time = parseDateTime(*text);
        if (!time.isValid())
            badDate("test_date", *text);
        // The day as written: a test date names a calendar day, not an instant.
        profile.testDate = time.date();
    }
    profile.createdAt = requiredDateTime(object, "created_at");
    return profile;
}

Json ChildProfile::toJson() const
{
    Json object = Json::object();
    object["id"] = json::fromQString(id);
    object["nickname"] = json::fromQString(nickname);
    object["avatar"] = json::fromQString(avatar);
    // An unset photo or test date leaves its member out instead of writing null.
    if (photo)
        object["photo"] = json::fromQString(*photo);
    object["grade"] = json::fromQString(grade);
    object["test"] = json::fromQString(test);
    // A bare date without time or zone, so a device in another time zone reads back the same day.
    if (testDate)
        object["test_date"] = testDate->toString(Qt::ISODate).toStdString();
    object["created_at"] = dateTimeText(createdAt);
    return object;
}

ChildProfile ChildProfile::copyWith(const QString& newNickname) const
{
    // The new nickname is stored as given; cleaning and checking it is up to the caller.
    ChildProfile copy = *this;
    copy.nickname = newNickname;
    return copy;
}

QString ChildProfile::cleanNickname(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool directionMark = u == 0x061C || u == 0x200E || u == 0x200F
                                   || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        // The direction marks are format characters, not control characters, so they need their
        // own list. Surrogate halves fall in neither group, so emoji pass through whole. Trimming
        // comes last because removing a mark can expose a space at either end.
        if (c.category() != QChar::Other_Control && !directionMark)
            name.append(c);
    }
    return name.trimmed();
}

std::optional<QString> ChildProfile::checkNickname(const QString& text)
{
    // Finds an @ or four ASCII digits in a row anywhere: "Leo2015" is refused, "Leo 201" is
    // accepted. It runs on the cleaned name, so a tab between "12" and "34" does not hide the four
    // digits.
    static const QRegularExpression contact(QStringLiteral("@|[0-9]{4,}"));
    const QString name = cleanNickname(text);
    if (name.isEmpty())
        return QStringLiteral("Please enter a nickname");
    // size() counts UTF-16 units, so an emoji stored as a surrogate pair uses two of the 20.
    if (name.size() > 20)
        return QStringLiteral("Keep it to 20 characters");
    if (contact.match(name).hasMatch())
        return QStringLiteral("Just a nickname, please (no emails or numbers)");
    return std::nullopt;
}

// Attempt ------------------------------------------------------------------------------------

Attempt Attempt::fromJson(const Json& object)
{
    json::requireObject(object, "An answer");
    Attempt attempt;
    attempt.id = json::requiredString(object, "id");
    attempt.childId = json::requiredString(object, "child_id");
    attempt.pack = json::requiredString(object, "pack");
    attempt.itemId = json::requiredString(object, "item_id");
    attempt.section = json::requiredString(object, "section");
    attempt.chosen = json::requiredString(object, "chosen");
    attempt.correct = requiredBool(object, "correct");
    // Any number, truncated; beyond a year for one answer it is damage, and sums of it must not overflow.
    const Json* ms = json::member(object, "ms");
    if (!ms)
        throw JsonTypeError("\"ms\" is missing; it must be a number");
    if (!ms->is_number())
        throw JsonTypeError(std::string("\"ms\" must be a number, not ") + json::describe(*ms));
    attempt.ms = json::truncatedInteger(*ms);
    // The limit is 31,622,400,000 ms, so a 64-bit sum holds more than 290 million such times. Both
    // ends are accepted. The message quotes the number from the file, not the truncated one.
    if (attempt.ms < 0 || attempt.ms > longestTime)
        throw JsonTypeError("\"ms\" must be from 0 to " + std::to_string(longestTime) + ", not "
                            + ms->dump());
    attempt.answeredAt = requiredDateTime(object, "answered_at");
    return attempt;
}

Json Attempt::toJson() const
{
    Json object = Json::object();
    object["id"] = json::fromQString(id);
    object["child_id"] = json::fromQString(childId);
    object["pack"] = json::fromQString(pack);
    object["item_id"] = json::fromQString(itemId);
    object["section"] = json::fromQString(section);
    object["chosen"] = json::fromQString(chosen);
    object["correct"] = correct;
    object["ms"] = ms;
    object["answered_at"] = dateTimeText(answeredAt);
    return object;
}

} // namespace quorla
