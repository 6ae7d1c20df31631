// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app_state.h"

#include <QCoroTask>

#include <exception>
#include <memory>

namespace quorla::fixtures {

/** A task left running while the test acts; `done` turns true when it ends. */
struct Running {
    bool done = false;
    std::exception_ptr error;
};

namespace detail {
inline QCoro::Task<> track(QCoro::Task<> task, std::shared_ptr<Running> running)
{
    try {
        co_await std::move(task);
    } catch (...) {
        running->error = std::current_exception();
    }
    running->done = true;
}
} // namespace detail

inline std::shared_ptr<Running> launch(QCoro::Task<> task)
{
    auto running = std::make_shared<Running>();
    startDetached(detail::track(std::move(task), running));
    return running;
}

} // namespace quorla::fixtures
