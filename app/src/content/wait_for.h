// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace quorla {

namespace detail {

template <typename T, typename Slot>
QCoro::Task<> runToEnd(QCoro::Task<T> task, Slot& slot, std::exception_ptr& error, bool& done,
                       QEventLoop& loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            slot.emplace();
        } else {
            slot.emplace(co_await std::move(task));
        }
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace detail

/**
 * Runs the event loop until the task ends and gives its result or rethrows its exception. For
 * command-line tools and tests; the application itself never blocks on a task.
 */
template <typename T> T waitForTask(QCoro::Task<T> task)
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    QEventLoop loop;
    std::optional<Value> slot;
    std::exception_ptr error;
    bool done = false;
    detail::runToEnd(std::move(task), slot, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*slot);
}

} // namespace quorla
