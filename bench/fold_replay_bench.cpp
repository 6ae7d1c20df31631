// SPDX-License-Identifier: GPL-3.0-or-later
// What one frame of the paper-folding replay costs to paint, apart from the rest of the scene: the
// dialog's drawing area at one and two device pixels per point, on the folded paper and with a flap
// half turned. "frame_percent" is the part of a 60 Hz frame (16.7 ms) the painting takes.
#include "play/fold_replay.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace quorla;

namespace {

// A two-fold solution as the packs write it: the right half over, then the bottom half up, with a
// square and a triangle punched.
const char* const solutionJson = R"({
  "kind": "paper_folding", "cut": false,
  "folds": [
    {"point": [0.5, 0], "dir": [0, 1], "keep": 1, "phrase": "the right half over to the left"},
    {"point": [0, 0.5], "dir": [1, 0], "keep": -1, "phrase": "the bottom half up to the top"}],
  "stages": [
    {"region": [[0, 0], [1, 0], [1, 1], [0, 1]],
     "holes": [{"c": [0.2, 0.3], "r": 0.08, "shape": "square", "dir": [0, 1]},
               {"c": [0.2, 0.7], "r": 0.08, "shape": "square", "dir": [0, -1]},
               {"c": [0.8, 0.3], "r": 0.08, "shape": "square", "dir": [0, 1]},
               {"c": [0.8, 0.7], "r": 0.08, "shape": "square", "dir": [0, -1]},
               {"c": [0.3, 0.15], "r": 0.06, "shape": "triangle", "dir": [1, 0]},
               {"c": [0.3, 0.85], "r": 0.06, "shape": "triangle", "dir": [1, 0]},
               {"c": [0.7, 0.15], "r": 0.06, "shape": "triangle", "dir": [-1, 0]},
               {"c": [0.7, 0.85], "r": 0.06, "shape": "triangle", "dir": [-1, 0]}]},
    {"region": [[0, 0], [0.5, 0], [0.5, 1], [0, 1]],
     "holes": [{"c": [0.2, 0.3], "r": 0.08, "shape": "square", "dir": [0, 1]},
               {"c": [0.2, 0.7], "r": 0.08, "shape": "square", "dir": [0, -1]},
               {"c": [0.3, 0.15], "r": 0.06, "shape": "triangle", "dir": [1, 0]},
               {"c": [0.3, 0.85], "r": 0.06, "shape": "triangle", "dir": [1, 0]}]},
    {"region": [[0, 0], [0.5, 0], [0.5, 0.5], [0, 0.5]],
     "holes": [{"c": [0.2, 0.3], "r": 0.08, "shape": "square", "dir": [0, 1]},
               {"c": [0.3, 0.15], "r": 0.06, "shape": "triangle", "dir": [1, 0]}]}]
})";

void paintFrame(benchmark::State& state)
{
    const int step = int(state.range(0));
    const double progress = double(state.range(1)) / 100;
    const int dpr = int(state.range(2));
    constexpr int side = 312;
    FoldPainter painter;
    painter.setWidth(side);
    painter.setHeight(side);
    painter.setSolution(FoldReplaySolution{FoldSolution::fromJson(Json::parse(solutionJson))});
    painter.setStep(step);
    painter.setProgress(progress);
    QImage image(side * dpr, side * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        painter.paint(&p);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["frame_percent"] = elapsed.count() / double(state.iterations()) / 16.7 * 100;
}

} // namespace

// step, progress in percent, device pixels per point
BENCHMARK(paintFrame)->Args({-1, 0, 1})->Args({0, 40, 1})->Args({1, 60, 1})->Args({1, 60, 2})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
