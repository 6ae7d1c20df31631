// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded mutation loop over every reader of outside input: packs, catalogues, archives, backups,
// the safe copy and stored values. Each input is a corpus file, mutated a few times; a reader may
// refuse it only with its own error types. Anything else (another exception, a crash, a hang
// caught by the caller's time limit) is a fault, reported with the seed and the input that made it.
//
//   fuzz_readers READER CORPUS_DIR SECONDS [SEED]
#include "backup.h"
#include "content_pack.h"
#include "pack_archive.h"
#include "pack_info.h"
#include "store.h"
#include "wait_for.h"

#include "../fakes/memory_preferences.h"
#include "../fakes/run_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <typeinfo>

using namespace quorla;

namespace {

/** An exception the reader is allowed to end with: its own way of saying no. */
struct Refused {};

/** Anything else that escapes a reader. */
struct Fault {
    std::string what;
};

using Random = std::mt19937_64;

std::size_t below(Random& random, std::size_t n)
{
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

/** Texts that have broken JSON readers before, or that sit on the edges of their checks. */
const std::array<QByteArray, 22> tokens{
    "1e999",  "-1e999", "18446744073709551615", "-1", "-9223372036854775809", "1.0", "0.5",
    "null",   "true",   "\"\"",  "[",   "]",   "{",   "}",   ",",   ":",   "\"\\u0000\"",
    "\"\\ud800\"", "\"\\u202e\"", "\"\xff\"", "{\"\":[]}", "9999999999999999999999",
};

QByteArray mutated(QByteArray bytes, const QList<QByteArray>& corpus, Random& random)
{
    const int rounds = 1 + int(below(random, 4));
    for (int round = 0; round < rounds; ++round) {
        const std::size_t at = below(random, std::size_t(bytes.size()) + 1);
        switch (below(random, 9)) {
        case 0: // flip a bit
            if (!bytes.isEmpty()) {
                const auto i = qsizetype(below(random, std::size_t(bytes.size())));
                bytes[i] = char(bytes[i] ^ (1 << below(random, 8)));
            }
            break;
        case 1: // a random byte
            bytes.insert(qsizetype(at), char(below(random, 256)));
            break;
        case 2: // cut a piece out
            bytes.remove(qsizetype(at), qsizetype(below(random, 64)));
            break;
        case 3: // repeat a piece
            if (!bytes.isEmpty()) {
                const QByteArray piece = bytes.mid(qsizetype(at), qsizetype(1 + below(random, 32)));
                bytes.insert(qsizetype(at), piece.repeated(qsizetype(1 + below(random, 8))));
            }
            break;
        case 4: // an edge token
            bytes.insert(qsizetype(at), tokens[below(random, tokens.size())]);
            break;
        case 5: { // a number becomes an edge number
            const qsizetype digit = bytes.indexOf(QByteArrayView("0123456789").sliced(qsizetype(below(random, 10)), 1),
                                                  qsizetype(at));
            if (digit >= 0)
                bytes.replace(digit, 1, tokens[below(random, 7)]);
            break;
        }
        case 6: // deep nesting, the way stacks are exhausted
            bytes.insert(qsizetype(at), QByteArray(qsizetype(1 + below(random, 200'000)), below(random, 2) ? '[' : '{'));
            break;
        case 7: // a piece of another input
            if (!corpus.isEmpty()) {
                const QByteArray& other = corpus[qsizetype(below(random, std::size_t(corpus.size())))];
                const auto from = qsizetype(below(random, std::size_t(other.size()) + 1));
                bytes.insert(qsizetype(at), other.mid(from, qsizetype(below(random, 256))));
            }
            break;
        default: // cut the end off
            bytes.truncate(qsizetype(at));
            break;
        }
    }
    return bytes;
}

template <typename... Allowed> void expectOnly(const std::function<void()>& read)
{
    try {
        read();
    } catch (const Refused&) {
        throw;
    } catch (const std::exception& error) {
        if ((dynamic_cast<const Allowed*>(&error) || ...))
            return;
        throw Fault{std::string(typeid(error).name()) + ": " + error.what()};
    } catch (...) {
        throw Fault{"an exception that is no std::exception"};
    }
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Fault{"cannot write " + path.toStdString()};
}

/** Every file of the corpus folder, by its path inside it. */
QMap<QString, QByteArray> corpusOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

/** One reader: gets the corpus, the input's corpus name and its mutated bytes. */
using Target = std::function<void(const QMap<QString, QByteArray>& corpus, const QString& name,
                                  const QByteArray& bytes, const QString& work)>;

void fuzzPack(const QMap<QString, QByteArray>& corpus, const QString& name, const QByteArray& bytes,
              const QString& work)
{
    // A whole pack from the corpus, with the one document replaced by the mutated bytes.
    const QString folder = QDir(work).filePath(QStringLiteral("pack"));
    QDir(folder).removeRecursively();
    for (auto it = corpus.cbegin(); it != corpus.cend(); ++it)
        writeFile(QDir(folder).filePath(it.key()), it.value());
    writeFile(QDir(folder).filePath(name), bytes);
    expectOnly<PackReadError>([&] {
        const auto pack = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(folder)));
        for (const auto& section : pack->sections())
            (void)pack->itemsOf(section);
    });
}

void fuzzCatalogue(const QMap<QString, QByteArray>&, const QString&, const QByteArray& bytes, const QString&)
{
    expectOnly<JsonTypeError>([&] { (void)PackIndex::parse(bytes); });
}

void fuzzArchive(const QMap<QString, QByteArray>&, const QString&, const QByteArray& bytes, const QString& work)
{
    const QString folder = QDir(work).filePath(QStringLiteral("unpacked/inside"));
    QDir(QDir(work).filePath(QStringLiteral("unpacked"))).removeRecursively();
    QDir().mkpath(folder);
    expectOnly<DamagedArchiveError, ArchiveError>([&] { unpackArchive(bytes, folder); });
    // Whatever happened, nothing was written beside the folder it was given.
    const QStringList beside = QDir(QDir(work).filePath(QStringLiteral("unpacked")))
                                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (beside != QStringList{QStringLiteral("inside")})
        throw Fault{"the archive wrote outside its folder: " + beside.join(u' ').toStdString()};
}

/** Reads everything the store holds the way the screens do. */
void readHousehold(const LocalStore& store)
{
    (void)fixtures::run(store.settings());
    for (const auto& child : fixtures::run(store.children())) {
        (void)fixtures::run(store.attempts(child.id));
        (void)fixtures::run(store.testResults(child.id));
        (void)fixtures::run(store.saved(child.id));
    }
}

void fuzzBackup(const QMap<QString, QByteArray>&, const QString&, const QByteArray& bytes, const QString&)
{
    MemoryPreferences preferences;
    auto store = fixtures::run(LocalStore::open(preferences, std::nullopt));
    const auto before = preferences.values;
    bool refused = false;
    expectOnly<BackupFormatException>([&] {
        try {
            (void)fixtures::run(importHousehold(*store, QString::fromUtf8(bytes)));
        } catch (const BackupFormatException&) {
            refused = true;
            throw;
        }
    });
    if (refused && preferences.values != before)
        throw Fault{"a refused backup changed the household"};
    // What an import wrote must read back.
    expectOnly<>([&] { readHousehold(*store); });
}

void fuzzSafeCopy(const QMap<QString, QByteArray>&, const QString&, const QByteArray& bytes, const QString& work)
{
    const QString folder = QDir(work).filePath(QStringLiteral("support"));
    QDir(folder).removeRecursively();
    const QString file = QDir(folder).filePath(QStringLiteral("household-safe-copy.json"));
    writeFile(file, bytes);
    MemoryPreferences preferences;
    std::unique_ptr<LocalStore> store;
    expectOnly<>([&] { store = fixtures::run(LocalStore::open(preferences, file)); });
    if (!store)
        return;
    // A copy that was not read in full is kept with every byte.
    if (store->keptSafeCopy() && readFile(*store->keptSafeCopy()) != bytes)
        throw Fault{"the unreadable safe copy was not kept as it was"};
    expectOnly<StoreDataError>([&] { readHousehold(*store); });
}

void fuzzJournal(const QMap<QString, QByteArray>&, const QString&, const QByteArray& bytes, const QString& work)
{
    // A journal alone is replayed in full, so every line of it is read.
    const QString folder = QDir(work).filePath(QStringLiteral("journal"));
    QDir(folder).removeRecursively();
    const QString file = QDir(folder).filePath(QStringLiteral("household-safe-copy.json"));
    writeFile(LocalStore::journalFile(file), bytes);
    MemoryPreferences preferences;
    std::unique_ptr<LocalStore> store;
    expectOnly<>([&] { store = fixtures::run(LocalStore::open(preferences, file)); });
    if (!store)
        return;
    if (store->keptSafeCopy() && readFile(*store->keptSafeCopy()) != bytes)
        throw Fault{"the unreadable journal was not kept as it was"};
    // It holds answers of children the journal does not name, so each list is read by its key.
    const QString answers = LocalStore::attemptsKey(QString());
    expectOnly<StoreDataError>([&] {
        for (const auto& key : preferences.keys())
            if (key.startsWith(answers))
                (void)fixtures::run(store->attempts(key.mid(answers.size())));
    });
}

void fuzzStoredValues(const QMap<QString, QByteArray>& corpus, const QString& name, const QByteArray& bytes,
                      const QString&)
{
    // The corpus file's name is the key; the other corpus values stay as they are.
    MemoryPreferences preferences;
    for (auto it = corpus.cbegin(); it != corpus.cend(); ++it)
        preferences.values.insert(it.key(), QString::fromUtf8(it.value()));
    preferences.values.insert(name, QString::fromUtf8(bytes));
    auto store = fixtures::run(LocalStore::open(preferences, std::nullopt));
    expectOnly<StoreDataError>([&] { readHousehold(*store); });
}

const QMap<QString, Target>& targets()
{
    static const QMap<QString, Target> all{
        {QStringLiteral("pack"), fuzzPack},
        {QStringLiteral("catalogue"), fuzzCatalogue},
        {QStringLiteral("archive"), fuzzArchive},
        {QStringLiteral("backup"), fuzzBackup},
        {QStringLiteral("safe-copy"), fuzzSafeCopy},
        {QStringLiteral("journal"), fuzzJournal},
        {QStringLiteral("stored-values"), fuzzStoredValues},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4 || !targets().contains(arguments[1])) {
        std::fprintf(stderr, "Usage: fuzz_readers %s CORPUS_DIR SECONDS [SEED]\n",
                     qPrintable(QStringList(targets().keys()).join(u'|')));
        return 2;
    }
    const QString reader = arguments[1];
    const QMap<QString, QByteArray> corpus = corpusOf(arguments[2]);
    const double seconds = arguments[3].toDouble();
    const quint64 seed = arguments.size() > 4 ? arguments[4].toULongLong() : quint64(std::random_device{}());
    if (corpus.isEmpty()) {
        std::fprintf(stderr, "%s: the corpus is empty\n", qPrintable(arguments[2]));
        return 2;
    }
    // Qt's own warnings about refused inputs would bury the one line that matters.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QTemporaryDir work;
    const Target& target = targets()[reader];
    const QStringList names = corpus.keys();
    const QList<QByteArray> inputs = corpus.values();
    QElapsedTimer clock;
    clock.start();
    quint64 runs = 0;
    for (quint64 n = 0; clock.elapsed() < qint64(seconds * 1000); ++n) {
        Random random(seed + n);
        const auto pick = qsizetype(below(random, std::size_t(names.size())));
        const QByteArray input = below(random, 8) == 0 ? inputs[pick] : mutated(inputs[pick], inputs, random);
        try {
            target(corpus, names[pick], input, work.path());
        } catch (const Fault& fault) {
            const QString saved = QDir::current().filePath(QStringLiteral("fuzz-%1-%2.bin").arg(reader).arg(seed + n));
            writeFile(saved, input);
            std::fprintf(stderr, "%s: input %s (seed %llu) escaped with %s; saved as %s\n", qPrintable(reader),
                         qPrintable(names[pick]), static_cast<unsigned long long>(seed + n), fault.what.c_str(),
                         qPrintable(saved));
            return 1;
        }
        ++runs;
    }
    std::printf("%s: %llu inputs from seed %llu, no fault\n", qPrintable(reader),
                static_cast<unsigned long long>(runs), static_cast<unsigned long long>(seed));
    return 0;
}
