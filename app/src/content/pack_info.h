// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "json_read.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorla {

/** One entry of a pack catalogue ("index.json"): what can be downloaded and how to check it. */
struct PackInfo {
    QString slug;
    QString title;
    QString version;
    /** Lower-case hexadecimal SHA-256 of the archive. */
    QString sha256;
    /** The archive's size in bytes. */
    qint64 bytes = 0;
    /** The pack format; this application reads format 1. */
    qint64 format = 1;
    /** The archive's file name relative to the server's pack base address. */
    QString file;

    /** Reads a catalogue entry; throws JsonTypeError naming the member. */
    static PackInfo fromJson(const Json& entry);

    /** The archive size as grown-ups read it: "3.4 MB", "12 MB". */
    [[nodiscard]] QString size() const;

    bool operator==(const PackInfo&) const = default;
};

/** Catalogue entries by slug in list order; a later entry for a slug replaces the earlier in place. */
class PackIndex {
public:
    /** Decodes a catalogue document; throws JsonTypeError when it is not one. */
    static PackIndex parse(const QByteArray& text);

    void insert(const PackInfo& info);
    [[nodiscard]] bool contains(const QString& slug) const { return m_index.contains(slug); }
    [[nodiscard]] const PackInfo* find(const QString& slug) const;
    [[nodiscard]] const QList<PackInfo>& entries() const { return m_entries; }
    [[nodiscard]] QStringList slugs() const;
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    bool operator==(const PackIndex& other) const { return m_entries == other.m_entries; }

private:
    QList<PackInfo> m_entries;
    QHash<QString, qsizetype> m_index;
};

} // namespace quorla
