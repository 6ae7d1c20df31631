// SPDX-License-Identifier: GPL-3.0-or-later
#include "update_banner.h"

#include "pack_library.h"

namespace quorla {

// A pending need outweighs a dismissal: available and dismissed gives the default view when
// pending is false, but a visible banner when it is true.
UpdateBannerView updateBanner(AppUpdates::State state, bool dismissed, bool pending,
                              const QString& updateSource)
{
    using State = AppUpdates::State;
    UpdateBannerView view;
    const bool offered = state == State::available || state == State::downloading || state == State::ready;
    if (!pending && (!offered || dismissed))
        return view;
    view.visible = true;
    if (state == State::downloading) {
        view.message = QStringLiteral("Downloading the new version…");
        view.busy = true;
    } else if (state == State::ready) {
        view.message = QStringLiteral("The new version is ready.");
        view.action = UpdateBannerView::Action::restart;
    } else if (state == State::available) {
        view.message = pending ? QStringLiteral("New practice is waiting: update Quorla.")
                               : QStringLiteral("A new version of Quorla is ready.");
        view.action = UpdateBannerView::Action::update;
        view.closable = true;
    } else {
        // Reached only when pending is true and the state is unknown or none. With no update on
        // offer there is no button to set, so the text names the source instead.
        view.message = QStringLiteral("New practice is waiting: update Quorla from %1.").arg(updateSource);
    }
    return view;
}

bool packsNeedNewerApp(const PackLibrary& library)
{
    // A slug counts only if the library also has it; one match is enough to end the search.
    for (const QString& slug : library.needsNewerApp()) {
        if (library.has(slug))
            return true;
    }
    return false;
}

} // namespace quorla
