// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_batch_maker.h"

#include "generators/blueprint.h"
#include "pack_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>

namespace quorla::render {

namespace {

std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

QSet<QString> questionsOf(const QList<Item>& items)
{
    QSet<QString> asked;
    for (const Item& item : items) {
        try {
            asked.insert(gen::questionSignature(item));
        } catch (const std::exception&) {
            // An item without the generators' description (an older pack) cannot be compared.
        }
    }
    return asked;
}

} // namespace

BatchThreads::BatchThreads()
{
    // The questions take one core; the pictures, spread over half of them, run at idle priority so
    // that the screens' own threads (and the software renderer's) always go first.
    questions.setMaxThreadCount(1);
    pictures.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    pictures.setThreadPriority(QThread::IdlePriority);
}

MadeBatch makeFreshBatch(const FreshBatchId& id, const QList<Item>& shipped, const QString& packFolder,
                         QThreadPool* pictures)
{
    const gen::PackPlan* plan = gen::planFor(id.slug);
    if (!plan)
        throw std::invalid_argument(QStringLiteral("no generator makes the pack %1").arg(id.slug).toStdString());
    if (id.batch < 1)
        throw std::invalid_argument("batches count from 1");

    const QString folder = QDir(packFolder).filePath(id.folderName());
    if (QFileInfo::exists(folder))
        throw failure(QStringLiteral("%1 is already there").arg(folder));
    if (!QDir().mkpath(packFolder))
        throw failure(QStringLiteral("Could not create %1").arg(packFolder));
    // Work folders of a batch whose making was cut short; the name is hidden and never a batch's.
    const QString workPrefix = u'.' + id.folderName() + u'-';
    for (const QString& left : QDir(packFolder).entryList({workPrefix + u'*'}, QDir::Dirs | QDir::Hidden))
        QDir(QDir(packFolder).filePath(left)).removeRecursively();

    gen::BuiltPack built = gen::buildSection(*plan, id.section, id.seed(), freshBatchSize,
                                             {id.idStem(), questionsOf(shipped)});
    Json fresh = Json::object();
    fresh["section"] = id.section.toStdString();
    fresh["batch"] = id.batch;
    fresh["generator"] = built.version.toStdString();
    built.pack["fresh"] = std::move(fresh);

    QTemporaryDir work(QDir(packFolder).filePath(workPrefix + QStringLiteral("XXXXXX")));
    if (!work.isValid())
        throw failure(QStringLiteral("Could not create a work folder in %1: %2").arg(packFolder, work.errorString()));
    const WrittenPack written = writePack(built, work.path(), pictures);
    // One rename puts the whole batch in place; it fails rather than replace a batch already there.
    if (!QDir().rename(work.path(), folder))
        throw failure(QStringLiteral("Could not move the batch into %1").arg(folder));
    work.setAutoRemove(false);
    return {folder, int(built.items.size()), written.pictures, written.bytes, built.version};
}

} // namespace quorla::render
