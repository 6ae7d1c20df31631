// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorla {

/**
 * The device's key-value preferences: texts under text keys. Reads come from memory and see every
 * write at once; a write completes once the value is kept, and a failure to keep it throws.
 */
class Preferences {
public:
    virtual ~Preferences() = default;

    [[nodiscard]] virtual QStringList keys() const = 0;
    [[nodiscard]] virtual std::optional<QString> value(const QString& key) const = 0;
    virtual QCoro::Task<> setValue(const QString& key, const QString& value) = 0;
    /** Removing a key that is not there is not an error. */
    virtual QCoro::Task<> remove(const QString& key) = 0;
};

} // namespace quorla
