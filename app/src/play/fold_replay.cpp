// SPDX-License-Identifier: GPL-3.0-or-later
#include "fold_replay.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace quorla {

namespace {

// A step of the replay: 1.4 s of motion, then 0.7 s of rest; the folded paper is shown 0.9 s first.
constexpr double motion = 1.4;
constexpr double stepLength = 2.1;
constexpr double firstLook = 0.9;

} // namespace

// The clock runs evenly from 0 to 1 and feeds setValue(); easing is applied per fold in
// FoldPainter. Its duration is set by setSolution().
FoldReplay::FoldReplay(QObject* parent)
    : QObject(parent)
{
    m_c.setStartValue(0.0);
    m_c.setEndValue(1.0);
    connect(&m_c, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setValue(v.toDouble()); });
    connect(&m_c, &QAbstractAnimation::stateChanged, this, &FoldReplay::runningChanged);
}

FoldReplay::~FoldReplay()
{
    // The clock goes with the view; it must not tick into a half-destroyed object.
    m_c.disconnect(this);
    // Stopping a running clock emits stateChanged, so the disconnect has to come first.
    m_c.stop();
}

// A missing solution, another kind and one that cannot be read all give none, so callers have a
// single case to handle.
std::optional<FoldSolution> FoldReplay::solutionOf(const Item& item)
{
    const auto found = item.extra.find("solution");
    if (found == item.extra.end() || !found->is_object())
        return std::nullopt;
    const auto kind = found->find("kind");
    if (kind == found->end() || !kind->is_string() || kind->get<std::string>() != "paper_folding")
        return std::nullopt;
    try {
        FoldSolution solution = FoldSolution::fromJson(*found);
        // The replay undoes fold after fold and draws the paper before and after each: it needs at
        // least one fold and the paper after every one of them.
        if (solution.folds.isEmpty() || solution.stages.size() != solution.folds.size() + 1)
            return std::nullopt;
        return solution;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int FoldReplay::folds() const
{
    return m_solution.value ? int(m_solution.value->folds.size()) : 0;
}

void FoldReplay::setSolution(const FoldReplaySolution& solution)
{
    if (solution == m_solution)
        return;
    m_solution = solution;
    // The duration follows the number of folds: three folds take 3 × 2.1 + 0.9 = 7.2 s, or 7200
    // ms.
    m_c.setDuration(int(std::lround(total() * 1000)));
    Q_EMIT solutionChanged();
    // Step, progress and caption are worked out from the value times the total, so they can change
    // although the value itself stays where it was.
    Q_EMIT tick();
}

void FoldReplay::setAnswer(const QString& answer)
{
    if (answer == m_answer)
        return;
    m_answer = answer;
    Q_EMIT answerChanged();
    Q_EMIT tick();
}

double FoldReplay::total() const
{
    return folds() * stepLength + firstLook;
}

// Moves the shown moment without moving the clock; while the clock runs, its next tick overwrites
// a value set from outside.
void FoldReplay::setValue(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT tick();
}

bool FoldReplay::running() const
{
    return m_c.state() == QAbstractAnimation::Running;
}

void FoldReplay::play()
{
    // Starting an animation that is already running does nothing, so it is stopped first to make a
    // replay begin again.
    m_c.stop();
    // Set by hand so that the view returns to the start even when there are no folds and the clock
    // is not started.
    setValue(0);
    if (folds() > 0)
        m_c.start();
}

// With two folds and t = 4.0, x is 3.1, so the step is 1 and the progress (3.1 − 2.1) / 1.4, about
// 0.71. During the rest the quotient passes 1 and is held there.
FoldPhase FoldReplay::_phase(double t) const
{
    const int n = folds();
    if (t < firstLook || n == 0)
        return {-1, 0};
    const double x = t - firstLook;
    // At the very end x / stepLength equals n, one past the last step; the clamp keeps the last
    // step, fully opened.
    const int step = std::clamp(int(std::floor(x / stepLength)), 0, n - 1);
    const double progress = std::clamp((x - step * stepLength) / motion, 0.0, 1.0);
    return {step, progress};
}

QString FoldReplay::_caption(FoldPhase phase) const
{
    const int n = folds();
    if (phase.step < 0 || n == 0) {
        return m_solution.value && m_solution.value->cut
                   ? QStringLiteral("The folded paper, with the shape cut out.")
                   : QStringLiteral("The folded paper, with the holes punched through every layer.");
    }
    // Holds as soon as the last motion is over, so the closing caption stays through the final
    // rest.
    if (phase.step == n - 1 && phase.progress >= 1)
        return QStringLiteral("Opened up: this is answer %1.").arg(m_answer);
    // Captures the shortest text from "the" up to the first "over", "down" or "up": a phrase
    // beginning "the top corner down " gives "the top corner". Phrases of another form fall back
    // to "the flap".
    static const QRegularExpression movingPart(QStringLiteral("^(the .+?) (?:over|down|up) "));
    // Steps count from the last fold backwards: with three folds, step 0 describes fold 2. The
    // solution is present here because n is not 0.
    const int j = n - 1 - std::min(phase.step, n - 1);
    const QRegularExpressionMatch match = movingPart.match(m_solution.value->folds.at(j).phrase);
    const QString part = match.hasMatch() ? match.captured(1) : QStringLiteral("the flap");
    return QStringLiteral("Unfold %1 of %2: fold %3 back. Each opening is copied like a mirror image across the fold.")
        .arg(phase.step + 1)
        .arg(n)
        .arg(part);
}

FoldPainter::FoldPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The usual ease-in-out: slow off the crease, quick through the middle, gentle landing.
    m_ease = QEasingCurve(QEasingCurve::BezierSpline);
    m_ease.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
}

// Like the other setters, asks for a repaint only on a real change, and update() merely schedules
// it.
void FoldPainter::setSolution(const FoldReplaySolution& solution)
{
    if (solution == m_solution)
        return;
    m_solution = solution;
    update();
    Q_EMIT solutionChanged();
}

void FoldPainter::setStep(int step)
{
    if (step == m_step)
        return;
    m_step = step;
    update();
    Q_EMIT stepChanged();
}

void FoldPainter::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
    Q_EMIT progressChanged();
}

// Turns the line's direction by a quarter and flips the result if it points away from the flap's
// centre. For a line along x the normal is (0, 1), or (0, −1) when the centre lies on the negative
// side.
V FoldPainter::_normalTowards(const Fold& fold, const QList<V>& flap)
{
    const V u = fold.line.dir.unit();
    const V n{-u.y, u.x};
    const V towards = centroid(flap) - fold.line.point;
    return n.x * towards.x + n.y * towards.y >= 0 ? n : n * -1;
}

// Only the distance along n changes; points on the line stay put. With p = (0.5, 0), n = (1, 0)
// and k = −1, x becomes 1 − x, so 0.75 goes to 0.25.
QTransform FoldPainter::_turnMatrix(V p, V n, double k)
{
    // p ↦ p + (k − 1)(n · (p − P)) n
    const double c = k - 1;
    const double q = p.x * n.x + p.y * n.y;
    return QTransform(1 + c * n.x * n.x, c * n.x * n.y, c * n.x * n.y, 1 + c * n.y * n.y, -c * n.x * q, -c * n.y * q);
}

QPainterPath FoldPainter::_poly(const QList<V>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first().x, points.first().y);
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i).x, points.at(i).y);
    path.closeSubpath();
    return path;
}

QPainterPath FoldPainter::_hole(const Hole& hole)
{
    const V c = hole.c;
    const double r = hole.r;
    QPainterPath path;
    switch (hole.shape) {
    case HoleShape::triangle: {
        // The tip lies 1.2 r ahead of the centre along dir and the base 0.8 r behind it, r to each
        // side. The sizes hold for a dir of length 1.
        const V d = hole.dir;
        const V p{-d.y, d.x};
        return _poly({c + d * (1.2 * r), c - d * (0.8 * r) + p * r, c - d * (0.8 * r) - p * r});
    }
    case HoleShape::square:
        path.addRect(QRectF(c.x - r, c.y - r, 2 * r, 2 * r));
        return path;
    case HoleShape::circle:
        path.addEllipse(QPointF(c.x, c.y), r, r);
        return path;
    }
    return path;
}

void FoldPainter::_sheet(QPainter& painter, const QList<V>& region, const QList<Hole>& holes, QColor colour, double s)
{
    const QPainterPath outline = _poly(region);
    painter.fillPath(outline, colour);
    painter.save();
    // Openings that reach over the paper's edge are cut off there. This also lets paint() pass a
    // whole stage's holes for the flap alone.
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    // The painter is scaled by s, so widths are divided by it to stay the same on screen at any
    // size.
    painter.setPen(QPen(Qt::black, 4 / s));
    // All outlines are drawn before any opening is filled. Where openings overlap, the white then
    // covers the lines between them and they read as one; only the outer half of each line stays
    // visible.
    for (const Hole& hole : holes)
        painter.drawPath(_hole(hole));
    for (const Hole& hole : holes)
        painter.fillPath(_hole(hole), Qt::white);
    painter.restore();
    QPen edge(Qt::black, 2.5 / s);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void FoldPainter::paint(QPainter* painter)
{
    if (!m_solution.value)
        return;
    const FoldSolution& solution = *m_solution.value;
    const int n = int(solution.folds.size());
    const double w = width();
    const double m = 0.08 * w;
    const double s = w - 2 * m;
    // The item may not have a width yet, and s is divided by later. The stage count is checked
    // because stages are read at j and j + 1.
    if (s <= 0 || n == 0 || solution.stages.size() != n + 1)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(m, m);
    painter->scale(s, s);

    painter->setPen(QPen(QColor::fromRgba(sheetOutline), 1 / s));
    painter->setBrush(Qt::NoBrush);
    // Shows the whole unit square, so the place the paper will open into is visible from the
    // start.
    painter->drawPath(_poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

    if (m_step < 0) {
        const FoldStage& folded = solution.stages.at(n);
        _sheet(*painter, folded.region, folded.holes, QColor::fromRgba(paperColour), s);
        return;
    }
    const int step = std::min(m_step, n - 1);
    const double t = m_ease.valueForProgress(std::clamp(m_progress, 0.0, 1.0));
    const int j = n - 1 - step;
    const Fold& fold = solution.folds.at(j);
    // The flap comes from the paper as it was before fold j, on the side opposite the one the fold
    // keeps, so it is in its opened position.
    const QList<V> flap = quorla::clip(solution.stages.at(j).region, fold.line, -fold.keep);
    const FoldStage& after = solution.stages.at(j + 1);
    _sheet(*painter, after.region, after.holes, QColor::fromRgba(paperColour), s);
    if (flap.size() < 3)
        return;
    // The width of a turning flap seen from above: t = 0 gives −1, mirrored onto the folded paper;
    // t = 0.5 gives 0, edge-on; t = 1 gives 1, lying open.
    const double k = -std::cos(t * std::numbers::pi);
    const V normal = _normalTowards(fold, flap);
    painter->save();
    // Combined with the margin and scale already set, so the turn happens in unit-square
    // coordinates.
    painter->setTransform(_turnMatrix(fold.line.point, normal, k), true);
    // While k is negative the flap is still mirrored and shows its back; the colour changes at the
    // edge-on moment, where the switch cannot be seen.
    _sheet(*painter, flap, solution.stages.at(j).holes, QColor::fromRgba(k >= 0 ? paperColour : backColour), s);
    painter->restore();
}

} // namespace quorla
