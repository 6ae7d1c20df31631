// SPDX-License-Identifier: GPL-3.0-or-later
// Following directions: a spoken sentence with position words ("the cat is above the ball") and
// pictures of one little room each, with a shelf, the floor and sometimes a box. The checker reads
// where everything stands in each picture and works out which pictures the sentence is true of.
// How many sentences an item gives and how many wrong pictures nearly fit them follow the
// difficulty model (difficulty::directionClues, directionNearMisses).
#include "generators/difficulty.h"
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/object_facts.h"
#include "generators/svg.h"
#include "json_read.h"

namespace quorla::gen {

namespace {

// The width is three columns of 80 units, which the centres in sceneSvg (40, 120 and 200) depend
// on. The height leaves room for the shelf row and the floor row.
constexpr double sceneWidth = 240;
constexpr double sceneHeight = 160;
// Reserved name for the box. A scene keeps its box apart from its things, so no ordinary thing may
// use this name: where() would answer with the box's spot instead.
const QString boxName = QStringLiteral("box");

struct Spot {
    int col = 0; // 0 left to 2 right
    int row = 0; // 0 on the shelf, 1 on the floor
    bool operator==(const Spot&) const = default;
};

// Equality goes by list order as well as content: the same things on the same spots, listed
// differently, compare unequal. tryMake lists the things in one order in every scene of an item,
// so there equal scenes mean equal pictures.
struct Scene {
    QList<std::pair<QString, Spot>> things;
    std::optional<Spot> box;

    bool operator==(const Scene&) const = default;

    // An empty result means the scene has no such thing (or no box). holds passes that on as
    // "cannot tell", which is different from a clue being false.
    [[nodiscard]] std::optional<Spot> where(const QString& name) const
    {
        if (name == boxName)
            return box;
        for (const auto& [n, spot] : things)
            if (n == name)
                return spot;
        return std::nullopt;
    }
    [[nodiscard]] Json toJson() const
    {
        Json list = Json::array();
        for (const auto& [name, spot] : things)
            list.push_back(Json{{"name", name.toStdString()}, {"col", spot.col}, {"row", spot.row}});
        Json out{{"things", list}};
        // A missing box is written as an explicit null; fromJson reads a null and an absent key
        // alike.
        out["box"] = box ? Json{{"col", box->col}, {"row", box->row}} : Json(nullptr);
        return out;
    }
    // Throws on a name the object list does not know, before anything tries to draw it. Columns
    // and rows are taken as they come; their range is left to valid().
    static Scene fromJson(const Json& o)
    {
        Scene scene;
        for (const auto& t : json::requiredList(o, "things")) {
            const QString name = json::requiredString(t, "name");
            if (!objectNamed(name))
                throw JsonTypeError("no object called " + name.toStdString());
            scene.things.append({name, Spot{int(json::requiredInteger(t, "col")), int(json::requiredInteger(t, "row"))}});
        }
        if (const auto it = o.find("box"); it != o.end() && !it->is_null())
            scene.box = Spot{int(json::requiredInteger(*it, "col")), int(json::requiredInteger(*it, "row"))};
        return scene;
    }
    /** Everything on a spot of its own, except one thing that may sit in the box. */
    [[nodiscard]] bool valid() const
    {
        // The box is kept out of this list, so it may share a spot with one thing. A cat and the
        // box both at column 1 on the floor pass; a cat and a dog there do not.
        QList<Spot> used;
        for (const auto& [name, spot] : things) {
            if (spot.col < 0 || spot.col > 2 || spot.row < 0 || spot.row > 1 || used.contains(spot))
                return false;
            used.append(spot);
        }
        return !box || (box->col >= 0 && box->col <= 2 && box->row >= 0 && box->row <= 1);
    }
};

// One position sentence. "inside" uses only a, since the box is implied; "above", "below" and
// "next to" use a and b; "between" puts a in the middle of b and c. Names not needed stay empty.
struct Clue {
    QString rel; // "above", "below", "next to", "between", "inside"
    QString a;
    QString b;
    QString c;

    [[nodiscard]] Json toJson() const
    {
        return Json{{"rel", rel.toStdString()}, {"a", a.toStdString()}, {"b", b.toStdString()}, {"c", c.toStdString()}};
    }
    static Clue fromJson(const Json& o)
    {
        return Clue{json::requiredString(o, "rel"), json::requiredString(o, "a"), json::optionalString(o, "b").value_or(QString()),
                    json::optionalString(o, "c").value_or(QString())};
    }
    // For "above", "below" and "next to" the relation's own text goes into the sentence, so rel is
    // both the key that holds tests and words the child hears.
    [[nodiscard]] QString words() const
    {
        const auto the = [](const QString& n) { return QStringLiteral("the ") + n; };
        if (rel == u"inside")
            return QStringLiteral("%1 is inside the box").arg(the(a));
        if (rel == u"between")
            return QStringLiteral("%1 is between %2 and %3").arg(the(a), the(b), the(c));
        return QStringLiteral("%1 is %2 %3").arg(the(a), rel, the(b));
    }
};

// Whether the clue is true of the scene, from where things stand.
std::optional<bool> holds(const Clue& clue, const Scene& scene)
{
    // The result has three states: true, false, or empty when a named thing is absent or the
    // relation is unknown. Callers that compare with true treat empty as not true; check reports
    // it as an error.
    const auto a = scene.where(clue.a);
    if (!a)
        return std::nullopt;
    // With no box this is false rather than empty. The last test matters because the box shares
    // its own spot and would otherwise count as being inside itself.
    if (clue.rel == u"inside")
        return scene.box && *a == *scene.box && clue.a != boxName;
    const auto b = scene.where(clue.b);
    if (!b)
        return std::nullopt;
    // Strictly above means the same column: a cat at column 0 on the shelf is above a ball at
    // column 0 on the floor, but not above one at column 1.
    if (clue.rel == u"above")
        return a->col == b->col && a->row == 0 && b->row == 1;
    if (clue.rel == u"below")
        return a->col == b->col && a->row == 1 && b->row == 0;
    // Neighbouring columns in one row. Columns 0 and 2 do not count, nor does a thing in the box
    // count as next to the box, as their columns are equal.
    if (clue.rel == u"next to")
        return a->row == b->row && std::abs(a->col - b->col) == 1;
    if (clue.rel == u"between") {
        const auto c = scene.where(clue.c);
        if (!c)
            return std::nullopt;
        // With three columns the middle one must be column 1 and the outer two 0 and 2, in either
        // order. The sum of 2 also allows 1 + 1, which the last test rules out.
        return a->row == b->row && a->row == c->row && a->col == 1 && b->col + c->col == 2 && b->col != 1;
    }
    return std::nullopt;
}

// The clue as a child might also read it: "above" as anywhere on the shelf over the floor, not
// only straight above. A wrong picture must not be right on this reading either.
std::optional<bool> holdsLoosely(const Clue& clue, const Scene& scene)
{
    // Only "above" and "below" have a looser reading. Whatever holds strictly also holds loosely,
    // so this can only widen the set of pictures that fit.
    if (clue.rel != u"above" && clue.rel != u"below")
        return holds(clue, scene);
    const auto a = scene.where(clue.a);
    const auto b = scene.where(clue.b);
    if (!a || !b)
        return std::nullopt;
    return clue.rel == u"above" ? a->row == 0 && b->row == 1 : a->row == 1 && b->row == 0;
}

// Whether the clue holds with one of its things changed for another or two of them swapped ("the
// ball is above the cat" for "the cat is above the ball"): a picture that gets the words right
// but not the things.
bool nearlyHolds(const Clue& clue, const Scene& scene)
{
    // The box is left out of this list, so it is tried as the second or third thing of a changed
    // clue but not as its first, just as tryMake builds clues.
    QStringList named;
    for (const auto& [name, spot] : scene.things)
        named.append(name);
    if (clue.rel == u"inside") {
        for (const auto& x : named)
            if (x != clue.a && holds(Clue{clue.rel, x, {}, {}}, scene) == true)
                return true;
        return false;
    }
    QStringList places = named;
    if (scene.box)
        places.append(boxName);
    const QStringList original{clue.a, clue.b, clue.c};
    for (const auto& p : named)
        for (const auto& q : places) {
            if (q == p)
                continue;
            if (clue.rel != u"between") {
                // Exactly one of the two places keeps its name. For "cat above ball", "cat above
                // dog" and "dog above ball" qualify; the clue itself and "dog above duck" do not.
                // A full swap keeps neither place, so it needs its own test.
                const bool changedOne = (p == clue.a) != (q == clue.b);
                const bool swapped = p == clue.b && q == clue.a;
                if ((changedOne || swapped) && holds(Clue{clue.rel, p, q, {}}, scene) == true)
                    return true;
                continue;
            }
            for (const auto& r : places) {
                if (r == p || r == q)
                    continue;
                // Counts names kept from the clue wherever they now stand. For "cat between ball
                // and dog", "ball between cat and dog" keeps three and "cat between ball and duck"
                // keeps two, so both qualify.
                const int shared = int(original.contains(p)) + int(original.contains(q)) + int(original.contains(r));
                // Exchanging the two outer things says the same as the clue, so it is not a
                // change.
                const bool same = p == clue.a && ((q == clue.b && r == clue.c) || (q == clue.c && r == clue.b));
                if (shared >= 2 && !same && holds(Clue{clue.rel, p, q, r}, scene) == true)
                    return true;
            }
        }
    return false;
}

// A wrong picture that nearly fits: every sentence holds, or nearly holds, and one does not.
bool nearMiss(const QList<Clue>& clues, const Scene& scene)
{
    // Guards against calling a fitting picture a miss: if every clue holds, this stays false. One
    // clue that neither holds nor nearly holds makes the picture plainly wrong, however well the
    // others fit.
    bool wrong = false;
    for (const auto& c : clues) {
        const bool right = holds(c, scene) == true;
        wrong = wrong || !right;
        if (!right && !nearlyHolds(c, scene))
            return false;
    }
    return wrong;
}

// The result must depend on the scene alone: check draws each scene again and compares picture
// paths. Changing anything drawn here makes items with previously stored pictures fail that
// comparison.
QString sceneSvg(const Scene& scene)
{
    Svg svg(sceneWidth, sceneHeight);
    svg.rect(0, 0, sceneWidth, sceneHeight, paint(QStringLiteral("#fffaf0")));
    // The shelf and the floor.
    svg.rect(4, 70, sceneWidth - 8, 7, paint(QStringLiteral("#b07a4a"), QStringLiteral("#6d4a2b"), 1.5), 2);
    svg.rect(0, 150, sceneWidth, 10, paint(QStringLiteral("#d8c3a5")));
    // Heights follow the 56-unit things: centred at 38 they end at 66, just over the shelf at 70;
    // centred at 120 they end at 148, just over the floor at 150.
    const auto centre = [](const Spot& s) { return V{40.0 + 80 * s.col, s.row == 0 ? 38.0 : 120.0}; };
    // Places a thing by its centre. Dividing by 36 takes the object drawings to be 36 units
    // square, so a side of 56 scales them by about 1.56.
    const auto draw = [&](const QString& name, V c, double side) {
        svg.raw(QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">%4</g>")
                    .arg(Svg::num(c.x - side / 2), Svg::num(c.y - side / 2), Svg::num(side / 36), objectBody(name)));
    };
    // The order is what puts a thing in the box: back first, then the things, then the front over
    // them. Drawing the things last would show them in front of the box.
    if (scene.box) {
        const V c = centre(*scene.box);
        svg.rect(c.x - 32, c.y - 20, 64, 50, paint(QStringLiteral("#8d5a2b"), QStringLiteral("#4e3218"), 2));
    }
    // On the floor a boxed thing runs from 83 to 129 and the box's front starts at 124, so its
    // lowest 5 units are covered.
    for (const auto& [name, spot] : scene.things) {
        // A thing in the box stands tall in it: most of it shows above the front, enough to know it.
        if (scene.box && spot == *scene.box)
            draw(name, centre(spot) + V{0, -14}, 46);
        else
            draw(name, centre(spot), 56);
    }
    if (scene.box) {
        // The front of the box hides the lower half of what is in it.
        const V c = centre(*scene.box);
        svg.rect(c.x - 34, c.y + 4, 68, 28, paint(QStringLiteral("#c68642"), QStringLiteral("#4e3218"), 2), 3);
    }
    return svg.str();
}

// Each name must be known to objectNamed, or the saved scene cannot be read back by fromJson.
const QStringList sceneThings{"cat", "dog", "duck", "ball", "teddy bear", "apple", "rabbit", "car", "book",
                              "cupcake", "banana", "hen", "fish", "drum", "balloon", "pig"};

// "the cat is above the ball, and the dog is inside the box"; three as "a, b, and c".
QString clueWords(const QList<Clue>& clues)
{
    QStringList parts;
    for (const auto& c : clues)
        parts.append(c.words());
    if (parts.size() > 2)
        return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(", and ") + parts.last();
    return parts.join(QStringLiteral(", and "));
}

// Shared by tryMake and check, which compares the text exactly. A change of wording here or in
// Clue::words makes items stored with the old wording fail.
QString directionsStem(const QList<Clue>& clues)
{
    return QStringLiteral("Mark the picture where %1.").arg(clueWords(clues));
}

class FollowingDirectionsKind final : public DrawnKind {
public:
    FollowingDirectionsKind()
        // 4: sentences and near misses grow with the grade as well as the difficulty
        : DrawnKind(QStringLiteral("following_directions"), QStringLiteral("Following Directions"), 4)
    {
    }

    std::map<QString, double> measure(const Item& item) const override
    {
        const Json& model = modelOf(item);
        QList<Clue> clues;
        for (const auto& c : json::requiredList(model, "clues"))
            clues.append(Clue::fromJson(c));
        // Turns the answer letter into an index, A being 0. An empty answer becomes -1 and is
        // refused below along with letters past the last picture.
        const int right = item.answer.isEmpty() ? -1 : item.answer.at(0).unicode() - 'A';
        const Json& scenes = json::requiredList(model, "choices");
        if (right < 0 || right >= int(scenes.size()))
            throw JsonTypeError("the answer is not one of the pictures");
        int near = 0;
        // Uses the same nearMiss test that sorted the pictures in tryMake, so the measured count
        // agrees with the number the model asked for.
        for (int i = 0; i < int(scenes.size()); ++i)
            near += i != right && nearMiss(clues, Scene::fromJson(scenes[std::size_t(i)])) ? 1 : 0;
        return {{QStringLiteral("clues"), double(clues.size())}, {QStringLiteral("nearMisses"), double(near)}};
    }

    QString measures() const override
    {
        return QStringLiteral("Listening to a sentence with position words (above, below, inside, between, "
                              "next to) and finding the picture it describes.");
    }
    QString directions(const LevelSettings&) const override
    {
        return QStringLiteral("Listen carefully to the whole sentence. Then find the picture that matches it.");
    }

    // Picks things and clues, searches for a scene where all the clues hold, then collects wrong
    // scenes around it. Clues are drawn without checking that they can be true together, so a draw
    // may come to nothing and return empty.
    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        const int tier = difficulty::preReaderTier(level.grade, difficulty);
        // This only decides how many things are drawn; the clues themselves come from the switch
        // below. The two must agree: one clue for tiers 1 to 3, two for 4 to 6, three for 7.
        const int clueCount = difficulty::directionClues(level.grade, difficulty);
        QStringList names = sceneThings;
        rng.shuffle(names);
        // Three sentences need a fourth thing to talk about.
        names = names.mid(0, clueCount >= 3 ? 4 : 3);
        // No box at tier 1, one in half the items at tier 2 and in 70% from tier 3.
        const bool withBox = tier >= 2 && rng.chance(tier >= 3 ? 70 : 50);
        QStringList refs = names;
        if (withBox)
            refs.append(boxName);
        const auto randomClue = [&](const QString& kind) {
            QStringList pool = refs;
            rng.shuffle(pool);
            if (kind == u"inside")
                return Clue{kind, names[rng.below(int(names.size()))], {}, {}};
            // The box may be what a thing is placed against but not the subject of a sentence, so
            // it trades places with the second name.
            if (pool[0] == boxName)
                std::swap(pool[0], pool[1]);
            return Clue{kind, pool[0], pool[1], kind == u"between" ? pool[2] : QString()};
        };
        const QString upDown = rng.chance(50) ? QStringLiteral("above") : QStringLiteral("below");
        // "inside" cannot be true without a box, so such items ask about neighbours instead.
        const QString boxOrSide = withBox ? QStringLiteral("inside") : QStringLiteral("next to");
        QStringList kinds;
        switch (std::min(tier, 7)) {
        case 1: kinds = {upDown}; break;
        case 2: kinds = {boxOrSide}; break;
        // Half of tier 3 is "between". The other half is "inside" when there is a box and "below"
        // when not, so about 35% and 15% of all draws.
        case 3: kinds = {rng.chance(50) ? QStringLiteral("between") : withBox ? QStringLiteral("inside") : QStringLiteral("below")}; break;
        case 4: kinds = {upDown, boxOrSide}; break;
        case 5:
        // Tiers 5 and 6 ask the same kinds of sentence; what sets them apart is the near misses,
        // two against three.
        case 6: kinds = {QStringLiteral("between"), upDown}; break;
        default: kinds = {QStringLiteral("between"), upDown, boxOrSide}; break;
        }
        QList<Clue> clues;
        for (const auto& k : kinds)
            clues.append(randomClue(k));
        for (int i = 0; i < clues.size(); ++i)
            for (int j = 0; j < i; ++j)
                if (clues[i].a == clues[j].a && clues[i].rel == clues[j].rel)
                    return std::nullopt;

        // Shuffling the six spots and dealing them out in order gives each thing its own. The box
        // takes a thing's spot half the time, putting that thing inside, and otherwise the next
        // unused spot, so the scene is valid as built.
        const auto randomScene = [&] {
            QList<Spot> spots;
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    spots.append(Spot{c, r});
            rng.shuffle(spots);
            Scene scene;
            for (int i = 0; i < names.size(); ++i)
                scene.things.append({names[i], spots[i]});
            if (withBox)
                scene.box = rng.chance(50) ? spots[rng.below(int(names.size()))] : spots[names.size()];
            return scene;
        };
        const auto allHold = [&](const Scene& s) {
            for (const auto& c : clues)
                if (holds(c, s) != true)
                    return false;
            return true;
        };
        const auto allHoldLoosely = [&](const Scene& s) {
            for (const auto& c : clues)
                if (holdsLoosely(c, s) != true)
                    return false;
            return true;
        };
        std::optional<Scene> answerScene;
        // Some clues contradict each other: "ball between cat and dog" puts all three in one row,
        // so "cat above dog" cannot hold with it. The limit ends the search in such cases.
        for (int t = 0; t < 600 && !answerScene; ++t)
            if (Scene s = randomScene(); allHold(s))
                answerScene = s;
        if (!answerScene)
            return std::nullopt;
        // Wrong pictures: the answer's picture with things moved or swapped, and pictures drawn
        // afresh; as many near misses as the model asks, the rest plainly wrong.
        QList<Scene> near, far;
        // Drops scenes that cannot be drawn, fit on either reading, or are already collected. The
        // answer's own scene fits, so it is dropped too and cannot turn up twice among the
        // choices.
        const auto sort = [&](const Scene& s) {
            if (!s.valid() || allHold(s) || allHoldLoosely(s) || near.contains(s) || far.contains(s))
                return;
            (nearMiss(clues, s) ? near : far).append(s);
        };
        for (int i = 0; i < answerScene->things.size(); ++i) {
            for (int j = i + 1; j < answerScene->things.size(); ++j) {
                Scene swapped = *answerScene;
                std::swap(swapped.things[i].second, swapped.things[j].second);
                sort(swapped);
            }
            // Tries all six spots for each thing. Its own spot gives back the answer's scene and
            // an occupied one an invalid scene; sort discards both. The box stays put in these
            // variants.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) {
                    Scene moved = *answerScene;
                    moved.things[i].second = Spot{c, r};
                    sort(moved);
                }
        }
        // Changing one or two things tends to leave pictures close to the answer; fresh scenes add
        // others, including ones where the box stands elsewhere.
        for (int t = 0; t < 200; ++t)
            sort(randomScene());
        rng.shuffle(near);
        rng.shuffle(far);
        // The wrong choices are split exactly. At tier 4 with four choices that is two near misses
        // and one plainly wrong picture; too few of either kind abandons the draw rather than
        // filling up from the other.
        const int nearWanted = difficulty::directionNearMisses(level.grade, difficulty, int(level.choices) - 1);
        if (near.size() < nearWanted || far.size() < level.choices - 1 - nearWanted)
            return std::nullopt;
        QList<Scene> options{*answerScene};
        options += near.mid(0, nearWanted);
        options += far.mid(0, level.choices - 1 - nearWanted);
        rng.shuffle(options);
        // Found after the shuffle, by equality; it is the only option equal to the answer's scene
        // because sort kept copies out.
        const int answer = int(options.indexOf(*answerScene));

        Item item;
        QStringList paths;
        Json sceneList = Json::array();
        // Paths and scenes are added in step, since check and measure match pictures, scenes and
        // answer letters by position.
        for (const auto& s : options) {
            paths.append(pictures.add(sceneSvg(s), sceneWidth, sceneHeight));
            sceneList.push_back(s.toJson());
        }
        Json clueList = Json::array();
        for (const auto& c : clues)
            clueList.push_back(c.toJson());
        item.choices = pictureChoices(paths);
        item.answer = letter(answer);
        item.stem.text = directionsStem(clues);
        item.explanation = explanation(QStringLiteral("Only one picture shows %1.").arg(clueWords(clues)), item.answer);
        item.extra["layout"] = Json{{"type", "listen"}};
        // All that measure and check know of the scenes comes from here. The clues must keep their
        // order, because the stem is rebuilt from them.
        item.extra["model"] = Json{{"kind", "following_directions"}, {"clues", clueList}, {"choices", sceneList}};
        return item;
    }

    // Trusts nothing but the model: it rebuilds the stem and each picture from it and works out
    // afresh which scenes fit. A malformed model throws while being read instead of returning a
    // message.
    QString check(const Item& item, const PictureSet&) const override
    {
        const Json& model = modelOf(item);
        QList<Clue> clues;
        for (const auto& c : json::requiredList(model, "clues"))
            clues.append(Clue::fromJson(c));
        QList<Scene> scenes;
        for (const auto& s : json::requiredList(model, "choices"))
            scenes.append(Scene::fromJson(s));
        if (clues.isEmpty())
            return QStringLiteral("no directions");
        const Json* layout = item.layout();
        if (!layout || layout->value("type", std::string()) != "listen" || item.stem.text != directionsStem(clues))
            return QStringLiteral("the spoken directions do not match");
        const QStringList images = choiceImages(item);
        // The loop below indexes both lists by the same i, so their sizes must agree first.
        if (images.size() != scenes.size())
            return QStringLiteral("the description and the choices disagree in number");
        QList<bool> fits;
        for (int i = 0; i < scenes.size(); ++i) {
            if (!scenes[i].valid())
                return QStringLiteral("picture %1 cannot be drawn").arg(letter(i));
            if (images[i] != PictureSet::pathFor(sceneSvg(scenes[i])))
                return QStringLiteral("choice %1 does not show its scene").arg(letter(i));
            for (int j = 0; j < i; ++j)
                if (scenes[i] == scenes[j])
                    return QStringLiteral("choices %1 and %2 are the same").arg(letter(j), letter(i));
            bool all = true, loosely = true;
            for (const auto& c : clues) {
                // An empty result fails the whole item here. Treating it as false would let a
                // sentence about an absent thing pass as a wrong picture.
                const std::optional<bool> h = holds(c, scenes[i]);
                if (!h)
                    return QStringLiteral("the directions name something not in picture %1").arg(letter(i));
                all = all && *h;
                loosely = loosely && holdsLoosely(c, scenes[i]) == true;
            }
            // The same rule tryMake applies when sorting. With "the cat is above the ball", a cat
            // on the shelf at column 0 and a ball on the floor at column 2 makes an arguable
            // choice, so the item is refused.
            if (!all && loosely)
                return QStringLiteral("picture %1 is right if above or below is read as anywhere higher or lower").arg(letter(i));
            fits.append(all);
        }
        return checkOneFits(item, fits);
    }
};

} // namespace

// The class lives in the unnamed namespace, so other source files obtain it through this function.
std::unique_ptr<Kind> makeFollowingDirectionsKind()
{
    return std::make_unique<FollowingDirectionsKind>();
}

} // namespace quorla::gen
