// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer a child gives is stored at once: appended to the child's list in the preferences and
// to the safe copy's journal. These measure what one answer costs as the history grows (it should
// not grow with it), how long the user-interface thread itself is busy per answer, what choosing a
// child with a long history costs, the start-up of a household with long histories, and the
// report over a long history next to a plain pass over the same answers.
#include "sqlite_preferences.h"
#include "startup.h"
#include "stats.h"
#include "store.h"

#include "../app/tests/fakes/fake_platform.h"
#include "../app/tests/fakes/run_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

using namespace quorla;
using Clock = std::chrono::steady_clock;

namespace {

std::map<std::string, double> g_p99; // benchmark name → p99 in milliseconds
std::map<std::string, std::string> g_notes;

const QString childId = QStringLiteral("0b9e6b1c-3f7d-4c1e-9a55-2f0f7c7d9e11");

Attempt makeAttempt(int i, const QDateTime& at, const QString& child = childId)
{
    Attempt a;
    a.id = newId();
    a.childId = child;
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

/** The encoded answers, one text each, as the store writes them. */
std::vector<std::string> encodedAnswers(int count, const QString& child = childId)
{
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-700);
    std::vector<std::string> answers;
    answers.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        answers.push_back(makeAttempt(i, start.addSecs(i * 600), child).toJson().dump());
    return answers;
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

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double since(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

/**
 * A database as several years of practice leave it: each answer a row appended to the child's
 * list, written in one transaction here rather than one answer at a time.
 */
void writeHistory(const QString& path, const QStringList& children, int answersEach)
{
    {
        auto preferences = SqlitePreferences::open(path);
        Json profiles = Json::array();
        for (int c = 0; c < children.size(); ++c) {
            ChildProfile child;
            child.id = children[c];
            child.nickname = QStringLiteral("Child %1").arg(c + 1);
            child.avatar = QStringLiteral("owl");
            child.grade = QStringLiteral("2");
            child.test = QStringLiteral("cogat");
            child.createdAt = QDateTime::currentDateTimeUtc().addDays(-800);
            profiles.push_back(child.toJson());
        }
        preferences->write(LocalStore::childrenKey, QString::fromStdString(profiles.dump()));
        preferences->write(LocalStore::settingsKey, QStringLiteral("{\"introSeen\":true}"));
        // One append makes the rows table in the database's own form.
        for (const auto& child : children)
            fixtures::run(preferences->append(LocalStore::attemptsKey(child), QString::fromStdString(
                                                                                 encodedAnswers(1, child).front())));
    }
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO list_tail(key, seq, elements) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (const auto& child : children) {
        const QByteArray key = LocalStore::attemptsKey(child).toUtf8();
        const auto answers = encodedAnswers(answersEach - 1, child);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            sqlite3_bind_text(insert, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert, 2, qint64(i) + 1);
            sqlite3_bind_text(insert, 3, answers[i].data(), int(answers[i].size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Records answers into a store that already holds `state.range(0)` of them, with the SQLite
// preferences and the safe copy on disk, as the application does after choosing the child.
void BM_AddAttempt(benchmark::State& state)
{
    const int stored = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.sqlite"));
    if (stored > 0)
        writeHistory(path, {childId}, stored);
    auto preferences = SqlitePreferences::open(path);
    auto store = fixtures::run(
        LocalStore::open(*preferences, dir.filePath(QStringLiteral("support/household-safe-copy.json"))));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    (void)fixtures::run(store->attempts(childId));
    // The first write of a run writes a new snapshot; that is the cost of opening, not of an answer.
    fixtures::run(store->addAttempt(makeAttempt(stored, now)));

    std::vector<double> total;
    std::vector<double> busy;
    int i = stored + 1;
    for (auto _ : state) {
        Attempt answer = makeAttempt(i++, now);
        const double cpu = threadCpuMs();
        const auto begin = Clock::now();
        fixtures::run(store->addAttempt(std::move(answer)));
        total.push_back(since(begin));
        busy.push_back(threadCpuMs() - cpu);
    }
    record(state, "addAttempt/" + std::to_string(stored), total);
    g_p99["busy/" + std::to_string(stored)] = percentile99(busy);

    // A change other than an answer folds the journal into a new snapshot of everything.
    const auto begin = Clock::now();
    fixtures::run(store->saveSettings(Json::parse(R"({"introSeen":true})")));
    g_p99["fold/" + std::to_string(stored)] = since(begin);
}

// The floor under any stored answer: one answer's bytes appended to a file and flushed to the disk,
// as the journal does (the database's commit is another such flush, made at the same time).
void BM_FlushedAppend(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("floor")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        state.SkipWithError("cannot write a file");
        return;
    }
    const std::string line = encodedAnswers(1).front() + '\n';
    std::vector<double> samples;
    for (auto _ : state) {
        const auto begin = Clock::now();
        file.write(line.data(), qint64(line.size()));
        file.flush();
        ::fdatasync(file.handle());
        samples.push_back(since(begin));
    }
    record(state, "flushed append", samples);
}

// What choosing a child asks of the store: every answer of the child, decoded.
void BM_ChooseChild(benchmark::State& state)
{
    const int stored = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.sqlite"));
    writeHistory(path, {childId}, stored);
    auto preferences = SqlitePreferences::open(path);
    auto store = fixtures::run(LocalStore::open(*preferences, std::nullopt));
    std::vector<double> samples;
    std::vector<double> busy;
    for (auto _ : state) {
        const double cpu = threadCpuMs();
        const auto begin = Clock::now();
        auto list = fixtures::run(store->attempts(childId));
        auto saved = fixtures::run(store->saved(childId));
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(saved);
        samples.push_back(since(begin));
        busy.push_back(threadCpuMs() - cpu);
    }
    record(state, "choose/" + std::to_string(stored), samples);
    g_p99["choose cpu/" + std::to_string(stored)] = percentile99(busy);
}

QString packsFolder()
{
    const QString given = qEnvironmentVariable("QUORLA_PACKS");
    if (!given.isEmpty())
        return given;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../Resources/packs"));
}

// The start-up sequence over a household of five children with long histories and every shipped
// pack: the preferences opened, the store, the pack library, the state and the household loaded.
void BM_Startup(benchmark::State& state)
{
    const QString packs = packsFolder();
    if (!QFileInfo::exists(packs + QStringLiteral("/index.json"))) {
        state.SkipWithError("no shipped packs (build them, or set QUORLA_PACKS)");
        g_notes["startup"] = "skipped: no packs at " + packs.toStdString();
        return;
    }
    const int stored = int(state.range(0));
    QTemporaryDir dir;
    const QString support = dir.filePath(QStringLiteral("support"));
    const QString path = support + QStringLiteral("/preferences.sqlite");
    QStringList children;
    for (int c = 0; c < 5; ++c)
        children.append(QStringLiteral("c%1000000-0000-4000-8000-000000000001").arg(c + 1));
    writeHistory(path, children, stored);

    StartupPaths paths = StartupPaths::forDevice(support, dir.filePath(QStringLiteral("app/bin")));
    paths.shippedDir = packs;
    StartupOptions options;
    options.distribution = Distribution::website;
    options.packs.base = QUrl(QStringLiteral("http://127.0.0.1:9/packs/"));
    options.feed = QUrl(QStringLiteral("http://127.0.0.1:9/downloads/desktop.json"));
    std::vector<double> samples;
    std::vector<double> opening;
    std::vector<double> cpu;
    std::vector<double> choose;
    for (auto _ : state) {
        FakePlatform platform;
        const double cpuBegin = threadCpuMs();
        const auto begin = Clock::now();
        auto preferences = SqlitePreferences::open(path);
        opening.push_back(since(begin));
        PlatformServices services = platform.services();
        services.preferences = preferences.get();
        auto app = fixtures::run(startApplication(services, paths, options));
        samples.push_back(since(begin));
        cpu.push_back(threadCpuMs() - cpuBegin);
        const auto chosen = Clock::now();
        fixtures::run(app->choose(app->children().first()));
        choose.push_back(since(chosen));
        app.reset();
    }
    record(state, "startup/" + std::to_string(stored), samples);
    g_p99["startup cpu/" + std::to_string(stored)] = percentile99(cpu);
    g_p99["startup preferences/" + std::to_string(stored)] = percentile99(opening);
    g_p99["choose with pack/" + std::to_string(stored)] = percentile99(choose);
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
        samples.push_back(since(begin));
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
        samples.push_back(since(begin));
    }
    record(state, "plain pass/" + std::to_string(state.range(0)), samples);
}

} // namespace

BENCHMARK(BM_AddAttempt)->Arg(0)->Arg(1000)->Arg(20000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlushedAppend)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseChild)->Arg(20000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup)->Arg(20000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportOf)->Arg(50000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass)->Arg(50000)->Iterations(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The start-up builds the state's screens' models, which need a GUI application.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto show = [](const char* label, const std::string& name, const char* goal) {
        if (const auto it = g_p99.find(name); it != g_p99.end())
            std::printf("%-44s %9.2f ms   %s\n", label, it->second, goal);
    };
    std::printf("\np99 per operation (SQLite preferences and safe copy on disk)\n");
    for (const char* n : {"0", "1000", "20000", "100000"}) {
        const std::string count(n);
        show(("addAttempt, " + count + " stored").c_str(), "addAttempt/" + count, "goal <= 8 ms");
        show(("  user-interface thread busy, " + count + " stored").c_str(), "busy/" + count, "goal <= 2 ms");
        show(("  folding into a new snapshot, " + count + " stored").c_str(), "fold/" + count,
             "(once per 2,000 answers or other change)");
    }
    show("one flushed append of an answer's bytes", "flushed append", "(the disk's floor, same run)");
    show("choosing a child, 20000 answers", "choose/20000", "goal <= 30 ms");
    show("  its processor time", "choose cpu/20000", "(the rest is waiting for a shared processor)");
    show("start-up, 5 children x 20000 answers, all packs", "startup/20000", "goal <= 300 ms");
    show("  its processor time", "startup cpu/20000", "");
    show("  of which opening the preferences", "startup preferences/20000", "");
    show("  then choosing a child (with its pack)", "choose with pack/20000", "");
    for (const auto& [name, note] : g_notes)
        std::printf("%-44s %s\n", name.c_str(), note.c_str());
    const auto report = g_p99.find("Report.of/50000");
    const auto plain = g_p99.find("plain pass/50000");
    if (report != g_p99.end() && plain != g_p99.end())
        std::printf("%-44s %9.2f ms   (plain pass %.2f ms, %.1fx; goal <= 20 ms)\n", "Report.of, 50000",
                    report->second, plain->second, report->second / plain->second);
    return 0;
}
