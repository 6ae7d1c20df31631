// SPDX-License-Identifier: GPL-3.0-or-later
// Making a fresh batch of 60 questions with their pictures, as the application does it: on its
// idle-priority threads (render::BatchThreads), one for the questions and half the cores for the
// pictures. One
// benchmark per section of three packs; prints the slowest and the largest batch
// against the budgets of 2 s and 8 MB.
#include "fresh_batch_maker.h"
#include "generators/blueprint.h"
#include "generators/objects.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace quorla;

namespace {

double slowest = 0;
qint64 largest = 0;
QString slowestName;
QString largestName;

qint64 onDisk(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Whole blocks of 4 KiB, as the disk keeps them.
        bytes += (it.fileInfo().size() + 4095) / 4096 * 4096;
    }
    return bytes;
}

void makeBatch(benchmark::State& state, QString slug, QString section)
{
    render::BatchThreads threads;
    QTemporaryDir dir;
    int batch = 0;
    for (auto _ : state) {
        ++batch;
        const auto start = std::chrono::steady_clock::now();
        const render::MadeBatch made =
            QtConcurrent::run(&threads.questions,
                              [&] { return render::makeFreshBatch({slug, section, batch}, {}, dir.path(), &threads.pictures); })
                .result();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        const qint64 bytes = onDisk(made.folder);
        state.counters["MB"] = double(bytes) / 1e6;
        state.counters["pictures"] = made.pictures;
        const QString name = slug + u' ' + section;
        if (seconds > slowest) {
            slowest = seconds;
            slowestName = name;
        }
        if (bytes > largest) {
            largest = bytes;
            largestName = name;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QUORLA_TWEMOJI_DIR"))
        gen::setObjectPictureDir(QStringLiteral(QUORLA_TWEMOJI_DIR));
    for (const QString& slug : {QStringLiteral("cogat-l5-6"), QStringLiteral("nnat-c"), QStringLiteral("nnat-e")}) {
        for (const gen::SectionPlan& section : gen::planFor(slug)->sections) {
            const std::string name = "FreshBatch/" + slug.toStdString() + "/" + section.key.toStdString();
            benchmark::RegisterBenchmark(name.c_str(), makeBatch, slug, section.key)
                ->UseManualTime()
                ->Iterations(2)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (slowest > 0)
        std::printf("fresh batch: slowest %.2f s (%s; budget 2 s, ratio %.2f), largest %.1f MB on disk (%s; budget 8 MB, "
                    "ratio %.2f)\n",
                    slowest, qPrintable(slowestName), slowest / 2.0, double(largest) / 1e6, qPrintable(largestName),
                    double(largest) / 8e6);
    return 0;
}
