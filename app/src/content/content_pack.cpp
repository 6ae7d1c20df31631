// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_pack.h"

#include <algorithm>
#include <limits>

namespace quorla {

namespace {

// Turns a syntax error into a PackReadError that names the file. Only syntax is covered here: each
// caller checks for itself whether the result is an object or a list. What `files.text` throws is
// raised before this call starts and so passes through unchanged.
Json decode(const QByteArray& bytes, const PackSource& source, const QString& name)
{
    try {
        return json::parse(bytes);
    } catch (const JsonSyntaxError& error) {
        throw PackReadError(source.describe(name).toStdString() + " cannot be read: " + error.what());
    }
}

// Being [[noreturn]], this lets callers go on after a failed check as if the value had the right
// type, without a return of their own.
[[noreturn]] void malformed(const PackSource& source, const QString& name, const char* detail)
{
    throw PackReadError(source.describe(name).toStdString() + ": " + detail);
}

/** A list of texts where other entries are skipped, the way unused ids are skipped later. */
QStringList textsIn(const Json* list, const PackSource& source, const QString& name)
{
    QStringList texts;
    // A section without "items" is allowed and simply has no questions; only a value of another
    // type than a list is an error.
    if (!list)
        return texts;
    if (!list->is_array())
        malformed(source, name, "a section's \"items\" must be a list");
    texts.reserve(qsizetype(list->size()));
    for (const auto& element : *list)
        if (element.is_string())
            texts.append(json::toQString(element));
    return texts;
}

// Unlike the readers of the required files this never complains: a missing or odd "clips" gives an
// empty table, and entries that are not strings are dropped.
QHash<QString, QString> clipsIn(const Json& audio)
{
    QHash<QString, QString> clips;
    const Json* members = json::member(audio, "clips");
    if (!members || !members->is_object())
        return clips;
    for (const auto& [key, value] : members->items())
        if (value.is_string())
            clips.insert(QString::fromStdString(key), json::toQString(value));
    return clips;
}

constexpr qreal fallbackSide = 120;

} // namespace

QCoro::Task<std::shared_ptr<const ContentPack>> ContentPack::load(std::shared_ptr<const PackSource> source)
{
    // The coroutine owns `source` through its by-value parameter, so this reference stays valid
    // across every co_await below.
    const PackSource& files = *source;
    const QString packName = QStringLiteral("pack.json");
    const QString itemsName = QStringLiteral("items.json");
    const QString imagesName = QStringLiteral("images.json");

    const Json description = decode(co_await files.text(packName), files, packName);
    if (!description.is_object())
        malformed(files, packName, "the document must be an object");
    const Json itemList = decode(co_await files.text(itemsName), files, itemsName);
    if (!itemList.is_array())
        malformed(files, itemsName, "the document must be a list");
    const Json images = decode(co_await files.text(imagesName), files, imagesName);
    if (!images.is_object())
        malformed(files, imagesName, "the document must be an object");

    auto pack = std::make_shared<ContentPack>();
    pack->m_sizes.reserve(qsizetype(images.size()));
    for (const auto& [path, size] : images.items()) {
        // Only the first two entries are looked at, so [40, 30, 7] counts as 40 wide and 30 high.
        if (!size.is_array() || size.size() < 2 || !size[0].is_number() || !size[1].is_number())
            throw PackReadError(files.describe(imagesName).toStdString() + ": \"" + path
                                + "\" must be a list of a width and a height");
        pack->m_sizes.insert(QString::fromStdString(path),
                             QSizeF(size[0].get<double>(), size[1].get<double>()));
    }

    try {
        const QString audioName = QStringLiteral("audio.json");
        const QByteArray audioText = co_await files.text(audioName);
        // The table is assigned only after reading and parsing have succeeded, so a failure at
        // either step leaves `m_clips` empty rather than half filled.
        pack->m_clips = clipsIn(json::parse(audioText));
    } catch (...) {
        // Recorded clips are an extra: without them the pack is read by the device voice.
    }

    try {
        pack->m_items.reserve(qsizetype(itemList.size()));
        for (const auto& element : itemList) {
            json::requireObject(element, "every item");
            Item item = Item::fromJson(element);
            const auto known = pack->m_itemIndex.constFind(item.id);
            if (known != pack->m_itemIndex.cend()) {
                // A repeated id replaces the earlier item but keeps its place: ids a, b, a give
                // two items, the second a at index 0 and b at index 1. The positions already in
                // `m_itemIndex` therefore stay right.
                pack->m_items[*known] = std::move(item);
            } else {
                // The index entry comes before the append because the size is then still the new
                // item's position, and because `item` is moved from on the next line.
                pack->m_itemIndex.insert(item.id, pack->m_items.size());
                pack->m_items.append(std::move(item));
            }
        }
    } catch (const JsonTypeError& error) {
        malformed(files, itemsName, error.what());
    }

    try {
        pack->m_slug = json::requiredString(description, "slug");
        pack->m_title = json::requiredString(description, "title");
        pack->m_grade = json::requiredString(description, "grade");
        pack->m_locale = json::stringOr(description, "locale", QStringLiteral("en-US"));
        pack->m_reader = json::isTrue(description, "reader");
        pack->m_draft = json::isTrue(description, "draft");
        if (json::member(description, "minutesPerSection")) {
            const qint64 minutes = json::requiredInteger(description, "minutesPerSection");
            // Clamped before narrowing, so 3000000000 becomes 2147483647 instead of wrapping to a
            // negative number. Without the key the optional stays empty.
            pack->m_minutesPerSection = int(std::clamp<qint64>(minutes, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
        }
        for (const auto& element : json::requiredList(description, "sections")) {
            json::requireObject(element, "every section");
            // The values are matched to the fields of PackSection by position. The first five are
            // all QString, so a changed order would still compile and silently swap texts. Item
            // ids are not checked against the items here; `itemsOf` skips those it cannot find.
            pack->m_sections.append(PackSection{
                json::requiredString(element, "key"),
                json::requiredString(element, "name"),
                json::requiredString(element, "battery"),
                json::requiredString(element, "directions"),
                json::requiredString(element, "measures"),
                textsIn(json::member(element, "items"), files, packName),
            });
        }
        const QStringList photos = json::stringListOr(description, "photos");
        pack->m_photos = QSet<QString>(photos.cbegin(), photos.cend());
    } catch (const JsonTypeError& error) {
        malformed(files, packName, error.what());
    }

    // Moving the pointer does not move the source itself, which `files` still refers to; from here
    // on the pack shares ownership and can find its pictures after loading ends.
    pack->m_source = std::move(source);
    co_return pack;
}

// `slug` only picks the folder; the slug the finished pack reports is the one written in its
// "pack.json".
QCoro::Task<std::shared_ptr<const ContentPack>> ContentPack::bundled(QString bundleRoot, QString slug)
{
    co_return co_await load(std::make_shared<AssetPackSource>(std::move(bundleRoot),
                                                              QStringLiteral("assets/packs/") + slug));
}

// The pointer leads into `m_items`, so it must not outlive the pack.
const Item* ContentPack::item(const QString& id) const
{
    const auto found = m_itemIndex.constFind(id);
    return found == m_itemIndex.cend() ? nullptr : &m_items[*found];
}

QList<Item> ContentPack::itemsOf(const PackSection& section) const
{
    QList<Item> list;
    list.reserve(section.items.size());
    // Returns copies, and an id listed twice in the section yields its item twice.
    for (const auto& id : section.items)
        if (const Item* found = item(id))
            list.append(*found);
    return list;
}

std::optional<QUrl> ContentPack::photoFor(const QString& path) const
{
    static const QString prefix = QStringLiteral("obj/");
    static const QString suffix = QStringLiteral(".svg");
    // The size test rejects "obj/.svg", which has no name between prefix and suffix. For
    // "obj/cat.svg", 11 characters long, the name is the 3 characters from position 4, "cat", and
    // the photograph is "photo/cat.jpg".
    if (!path.startsWith(prefix) || !path.endsWith(suffix)
        || path.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    const QString name = path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
    if (!m_photos.contains(name))
        return std::nullopt;
    return m_source->image(QStringLiteral("photo/%1.jpg").arg(name));
}

bool ContentPack::allPhotos(const QList<std::optional<QString>>& paths) const
{
    // Stays false for an empty list or one with only empty entries, so having no pictures does not
    // count as having all photographs.
    bool any = false;
    for (const auto& path : paths) {
        if (!path)
            continue;
        any = true;
        if (!photoFor(*path))
            return false;
    }
    return any;
}

QString ContentPack::storedPicture(const QString& path)
{
    // The 4 is the length of ".svg": "obj/cat.svg" becomes "obj/cat.png". Other endings, ".SVG"
    // included, are left alone.
    if (path.endsWith(QStringLiteral(".svg")))
        return path.first(path.size() - 4) + QStringLiteral(".png");
    return path;
}

const PackSource& ContentPack::sourceOf(const QString& path) const
{
    // `path` must be the name the item uses, not the stored ".png" name, since the table is keyed
    // like the sizes. `image` and `describe` therefore convert only after choosing the source.
    const auto batch = m_pictureSources.constFind(path);
    return batch == m_pictureSources.cend() ? *m_source : **batch;
}

QUrl ContentPack::image(const QString& path) const
{
    return sourceOf(path).image(storedPicture(path));
}

QString ContentPack::describe(const QString& path) const
{
    return sourceOf(path).describe(storedPicture(path));
}

std::shared_ptr<const ContentPack> ContentPack::joined(std::shared_ptr<const ContentPack> pack,
                                                       const QList<std::shared_ptr<const ContentPack>>& batches)
{
    if (batches.isEmpty())
        return pack;
    // The loaded pack is shared and const, so the batches go into a copy. Whatever is not touched
    // below, such as title, clips and photos, stays that of the pack.
    auto whole = std::make_shared<ContentPack>(*pack);
    for (const auto& batch : batches) {
        QSet<QString> taken;
        for (const Item& item : batch->items()) {
            // The index grows with each batch, so an id from an earlier batch also wins over the
            // same id in a later one.
            if (whole->m_itemIndex.contains(item.id))
                continue;
            whole->m_itemIndex.insert(item.id, whole->m_items.size());
            whole->m_items.append(item);
            taken.insert(item.id);
        }
        for (const PackSection& part : batch->sections())
            for (PackSection& section : whole->m_sections)
                if (section.key == part.key)
                    for (const QString& id : part.items)
                        if (taken.contains(id))
                            section.items.append(id);
        for (auto size = batch->sizes().cbegin(); size != batch->sizes().cend(); ++size) {
            if (whole->m_sizes.contains(size.key()))
                continue;
            // Size and source are entered together, so a picture is measured and fetched from the
            // same batch, the first that has it.
            whole->m_sizes.insert(size.key(), size.value());
            whole->m_pictureSources.insert(size.key(), batch->m_source);
        }
    }
    return whole;
}

QSizeF ContentPack::sizeOf(const QString& path) const
{
    return m_sizes.value(path, QSizeF(fallbackSide, fallbackSide));
}

} // namespace quorla
