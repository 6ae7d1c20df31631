// SPDX-License-Identifier: GPL-3.0-or-later
// Child process of tst_crash: records answers through the local store over the SQLite
// preferences, and prints each answer's id once its write has returned: 1,000 answers, unless it
// is killed first.
#include "sqlite_preferences.h"
#include "store.h"
#include "store_fixtures.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <unistd.h>

using namespace quorla;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: crash_writer FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    auto preferences = SqlitePreferences::open(folder.filePath(QStringLiteral("preferences.sqlite")));
    auto store = fixtures::run(LocalStore::open(
        *preferences, folder.filePath(QStringLiteral("support/household-safe-copy.json"))));
    const QString childId = QStringLiteral("crash-child");
    if (fixtures::run(store->children()).isEmpty())
        fixtures::run(store->saveChild(fixtures::child(childId)));
    for (int i = 0; i < 1000; ++i) {
        Attempt answer = fixtures::attempt(newId(), childId, i % 3 != 0);
        fixtures::run(store->addAttempt(answer));
        const QByteArray line = answer.id.toLatin1() + '\n';
        // Unbuffered, so the parent sees exactly the ids whose writes returned.
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
    return 0;
}
