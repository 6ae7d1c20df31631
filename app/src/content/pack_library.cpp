// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_library.h"

#include "quorla_config.h"
#include "specs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSaveFile>

namespace quorla {

namespace {

// Finds packs in four places and hands out one shared load of each: the installed folder, the
// shipped folder, the assets and, failing those, the server. open reads the three local lists
// once, and from then on the maps in memory decide what is local, so code that changes an
// installed folder must change m_installed and m_loaded with it. load picks the source, shares the
// running or finished task and adds the fresh batches. refresh renews the catalogue and then
// compares it with the local versions, pack by pack, to start updates.
const QString versionFile = QStringLiteral(".version");
const QString packFile = QStringLiteral("pack.json");
// The same name serves the shipped folder's list, the server's catalogue and the cached copy of
// that catalogue in the installed folder.
const QString indexFile = QStringLiteral("index.json");

} // namespace

bool isPlainSlug(const QString& slug)
{
    // The pattern allows no dot, which keeps work folders out: "abc-2" matches, "abc-2.tmp" and
    // "abc-2.damaged" do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]*$"));
    return plain.match(slug).hasMatch();
}

PackLibrary::Options PackLibrary::Options::defaults()
{
    Options options;
    options.base = QUrl(QString::fromUtf8(config::contentBase));
    return options;
}

// Reads nothing from disk; open fills the lists afterwards. The network client is a child of this
// object and is deleted with it.
PackLibrary::PackLibrary(QString bundleRoot, std::optional<QString> shippedDir, QString installedDir,
                         Options options)
    : m_bundleRoot(std::move(bundleRoot)),
      m_shippedDir(std::move(shippedDir)),
      m_installedDir(std::move(installedDir)),
      m_options(std::move(options)),
      m_client(new QNetworkAccessManager(this))
{
}

PackLibrary::~PackLibrary() = default;

QCoro::Task<std::unique_ptr<PackLibrary>> PackLibrary::open(QString bundleRoot,
                                                           std::optional<QString> shippedDir,
                                                           QString installedDir, Options options)
{
    const QString indexPath = bundlePath(bundleRoot, QStringLiteral("assets/packs/index.json"));
    PackIndex shippedIndex;
    try {
        shippedIndex = PackIndex::parse(readUtf8File(indexPath));
    } catch (const PackReadError&) {
        // This error is passed on as it is; the handler below puts the path in front of the
        // others, whose text may not say which file was meant.
        throw;
    } catch (const std::exception& error) {
        throw PackReadError(indexPath.toStdString() + ": " + error.what());
    }

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<PackLibrary> library(new PackLibrary(std::move(bundleRoot), std::move(shippedDir),
                                                         std::move(installedDir), std::move(options)));
    library->m_shippedIndex = std::move(shippedIndex);
    library->readShippedFolder();
    library->readInstalledFolder();
    co_return library;
}

void PackLibrary::readShippedFolder()
{
    if (!m_shippedDir)
        return;
    const QDir folder(*m_shippedDir);
    if (!QFileInfo::exists(folder.filePath(indexFile)))
        return;
    try {
        const QByteArray text = readUtf8File(folder.filePath(indexFile));
        const Json document = json::parse(text);
        json::requireObject(document, "the shipped index");
        for (const auto& element : json::requiredList(document, "packs")) {
            const PackInfo entry = PackInfo::fromJson(element);
            // An entry counts only when its pack.json is there, because sourceFor later reads the
            // folder on the strength of this list alone.
            if (QFileInfo(folder.filePath(entry.slug + u'/' + packFile)).isFile())
                m_shippedPacks.insert(entry);
        }
    } catch (const std::exception&) {
        // A damaged shipped folder only hides its packs; the entries taken so far stay.
    }
}

void PackLibrary::readInstalledFolder()
{
    const QDir folder(m_installedDir);
    if (!folder.exists())
        return;
    const auto names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const auto& name : names) {
        // Work folders ("{slug}.tmp") and damaged packs set aside ("{slug}.damaged") are no packs.
        if (!isPlainSlug(name))
            continue;
        const QDir pack(folder.filePath(name));
        // Both files are needed: pack.json is the content, and the marker holds the version that
        // refresh compares. A folder lacking either is passed over.
        if (!QFileInfo(pack.filePath(versionFile)).isFile() || !QFileInfo(pack.filePath(packFile)).isFile())
            continue;
        QFile marker(pack.filePath(versionFile));
        // Unlike a missing marker, one that cannot be opened stops the whole opening of the
        // library.
        if (!marker.open(QIODevice::ReadOnly))
            throw PackReadError(QStringLiteral("Cannot read %1: %2").arg(marker.fileName(), marker.errorString())
                                    .toStdString());
        // Trimming matters because refresh compares versions as exact text: "1.2" with a line end
        // after it would differ from the catalogue's "1.2" and ask for an update each time.
        m_installed.insert(name, QString::fromUtf8(marker.readAll()).trimmed());
    }
}

QString PackLibrary::slugFor(const QString& test, const QString& grade)
{
    const auto id = enumFromName<TestId>(test);
    if (!id)
        throw std::invalid_argument("Unknown test \"" + test.toStdString() + "\"");
    return packSlug(*id, levelForGrade(*id, grade));
}

// The catalogue is not consulted, since being listed there does not make a pack local; canDownload
// builds on that difference.
bool PackLibrary::has(const QString& slug) const
{
    return m_installed.contains(slug) || m_shippedPacks.contains(slug) || m_shippedIndex.contains(slug);
}

std::optional<PackInfo> PackLibrary::info(const QString& slug) const
{
    // The catalogue comes first, so the entry can describe a newer version than the local one. An
    // installed pack that none of the three lists names gives no entry.
    for (const PackIndex* index : {&m_catalogue, &m_shippedPacks, &m_shippedIndex})
        if (const PackInfo* found = index->find(slug))
            return *found;
    return std::nullopt;
}

// A slug keeps the place where it first appears: assets b, a, shipped a, c and installed a, d give
// b, a, c, d. The installed ones come in the map's sorted order.
QStringList PackLibrary::available() const
{
    QStringList slugs = m_shippedIndex.slugs();
    const auto add = [&slugs](const QString& slug) {
        if (!slugs.contains(slug))
            slugs.append(slug);
    };
    for (const auto& entry : m_shippedPacks.entries())
        add(entry.slug);
    for (auto it = m_installed.cbegin(); it != m_installed.cend(); ++it)
        add(it.key());
    return slugs;
}

bool PackLibrary::canDownload(const QString& slug) const
{
    // A local pack is refused even when the catalogue has another version of it; such updates go
    // through refresh.
    return !has(slug) && m_catalogue.contains(slug);
}

QString PackLibrary::installedPath(const QString& slug) const
{
    return QDir(m_installedDir).filePath(slug);
}

std::shared_ptr<const PackSource> PackLibrary::sourceFor(const QString& slug) const
{
    // The installed copy has to come first, because updates are installed there: a shipped or
    // asset pack that was updated would otherwise still be read in its old version.
    if (m_installed.contains(slug))
        return std::make_shared<FilePackSource>(installedPath(slug));
    if (m_shippedDir && m_shippedPacks.contains(slug))
        return std::make_shared<FilePackSource>(QDir(*m_shippedDir).filePath(slug));
    if (m_shippedIndex.contains(slug))
        return std::make_shared<AssetPackSource>(m_bundleRoot, QStringLiteral("assets/packs/") + slug);
    // Time is limited until the response starts and during silences, while the two values of -1
    // leave the total time and the body size open.
    return std::make_shared<NetworkPackSource>(
        m_options.base.resolved(QUrl(slug + u'/')), m_client,
        HttpLimits{m_options.archiveResponseLimit, std::chrono::milliseconds{-1}, m_options.idleLimit, -1});
}

QCoro::Task<std::shared_ptr<const ContentPack>> PackLibrary::load(QString slug)
{
    auto found = m_loaded.constFind(slug);
    SharedTask<std::shared_ptr<const ContentPack>> shared;
    if (found != m_loaded.cend()) {
        shared = *found;
    } else {
        // start may run loadOnce to its end before it returns. If the installed pack failed in
        // that time, setAside has already cleared both maps, and inserting the task now would
        // bring the failure back.
        const bool wasInstalled = m_installed.contains(slug);
        shared = SharedTask<std::shared_ptr<const ContentPack>>::start(loadOnce(slug));
        // A load that has already set a damaged pack aside must not stand in for the next one.
        if (!wasInstalled || m_installed.contains(slug))
            m_loaded.insert(slug, shared);
    }
    std::shared_ptr<const ContentPack> pack = co_await shared.result();
    if (m_options.freshDir.isEmpty())
        co_return pack;
    // This runs on every load, also when the base pack was loaded long ago, so a batch added in
    // between is joined without reading the base again.
    co_await readFreshBatches(slug);
    co_return withFresh(slug, std::move(pack));
}

QCoro::Task<std::shared_ptr<const ContentPack>> PackLibrary::loadOnce(QString slug)
{
    // The version is noted before the first wait, because a download can replace the folder while
    // the load is running.
    const std::optional<QString> installedVersion =
        m_installed.contains(slug) ? std::optional<QString>(m_installed.value(slug)) : std::nullopt;
    try {
        co_return co_await ContentPack::load(sourceFor(slug));
    } catch (const PackReadError&) {
        // Unless a download has replaced the folder meanwhile, the installed copy is what failed.
        if (installedVersion && m_installed.value(slug) == *installedVersion && !m_downloads.contains(slug))
            setAside(slug);
        throw;
    }
}

void PackLibrary::setAside(const QString& slug)
{
    // Kept for whoever wants to see what went wrong; the name is not a slug, so it is never
    // taken for an installed pack.
    const QString folder = installedPath(slug);
    const QString aside = installedPath(slug + QStringLiteral(".damaged"));
    if (QFileInfo::exists(aside))
        QDir(aside).removeRecursively();
    if (QFileInfo::exists(folder) && !QDir().rename(folder, aside))
        QDir(folder).removeRecursively();
    m_installed.remove(slug);
    // The failed task is dropped too, so the next load asks sourceFor again and gets the shipped,
    // asset or server copy.
    m_loaded.remove(slug);
    qWarning().noquote() << "Installed pack" << slug << "is damaged; it was moved to" << aside;
    Q_EMIT changed();
}

QCoro::Task<void> PackLibrary::remove(QString slug)
{
    if (!m_installed.contains(slug))
        co_return;
    const QString folder = installedPath(slug);
    if (QFileInfo::exists(folder))
        QDir(folder).removeRecursively();
    m_installed.remove(slug);
    // Without this the next load would return the pack that was just deleted, instead of turning
    // to the remaining sources.
    m_loaded.remove(slug);
    Q_EMIT changed();
}

void PackLibrary::setCatalogue(const QByteArray& text)
{
    // parse throws before the assignment happens, so a malformed document leaves the present
    // catalogue as it was.
    m_catalogue = PackIndex::parse(text);
}

QCoro::Task<bool> PackLibrary::fetchCatalogue()
{
    HttpResponse response;
    try {
        response = co_await httpGet(*m_client, m_options.base.resolved(QUrl(indexFile)),
                                    {std::chrono::milliseconds{-1}, m_options.catalogueLimit,
                                     m_options.idleLimit, m_options.catalogueBytes});
    } catch (const NetworkError&) {
        co_return false;
    }
    // Set before the status is looked at, so even an error answer counts as having reached the
    // server.
    m_catalogueReached = true;
    if (response.status != 200 || response.tooLong || !isStrictUtf8(response.body))
        co_return false;
    try {
        setCatalogue(response.body);
    } catch (const std::exception&) {
        co_return false;
    }
    // The copy lets the next start without network still show what can be downloaded.
    QDir().mkpath(m_installedDir);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a write that breaks
    // off leaves the earlier copy whole.
    QSaveFile cache(QDir(m_installedDir).filePath(indexFile));
    if (!cache.open(QIODevice::WriteOnly) || cache.write(response.body) != response.body.size()
        || !cache.commit())
        co_return false;
    co_return true;
}

QCoro::Task<void> PackLibrary::refresh()
{
    const bool fetched = co_await fetchCatalogue();
    const QString cached = QDir(m_installedDir).filePath(indexFile);
    // The cached copy is read only after a failed fetch. If there is none either, the catalogue
    // already in memory stays and the loop below works with it.
    if (!fetched && QFileInfo::exists(cached)) {
        try {
            setCatalogue(readUtf8File(cached));
        } catch (const PackReadError&) {
            throw;
        } catch (const std::exception& error) {
            throw PackReadError(cached.toStdString() + ": " + error.what());
        }
    }
    // Sent before the updates, which can take long, so that listeners see the catalogue at once.
    Q_EMIT changed();
    // This set is emptied and built up again by the loop, while m_updateWaiting is changed entry
    // by entry. Both old states are kept for the comparison at the end.
    const QSet<QString> neededNewerApp = std::exchange(m_needsNewerApp, {});
    const QSet<QString> wasWaiting = m_updateWaiting;

    // Entries are copied: an update download may replace the catalogue while this loop runs.
    const QList<PackInfo> entries = m_catalogue.entries();
    for (const auto& entry : entries) {
        std::optional<QString> local;
        // The order is that of sourceFor, so the version compared is that of the copy load would
        // read.
        if (m_installed.contains(entry.slug))
            local = m_installed.value(entry.slug);
        else if (const PackInfo* shipped = m_shippedPacks.find(entry.slug))
            local = shipped->version;
        else if (const PackInfo* asset = m_shippedIndex.find(entry.slug))
            local = asset->version;

        // Versions are compared for equality, not for order. A pack that is not local is passed
        // over here as well: refresh updates packs but does not add new ones.
        if (!local || *local == entry.version) {
            m_updateWaiting.remove(entry.slug);
            continue;
        }
        // The format is checked before asking, so nobody is asked about an update that could not
        // be read.
        if (entry.format > 1) {
            m_needsNewerApp.insert(entry.slug);
            continue;
        }
        // With no m_mayUpdate set, the update goes ahead without asking.
        const bool yes = m_mayUpdate ? co_await m_mayUpdate(entry) : true;
        if (!yes) {
            m_updateWaiting.insert(entry.slug);
            continue;
        }
        m_updateWaiting.remove(entry.slug);
        try {
            // Updates run one after another, and a failed one does not keep the entries behind it
            // from their turn.
            co_await download(entry.slug);
        } catch (const PackDownloadException&) {
            // The pack stays at the version it has; the next refresh tries again.
        }
    }
    // The offline card shows both sets; without this it would wait for the next change to update.
    if (m_needsNewerApp != neededNewerApp || m_updateWaiting != wasWaiting)
        Q_EMIT changed();
}

} // namespace quorla
