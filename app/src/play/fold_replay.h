// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/paper_folding.h"
#include "item.h"

#include <QEasingCurve>
#include <QObject>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QTransform>
#include <QVariantAnimation>

#include <optional>

class QPainter;

namespace quorla {

/** A paper-folding solution as the feedback panel hands it to the replay; empty when the item has none. */
struct FoldReplaySolution {
    Q_GADGET
    QML_VALUE_TYPE(foldReplaySolution)
    /** The item has a solution that can be played. */
    Q_PROPERTY(bool valid READ valid)

public:
    std::optional<FoldSolution> value;

    [[nodiscard]] bool valid() const { return value.has_value(); }
    bool operator==(const FoldReplaySolution&) const = default;
};

/** One moment of the replay: step −1 while the folded paper is shown, else the unfolding step (0 undoes the last fold) and how far it has gone, 0–1. */
struct FoldPhase {
    int step = -1;
    double progress = 0;
    bool operator==(const FoldPhase&) const = default;
};

/**
 * The fold-by-fold replay of a paper-folding answer: the folded, punched paper is opened one fold at
 * a time, the last fold first, each step 1.4 s of motion and 0.7 s of rest after a 0.9 s look at the
 * folded paper. Holds the clock and the caption; `FoldPainter` draws the moment.
 */
class FoldReplay : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FoldReplayModel)
    Q_PROPERTY(quorla::FoldReplaySolution solution READ solution WRITE setSolution NOTIFY solutionChanged)
    /** The item's answer id, named by the closing caption. */
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY answerChanged)
    /** Length of the whole replay in seconds. */
    Q_PROPERTY(double total READ total NOTIFY solutionChanged)
    /** Where the clock is, 0 at the start and 1 at the end. */
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY tick)
    Q_PROPERTY(int step READ step NOTIFY tick)
    Q_PROPERTY(double progress READ progress NOTIFY tick)
    Q_PROPERTY(QString caption READ caption NOTIFY tick)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit FoldReplay(QObject* parent = nullptr);
    ~FoldReplay() override;

    /** The item's solution when it has one of the paper-folding kind that reads whole; none otherwise. */
    [[nodiscard]] static std::optional<FoldSolution> solutionOf(const Item& item);

    [[nodiscard]] const FoldReplaySolution& solution() const { return m_solution; }
    void setSolution(const FoldReplaySolution& solution);
    /** For callers in C++: the solution to replay. */
    void setSolution(const FoldSolution& solution) { setSolution(FoldReplaySolution{solution}); }
    [[nodiscard]] const QString& answer() const { return m_answer; }
    void setAnswer(const QString& answer);
    [[nodiscard]] double total() const;
    [[nodiscard]] double value() const { return m_value; }
    void setValue(double value);
    [[nodiscard]] int step() const { return _phase(m_value * total()).step; }
    [[nodiscard]] double progress() const { return _phase(m_value * total()).progress; }
    [[nodiscard]] QString caption() const { return _caption(_phase(m_value * total())); }
    [[nodiscard]] bool running() const;

    /** The moment at `t` seconds from the start. */
    [[nodiscard]] FoldPhase _phase(double t) const;
    [[nodiscard]] QString _caption(FoldPhase phase) const;

    /** Plays the replay from its start: when first shown, and for "Watch again". */
    Q_INVOKABLE void play();

Q_SIGNALS:
    void solutionChanged();
    void answerChanged();
    void tick();
    void runningChanged();

private:
    [[nodiscard]] int folds() const;

    FoldReplaySolution m_solution;
    QString m_answer;
    double m_value = 0;
    QVariantAnimation m_c;
};

/** Draws one moment of the replay: the folded paper, and the flap of the fold being undone turning over its crease. */
class FoldPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quorla::FoldReplaySolution solution READ solution WRITE setSolution NOTIFY solutionChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    explicit FoldPainter(QQuickItem* parent = nullptr);

    static constexpr QRgb paperColour = 0xFFE2E2E2;
    static constexpr QRgb backColour = 0xFFCBCBCB;
    /** The outline of the opened sheet, a medium grey. */
    static constexpr QRgb sheetOutline = 0xFF9E9E9E;

    [[nodiscard]] const FoldReplaySolution& solution() const { return m_solution; }
    void setSolution(const FoldReplaySolution& solution);
    [[nodiscard]] int step() const { return m_step; }
    void setStep(int step);
    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress);

    void paint(QPainter* painter) override;

    /** The normal of the fold line that points into the flap. */
    [[nodiscard]] static V _normalTowards(const Fold& fold, const QList<V>& flap);
    /** Scales distances from the line through `p` with normal `n` by `k`: −1 mirrors, 0 flattens, 1 leaves. */
    [[nodiscard]] static QTransform _turnMatrix(V p, V n, double k);
    [[nodiscard]] static QPainterPath _poly(const QList<V>& points);
    [[nodiscard]] static QPainterPath _hole(const Hole& hole);
    /** Paper of one colour with its openings, drawn in unit-square coordinates scaled by `s`. */
    static void _sheet(QPainter& painter, const QList<V>& region, const QList<Hole>& holes, QColor colour, double s);

Q_SIGNALS:
    void solutionChanged();
    void stepChanged();
    void progressChanged();

private:
    FoldReplaySolution m_solution;
    int m_step = -1;
    double m_progress = 0;
    QEasingCurve m_ease;
};

} // namespace quorla
