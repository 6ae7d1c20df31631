// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content_pack.h"
#include "fresh_batches.h"
#include "pack_info.h"
#include "shared_task.h"

#include <QCoroTask>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

namespace quorla {

/** A download that did not install its pack; `message` is one of five sentences for grown-ups. */
class PackDownloadException : public std::runtime_error {
public:
    explicit PackDownloadException(const QString& message);
    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }

    static PackDownloadException notAvailable();
    static PackDownloadException needsNewerApp();
    static PackDownloadException failed(int status);
    static PackDownloadException damaged();
    static PackDownloadException couldNotDownload();
};

/**
 * True for a slug that can name a folder: letters, digits, "_" and "-", not starting with either
 * of the last two. Slugs come from catalogues and packs, so nothing else is taken: nothing that
 * could climb out of the installed folder or collide with a ".tmp" work folder.
 */
[[nodiscard]] bool isPlainSlug(const QString& slug);

/** The text under a download's progress bar: "42%", or "50% · 6 of 12 MB" when the size is known. */
[[nodiscard]] QString downloadProgressLabel(qint64 bytes, double fraction);

/**
 * Every pack the application can use and where it lives: installed by download, shipped beside the
 * application, inside the application's assets, or, as a last resort, on the content server. Holds
 * the catalogue of downloadable packs, keeps local packs up to date, and shares one load and one
 * download per slug between all callers. `changed` fires on every change a screen can show.
 */
class PackLibrary : public QObject {
    Q_OBJECT

public:
    /** What the library asks before replacing a local pack by a newer version; yes to go ahead. */
    using MayUpdate = std::function<QCoro::Task<bool>(PackInfo)>;

    struct Options {
        /** The content server's address for packs, ending in "/packs/". */
        QUrl base;
        /** The whole catalogue request. */
        std::chrono::milliseconds catalogueLimit{10'000};
        /** Until an archive's response begins; its body then has all the time it needs. */
        std::chrono::milliseconds archiveResponseLimit{30'000};
        /**
         * The longest silence of a server in the middle of any answer. A slow line still sends
         * something every few seconds; a server that has stopped is given up within a minute.
         */
        std::chrono::milliseconds idleLimit{30'000};
        /** The largest catalogue taken: hundreds of times what lists every pack. */
        qint64 catalogueBytes = 4'000'000;
        /**
         * The household's fresh batches, "{freshDir}/{slug}/{section}-f{batch}"; empty when this
         * library joins none (the content tool).
         */
        QString freshDir;
        /** The build's content server with the standard limits. */
        static Options defaults();
    };

    /**
     * Opens the library over the assets index ("assets/packs/index.json" below `bundleRoot`), the
     * shipped folder and the installed folder. Throws when the assets index is missing or
     * malformed or the installed folder cannot be read; shipped-folder problems are ignored.
     */
    static QCoro::Task<std::unique_ptr<PackLibrary>> open(QString bundleRoot,
                                                         std::optional<QString> shippedDir,
                                                         QString installedDir,
                                                         Options options = Options::defaults());

    ~PackLibrary() override;

    /** The slug of the pack for a test name ("cogat", exactly) and a grade; throws std::invalid_argument. */
    [[nodiscard]] static QString slugFor(const QString& test, const QString& grade);

    /** True when the pack is installed, shipped or in the assets. */
    [[nodiscard]] bool has(const QString& slug) const;
    /** From the catalogue, else the shipped folder, else the assets. */
    [[nodiscard]] std::optional<PackInfo> info(const QString& slug) const;
    /** Local slugs: the assets', then the shipped folder's, then the installed ones. */
    [[nodiscard]] QStringList available() const;
    /** True when the pack is not local and the catalogue lists it. */
    [[nodiscard]] bool canDownload(const QString& slug) const;

    /**
     * The pack, loaded once per slug from where it lives; a failed load stays failed until
     * reinstalled. An installed pack that fails to load is moved aside to "{slug}.damaged" and is
     * no longer installed, so that it can be downloaded again. The household's fresh batches of
     * the pack are joined to its sections (`ContentPack::joined`), read from disk on the first
     * load; a batch folder that cannot be read is moved aside to "{name}.damaged" and listed in
     * `damagedBatches` to be made again.
     */
    QCoro::Task<std::shared_ptr<const ContentPack>> load(QString slug);

    /** The pack's folder of fresh batches; empty without a fresh folder. */
    [[nodiscard]] QString freshFolder(const QString& slug) const;
    /** The fresh batches joined to the pack's sections, by section and number (after a `load`). */
    [[nodiscard]] QList<FreshBatchId> freshBatches(const QString& slug) const;
    /** The generator version a joined batch was made with. */
    [[nodiscard]] QString freshGenerator(const FreshBatchId& id) const;
    /** Batches that were set aside as damaged and have not been made again yet. */
    [[nodiscard]] const QList<FreshBatchId>& damagedBatches() const { return m_damagedBatches; }
    /** The number the section's next batch gets; none once the section has its fill of batches. */
    [[nodiscard]] std::optional<int> nextFreshBatch(const QString& slug, const QString& section) const;
    /** A batch folder read and checked. */
    struct FreshBatch {
        FreshBatchId id;
        /** The generator version it was made with. */
        QString generator;
        std::shared_ptr<const ContentPack> pack;
    };
    /**
     * Reads the batch folder and checks that it holds the batch its name says; throws
     * PackReadError or std::runtime_error saying why not. Touches nothing else, so the maker's
     * worker thread can read what it has just written.
     */
    static QCoro::Task<FreshBatch> readFreshBatchFolder(FreshBatchId id, QString folder);
    /**
     * Joins a batch that has just been put in place (read here unless `read` is given): the next
     * `load` of the pack includes it. A batch that cannot be read is set aside as on loading.
     * Notifies listeners.
     */
    QCoro::Task<void> addFreshBatch(FreshBatchId id, std::optional<FreshBatch> read = std::nullopt);
    /** Deletes an installed pack; shipped and asset packs are not touched. */
    QCoro::Task<void> remove(QString slug);
    /** Updates the catalogue (or takes the cached copy) and brings local packs up to date. */
    QCoro::Task<void> refresh();
    /**
     * Downloads, checks and installs the pack; joins a download of the slug already running.
     * Fails only with PackDownloadException.
     */
    QCoro::Task<void> download(QString slug);

    void setMayUpdate(MayUpdate mayUpdate) { m_mayUpdate = std::move(mayUpdate); }

    [[nodiscard]] const QUrl& base() const { return m_options.base; }
    [[nodiscard]] const QString& installedDir() const { return m_installedDir; }
    [[nodiscard]] const std::optional<QString>& shippedDir() const { return m_shippedDir; }
    [[nodiscard]] const PackIndex& shippedIndex() const { return m_shippedIndex; }
    [[nodiscard]] const PackIndex& shippedPacks() const { return m_shippedPacks; }
    [[nodiscard]] const PackIndex& catalogue() const { return m_catalogue; }
    /** True once the content server has answered a catalogue request, whatever it said. */
    [[nodiscard]] bool catalogueReached() const { return m_catalogueReached; }
    /** Installed slug → the version it was installed at. */
    [[nodiscard]] const QMap<QString, QString>& installed() const { return m_installed; }
    /** Running downloads: slug → fraction from 0 to 1. */
    [[nodiscard]] const QMap<QString, double>& downloadProgress() const { return m_downloadProgress; }
    /** Local packs whose newer catalogue version this application cannot read. */
    [[nodiscard]] const QSet<QString>& needsNewerApp() const { return m_needsNewerApp; }
    /** Local packs with a newer version that `mayUpdate` declined for now. */
    [[nodiscard]] const QSet<QString>& updateWaiting() const { return m_updateWaiting; }

Q_SIGNALS:
    void changed();

private:
    PackLibrary(QString bundleRoot, std::optional<QString> shippedDir, QString installedDir,
                Options options);

    void readShippedFolder();
    void readInstalledFolder();
    [[nodiscard]] std::shared_ptr<const PackSource> sourceFor(const QString& slug) const;
    [[nodiscard]] QString installedPath(const QString& slug) const;
    QCoro::Task<std::shared_ptr<const ContentPack>> loadOnce(QString slug);
    void setAside(const QString& slug);
    void setCatalogue(const QByteArray& text);
    QCoro::Task<bool> fetchCatalogue();
    QCoro::Task<void> trackedDownload(QString slug);
    QCoro::Task<void> downloadWithRetry(QString slug);
    QCoro::Task<void> downloadOnce(QString slug);
    void setProgress(const QString& slug, double fraction);
    QCoro::Task<void> readFreshBatches(QString slug);
    struct FreshSet {
        bool read = false;
        QList<FreshBatch> batches;
        /** The pack the joined one was made from, and the joined one. */
        std::shared_ptr<const ContentPack> base;
        std::shared_ptr<const ContentPack> joined;
    };
    /** The batch read and checked, or none after setting its folder aside. */
    QCoro::Task<std::optional<FreshBatch>> readFreshBatch(FreshBatchId id);
    void setFreshAside(const FreshBatchId& id, const QString& why);
    [[nodiscard]] std::shared_ptr<const ContentPack> withFresh(const QString& slug,
                                                               std::shared_ptr<const ContentPack> pack);

    QString m_bundleRoot;
    std::optional<QString> m_shippedDir;
    QString m_installedDir;
    Options m_options;
    QNetworkAccessManager* m_client;
    PackIndex m_shippedIndex;
    PackIndex m_shippedPacks;
    PackIndex m_catalogue;
    bool m_catalogueReached = false;
    QMap<QString, QString> m_installed;
    QMap<QString, double> m_downloadProgress;
    QSet<QString> m_needsNewerApp;
    QSet<QString> m_updateWaiting;
    MayUpdate m_mayUpdate;
    QHash<QString, SharedTask<std::shared_ptr<const ContentPack>>> m_loaded;
    QHash<QString, SharedTask<void>> m_downloads;
    QHash<QString, FreshSet> m_fresh;
    QHash<QString, SharedTask<void>> m_freshReads;
    QList<FreshBatchId> m_damagedBatches;
};

} // namespace quorla
