// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace quorla {

/** JSON object with its keys kept in the order they were read or added. */
using Json = nlohmann::ordered_json;

/** A JSON document that lacks a required member or holds one of the wrong type. */
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * A text that cannot be read as a JSON document: not JSON at all, nested deeper than any of our
 * documents ever is, or holding a number beyond what a double can carry. The message says which,
 * in our own words; readers put the name of the document in front.
 */
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * Typed access to the members of decoded JSON objects. A member that is absent or null counts as
 * absent; any other value of the wrong type throws JsonTypeError with a message that names the key.
 */
namespace json {

/**
 * How deeply lists and objects may nest in a document read from outside. Our deepest documents
 * (items with a folding solution inside a list) stay below 12; a few hundred thousand levels are
 * what it takes to exhaust the stack in the recursive parts of the JSON library.
 */
inline constexpr int maxDepth = 100;

/**
 * The one way to decode a document that comes from a file, a server or the preferences: checks
 * the nesting depth before the parser builds anything, and reports every failure as
 * JsonSyntaxError, never as an error of the JSON library.
 */
[[nodiscard]] Json parse(std::string_view text);
[[nodiscard]] Json parse(const QByteArray& bytes);
[[nodiscard]] Json parse(const QString& text);

[[nodiscard]] QString toQString(const Json& value);
[[nodiscard]] Json fromQString(const QString& text);
[[nodiscard]] Json fromQStringList(const QStringList& list);

/** The JSON type of a value as a reader would name it ("a number", "a list", ...). */
[[nodiscard]] const char* describe(const Json& value);

/** Throws unless value is an object; `what` names the document in the message. */
void requireObject(const Json& value, std::string_view what);

/** The member, or nullptr when it is absent or null. */
[[nodiscard]] const Json* member(const Json& object, std::string_view key);

[[nodiscard]] QString requiredString(const Json& object, std::string_view key);
[[nodiscard]] std::optional<QString> optionalString(const Json& object, std::string_view key);
[[nodiscard]] QString stringOr(const Json& object, std::string_view key, const QString& fallback);

/** Any JSON number, truncated toward zero; numbers beyond 64 bits saturate, never wrap. */
[[nodiscard]] qint64 requiredInteger(const Json& object, std::string_view key);
[[nodiscard]] qint64 integerOr(const Json& object, std::string_view key, qint64 fallback);
[[nodiscard]] qint64 truncatedInteger(const Json& number);

/** A whole number from `lowest` to `highest`; anything else throws JsonTypeError naming the key. */
[[nodiscard]] qint64 wholeNumberIn(const Json& value, std::string_view key, qint64 lowest, qint64 highest);

/** True for a JSON number without a fractional part, however it is written (1, 1.0, 1e0). */
[[nodiscard]] bool isWholeNumber(const Json& value);

/** The value saturated to the range of int. */
[[nodiscard]] int clampedInt(qint64 value);

[[nodiscard]] double requiredReal(const Json& object, std::string_view key);

/** A list of strings; absent gives an empty list. */
[[nodiscard]] QStringList stringListOr(const Json& object, std::string_view key);

/** The member, which must be present and a list. */
[[nodiscard]] const Json& requiredList(const Json& object, std::string_view key);
[[nodiscard]] const Json* optionalObject(const Json& object, std::string_view key);
[[nodiscard]] const Json& requiredObject(const Json& object, std::string_view key);

/** True only for the JSON value true. */
[[nodiscard]] bool isTrue(const Json& object, std::string_view key);

} // namespace json
} // namespace quorla
