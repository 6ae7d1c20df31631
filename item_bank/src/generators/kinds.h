// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/kind.h"

#include <memory>

namespace quorla::gen {

std::unique_ptr<Kind> makeAnalogyKind(const QString& key, const QString& name);
std::unique_ptr<Kind> makeClassificationKind(const QString& key, const QString& name);
std::unique_ptr<Kind> makeSeriesKind(const QString& key, const QString& name);
/** `serial`: rows and columns change step by step rather than by sorting. */
std::unique_ptr<Kind> makeGridKind(const QString& key, const QString& name, bool serial);
std::unique_ptr<Kind> makePatternCompletionKind();
std::unique_ptr<Kind> makeFoldingKind(const QString& key, const QString& name);
/** Spatial visualization on the picture-only tests: designs put together, side by side, laid over or turned. */
std::unique_ptr<Kind> makeSpatialKind();
/**
 * Draws a spatial-visualization item's grid and choices from its model ("rows", "choices") into
 * `pictures` and points the item's stem picture and choices at them. Throws JsonTypeError on a
 * model it cannot read.
 */
void drawSpatialItem(Item& item, PictureSet& pictures);
std::unique_ptr<Kind> makeNumberSeriesKind();
std::unique_ptr<Kind> makeNumberAnalogiesKind();
std::unique_ptr<Kind> makeNumberPuzzlesKind();
std::unique_ptr<Kind> makeNumberMatrixKind();
std::unique_ptr<Kind> makeNumericInferenceKind();
std::unique_ptr<Kind> makePictureAnalogiesKind();
std::unique_ptr<Kind> makePictureClassificationKind();
std::unique_ptr<Kind> makePictureSeriesKind();
std::unique_ptr<Kind> makeFollowingDirectionsKind();
std::unique_ptr<Kind> makeAuralReasoningKind();
std::unique_ptr<Kind> makeArithmeticReasoningKind();
/** Spoken with picture choices for children who listen; see word_kinds.cpp for readers. */
std::unique_ptr<Kind> makeSentenceCompletionKind();
std::unique_ptr<Kind> makeWordLetterMatrixKind();
std::unique_ptr<Kind> makeLogicalSelectionKind();
std::unique_ptr<Kind> makeInferenceKind();
std::unique_ptr<Kind> makeSentenceArrangementKind();
/**
 * The other orders in which a child may fairly put a sentence's words: a clause such as "because …"
 * or "before …" in front, a closing phrase ("with a ruler") or an adverb ("twice") moved.
 */
[[nodiscard]] QList<QStringList> otherSentenceOrders(const QStringList& words);
/** The reading form of sentence completion: a sentence with a gap and word choices. */
[[nodiscard]] QString writtenCompletionStem(const QString& relation, const QString& word);
std::optional<Item> makeWrittenCompletion(const LevelSettings& level, int difficulty, Rng& rng);
[[nodiscard]] QString checkWrittenCompletion(const Item& item);
/** Its measures: the hardest word's band ("wordTier") and the wrong words that are near misses. */
[[nodiscard]] std::map<QString, double> measureWrittenCompletion(const Item& item);
/** Whether a wrong word of a written completion is a near miss for a child who half knows the word. */
[[nodiscard]] bool writtenCompletionNearMiss(const QString& relation, const QString& word, const QString& answer,
                                             const QString& w);
std::unique_ptr<Kind> makeVerbalAnalogiesKind();
std::unique_ptr<Kind> makeAntonymsKind();
std::unique_ptr<Kind> makeVerbalClassificationKind();

} // namespace quorla::gen
