// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item.h"
#include "pack_source.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace quorla {

/** One practice section of a pack: a subtest with its spoken directions and its items in order. */
struct PackSection {
    /** The subtest key, the same vocabulary as an item's `subtest`. */
    QString key;
    QString name;
    /** "verbal", "quantitative" or "nonverbal", as the pack writes it. */
    QString battery;
    QString directions;
    /** What the section measures, in words for grown-ups. */
    QString measures;
    QStringList items;
};

/** A loaded, read-only practice pack: its description, sections, items, picture sizes and clips. */
class ContentPack {
public:
    /**
     * Reads "pack.json", "items.json", "images.json" and, when it can, "audio.json". Throws
     * PackReadError naming the file for anything missing or malformed (and what the source
     * throws for the server); no partial pack is ever returned.
     */
    static QCoro::Task<std::shared_ptr<const ContentPack>> load(std::shared_ptr<const PackSource> source);

    /** `load` of the pack "assets/packs/{slug}" inside the bundle rooted at `bundleRoot`. */
    static QCoro::Task<std::shared_ptr<const ContentPack>> bundled(QString bundleRoot, QString slug);

    /**
     * The pack with batches of further questions joined: each batch's items follow the pack's own
     * in the section of the same key, in the order given; their pictures come from the batch's
     * folder unless the pack has the same picture. Items and sections the pack has stay first and
     * as they are; a batch item whose id the pack already has is left out.
     */
    static std::shared_ptr<const ContentPack> joined(std::shared_ptr<const ContentPack> pack,
                                                     const QList<std::shared_ptr<const ContentPack>>& batches);

    [[nodiscard]] const QString& slug() const { return m_slug; }
    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const QString& grade() const { return m_grade; }
    [[nodiscard]] const QString& locale() const { return m_locale; }
    /** True when the pack is for children who read for themselves. */
    [[nodiscard]] bool reader() const { return m_reader; }
    /** True while the questions still wait for review. */
    [[nodiscard]] bool draft() const { return m_draft; }
    [[nodiscard]] std::optional<int> minutesPerSection() const { return m_minutesPerSection; }
    [[nodiscard]] const QList<PackSection>& sections() const { return m_sections; }
    /** Every item, in the order of "items.json". */
    [[nodiscard]] const QList<Item>& items() const { return m_items; }
    /** The item with that id, or nullptr. */
    [[nodiscard]] const Item* item(const QString& id) const;
    [[nodiscard]] const QHash<QString, QSizeF>& sizes() const { return m_sizes; }
    [[nodiscard]] const PackSource& source() const { return *m_source; }
    /** Speakable text → clip path relative to the pack. */
    [[nodiscard]] const QHash<QString, QString>& clips() const { return m_clips; }
    [[nodiscard]] const QSet<QString>& photos() const { return m_photos; }

    /** The section's items in the section's order; ids without an item are skipped. */
    [[nodiscard]] QList<Item> itemsOf(const PackSection& section) const;

    /** The photograph of an "obj/{name}.svg" picture whose name the pack lists, else none. */
    [[nodiscard]] std::optional<QUrl> photoFor(const QString& path) const;

    /** True when at least one path is given and every given path has a photograph. */
    [[nodiscard]] bool allPhotos(const QList<std::optional<QString>>& paths) const;

    /** The handle of an item's picture; the pack stores "x.svg" as "x.png". */
    [[nodiscard]] QUrl image(const QString& path) const;
    [[nodiscard]] QString describe(const QString& path) const;

    /** Display size at scale 1; 120 × 120 when the pack does not say. */
    [[nodiscard]] QSizeF sizeOf(const QString& path) const;

    /** The file name a picture path is stored under: the final ".svg" becomes ".png". */
    [[nodiscard]] static QString storedPicture(const QString& path);

    /**
     * The optional pack file that keeps the pictures' SVG drawings for printing: gzip of a JSON
     * object, picture path → SVG text. Loading never reads it.
     */
    static constexpr char svgOriginals[] = "pictures.svg.json.gz";

private:
    [[nodiscard]] const PackSource& sourceOf(const QString& path) const;

private:
    QString m_slug;
    QString m_title;
    QString m_grade;
    QString m_locale;
    bool m_reader = false;
    bool m_draft = false;
    std::optional<int> m_minutesPerSection;
    QList<PackSection> m_sections;
    QList<Item> m_items;
    QHash<QString, qsizetype> m_itemIndex;
    QHash<QString, QSizeF> m_sizes;
    std::shared_ptr<const PackSource> m_source;
    /** Pictures of joined batches that the pack itself lacks, by path. */
    QHash<QString, std::shared_ptr<const PackSource>> m_pictureSources;
    QHash<QString, QString> m_clips;
    QSet<QString> m_photos;
};

} // namespace quorla
