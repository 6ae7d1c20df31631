// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboard.h"
#include "platform/connectivity.h"
#include "platform/package_info.h"
#include "platform/time_zone.h"
#include "platform/url_opener.h"

#include <QUrl>

#include <functional>

namespace quorla {

/** The connection types the system's network information reports. */
class QtConnectivity final : public Connectivity {
public:
    /** Throws when no network information backend with the transport medium can be loaded. */
    QCoro::Task<QList<ConnectionType>> connections() override;
};

class QtTimeZoneInfo final : public TimeZoneInfo {
public:
    QCoro::Task<QByteArray> localTimeZoneName() override;
};

/** The version and build number this build was configured with. */
class BuildPackageInfo final : public PackageInfo {
public:
    [[nodiscard]] QString version() const override;
    [[nodiscard]] QString buildNumber() const override;
};

/**
 * Opens web pages and mail links in the user's applications. Anything else (files, custom schemes
 * that could start other programs) is refused: the addresses come from feeds and packs.
 */
class DesktopUrlOpener final : public UrlOpener {
public:
    using Open = std::function<bool(const QUrl&)>;
    /** `open` hands the address to the system; tests give their own. */
    explicit DesktopUrlOpener(Open open = {});
    [[nodiscard]] static bool allowed(const QUrl& url);
    QCoro::Task<bool> open(QUrl url) override;

private:
    Open m_open;
};

class QtClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};

} // namespace quorla
