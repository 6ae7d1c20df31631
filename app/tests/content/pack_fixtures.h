// SPDX-License-Identifier: GPL-3.0-or-later
// Small packs, archives and a loopback server for the content tests.
#pragma once

#include "json_read.h"
#include "pack_archive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace fixtures {

using quorla::Json;

// Builds small valid packs on disk, zips them, describes the archives in catalogue entries and
// serves bytes over loopback HTTP. The JSON builders return fresh documents that a test can alter
// before dump() and writeFile() put them down, and writePack() joins them into a folder whose
// documents agree with each other. From there zipFolder() gives the archive bytes and entryFor()
// hashes and measures those same bytes. TestServer answers on threads of its own, so its tables
// are shared with the test under one mutex.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as empty, just like an empty file, so a caller that must tell
// them apart has to check for existence itself.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QByteArray dump(const Json& json)
{
    return QByteArray::fromStdString(json.dump());
}

// The ids a1 and a2 match itemsJson(), and the photo name matches the photo/cat.jpg of
// writePack(); change them together.
inline Json packJson(const QString& slug)
{
    Json pack = Json::parse(R"({
      "title": "Level 7 practice", "grade": "1", "minutesPerSection": 10,
      "sections": [{"key": "picture_analogies", "name": "Picture Analogies", "battery": "nonverbal",
                    "directions": "Look at the pictures.", "measures": "Seeing how things go together",
                    "items": ["a1", "a2"]}],
      "photos": ["cat"]
    })");
    pack["slug"] = slug.toStdString();
    return pack;
}

// One item is answered with pictures and the other with texts, so a single pack covers both kinds
// of choice.
inline Json itemsJson()
{
    return Json::parse(R"([
      {"id": "a1", "level": "7", "subtest": "picture_analogies", "assets": ["obj/cat.svg"],
       "choices": [{"id": "A", "image": "obj/cat.svg"}, {"id": "B", "image": "obj/dog.svg"}],
       "answer": "A"},
      {"id": "a2", "level": "7", "subtest": "picture_analogies",
       "choices": [{"id": "A", "text": "one"}, {"id": "B", "text": "two"}], "answer": "B"}
    ])");
}

// The dog entry has a fraction and a surplus third member: a reader has to keep the 90.5 and take
// just the first two values.
inline Json imagesJson()
{
    return Json::parse(R"({"obj/cat.svg": [100, 80], "obj/dog.svg": [90.5, 60, "extra"]})");
}

/** Two-by-two PNG pictures: two that draw something, one fully transparent, one all white. */
inline QByteArray catPng() { return QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x50\x00\xe2\x00\x00\x23\xee\x03\xfd\x05\x3b\xfa\x84\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82", 74); }
inline QByteArray dogPng() { return QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x60\x60\xf8\x0f\x06\x60\x0a\xc4\x01\x00\x67\xaa\x0b\xf5\x81\x72\x04\x1f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82", 74); }
inline QByteArray transparentPng() { return QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x40\x07\x00\x00\x12\x00\x01\x77\xf1\xfa\x00\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82", 68); }
inline QByteArray whitePng() { return QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x05\x0c\x30\x06\x00\x8f\x82\x0f\xf1\x3c\xa5\x56\x51\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82", 71); }

/** A complete, valid pack folder with its pictures. */
inline void writePack(const QString& folder, const QString& slug)
{
    const QDir dir(folder);
    writeFile(dir.filePath("pack.json"), dump(packJson(slug)));
    writeFile(dir.filePath("items.json"), dump(itemsJson()));
    writeFile(dir.filePath("images.json"), dump(imagesJson()));
    // The key is the directions text of packJson() in lower case. The mp3 it names is not written.
    writeFile(dir.filePath("audio.json"), R"({"clips": {"look at the pictures.": "audio/d1.mp3"}})");
    writeFile(dir.filePath("obj/cat.png"), catPng());
    writeFile(dir.filePath("obj/dog.png"), dogPng());
    writeFile(dir.filePath("photo/cat.jpg"), "JPEG cat");
}

// writeZipArchive() works on a path, so the archive takes a detour through a temporary folder that
// is removed on return.
inline QByteArray zipOf(const QList<quorla::ZipEntry>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("archive.zip");
    quorla::writeZipArchive(path, entries);
    return readFile(path);
}

/** Every file below the folder, at its relative path. */
inline QByteArray zipFolder(const QString& folder)
{
    QList<quorla::ZipEntry> entries;
    // Hidden files are included, so a marker such as ".version" would end up in the archive. The
    // iterator does not sort, so the order of the entries is not fixed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.append({QDir(folder).relativeFilePath(path), readFile(path), {}, {}});
    }
    return zipOf(entries);
}

inline QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

/** A catalogue entry describing an archive exactly. */
inline Json entryFor(const QString& slug, const QString& version, const QByteArray& archive)
{
    // Hash and size come from the bytes passed in. For a mismatch, change the entry or the served
    // bytes afterwards.
    return Json{{"slug", slug.toStdString()},        {"title", "Practice " + slug.toStdString()},
                {"grade", "1"},                      {"version", version.toStdString()},
                {"sha256", sha256(archive).toStdString()}, {"bytes", archive.size()},
                {"format", 1},                       {"file", slug.toStdString() + ".zip"}};
}

inline QByteArray catalogueOf(const Json& entries)
{
    // A braced list of pairs that start with a text becomes a JSON object, here with the single
    // member "packs".
    return dump(Json{{"packs", entries}});
}

/**
 * A real HTTP server on 127.0.0.1 in a thread of its own. Files are served from a table that tests
 * may change while it runs; every request is counted by path.
 */
class TestServer {
public:
    TestServer()
    {
        // One request per connection: no idle kept-alive connection can then hold up the shutdown
        // in the destructor.
        m_server.set_keep_alive_max_count(1);
        // Runs before routing, so requests that end in 404 are counted too. Unhandled lets the
        // normal routing go on.
        m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(m_mutex);
            ++m_hits[request.path];
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // A special handler wins over a file stored for the same path.
        m_server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            const auto special = m_handlers.find(request.path);
            if (special != m_handlers.end()) {
                // The handler is copied and the lock released before the call. It may run for long
                // or use put() or hits() itself, which would deadlock on this non-recursive mutex.
                const auto handler = special->second;
                lock.unlock();
                handler(request, response);
                return;
            }
            const auto found = m_files.find(request.path);
            if (found == m_files.end()) {
                response.status = 404;
                response.set_content("not here", "text/plain");
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        // Binding comes before the thread starts, so the port is settled before url() can be
        // called.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so wait for it.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer()
    {
        // stop() makes the accept loop return, which join() waits for. Destroying a thread that is
        // still joinable would terminate the program.
        m_server.stop();
        m_thread.join();
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    /** A special answer for one path, in place of a file. */
    void handle(const std::string& path, httplib::Server::Handler handler)
    {
        std::lock_guard lock(m_mutex);
        m_handlers[path] = std::move(handler);
    }

    void put(const std::string& path, const QByteArray& bytes)
    {
        std::lock_guard lock(m_mutex);
        m_files[path] = bytes.toStdString();
    }

    [[nodiscard]] int hits(const std::string& path)
    {
        std::lock_guard lock(m_mutex);
        // A path never asked for is inserted with a count of 0, which is why this method is not
        // const.
        return m_hits[path];
    }

    [[nodiscard]] QUrl url(const QString& path) const
    {
        // The path directly follows the port, so it has to begin with a slash. It is filled in
        // last, so a "%1" inside it is not replaced.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }
    [[nodiscard]] QUrl packsBase() const { return url(QStringLiteral("/packs/")); }

private:
    httplib::Server m_server;
    // Guards the three maps below, which the test and the request threads use at the same time.
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int> m_hits;
    std::map<std::string, httplib::Server::Handler> m_handlers;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace fixtures
