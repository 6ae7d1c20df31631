// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer a child gives is stored at once: the whole list of that child's answers is rewritten
// in the preferences and the safe copy is rewritten beside it. These measure what one answer costs
// as the history grows, next to the bare database write of the same bytes, and what the report over
// a long history costs next to a plain pass over the same answers.
#include "sqlite_preferences.h"
#include "stats.h"
#include "store.h"

#include "../app/tests/fakes/run_task.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace quorla;
using Clock = std::chrono::steady_clock;

namespace {

std::map<std::string, double> g_p99; // benchmark name → p99 in milliseconds

Attempt makeAttempt(int i, const QDateTime& at)
{
    Attempt a;
    a.id = newId();
    a.childId = QStringLiteral("0b9e6b1c-3f7d-4c1e-9a55-2f0f7c7d9e11");
    a.pack = QStringLiteral("cogat-2");
    a.itemId = QStringLiteral("cogat-l2-va-%1").arg(i % 400);
    // Rounds of ten answers, one section per round, as children practise.
    const int round = i / 10;
    a.section = round % 3 == 0 ? QStringLiteral("verbal_analogies")
                               : (round % 3 == 1 ? QStringLiteral("number_series")
                                                 : QStringLiteral("figure_matrices"));
    a.chosen = QStringLiteral("C");
    a.correct = i % 4 != 0;
    a.ms = 3000 + (i * 37) % 20000;
    a.answeredAt = at;
    return a;
}

QString attemptsText(int count)
{
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-200);
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(makeAttempt(i, start.addSecs(i * 600)).toJson());
    return QString::fromStdString(list.dump());
}

double percentile99(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto index = std::size_t(std::ceil(0.99 * double(samples.size()))) - 1;
    return samples[std::min(index, samples.size() - 1)];
}

void record(benchmark::State& state, const std::string& name, const std::vector<double>& samples)
{
    const double p99 = percentile99(samples);
    g_p99[name] = p99;
    state.counters["p99_ms"] = p99;
}

// Records answers into a store that already holds `state.range(0)` of them, with or without the
// safe copy, and keeps the p99 under `label`.
void timeAddAttempt(benchmark::State& state, bool withSafeCopy, const std::string& label)
{
    const int stored = int(state.range(0));
    QTemporaryDir dir;
    auto preferences = SqlitePreferences::open(dir.filePath(QStringLiteral("preferences.sqlite")));
    const QString childId = makeAttempt(0, {}).childId;
    preferences->write(LocalStore::attemptsKey(childId), attemptsText(stored));
    const std::optional<QString> safeCopy = withSafeCopy
        ? std::optional<QString>(dir.filePath(QStringLiteral("household-safe-copy.json")))
        : std::nullopt;
    auto store = fixtures::run(LocalStore::open(*preferences, safeCopy));

    std::vector<double> samples;
    int i = stored;
    for (auto _ : state) {
        Attempt answer = makeAttempt(i++, QDateTime::currentDateTimeUtc());
        const auto begin = Clock::now();
        fixtures::run(store->addAttempt(std::move(answer)));
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    record(state, label + std::to_string(stored), samples);
}

void BM_AddAttempt(benchmark::State& state)
{
    timeAddAttempt(state, true, "addAttempt/");
}

// The same answer without the safe copy, to show what the copy adds.
void BM_AddAttemptWithoutCopy(benchmark::State& state)
{
    timeAddAttempt(state, false, "without copy/");
}

// Reading the list back into records, which every append begins with.
void BM_ReadAttempts(benchmark::State& state)
{
    const int stored = int(state.range(0));
    QTemporaryDir dir;
    auto preferences = SqlitePreferences::open(dir.filePath(QStringLiteral("preferences.sqlite")));
    const QString childId = makeAttempt(0, {}).childId;
    preferences->write(LocalStore::attemptsKey(childId), attemptsText(stored));
    auto store = fixtures::run(LocalStore::open(*preferences, std::nullopt));
    std::vector<double> samples;
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto list = fixtures::run(store->attempts(childId));
        benchmark::DoNotOptimize(list);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    record(state, "read list/" + std::to_string(stored), samples);
}

// The database write alone of the same bytes as addAttempt: the list grows by one answer each time.
void BM_SqliteUpsert(benchmark::State& state)
{
    const int stored = int(state.range(0));
    QTemporaryDir dir;
    auto preferences = SqlitePreferences::open(dir.filePath(QStringLiteral("baseline.sqlite")));
    const QString key = QStringLiteral("qo.attempts.v1.baseline");
    QString text = attemptsText(stored);
    preferences->write(key, text);
    std::vector<double> samples;
    int i = stored;
    for (auto _ : state) {
        const QString record = QString::fromStdString(
            makeAttempt(i++, QDateTime::currentDateTimeUtc()).toJson().dump());
        text.chop(1);
        text += (text.size() == 1 ? QString() : QStringLiteral(",")) + record + QLatin1Char(']');
        const auto begin = Clock::now();
        preferences->write(key, text);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    record(state, "upsert/" + std::to_string(stored), samples);
}

QList<Attempt> history(int count)
{
    const QDateTime start = QDateTime::currentDateTime().addDays(-300);
    QList<Attempt> list;
    for (int i = 0; i < count; ++i)
        list.append(makeAttempt(i, start.addSecs(i * 500).toUTC()));
    return list;
}

PackOutline outline()
{
    PackOutline pack;
    pack.slug = QStringLiteral("cogat-2");
    pack.sections = {{"verbal_analogies", "Picture Analogies", "verbal"},
                     {"number_series", "Number Series", "quantitative"},
                     {"figure_matrices", "Figure Matrices", "nonverbal"}};
    for (int i = 0; i < 400; ++i)
        pack.difficulties.insert(QStringLiteral("cogat-l2-va-%1").arg(i), 1 + i % 5);
    return pack;
}

void BM_ReportOf(benchmark::State& state)
{
    const QList<Attempt> attempts = history(int(state.range(0)));
    const PackOutline pack = outline();
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto begin = Clock::now();
        Report report = Report::of(attempts, pack, now);
        benchmark::DoNotOptimize(report);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    record(state, "Report.of/" + std::to_string(state.range(0)), samples);
}

// One pass over the same answers that only counts the right ones: the floor for any report.
void BM_PlainPass(benchmark::State& state)
{
    const QList<Attempt> attempts = history(int(state.range(0)));
    const QString slug = QStringLiteral("cogat-2");
    std::vector<double> samples;
    for (auto _ : state) {
        const auto begin = Clock::now();
        qint64 right = 0;
        for (const auto& a : attempts)
            right += a.pack == slug && a.correct;
        benchmark::DoNotOptimize(right);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    record(state, "plain pass/" + std::to_string(state.range(0)), samples);
}

} // namespace

BENCHMARK(BM_AddAttempt)->Arg(0)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddAttempt)->Arg(10000)->Arg(20000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteUpsert)->Arg(0)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteUpsert)->Arg(10000)->Arg(20000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddAttemptWithoutCopy)->Arg(20000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAttempts)->Arg(20000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportOf)->Arg(50000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass)->Arg(50000)->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-24s %12s %14s %8s\n", "stored answers", "addAttempt", "one upsert", "ratio");
    for (const char* n : {"0", "1000", "10000", "20000"}) {
        const auto add = g_p99.find(std::string("addAttempt/") + n);
        const auto upsert = g_p99.find(std::string("upsert/") + n);
        if (add != g_p99.end() && upsert != g_p99.end())
            std::printf("%-24s %9.2f ms %11.2f ms %7.1fx\n", n, add->second, upsert->second,
                        add->second / upsert->second);
    }
    for (const char* part : {"without copy/20000", "read list/20000"})
        if (const auto it = g_p99.find(part); it != g_p99.end())
            std::printf("%-24s %9.2f ms\n", part, it->second);
    const auto report = g_p99.find("Report.of/50000");
    const auto plain = g_p99.find("plain pass/50000");
    if (report != g_p99.end() && plain != g_p99.end())
        std::printf("%-24s %9.2f ms %11.2f ms %7.1fx   (Report.of against a plain pass)\n",
                    "Report.of, 50000", report->second, plain->second,
                    report->second / plain->second);
    std::printf("(p99 per operation; goals: addAttempt at 20000 <= 8 ms, Report.of <= 20 ms)\n");
    return 0;
}
