// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <sys/stat.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace quorla {

namespace {

// Unpacks ZIP archives from memory into a folder and writes new ones through libzip. Unpacking
// runs in two passes: the first checks the name, kind and stated size of every entry and builds a
// plan, and the second writes the planned files while counting and checksumming the bytes that
// really come out. Both passes share one size limit derived from the archive's own length. Writing
// queues all entries first, and the archive reaches the disk only when it is closed.
constexpr qint64 maxUnpacked = qint64(2) << 30;
// A pack holds a few thousand files at most; beyond this an archive is a trap for the file system.
constexpr zip_int64_t maxEntries = 50'000;
constexpr qint64 maxRatio = 50;
// 2020-01-01T00:00:00Z: any fixed time keeps archives reproducible.
constexpr time_t fixedEntryTime = 1577836800;

// The text belongs to the error object, so it is copied into a string here; callers must take it
// before they call zip_error_fini.
std::string zipMessage(zip_error_t* error)
{
    return zip_error_strerror(error);
}

// Lets unique_ptr release libzip handles when an exception unwinds. zip_discard drops pending
// changes, so a failure while entries are being added writes no archive.
struct Closer {
    void operator()(zip_t* archive) const { zip_discard(archive); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// What the first pass learned about an entry. The second pass opens it by index, so the name
// serves only for the target path and messages.
struct PlannedEntry {
    zip_uint64_t index;
    QString name;
    bool directory;
    /** The CRC-32 and size the archive's directory gives, when it gives them. */
    std::optional<zip_uint32_t> crc;
    std::optional<zip_uint64_t> size;
};

/** The CRC-32 of ZIP entries (the reflected polynomial 0xEDB88320), carried over pieces. */
class Crc32 {
public:
    void add(const char* data, std::size_t size)
    {
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 n = 0; n < 256; ++n) {
                quint32 c = n;
                // Each round handles one bit: a set low bit shifts and XORs in the polynomial, a
                // clear one only shifts. For n = 128, seven shifts lead to 1 and the eighth round
                // gives 0xEDB88320.
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        // The state carries over between calls, so a file fed in several pieces gives the same
        // result as in one.
        for (std::size_t i = 0; i < size; ++i)
            m_state = table[(m_state ^ quint8(data[i])) & 0xFF] ^ (m_state >> 8);
    }
    // The final inversion is applied to a copy, leaving the running state untouched. With no bytes
    // added the result is 0, the CRC of an empty file.
    [[nodiscard]] quint32 value() const { return m_state ^ 0xFFFFFFFFu; }

private:
    quint32 m_state = 0xFFFFFFFFu;
};

} // namespace

bool isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u':'))
        return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b/c" passes because its dots are
    // only part of a name.
    const auto parts = QStringView(name).split(u'/');
    for (const auto& part : parts)
        if (part == u"..")
            return false;
    return true;
}

qint64 unpackLimitFor(qint64 archiveBytes)
{
    // Dividing the cap instead of multiplying the size rules out overflow. The turning point is
    // 2147483648 / 50 = 42949672 bytes: anything larger gets the full cap, while 1,000,000 bytes
    // may unpack to 50,000,000.
    if (archiveBytes > maxUnpacked / maxRatio)
        return maxUnpacked;
    return archiveBytes * maxRatio;
}

void unpackArchive(const QByteArray& archive, const QString& folder)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip borrows the bytes without freeing them, so `archive` must stay alive and
    // unchanged until `zip` is closed.
    zip_source_t* source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()),
                                                    0, &error);
    if (!source) {
        const std::string message = zipMessage(&error);
        zip_error_fini(&error);
        throw ArchiveError("Cannot read the archive: " + message);
    }
    // From here on, anything unreadable is in the bytes themselves: the archive is damaged.
    std::unique_ptr<zip_t, Closer> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        const std::string message = zipMessage(&error);
        zip_error_fini(&error);
        throw DamagedArchiveError("Cannot read the archive: " + message);
    }
    zip_error_fini(&error);

    // Check every entry before writing anything, so a refused archive leaves nothing behind.
    const qint64 limit = unpackLimitFor(archive.size());
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // Tested before the plan is reserved, so the entry count cannot demand unbounded memory.
    if (count > maxEntries)
        throw DamagedArchiveError("The archive holds more entries than a pack ever has");
    std::vector<PlannedEntry> plan;
    plan.reserve(std::size_t(std::max<zip_int64_t>(count, 0)));
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), index, ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw DamagedArchiveError("Cannot read an entry of the archive");
        QString name = QString::fromUtf8(stat.name);
        // Must come before the directory and name checks, which know only "/": "..\x" becomes
        // "../x" and is then refused.
        name.replace(u'\\', u'/');

        bool directory = name.endsWith(u'/');
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip.get(), index, 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX) {
            // For Unix entries the upper 16 bits hold the file mode. Attributes of 0xA1FF0000 give
            // 0xA1FF, and masking leaves 0xA000, a symbolic link. A mode without type bits passes
            // as a plain file.
            const mode_t type = mode_t(attributes >> 16) & S_IFMT;
            if (type == S_IFLNK || type == S_IFCHR || type == S_IFBLK || type == S_IFIFO
                || type == S_IFSOCK)
                throw DamagedArchiveError("The archive holds a link or device: " + name.toStdString());
            directory = directory || type == S_IFDIR;
        }
        if (!isSafeEntryName(name))
            throw DamagedArchiveError("The archive holds an unsafe name: " + name.toStdString());
        if (!directory && (stat.valid & ZIP_STAT_SIZE)) {
            // The single size is compared first, as unsigned, so a huge value cannot turn negative
            // in the cast. Each addend and the previous sum are then at most 2 GiB, so the
            // addition cannot overflow.
            if (stat.size > zip_uint64_t(limit) || (declared += qint64(stat.size)) > limit)
                throw DamagedArchiveError("The archive unpacks to more than it may");
        }
        plan.push_back({index, std::move(name), directory,
                        (stat.valid & ZIP_STAT_CRC) ? std::optional<zip_uint32_t>(stat.crc) : std::nullopt,
                        (stat.valid & ZIP_STAT_SIZE) ? std::optional<zip_uint64_t>(stat.size) : std::nullopt});
    }

    // A failure from here on can leave some files behind in the folder; removing them is up to the
    // caller, as PackLibrary::downloadOnce does with its working folder.
    const QDir root(folder);
    qint64 written = 0;
    std::vector<char> buffer(256 * 1024);
    for (const auto& entry : plan) {
        const QString target = root.filePath(entry.name);
        if (entry.directory) {
            if (!QDir().mkpath(target))
                throw ArchiveError("Cannot create " + target.toStdString());
            continue;
        }
        // An archive need not list its folders as entries, so the parents of each file are made
        // here.
        if (!QDir().mkpath(QFileInfo(target).path()))
            throw ArchiveError("Cannot create the folder of " + target.toStdString());
        std::unique_ptr<zip_file_t, Closer> in(zip_fopen_index(zip.get(), entry.index, 0));
        if (!in)
            throw DamagedArchiveError("Cannot read " + entry.name.toStdString() + " from the archive: "
                                      + zip_strerror(zip.get()));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ArchiveError("Cannot write " + target.toStdString() + ": "
                               + out.errorString().toStdString());
        Crc32 crc;
        qint64 entryBytes = 0;
        for (;;) {
            // Returns the number of bytes read, 0 at the end of the entry and a negative value on
            // failure.
            const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
            if (got < 0)
                throw DamagedArchiveError("Cannot read " + entry.name.toStdString() + " from the archive: "
                                          + zip_file_strerror(in.get()));
            if (got == 0)
                break;
            crc.add(buffer.data(), std::size_t(got));
            entryBytes += got;
            // Sizes in the archive's directory can lie; count what really comes out.
            written += got;
            if (written > limit)
                throw DamagedArchiveError("The archive unpacks to more than it may");
            if (out.write(buffer.data(), got) != got)
                throw ArchiveError("Cannot write " + target.toStdString() + ": "
                                   + out.errorString().toStdString());
        }
        // Checked here too, whatever the ZIP library checks: a file whose bytes are not the
        // ones that were packed must never be installed.
        if ((entry.crc && crc.value() != *entry.crc) || (entry.size && zip_uint64_t(entryBytes) != *entry.size))
            throw DamagedArchiveError("The archive's " + entry.name.toStdString() + " fails its check");
        // QFile buffers writes, so a full disk may show only now; the destructor would close the
        // file without reporting it.
        if (!out.flush())
            throw ArchiveError("Cannot write " + target.toStdString() + ": "
                               + out.errorString().toStdString());
    }
}

void writeZipArchive(const QString& path, const QList<ZipEntry>& entries)
{
    int code = 0;
    std::unique_ptr<zip_t, Closer> zip(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!zip) {
        // zip_open reports a bare code, which has to be wrapped in an error object to get its
        // text.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zipMessage(&error);
        zip_error_fini(&error);
        throw ArchiveError("Cannot create " + path.toStdString() + ": " + message);
    }
    // Always throws, and the code after each call relies on that. The message is built while `zip`
    // is still open.
    const auto fail = [&](const QString& name) {
        throw ArchiveError("Cannot add " + name.toStdString() + " to " + path.toStdString() + ": "
                           + zip_strerror(zip.get()));
    };
    for (const auto& entry : entries) {
        zip_source_t* source = nullptr;
        if (!entry.sourceFile.isEmpty()) {
            // Offset 0 and length -1 take the whole file. libzip reads it during zip_close, so the
            // file must stay in place until then.
            source = zip_source_file(zip.get(), QFile::encodeName(entry.sourceFile).constData(), 0, -1);
        } else {
            // `entries` outlives zip_close, so the bytes can be used where they are.
            source = zip_source_buffer(zip.get(), entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        }
        if (!source)
            fail(entry.name);
        // The overwrite flag makes a repeated name replace the earlier entry instead of failing.
        // On success the archive owns the source; on failure it must be freed here.
        const zip_int64_t index = zip_file_add(zip.get(), entry.name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            fail(entry.name);
        }
        const auto at = zip_uint64_t(index);
        // These formats are compressed already, so deflating them would cost time and gain next to
        // nothing.
        const bool packed = entry.name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
                            || entry.name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)
                            || entry.name.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive)
                            || entry.name.endsWith(QStringLiteral(".m4a"), Qt::CaseInsensitive);
        if (zip_set_file_compression(zip.get(), at, packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0
            || zip_file_set_mtime(zip.get(), at, fixedEntryTime, 0) != 0)
            fail(entry.name);
        // The mode goes into the upper 16 bits, where unpackArchive looks for it: 0100644 is
        // 0x81A4 and is stored as 0x81A40000.
        if (entry.unixMode
            && zip_file_set_external_attributes(zip.get(), at, 0, ZIP_OPSYS_UNIX, *entry.unixMode << 16) != 0)
            fail(entry.name);
    }
    // zip_close frees the handle when it succeeds, so the unique_ptr must let go first or it would
    // be released twice. After a failure the handle is still open and has to be discarded.
    zip_t* open = zip.release();
    if (zip_close(open) != 0) {
        const std::string message = zip_strerror(open);
        zip_discard(open);
        throw ArchiveError("Cannot write " + path.toStdString() + ": " + message);
    }
}

} // namespace quorla
