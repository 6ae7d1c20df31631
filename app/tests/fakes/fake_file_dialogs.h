// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_dialogs.h"

namespace quorla {

/** Answers every dialog with a preset path (none: the user cancelled) and records what it was asked. */
class FakeFileDialogs final : public FileDialogs {
public:
    std::optional<QString> answer;
    QString suggestedName;
    QList<FileTypeGroup> types;
    int shown = 0;

    QCoro::Task<std::optional<QString>> saveFilePath(QString name, QList<FileTypeGroup> offered) override
    {
        ++shown;
        suggestedName = name;
        types = offered;
        // A copy: g++ 12 moves from a member named in co_return.
        std::optional<QString> chosen = answer;
        co_return chosen;
    }

    QCoro::Task<std::optional<QString>> openFilePath(QList<FileTypeGroup> offered) override
    {
        ++shown;
        types = offered;
        // A copy: g++ 12 moves from a member named in co_return.
        std::optional<QString> chosen = answer;
        co_return chosen;
    }
};

} // namespace quorla
