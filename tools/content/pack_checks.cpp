// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_checks.h"

#include "pack_archive.h"
#include "pack_library.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace quorla::tool {

namespace {

/** A path inside the pack folder: relative, no ".." part, no drive or back-slash tricks. */
bool staysInside(const QString& path)
{
    // A back slash separates folders on Windows but is an ordinary character elsewhere; refusing
    // it outright gives a pack the same verdict on each system.
    return !path.contains(u'\\') && isSafeEntryName(path);
}

/** Every file an item or the pack names, with the item (or "") that names it, in pack order. */
QList<std::pair<QString, QString>> namedFiles(const ContentPack& pack)
{
    // The empty id marks a clip. Both callers rely on it: one to choose its wording, the other to
    // decide how the path maps to a stored file.
    QList<std::pair<QString, QString>> files;
    for (const auto& item : pack.items()) {
        for (const auto& path : item.assets)
            files.append({item.id, path});
        for (const auto& choice : item.choices)
            if (choice.image)
                files.append({item.id, *choice.image});
    }
    for (const auto& clip : pack.clips())
        files.append({QString(), clip});
    return files;
}

} // namespace

QStringList packProblems(const ContentPack& pack)
{
    // Each check adds its lines and carries on, so one run shows all the problems found; an empty
    // list means none.
    QStringList problems;
    if (!isPlainSlug(pack.slug()))
        problems.append(QStringLiteral("the slug \"%1\" is not a plain name (letters, digits, \"_\" and \"-\")")
                            .arg(pack.slug()));
    if (pack.sections().isEmpty())
        problems.append(QStringLiteral("pack.json has no sections, so there is nothing to practise"));
    // A pack that sets no time passes; only a stated value below 1, such as 0, is a problem.
    if (const auto minutes = pack.minutesPerSection(); minutes && *minutes < 1)
        problems.append(QStringLiteral("\"minutesPerSection\" is %1; a timed section needs at least a minute")
                            .arg(*minutes));

    for (const auto& item : pack.items()) {
        if (item.choices.isEmpty()) {
            problems.append(QStringLiteral("item \"%1\" has no choices").arg(item.id));
            // Without choices the answer could not match either, and that second line would say
            // nothing new.
            continue;
        }
        // Choices A, B, B give one duplicate line, and the set {A, B} then serves to look up the
        // answer.
        QSet<QString> ids;
        for (const auto& choice : item.choices) {
            if (ids.contains(choice.id))
                problems.append(QStringLiteral("item \"%1\" has two choices with the id \"%2\"")
                                    .arg(item.id, choice.id));
            ids.insert(choice.id);
        }
        if (!ids.contains(item.answer))
            problems.append(QStringLiteral("item \"%1\" has the answer \"%2\", which is not one of its choices")
                                .arg(item.id, item.answer));
    }

    // A path named by several items is reported once, with the first item in pack order.
    QSet<QString> reported;
    for (const auto& [itemId, path] : namedFiles(pack)) {
        if (staysInside(path) || reported.contains(path))
            continue;
        reported.insert(path);
        problems.append(itemId.isEmpty()
                            ? QStringLiteral("audio.json names the clip \"%1\", which is outside the pack").arg(path)
                            : QStringLiteral("item \"%1\" names the file \"%2\", which is outside the pack")
                                  .arg(itemId, path));
    }
    // Photographs are listed by bare name, so the path is built before it is checked: "../x"
    // becomes "photo/../x.jpg" and is refused for its ".." part.
    for (const auto& name : pack.photos())
        if (!staysInside(QStringLiteral("photo/%1.jpg").arg(name)))
            problems.append(QStringLiteral("pack.json lists the photograph \"%1\", which is outside the pack").arg(name));
    return problems;
}

QStringList irregularFiles(const ContentPack& pack, const QString& folder)
{
    QStringList problems;
    QSet<QString> seen;
    // Paths that lead out of the pack are left to packProblems and not looked up on disk. A file
    // that does not exist passes, since only the wrong kind of file matters here.
    const auto check = [&](const QString& relative) {
        if (!staysInside(relative) || seen.contains(relative))
            return;
        seen.insert(relative);
        const QFileInfo file(QDir(folder).filePath(relative));
        if (file.exists() && !file.isFile())
            problems.append(QStringLiteral("%1 is not a regular file").arg(file.filePath()));
    };
    // Clips lie at the path they are named by, while an item's picture is looked up where
    // storedPicture places it. The seen set therefore holds stored paths, and two names for one
    // stored file are checked once.
    for (const auto& [itemId, path] : namedFiles(pack))
        check(itemId.isEmpty() ? path : ContentPack::storedPicture(path));
    for (const auto& name : pack.photos())
        check(QStringLiteral("photo/%1.jpg").arg(name));
    return problems;
}

} // namespace quorla::tool
