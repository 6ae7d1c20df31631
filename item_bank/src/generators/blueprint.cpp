// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/blueprint.h"

#include "specs.h"

#include <algorithm>
#include <stdexcept>

namespace quorla::gen {

namespace {

// Bumped when the way packs are put together changes, whatever the generators do.
constexpr int builderVersion = 4;

// Keeps the order of the braced list, and buildSections walks that order, so the order written in
// the tables is the order of the sections in the pack.
QList<SectionPlan> sections(std::initializer_list<std::pair<const char*, Battery>> list)
{
    QList<SectionPlan> out;
    for (const auto& [key, battery] : list)
        out.append({QString::fromLatin1(key), battery});
    return out;
}

constexpr auto V = Battery::verbal;
constexpr auto Q = Battery::quantitative;
constexpr auto N = Battery::nonverbal;

QString titleFor(TestId test, const QString& level)
{
    switch (test) {
    case TestId::cogat: return QStringLiteral("CogAT® Level %1").arg(level);
    case TestId::ccat: return QStringLiteral("CCAT Level %1").arg(level);
    case TestId::olsat: return QStringLiteral("OLSAT® Level %1").arg(level);
    case TestId::nnat: return QStringLiteral("NNAT® Level %1").arg(level);
    }
    // Reached only for a value outside the four cases; the bare level then serves as the title.
    return level;
}

// Works backwards from levelForGrade: gathers the grades that map to this level, then names the
// only one or the two ends. "K" alone gives "Kindergarten", "3" alone gives "Grade 3", and "K"
// with "1" gives "Grades Kindergarten–1". At least one grade must map to the level, since first()
// and last() need a non-empty list, and the grades should be adjacent, as those in between are not
// shown.
QString gradeTextFor(TestId test, const QString& level)
{
    QStringList gradesOfLevel;
    for (const auto& g : grades())
        if (levelForGrade(test, g) == level)
            gradesOfLevel.append(g);
    const auto name = [](const QString& g) { return g == QLatin1String("K") ? QStringLiteral("Kindergarten") : g; };
    if (gradesOfLevel.size() == 1)
        return gradesOfLevel[0] == QLatin1String("K") ? QStringLiteral("Kindergarten") : QStringLiteral("Grade ") + gradesOfLevel[0];
    return QStringLiteral("Grades %1–%2").arg(name(gradesOfLevel.first()), gradesOfLevel.last());
}

QList<PackPlan> makePlans()
{
    // The two nine-section layouts differ only in two verbal sections: pictures stand in for words
    // in the analogies and the classification.
    const auto young = sections({{"picture_analogies", V}, {"sentence_completion", V}, {"picture_classification", V},
                                 {"number_analogies", Q}, {"number_puzzles", Q}, {"number_series", Q},
                                 {"figure_matrices", N}, {"paper_folding", N}, {"figure_classification", N}});
    const auto readers = sections({{"verbal_analogies", V}, {"sentence_completion", V}, {"verbal_classification", V},
                                   {"number_analogies", Q}, {"number_puzzles", Q}, {"number_series", Q},
                                   {"figure_matrices", N}, {"paper_folding", N}, {"figure_classification", N}});
    const auto olsatA = sections({{"following_directions", V}, {"aural_reasoning", V}, {"arithmetic_reasoning", V},
                                  {"picture_classification", N}, {"picture_analogies", N}, {"picture_series", N},
                                  {"figural_classification", N}, {"figural_analogies", N}, {"pattern_matrix", N},
                                  {"figural_series", N}});
    // The same layout less its picture series, so nine sections instead of ten; a change to olsatA
    // carries over here.
    QList<SectionPlan> olsatB = olsatA;
    olsatB.removeIf([](const SectionPlan& s) { return s.key == QLatin1String("picture_series"); });
    const auto olsatD = sections({{"antonyms", V}, {"sentence_completion", V}, {"sentence_arrangement", V},
                                  {"arithmetic_reasoning", V}, {"logical_selection", V}, {"word_letter_matrix", V},
                                  {"verbal_analogies", V}, {"verbal_classification", V},
                                  {"figural_classification", N}, {"figural_analogies", N}, {"pattern_matrix", N},
                                  {"figural_series", N}, {"number_series", N}, {"numeric_inference", N},
                                  {"number_matrix", N}});
    QList<SectionPlan> olsatE = olsatD;
    // Index 8 is the place just after the eight verbal sections of olsatD, so the new one closes
    // the verbal block and figural_classification moves to index 9. Adding or removing a verbal
    // section above means changing this index too.
    olsatE.insert(8, SectionPlan{QStringLiteral("inference"), V});
    const auto nnat = [](std::initializer_list<const char*> keys) {
        QList<SectionPlan> out;
        for (const char* key : keys)
            out.append({QString::fromLatin1(key), N});
        return out;
    };

    QList<PackPlan> plans;
    // Slug, title and grade text are worked out from the test and the level, so the calls below
    // state only what differs between levels.
    const auto add = [&](TestId test, const QString& level, bool reader, int choices, std::optional<int> minutes,
                         const QList<SectionPlan>& list) {
        plans.append(PackPlan{packSlug(test, level), test, level, titleFor(test, level), gradeTextFor(test, level),
                              reader, choices, minutes, list});
    };
    for (TestId test : {TestId::cogat, TestId::ccat})
        for (const auto& level : levelsOf(test)) {
            // The three lowest levels get three choices, no time limit and the picture layout; the
            // others get five choices, ten minutes a section and the reading layout. Level "8"
            // falls in the first group, "9" would fall in the second.
            const bool young_ = level == QLatin1String("5/6") || level == QLatin1String("7") || level == QLatin1String("8");
            add(test, level, !young_, young_ ? 3 : 5, young_ ? std::nullopt : std::optional<int>(10), young_ ? young : readers);
        }
    add(TestId::olsat, QStringLiteral("A"), false, 4, std::nullopt, olsatA);
    add(TestId::olsat, QStringLiteral("B"), false, 4, std::nullopt, olsatB);
    add(TestId::olsat, QStringLiteral("C"), false, 4, std::nullopt, olsatB);
    add(TestId::olsat, QStringLiteral("D"), true, 5, 15, olsatD);
    add(TestId::olsat, QStringLiteral("E"), true, 5, 15, olsatE);
    add(TestId::olsat, QStringLiteral("F"), true, 5, 15, olsatE);
    add(TestId::nnat, QStringLiteral("A"), false, 5, 12, nnat({"pattern_completion", "reasoning_by_analogy"}));
    add(TestId::nnat, QStringLiteral("B"), false, 5, 12, nnat({"pattern_completion", "reasoning_by_analogy", "serial_reasoning"}));
    const auto allFour = nnat({"pattern_completion", "reasoning_by_analogy", "serial_reasoning", "spatial_visualization"});
    add(TestId::nnat, QStringLiteral("C"), false, 5, 12, allFour);
    // Same sections as the level before; only the reader flag changes, and generators look at it
    // when they decide whether they support a level.
    add(TestId::nnat, QStringLiteral("D"), true, 5, 12, allFour);
    add(TestId::nnat, QStringLiteral("E"), true, 5, 12, allFour);
    add(TestId::nnat, QStringLiteral("F"), true, 5, 12, nnat({"reasoning_by_analogy", "serial_reasoning", "spatial_visualization"}));
    return plans;
}

} // namespace

// The plan holds no grade number, so it is found here as the index in grades() of the first grade
// that maps to the level. A level shared by two grades therefore takes the earlier one, and the
// generators pick word bands and difficulty by it. If no grade maps to the level, the field keeps
// its initial value.
LevelSettings PackPlan::settings() const
{
    LevelSettings s;
    s.slug = slug;
    s.test = test;
    s.level = level;
    s.reader = reader;
    s.choices = choices;
    s.twoTone = test == TestId::nnat;
    for (int g = 0; g < grades().size(); ++g)
        if (levelForGrade(test, grades()[g]) == level) {
            s.grade = g;
            break;
        }
    return s;
}

// Built on the first call and kept until the program ends, so pointers from planFor stay valid as
// long as nobody alters the list.
const QList<PackPlan>& packPlans()
{
    static const QList<PackPlan> plans = makePlans();
    return plans;
}

// Gives null for an unknown slug, so callers must test the result before using it.
const PackPlan* planFor(const QString& slug)
{
    for (const auto& plan : packPlans())
        if (plan.slug == slug)
            return &plan;
    return nullptr;
}

namespace {

/** Makes one section's items into `built`; false when no generator serves it at this level. */
bool addSection(BuiltPack& built, const LevelSettings& level, const SectionPlan& section, std::uint64_t seed,
                int count, const SectionOptions& options, Json& sectionList, int& versionSum)
{
    // A section that cannot be served leaves only its key in `missing`; the version sum, the items
    // and the section list stay untouched. Sentence arrangement, for one, supports only reader
    // levels with five choices.
    const Kind* kind = kindFor(section.key);
    if (!kind || !kind->supports(level)) {
        built.missing.append(section.key);
        return false;
    }
    // Only sections that are really made count, so the pack's version also changes when a
    // generator starts to serve a level it did not serve before.
    versionSum += kind->version();
    const SectionOutput out = generateSection(*kind, level, section.battery, seed, count, built.pictures, options);
    built.dropped += out.dropped;
    built.repeated += out.repeated;
    built.givingAway += out.givingAway;
    // The items themselves go into one list for the whole pack; a section holds just their ids, in
    // the order they were generated.
    Json ids = Json::array();
    for (const auto& item : out.items) {
        ids.push_back(item.id.toStdString());
        built.items.push_back(item.toJson());
    }
    Json s = Json::object();
    s["key"] = section.key.toStdString();
    s["name"] = kind->name().toStdString();
    s["battery"] = enumName(section.battery);
    s["directions"] = kind->directions(level).toStdString();
    s["measures"] = kind->measures().toStdString();
    s["items"] = std::move(ids);
    sectionList.push_back(std::move(s));
    return true;
}

// Must run after the last section is added: the version needs the full sum, and the image table
// needs every picture the sections have put into the shared set.
void describePack(BuiltPack& built, Json sectionList, int versionSum)
{
    const PackPlan& plan = built.plan;
    built.pack = Json::object();
    built.pack["slug"] = plan.slug.toStdString();
    built.pack["title"] = plan.title.toStdString();
    built.pack["grade"] = plan.grade.toStdString();
    built.pack["locale"] = "en-US";
    built.pack["reader"] = plan.reader;
    // An untimed pack has no such key at all, rather than a zero.
    if (plan.minutesPerSection)
        built.pack["minutesPerSection"] = *plan.minutesPerSection;
    // With builder version 4 and generator versions adding up to 12, this gives "4.12".
    built.version = QStringLiteral("%1.%2").arg(builderVersion).arg(versionSum);
    // Carried into the server catalogue when the pack is archived.
    built.pack["version"] = built.version.toStdString();
    built.pack["sections"] = std::move(sectionList);

    built.images = Json::object();
    for (const auto& [path, picture] : built.pictures.all())
        built.images[path.toStdString()] = Json::array({picture.width, picture.height});
}

/** The pack of the given sections; with `required`, a section no generator serves is an error. */
BuiltPack buildSections(const PackPlan& plan, const QList<SectionPlan>& sections, std::uint64_t seed, int count,
                        const SectionOptions& options, bool required)
{
    BuiltPack built;
    built.plan = plan;
    const LevelSettings level = plan.settings();
    int versionSum = 0;
    Json sectionList = Json::array();
    built.items = Json::array();
    // The sections whose keys are words share one count of them (see SectionOptions::keyWordUses).
    QHash<QString, int> keyWordUses;
    // Sentence completion counts as a word section only at reader levels.
    const auto wordSection = [&](const QString& key) {
        return key == u"verbal_analogies" || key == u"verbal_classification" || key == u"antonyms"
               || (level.reader && key == u"sentence_completion");
    };
    // Each section works on its own copy of the options, so the caller's stay as they were. A
    // counter the caller supplied is kept; otherwise the local one is lent, and it outlives every
    // use because the sections are made before this function returns.
    for (const auto& section : sections) {
        SectionOptions own = options;
        if (!own.keyWordUses && wordSection(section.key))
            own.keyWordUses = &keyWordUses;
        // addSection has to stand left of the &&: it does the work, and with `required` first a
        // full pack would skip every section.
        if (!addSection(built, level, section, seed, count, own, sectionList, versionSum) && required)
            throw std::invalid_argument(
                QStringLiteral("no generator makes %1 questions for %2").arg(section.key, plan.slug).toStdString());
    }
    describePack(built, std::move(sectionList), versionSum);
    return built;
}

} // namespace

// Sections without a generator are tolerated here and end up listed in `missing`.
BuiltPack buildPack(const PackPlan& plan, std::uint64_t seed, int perSection)
{
    return buildSections(plan, plan.sections, seed, perSection, {}, false);
}

// Makes a pack holding a single section. Throws std::invalid_argument both for a key the plan
// lacks and for one that no generator serves at this level. The version sums only this one
// generator, so it is not comparable with that of the full pack.
BuiltPack buildSection(const PackPlan& plan, const QString& key, std::uint64_t seed, int count,
                       const SectionOptions& options)
{
    const auto section = std::find_if(plan.sections.begin(), plan.sections.end(),
                                      [&](const SectionPlan& s) { return s.key == key; });
    if (section == plan.sections.end())
        throw std::invalid_argument(QStringLiteral("%1 has no section %2").arg(plan.slug, key).toStdString());
    return buildSections(plan, {*section}, seed, count, options, true);
}

// A short entry without items or sections. The pack must come from one of the build functions,
// since the version is filled in there.
Json indexEntry(const BuiltPack& pack)
{
    Json entry = Json::object();
    entry["slug"] = pack.plan.slug.toStdString();
    entry["title"] = pack.plan.title.toStdString();
    entry["grade"] = pack.plan.grade.toStdString();
    entry["version"] = pack.version.toStdString();
    entry["format"] = 1;
    return entry;
}

} // namespace quorla::gen
