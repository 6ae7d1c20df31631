// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/paper_folding.h"

#include <stdexcept>
#include <string>

namespace quorla {

namespace {

// Reads a V from a list [x, y], the form pointJson writes. Whole numbers pass as well as fractions
// and come out as double.
V pointFrom(const Json& object, std::string_view key)
{
    const Json& pair = json::requiredList(object, key);
    // The length is tested first, so pair[0] and pair[1] are only read on a list that has both.
    if (pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
        throw JsonTypeError("\"" + std::string(key) + "\" must be a pair of numbers [x, y]");
    return {pair[0].get<double>(), pair[1].get<double>()};
}

Json pointJson(V p)
{
    return Json::array({p.x, p.y});
}

// Turns a list of objects into a QList whose element type is whatever read returns, so one
// template serves folds, stages and the holes nested in a stage. Elements are checked to be
// objects before read sees them, so a stray number is reported under the list's own key.
template <typename Read>
auto listOf(const Json& object, std::string_view key, Read read)
{
    QList<decltype(read(object))> out;
    for (const auto& element : json::requiredList(object, key)) {
        if (!element.is_object())
            throw JsonTypeError("\"" + std::string(key) + "\" must hold only objects, not "
                                + json::describe(element));
        out.append(read(element));
    }
    return out;
}

Hole holeFrom(const Json& object)
{
    Hole hole;
    hole.c = pointFrom(object, "c");
    const QString shape = json::requiredString(object, "shape");
    const auto parsed = enumFromName<HoleShape>(shape);
    if (!parsed)
        throw std::invalid_argument("Unknown hole shape \"" + shape.toStdString() + "\"");
    hole.shape = *parsed;
    hole.r = json::requiredReal(object, "r");
    // Required for circles and squares too; toJson writes it for each hole, whatever its shape.
    hole.dir = pointFrom(object, "dir");
    return hole;
}

// The outline is a list of bare pairs, which listOf would refuse as it takes only objects. The
// order of the corners is kept.
QList<V> regionFrom(const Json& object)
{
    QList<V> region;
    for (const auto& pair : json::requiredList(object, "region")) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
            throw JsonTypeError("\"region\" must hold only pairs of numbers [x, y]");
        region.append({pair[0].get<double>(), pair[1].get<double>()});
    }
    return region;
}

} // namespace

FoldSolution FoldSolution::fromJson(const Json& object)
{
    json::requireObject(object, "A paper-folding solution");
    FoldSolution solution;
    // The lambdas here fill their structs by position: line, keep, phrase for Fold, and holes,
    // region for FoldStage. Reordering those members in the header means reordering these values
    // too.
    solution.folds = listOf(object, "folds", [](const Json& fold) {
        return Fold{{pointFrom(fold, "point"), pointFrom(fold, "dir")},
                    json::requiredReal(fold, "keep"),
                    json::requiredString(fold, "phrase")};
    });
    solution.stages = listOf(object, "stages", [](const Json& stage) {
        return FoldStage{listOf(stage, "holes", holeFrom), regionFrom(stage)};
    });
    solution.cut = json::isTrue(object, "cut");
    return solution;
}

// Writes the members fromJson reads, under the same names, so a key renamed here must be renamed
// there. "kind" is the one member that is written but not read back.
Json FoldSolution::toJson() const
{
    Json out = Json::object();
    out["kind"] = "paper_folding";
    out["cut"] = cut;
    Json foldList = Json::array();
    for (const auto& fold : folds) {
        Json f = Json::object();
        f["point"] = pointJson(fold.line.point);
        f["dir"] = pointJson(fold.line.dir);
        f["keep"] = fold.keep;
        f["phrase"] = json::fromQString(fold.phrase);
        foldList.push_back(std::move(f));
    }
    out["folds"] = std::move(foldList);
    Json stageList = Json::array();
    for (const auto& stage : stages) {
        Json s = Json::object();
        Json region = Json::array();
        for (V p : stage.region)
            region.push_back(pointJson(p));
        s["region"] = std::move(region);
        Json holes = Json::array();
        for (const auto& hole : stage.holes) {
            Json h = Json::object();
            h["c"] = pointJson(hole.c);
            h["r"] = hole.r;
            h["shape"] = enumName(hole.shape);
            h["dir"] = pointJson(hole.dir);
            holes.push_back(std::move(h));
        }
        s["holes"] = std::move(holes);
        stageList.push_back(std::move(s));
    }
    out["stages"] = std::move(stageList);
    return out;
}

} // namespace quorla
