// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a 1,000-item pack, against parsing the same three documents with the JSON library alone
// in the same run. Prints the ratio at the end.
#include "content_pack.h"
#include "wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace quorla;

namespace {

// Points at the QTemporaryDir that lives in main. main sets it before writePack and before the
// benchmarks run, and they dereference it without a null check.
QTemporaryDir* folder = nullptr;
// Best time so far in seconds. 0 means not measured yet, so the first iteration stores its time as
// it is and later ones can only lower it.
double packSeconds = 0;
double jsonSeconds = 0;

void write(const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder->path()).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void writePack()
{
    Json items = Json::array();
    Json images = Json::object();
    Json sections = Json::array();
    const char* kinds[] = {"picture_analogies", "picture_classification", "number_puzzles", "paper_folding"};
    for (int s = 0; s < 4; ++s)
        sections.push_back({{"key", kinds[s]}, {"name", kinds[s]}, {"battery", "nonverbal"},
                            {"directions", "Look at the pictures in the top row. Which one goes with them?"},
                            {"measures", "Reasoning with pictures"}, {"items", Json::array()}});
    for (int i = 0; i < 1000; ++i) {
        // The literal holds what the items share. Parsing it anew gives each pass its own object,
        // and the difficulty in it is replaced below.
        Json item = Json::parse(R"({
          "schemaVersion": 1, "tests": ["cogat"], "level": "7", "battery": "nonverbal",
          "difficulty": 3, "skills": ["analogies", "relations"],
          "layout": {"type": "matrix2x2", "cells": ["obj/a.svg", "obj/b.svg", "obj/c.svg", null]},
          "directions": {"text": "Look at the pictures in the top row.", "audio": {"path": "audio/d.mp3"}},
          "stem": {"text": "Which picture goes in the empty box?"},
          "explanation": {"text": "A bird lives in a nest; a bee lives in a hive. That is answer C."},
          "generator": {"id": "picture_analogies", "version": 1, "seed": 42},
          "review": {"status": "approved", "at": "2026-01-05T10:00:00Z"},
          "ai": {"text": false, "images": false, "audio": false}
        })");
        const std::string id = "cogat-l7-" + std::to_string(i);
        item["id"] = id;
        item["subtest"] = kinds[i % 4];
        item["difficulty"] = 1 + i % 5;
        item["assets"] = Json::array({"obj/s" + std::to_string(i) + ".svg"});
        Json choices = Json::array();
        for (const char* letter : {"A", "B", "C", "D"}) {
            const std::string picture = "obj/c" + std::to_string(i) + letter + ".svg";
            choices.push_back({{"id", letter}, {"image", picture}});
            images[picture] = Json::array({120, 120});
        }
        item["choices"] = choices;
        item["answer"] = "C";
        // A section holds the id alone and the full item goes to items.json, so a reader has to
        // join the two by id.
        sections[i % 4]["items"].push_back(id);
        items.push_back(std::move(item));
    }
    write("items.json", QByteArray::fromStdString(items.dump()));
    write("images.json", QByteArray::fromStdString(images.dump()));
    write("pack.json", QByteArray::fromStdString(Json{{"slug", "cogat-l7"}, {"title", "CogAT Level 7"},
                                                      {"grade", "1"}, {"minutesPerSection", 10},
                                                      {"sections", sections}}.dump()));
}

void BM_ContentPackLoad(benchmark::State& state)
{
    // Made once outside the loop, so building the source is not part of the measured time.
    const auto source = std::make_shared<FilePackSource>(folder->path());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto pack = waitForTask(ContentPack::load(source));
        // Keeps the compiler from dropping a result that nothing else reads. The pack is released
        // at the end of the loop body, after the clock has been read.
        benchmark::DoNotOptimize(pack.get());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        packSeconds = packSeconds == 0 ? took.count() : std::min(packSeconds, took.count());
    }
}
// UseManualTime reports the times given to SetIterationTime instead of the library's own clock.
// The fixed 30 iterations give both benchmarks the same number of tries at a best time.
BENCHMARK(BM_ContentPackLoad)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_JsonParseOnly(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Opening and reading the files is timed along with the parsing, so this baseline includes
        // the disk reads too.
        for (const char* name : {"pack.json", "items.json", "images.json"}) {
            QFile file(QDir(folder->path()).filePath(name));
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            // Parses straight from the bytes read, so no copy into a std::string is added to the
            // baseline.
            const Json document = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
            benchmark::DoNotOptimize(document.size());
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        jsonSeconds = jsonSeconds == 0 ? took.count() : std::min(jsonSeconds, took.count());
    }
}
BENCHMARK(BM_JsonParseOnly)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Takes the benchmark flags it recognises out of argc and argv, such as a filter.
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    // dir must outlive the benchmark run, because its destructor removes the folder and the three
    // documents in it.
    folder = &dir;
    writePack();
    benchmark::RunSpecifiedBenchmarks();
    // A filter can leave one benchmark out, and its time then stays 0. The test avoids dividing by
    // that zero. Loading in 6 ms against parsing in 5 ms would print 1.20.
    if (packSeconds > 0 && jsonSeconds > 0)
        std::printf("Load ratio (best of each): ContentPack::load %.2f ms / JSON parse alone %.2f ms = %.2f (goal <= 1.5)\n",
                    packSeconds * 1000, jsonSeconds * 1000, packSeconds / jsonSeconds);
    benchmark::Shutdown();
    return 0;
}
