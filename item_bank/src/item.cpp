// SPDX-License-Identifier: GPL-3.0-or-later
#include "item.h"

#include <algorithm>
#include <limits>
#include <string>

namespace quorla {

namespace {

// Converts quiz items between JSON and the structs of item.h. Item::fromJson reads the top-level
// fields and hands prompts, choices, audio, provenance, review and flags to their own fromJson;
// toJson mirrors this on the way out. Top-level keys missing from this table are carried in
// Item::extra, so a round trip keeps them. The table must therefore match what Item reads and
// writes: a name listed here but not handled there is lost, while a handled name left out here is
// also copied into extra.
constexpr std::array<std::string_view, 18> knownKeys{
    "schemaVersion", "id",     "tests",  "level",       "locale", "battery",
    "subtest",       "difficulty", "skills", "directions", "stem", "choices",
    "answer",        "explanation", "assets", "generator", "review", "ai"};

bool isKnownKey(std::string_view key)
{
    for (auto known : knownKeys)
        if (known == key)
            return true;
    return false;
}

std::optional<AudioRef> audioOf(const Json& object)
{
    if (const Json* audio = json::optionalObject(object, "audio"))
        return AudioRef::fromJson(*audio);
    return std::nullopt;
}

// An unset value leaves the key out instead of writing null; a text that is set but empty is still
// written.
void putOptional(Json& out, const char* key, const std::optional<QString>& value)
{
    if (value)
        out[key] = json::fromQString(*value);
}

// Limits the value instead of letting it wrap on narrowing: 3000000000 becomes 2147483647 where
// int has 32 bits.
int clampedInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace

AudioRef AudioRef::fromJson(const Json& object)
{
    json::requireObject(object, "An audio reference");
    return {json::requiredString(object, "path"), json::optionalString(object, "timings")};
}

Json AudioRef::toJson() const
{
    Json out = Json::object();
    out["path"] = json::fromQString(path);
    putOptional(out, "timings", timings);
    return out;
}

const Prompt& Prompt::empty()
{
    static const Prompt prompt;
    return prompt;
}

Prompt Prompt::fromJson(const Json* object)
{
    // Returns a copy of the shared empty prompt, so the caller may change its own.
    if (!object)
        return empty();
    json::requireObject(*object, "A prompt");
    return {json::optionalString(*object, "text"), audioOf(*object)};
}

Json Prompt::toJson() const
{
    Json out = Json::object();
    putOptional(out, "text", text);
    if (audio)
        out["audio"] = audio->toJson();
    return out;
}

Choice Choice::fromJson(const Json& object)
{
    json::requireObject(object, "A choice");
    // The values fill the struct by position and must follow the field order in item.h. text and
    // image have the same type, so swapping them would still compile.
    return {json::requiredString(object, "id"), json::optionalString(object, "text"),
            json::optionalString(object, "image"), audioOf(object)};
}

Json Choice::toJson() const
{
    Json out = Json::object();
    out["id"] = json::fromQString(id);
    putOptional(out, "text", text);
    putOptional(out, "image", image);
    if (audio)
        out["audio"] = audio->toJson();
    return out;
}

Provenance Provenance::fromJson(const Json& object)
{
    json::requireObject(object, "\"generator\"");
    // version and seed are both qint64 and filled by position, so their order matters. Neither is
    // narrowed to int, which keeps large seeds intact.
    return {json::requiredString(object, "id"), json::requiredInteger(object, "version"),
            json::requiredInteger(object, "seed")};
}

Json Provenance::toJson() const
{
    Json out = Json::object();
    out["id"] = json::fromQString(id);
    out["version"] = version;
    out["seed"] = seed;
    return out;
}

const Review& Review::defaultReview()
{
    static const Review review;
    return review;
}

Review Review::fromJson(const Json* object)
{
    if (!object)
        return defaultReview();
    json::requireObject(*object, "\"review\"");
    // Status names must match exactly; a missing, non-text or unknown one, such as "Approved" with
    // a capital, falls back to draft.
    return {enumByName(json::member(*object, "status"), ReviewStatus::draft),
            json::optionalString(*object, "note"), json::optionalString(*object, "at")};
}

Json Review::toJson() const
{
    Json out = Json::object();
    out["status"] = enumName(status);
    putOptional(out, "note", note);
    putOptional(out, "at", at);
    return out;
}

AiFlags AiFlags::fromJson(const Json* object)
{
    if (!object)
        return {};
    json::requireObject(*object, "\"ai\"");
    return {json::isTrue(*object, "text"), json::isTrue(*object, "images"),
            json::isTrue(*object, "audio")};
}

Json AiFlags::toJson() const
{
    Json out = Json::object();
    out["text"] = text;
    out["images"] = images;
    out["audio"] = audio;
    return out;
}

Item Item::fromJson(const Json& object)
{
    json::requireObject(object, "An item");
    Item item;

    // A new Item already holds cogat by default. Without clearing, a document listing only "nnat"
    // would end up with both.
    item.tests.clear();
    if (const Json* tests = json::member(object, "tests")) {
        if (!tests->is_array())
            throw JsonTypeError(std::string("\"tests\" must be a list, not ") + json::describe(*tests));
        // An unknown or non-text entry becomes cogat rather than being dropped, so the list keeps
        // its length. An empty list leaves the item with no tests; only a missing key brings the
        // default.
        for (const auto& name : *tests)
            item.tests.append(enumByName(&name, TestId::cogat));
    } else {
        item.tests.append(TestId::cogat);
    }

    item.schemaVersion = clampedInt(json::integerOr(object, "schemaVersion", 1));
    item.difficulty = clampedInt(json::integerOr(object, "difficulty", 3));
    item.id = json::requiredString(object, "id");
    item.level = json::requiredString(object, "level");
    item.subtest = json::requiredString(object, "subtest");
    item.answer = json::requiredString(object, "answer");
    item.locale = json::stringOr(object, "locale", QStringLiteral("en-US"));
    item.battery = enumByName(json::member(object, "battery"), Battery::nonverbal);
    item.skills = json::stringListOr(object, "skills");
    item.assets = json::stringListOr(object, "assets");
    item.directions = Prompt::fromJson(json::optionalObject(object, "directions"));
    item.stem = Prompt::fromJson(json::optionalObject(object, "stem"));
    item.explanation = Prompt::fromJson(json::optionalObject(object, "explanation"));

    const Json& choices = json::requiredList(object, "choices");
    item.choices.reserve(qsizetype(choices.size()));
    for (const auto& choice : choices) {
        // Choice::fromJson also demands an object, but checking here lets the error name the
        // "choices" list.
        if (!choice.is_object())
            throw JsonTypeError(std::string("\"choices\" must hold only objects, not ")
                                + json::describe(choice));
        item.choices.append(Choice::fromJson(choice));
    }

    if (const Json* generator = json::optionalObject(object, "generator"))
        item.generator = Provenance::fromJson(*generator);
    item.review = Review::fromJson(json::optionalObject(object, "review"));
    item.ai = AiFlags::fromJson(json::optionalObject(object, "ai"));

    // Runs over the whole document and copies what the table does not name, so content this code
    // does not interpret still reaches toJson.
    for (const auto& [key, value] : object.items())
        if (!isKnownKey(key))
            item.extra[key] = value;
    return item;
}

Json Item::toJson() const
{
    // Starting from extra puts the unknown keys first; the assignments below replace any entry of
    // the same name. Since extra is a public field, a value that is not an object is ignored and
    // the output starts empty.
    Json out = extra.is_object() ? extra : Json::object();
    out["schemaVersion"] = schemaVersion;
    out["id"] = json::fromQString(id);
    Json testNames = Json::array();
    for (auto test : tests)
        testNames.push_back(enumName(test));
    out["tests"] = std::move(testNames);
    out["level"] = json::fromQString(level);
    out["locale"] = json::fromQString(locale);
    out["battery"] = enumName(battery);
    out["subtest"] = json::fromQString(subtest);
    out["difficulty"] = difficulty;
    out["skills"] = json::fromQStringList(skills);
    // Empty directions are left out, so a document with "directions": {} loses that key on a round
    // trip. The stem and explanation are written even when empty.
    if (!directions.isEmpty())
        out["directions"] = directions.toJson();
    out["stem"] = stem.toJson();
    Json choiceList = Json::array();
    for (const auto& choice : choices)
        choiceList.push_back(choice.toJson());
    out["choices"] = std::move(choiceList);
    out["answer"] = json::fromQString(answer);
    out["explanation"] = explanation.toJson();
    out["assets"] = json::fromQStringList(assets);
    // Written only when set, so an item without provenance gains no "generator" key. Review and
    // flags are written regardless, which makes their defaults explicit in the output.
    if (generator)
        out["generator"] = generator->toJson();
    out["review"] = review.toJson();
    out["ai"] = ai.toJson();
    return out;
}

// The result points into this item's extra, so it must not be used after extra changes or the item
// is gone.
const Json* Item::layout() const
{
    return json::optionalObject(extra, "layout");
}

} // namespace quorla
