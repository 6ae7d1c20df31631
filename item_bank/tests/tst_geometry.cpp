// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/geometry.h"
#include "generators/paper_folding.h"

#include <QTest>

using namespace quorla;

// QtTest keeps table columns as meta-type values, so Line has to be known to that system for
// addColumn and QFETCH; the macro must stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(quorla::Line)

namespace {

// Corners run counter-clockwise from the origin, and the expected lists in the clipping rows
// follow the same walk.
const QList<V> unitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Corners are compared index by index, so the same polygon started from another corner counts as
// different.
bool near(const QList<V>& a, const QList<V>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > 1e-12 || std::abs(a[i].y - b[i].y) > 1e-12)
            return false;
    return true;
}

QString show(const QList<V>& polygon)
{
    QStringList parts;
    for (V p : polygon)
        parts.append(p.toString());
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The fold line x = 0.5 sends the hole at 0.75 onto the one at 0.25. Each hole has a different
// shape, so a test can tell which one was read.
const char* validSolution = R"({
  "kind": "paper_folding", "cut": false,
  "folds": [{"point": [0.5, 0], "dir": [0, 1], "keep": 1, "phrase": "the right half over to the left"}],
  "stages": [
    {"region": [[0, 0], [1, 0], [1, 1], [0, 1]],
     "holes": [{"c": [0.25, 0.5], "r": 0.08, "shape": "circle", "dir": [0, -1]},
               {"c": [0.75, 0.5], "r": 0.08, "shape": "triangle", "dir": [0, -1]}]},
    {"region": [[0, 0], [0.5, 0], [0.5, 1], [0, 1]],
     "holes": [{"c": [0.25, 0.5], "r": 0.08, "shape": "square", "dir": [1, 0]}]}
  ]})";

// Parses a fresh copy each time, so one row's change can't leak into another. Assigning null
// leaves the key present with a null value; it doesn't remove it.
Json solutionWith(const char* pointer, const Json& value)
{
    Json object = Json::parse(validSolution);
    object[Json::json_pointer(pointer)] = value;
    return object;
}

} // namespace

// QtTest runs each private slot as a test; a slot with a _data partner runs once per row of that
// table.
class TestGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vectors()
    {
        QCOMPARE(V(0.5, 1).toString(), QStringLiteral("(0.500, 1.000)"));
        QCOMPARE(V(-2, 1.0 / 3).toString(), QStringLiteral("(-2.000, 0.333)"));
        // The length of (3, 4) is 5, giving 3/5 and 4/5.
        const V u = V(3, 4).unit();
        QCOMPARE(u.x, 0.6);
        QCOMPARE(u.y, 0.8);
        QCOMPARE(V(1, 2) + V(3, 4), V(4, 6));
        QCOMPARE(V(1, 2) - V(3, 5), V(-2, -3));
        QCOMPARE(V(1, -2) * 2.5, V(2.5, -5));
        QCOMPARE(centroid(unitSquare), V(0.5, 0.5));
    }

    void clipping_data()
    {
        QTest::addColumn<QList<V>>("polygon");
        QTest::addColumn<Line>("line");
        QTest::addColumn<double>("side");
        QTest::addColumn<QList<V>>("expected");

        // Side 1.0 keeps what lies left of the direction: looking up along x = 0.5, that is x <
        // 0.5. Side -1.0 keeps the right.
        const Line vertical{{0.5, 0}, {0, 1}};
        // The walk keeps (0, 0), crosses at (0.5, 0), drops both right-hand corners, crosses back
        // at (0.5, 1) and keeps (0, 1).
        QTest::newRow("left half, corner then crossings in walk order")
            << unitSquare << vertical << 1.0 << QList<V>{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}};
        QTest::newRow("right half")
            << unitSquare << vertical << -1.0 << QList<V>{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}};
        QTest::newRow("wholly on the dropped side")
            << QList<V>{{0.6, 0}, {1, 0}, {1, 1}} << vertical << 1.0 << QList<V>{};
        QTest::newRow("wholly on the kept side is unchanged")
            << QList<V>{{0, 0}, {0.4, 0}, {0.4, 1}} << vertical << 1.0
            << QList<V>{{0, 0}, {0.4, 0}, {0.4, 1}};
        QTest::newRow("edge on the line counts as inside")
            << QList<V>{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}} << vertical << 1.0
            << QList<V>{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}};
        // Corners on the line are kept even when the rest is dropped, so the result can be a bare
        // two-point segment: a non-empty list doesn't imply any area.
        QTest::newRow("touching the line from outside adds no crossing")
            << QList<V>{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}} << vertical << 1.0
            << QList<V>{{0.5, 0}, {0.5, 1}};
        // Relative to the direction (1, 1), the corner (1, 0) lies right and stays, (0, 1) lies
        // left and goes, and the two corners on the diagonal stay.
        QTest::newRow("diagonal keeps a triangle")
            << unitSquare << Line{{0, 0}, {1, 1}} << -1.0 << QList<V>{{0, 0}, {1, 0}, {1, 1}};
        QTest::newRow("direction length does not matter")
            << unitSquare << Line{{0.5, 0}, {0, 7}} << 1.0
            << QList<V>{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}};
        QTest::newRow("empty polygon") << QList<V>{} << vertical << 1.0 << QList<V>{};
    }

    void clipping()
    {
        QFETCH(QList<V>, polygon);
        QFETCH(Line, line);
        QFETCH(double, side);
        QFETCH(QList<V>, expected);
        const QList<V> clipped = clip(polygon, line, side);
        QVERIFY2(near(clipped, expected), qPrintable(show(clipped) + " != " + show(expected)));
    }

    void solutionReads()
    {
        const FoldSolution solution = FoldSolution::fromJson(Json::parse(validSolution));
        QCOMPARE(solution.folds.size(), 1);
        QCOMPARE(solution.folds[0].line.point, V(0.5, 0));
        QCOMPARE(solution.folds[0].keep, 1.0);
        QCOMPARE(solution.stages.size(), 2);
        QCOMPARE(solution.stages[0].holes[1].shape, HoleShape::triangle);
        QCOMPARE(solution.stages[1].holes[0].shape, HoleShape::square);
        QCOMPARE(solution.stages[1].region.size(), 4);
        QVERIFY(!solution.cut);
    }

    void solutionRoundTrip()
    {
        // Sets cut to true because a lost flag would read back as false and go unnoticed with the
        // base document.
        const FoldSolution solution = FoldSolution::fromJson(solutionWith("/cut", true));
        QVERIFY(solution.cut);
        const Json written = solution.toJson();
        QCOMPARE(FoldSolution::fromJson(written), solution);

        // Pins the written key order, which holds only while Json preserves insertion order;
        // alphabetical sorting would put cut first.
        QStringList keys;
        for (const auto& [key, value] : written.items())
            keys.append(QString::fromStdString(key));
        QCOMPARE(keys, (QStringList{"kind", "cut", "folds", "stages"}));
        // Integers in the source, such as the 0 in the point, come back as 0.0 because the numbers
        // are held as doubles.
        QCOMPARE(written["folds"][0].dump(),
                 std::string(R"({"point":[0.5,0.0],"dir":[0.0,1.0],"keep":1.0,"phrase":"the right half over to the left"})"));
        QCOMPARE(written["stages"][1]["holes"][0].dump(),
                 std::string(R"({"c":[0.25,0.5],"r":0.08,"shape":"square","dir":[1.0,0.0]})"));
        QCOMPARE(written["stages"][0].begin().key(), std::string("region"));
    }

    void cutOnlyWhenTrue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("cut");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("yes") << R"("yes")" << false;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("null") << "null" << false;
    }

    void cutOnlyWhenTrue()
    {
        QFETCH(QString, value);
        QFETCH(bool, cut);
        QCOMPARE(FoldSolution::fromJson(solutionWith("/cut", Json::parse(value.toStdString()))).cut, cut);
        // An absent key must also read as false, a case the table can't express since its rows
        // only replace the value.
        Json withoutCut = Json::parse(validSolution);
        withoutCut.erase("cut");
        QVERIFY(!FoldSolution::fromJson(withoutCut).cut);
    }

    // Each row swaps one value in the valid document: a wrong JSON type must raise JsonTypeError,
    // while a shape that is text but not a known name must raise std::invalid_argument.
    void brokenSolutionsFail_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("argumentError");

        QTest::newRow("folds not a list") << "/folds" << R"({})" << false;
        QTest::newRow("stages not a list") << "/stages" << R"("none")" << false;
        QTest::newRow("fold not an object") << "/folds/0" << "[1]" << false;
        QTest::newRow("coordinate a text") << "/folds/0/point" << R"(["0.5", 0])" << false;
        QTest::newRow("point with one number") << "/folds/0/dir" << "[1]" << false;
        // The "missing" rows here put null in place of the value, so they exercise a present key
        // of the wrong type.
        QTest::newRow("phrase missing") << "/folds/0/phrase" << "null" << false;
        QTest::newRow("keep a text") << "/folds/0/keep" << R"("1")" << false;
        QTest::newRow("region pair a text") << "/stages/0/region/1" << R"("1,0")" << false;
        QTest::newRow("hole radius missing") << "/stages/0/holes/0/r" << "null" << false;
        QTest::newRow("hole dir missing") << "/stages/1/holes/0/dir" << "null" << false;
        QTest::newRow("holes missing") << "/stages/1/holes" << "null" << false;
        QTest::newRow("shape a number") << "/stages/0/holes/0/shape" << "2" << false;
        QTest::newRow("unknown shape") << "/stages/0/holes/0/shape" << R"("star")" << true;
        QTest::newRow("shape in capitals") << "/stages/0/holes/0/shape" << R"("Circle")" << true;
    }

    void brokenSolutionsFail()
    {
        QFETCH(QString, pointer);
        QFETCH(QString, value);
        QFETCH(bool, argumentError);
        // Built before the throw checks, so a mistake in a row's own JSON can't pass as the
        // expected exception.
        const Json broken = solutionWith(qPrintable(pointer), Json::parse(value.toStdString()));
        if (argumentError)
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FoldSolution::fromJson(broken));
        else
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, FoldSolution::fromJson(broken));
    }
};

// Runs the tests without creating an application object. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
