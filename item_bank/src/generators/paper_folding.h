// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/geometry.h"
#include "item.h"
#include "json_read.h"

#include <QList>
#include <QString>

namespace quorla {

enum class HoleShape { circle, square, triangle };

template <> struct EnumNames<HoleShape> {
    static constexpr std::array<std::string_view, 3> names{"circle", "square", "triangle"};
};

/** One opening on a stage of the folded paper. */
struct Hole {
    V c;
    HoleShape shape = HoleShape::circle;
    /** Where the shape points; only triangles show it. */
    V dir;
    /** Radius of a circle, half the side of a square, the size unit of a triangle. */
    double r = 0;
    bool operator==(const Hole&) const = default;
};

/** One fold: points with keep × side > 0 stay, the others are turned over onto them. */
struct Fold {
    Line line;
    double keep = 1;
    /** The fold in words, starting with the part that moves: "the left half over ...". */
    QString phrase;
    bool operator==(const Fold&) const = default;
};

/** The paper after some folds: its outline and the openings that show on it. */
struct FoldStage {
    QList<Hole> holes;
    QList<V> region;
    bool operator==(const FoldStage&) const = default;
};

/**
 * The worked answer of a paper-folding question: n folds and n + 1 stages, stage 0 the opened
 * sheet with every opening, stage n the folded paper as punched.
 */
struct FoldSolution {
    QList<Fold> folds;
    QList<FoldStage> stages;
    /** The opening is a cut-out shape rather than punched holes. */
    bool cut = false;

    /**
     * Reads the "solution" object of an item; "kind" is the caller's to check. Throws JsonTypeError
     * for a missing or mistyped member and std::invalid_argument for an unknown hole shape.
     */
    static FoldSolution fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;
    bool operator==(const FoldSolution&) const = default;
};

} // namespace quorla
