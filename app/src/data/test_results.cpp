// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_results.h"

namespace quorla {

namespace {

/** Question counts of one section; far above any test, far below where sums overflow. */
constexpr qint64 mostQuestions = 1'000'000;
/** A year in milliseconds. */
constexpr qint64 longestTime = 366LL * 24 * 3600 * 1000;

// Checks the JSON type before the range, so a number written as 3.0, which parses as floating
// point, is refused rather than converted. The key serves to name the value in the error.
qint64 strictInteger(const Json& value, std::string_view key, qint64 highest)
{
    if (!value.is_number_integer())
        throw JsonTypeError("\"" + std::string(key) + "\" must hold whole numbers, not "
                            + json::describe(value));
    return json::wholeNumberIn(value, key, 0, highest);
}

} // namespace

QString label(TestKind kind)
{
    switch (kind) {
    case TestKind::mini: return QStringLiteral("Mini test");
    case TestKind::verbal: return QStringLiteral("Verbal test");
    case TestKind::quantitative: return QStringLiteral("Quantitative test");
    case TestKind::nonverbal: return QStringLiteral("Non-verbal test");
    case TestKind::full: return QStringLiteral("Full-length test");
    }
    // Reached only by a value outside the enumerators, as the switch has no default; that lets
    // compilers warn when a new kind is left without a case.
    return {};
}

QString blurb(TestKind kind)
{
    switch (kind) {
    case TestKind::mini: return QStringLiteral("A few questions from every section");
    case TestKind::verbal: return QStringLiteral("The verbal sections, like the real test");
    case TestKind::quantitative:
        return QStringLiteral("The quantitative sections, like the real test");
    case TestKind::nonverbal: return QStringLiteral("The non-verbal sections, like the real test");
    case TestKind::full: return QStringLiteral("Every section at the real test's length and time");
    }
    return {};
}

// Mini and full tests draw on every section, so they belong to no single battery; the other kinds
// use their own enum name.
std::optional<QString> battery(TestKind kind)
{
    if (kind == TestKind::mini || kind == TestKind::full)
        return std::nullopt;
    return enumQName(kind);
}

// Builds the result field by field and throws at the first value of the wrong shape, so a caller
// never receives a half-read result.
TestResult TestResult::fromJson(const Json& object)
{
    json::requireObject(object, "A test result");
    TestResult result;
    result.id = json::requiredString(object, "id");
    result.childId = json::requiredString(object, "child_id");
    result.pack = json::requiredString(object, "pack");
    result.kind = enumByName(json::member(object, "kind"), TestKind::mini);
    result.at = requiredDateTime(object, "at");
    for (const auto& [key, value] : json::requiredObject(object, "sections").items()) {
        const std::string name = "sections." + key;
        // Must come before value[0] and value[1], because indexing a constant JSON array past its
        // end is undefined. A section holding [7] stops here, while [7, 10] is read as 7 right of
        // 10.
        if (!value.is_array() || value.size() < 2)
            throw JsonTypeError("\"" + name + "\" must be a list of two whole numbers, not "
                                + json::describe(value));
        result.sections.append({QString::fromStdString(key), strictInteger(value[0], name, mostQuestions),
                                strictInteger(value[1], name, mostQuestions)});
    }
    // "ms" and "timed" may be absent, in which case the member's default stays; when present, they
    // must have the right type.
    if (const Json* ms = json::member(object, "ms"))
        result.ms = strictInteger(*ms, "ms", longestTime);
    if (const Json* timed = json::member(object, "timed")) {
        if (!timed->is_boolean())
            throw JsonTypeError(std::string("\"timed\" must be a boolean, not ")
                                + json::describe(*timed));
        result.timed = timed->get<bool>();
    }
    return result;
}

// Writes the same keys that fromJson reads, so the two must change together.
Json TestResult::toJson() const
{
    Json object = Json::object();
    object["id"] = json::fromQString(id);
    object["child_id"] = json::fromQString(childId);
    object["pack"] = json::fromQString(pack);
    object["kind"] = std::string(enumName(kind));
    object["at"] = dateTimeText(at);
    // Starts as an object so that a result without sections is stored as {} and not as null.
    Json scores = Json::object();
    for (const auto& section : sections)
        scores[section.key.toStdString()] = Json::array({section.right, section.total});
    // Moved because scores is not used again.
    object["sections"] = std::move(scores);
    object["ms"] = ms;
    object["timed"] = timed;
    return object;
}

// Sums over all sections, giving 0 when there are none: sections of 7 of 10 and 5 of 8 make 12
// here and 18 in total().
qint64 TestResult::right() const
{
    qint64 sum = 0;
    for (const auto& section : sections)
        sum += section.right;
    return sum;
}

// Can be 0, so check it before dividing by it for a percentage.
qint64 TestResult::total() const
{
    qint64 sum = 0;
    for (const auto& section : sections)
        sum += section.total;
    return sum;
}

} // namespace quorla
