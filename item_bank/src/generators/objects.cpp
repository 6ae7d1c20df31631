// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/objects.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <mutex>
#include <stdexcept>

namespace quorla::gen {

// Turns the text tables into one shared list of objects and serves their drawings. The list is
// built on first use and never changes afterwards, so the name index can hold pointers into it. A
// drawing is found by going from name to record to code to a file in the picture folder, which is
// either set by a call or taken from the environment; its text is then checked and cached. The
// last two functions put names into English and need neither table nor folder.
extern const char* const objectTable;
extern const char* const objectLinkTable;

namespace {

// Splitting an empty text would give a list with one empty word, so an empty field is turned into
// an empty list first.
QStringList listOf(const QString& field)
{
    return field.isEmpty() ? QStringList{} : field.split(u',');
}

// The list is searched for whole words, so "fly?" does not count as "fly". If both were present,
// the plain yes would win.
Fact factOf(const QStringList& flags, const QString& word)
{
    if (flags.contains(word))
        return Fact::yes;
    if (flags.contains(word + u'?'))
        return Fact::unsure;
    return Fact::no;
}

QList<ObjectInfo> parseTable()
{
    QList<ObjectInfo> list;
    for (const QString& line : QString::fromUtf8(objectTable).split(u'\n', Qt::SkipEmptyParts)) {
        // Empty fields must be kept here, unlike the empty lines above, because a field is known
        // only by its position.
        const QStringList f = line.split(u'|');
        // This count is what makes the indexes 0 to 15 below valid.
        if (f.size() != 16)
            throw std::logic_error("object table line with a wrong number of fields: " + line.toStdString());
        ObjectInfo o;
        o.name = f[0];
        o.code = f[1];
        o.category = f[2];
        o.sub = f[3];
        o.home = f[4];
        o.eats = listOf(f[5]);
        o.use = f[6];
        o.with = listOf(f[7]);
        o.from = f[8];
        o.material = f[9];
        o.colour = f[10];
        o.size = f[11].toInt();
        o.young = f[12];
        o.season = f[13];
        const QStringList flags = listOf(f[14]);
        o.fly = factOf(flags, QStringLiteral("fly"));
        o.swim = factOf(flags, QStringLiteral("swim"));
        o.edible = factOf(flags, QStringLiteral("eat"));
        o.parts = listOf(f[15]);
        list.append(o);
    }
    // The links that have no column of their own: "livesIn|animal|home,home", "becomes|young|grown".
    for (const QString& line : QString::fromUtf8(objectLinkTable).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'|');
        // The size test comes first, so a row without three fields matches no object, f[1] is not
        // read, and the row fails with the error below.
        const auto object = std::find_if(list.begin(), list.end(), [&](const ObjectInfo& o) { return f.size() == 3 && o.name == f[1]; });
        if (object == list.end() || (f[0] != u"livesIn" && f[0] != u"becomes"))
            throw std::logic_error("object link line that names no object or no link: " + line.toStdString());
        (f[0] == u"livesIn" ? object->livesIn : object->becomes) += listOf(f[2]);
    }
    return list;
}

// An empty text means that no folder has been set.
QString& pictureDirOverride()
{
    static QString dir;
    return dir;
}

// Guards the cache of drawings in objectSvg.
std::mutex cacheMutex;

} // namespace

// If parsing throws, the list stays unbuilt and the next call tries again.
const QList<ObjectInfo>& objectVocabulary()
{
    static const QList<ObjectInfo> list = parseTable();
    return list;
}

const ObjectInfo* objectNamed(const QString& name)
{
    static const QHash<QString, const ObjectInfo*> byName = [] {
        QHash<QString, const ObjectInfo*> map;
        // The addresses stay valid because the list is static and const.
        for (const auto& o : objectVocabulary())
            map.insert(o.name, &o);
        return map;
    }();
    // An unknown name gives a null pointer, which callers must check.
    return byName.value(name, nullptr);
}

void setObjectPictureDir(const QString& dir)
{
    pictureDirOverride() = dir;
}

QString objectPictureDir()
{
    // A folder set by the program wins over the environment variable; setting an empty one brings
    // the variable back into use.
    if (!pictureDirOverride().isEmpty())
        return pictureDirOverride();
    return qEnvironmentVariable("QUORLA_TWEMOJI_DIR");
}

bool objectPicturesAvailable()
{
    const QString dir = objectPictureDir();
    // Only the first object's drawing is looked for, so a true answer does not promise that the
    // others are there. An empty folder is ruled out first, as QDir would take it for the working
    // directory.
    return !dir.isEmpty() && QFile::exists(QDir(dir).filePath(objectVocabulary().first().code + QStringLiteral(".svg")));
}

QString objectPath(const QString& name)
{
    // The name is copied because replace changes the text in place: "polar bear" gives
    // "obj/polar-bear.svg".
    return QStringLiteral("obj/") + QString(name).replace(u' ', u'-') + QStringLiteral(".svg");
}

QString objectSvg(const QString& name)
{
    const ObjectInfo* info = objectNamed(name);
    if (!info)
        throw std::runtime_error("no object called " + name.toStdString());
    // Held until return, also while the file is read, so that two threads do not change the cache
    // at once.
    const std::lock_guard lock(cacheMutex);
    static QHash<QString, QString> cache;
    const QString file = QDir(objectPictureDir()).filePath(info->code + QStringLiteral(".svg"));
    // The key is the full file path rather than the name, so changing the folder does not bring
    // back a drawing from the old one.
    const QString key = file;
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QFile in(file);
    if (objectPictureDir().isEmpty() || !in.open(QIODevice::ReadOnly))
        throw std::runtime_error("the drawing of " + name.toStdString() + " is missing: " + file.toStdString()
                                 + " (set QUORLA_TWEMOJI_DIR to the folder of the emoji drawings)");
    const QString svg = QString::fromUtf8(in.readAll()).trimmed();
    // objectBody relies on both checks when it cuts the outer tag away. Text before "<svg", such
    // as an XML declaration, is refused.
    if (!svg.startsWith(QStringLiteral("<svg")) || !svg.endsWith(QStringLiteral("</svg>")))
        throw std::runtime_error("the drawing of " + name.toStdString() + " is not an SVG picture: " + file.toStdString());
    // Reached only by a good drawing; failures are not remembered, so a later call reads the file
    // again.
    cache.insert(key, svg);
    return svg;
}

QString objectBody(const QString& name)
{
    const QString svg = objectSvg(name);
    const qsizetype open = svg.indexOf(u'>');
    // The 6 is the length of "</svg>". For "<svg><g/></svg>", 15 characters with the first ">" at
    // 4, this takes 15 - 4 - 1 - 6 = 4 characters from position 5: "<g/>".
    return svg.mid(open + 1, svg.size() - open - 1 - 6);
}

QString addObject(PictureSet& pictures, const QString& name)
{
    const QString path = objectPath(name);
    // objectSvg runs before addAt is entered, so a missing drawing throws with nothing added.
    pictures.addAt(path, objectSvg(name), 120, 120);
    return path;
}

QString withArticle(const QString& name)
{
    static const QStringList some{"grapes", "cherries", "blueberries", "socks", "gloves", "glasses", "sunglasses",
                                  "jeans", "scissors", "milk", "honey", "bread", "cheese", "meat", "corn",
                                  "lettuce", "broccoli", "garlic", "rain", "fire", "thread", "yarn", "soap",
                                  "paper", "ice cream", "pizza", "lightning"};
    // Tested before the vowel, or "ice cream" would become "an ice cream".
    if (some.contains(name))
        return QStringLiteral("some ") + name;
    static const QRegularExpression vowel(QStringLiteral("^[aeiou]"));
    return (vowel.match(name).hasMatch() ? QStringLiteral("an ") : QStringLiteral("a ")) + name;
}

QString pluralOf(const QString& name)
{
    static const QHash<QString, QString> special{{"mouse", "mice"}, {"sheep", "sheep"}, {"fish", "fish"},
                                                 {"deer", "deer"}, {"knife", "knives"}, {"leaf", "leaves"},
                                                 {"wolf", "wolves"}, {"shrimp", "shrimp"}, {"tropical fish", "tropical fish"},
                                                 {"strawberry", "strawberries"}, {"cherries", "cherries"},
                                                 {"grapes", "grapes"}, {"blueberries", "blueberries"},
                                                 {"butterfly", "butterflies"}, {"ladybug", "ladybugs"},
                                                 {"fly", "flies"}, {"puppy", "puppies"}, {"peach", "peaches"}};
    // Exceptions go first: by the endings below, "fish" would become "fishes". The match is on the
    // whole name, hence the separate entry for "tropical fish".
    if (auto it = special.constFind(name); it != special.constEnd())
        return *it;
    // "fox" gives "foxes" and "couch" gives "couches". Tomato and potato are named one by one
    // because other words in "o", such as "piano", take a plain "s".
    if (name.endsWith(u's') || name.endsWith(QStringLiteral("sh")) || name.endsWith(QStringLiteral("ch"))
        || name.endsWith(u'x') || name == QStringLiteral("tomato") || name == QStringLiteral("potato"))
        return name + QStringLiteral("es");
    return name + u's';
}

} // namespace quorla::gen
