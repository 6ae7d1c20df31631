// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/kind.h"

#include <QImage>

namespace quorla::render {

/**
 * A contact sheet for reviewing generated questions: one row per item with its stem pictures or
 * text, its choices with their letters, the key framed in green, and the explanation underneath.
 */
[[nodiscard]] QImage contactSheet(const QList<Item>& items, const gen::PictureSet& pictures);

} // namespace quorla::render
