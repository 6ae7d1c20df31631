// SPDX-License-Identifier: GPL-3.0-or-later
#include "root_switch.h"

namespace quorla {

// Gives QML the name of the root screen for the current application state, and forwards that
// state's changes so bindings read the name again.
RootSwitch::RootSwitch(QObject* parent) : QObject(parent), m_state(&AppScope::of())
{
    connect(m_state, &AppState::changed, this, &RootSwitch::changed);
}

QString RootSwitch::screen() const
{
    // The guarded pointer becomes null if the state is destroyed first.
    if (!m_state)
        return QStringLiteral("intro");
    switch (rootScreenFor(*m_state)) {
    case RootScreen::intro:
        return QStringLiteral("intro");
    case RootScreen::picker:
        return QStringLiteral("picker");
    case RootScreen::home:
        break;
    }
    return QStringLiteral("home");
}

} // namespace quorla
