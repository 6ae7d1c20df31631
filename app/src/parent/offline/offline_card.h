// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "distribution.h"
#include "models.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <qcoro/qcorotask.h>

namespace quorla {

class AppState;
class PackLibrary;

/** The children who need one practice set, in household order. */
struct OfflineGroup {
    QString slug;
    QStringList nicknames;
    bool operator==(const OfflineGroup&) const = default;
};

/** The household's children grouped by the slug of their set, slugs in order of first need. */
[[nodiscard]] QList<OfflineGroup> offlineGroups(const QList<ChildProfile>& children);
/** "Download all for offline (12 MB)", or without the size when nothing is known of it. */
[[nodiscard]] QString downloadAllLabel(qint64 bytes);
/** True for the channels whose builds let big updates wait for Wi-Fi. */
[[nodiscard]] bool hasMobileDataSwitch(Distribution distribution);

/**
 * "Practice on this device": for every set the household's children need, whether it is here,
 * downloading or waiting to be opened, with one button that downloads every missing set in turn.
 * Rebuilt from the application state and the pack library whenever they notify.
 */
class OfflineCardController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OfflineCardModel)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    /** One per set, each {key, slug, local, icon, title, subtitle, downloading, progress, percent}. */
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool showDownloadAll READ showDownloadAll NOTIFY changed)
    Q_PROPERTY(QString downloadLabel READ downloadLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /** The last download-all's failure in words, or empty. */
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool showMobileSwitch READ showMobileSwitch CONSTANT)
    Q_PROPERTY(bool updateOnMobile READ updateOnMobile WRITE setUpdateOnMobile NOTIFY changed)
    Q_PROPERTY(QString mobileTitle READ mobileTitle CONSTANT)
    Q_PROPERTY(QString mobileSubtitle READ mobileSubtitle CONSTANT)

public:
    explicit OfflineCardController(QObject* parent = nullptr);
    /** Over a given state and channel, for tests. */
    OfflineCardController(AppState* state, Distribution distribution, QObject* parent = nullptr);

    [[nodiscard]] static QString heading() { return QStringLiteral("Practice on this device"); }
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] bool showDownloadAll() const { return !missing().isEmpty(); }
    [[nodiscard]] QString downloadLabel() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] bool showMobileSwitch() const { return hasMobileDataSwitch(m_distribution); }
    [[nodiscard]] bool updateOnMobile() const;
    void setUpdateOnMobile(bool on);
    [[nodiscard]] static QString mobileTitle() { return QStringLiteral("Update practice on mobile data"); }
    [[nodiscard]] static QString mobileSubtitle()
    {
        return QStringLiteral("Off: big practice updates wait for Wi-Fi. Small ones always come through.");
    }

    /** The sets of the groups that are not on the device, in order. */
    [[nodiscard]] QStringList missing() const;
    /** Their archives' summed size from the catalogue; sets it does not list count 0. */
    [[nodiscard]] qint64 missingBytes() const;

    /** Downloads every missing set of this moment, one after another. */
    Q_INVOKABLE void downloadAll();
    /** The same, awaitable; failures end as `error`. */
    QCoro::Task<> downloadAllNow(QStringList slugs);

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_state;
    Distribution m_distribution;
    bool m_busy = false;
    QString m_error;
};

} // namespace quorla
