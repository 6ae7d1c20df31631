// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/update_banner.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace quorla {

class AppState;

/** The update strip of the picker and the home screen, kept current with the application state. */
class UpdateStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /** "update", "restart" or empty: the filled button at the end of the strip. */
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool closable READ closable NOTIFY changed)

public:
    explicit UpdateStrip(QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return m_view.visible; }
    [[nodiscard]] const QString& message() const { return m_view.message; }
    [[nodiscard]] QString action() const;
    [[nodiscard]] bool busy() const { return m_view.busy; }
    [[nodiscard]] bool closable() const { return m_view.closable; }

    /** "Update" downloads the new version; "Restart" installs it. */
    Q_INVOKABLE void act();
    /** "Not now". */
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    void refresh();

    QPointer<AppState> m_state;
    UpdateBannerView m_view;
};

} // namespace quorla
