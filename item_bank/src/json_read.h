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
 * Typed access to the members of decoded JSON objects. A member that is absent or null counts as
 * absent; any other value of the wrong type throws JsonTypeError with a message that names the key.
 */
namespace json {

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

/** Any JSON number, truncated toward zero. */
[[nodiscard]] qint64 requiredInteger(const Json& object, std::string_view key);
[[nodiscard]] qint64 integerOr(const Json& object, std::string_view key, qint64 fallback);
[[nodiscard]] qint64 truncatedInteger(const Json& number);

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
