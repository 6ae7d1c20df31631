// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_info.h"

namespace quorla {

// Turns catalogue JSON into entries that keep their list order and can be looked up by slug.
// Parsing feeds each decoded entry through insert, which keeps the list and the slug-to-position
// hash in step. Absent members get defaults, with title and file name derived from the slug.
PackInfo PackInfo::fromJson(const Json& entry)
{
    json::requireObject(entry, "every catalogue entry");
    PackInfo info;
    info.slug = json::requiredString(entry, "slug");
    info.title = json::stringOr(entry, "title", info.slug);
    (void)json::optionalString(entry, "grade");
    info.version = json::stringOr(entry, "version", QString());
    info.sha256 = json::stringOr(entry, "sha256", QString());
    info.bytes = json::integerOr(entry, "bytes", 0);
    info.format = json::integerOr(entry, "format", 1);
    info.file = json::stringOr(entry, "file", info.slug + QStringLiteral(".zip"));
    return info;
}

QString PackInfo::size() const
{
    const double megabytes = double(bytes) / 1'000'000.0;
    // One decimal below 10,000,000 bytes, none from there on: 3,400,000 gives "3.4 MB" and
    // 12,300,000 gives "12 MB".
    return QString::number(megabytes, 'f', bytes < 10'000'000 ? 1 : 0) + QStringLiteral(" MB");
}

PackIndex PackIndex::parse(const QByteArray& text)
{
    Json document;
    try {
        document = json::parse(text);
    } catch (const JsonSyntaxError& error) {
        throw JsonTypeError(std::string("The catalogue cannot be read: ") + error.what());
    }
    json::requireObject(document, "the catalogue");
    PackIndex index;
    for (const auto& entry : json::requiredList(document, "packs"))
        index.insert(PackInfo::fromJson(entry));
    return index;
}

void PackIndex::insert(const PackInfo& info)
{
    const auto known = m_index.constFind(info.slug);
    if (known != m_index.cend()) {
        // Overwriting in place keeps every stored position valid.
        m_entries[*known] = info;
        return;
    }
    // The size before appending is the new entry's position, so this must precede the append.
    m_index.insert(info.slug, m_entries.size());
    m_entries.append(info);
}

const PackInfo* PackIndex::find(const QString& slug) const
{
    const auto found = m_index.constFind(slug);
    // The pointer leads into the list, so callers must copy the entry if the index may change
    // meanwhile.
    return found == m_index.cend() ? nullptr : &m_entries[*found];
}

QStringList PackIndex::slugs() const
{
    QStringList list;
    list.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        list.append(entry.slug);
    return list;
}

} // namespace quorla
