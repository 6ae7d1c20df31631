// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace quorla {

/**
 * One running operation that any number of callers can await. A QCoro task may be awaited only
 * once; pack loads and downloads are joined by every screen that asks for the same slug, so they
 * run once and hand the same result (or the same failure) to all of them.
 */
template <typename T> class SharedTask {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };

public:
    SharedTask() = default;

    /** Takes over a started task; the task runs to its end even when nobody waits for it. */
    static SharedTask start(QCoro::Task<T> task)
    {
        SharedTask shared;
        shared.m_state = std::make_shared<State>();
        drive(shared.m_state, std::move(task));
        return shared;
    }

    [[nodiscard]] bool isValid() const { return bool(m_state); }
    [[nodiscard]] bool isFinished() const { return m_state && m_state->done; }
    bool operator==(const SharedTask& other) const { return m_state == other.m_state; }

    /** Waits for the end and gives the result, or throws the operation's exception. */
    QCoro::Task<T> result() const
    {
        const std::shared_ptr<State> state = m_state;
        if (!state->done)
            co_await Awaiter{state};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }

private:
    static QCoro::Task<> drive(std::shared_ptr<State> state, QCoro::Task<T> task)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->value.emplace();
            } else {
                state->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
        const auto waiters = std::move(state->waiters);
        for (auto waiter : waiters)
            waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace quorla
