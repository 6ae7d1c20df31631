// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/update_strip.h"

#include "app_state.h"
#include "distribution.h"

namespace quorla {

// Turns the application state into what the strip shows and sends its button presses back to the
// updates object. Each state change rebuilds the whole view before changed() is emitted, so the
// readers hand out one consistent snapshot.
UpdateStrip::UpdateStrip(QObject* parent)
    : QObject(parent)
    , m_state(&AppScope::of())
{
    connect(m_state, &AppState::changed, this, &UpdateStrip::refresh);
    refresh();
}

void UpdateStrip::refresh()
{
    // The QPointer becomes null once the state object is destroyed; the last view then stays as it
    // is.
    if (!m_state)
        return;
    const AppUpdates& updates = *m_state->updates();
    m_view = updateBanner(updates.state(), updates.dismissed(), packsNeedNewerApp(m_state->library()),
                          updateSource(currentDistribution()));
    Q_EMIT changed();
}

QString UpdateStrip::action() const
{
    switch (m_view.action) {
    case UpdateBannerView::Action::update:
        return QStringLiteral("update");
    case UpdateBannerView::Action::restart:
        return QStringLiteral("restart");
    case UpdateBannerView::Action::none:
        break;
    }
    return {};
}

void UpdateStrip::act()
{
    if (!m_state)
        return;
    AppUpdates* updates = m_state->updates();
    // The stored view decides, not the live state, so a press does what the button last showed.
    if (m_view.action == UpdateBannerView::Action::update)
        startDetached(updates->download());
    else if (m_view.action == UpdateBannerView::Action::restart)
        updates->install();
}

void UpdateStrip::dismiss()
{
    if (m_state)
        m_state->updates()->dismiss();
}

} // namespace quorla
