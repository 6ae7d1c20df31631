// SPDX-License-Identifier: GPL-3.0-or-later
// A shipped folder holding one section of a real pack, made by the generators as the build makes
// the shipped packs, and a library over it that keeps fresh batches in a folder of the test's.
#pragma once

#include "generators/blueprint.h"
#include "generators/objects.h"
#include "pack_library.h"
#include "pack_writer.h"
#include "wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace fixtures {

inline void useEmojiDrawings()
{
    if (qEnvironmentVariableIsEmpty("QUORLA_TWEMOJI_DIR"))
        quorla::gen::setObjectPictureDir(QStringLiteral(QUORLA_TWEMOJI_DIR));
}

/** The section as the shipped pack holds it: seed 1, 60 questions. */
inline quorla::gen::BuiltPack shippedSection(const QString& slug, const QString& section)
{
    const quorla::gen::PackPlan* plan = quorla::gen::planFor(slug);
    if (!plan)
        throw std::invalid_argument("no such pack");
    return quorla::gen::buildSection(*plan, section, 1, 60, {});
}

/** Writes the section as the one pack of a shipped folder, with its "index.json". */
inline void shipSection(const QString& shippedDir, const QString& slug, const QString& section)
{
    const quorla::gen::BuiltPack built = shippedSection(slug, section);
    (void)quorla::render::writePack(built, QDir(shippedDir).filePath(slug));
    quorla::render::writeIndex({quorla::gen::indexEntry(built)}, QDir(shippedDir).filePath("index.json"));
}

/** A library over the test bundle, a shipped folder and the household's fresh folder. */
inline std::unique_ptr<quorla::PackLibrary> freshLibrary(const QString& root)
{
    quorla::PackLibrary::Options options;
    options.base = QUrl(QStringLiteral("http://127.0.0.1:9/packs/"));
    options.catalogueLimit = std::chrono::milliseconds(500);
    options.freshDir = QDir(root).filePath("fresh");
    return quorla::waitForTask(quorla::PackLibrary::open(QStringLiteral(":/fixture"), QDir(root).filePath("shipped"),
                                                     QDir(root).filePath("packs"), options));
}

inline const quorla::PackSection* sectionOf(const quorla::ContentPack& pack, const QString& key)
{
    for (const auto& section : pack.sections())
        if (section.key == key)
            return &section;
    return nullptr;
}

} // namespace fixtures
