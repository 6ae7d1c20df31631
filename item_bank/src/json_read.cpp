// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_read.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace quorla::json {

namespace {

// Raised by the accessors below when a member is present but has another JSON type. describe()
// names what was found, so a list where a text belongs ends in "must be a text, not a list".
// Because it never returns, the code after each call can treat the value as having the expected
// type.
[[noreturn]] void wrongType(std::string_view key, const char* expected, const Json& value)
{
    throw JsonTypeError("\"" + std::string(key) + "\" must be " + expected + ", not "
                        + describe(value));
}

// Kept apart from wrongType because there is no value to describe: member() gives nullptr for an
// absent key and for an explicit null alike. Being noreturn, it lets callers dereference the
// pointer right after their null check.
[[noreturn]] void missing(std::string_view key, const char* expected)
{
    throw JsonTypeError("\"" + std::string(key) + "\" is missing; it must be " + expected);
}

/**
 * Counts the nesting of lists and objects outside strings. Up to the first syntax error the parser
 * sees the same brackets, so a document that passes here never takes the parser deeper.
 */
void checkDepth(std::string_view text)
{
    // Both kinds of bracket share one count, so a "[" closed by "}" goes unnoticed here and is
    // left for the parser to report.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            // Counts before comparing: with maxDepth at 100, a hundred open brackets pass and the
            // 101st throws.
            if (++depth > maxDepth)
                throw JsonSyntaxError("it is nested more than " + std::to_string(maxDepth)
                                      + " levels deep");
            break;
        case ']':
        case '}':
            // An unmatched bracket is where the parser stops anyway.
            if (--depth < 0)
                return;
            break;
        default: break;
        }
    }
}

} // namespace

Json parse(std::string_view text)
{
    checkDepth(text);
    try {
        // The text is passed as a pair of pointers because a string_view need not end in a zero
        // byte.
        return Json::parse(text.data(), text.data() + text.size());
    } catch (const Json::parse_error& error) {
        // Json::exception is the base of both specific types, so its handler must stay last or it
        // would swallow the byte position and the message about large numbers.
        throw JsonSyntaxError("it is not valid JSON (at byte " + std::to_string(error.byte) + ")");
    } catch (const Json::out_of_range&) {
        // A number such as 1e999 is valid JSON but overflows a double, which the library reports
        // as out_of_range rather than as a parse error.
        throw JsonSyntaxError("it holds a number too large to read");
    } catch (const Json::exception&) {
        throw JsonSyntaxError("it is not valid JSON");
    }
}

Json parse(const QByteArray& bytes)
{
    return parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

Json parse(const QString& text)
{
    // The UTF-8 copy lives until the call returns, long enough for the view on it. A byte position
    // in an error counts UTF-8 bytes, not characters of the QString.
    return parse(text.toUtf8());
}

QString toQString(const Json& value)
{
    // The value must be a string: on any other type get_ref throws the library's own error instead
    // of JsonTypeError, so callers test is_string() first.
    const auto& text = value.get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Json fromQString(const QString& text)
{
    // The text becomes a JSON string value and is not parsed: "[1]" stays a text of three
    // characters.
    return text.toStdString();
}

Json fromQStringList(const QStringList& list)
{
    // Starting from an explicit array makes an empty list come out as [], where a default-built
    // Json would be null.
    Json array = Json::array();
    for (const auto& text : list)
        array.push_back(text.toStdString());
    return array;
}

const char* describe(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: break;
    }
    return "an unreadable value";
}

void requireObject(const Json& value, std::string_view what)
{
    if (!value.is_object())
        throw JsonTypeError(std::string(what) + " must be an object, not " + describe(value));
}

const Json* member(const Json& object, std::string_view key)
{
    // A container that is no object counts as having no members, so the required accessors then
    // say the key is missing. Call requireObject first for a message about the container itself.
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    // Points into the object, so it holds only while the object lives and gains or loses no
    // members; ordered_json keeps them in a vector that may move.
    return &*it;
}

QString requiredString(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        missing(key, "a text");
    if (!value->is_string())
        wrongType(key, "a text", *value);
    return toQString(*value);
}

std::optional<QString> optionalString(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    // Optional covers absence only: {"hint": null} gives nullopt, while {"hint": 5} throws.
    if (!value->is_string())
        wrongType(key, "a text", *value);
    return toQString(*value);
}

QString stringOr(const Json& object, std::string_view key, const QString& fallback)
{
    return optionalString(object, key).value_or(fallback);
}

qint64 truncatedInteger(const Json& number)
{
    // Unsigned first: an unsigned value also counts as an integer, and read as signed it wraps.
    if (number.is_number_unsigned()) {
        const auto value = number.get<quint64>();
        return value > quint64(std::numeric_limits<qint64>::max())
                   ? std::numeric_limits<qint64>::max()
                   : qint64(value);
    }
    // Every unsigned value has returned by now, so this reads only signed integers.
    if (number.is_number_integer())
        return number.get<qint64>();
    // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. The two tests below are negated
    // because NaN fails every comparison: it lands in the first one and gives the lowest value
    // instead of reaching the cast.
    const double real = std::trunc(number.get<double>());
    // Out-of-range reals saturate instead of invoking undefined conversion behaviour.
    if (!(real > -9.2e18))
        return std::numeric_limits<qint64>::min();
    if (!(real < 9.2e18))
        return std::numeric_limits<qint64>::max();
    return qint64(real);
}

bool isWholeNumber(const Json& value)
{
    if (value.is_number_integer())
        return true;
    if (!value.is_number_float())
        return false;
    const double real = value.get<double>();
    // Infinity equals its own truncation, so it has to be ruled out separately.
    return std::isfinite(real) && std::trunc(real) == real;
}

qint64 wholeNumberIn(const Json& value, std::string_view key, qint64 lowest, qint64 highest)
{
    const auto outside = [&] {
        throw JsonTypeError("\"" + std::string(key) + "\" must be a whole number from "
                            + std::to_string(lowest) + " to " + std::to_string(highest) + ", not "
                            + (value.is_number() ? value.dump() : std::string(describe(value))));
    };
    // Has to run before truncatedInteger, which would cut 2.5 to 2 and let it pass the range test.
    if (!isWholeNumber(value))
        outside();
    const qint64 number = truncatedInteger(value);
    // A huge number such as 1e30 arrives here saturated to the largest qint64, so it is refused
    // for any lower highest.
    if (number < lowest || number > highest)
        outside();
    return number;
}

int clampedInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

qint64 requiredInteger(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        missing(key, "a number");
    if (!value->is_number())
        wrongType(key, "a number", *value);
    return truncatedInteger(*value);
}

qint64 integerOr(const Json& object, std::string_view key, qint64 fallback)
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    if (!value->is_number())
        wrongType(key, "a number", *value);
    return truncatedInteger(*value);
}

double requiredReal(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        missing(key, "a number");
    if (!value->is_number())
        wrongType(key, "a number", *value);
    return value->get<double>();
}

QStringList stringListOr(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        return {};
    if (!value->is_array())
        wrongType(key, "a list of texts", *value);
    QStringList list;
    list.reserve(qsizetype(value->size()));
    // Nulls inside the list are refused, although a null member counts as absent: ["a", null]
    // throws. The exception leaves before the return, so callers never receive half a list.
    for (const auto& element : *value) {
        if (!element.is_string())
            throw JsonTypeError("\"" + std::string(key) + "\" must hold only texts, not "
                                + describe(element));
        list.append(toQString(element));
    }
    return list;
}

// The reference points into the object passed in, so that object must outlive it; a temporary
// would leave it dangling.
const Json& requiredList(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        missing(key, "a list");
    if (!value->is_array())
        wrongType(key, "a list", *value);
    return *value;
}

const Json* optionalObject(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (value && !value->is_object())
        wrongType(key, "an object", *value);
    return value;
}

const Json& requiredObject(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    if (!value)
        missing(key, "an object");
    if (!value->is_object())
        wrongType(key, "an object", *value);
    return *value;
}

bool isTrue(const Json& object, std::string_view key)
{
    const Json* value = member(object, key);
    // Never throws: 1, "true", null and an absent key all read as false.
    return value && value->is_boolean() && value->get<bool>();
}

} // namespace quorla::json
