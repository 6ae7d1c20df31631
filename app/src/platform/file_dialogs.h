// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorla {

/** One kind of file a dialog offers, described every way a platform may want it. */
struct FileTypeGroup {
    QString label;
    QStringList mimeTypes;
    /** Apple uniform type identifiers, such as "public.json". */
    QStringList uniformTypes;
    /** File name extensions without the dot. */
    QStringList extensions;
};

/** The platform's open-file and save-file dialogs. Both answer none when the user cancels. */
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    /** Asks where to save a new file; the caller writes it. */
    virtual QCoro::Task<std::optional<QString>> saveFilePath(QString suggestedName,
                                                             QList<FileTypeGroup> types) = 0;
    /** Asks for one existing file of the given types. */
    virtual QCoro::Task<std::optional<QString>> openFilePath(QList<FileTypeGroup> types) = 0;
};

} // namespace quorla
