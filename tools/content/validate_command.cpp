// SPDX-License-Identifier: GPL-3.0-or-later
// quorla-content validate PACK_DIR...: reads each folder exactly as the application would and
// reports what would show up broken in front of a child.
#include "command.h"

#include "content_pack.h"
#include "render.h"
#include "pack_checks.h"
#include "wait_for.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>

namespace quorla::tool {

namespace {

// Checks pack folders and prints one line per problem. runValidate calls problemsOf for each
// folder, which loads the pack and returns early if loading fails or irregular files turn up.
// Otherwise it gathers the findings of packProblems, of the section lists and of the pictures into
// one list. An empty list prints as ok, and a single problem in any folder makes the exit code 1.
bool isPng(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x89PNG", 4);
}

/** The problems of one pack folder, one line each. */
QStringList problemsOf(const QString& folder)
{
    std::shared_ptr<const ContentPack> pack;
    try {
        // Waits for the load to finish. If it throws, the exception's text is the folder's only
        // problem, as there is no pack to look into.
        pack = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(folder)));
    } catch (const std::exception& error) {
        return {QString::fromUtf8(error.what())};
    }
    // Reading a named pipe or a device would never end; nothing else is looked at then.
    if (QStringList irregular = irregularFiles(*pack, folder); !irregular.isEmpty())
        return irregular;

    QStringList problems = packProblems(*pack);
    for (const auto& section : pack->sections())
        for (const auto& id : section.items)
            if (!pack->item(id))
                problems.append(QStringLiteral("section \"%1\" lists item \"%2\", which items.json does not have")
                                    .arg(section.key, id));

    // Pictures already looked at. One shared by several items is examined once, and its problems
    // name the first item that shows it.
    QSet<QString> checked;
    const auto checkPicture = [&](const Item& item, const QString& path) {
        if (checked.contains(path))
            return;
        checked.insert(path);
        // The file on disk goes by the name storedPicture gives, while the size lookup and the
        // messages use the path as the item has it.
        const QString stored = QDir(folder).filePath(ContentPack::storedPicture(path));
        if (!QFile::exists(stored))
            problems.append(QStringLiteral("item \"%1\" shows picture \"%2\", but %3 is missing")
                                .arg(item.id, path, stored));
        else if (!isPng(stored))
            problems.append(QStringLiteral("item \"%1\" shows picture \"%2\", but %3 is not a PNG")
                                .arg(item.id, path, stored));
        else if (const QImage image(stored, "PNG"); image.isNull())
            problems.append(QStringLiteral("item \"%1\" shows picture \"%2\", but %3 cannot be read")
                                .arg(item.id, path, stored));
        else if (const QString blank = render::blankness(image); !blank.isEmpty())
            problems.append(QStringLiteral("item \"%1\" shows picture \"%2\", but %3 %4")
                                .arg(item.id, path, stored, blank));
        // Stands apart from the chain above, which reports at most one problem. A picture can
        // therefore get two lines, for example when its file is missing and it has no size either.
        if (!pack->sizes().contains(path))
            problems.append(QStringLiteral("item \"%1\" shows picture \"%2\", which has no size in images.json")
                                .arg(item.id, path));
    };
    for (const auto& item : pack->items()) {
        for (const auto& path : item.assets)
            checkPicture(item, path);
        // Choices are checked as well as assets, and a path found in both is still examined once.
        // A choice without an image has nothing to check.
        for (const auto& choice : item.choices)
            if (choice.image)
                checkPicture(item, *choice.image);
    }
    return problems;
}

} // namespace

int runValidate(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.first().startsWith(QStringLiteral("--"))) {
        err() << "Usage: quorla-content validate PACK_DIR...\n";
        return usageError;
    }
    bool allGood = true;
    for (const auto& folder : arguments) {
        const QStringList problems = problemsOf(folder);
        for (const auto& problem : problems)
            out() << folder << ": " << problem << '\n';
        if (problems.isEmpty())
            out() << folder << ": ok\n";
        // Once false this stays false, yet the loop goes on so that every folder gets its lines.
        allGood = allGood && problems.isEmpty();
    }
    return allGood ? 0 : 1;
}

} // namespace quorla::tool
