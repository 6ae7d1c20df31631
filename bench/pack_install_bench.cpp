// SPDX-License-Identifier: GPL-3.0-or-later
// Installing a ~50 MB pack from a loopback server, against the shell's way of doing the same work
// in the same run: curl to fetch, sha256sum to check, unzip to unpack. Prints the ratio at the end.
#include "pack_archive.h"
#include "pack_library.h"
#include "wait_for.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace quorla;

namespace {

// `Setup` packs generated files into a zip archive and serves it, with a catalogue naming its
// checksum, from an HTTP server on a thread of its own. One benchmark installs that archive
// through `PackLibrary`, the other through command-line tools, both over loopback. They reach the
// server through the global `setup`, which has to be set before they run and stay valid until they
// end. Each keeps its fastest time in a global, and `main` prints the ratio of the two.
struct Setup {
    QTemporaryDir dir;
    QByteArray archive;
    QString sha256;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    Setup()
    {
        // Pictures do not compress and are stored; the documents are text and deflate well.
        QList<ZipEntry> entries;
        // A fixed seed gives the same picture bytes in every run, so results stay comparable.
        QRandomGenerator random(7);
        for (int i = 0; i < 1000; ++i) {
            QByteArray picture(50'000, Qt::Uninitialized);
            // The buffer starts uninitialized and is filled in 4-byte words: 50,000 / 4 = 12,500
            // words cover it exactly. A size not divisible by four would leave its last bytes
            // unset.
            random.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
            entries.append({QStringLiteral("obj/p%1.png").arg(i), picture, {}, {}});
        }
        QByteArray items = "[";
        for (int i = 0; i < 20'000; ++i)
            items += QStringLiteral(R"({"id": "i%1", "level": "7", "subtest": "picture_analogies", "choices": [{"id": "A", "image": "obj/p%2.svg"}, {"id": "B", "text": "two"}], "answer": "A"},)")
                         .arg(i).arg(i % 1000).toUtf8();
        // Each object was written with a comma after it; JSON allows none before the closing
        // bracket.
        items.chop(1);
        items += "]";
        entries.append({"items.json", items, {}, {}});
        entries.append({"pack.json", R"({"slug": "bench", "title": "Bench", "grade": "1", "sections": []})", {}, {}});
        entries.append({"images.json", "{}", {}, {}});
        const QString path = dir.filePath("bench.zip");
        writeZipArchive(path, entries);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        archive = file.readAll();
        // The hash covers the bytes read back from the finished file, the same ones the server
        // sends, so the catalogue's checksum matches the download.
        sha256 = QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex());

        const std::string body = archive.toStdString();
        const std::string catalogue = R"({"packs": [{"slug": "bench", "version": "1", "sha256": ")"
                                      + sha256.toStdString() + R"(", "bytes": )" + std::to_string(archive.size())
                                      + "}]}";
        server.set_keep_alive_max_count(1);
        // The handlers run on server threads after this constructor has returned, so they capture
        // copies of its local strings.
        server.Get("/packs/bench.zip", [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/zip");
        });
        server.Get("/packs/index.json", [catalogue](const httplib::Request&, httplib::Response& response) {
            response.set_content(catalogue, "application/json");
        });
        // The system picks a free port. Binding before the thread starts means `port` is already
        // known when `base()` is called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // `listen_after_bind` blocks its own thread, so wait here until the server is up; the
        // first request could otherwise come too early.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Setup()
    {
        // Stopping comes first because it makes `listen_after_bind` return; joining before that
        // would wait forever.
        server.stop();
        thread.join();
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/packs/").arg(port); }
};

Setup* setup = nullptr;
// Best times in seconds; zero means that no iteration has finished yet.
double oursSeconds = 0;
double shellSeconds = 0;

void BM_InstallWithPackLibrary(benchmark::State& state)
{
    const QString installed = setup->dir.filePath("installed");
    PackLibrary::Options options = PackLibrary::Options::defaults();
    options.base = QUrl(setup->base());
    const auto library = waitForTask(PackLibrary::open(QStringLiteral(":/bench"), std::nullopt, installed, options));
    waitForTask(library->refresh());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        waitForTask(library->download(QStringLiteral("bench")));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        // The first time replaces the zero, later ones only if smaller: 0.9 then 0.7 then 0.8
        // leaves 0.7.
        oursSeconds = oursSeconds == 0 ? took.count() : std::min(oursSeconds, took.count());
        // Removal lies outside the measured span and lets the next iteration install the pack
        // afresh.
        waitForTask(library->remove(QStringLiteral("bench")));
    }
    state.SetBytesProcessed(state.iterations() * setup->archive.size());
}
BENCHMARK(BM_InstallWithPackLibrary)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InstallWithCurlSha256sumUnzip(benchmark::State& state)
{
    const QString work = setup->dir.filePath("shell");
    // The steps are joined by `&&`, so a failing one ends the command with a non-zero status,
    // which the loop below turns into a skipped benchmark.
    const std::string command = QStringLiteral("curl -sS -o %1/bench.zip %2bench.zip && sha256sum %1/bench.zip >/dev/null"
                                               " && unzip -q -o %1/bench.zip -d %1/out")
                                    .arg(work, setup->base()).toStdString();
    for (auto _ : state) {
        // The folder is emptied and made again before the clock starts, so curl has a place to
        // write and unzip starts without earlier files.
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("curl, sha256sum or unzip failed (are they installed?)");
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        shellSeconds = shellSeconds == 0 ? took.count() : std::min(shellSeconds, took.count());
    }
    state.SetBytesProcessed(state.iterations() * setup->archive.size());
}
BENCHMARK(BM_InstallWithCurlSha256sumUnzip)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup shared;
    setup = &shared;
    std::printf("Pack archive: %.1f MB\n", double(shared.archive.size()) / 1e6);
    benchmark::RunSpecifiedBenchmarks();
    // Either time stays zero if its benchmark was filtered out or skipped, and then no ratio can
    // be formed. As an example, 520 ms against 400 ms prints 1.30, just within the goal.
    if (oursSeconds > 0 && shellSeconds > 0)
        std::printf("Install ratio (best of each): pack library %.0f ms / curl+sha256sum+unzip %.0f ms = %.2f (goal <= 1.3)\n",
                    oursSeconds * 1000, shellSeconds * 1000, oursSeconds / shellSeconds);
    benchmark::Shutdown();
    return 0;
}
