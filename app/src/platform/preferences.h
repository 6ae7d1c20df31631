// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace quorla {

/**
 * A write the disk had no room for. The value is in the in-memory view all the same, and the
 * preferences keep it and write it, in order with every later write, once there is room again.
 */
class DiskFullError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/**
 * The device's key-value preferences: texts under text keys. Reads come from memory and see every
 * write at once; a write completes once the value is kept, and a failure to keep it throws
 * (DiskFullError when the write is held until the disk has room).
 */
class Preferences {
public:
    virtual ~Preferences() = default;

    [[nodiscard]] virtual QStringList keys() const = 0;
    [[nodiscard]] virtual std::optional<QString> value(const QString& key) const = 0;
    virtual QCoro::Task<> setValue(const QString& key, const QString& value) = 0;
    /** Removing a key that is not there is not an error. */
    virtual QCoro::Task<> remove(const QString& key) = 0;

    /** How many writes wait in memory for room on the disk. */
    [[nodiscard]] virtual int waitingForRoom() const { return 0; }

    /**
     * Adds elements to the end of the JSON array held under `key` (an absent key counts as "[]").
     * `elements` is one or more encoded JSON values joined by ","; the caller makes sure the key
     * holds an array. Afterwards the key reads as exactly the text `withElements` gives, so a list
     * read back is the same text whether it was written whole or grew by appends.
     */
    virtual QCoro::Task<> append(const QString& key, const QString& elements)
    {
        co_await setValue(key, withElements(value(key).value_or(QStringLiteral("[]")), elements));
    }

    /**
     * `list` (a JSON array text) with `elements` added before its closing bracket: "[a]" and "b"
     * give "[a,b]", "[]" and "b" give "[b]". White space around the array is kept as it is.
     */
    [[nodiscard]] static QString withElements(QString list, QStringView elements)
    {
        addElements(list, elements);
        return list;
    }

    /** `withElements` in place: costs the length of `elements` when `list` is not shared. */
    static void addElements(QString& list, QStringView elements)
    {
        if (elements.isEmpty())
            return;
        const qsizetype close = list.lastIndexOf(QLatin1Char(']'));
        if (close < 0)
            return; // not an array: the caller checks lists before it appends
        qsizetype last = close - 1;
        while (last >= 0 && list.at(last).isSpace())
            --last;
        if (last < 0)
            return;
        const bool empty = list.at(last) == QLatin1Char('[');
        const QString after = list.sliced(close);
        list.truncate(close);
        if (!empty)
            list.append(QLatin1Char(','));
        list.append(elements);
        list.append(after);
    }
};

} // namespace quorla
