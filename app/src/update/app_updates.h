// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace quorla {

/** Where a newer version of the application comes from. */
class Updater {
public:
    virtual ~Updater() = default;
    virtual QCoro::Task<bool> available() = 0;
    /** True when the new version is downloaded and ready to install. */
    virtual QCoro::Task<bool> download() = 0;
    virtual void install() = 0;
};

/** For builds whose store updates the application. */
class NoUpdater final : public Updater {
public:
    QCoro::Task<bool> available() override;
    QCoro::Task<bool> download() override;
    void install() override {}
};

/**
 * Reads the small update feed on our website ({"linux": {"build": 12, "url": "…"}, …}) and sends the
 * grown-up to the download page; the application never downloads itself.
 */
class WebsiteUpdater final : public Updater {
public:
    using OpenUrl = std::function<QCoro::Task<bool>(QUrl)>;

    /** The feed below our website. */
    [[nodiscard]] static QUrl feedAddress(const QUrl& website);
    /** "linux", "macOS" or "windows": the feed member for the system this build runs on. */
    [[nodiscard]] static QString platformKey();
    /** The build number as the package states it; 0 when it is not a number. */
    [[nodiscard]] static int buildNumber(const QString& text);

    /** Without a client the updater makes its own. */
    WebsiteUpdater(QNetworkAccessManager* client, QUrl feed, QString platformKey, int build,
                   OpenUrl openUrl, std::chrono::milliseconds limit = std::chrono::seconds(10));

    QCoro::Task<bool> available() override;
    QCoro::Task<bool> download() override;
    void install() override {}
    ~WebsiteUpdater() override;

    [[nodiscard]] const std::optional<QUrl>& downloadAddress() const { return m_downloadAddress; }

private:
    QCoro::Task<bool> check();

    std::unique_ptr<QNetworkAccessManager> m_ownClient;
    QNetworkAccessManager* m_client;
    QUrl m_feed;
    QString m_platformKey;
    int m_build;
    OpenUrl m_openUrl;
    std::chrono::milliseconds m_limit;
    std::optional<QUrl> m_downloadAddress;
};

/** The update state the banner and the version tile show; notifies on every change. */
class AppUpdates : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool dismissed READ dismissed NOTIFY changed)

public:
    enum class State { unknown, none, available, downloading, ready };
    Q_ENUM(State)

    explicit AppUpdates(std::unique_ptr<Updater> updater, QObject* parent = nullptr);
    ~AppUpdates() override;

    /** True when a newer version is available (or already on its way). */
    QCoro::Task<bool> check();
    QCoro::Task<> download();
    void install();
    void dismiss();
    /** Lets the banner show again after a check on demand found an update. */
    void undismiss();

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool dismissed() const { return m_dismissed; }
    [[nodiscard]] Updater& updater() const { return *m_updater; }

Q_SIGNALS:
    void changed();

private:
    void setState(State state);

    std::unique_ptr<Updater> m_updater;
    State m_state = State::unknown;
    bool m_dismissed = false;
};

} // namespace quorla
