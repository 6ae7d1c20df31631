// SPDX-License-Identifier: GPL-3.0-or-later
#include "models.h"
#include "test_results.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace quorla;

namespace {

// Builds a test document by applying the top-level members of patch to base. The string "<remove>"
// erases a key, while any other value, null included, replaces or adds it, so {"ms": "<remove>"}
// tests a missing member and {"ms": null} a present but null one. The change is shallow: a patch
// of {"sections": {"a": [1]}} replaces the whole sections object instead of adding to it.
Json patched(const char* base, const char* patch)
{
    Json object = Json::parse(base);
    const Json changes = Json::parse(patch);
    for (const auto& [key, value] : changes.items()) {
        if (value.is_string() && value == "<remove>")
            object.erase(key);
        else
            object[key] = value;
    }
    return object;
}

// A valid profile without the optional photo and test_date. The members of these three base
// documents stand in the order toJson writes them, which the exact text comparisons below rely on.
const char* const profileJson = R"({"id": "c1", "nickname": "Sam", "avatar": "owl", "grade": "2",
    "test": "cogat", "created_at": "2025-03-01T17:04:05.123Z"})";
const char* const attemptJson = R"({"id": "a1", "child_id": "c1", "pack": "cogat-7", "item_id": "i1",
    "section": "verbal_analogies", "chosen": "B", "correct": true, "ms": 1234,
    "answered_at": "2025-03-01T17:04:05.123Z"})";
// Each section holds the right answers followed by the questions asked, so the totals are 3 + 1 =
// 4 right out of 4 + 4 = 8.
const char* const testJson = R"({"id": "t1", "child_id": "c1", "pack": "cogat-7", "kind": "verbal",
    "at": "2025-03-01T17:04:05.123Z", "sections": {"verbal_analogies": [3, 4],
    "number_series": [1, 4]}, "ms": 60000, "timed": true})";

// Converts to UTC so that expected values have one form. Text that can't be parsed would give an
// invalid QDateTime, not an error, so the rows must pass well-formed text.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot named without that ending. The tests share no changing state: each starts from the constant
// documents above or builds its own record, so they can run alone or in any order.
class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void profileWithoutOptionalFieldsLeavesTheirKeysOut()
    {
        const ChildProfile profile = ChildProfile::fromJson(Json::parse(profileJson));
        QVERIFY(!profile.photo);
        QVERIFY(!profile.testDate);
        // Comparing the whole text pins the key order and shows that absent optional members are
        // left out, not written as null.
        QCOMPARE(profile.toJson().dump(),
                 R"({"id":"c1","nickname":"Sam","avatar":"owl","grade":"2","test":"cogat",)"
                 R"("created_at":"2025-03-01T17:04:05.123Z"})");
        QCOMPARE(ChildProfile::fromJson(profile.toJson()), profile);
    }

    void fullProfileKeepsKeyOrderAndReadsBackEqual()
    {
        ChildProfile profile;
        profile.id = newId();
        profile.nickname = QStringLiteral("Zoë");
        profile.avatar = QStringLiteral("fox");
        profile.photo = QStringLiteral("AAAA");
        profile.grade = QStringLiteral("K");
        profile.test = QStringLiteral("nnat");
        // Entered late in the evening: only the calendar day is kept.
        profile.testDate = QDateTime(QDate(2026, 3, 5), QTime(23, 30)).date();
        // No time zone is given, so this is local time. toJson has to turn it into UTC, which the
        // checks below rely on.
        profile.createdAt = QDateTime(QDate(2026, 1, 2), QTime(8, 15, 30, 250));

        const Json json = profile.toJson();
        std::vector<std::string> keys;
        for (const auto& [key, value] : json.items())
            keys.push_back(key);
        // The order differs from the alphabetical one, which would put avatar first, so this fails
        // if the JSON type sorts its keys.
        QCOMPARE(keys, (std::vector<std::string>{"id", "nickname", "avatar", "photo", "grade",
                                                 "test", "test_date", "created_at"}));
        QCOMPARE(json["test_date"].get<std::string>(), std::string("2026-03-05"));
        // Only the milliseconds and the Z are checked, because the hour written depends on the
        // time zone of the machine running the test.
        QVERIFY(json["created_at"].get<std::string>().ends_with(".250Z"));

        const ChildProfile back = ChildProfile::fromJson(json);
        QCOMPARE(back, profile);
        // QDateTime equality compares instants, so the comparison above would also pass for a
        // value left in local time. This check tells the two apart.
        QCOMPARE(back.createdAt.timeSpec(), Qt::UTC);
        // Changing the nickname must leave the identity and the creation time of the profile
        // alone.
        QCOMPARE(back.copyWith(QStringLiteral("Zed")).createdAt, profile.createdAt);
        QCOMPARE(back.copyWith(QStringLiteral("Zed")).id, profile.id);
    }

    // Null is accepted only where a member may be absent; a null nickname is refused in
    // badDocumentsAreRejected.
    void nullOptionalMembersMeanAbsent()
    {
        const auto profile = ChildProfile::fromJson(
            patched(profileJson, R"({"photo": null, "test_date": null})"));
        QVERIFY(!profile.photo);
        QVERIFY(!profile.testDate);
    }

    void datesAcceptIsoVariants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("milliseconds") << "2025-03-01T17:04:05.123Z" << utc("2025-03-01T17:04:05.123Z");
        // The extra digits are dropped to fit millisecond precision. Cutting and rounding .123456
        // both give .123, so this row doesn't tell them apart.
        QTest::newRow("microseconds") << "2025-03-01T17:04:05.123456Z"
                                      << utc("2025-03-01T17:04:05.123Z");
        QTest::newRow("no fraction") << "2025-03-01T17:04:05Z" << utc("2025-03-01T17:04:05.000Z");
        // 12:04:05 at five hours behind UTC is 17:04:05 UTC.
        QTest::newRow("offset") << "2025-03-01T12:04:05-05:00" << utc("2025-03-01T17:04:05.000Z");
        // The expected value is built from local time too, so the row holds in whatever time zone
        // the test runs.
        QTest::newRow("local without zone")
            << "2025-03-01T17:04:05" << QDateTime(QDate(2025, 3, 1), QTime(17, 4, 5)).toUTC();
    }

    void datesAcceptIsoVariants()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        Json json = Json::parse(attemptJson);
        json["answered_at"] = text.toStdString();
        const Attempt attempt = Attempt::fromJson(json);
        QCOMPARE(attempt.answeredAt, expected);
        QCOMPARE(attempt.answeredAt.timeSpec(), Qt::UTC);
    }

    // Every row expects the day as written, whatever its zone. Converting first would shift it:
    // midnight UTC on 5 March is still 4 March in New York, and 23:00+09:00 is 14:00 UTC, already
    // 6 March in a zone eleven hours ahead.
    void testDateReadsAsLocalDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << "2026-03-05";
        QTest::newRow("local midnight") << "2026-03-05T00:00:00.000";
        QTest::newRow("UTC midnight") << "2026-03-05T00:00:00Z";
        QTest::newRow("late with offset") << "2026-03-05T23:00:00+09:00";
    }

    void testDateReadsAsLocalDay()
    {
        QFETCH(QString, text);
        Json json = Json::parse(profileJson);
        json["test_date"] = text.toStdString();
        QCOMPARE(ChildProfile::fromJson(json).testDate, QDate(2026, 3, 5));
    }

    // record picks the reader, patch breaks one member of that reader's valid document, and key is
    // the name the error must quote. For a fault inside a section the key is a path such as
    // sections.a.
    void badDocumentsAreRejected_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("key");

        QTest::newRow("profile without id") << "profile" << R"({"id": "<remove>"})" << "id";
        QTest::newRow("profile null nickname") << "profile" << R"({"nickname": null})" << "nickname";
        QTest::newRow("profile numeric grade") << "profile" << R"({"grade": 2})" << "grade";
        QTest::newRow("profile photo not text") << "profile" << R"({"photo": 1})" << "photo";
        QTest::newRow("profile bad created_at") << "profile" << R"({"created_at": "yesterday"})"
                                                << "created_at";
        QTest::newRow("profile bad test_date") << "profile" << R"({"test_date": "2026-13-40"})"
                                               << "test_date";
        QTest::newRow("attempt without ms") << "attempt" << R"({"ms": "<remove>"})" << "ms";
        QTest::newRow("attempt ms as text") << "attempt" << R"({"ms": "12"})" << "ms";
        QTest::newRow("attempt correct as text") << "attempt" << R"({"correct": "true"})"
                                                 << "correct";
        QTest::newRow("attempt correct as number") << "attempt" << R"({"correct": 1})" << "correct";
        QTest::newRow("attempt without chosen") << "attempt" << R"({"chosen": "<remove>"})"
                                                << "chosen";
        QTest::newRow("attempt date not text") << "attempt" << R"({"answered_at": 5})"
                                               << "answered_at";
        QTest::newRow("test without sections") << "test" << R"({"sections": "<remove>"})"
                                               << "sections";
        QTest::newRow("test sections list") << "test" << R"({"sections": [[1, 2]]})" << "sections";
        QTest::newRow("test section of one") << "test" << R"({"sections": {"a": [1]}})" << "sections.a";
        QTest::newRow("test section with text") << "test" << R"({"sections": {"a": [1, "2"]}})"
                                                << "sections.a";
        // Counts must be whole numbers, unlike ms, where a fraction is accepted and cut off.
        QTest::newRow("test section with real") << "test" << R"({"sections": {"a": [1.5, 2]}})"
                                                << "sections.a";
        QTest::newRow("test ms as text") << "test" << R"({"ms": "9"})" << "ms";
        QTest::newRow("test timed as number") << "test" << R"({"timed": 1})" << "timed";
        QTest::newRow("test without at") << "test" << R"({"at": "<remove>"})" << "at";
        // Values that wrap when an unsigned 64-bit number is read as signed, and counts that
        // cannot be counts.
        QTest::newRow("attempt ms wrapped") << "attempt" << R"({"ms": 18446744073709551615})" << "ms";
        QTest::newRow("attempt ms negative") << "attempt" << R"({"ms": -1})" << "ms";
        // 3.2e12 ms is about 101 years. The row fails for its size and not for being a real
        // number, since 1234.9 is accepted in attemptRoundTripsInKeyOrder.
        QTest::newRow("attempt ms of a century") << "attempt" << R"({"ms": 3.2e12})" << "ms";
        QTest::newRow("test section count wrapped") << "test"
                                                    << R"({"sections": {"a": [1, 18446744073709551615]}})"
                                                    << "sections.a";
        QTest::newRow("test section count negative") << "test" << R"({"sections": {"a": [-1, 4]}})"
                                                     << "sections.a";
        QTest::newRow("test ms negative") << "test" << R"({"ms": -5})" << "ms";
    }

    void badDocumentsAreRejected()
    {
        QFETCH(QString, record);
        QFETCH(QString, patch);
        QFETCH(QString, key);
        const QByteArray change = patch.toUtf8();
        try {
            if (record == QLatin1String("profile"))
                (void)ChildProfile::fromJson(patched(profileJson, change.constData()));
            else if (record == QLatin1String("attempt"))
                (void)Attempt::fromJson(patched(attemptJson, change.constData()));
            else
                (void)TestResult::fromJson(patched(testJson, change.constData()));
            // Reached only when the reader returned normally. An exception of another type isn't
            // caught below, so it fails the test too.
            QFAIL("the document was accepted");
        } catch (const JsonTypeError& error) {
            // The quotes around the key keep a short name from matching inside a longer one: "id"
            // isn't found in "child_id", nor "sections" in "sections.a".
            QVERIFY2(QString::fromUtf8(error.what()).contains(QLatin1Char('"') + key + QLatin1Char('"')),
                     error.what());
        }
    }

    // Gives each reader a different kind of non-object: an empty array, a string and null.
    void nonObjectsAreRejected()
    {
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, ChildProfile::fromJson(Json::array()));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Attempt::fromJson(Json("text")));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, TestResult::fromJson(Json()));
    }

    void attemptRoundTripsInKeyOrder()
    {
        // The fraction is cut off, not rounded: 1234.9 becomes 1234, and 1234 is what gets written
        // back.
        const Attempt attempt = Attempt::fromJson(patched(attemptJson, R"({"ms": 1234.9})"));
        QCOMPARE(attempt.ms, 1234);
        QCOMPARE(attempt.toJson().dump(),
                 R"({"id":"a1","child_id":"c1","pack":"cogat-7","item_id":"i1",)"
                 R"("section":"verbal_analogies","chosen":"B","correct":true,"ms":1234,)"
                 R"("answered_at":"2025-03-01T17:04:05.123Z"})");
        QCOMPARE(Attempt::fromJson(attempt.toJson()), attempt);
    }

    void testResultRoundTripsWithDerivedTotals()
    {
        const TestResult result = TestResult::fromJson(Json::parse(testJson));
        QCOMPARE(result.kind, TestKind::verbal);
        QCOMPARE(result.right(), 4);
        QCOMPARE(result.total(), 8);
        // The totals are computed from the sections and don't appear in the text. The sections
        // keep their order from the document, with verbal_analogies ahead of number_series.
        QCOMPARE(result.toJson().dump(),
                 R"({"id":"t1","child_id":"c1","pack":"cogat-7","kind":"verbal",)"
                 R"("at":"2025-03-01T17:04:05.123Z","sections":{"verbal_analogies":[3,4],)"
                 R"("number_series":[1,4]},"ms":60000,"timed":true})");
        QCOMPARE(TestResult::fromJson(result.toJson()), result);

        // The full-length kind is stored by its own name beside the older kinds.
        const TestResult full = TestResult::fromJson(patched(testJson, R"({"kind": "full"})"));
        QCOMPARE(full.kind, TestKind::full);
        QCOMPARE(QString::fromStdString(full.toJson().at("kind").get<std::string>()), QStringLiteral("full"));
    }

    // A test result is read more leniently than an attempt: an unknown or missing kind becomes
    // mini, a missing ms becomes 0 and a null timed becomes false. A value of the wrong type, such
    // as ms as text, is still refused.
    void testResultDefaults()
    {
        const TestResult result = TestResult::fromJson(patched(
            testJson,
            R"({"kind": "spelling", "ms": "<remove>", "timed": null, "sections": {"a": [2, 3, 9]}})"));
        QCOMPARE(result.kind, TestKind::mini);
        QCOMPARE(result.ms, 0);
        QCOMPARE(result.timed, false);
        // Numbers after the first two in a section are ignored, so [2, 3, 9] reads as 2 right of
        // 3, whereas a list of one is refused.
        QCOMPARE(result.sections, (QList<SectionScore>{{QStringLiteral("a"), 2, 3}}));

        // An empty sections object is valid and gives zero totals; only a missing one is an error.
        const TestResult noKind = TestResult::fromJson(patched(testJson, R"({"kind": "<remove>", "sections": {}})"));
        QCOMPARE(noKind.kind, TestKind::mini);
        QCOMPARE(noKind.right(), 0);
        QCOMPARE(noKind.total(), 0);
    }

    void testKindsAndPictureStyles()
    {
        QCOMPARE(label(TestKind::nonverbal), QStringLiteral("Non-verbal test"));
        QCOMPARE(blurb(TestKind::mini), QStringLiteral("A few questions from every section"));
        // The mini and full kinds have no single battery, so callers must handle an empty result.
        QVERIFY(!battery(TestKind::mini));
        QVERIFY(!battery(TestKind::full));
        QCOMPARE(label(TestKind::full), QStringLiteral("Full-length test"));
        QCOMPARE(enumFromName<TestKind>(std::string_view("full")), TestKind::full);
        QCOMPARE(battery(TestKind::quantitative), QStringLiteral("quantitative"));
        // The lookup takes the enumerator's own spelling, testDay, not the label "Test-day" that
        // is displayed.
        QCOMPARE(enumFromName<PictureStyle>(std::string_view("testDay")), PictureStyle::testDay);
        QCOMPARE(label(PictureStyle::testDay), QStringLiteral("Test-day"));
        QCOMPARE(testNames().first().second, QStringLiteral("CogAT®"));
        QCOMPARE(gradeKeys().size(), 9);
        QCOMPARE(avatarKeys().last(), QStringLiteral("flower"));
    }

    // An empty message means the name is accepted. Spaces around the name are removed before its
    // length is checked, so a space plus 20 letters passes. Digits count only when adjacent: 2019
    // is refused, while 123 and the four split digits of "12 34" pass.
    void checkNickname_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString email = QStringLiteral("Just a nickname, please (no emails or numbers)");
        QTest::newRow("spaces around") << "  Sam  " << QString();
        QTest::newRow("only spaces") << "   " << "Please enter a nickname";
        QTest::newRow("empty") << "" << "Please enter a nickname";
        QTest::newRow("20 characters") << QString(20, QLatin1Char('a')) << QString();
        QTest::newRow("21 characters") << QString(21, QLatin1Char('a')) << "Keep it to 20 characters";
        QTest::newRow("20 after trimming") << QLatin1String(" ") + QString(20, QLatin1Char('a')) << QString();
        QTest::newRow("at sign") << "sam@example.com" << email;
        QTest::newRow("year") << "Sam 2019" << email;
        QTest::newRow("three digits") << "Sam 123" << QString();
        QTest::newRow("split digits") << "12 34" << QString();
    }

    void checkNickname()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // An accepted name yields no message, which value_or turns into the empty string used in
        // the rows.
        QCOMPARE(ChildProfile::checkNickname(name).value_or(QString()), message);
    }

    void newIdsAreVersion4Uuids()
    {
        // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
        // variant. Capital letters and surrounding braces don't match.
        static const QRegularExpression pattern(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString id = newId();
            QVERIFY2(pattern.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // The set drops duplicates, so a full count of 2000 means that no id was repeated.
        QCOMPARE(seen.size(), 2000);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
