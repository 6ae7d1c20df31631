// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/kind.h"
#include "generators/kinds.h"

#include <vector>

namespace quorla::gen {

namespace {

// Builds the set of item generators once and hands out plain pointers to them. registry() owns
// every Kind through a unique_ptr in a static vector; kindFor() searches that vector by key, and
// allKinds() copies its pointers into a new list in the same order. Nothing is added or removed
// after the first call, so the pointers stay valid until static objects are destroyed at exit, and
// callers must not delete them.
const std::vector<std::unique_ptr<Kind>>& registry()
{
    // The lambda runs once, on the first lookup, and C++ makes other threads wait until it has
    // finished. The list is filled with push_back because a braced initializer list would have to
    // copy the unique_ptrs, which cannot be copied.
    static const std::vector<std::unique_ptr<Kind>> kinds = [] {
        std::vector<std::unique_ptr<Kind>> list;
        list.push_back(makeAnalogyKind(QStringLiteral("figure_matrices"), QStringLiteral("Figure Matrices")));
        list.push_back(makeAnalogyKind(QStringLiteral("figural_analogies"), QStringLiteral("Figural Analogies")));
        list.push_back(makeAnalogyKind(QStringLiteral("reasoning_by_analogy"), QStringLiteral("Reasoning by Analogy")));
        list.push_back(makeClassificationKind(QStringLiteral("figure_classification"), QStringLiteral("Figure Classification")));
        list.push_back(makeClassificationKind(QStringLiteral("figural_classification"), QStringLiteral("Figural Classification")));
        list.push_back(makeSeriesKind(QStringLiteral("figural_series"), QStringLiteral("Figural Series")));
        list.push_back(makeGridKind(QStringLiteral("pattern_matrix"), QStringLiteral("Pattern Matrix"), false));
        list.push_back(makeGridKind(QStringLiteral("serial_reasoning"), QStringLiteral("Serial Reasoning"), true));
        list.push_back(makePatternCompletionKind());
        list.push_back(makeFoldingKind(QStringLiteral("paper_folding"), QStringLiteral("Paper Folding")));
        list.push_back(makeSpatialKind());
        list.push_back(makeNumberSeriesKind());
        list.push_back(makeNumberAnalogiesKind());
        list.push_back(makeNumberPuzzlesKind());
        list.push_back(makeNumberMatrixKind());
        list.push_back(makeNumericInferenceKind());
        list.push_back(makePictureAnalogiesKind());
        list.push_back(makePictureClassificationKind());
        list.push_back(makePictureSeriesKind());
        list.push_back(makeFollowingDirectionsKind());
        list.push_back(makeAuralReasoningKind());
        list.push_back(makeArithmeticReasoningKind());
        list.push_back(makeSentenceCompletionKind());
        list.push_back(makeWordLetterMatrixKind());
        list.push_back(makeVerbalAnalogiesKind());
        list.push_back(makeAntonymsKind());
        list.push_back(makeVerbalClassificationKind());
        list.push_back(makeLogicalSelectionKind());
        list.push_back(makeInferenceKind());
        list.push_back(makeSentenceArrangementKind());
        return list;
    }();
    return kinds;
}

} // namespace

// The first match wins, so a second kind with the same key would still appear in allKinds() but
// could not be reached from here. An unknown key gives nullptr.
const Kind* kindFor(const QString& key)
{
    for (const auto& kind : registry())
        if (kind->key() == key)
            return kind.get();
    return nullptr;
}

QList<const Kind*> allKinds()
{
    QList<const Kind*> list;
    for (const auto& kind : registry())
        list.append(kind.get());
    return list;
}

} // namespace quorla::gen
