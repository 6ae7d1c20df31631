// SPDX-License-Identifier: GPL-3.0-or-later
// The paper-folding replay: its clock and captions, which items can be replayed, the turn of the
// flap, and what the painter puts on the paper at chosen moments.
#include "play/fold_replay.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace quorla;

namespace {

// Folded twice: the right half over to the left, then the top half down onto the bottom; one hole
// punched through the bottom-left quarter that is left.
const char* const twoFolds = R"({
  "kind": "paper_folding", "cut": false,
  "folds": [
    {"point": [0.5, 0], "dir": [0, 1], "keep": 1, "phrase": "the right half over to the left"},
    {"point": [0, 0.5], "dir": [1, 0], "keep": 1, "phrase": "the top half down to the bottom"}],
  "stages": [
    {"region": [[0, 0], [1, 0], [1, 1], [0, 1]],
     "holes": [{"c": [0.25, 0.75], "r": 0.08, "shape": "circle", "dir": [0, 1]},
               {"c": [0.25, 0.25], "r": 0.08, "shape": "circle", "dir": [0, -1]},
               {"c": [0.75, 0.75], "r": 0.08, "shape": "circle", "dir": [0, 1]},
               {"c": [0.75, 0.25], "r": 0.08, "shape": "circle", "dir": [0, -1]}]},
    {"region": [[0, 0], [0.5, 0], [0.5, 1], [0, 1]],
     "holes": [{"c": [0.25, 0.75], "r": 0.08, "shape": "circle", "dir": [0, 1]},
               {"c": [0.25, 0.25], "r": 0.08, "shape": "circle", "dir": [0, -1]}]},
    {"region": [[0, 0.5], [0.5, 0.5], [0.5, 1], [0, 1]],
     "holes": [{"c": [0.25, 0.75], "r": 0.08, "shape": "circle", "dir": [0, 1]}]}]
})";

// Folded once, the left half over to the right, with a triangle cut out of the fold.
const char* const oneFold = R"({
  "kind": "paper_folding", "cut": true,
  "folds": [{"point": [0.5, 0], "dir": [0, 1], "keep": -1, "phrase": "the left half over to the right"}],
  "stages": [
    {"region": [[0, 0], [1, 0], [1, 1], [0, 1]],
     "holes": [{"c": [0.7, 0.5], "r": 0.1, "shape": "triangle", "dir": [1, 0]},
               {"c": [0.3, 0.5], "r": 0.1, "shape": "triangle", "dir": [-1, 0]}]},
    {"region": [[0.5, 0], [1, 0], [1, 1], [0.5, 1]],
     "holes": [{"c": [0.7, 0.5], "r": 0.1, "shape": "triangle", "dir": [1, 0]}]}]
})";

FoldSolution solution(const char* json)
{
    return FoldSolution::fromJson(Json::parse(json));
}

const QString folded = QStringLiteral("The folded paper, with the holes punched through every layer.");
// Steps are counted from 1 here and from 0 in FoldPhase: step 0 of two folds reads "Unfold 1 of
// 2".
QString unfold(int step, int of, const QString& part)
{
    return QStringLiteral("Unfold %1 of %2: fold %3 back. Each opening is copied like a mirror image across the fold.")
        .arg(step)
        .arg(of)
        .arg(part);
}

// The colour the painter leaves at a point of the unit square, in a 200-point area.
constexpr int side = 200;
// Has to match the painter's own layout: a margin of 8 % on each side and the unit square in
// between. With side 200 the margin is 16 and the square 168 wide, so (0.25, 0.75) becomes pixel
// (58, 142).
QPoint at(double x, double y)
{
    const double m = 0.08 * side, s = side - 2 * m;
    return QPoint(int(std::lround(m + x * s)), int(std::lround(m + y * s)));
}

// Calls paint() directly on an image, so no window or scene graph is needed. The size is set by
// hand because the painter has no parent or layout here to give it one.
QImage painted(const FoldSolution& solution, int step, double progress)
{
    FoldPainter painter;
    painter.setWidth(side);
    painter.setHeight(side);
    painter.setSolution(FoldReplaySolution{solution});
    painter.setStep(step);
    painter.setProgress(progress);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Filled with transparent, a pixel the painter leaves
    // alone reads as 0.
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(&p);
    p.end();
    return image;
}

} // namespace

class TestFoldReplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The timeline behind the rows: 0.9 s folded, then for each fold 1.4 s of turning and 0.7 s of
    // rest. Two folds turn from 0.9 to 2.3 and from 3.0 to 4.4 and end at 5.1; one fold ends at
    // 3.0. Step -1 means that nothing has started to unfold yet.
    void phases_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<double>("t");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("caption");

        // Unfolding goes backwards through the folds: the top half was folded last, so it opens
        // first.
        const QString top = unfold(1, 2, QStringLiteral("the top half"));
        const QString right = unfold(2, 2, QStringLiteral("the right half"));
        // Takes the place of the last unfold caption as soon as that unfold is complete; the step
        // stays at the last one.
        const QString openedC = QStringLiteral("Opened up: this is answer C.");
        QTest::newRow("two folds: the folded paper first") << "two" << 0.0 << -1 << 0.0 << folded;
        QTest::newRow("two folds: still folded just before 0.9 s") << "two" << 0.89 << -1 << 0.0 << folded;
        // The boundary belongs to the new phase: at exactly 0.9 s the step is already 0, with
        // progress 0.
        QTest::newRow("two folds: the last fold starts opening at 0.9 s") << "two" << 0.9 << 0 << 0.0 << top;
        // Progress is the time since the turn began divided by its length: (1.6 - 0.9) / 1.4 =
        // 0.5.
        QTest::newRow("two folds: halfway through the first unfold") << "two" << 1.6 << 0 << 0.5 << top;
        QTest::newRow("two folds: the first unfold ends at 2.3 s") << "two" << 2.3 << 0 << 1.0 << top;
        QTest::newRow("two folds: resting until 3.0 s") << "two" << 2.95 << 0 << 1.0 << top;
        QTest::newRow("two folds: the first fold starts opening at 3.0 s") << "two" << 3.0 << 1 << 0.0 << right;
        QTest::newRow("two folds: a second into it") << "two" << 4.0 << 1 << 1.0 / 1.4 << right;
        QTest::newRow("two folds: opened up at 4.4 s") << "two" << 4.4 << 1 << 1.0 << openedC;
        QTest::newRow("two folds: stays open to the end") << "two" << 5.1 << 1 << 1.0 << openedC;

        const QString cutOut = QStringLiteral("The folded paper, with the shape cut out.");
        const QString left = unfold(1, 1, QStringLiteral("the left half"));
        QTest::newRow("one fold: a cut-out shape is said first") << "one" << 0.5 << -1 << 0.0 << cutOut;
        QTest::newRow("one fold: the flap swings open") << "one" << 1.6 << 0 << 0.5 << left;
        QTest::newRow("one fold: opened up from 2.3 s") << "one" << 2.3 << 0 << 1.0 << QStringLiteral("Opened up: this is answer C.");
        QTest::newRow("one fold: until the end at 3.0 s") << "one" << 3.0 << 0 << 1.0 << QStringLiteral("Opened up: this is answer C.");
    }

    void phases()
    {
        QFETCH(QString, which);
        QFETCH(double, t);
        QFETCH(int, step);
        QFETCH(double, progress);
        QFETCH(QString, caption);

        FoldReplay replay;
        replay.setSolution(solution(which == QLatin1String("two") ? twoFolds : oneFold));
        replay.setAnswer(QStringLiteral("C"));
        const FoldPhase phase = replay._phase(t);
        QCOMPARE(phase.step, step);
        // An absolute tolerance, since times such as 2.3 are not exact in binary and progress can
        // miss the expected number by a rounding error.
        QVERIFY2(std::abs(phase.progress - progress) < 1e-9, qPrintable(QString::number(phase.progress)));
        QCOMPARE(replay._caption(phase), caption);

        // The view reads the same moment from the clock's value.
        replay.setValue(t / replay.total());
        // The value is a fraction of the whole length, so 1.6 s of a 3.0 s replay is about 0.533.
        QCOMPARE(replay.caption(), caption);
        QCOMPARE(replay.step(), step);
    }

    void lengthAndWatchAgain()
    {
        FoldReplay replay;
        replay.setSolution(solution(oneFold));
        // This is 0.9 + 1.4 + 0.7 s; the second fold adds another 2.1 s. Setting a new solution on
        // the same object has to change the length.
        QCOMPARE(replay.total(), 3.0);
        replay.setSolution(solution(twoFolds));
        QVERIFY(std::abs(replay.total() - 5.1) < 1e-9);

        QSignalSpy ticks(&replay, &FoldReplay::tick);
        replay.play();
        QVERIFY(replay.running());
        // The wait keeps processing events, which lets the clock run. A value of 0.05 is about
        // 0.26 s of the 5.1.
        QTRY_VERIFY_WITH_TIMEOUT(replay.value() > 0.05, 2000);
        QVERIFY(ticks.count() > 1);

        // "Watch again" from the opened sheet starts over from the folded paper.
        replay.setValue(1);
        replay.setAnswer(QStringLiteral("B"));
        QCOMPARE(replay.caption(), QStringLiteral("Opened up: this is answer B."));
        replay.play();
        // No events are processed between play() and this check, so the value is exactly 0 and has
        // not moved on yet.
        QCOMPARE(replay.value(), 0.0);
        QCOMPARE(replay.caption(), folded);
        QVERIFY(replay.running());
    }

    // A part is named only if the phrase starts with a lower-case "the " and goes on after " over
    // ", " down " or " up "; otherwise the caption says "the flap".
    void movingPart_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("part");
        // Both " down " and " over " occur here. Cutting at the later one would give "the top half
        // down".
        QTest::newRow("the shortest part before \" down \"") << "the top half down over the bottom" << "the top half";
        QTest::newRow("over") << "the right half over to the left" << "the right half";
        QTest::newRow("a corner up") << "the bottom left corner up to the top right" << "the bottom left corner";
        QTest::newRow("not starting with the") << "fold the left half over to the right" << "the flap";
        QTest::newRow("a capital The") << "The left half over to the right" << "the flap";
        QTest::newRow("none of over, down, up") << "the left half across to the right" << "the flap";
        QTest::newRow("nothing after the word") << "the left half over" << "the flap";
    }

    void movingPart()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, part);
        FoldSolution one = solution(oneFold);
        one.folds[0].phrase = phrase;
        FoldReplay replay;
        replay.setSolution(one);
        // Progress 0.3 lies within the unfold; at 1 the caption would be the one for the opened
        // sheet.
        QCOMPARE(replay._caption({0, 0.3}), unfold(1, 1, part));
    }

    // Each row after the first spoils one place of a good solution. The path is a JSON pointer
    // into item.extra; an empty value removes what is there, and another value is JSON text that
    // replaces it. An empty path leaves the solution whole.
    void solutionOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("replayable");
        QTest::newRow("a whole solution") << "" << "" << true;
        QTest::newRow("no solution") << "/solution" << "" << false;
        QTest::newRow("solution not an object") << "/solution" << R"("fold it")" << false;
        QTest::newRow("another kind") << "/solution/kind" << R"("cube_net")" << false;
        QTest::newRow("kind not a text") << "/solution/kind" << "7" << false;
        QTest::newRow("a fold without its phrase") << "/solution/folds/0/phrase" << "" << false;
        QTest::newRow("an unknown hole shape") << "/solution/stages/0/holes/0/shape" << R"("star")" << false;
        QTest::newRow("a coordinate as text") << "/solution/stages/1/region/0" << R"(["0", 1])" << false;
        QTest::newRow("folds not a list") << "/solution/folds" << "{}" << false;
        // Two folds need three stages, the open sheet and one after each fold; removing index 2
        // leaves two.
        QTest::newRow("a stage short") << "/solution/stages/2" << "" << false;
        QTest::newRow("no folds at all") << "/solution/folds" << "[]" << false;
    }

    void solutionOf()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(bool, replayable);
        Item item;
        item.extra["solution"] = Json::parse(twoFolds);
        if (!path.isEmpty()) {
            const Json::json_pointer pointer(path.toStdString());
            if (value.isEmpty()) {
                Json& parent = item.extra[pointer.parent_pointer()];
                // The pointer gives its last part as text. A list needs it as an index, an object
                // as a key: "2" in stages, "phrase" in a fold.
                if (parent.is_array())
                    parent.erase(std::stoul(pointer.back()));
                else
                    parent.erase(pointer.back());
            } else {
                item.extra[pointer] = Json::parse(value.toStdString());
            }
        }
        const std::optional<FoldSolution> found = FoldReplay::solutionOf(item);
        QCOMPARE(found.has_value(), replayable);
        if (replayable)
            QCOMPARE(*found, solution(twoFolds));
    }

    // The matrix keeps a point's position along the fold and multiplies its distance from the fold
    // by k. In the fourth row the point lies 0.4 above the fold at y 0.5; with k 0.5 that becomes
    // 0.2, hence y 0.3.
    void turnMatrix_data()
    {
        QTest::addColumn<QPointF>("linePoint");
        QTest::addColumn<QPointF>("normal");
        QTest::addColumn<double>("k");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        const double h = std::sqrt(0.5);
        QTest::newRow("k 1 leaves the flap") << QPointF(0.5, 0) << QPointF(1, 0) << 1.0 << QPointF(0.8, 0.3) << QPointF(0.8, 0.3);
        QTest::newRow("k -1 mirrors it across the fold") << QPointF(0.5, 0) << QPointF(1, 0) << -1.0 << QPointF(0.8, 0.3) << QPointF(0.2, 0.3);
        QTest::newRow("k 0 lays it on the fold") << QPointF(0.5, 0) << QPointF(1, 0) << 0.0 << QPointF(0.8, 0.3) << QPointF(0.5, 0.3);
        QTest::newRow("halfway back along a horizontal fold") << QPointF(0, 0.5) << QPointF(0, -1) << 0.5 << QPointF(0.3, 0.1) << QPointF(0.3, 0.3);
        QTest::newRow("a corner over the diagonal") << QPointF(0, 0) << QPointF(h, -h) << -1.0 << QPointF(1, 0) << QPointF(0, 1);
    }

    void turnMatrix()
    {
        QFETCH(QPointF, linePoint);
        QFETCH(QPointF, normal);
        QFETCH(double, k);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const QTransform m = FoldPainter::_turnMatrix({linePoint.x(), linePoint.y()}, {normal.x(), normal.y()}, k);
        const QPointF got = m.map(from);
        QVERIFY2(QLineF(got, to).length() < 1e-9, qPrintable(QStringLiteral("(%1, %2)").arg(got.x()).arg(got.y())));
    }

    void normalPointsIntoTheFlap()
    {
        // One fold with two flaps: the same line gives opposite normals, so the flap's outline
        // picks the side.
        const Fold down{{{0.5, 0}, {0, 1}}, 1, QStringLiteral("the right half over to the left")};
        QCOMPARE(FoldPainter::_normalTowards(down, {{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}), (V{1, 0}));
        QCOMPARE(FoldPainter::_normalTowards(down, {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}), (V{-1, 0}));
        // The direction has length 2 and points left, yet the normal must have length 1. It is (0,
        // -1) because y grows downwards and the flap is the top half.
        const Fold across{{{0, 0.5}, {-2, 0}}, 1, QStringLiteral("the top half down to the bottom")};
        QCOMPARE(FoldPainter::_normalTowards(across, {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}}), (V{0, -1}));
    }

    // What the paper looks like at chosen moments of the two-fold replay.
    void painting_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRgb>("colour");
        // Holes are painted opaque white, so white tells a hole from a place without paper, which
        // stays at 0.
        const QRgb paper = FoldPainter::paperColour, back = FoldPainter::backColour, white = 0xFFFFFFFF, none = 0;
        QTest::newRow("folded: the quarter that is left") << -1 << 0.0 << QPointF(0.1, 0.6) << paper;
        QTest::newRow("folded: the punched hole") << -1 << 0.0 << QPointF(0.25, 0.75) << white;
        QTest::newRow("folded: nothing where the paper was") << -1 << 0.0 << QPointF(0.1, 0.4) << none;
        // The flap is the top-left quarter, still mirrored onto the bottom-left one, so its back
        // covers the paper there.
        QTest::newRow("start of unfold 1: the flap lies on top, back up") << 0 << 0.0 << QPointF(0.1, 0.6) << back;
        QTest::newRow("start of unfold 1: its copy of the hole") << 0 << 0.0 << QPointF(0.25, 0.75) << white;
        // Turned this far, the flap looks shorter than it is; the point is only 0.05 from the
        // crease so that it is still covered.
        QTest::newRow("early in unfold 1: still back up") << 0 << 0.2 << QPointF(0.1, 0.55) << back;
        // Seen edge on, the flap covers nothing: above the crease there is no paper yet, and below
        // it the kept quarter is visible.
        QTest::newRow("halfway: the flap stands on its crease") << 0 << 0.5 << QPointF(0.1, 0.4) << none;
        QTest::newRow("halfway: the paper below shows") << 0 << 0.5 << QPointF(0.1, 0.6) << paper;
        QTest::newRow("late in unfold 1: face up") << 0 << 0.8 << QPointF(0.1, 0.45) << paper;
        QTest::newRow("end of unfold 1: the flap in its place") << 0 << 1.0 << QPointF(0.1, 0.4) << paper;
        QTest::newRow("end of unfold 1: the mirrored hole") << 0 << 1.0 << QPointF(0.25, 0.25) << white;
        QTest::newRow("end of unfold 1: the right half not yet") << 0 << 1.0 << QPointF(0.75, 0.25) << none;
        QTest::newRow("opened: the right half") << 1 << 1.0 << QPointF(0.6, 0.1) << paper;
        QTest::newRow("opened: every hole") << 1 << 1.0 << QPointF(0.75, 0.25) << white;
    }

    void painting()
    {
        QFETCH(int, step);
        QFETCH(double, progress);
        QFETCH(QPointF, point);
        QFETCH(QRgb, colour);
        const QImage image = painted(solution(twoFolds), step, progress);
        // The sampled points keep clear of edges, so the exact comparison is not upset by smoothed
        // pixels: even 0.05 from a crease is about 8 pixels.
        const QRgb got = image.pixel(at(point.x(), point.y()));
        QVERIFY2(got == colour, qPrintable(QString::number(got, 16)));
    }

    // A hole only partly on the flap shows only where the flap is, rim and all.
    void holesAreClippedToTheirPaper()
    {
        FoldSolution one = solution(oneFold);
        // A circle astride the crease, on the opened sheet only.
        one.stages[0].holes = {Hole{{0.5, 0.5}, HoleShape::circle, {0, 1}, 0.1}};
        // The kept half gets no hole of its own, so white there could only come from the flap's
        // circle.
        one.stages[1].holes = {};
        const QImage image = painted(one, 0, 1.0);
        // This point and the next are both 0.05 from the centre, within the radius of 0.1, one on
        // each side of the crease.
        QCOMPARE(image.pixel(at(0.45, 0.5)), QRgb(0xFFFFFFFF));
        // On the paper that stays, the circle is not drawn at all.
        QCOMPARE(image.pixel(at(0.55, 0.5)), FoldPainter::paperColour);
    }

    void repaintsOnlyOnChange()
    {
        FoldPainter painter;
        QSignalSpy steps(&painter, &FoldPainter::stepChanged);
        QSignalSpy progress(&painter, &FoldPainter::progressChanged);
        // Equal to the initial values, so neither setter may signal.
        painter.setStep(-1);
        painter.setProgress(0);
        QCOMPARE(steps.count() + progress.count(), 0);
        painter.setStep(0);
        painter.setProgress(0.25);
        painter.setProgress(0.25);
        QCOMPARE(steps.count(), 1);
        QCOMPARE(progress.count(), 1);
    }
};

QTEST_MAIN(TestFoldReplay)

#include "tst_fold_replay.moc"
