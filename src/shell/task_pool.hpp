#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "support/result.hpp"

namespace corvela::shell {

/// Threads for work that blocks. One is added whenever all are busy, so that a long task delays no other.
class TaskPool {
public:
    TaskPool() = default;
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    /// Waits for every task.
    ~TaskPool();

    /// Fails only when there is no thread at all to run `task`, which must not throw.
    Result<> submit(std::function<void()> task);

private:
    void work();
    /// Waits for a task; an empty one tells the worker to end.
    std::function<void()> next_task();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool closing_ = false;
};

}  // namespace corvela::shell
