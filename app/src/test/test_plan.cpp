// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_plan.h"

#include <QHash>

#include <algorithm>

namespace quorla {

namespace {

/** Whole seconds rounded up to a half minute, and never under a minute. */
int roundedLimit(qint64 seconds)
{
    // Adding 29 before the whole division rounds up: 60 stays 60, 61 becomes 90, and 10 becomes
    // 30, which the next line lifts to 60.
    const qint64 halves = (seconds + 29) / 30 * 30;
    return int(std::max<qint64>(halves, 60));
}

/** CogAT and CCAT from level 9 up: the real count of each section; 20 for one not listed. */
int upperLevelCount(const QString& key, bool tenAndUp)
{
    static const QHash<QString, int> nine{
        {QStringLiteral("verbal_analogies"), 22},   {QStringLiteral("sentence_completion"), 20},
        {QStringLiteral("verbal_classification"), 20}, {QStringLiteral("number_analogies"), 18},
        {QStringLiteral("number_puzzles"), 16},     {QStringLiteral("number_series"), 18},
        {QStringLiteral("figure_matrices"), 20},    {QStringLiteral("paper_folding"), 16},
        {QStringLiteral("figure_classification"), 20},
    };
    static const QHash<QString, int> tenUp{
        {QStringLiteral("verbal_analogies"), 24},
        {QStringLiteral("figure_matrices"), 22},
        {QStringLiteral("figure_classification"), 22},
    };
    // The second table holds only the sections that grow from level 10. Others fall through to the
    // first: verbal_analogies goes from 22 to 24, while number_series stays at 18.
    if (tenAndUp && tenUp.contains(key))
        return tenUp.value(key);
    return nine.value(key, 20);
}

/** A whole test's questions and time shared out among its sections, earlier ones taking the odd questions. */
QList<FullLengthSection> shared(qsizetype sections, int questions, std::optional<int> seconds)
{
    // The result has one entry per section in the same order. 64 questions over 5 sections give
    // 13, 13, 13, 13 and 12.
    QList<FullLengthSection> parts;
    if (sections == 0)
        return parts;
    const int each = questions / int(sections);
    const int odd = questions % int(sections);
    for (int i = 0; i < int(sections); ++i) {
        FullLengthSection part;
        // At least one question each, so with more sections than questions the counts add up to
        // more than `questions`.
        part.count = std::max(1, each + (i < odd ? 1 : 0));
        // Time follows a section's share of the questions, rounded up to the half minute. Of 3000
        // seconds for 64 questions, a section of 13 gets 610, which becomes 630. The sections
        // together may therefore get slightly more than the whole time. The product is taken in 64
        // bits.
        if (seconds)
            part.seconds = roundedLimit((qint64(*seconds) * part.count + questions - 1) / questions);
        parts.append(part);
    }
    return parts;
}

} // namespace

// No minutes means an untimed section. With 7 minutes and 9 questions, 420 * 9 / 20 gives 189
// seconds, which rounds up to 210.
std::optional<int> sectionSeconds(std::optional<int> minutes, qsizetype count)
{
    if (!minutes)
        return std::nullopt;
    // The pack's minutes are for a section of 20 questions.
    const qint64 scaled = (qint64(*minutes) * 60 * count + 19) / 20;
    return roundedLimit(scaled);
}

// Each branch returns exactly one entry per section, in the order of `sections`; `buildTestParts`
// looks lengths up by section index and depends on that.
QList<FullLengthSection> fullLength(const QString& slug, const QList<PackSection>& sections,
                                    std::optional<int> minutesPerSection)
{
    const qsizetype dash = slug.indexOf(u'-');
    // The slug splits at its first dash only, so "cogat-l5-6" gives "cogat" and "l5-6". Without a
    // dash `left(-1)` returns the whole string and the level is empty.
    const QString test = slug.left(dash);
    const QString level = dash < 0 ? QString() : slug.mid(dash + 1);
    QList<FullLengthSection> parts;

    if (test == QLatin1String("cogat") || test == QLatin1String("ccat")) {
        // Levels 5/6 to 8 are untimed, with shorter number puzzles and paper folding; 9 and up
        // have ten minutes a section.
        static const QHash<QString, int> young{
            {QStringLiteral("l5-6"), 14}, {QStringLiteral("l7"), 16}, {QStringLiteral("l8"), 18}};
        const bool isYoung = young.contains(level);
        bool number = false;
        // Drops the first letter and reads up to the next dash: "l10" gives 10 and "l13-14" gives
        // 13. `number` stays false when that is no integer, and an unlisted level then falls
        // through to the default at the end.
        const int levelNumber = level.mid(1).section(u'-', 0, 0).toInt(&number);
        if (isYoung || number) {
            for (const PackSection& section : sections) {
                FullLengthSection part;
                // The young levels are tested first because "l7" also parses as a number and would
                // otherwise get the upper levels' counts and time.
                if (isYoung) {
                    const bool shorter = section.key == QLatin1String("number_puzzles")
                        || section.key == QLatin1String("paper_folding");
                    // At level 7, for example, number puzzles and paper folding get 12 questions
                    // and the other sections 16. `seconds` is not set here.
                    part.count = young.value(level) - (shorter ? 4 : 0);
                } else {
                    part.count = upperLevelCount(section.key, levelNumber >= 10);
                    part.seconds = 10 * 60;
                }
                parts.append(part);
            }
            return parts;
        }
    } else if (test == QLatin1String("olsat")) {
        if (level == QLatin1String("d"))
            return shared(sections.size(), 64, 50 * 60);
        if (level == QLatin1String("e") || level == QLatin1String("f"))
            return shared(sections.size(), 72, 60 * 60);
        // The youngest levels: about 75 minutes, or untimed where the pack is.
        return shared(sections.size(), 60,
                      minutesPerSection ? std::optional<int>(75 * 60) : std::nullopt);
    } else if (test == QLatin1String("nnat")) {
        return shared(sections.size(), 48, 30 * 60);
    }

    // For any other test or level: 20 questions a section at the pack's own pace, untimed when the
    // pack gives no minutes.
    for (qsizetype i = 0; i < sections.size(); ++i)
        parts.append({20, sectionSeconds(minutesPerSection, 20)});
    return parts;
}

QList<TestPart> buildTestParts(const ContentPack& pack, const TestChoice& choice, std::mt19937& random)
{
    const QList<PackSection>& sections = pack.sections();
    const QList<FullLengthSection> real = choice.kind == TestKind::full
        ? fullLength(pack.slug(), sections, pack.minutesPerSection())
        : QList<FullLengthSection>();
    const std::optional<QString> wanted = battery(choice.kind);

    // Lower ranks are asked first: 0 is new, 1 is new with its photo missing, 2 is already
    // answered, 3 is both. An answered item thus comes after every new one, even one without its
    // photo.
    auto rank = [&choice](const Item& item) {
        int value = choice.answered.contains(item.id) ? 2 : 0;
        if (choice.photoMissing && choice.photoMissing(item))
            value += 1;
        return value;
    };

    QList<TestPart> parts;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const PackSection& section = sections.at(s);
        // `s` still advances past skipped sections, so it remains a valid index into `real`.
        if (wanted && section.battery != *wanted)
            continue;
        QList<Item> items = pack.itemsOf(section);
        if (items.isEmpty())
            continue;
        // Fisher–Yates, then a stable sort by rank so items of equal rank stay in random order.
        for (qsizetype j = items.size(); j >= 2; --j) {
            // Each position draws from those not yet fixed, itself included, which makes every
            // order equally likely. The same generator state and the same items give the same
            // test.
            std::uniform_int_distribution<qsizetype> pick(0, j - 1);
            items.swapItemsAt(j - 1, pick(random));
        }
        std::stable_sort(items.begin(), items.end(),
                         [&rank](const Item& a, const Item& b) { return rank(a) < rank(b); });

        TestPart part;
        part.section = section;
        if (choice.kind == TestKind::full) {
            const FullLengthSection& length = real.at(s);
            // `mid` stops at the end of the list, so a section with too few items simply gives all
            // it has.
            part.items = items.mid(0, length.count);
            if (length.seconds) {
                // A pack section shorter than the real one keeps the real pace.
                const qint64 asked = part.items.size();
                // If the plan is 22 questions in 600 seconds and the pack has 7, the share is 191
                // seconds, rounded up to 210.
                part.seconds = asked >= length.count
                    ? *length.seconds
                    : roundedLimit((qint64(*length.seconds) * asked + length.count - 1) / length.count);
            }
        } else {
            part.items = items.mid(0, choice.perSection);
            // Timed by the questions really taken, not by `perSection`, so a short section gets
            // less time.
            part.seconds = sectionSeconds(pack.minutesPerSection(), part.items.size());
        }
        parts.append(part);
    }
    return parts;
}

// Works from planned lengths without looking at the items, so it is the count for sections that
// can fill their length; `buildTestParts` takes fewer where the pack holds fewer and leaves out
// empty sections.
int testQuestionCount(const ContentPack& pack, TestKind kind, int perSection)
{
    const QList<PackSection>& sections = pack.sections();
    if (kind == TestKind::full) {
        int sum = 0;
        for (const FullLengthSection& part : fullLength(pack.slug(), sections, pack.minutesPerSection()))
            sum += part.count;
        return sum;
    }
    const std::optional<QString> wanted = battery(kind);
    int count = 0;
    for (const PackSection& section : sections) {
        // A kind without a battery counts every section; otherwise only that battery's sections
        // count, so three matching sections at 5 each give 15.
        if (!wanted || section.battery == *wanted)
            count += perSection;
    }
    return count;
}

} // namespace quorla
