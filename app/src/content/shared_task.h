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
        std::optional<QCoro::Task<T>> task;
        std::shared_ptr<State> self;
    };

    // Holds a plain pointer: g++ 12 can destroy an awaiter temporary twice, which must not matter.
    struct Awaiter {
        State* state;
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
        // The state keeps itself alive until the task has ended and every waiter has been resumed.
        shared.m_state->self = shared.m_state;
        shared.m_state->task.emplace(std::move(task));
        drive(shared.m_state.get());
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
            co_await Awaiter{state.get()};
        if (state->error)
            std::rethrow_exception(state->error);
        // A copy made here: handed an lvalue, QCoro moves from it, and other callers still need it.
        if constexpr (!std::is_void_v<T>)
            co_return T(*state->value);
    }

private:
    // Ownership stays in the state rather than in this frame's parameters: g++ 12 has been seen
    // to release coroutine temporaries twice, so frames here hold nothing that counts references.
    static QCoro::Task<> drive(State* state)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(*state->task);
                state->value.emplace();
            } else {
                state->value.emplace(co_await std::move(*state->task));
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
        const auto waiters = std::move(state->waiters);
        const std::shared_ptr<State> keep = std::move(state->self);
        for (auto waiter : waiters)
            waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace quorla
