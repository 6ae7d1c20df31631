// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/preferences.h"

#include <QMap>

#include <stdexcept>

namespace quorla {

/** Preferences held in memory only; can be told to fail its writes. */
class MemoryPreferences final : public Preferences {
public:
    QMap<QString, QString> values;
    /** Every write and removal throws while this is set. */
    bool failWrites = false;
    /**
     * A full disk: writes reach the in-memory values, as on the device, but report DiskFullError
     * and count as waiting for room until this is cleared.
     */
    bool full = false;
    int held = 0;

    [[nodiscard]] int waitingForRoom() const override { return full ? held : 0; }
    /** Keys in the order they were written or removed, for checking the order of writes. */
    QStringList log;

    [[nodiscard]] QStringList keys() const override { return values.keys(); }

    [[nodiscard]] std::optional<QString> value(const QString& key) const override
    {
        const auto it = values.constFind(key);
        return it == values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }

    QCoro::Task<> setValue(const QString& key, const QString& value) override
    {
        if (failWrites)
            throw std::runtime_error("preferences are read-only");
        values.insert(key, value);
        log.append(QStringLiteral("set ") + key);
        if (full) {
            ++held;
            throw DiskFullError("database or disk is full");
        }
        co_return;
    }

    QCoro::Task<> remove(const QString& key) override
    {
        if (failWrites)
            throw std::runtime_error("preferences are read-only");
        values.remove(key);
        log.append(QStringLiteral("remove ") + key);
        if (full) {
            ++held;
            throw DiskFullError("database or disk is full");
        }
        co_return;
    }
};

} // namespace quorla
