// SPDX-License-Identifier: GPL-3.0-or-later
// A 40-question practice booklet of a shipped pack, printed whole (cover, questions with their
// pictures drawn as vectors, answer key) into memory, as the hub makes it. Prints each pack's best
// and median time as a share of the 3-second budget.
#include "booklet.h"
#include "content_pack.h"
#include "wait_for.h"

#include <QBuffer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace quorla;

namespace {

constexpr double budgetSeconds = 3.0;
// Set in main before the benchmarks run; while it is empty, the booklet options keep their own
// default family.
QString fontFamily;
// Seconds per booklet, keyed by pack slug. A key appears only together with its first sample, so
// main never meets an empty list, even when a filter leaves some packs out.
std::map<std::string, std::vector<double>> timings;

void BM_Booklet40(benchmark::State& state, const char* slug)
{
    // Loaded before the loop, so reading the pack is not part of the measured time.
    const auto pack = waitForTask(ContentPack::load(
        std::make_shared<FilePackSource>(QStringLiteral(QUORLA_SHIPPED_PACKS_DIR "/") + QLatin1String(slug))));
    BookletOptions options;
    options.paper = paperForLocale(pack->locale());
    options.childName = QStringLiteral("Mia");
    options.date = QDate(2027, 1, 5);
    if (!fontFamily.isEmpty())
        options.fontFamily = fontFamily;
    // Grows by one per booklet: ten iterations use seeds 1 to 10, and every run repeats that same
    // sequence.
    quint32 seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Choosing is part of what the grown-up waits for.
        const QList<BookletSection> sections = chooseQuestions(*pack, {{}, 40, seed++, {}});
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const BookletLayout layout = printBooklet(*pack, sections, options, buffer);
        benchmark::DoNotOptimize(layout.pages);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        // Counters are overwritten on each pass, so the reported pages and kB are those of the
        // last booklet.
        state.counters["pages"] = layout.pages;
        state.counters["kB"] = double(buffer.size()) / 1000;
        timings[slug].push_back(took.count());
    }
}
BENCHMARK_CAPTURE(BM_Booklet40, pre_reader, "cogat-l5-6")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Booklet40, grades_7_8, "cogat-l13-14")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Booklet40, nonverbal, "nnat-c")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Needs the application object above, because Qt's font database depends on it.
    fontFamily = addBookletFonts(QStringLiteral(QUORLA_NUNITO_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (auto& [slug, seconds] : timings) {
        std::sort(seconds.begin(), seconds.end());
        const double best = seconds.front();
        // With ten samples this is index 5, the sixth fastest, so the upper of the two middle
        // values. A median of 1.2 s prints as 40% of the budget.
        const double median = seconds[seconds.size() / 2];
        std::printf("Booklet of 40 questions, %s: best %.0f ms, median %.0f ms = %.0f%% of the %.0f s budget (goal <= 100%%)\n",
                    slug.c_str(), best * 1000, median * 1000, median / budgetSeconds * 100, budgetSeconds);
    }
    benchmark::Shutdown();
    return 0;
}
