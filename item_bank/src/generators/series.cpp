// SPDX-License-Identifier: GPL-3.0-or-later
// Figure series: a row of pictures changes step by step (more of them, turning, colours taking
// turns); the child picks what comes next.
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/sequence_rules.h"

#include <algorithm>

namespace quorla::gen {

namespace {

// One attribute's course along the row: a step or a repeat of a few values.
struct Course {
    Attr attr;
    int start = 0;
    // Read only while `repeat` is empty; a filled `repeat` overrides both `start` and `step`.
    int step = 0;
    QList<int> repeat;

    // The value at picture i, counted from 0. Positions past the shown row work too, which is how
    // draw() gets the answer and the slips beyond it. With start 4 and step -1 the pictures read
    // 4, 3, 2, 1; with a repeat of two values, picture 3 takes repeat[1]. A repeat needs i to be
    // zero or more, since a negative remainder would index before the list.
    int at(int i) const
    {
        if (!repeat.isEmpty())
            return repeat[i % repeat.size()];
        const int value = start + step * i;
        // Turns stay in 0 to 359: start 270 with step 180 gives 450 at picture 1, which becomes
        // 90. Adding 360 before the second remainder also brings negative values into range.
        return attr == Attr::turn ? ((value % 360) + 360) % 360 : value;
    }
};

// Count and turn have no words of their own and fall to the default, which prints the plain
// number.
QString valueWord(Attr attr, int value)
{
    switch (attr) {
    case Attr::shape: return shapeWord(Shape(value));
    case Attr::colour: return colourWord(Colour(value));
    case Attr::fill: return fillWord(Fill(value));
    case Attr::size: return value == 1 ? QStringLiteral("small") : value == 2 ? QStringLiteral("middle") : QStringLiteral("big");
    default: return QString::number(value);
    }
}

QString courseWords(const Course& course)
{
    // In the order of Attr.
    if (!course.repeat.isEmpty()) {
        QStringList names;
        for (int v : course.repeat)
            names.append(valueWord(course.attr, v));
        static const QStringList what{QStringLiteral("the shapes"), QStringLiteral("the colours"),
                                      QStringLiteral("the sizes"), QStringLiteral("the insides"),
                                      QStringLiteral("the turns"), QStringLiteral("the numbers")};
        return QStringLiteral("%1 take turns (%2)").arg(what.value(int(course.attr)), names.join(QStringLiteral(", ")));
    }
    if (course.attr == Attr::count)
        return course.step > 0 ? QStringLiteral("there is one more each time") : QStringLiteral("there is one fewer each time");
    if (course.attr == Attr::turn) {
        if (course.step == 180)
            return QStringLiteral("it turns upside down each time");
        // A left turn is stored as step 270, not -90, so whatever is neither 180 nor 90 is worded
        // as a left turn.
        return course.step == 90 ? QStringLiteral("it turns a quarter turn to the right each time")
                                 : QStringLiteral("it turns a quarter turn to the left each time");
    }
    return course.step > 0 ? QStringLiteral("it gets bigger each time") : QStringLiteral("it gets smaller each time");
}

class SeriesKind final : public DrawnKind {
public:
    using DrawnKind::DrawnKind;

    QString measures() const override
    {
        return QStringLiteral("Spotting how shapes change from one step to the next and continuing the "
                              "pattern: the reasoning behind sequences and rules.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Look at the pictures in the row, from left to right. They change in a "
                              "pattern. Find the picture that comes next, in the empty box.");
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const QList<Figure> cells = figuresFrom(json::requiredList(modelOf(item), "cells"));
        int changing = 0;
        for (Attr attr : allAttrs) {
            const QList<int> values = valuesOf(cells, attr);
            // An attribute counts once however often it changes. Because valuesOf() reduces turns
            // by symmetry, a turn that cannot be seen on the shape does not count as a change.
            changing += std::any_of(values.begin(), values.end(), [&](int v) { return v != values.first(); }) ? 1 : 0;
        }
        return {{QStringLiteral("attributes"), changing}, {QStringLiteral("pictures"), double(cells.size())}};
    }

    // Works the answer out again from the stored pictures alone, without the courses draw() used,
    // so an item passes only if the row itself shows its rule. Returns an empty string when all is
    // well, otherwise the first problem found.
    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        const QList<Figure> cells = figuresFrom(json::requiredList(model, "cells"));
        const QList<Figure> options = figuresFrom(json::requiredList(model, "choices"));
        const Json* layout = item.layout();
        if (!layout)
            return QStringLiteral("no layout");
        const Json& shown = json::requiredList(*layout, "cells");
        // Three pictures need a layout of four entries, the last one null. The size is compared
        // first, so back() is never called on an empty list.
        if (int(shown.size()) != cells.size() + 1 || !shown.back().is_null())
            return QStringLiteral("the blank must come last");
        QStringList paths;
        for (int i = 0; i < cells.size(); ++i)
            paths.append(json::toQString(shown[i]));
        if (auto problem = checkFigurePaths(paths, cells); !problem.isEmpty())
            return problem;
        if (auto problem = checkFigurePaths(choiceImages(item), options); !problem.isEmpty())
            return problem;
        if (auto problem = checkDistinct(options); !problem.isEmpty())
            return problem;

        Figure expected = cells.last().canonical();
        bool changes = false;
        for (Attr attr : allAttrs) {
            const QList<int> values = valuesOf(cells, attr);
            // Attributes that stay the same must also give a clear next value, so one ambiguous
            // attribute is enough to reject the whole item.
            const auto next = nextInSequence(values, attr);
            if (!next)
                return QStringLiteral("no clear rule along the row");
            // Both comparisons are needed: a row such as 1, 2, 1 has equal ends, and only the
            // first pair shows that it changes.
            changes = changes || values.first() != values.last() || values[0] != values[1];
            expected.set(attr, *next);
        }
        if (!changes)
            return QStringLiteral("nothing changes along the row");
        QList<bool> fits;
        for (const auto& option : options)
            fits.append(option.looksLike(expected));
        return checkOneFits(item, fits);
    }

private:
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        return withGuessTargets(level.choices, rng, level.grade <= 1 ? 15 : 0, [&](const GuessTargets& targets) {
            return draw(level, difficulty, targets, rng, pictures);
        });
    }

    std::optional<Item> draw(const LevelSettings& level, int difficulty, const GuessTargets& targets, Rng& rng,
                             PictureSet& pictures) const
    {
        const Palette& palette = paletteFor(level);
        // One more picture is shown from difficulty 4 up, which leaves room for a repeat of three
        // values.
        const int shown = difficulty <= 3 ? 3 : 4;
        QList<Attr> pool = difficulty == 1 ? QList<Attr>{Attr::count, Attr::turn, Attr::colour}
                                           : QList<Attr>{Attr::count, Attr::turn, Attr::colour, Attr::shape,
                                                         Attr::fill, Attr::size};
        rng.shuffle(pool);
        const int changing = std::min(3, difficulty::attributesChanged(level.grade, difficulty));
        if (pool.size() < changing)
            pool = {Attr::count, Attr::turn, Attr::colour, Attr::shape, Attr::fill, Attr::size};
        // The pool has been shuffled and holds no attribute twice, so its front is a random choice
        // of different attributes.
        QList<Attr> attrs = pool.mid(0, changing);
        // The symmetry test on the base shape covers that shape only; if the shape changed along
        // the row as well, the same turn could read differently from picture to picture.
        if (attrs.contains(Attr::turn) && attrs.contains(Attr::shape))
            return std::nullopt;
        if (attrs.contains(Attr::count) && attrs.contains(Attr::size))
            return std::nullopt;

        Figure base = randomFigure(palette, rng, attrs.contains(Attr::turn));
        // Only a shape that needs a full turn to look the same again can carry a turn rule. With a
        // symmetry of 180, a half turn would not show, and left and right quarter turns would look
        // alike.
        if (attrs.contains(Attr::turn) && symmetryOf(base.shape) != 360)
            return std::nullopt;
        // Unturned unless turning is a rule: a turned triangle among other shapes would change
        // how the turn reads from picture to picture.
        if (!attrs.contains(Attr::turn))
            base.turn = 0;

        QList<Course> courses;
        for (Attr attr : attrs) {
            Course course{attr, 0, 0, {}};
            // A repeat must be seen once in full before it can be continued. Four pictures can
            // show A, B, C, A, but three have room only for A, B, A.
            const int periodMax = shown >= 4 && difficulty >= 4 ? 3 : 2;
            // Count may step only in the short row: three pictures and the answer run 1, 2, 3, 4
            // or 4, 3, 2, 1. One picture more on the way down would reach 0.
            const bool stepped = (attr == Attr::count && shown == 3) || attr == Attr::turn;
            // Turn always steps, while count falls back to a repeat in about one case out of five.
            if (stepped && (attr == Attr::turn || rng.chance(80))) {
                if (attr == Attr::turn) {
                    course.start = 90 * rng.below(4);
                    // From difficulty 3 a half turn comes up 30 times in 100, and the rest is
                    // split evenly between right and left. Below that, only quarter turns are
                    // used.
                    course.step = difficulty >= 3 && rng.chance(30) ? 180 : rng.chance(50) ? 90 : 270;
                } else {
                    const bool up = rng.chance(70);
                    course.start = up ? 1 : 4;
                    course.step = up ? 1 : -1;
                }
            } else {
                const int period = rng.between(2, periodMax);
                Figure probe = base;
                // The repeat opens with the base figure's own value, so picture 0 keeps the base
                // value for this attribute.
                course.repeat.append(base.get(attr));
                for (int i = 1; i < period; ++i) {
                    const int value = otherValue(attr, probe, palette, rng);
                    // A negative value means there was no other value to take. `probe` carries
                    // only the latest value, so the whole repeat is searched as well; otherwise a
                    // period of three could come out as A, B, A. Colours must also be far enough
                    // apart from every earlier one in the repeat, not just the last.
                    if (value < 0 || course.repeat.contains(value)
                        || (attr == Attr::colour && std::any_of(course.repeat.begin(), course.repeat.end(), [&](int v) {
                                return coloursTooClose(Colour(v), Colour(value));
                            })))
                        return std::nullopt;
                    course.repeat.append(value);
                    probe.set(attr, value);
                }
            }
            courses.append(course);
        }

        const auto figureAt = [&](int i) {
            Figure f = base;
            for (const auto& course : courses)
                f.set(course.attr, course.at(i));
            return f;
        };
        QList<Figure> cells;
        // Runs one past the shown row, so the answer is built by the same courses and has to pass
        // the same tests as the visible pictures.
        for (int i = 0; i <= shown; ++i) {
            const Figure f = figureAt(i);
            // Each course was chosen without regard to the others, so a colour and a fill that are
            // each fine alone may still meet in a pair the palette does not allow.
            if (!palette.allows(f.colour, f.fill) || !validValue(Attr::count, f.count)
                || !validValue(Attr::size, f.size))
                return std::nullopt;
            cells.append(f);
        }
        // Takes the answer off the row; from here on `cells` holds only what the child sees.
        const Figure answerFigure = cells.takeLast();

        // Wrong answers come from slips a child might make along the row, one to three at once:
        // a change left out (the last picture again), a step too far or back, the wrong value of
        // a repeat, or something that never changes drawn differently. Picked as a set, they share
        // their slips with one another, not only with the key.
        Alternatives slips;
        for (Attr attr : allAttrs) {
            QList<int> values;
            const auto course = std::find_if(courses.begin(), courses.end(), [&](const Course& c) { return c.attr == attr; });
            if (course != courses.end()) {
                // Picture shown - 1 is the last one visible and picture `shown` is the answer. For
                // a count of 1, 2, 3 with answer 4, the slips are 3 (no change), 5 (a step too
                // far) and 2 (a step back).
                values.append(cells.last().get(attr));
                values.append(course->at(shown + 1));
                if (course->repeat.isEmpty())
                    values.append(course->at(shown - 2));
                else
                    values += course->repeat;
            } else if ((attr == Attr::colour || attr == Attr::fill || attr == Attr::shape)
                       && !(attr == Attr::shape && attrs.contains(Attr::turn))) {
                Figure probe = answerFigure;
                // otherValue() may repeat itself or find nothing, so the search stops after six
                // tries even with fewer than two values.
                for (int tries = 0; tries < 6 && values.size() < 2; ++tries)
                    if (const int v = otherValue(attr, probe, palette, rng); v >= 0 && !values.contains(v))
                        values.append(v);
            }
            // The right value is no slip. Removing it leaves only values that differ from the
            // answer, and an attribute with none left is not offered at all.
            values.removeAll(answerFigure.get(attr));
            if (!values.isEmpty())
                slips.append({attr, values});
        }
        const Json row = figuresJson(cells);
        const auto choiceSet = figureChoiceSet(answerFigure, slips, level, difficulty, targets, palette, rng, &row);
        if (!choiceSet)
            return std::nullopt;
        const QList<Figure>& options = choiceSet->options;
        const int answer = choiceSet->answer;

        Item item;
        Json cellList = Json::array();
        for (const auto& path : addFigures(pictures, cells))
            cellList.push_back(path.toStdString());
        // The null is the empty box, which check() expects as the last entry.
        cellList.push_back(nullptr);
        item.choices = pictureChoices(addFigures(pictures, options));
        item.answer = letter(answer);
        item.stem.text = QStringLiteral("Which picture comes next?");
        QStringList words;
        for (const auto& course : courses)
            words.append(courseWords(course));
        item.explanation = explanation(
            QStringLiteral("From one picture to the next, %1.").arg(joinedPhrases(words)), item.answer);
        item.extra["layout"] = Json{{"type", "row"}, {"cells", cellList}};
        // check() and measure() read these figures back, so `cells` must stay without the answer
        // and `choices` must keep the order of the choice pictures.
        item.extra["model"] = Json{{"kind", "series"},
                                   {"cells", figuresJson(cells)},
                                   {"choices", figuresJson(options)}};
        return item;
    }

};

} // namespace

// Key and name come from the caller, so the same generator can be registered under more than one
// key.
std::unique_ptr<Kind> makeSeriesKind(const QString& key, const QString& name)
{
    // 3: the wrong choices are picked as a set that does not point at the key
    // 4: the key is the odd one out of the choices as often as a blind guess finds it, not more or less
    return std::make_unique<SeriesKind>(key, name, 4);
}

} // namespace quorla::gen
