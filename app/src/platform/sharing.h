// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>

namespace quorla {

/** Hands a text or a file to the system for sending elsewhere. */
class Sharing {
public:
    virtual ~Sharing() = default;
    virtual QCoro::Task<> shareText(QString text, QString subject) = 0;
    /** True when the file was handed over; false when the user cancelled. */
    virtual QCoro::Task<bool> shareFile(QString path, QString mimeType, QString subject) = 0;
};

} // namespace quorla
