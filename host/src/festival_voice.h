// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synthesized_speech.h"

#include <QString>

/**
 * Festival inside this process. Festival keeps global state and is not thread-safe: every call
 * here must come from the one thread that owns it (the first thread to call `useVoice`).
 */
namespace quorla::festival {

/** Starts Festival once and selects a voice by its Festival name; false when either fails. */
[[nodiscard]] bool useVoice(const QString& voice);

/**
 * One sentence of speech from the selected voice. `speed` 1 is the voice's own pace; 1.2 is a
 * fifth faster. Throws when Festival cannot speak the text.
 */
[[nodiscard]] Speech render(const QString& text, double speed);

/** The text as Festival reads it: Latin-1 with typographic quotes and dashes made plain; same length. */
[[nodiscard]] QString plainText(const QString& text);

} // namespace quorla::festival
