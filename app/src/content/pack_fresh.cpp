// SPDX-License-Identifier: GPL-3.0-or-later
// The household's fresh batches: read once per pack, checked, joined to the pack's sections.
#include "pack_library.h"

#include "item.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quorla {

namespace {

// Reads extra question batches from disk and keeps, for each pack, the list of those to join to
// it. The first load of a slug scans its folder through readFreshBatches: a folder named like a
// batch is loaded, compared with its name by mismatch, and then either kept in m_fresh or moved
// aside and listed in m_damagedBatches. Batches made later enter through addFreshBatch, which
// replaces an entry of the same id. Both ways drop the cached joined pack, so that withFresh
// builds a new one on the next load.
bool before(const FreshBatchId& a, const FreshBatchId& b)
{
    // The slug is left out because each list sorted with this belongs to one pack. Numbers compare
    // as integers, so batch 2 comes before batch 10, which a listing by folder name would turn
    // round.
    return a.section != b.section ? a.section < b.section : a.batch < b.batch;
}

/** Why a read batch is not the batch its folder names; empty when it is. */
QString mismatch(const FreshBatchId& id, const ContentPack& batch, const Json& description)
{
    if (batch.slug() != id.slug)
        return QStringLiteral("it belongs to the pack %1").arg(batch.slug());
    const Json* fresh = description.is_object() && description.contains("fresh") ? &description["fresh"] : nullptr;
    if (!fresh || !fresh->is_object() || !(*fresh)["section"].is_string() || !(*fresh)["batch"].is_number_integer()
        || !(*fresh)["generator"].is_string())
        return QStringLiteral("pack.json does not describe a fresh batch");
    if (QString::fromStdString((*fresh)["section"].get<std::string>()) != id.section
        || (*fresh)["batch"].get<int>() != id.batch)
        return QStringLiteral("pack.json names another batch");
    if (batch.sections().size() != 1 || batch.sections().first().key != id.section)
        return QStringLiteral("it does not hold exactly the section %1").arg(id.section);
    // The closing "-" ends the stem, so that an id whose own stem is longer and merely begins the
    // same way does not pass.
    const QString stem = id.idStem() + u'-';
    if (batch.items().isEmpty())
        return QStringLiteral("it has no questions");
    for (const Item& item : batch.items())
        if (!item.id.startsWith(stem) || item.subtest != id.section)
            return QStringLiteral("the question %1 is not one of this batch").arg(item.id);
    return {};
}

} // namespace

QString PackLibrary::freshFolder(const QString& slug) const
{
    // The slug becomes part of a path, so one that is not plain gets no folder, just as when no
    // fresh folder is set.
    if (m_options.freshDir.isEmpty() || !isPlainSlug(slug))
        return {};
    return QDir(m_options.freshDir).filePath(slug);
}

QList<FreshBatchId> PackLibrary::freshBatches(const QString& slug) const
{
    QList<FreshBatchId> ids;
    // value() gives an empty set for a slug that has not been read and, unlike operator[], adds no
    // entry for it.
    for (const FreshBatch& batch : m_fresh.value(slug).batches)
        ids.append(batch.id);
    return ids;
}

QString PackLibrary::freshGenerator(const FreshBatchId& id) const
{
    for (const FreshBatch& batch : m_fresh.value(id.slug).batches)
        if (batch.id == id)
            return batch.generator;
    return {};
}

// Numbers run on from the highest one in use and gaps are not filled: with batches 1 and 4 joined
// and 2 damaged, the count is 3, the highest 4 and the answer 5, provided the section may hold
// more than three. It sees what has been read so far, so the pack should be loaded first.
std::optional<int> PackLibrary::nextFreshBatch(const QString& slug, const QString& section) const
{
    int count = 0;
    int highest = 0;
    const auto count_ = [&](const FreshBatchId& id) {
        if (id.slug != slug || id.section != section)
            return;
        ++count;
        highest = std::max(highest, id.batch);
    };
    for (const FreshBatch& batch : m_fresh.value(slug).batches)
        count_(batch.id);
    // A damaged batch keeps its number: it is made again under it.
    for (const FreshBatchId& id : m_damagedBatches)
        count_(id);
    if (count >= freshBatchesPerSection)
        return std::nullopt;
    return highest + 1;
}

QCoro::Task<void> PackLibrary::readFreshBatches(QString slug)
{
    // The flag is set even when the folder is missing or empty, so a pack is scanned once; batches
    // put in place afterwards have to come through addFreshBatch.
    if (m_fresh.value(slug).read)
        co_return;
    if (const auto running = m_freshReads.constFind(slug); running != m_freshReads.cend()) {
        co_await running->result();
        co_return;
    }
    // The library and the slug are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, while captures would be gone with the lambda object.
    auto reading = [](PackLibrary* self, QString slug) -> QCoro::Task<void> {
        QList<FreshBatch> found;
        const QString folder = self->freshFolder(slug);
        if (!folder.isEmpty()) {
            // Hidden work folders and ".damaged" folders never match a batch's name.
            for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                const std::optional<FreshBatchId> id = FreshBatchId::fromFolderName(slug, name);
                if (!id)
                    continue;
                if (std::optional<FreshBatch> batch = co_await self->readFreshBatch(*id))
                    found.append(std::move(*batch));
            }
        }
        std::sort(found.begin(), found.end(), [](const FreshBatch& a, const FreshBatch& b) { return before(a.id, b.id); });
        FreshSet& set = self->m_fresh[slug];
        // A batch added while the folder was read is kept once.
        for (FreshBatch& batch : found) {
            const bool known = std::any_of(set.batches.begin(), set.batches.end(),
                                           [&](const FreshBatch& b) { return b.id == batch.id; });
            if (!known)
                set.batches.append(std::move(batch));
        }
        std::sort(set.batches.begin(), set.batches.end(),
                  [](const FreshBatch& a, const FreshBatch& b) { return before(a.id, b.id); });
        set.read = true;
        // The pack may still have the same base, so withFresh would go on returning the old joined
        // pack if it were not dropped here.
        set.joined.reset();
    };
    SharedTask<void> shared = SharedTask<void>::start(reading(this, slug));
    m_freshReads.insert(slug, shared);
    try {
        co_await shared.result();
    } catch (...) {
        // A failed scan is forgotten and leaves the read flag unset, so the next load tries again
        // instead of meeting the same stored failure.
        m_freshReads.remove(slug);
        throw;
    }
    m_freshReads.remove(slug);
}

QCoro::Task<PackLibrary::FreshBatch> PackLibrary::readFreshBatchFolder(FreshBatchId id, QString folder)
{
    auto source = std::make_shared<FilePackSource>(folder);
    std::shared_ptr<const ContentPack> pack = co_await ContentPack::load(source);
    const Json description = Json::parse(readUtf8File(QDir(folder).filePath(QStringLiteral("pack.json"))));
    if (const QString why = mismatch(id, *pack, description); !why.isEmpty())
        throw std::runtime_error(why.toStdString());
    // mismatch has already made sure that "fresh" is an object with a string "generator", so this
    // line must stay behind that check.
    co_return FreshBatch{id, QString::fromStdString(description["fresh"]["generator"].get<std::string>()),
                         std::move(pack)};
}

QCoro::Task<std::optional<PackLibrary::FreshBatch>> PackLibrary::readFreshBatch(FreshBatchId id)
{
    const QString folder = QDir(freshFolder(id.slug)).filePath(id.folderName());
    QString why;
    try {
        FreshBatch batch = co_await readFreshBatchFolder(id, folder);
        co_return batch;
    } catch (const std::exception& error) {
        // The text is copied because the exception ends with its handler, and setFreshAside needs
        // the reason after that.
        why = QString::fromUtf8(error.what());
    }
    setFreshAside(id, why);
    co_return std::nullopt;
}

void PackLibrary::setFreshAside(const FreshBatchId& id, const QString& why)
{
    const QString folder = QDir(freshFolder(id.slug)).filePath(id.folderName());
    const QString aside = folder + QStringLiteral(".damaged");
    // An earlier damaged copy goes first, since the rename needs its target name to be free. If
    // the rename fails all the same, the folder is deleted, to clear the name for the batch made
    // again.
    if (QFileInfo::exists(aside))
        QDir(aside).removeRecursively();
    if (QFileInfo::exists(folder) && !QDir().rename(folder, aside))
        QDir(folder).removeRecursively();
    // nextFreshBatch counts the entries of this list, so a second entry for the same batch would
    // use up a place in the section.
    if (!m_damagedBatches.contains(id))
        m_damagedBatches.append(id);
    qWarning().noquote() << "Fresh questions" << folder << "are damaged (" + why + "); they were moved to" << aside;
}

QCoro::Task<void> PackLibrary::addFreshBatch(FreshBatchId id, std::optional<FreshBatch> read)
{
    // The pack's first scan has to be over, so that the batch handled below replaces whatever the
    // scan found under this id.
    co_await readFreshBatches(id.slug);
    // Not a conditional expression: g++ 12 destroys the temporaries of a co_await inside one twice.
    std::optional<FreshBatch> batch;
    // A batch handed in under another id is ignored, and the folder is read instead.
    if (read && read->id == id)
        batch = std::move(read);
    else
        batch = co_await readFreshBatch(id);
    FreshSet& set = m_fresh[id.slug];
    // The old entry goes even when the new one could not be read: its folder has been moved aside
    // by then, and the batch is listed as damaged.
    set.batches.removeIf([&](const FreshBatch& known) { return known.id == id; });
    if (batch) {
        m_damagedBatches.removeIf([&](const FreshBatchId& known) { return known == id; });
        set.batches.append(std::move(*batch));
        std::sort(set.batches.begin(), set.batches.end(),
                  [](const FreshBatch& a, const FreshBatch& b) { return before(a.id, b.id); });
    }
    set.joined.reset();
    Q_EMIT changed();
}

std::shared_ptr<const ContentPack> PackLibrary::withFresh(const QString& slug, std::shared_ptr<const ContentPack> pack)
{
    FreshSet& set = m_fresh[slug];
    // The joined pack is reused while the base is the very same object. A pack loaded anew after
    // an update or a removal is another object and is joined again.
    if (set.joined && set.base == pack)
        return set.joined;
    QList<std::shared_ptr<const ContentPack>> batches;
    for (const FreshBatch& batch : set.batches)
        batches.append(batch.pack);
    // The base is stored before the next line moves the pointer away.
    set.base = pack;
    set.joined = ContentPack::joined(std::move(pack), batches);
    return set.joined;
}

} // namespace quorla
