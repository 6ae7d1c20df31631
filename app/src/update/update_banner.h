// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/app_updates.h"

#include <QString>

namespace quorla {

class PackLibrary;

/** What the update strip at the top of the picker and the home screen shows. */
struct UpdateBannerView {
    enum class Action { none, update, restart };
    bool visible = false;
    QString message;
    Action action = Action::none;
    /** A small spinning indicator while the new version downloads. */
    bool busy = false;
    /** Ends with a "Not now" close button. */
    bool closable = false;
};

/**
 * The strip for an update state. `pending` is true when a pack on this device has a newer version
 * that needs a newer application; such packs keep the strip visible even after "Not now".
 */
[[nodiscard]] UpdateBannerView updateBanner(AppUpdates::State state, bool dismissed, bool pending,
                                            const QString& updateSource);

/** True when a pack present on this device waits for a newer application. */
[[nodiscard]] bool packsNeedNewerApp(const PackLibrary& library);

} // namespace quorla
