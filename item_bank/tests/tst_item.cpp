// SPDX-License-Identifier: GPL-3.0-or-later
#include "item.h"

#include <QFile>
#include <QTest>

#include <limits>

using namespace quorla;

namespace {

// Checks how an Item is read from JSON and written back, and the json helpers beneath it: decoding
// limits, integer conversion and range checks. Most item tests start from the small valid object
// built here and let patched() alter it, so a failing row points at the member that was changed;
// the document with unknown keys comes from readFixture(). Lenient rows compare the JSON written
// back, strict rows expect a JsonTypeError naming the member, and decoding rows expect a
// JsonSyntaxError. The test class has no fields, so its tests do not depend on their order.
Json minimal()
{
    // Keep this to members that have no default. The strict rows that remove id, level, choices or
    // answer rely on each being needed, and minimalObjectTakesDefaults() relies on the others
    // being absent. The level is a text even when it looks like a number.
    return Json::parse(R"({"id": "x1", "level": "7", "subtest": "number_series",
                           "choices": [{"id": "A"}, {"id": "B"}], "answer": "A"})");
}

// The minimal item with the members of `patch` set (a null member in the patch removes the key).
Json patched(const char* patch)
{
    Json object = minimal();
    const Json changes = Json::parse(patch);
    // Merging goes one level deep: a patch of {"review": {"note": "n"}} replaces the whole review
    // object. A null further inside, as in {"stem": {"audio": null}}, is no removal and reaches
    // the reader as null.
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            object.erase(key);
        else
            object[key] = value;
    }
    return object;
}

Json readFixture(const QString& name)
{
    // QUORLA_ITEM_FIXTURES has to be a string literal set by the build, because it is joined to
    // "/" at compile time.
    QFile file(QStringLiteral(QUORLA_ITEM_FIXTURES "/") + name);
    // qFatal() ends the whole run instead of failing one test, as there is no Json to return
    // without the file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return Json::parse(file.readAll().toStdString());
}

} // namespace

// Qt Test runs the private slots as tests. A slot named x_data() fills a table, and x() then runs
// once for each row. QFETCH finds a column by its name at run time, so the name and type given
// there must match the addColumn() call.
class TestItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void minimalObjectTakesDefaults()
    {
        const Item item = Item::fromJson(minimal());
        QCOMPARE(item.schemaVersion, 1);
        QCOMPARE(item.tests, QList<TestId>{TestId::cogat});
        QCOMPARE(item.locale, QStringLiteral("en-US"));
        QCOMPARE(item.battery, Battery::nonverbal);
        QCOMPARE(item.difficulty, 3);
        QVERIFY(item.skills.isEmpty());
        QVERIFY(item.assets.isEmpty());
        QVERIFY(item.directions.isEmpty());
        QVERIFY(item.stem.isEmpty());
        QVERIFY(item.explanation.isEmpty());
        QVERIFY(!item.generator);
        // The first check ties the item to defaultReview(), the second pins the value itself;
        // without it, a change of the default status would go unnoticed.
        QCOMPARE(item.review, Review::defaultReview());
        QCOMPARE(item.review.status, ReviewStatus::draft);
        QVERIFY(!item.ai.text && !item.ai.images && !item.ai.audio);
        // All five keys of the minimal object are known members, so none is left over for extra.
        QVERIFY(item.extra.empty());
        QCOMPARE(item.choices.size(), 2);
        QCOMPARE(item.answer, QStringLiteral("A"));
    }

    // Lenient reading: the value written back shows what was read.
    void lenientMembers_data()
    {
        // `key` is the member looked up in the output and `written` its compact JSON text. An
        // empty `written` means that the key must not be written at all.
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // The list keeps its length and its duplicates: "NNAT" fails on case and 7 is no text, so
        // each becomes cogat in its own place.
        QTest::newRow("unknown test names become cogat")
            << R"({"tests": ["olsat", "NNAT", 7]})" << "tests" << R"(["olsat","cogat","cogat"])";
        QTest::newRow("null tests") << R"({"tests": null})" << "tests" << R"(["cogat"])";
        // An empty list is a value of its own; the cogat default is for a missing one.
        QTest::newRow("empty tests stay empty") << R"({"tests": []})" << "tests" << "[]";
        QTest::newRow("battery is case-sensitive")
            << R"({"battery": "Verbal"})" << "battery" << R"("nonverbal")";
        QTest::newRow("battery not a text") << R"({"battery": 2})" << "battery" << R"("nonverbal")";
        QTest::newRow("battery by name") << R"({"battery": "quantitative"})" << "battery"
                                         << R"("quantitative")";
        QTest::newRow("difficulty truncates") << R"({"difficulty": 4.7})" << "difficulty" << "4";
        // Rounding down would give -2. The row also shows that a negative difficulty is not raised
        // to zero.
        QTest::newRow("negative difficulty truncates toward zero")
            << R"({"difficulty": -1.5})" << "difficulty" << "-1";
        QTest::newRow("schema version 2.0") << R"({"schemaVersion": 2.0})" << "schemaVersion" << "2";
        // The text "true" and the number 1 both count as false. The output order is fixed as text,
        // images, audio, although the patch gives audio before images.
        QTest::newRow("ai flags only true when true")
            << R"({"ai": {"text": "true", "audio": true, "images": 1}})" << "ai"
            << R"({"text":false,"images":false,"audio":true})";
        // Only the status falls back; the note beside it survives.
        QTest::newRow("unknown review status") << R"({"review": {"status": "pending", "note": "n"}})"
                                               << "review" << R"({"status":"draft","note":"n"})";
        QTest::newRow("generator null is absent") << R"({"generator": null})" << "generator" << "";
        QTest::newRow("generator numbers truncate")
            << R"({"generator": {"id": "g", "version": 2.9, "seed": 7.1}})" << "generator"
            << R"({"id":"g","version":2,"seed":7})";
        QTest::newRow("null prompt is empty") << R"({"stem": null})" << "stem" << "{}";
        QTest::newRow("prompt audio null") << R"({"stem": {"text": "t", "audio": null}})" << "stem"
                                           << R"({"text":"t"})";
        // This differs from stem, which is written as {} when it is empty.
        QTest::newRow("directions without text or audio are not written")
            << R"({"directions": {}})" << "directions" << "";
    }

    void lenientMembers()
    {
        QFETCH(QString, patch);
        QFETCH(QString, key);
        QFETCH(QString, written);

        // qPrintable() points into a temporary that lives until the end of this statement.
        // patched() has parsed the text by then; storing the pointer in a variable first would
        // leave it dangling.
        const Json out = Item::fromJson(patched(qPrintable(patch))).toJson();
        const std::string k = key.toStdString();
        if (written.isEmpty()) {
            QVERIFY2(!out.contains(k), out.dump().c_str());
        } else {
            // This must come before out[k], since reading a missing key of a const Json is
            // undefined.
            QVERIFY2(out.contains(k), out.dump().c_str());
            // Comparing text makes key order and number form count: a difficulty written as 4.0
            // would not match "4".
            QCOMPARE(QString::fromStdString(out[k].dump()), written);
        }
    }

    // Strict reading: every broken member fails the whole item, and the message names it.
    void strictMembers_data()
    {
        // `named` holds the member's name with its quotes, as it must appear in the error message.
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("named");

        QTest::newRow("id missing") << R"({"id": null})" << "\"id\"";
        QTest::newRow("id a number") << R"({"id": 5})" << "\"id\"";
        QTest::newRow("level missing") << R"({"level": null})" << "\"level\"";
        QTest::newRow("subtest a list") << R"({"subtest": []})" << "\"subtest\"";
        QTest::newRow("answer missing") << R"({"answer": null})" << "\"answer\"";
        QTest::newRow("choices missing") << R"({"choices": null})" << "\"choices\"";
        QTest::newRow("choices an object") << R"({"choices": {"id": "A"}})" << "\"choices\"";
        // An entry that is no object has no key of its own, so the message names the list. In the
        // next row the entry is an object, and the message names the key missing inside it.
        QTest::newRow("choice not an object") << R"({"choices": ["A"]})" << "\"choices\"";
        QTest::newRow("choice without id") << R"({"choices": [{"text": "a"}]})" << "\"id\"";
        QTest::newRow("choice image a number") << R"({"choices": [{"id": "A", "image": 3}]})"
                                               << "\"image\"";
        QTest::newRow("audio without path")
            << R"({"stem": {"text": "t", "audio": {"timings": "1"}}})" << "\"path\"";
        QTest::newRow("audio not an object") << R"({"stem": {"audio": "a.mp3"}})" << "\"audio\"";
        // A missing generator is allowed, but once there is one, its id, version and seed are all
        // needed.
        QTest::newRow("generator without seed") << R"({"generator": {"id": "g", "version": 1}})"
                                                << "\"seed\"";
        QTest::newRow("generator without version") << R"({"generator": {"id": "g", "seed": 1}})"
                                                   << "\"version\"";
        QTest::newRow("generator without id") << R"({"generator": {"version": 1, "seed": 1}})"
                                              << "\"id\"";
        QTest::newRow("generator a text") << R"({"generator": "g"})" << "\"generator\"";
        QTest::newRow("locale a number") << R"({"locale": 5})" << "\"locale\"";
        QTest::newRow("skills a text") << R"({"skills": "x"})" << "\"skills\"";
        QTest::newRow("number inside skills") << R"({"skills": ["a", 1]})" << "\"skills\"";
        QTest::newRow("null inside assets") << R"({"assets": [null]})" << "\"assets\"";
        QTest::newRow("directions a text") << R"({"directions": "Listen"})" << "\"directions\"";
        QTest::newRow("stem text a number") << R"({"stem": {"text": 1}})" << "\"text\"";
        // Leniency covers the value, not the kind: 4.7 is cut to 4, but the text "3" is not
        // converted.
        QTest::newRow("difficulty a text") << R"({"difficulty": "3"})" << "\"difficulty\"";
        // Unknown names inside the list become cogat, yet the list itself must be a list.
        QTest::newRow("tests a text") << R"({"tests": "cogat"})" << "\"tests\"";
        QTest::newRow("review a list") << R"({"review": []})" << "\"review\"";
        QTest::newRow("review note a number") << R"({"review": {"note": 1}})" << "\"note\"";
        QTest::newRow("ai a boolean") << R"({"ai": true})" << "\"ai\"";
    }

    void strictMembers()
    {
        QFETCH(QString, patch);
        QFETCH(QString, named);
        try {
            (void)Item::fromJson(patched(qPrintable(patch)));
            // QFAIL records the failure and returns, without throwing. An exception of another
            // type is not caught below and fails the test too.
            QFAIL("the item was read");
        } catch (const JsonTypeError& error) {
            // Only the member's name is looked for, so the rest of the message can be reworded
            // freely.
            QVERIFY2(QString::fromUtf8(error.what()).contains(named), error.what());
        }
    }

    void decodingOutsideDocuments_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");

        const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
        QTest::newRow("deep lists") << deep << QStringLiteral("nested more than 100 levels");
        // 101 levels is one more than allowed; together with the 100 accepted in
        // decodingKeepsWhatIsDeepEnoughAndBracketsInTexts() this fixes the limit exactly.
        QTest::newRow("deep objects")
            << QByteArray("{\"a\":").repeated(101) + "1" + QByteArray(101, '}')
            << QStringLiteral("nested more than 100 levels");
        // The syntax already breaks at the fifth byte, where a second brace stands in place of a
        // key, only three levels deep. The nesting message is still expected, so depth has to be
        // judged over the whole text before a syntax error is reported.
        QTest::newRow("deep inside a damaged tail")
            << QByteArray("[1,") + QByteArray(50'000, '{') << QStringLiteral("nested more than 100 levels");
        // The largest double is about 1.8e308, so this number is refused instead of becoming
        // infinity.
        QTest::newRow("number beyond a double") << QByteArray(R"({"ms": 1e999})")
                                                << QStringLiteral("number too large");
        // The expected text stops before the number, so the exact byte position is left open.
        QTest::newRow("not JSON") << QByteArray("{\"a\": }") << QStringLiteral("not valid JSON (at byte");
        // The byte 0xff cannot occur in valid UTF-8.
        QTest::newRow("broken UTF-8 in a text") << QByteArray("[\"\xff\"]") << QStringLiteral("not valid JSON");
    }

    void decodingOutsideDocuments()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        try {
            (void)json::parse(text);
            QFAIL("decoded");
        } catch (const JsonSyntaxError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(problem), error.what());
        }
    }

    void decodingKeepsWhatIsDeepEnoughAndBracketsInTexts()
    {
        const QByteArray deepest = QByteArray(100, '[') + QByteArray(100, ']');
        // The size is that of the outermost list, which holds one entry: the next list.
        QCOMPARE(json::parse(deepest).size(), std::size_t(1));
        // Brackets and escaped quotes inside texts are not nesting.
        const Json texts = json::parse(QByteArray("[\"") + QByteArray(500, '[') + "\\\"{\"]");
        // 500 brackets, one quote and one brace make 502; the backslash is only the escape and is
        // not part of the value.
        QCOMPARE(texts[0].get<std::string>().size(), std::size_t(502));
    }

    void integersSaturateAndWholeNumbersMayBeWrittenAsReals_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("whole");
        // 2^64 - 1 does not fit a qint64 and is held at 9223372036854775807 instead of wrapping to
        // -1.
        QTest::newRow("largest unsigned") << QByteArray("18446744073709551615")
                                          << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("smallest signed") << QByteArray("-9223372036854775808")
                                         << std::numeric_limits<qint64>::min() << true;
        QTest::newRow("one written as a real") << QByteArray("1.0") << qint64(1) << true;
        // `whole` is about the parsed number, not the saturated result: 1e300 has no fraction.
        // Converting such a double straight to qint64 is undefined in C++, so the limit has to be
        // applied before the cast.
        QTest::newRow("huge real") << QByteArray("1e300") << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("fraction") << QByteArray("12.5") << qint64(12) << false;
        QTest::newRow("negative fraction") << QByteArray("-1.5") << qint64(-1) << false;
    }

    void integersSaturateAndWholeNumbersMayBeWrittenAsReals()
    {
        QFETCH(QByteArray, number);
        QFETCH(qint64, value);
        QFETCH(bool, whole);
        const Json parsed = json::parse(number);
        QCOMPARE(json::truncatedInteger(parsed), value);
        QCOMPARE(json::isWholeNumber(parsed), whole);
    }

    void wholeNumbersOutsideTheirRangeAreRefused()
    {
        QCOMPARE(json::wholeNumberIn(json::parse(QByteArray("7")), "n", 0, 10), qint64(7));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)json::wholeNumberIn(json::parse(QByteArray("-1")), "n", 0, 10));
        // Saturation does not let this through: the number becomes the largest qint64, which is
        // still above 10.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 (void)json::wholeNumberIn(json::parse(QByteArray("18446744073709551615")), "n", 0, 10));
        // 2.5 lies between the limits, but here a fraction is an error, whereas truncatedInteger()
        // would give 2.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)json::wholeNumberIn(json::parse(QByteArray("2.5")), "n", 0, 10));
    }

    void notAnObjectFails()
    {
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Item::fromJson(Json::array()));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Item::fromJson(Json("item")));
    }

    void unknownKeysKeepTheirPlaceAndValue()
    {
        const Item item = Item::fromJson(readFixture(QStringLiteral("item_with_unknown_keys.json")));
        QStringList extraKeys;
        for (const auto& [key, value] : item.extra.items())
            extraKeys.append(QString::fromStdString(key));
        // The expected order is not alphabetical, so a Json type that sorts its keys would fail
        // here. layout is among them: it stays in extra although Item has a layout() method.
        QCOMPARE(extraKeys, (QStringList{"notes", "layout", "solution"}));
        // The seed is above 4294967295, so it shows that 32 bits are not enough.
        QCOMPARE(item.generator->seed, 12345678901LL);

        const Json golden = readFixture(QStringLiteral("item_with_unknown_keys.golden.json"));
        // Both sides are dumped the same way, so white space in the golden file does not matter,
        // but the order of its keys does.
        QCOMPARE(QString::fromStdString(item.toJson().dump(1)),
                 QString::fromStdString(golden.dump(1)));
    }

    void alwaysWrittenMembers()
    {
        const Json out = Item::fromJson(minimal()).toJson();
        QStringList keys;
        for (const auto& [key, value] : out.items())
            keys.append(QString::fromStdString(key));
        // The order is part of the check. generator and directions are missing because the minimal
        // item has neither.
        QCOMPARE(keys, (QStringList{"schemaVersion", "id", "tests", "level", "locale", "battery",
                                    "subtest", "difficulty", "skills", "stem", "choices", "answer",
                                    "explanation", "assets", "review", "ai"}));
        QCOMPARE(out["review"].dump(), std::string(R"({"status":"draft"})"));
        QCOMPARE(out["stem"].dump(), std::string("{}"));
    }

    void readingWhatWasWrittenGivesTheSameItem_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("every member") << "item_with_unknown_keys.json";
        // An empty name selects minimal() instead of a file.
        QTest::newRow("defaults") << "";
    }

    void readingWhatWasWrittenGivesTheSameItem()
    {
        QFETCH(QString, fixture);
        const Item item = Item::fromJson(fixture.isEmpty() ? minimal() : readFixture(fixture));
        const Item again = Item::fromJson(item.toJson());
        QCOMPARE(again, item);
        QCOMPARE(again.toJson().dump(), item.toJson().dump());
    }

    void layoutMustBeAnObject()
    {
        QVERIFY(!Item::fromJson(minimal()).layout());
        // Reading succeeds even with a text as layout, since the value is only stored; the error
        // comes when layout() is called.
        const Item item = Item::fromJson(patched(R"({"layout": "row"})"));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)item.layout());
    }

    void enumNamesRoundTrip()
    {
        // Names match exactly, including case. An unknown one gives an empty optional, and the
        // choice of a fallback is left to the caller.
        QCOMPARE(enumFromName<TestId>(QStringLiteral("nnat")), std::optional(TestId::nnat));
        QCOMPARE(enumFromName<TestId>(QStringLiteral("Nnat")), std::nullopt);
        QCOMPARE(enumQName(Battery::quantitative), QStringLiteral("quantitative"));
    }
};

// No application object is created, so nothing tested here may need an event loop. The .moc file
// included below holds the code for Q_OBJECT and must come after the class.
QTEST_APPLESS_MAIN(TestItem)
#include "tst_item.moc"
