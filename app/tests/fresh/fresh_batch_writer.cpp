// SPDX-License-Identifier: GPL-3.0-or-later
// Child process of tst_fresh_batches: makes one fresh batch with a single worker thread, so that
// the test has time to kill it in the middle of writing.
#include "fresh_batch_maker.h"
#include "fresh_fixture.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <cstdio>

using namespace quorla;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: fresh_batch_writer PACK_FOLDER SLUG SECTION BATCH\n");
        return 2;
    }
    fixtures::useEmojiDrawings();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const QString slug = QString::fromLocal8Bit(argv[2]);
    const QString section = QString::fromLocal8Bit(argv[3]);
    try {
        (void)render::makeFreshBatch({slug, section, QString::fromLocal8Bit(argv[4]).toInt()}, {},
                                     QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
