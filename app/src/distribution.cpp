// SPDX-License-Identifier: GPL-3.0-or-later
#include "distribution.h"

#include "quorla_config.h"

#include <string_view>

namespace quorla {

// Maps the channel name in the build configuration to a Distribution value, and a Distribution to
// the phrase that tells a family where updates come from.
Distribution currentDistribution()
{
    const std::string_view name = config::distribution;
    if (name == "googlePlay")
        return Distribution::googlePlay;
    if (name == "appStore")
        return Distribution::appStore;
    if (name == "microsoftStore")
        return Distribution::microsoftStore;
    if (name == "web")
        return Distribution::web;
    // Any other name ends here too. The comparisons are exact, so "GooglePlay" with a capital G
    // gives website.
    return Distribution::website;
}

QString updateSource(Distribution distribution)
{
    switch (distribution) {
    case Distribution::googlePlay:
        return QStringLiteral("Google Play");
    case Distribution::appStore:
        return QStringLiteral("the App Store");
    case Distribution::microsoftStore:
        return QStringLiteral("the Microsoft Store");
    case Distribution::website:
        return QString::fromUtf8(config::website);
    // Leaves the switch for the reload text below, as would a new enumerator that gets no case of
    // its own.
    case Distribution::web:
        break;
    }
    return QStringLiteral("the website (just reload the page)");
}

} // namespace quorla
