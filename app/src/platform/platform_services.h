// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio_player.h"
#include "platform/clipboard.h"
#include "platform/connectivity.h"
#include "platform/file_dialogs.h"
#include "platform/notifications.h"
#include "platform/package_info.h"
#include "platform/preferences.h"
#include "platform/sharing.h"
#include "platform/speech_synthesizer.h"
#include "platform/time_zone.h"
#include "platform/url_opener.h"

#include <exception>
#include <functional>
#include <memory>

namespace quorla {

/**
 * Everything the application asks of the system, filled in by the host (or by tests with fakes).
 * The services outlive the application state; audio players are made on demand because each
 * engine that plays clips keeps its own.
 */
struct PlatformServices {
    std::function<std::unique_ptr<AudioPlayer>()> makeAudioPlayer;
    Connectivity* connectivity = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Notifications* notifications = nullptr;
    TimeZoneInfo* timeZone = nullptr;
    SpeechSynthesizer* speech = nullptr;
    PackageInfo* packageInfo = nullptr;
    Sharing* sharing = nullptr;
    Preferences* preferences = nullptr;
    /** Why the host has no preferences to give, when opening them failed; start-up reports it. */
    std::exception_ptr preferencesFailure;
    UrlOpener* urlOpener = nullptr;
    Clipboard* clipboard = nullptr;
};

} // namespace quorla
