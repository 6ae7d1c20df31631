// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

namespace quorla {

/** Which of the introduction, profile picker and home screen the application shows now. */
class RootSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** "intro", "picker" or "home". */
    Q_PROPERTY(QString screen READ screen NOTIFY changed)

public:
    explicit RootSwitch(QObject* parent = nullptr);
    [[nodiscard]] QString screen() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_state;
};

} // namespace quorla
