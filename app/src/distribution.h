// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorla {

/** The channel through which this build reaches families; decides updates, reminders and a few texts. */
enum class Distribution { googlePlay, appStore, microsoftStore, website, web };

/** The channel this build was made for (a build setting; the website unless set otherwise). */
[[nodiscard]] Distribution currentDistribution();

/** Where the family gets new versions, as the banner and the version tile phrase it. */
[[nodiscard]] QString updateSource(Distribution distribution);

} // namespace quorla
