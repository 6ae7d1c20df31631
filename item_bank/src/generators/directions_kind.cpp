// SPDX-License-Identifier: GPL-3.0-or-later
// Following directions: a spoken sentence with position words ("the cat is above the ball") and
// pictures of one little room each, with a shelf, the floor and sometimes a box. The checker reads
// where everything stands in each picture and works out which pictures the sentence is true of.
#include "generators/figure_items.h"
#include "generators/kinds.h"
#include "generators/object_facts.h"
#include "generators/svg.h"
#include "json_read.h"

namespace quorla::gen {

namespace {

constexpr double sceneWidth = 240;
constexpr double sceneHeight = 160;
const QString boxName = QStringLiteral("box");

struct Spot {
    int col = 0; // 0 left to 2 right
    int row = 0; // 0 on the shelf, 1 on the floor
    bool operator==(const Spot&) const = default;
};

struct Scene {
    QList<std::pair<QString, Spot>> things;
    std::optional<Spot> box;

    bool operator==(const Scene&) const = default;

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
        out["box"] = box ? Json{{"col", box->col}, {"row", box->row}} : Json(nullptr);
        return out;
    }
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
        QList<Spot> used;
        for (const auto& [name, spot] : things) {
            if (spot.col < 0 || spot.col > 2 || spot.row < 0 || spot.row > 1 || used.contains(spot))
                return false;
            used.append(spot);
        }
        return !box || (box->col >= 0 && box->col <= 2 && box->row >= 0 && box->row <= 1);
    }
};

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
    const auto a = scene.where(clue.a);
    if (!a)
        return std::nullopt;
    if (clue.rel == u"inside")
        return scene.box && *a == *scene.box && clue.a != boxName;
    const auto b = scene.where(clue.b);
    if (!b)
        return std::nullopt;
    if (clue.rel == u"above")
        return a->col == b->col && a->row == 0 && b->row == 1;
    if (clue.rel == u"below")
        return a->col == b->col && a->row == 1 && b->row == 0;
    if (clue.rel == u"next to")
        return a->row == b->row && std::abs(a->col - b->col) == 1;
    if (clue.rel == u"between") {
        const auto c = scene.where(clue.c);
        if (!c)
            return std::nullopt;
        return a->row == b->row && a->row == c->row && a->col == 1 && b->col + c->col == 2 && b->col != 1;
    }
    return std::nullopt;
}

// The clue as a child might also read it: "above" as anywhere on the shelf over the floor, not
// only straight above. A wrong picture must not be right on this reading either.
std::optional<bool> holdsLoosely(const Clue& clue, const Scene& scene)
{
    if (clue.rel != u"above" && clue.rel != u"below")
        return holds(clue, scene);
    const auto a = scene.where(clue.a);
    const auto b = scene.where(clue.b);
    if (!a || !b)
        return std::nullopt;
    return clue.rel == u"above" ? a->row == 0 && b->row == 1 : a->row == 1 && b->row == 0;
}

QString sceneSvg(const Scene& scene)
{
    Svg svg(sceneWidth, sceneHeight);
    svg.rect(0, 0, sceneWidth, sceneHeight, paint(QStringLiteral("#fffaf0")));
    // The shelf and the floor.
    svg.rect(4, 70, sceneWidth - 8, 7, paint(QStringLiteral("#b07a4a"), QStringLiteral("#6d4a2b"), 1.5), 2);
    svg.rect(0, 150, sceneWidth, 10, paint(QStringLiteral("#d8c3a5")));
    const auto centre = [](const Spot& s) { return V{40.0 + 80 * s.col, s.row == 0 ? 38.0 : 120.0}; };
    const auto draw = [&](const QString& name, V c, double side) {
        svg.raw(QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">%4</g>")
                    .arg(Svg::num(c.x - side / 2), Svg::num(c.y - side / 2), Svg::num(side / 36), objectBody(name)));
    };
    if (scene.box) {
        const V c = centre(*scene.box);
        svg.rect(c.x - 32, c.y - 20, 64, 50, paint(QStringLiteral("#8d5a2b"), QStringLiteral("#4e3218"), 2));
    }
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

const QStringList sceneThings{"cat", "dog", "duck", "ball", "teddy bear", "apple", "rabbit", "car", "book",
                              "cupcake", "banana", "hen", "fish", "drum", "balloon", "pig"};

QString directionsStem(const QList<Clue>& clues)
{
    QStringList parts;
    for (const auto& c : clues)
        parts.append(c.words());
    return QStringLiteral("Mark the picture where %1.").arg(parts.join(QStringLiteral(", and ")));
}

class FollowingDirectionsKind final : public DrawnKind {
public:
    FollowingDirectionsKind()
        : DrawnKind(QStringLiteral("following_directions"), QStringLiteral("Following Directions"), 3)
    {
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

    std::optional<Item> tryMake(const LevelSettings& level, int difficulty, Rng& rng, PictureSet& pictures) const override
    {
        QStringList names = sceneThings;
        rng.shuffle(names);
        names = names.mid(0, 3);
        const bool withBox = difficulty >= 2 && rng.chance(difficulty >= 3 ? 70 : 50);
        QStringList refs = names;
        if (withBox)
            refs.append(boxName);
        const auto randomClue = [&](const QString& kind) {
            QStringList pool = refs;
            rng.shuffle(pool);
            if (kind == u"inside")
                return Clue{kind, names[rng.below(3)], {}, {}};
            if (pool[0] == boxName)
                std::swap(pool[0], pool[1]);
            return Clue{kind, pool[0], pool[1], kind == u"between" ? pool[2] : QString()};
        };
        QStringList kinds;
        switch (difficulty) {
        case 1: kinds = {rng.chance(50) ? "above" : "below"}; break;
        case 2: kinds = {withBox ? "inside" : "next to"}; break;
        case 3: kinds = {rng.chance(50) ? "between" : withBox ? "inside" : "below"}; break;
        case 4: kinds = {rng.chance(50) ? "above" : "below", withBox ? "inside" : "next to"}; break;
        default: kinds = {"between", rng.chance(50) ? "above" : "below"}; break;
        }
        QList<Clue> clues;
        for (const auto& k : kinds)
            clues.append(randomClue(k));
        if (clues.size() == 2 && clues[0].a == clues[1].a && clues[0].rel == clues[1].rel)
            return std::nullopt;

        const auto randomScene = [&] {
            QList<Spot> spots;
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    spots.append(Spot{c, r});
            rng.shuffle(spots);
            Scene scene;
            for (int i = 0; i < 3; ++i)
                scene.things.append({names[i], spots[i]});
            if (withBox)
                scene.box = rng.chance(50) ? spots[rng.below(3)] : spots[3];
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
        for (int t = 0; t < 300 && !answerScene; ++t)
            if (Scene s = randomScene(); allHold(s))
                answerScene = s;
        if (!answerScene)
            return std::nullopt;
        // Wrong pictures: the harder the item, the more of the sentence they get right.
        QList<Scene> options{*answerScene};
        for (int t = 0; t < 400 && options.size() < level.choices; ++t) {
            const Scene s = randomScene();
            if (allHold(s) || allHoldLoosely(s) || options.contains(s))
                continue;
            int right = 0;
            for (const auto& c : clues)
                right += holds(c, s) == true ? 1 : 0;
            if (clues.size() > 1 && right == 0 && t < 200)
                continue;
            options.append(s);
        }
        if (options.size() < level.choices)
            return std::nullopt;
        rng.shuffle(options);
        const int answer = int(options.indexOf(*answerScene));

        Item item;
        QStringList paths;
        Json sceneList = Json::array();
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
        QStringList parts;
        for (const auto& c : clues)
            parts.append(c.words());
        item.explanation = explanation(QStringLiteral("Only one picture shows %1.").arg(parts.join(QStringLiteral(", and "))), item.answer);
        item.extra["layout"] = Json{{"type", "listen"}};
        item.extra["model"] = Json{{"kind", "following_directions"}, {"clues", clueList}, {"choices", sceneList}};
        return item;
    }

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
                const std::optional<bool> h = holds(c, scenes[i]);
                if (!h)
                    return QStringLiteral("the directions name something not in picture %1").arg(letter(i));
                all = all && *h;
                loosely = loosely && holdsLoosely(c, scenes[i]) == true;
            }
            if (!all && loosely)
                return QStringLiteral("picture %1 is right if above or below is read as anywhere higher or lower").arg(letter(i));
            fits.append(all);
        }
        return checkOneFits(item, fits);
    }
};

} // namespace

std::unique_ptr<Kind> makeFollowingDirectionsKind()
{
    return std::make_unique<FollowingDirectionsKind>();
}

} // namespace quorla::gen
