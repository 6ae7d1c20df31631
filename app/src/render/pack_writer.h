// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "generators/blueprint.h"

#include <QString>

class QThreadPool;

namespace quorla::render {

struct WrittenPack {
    int pictures = 0;
    qint64 bytes = 0;
};

/**
 * Writes a built pack as a pack folder: "pack.json", "items.json", "images.json", every picture
 * as a PNG at twice its display size, and the SVG drawings in `ContentPack::svgOriginals` for printing.
 * Anything already in the folder is replaced. The pictures are drawn on `pool`, or on every core
 * when none is given.
 * Throws std::runtime_error when the folder cannot be written.
 */
WrittenPack writePack(const gen::BuiltPack& pack, const QString& folder, QThreadPool* pool = nullptr);

/** Writes a catalogue "index.json" with the given entries. */
void writeIndex(const QList<Json>& entries, const QString& file);

} // namespace quorla::render
