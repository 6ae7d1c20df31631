// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http_get.h"

#include <QByteArray>
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <stdexcept>

class QNetworkAccessManager;

namespace quorla {

/** A file of a pack could not be read (missing, unreadable, not UTF-8). */
class PackReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/** Where the files of one pack come from: the application's assets, a folder, or the server. */
class PackSource {
public:
    virtual ~PackSource() = default;

    /**
     * The named file as well-formed UTF-8 bytes, ready for the JSON reader. Throws PackReadError,
     * and for the server HttpError ("{status} for {address}") or NetworkError.
     */
    virtual QCoro::Task<QByteArray> text(QString name) const = 0;

    /** A picture handle (an address the view loads lazily); nothing is read here. */
    [[nodiscard]] virtual QUrl image(const QString& name) const = 0;

    /** Where the named file lives, for messages. */
    [[nodiscard]] virtual QString describe(const QString& name) const = 0;
};

/**
 * A pack inside the application's Qt resources. The bundle root is the resource folder that holds
 * "assets/packs" (":" for the application; tests compile their own small bundles).
 */
class AssetPackSource final : public PackSource {
public:
    /** `basePath` is relative to the bundle root, such as "assets/packs/cogat-l7". */
    AssetPackSource(QString bundleRoot, QString basePath);

    QCoro::Task<QByteArray> text(QString name) const override;
    [[nodiscard]] QUrl image(const QString& name) const override;
    [[nodiscard]] QString describe(const QString& name) const override;

private:
    QString m_root;
};

/** A pack in a folder on disk: installed, shipped beside the application, or being authored. */
class FilePackSource final : public PackSource {
public:
    explicit FilePackSource(QString folder);

    QCoro::Task<QByteArray> text(QString name) const override;
    [[nodiscard]] QUrl image(const QString& name) const override;
    [[nodiscard]] QString describe(const QString& name) const override;
    [[nodiscard]] const QString& folder() const { return m_folder; }

private:
    QString m_folder;
};

/** A pack read file by file from the content server, the last resort for a pack not on disk. */
class NetworkPackSource final : public PackSource {
public:
    /** `base` ends in "/"; the client must outlive every load from this source. */
    NetworkPackSource(QUrl base, QNetworkAccessManager* client, HttpLimits limits = {});

    QCoro::Task<QByteArray> text(QString name) const override;
    [[nodiscard]] QUrl image(const QString& name) const override;
    [[nodiscard]] QString describe(const QString& name) const override;

private:
    [[nodiscard]] QUrl resolved(const QString& name) const;

    QUrl m_base;
    QPointer<QNetworkAccessManager> m_client;
    HttpLimits m_limits;
};

/** The bundle path of a file below the bundle root (":" + "/assets/packs/index.json"). */
[[nodiscard]] QString bundlePath(const QString& bundleRoot, const QString& relative);

/** Reads a whole resource or disk file as strict UTF-8; throws PackReadError. */
[[nodiscard]] QByteArray readUtf8File(const QString& path);

} // namespace quorla
