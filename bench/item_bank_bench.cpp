// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a pack's items and preparing texts for speech happen on the interface thread
// when a pack opens and before every question; these keep both cheap.
#include "audio/read_aloud.h"
#include "item.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace quorla;

namespace {

// Two benchmarks time work on data held in memory: items go from JSON to `Item` and back, and
// short texts go through `speakable`. Both build their input before the timed loop, so its cost
// stays out of the result. The count comes from the benchmark's argument and is also reported as
// items processed, which gives a rate per item or text.
Json makeItems(int count)
{
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        Json item = Json::parse(R"({
          "id": "", "tests": ["cogat", "ccat"], "level": "7", "battery": "quantitative",
          "subtest": "number_series", "difficulty": 3, "skills": ["counting", "patterns"],
          "layout": {"type": "row", "cells": ["a.png", "b.png", null]},
          "directions": {"text": "Look at the beads on each rod.", "audio": {"path": "d.mp3"}},
          "stem": {"text": "Which string comes next?"},
          "choices": [{"id": "A", "image": "ns/a.png"}, {"id": "B", "image": "ns/b.png"},
                      {"id": "C", "image": "ns/c.png"}],
          "answer": "B",
          "explanation": {"text": "One more bead each time. That is answer B."},
          "generator": {"id": "number_series", "version": 1, "seed": 42},
          "review": {"status": "approved"}, "ai": {"text": false, "images": false, "audio": false}
        })");
        item["id"] = "cogat-l7-ns-" + std::to_string(i);
        // Difficulties cycle from 1 to 5: item 0 gets 1, item 4 gets 5 and item 5 gets 1 again.
        item["difficulty"] = 1 + i % 5;
        items.push_back(std::move(item));
    }
    return items;
}

void BM_ItemReadWrite(benchmark::State& state)
{
    const Json items = makeItems(int(state.range(0)));
    for (auto _ : state) {
        // The output array starts empty in each iteration, so growing it is timed along with the
        // conversions. Parsing JSON text is not, since `makeItems` has already done it.
        Json out = Json::array();
        for (const auto& object : items)
            out.push_back(Item::fromJson(object).toJson());
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ItemReadWrite)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Speakable(benchmark::State& state)
{
    const QStringList samples{
        QStringLiteral("3 × 4 = 12"),
        QStringLiteral("Which picture shows the cat NOT inside the box?"),
        QStringLiteral("The dog ran to the ____ before it started to rain."),
        QStringLiteral("2, 4, 6, 8, ?"),
        QStringLiteral("Look at the shapes in the top row. Which one goes with them?"),
        QStringLiteral("12 ÷ 3 → 4 and 10 − 2 → 8"),
        QStringLiteral("Find the one that is ● and striped."),
        QStringLiteral("Listen carefully.  Mia has three apples and gives one away."),
    };
    std::vector<QString> texts;
    texts.reserve(std::size_t(state.range(0)));
    // The index picks one of the eight samples in turn and is appended to it: text 9 is the second
    // sample followed by 9. No two texts in a pass are therefore equal.
    for (int i = 0; i < state.range(0); ++i)
        texts.push_back(samples[i % samples.size()] + QString::number(i));
    for (auto _ : state) {
        for (const auto& text : texts)
            benchmark::DoNotOptimize(speakable(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Speakable)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
