#include "shell/task_pool.hpp"

#include "support/host.hpp"
#include "support/thread.hpp"

namespace corvela::shell {
namespace {

/// Beyond this a flood of calls queues up, instead of using up the process's threads and descriptors.
constexpr std::size_t MAX_WORKERS = 32;

}  // namespace

TaskPool::~TaskPool() {
    {
        const std::lock_guard lock{mutex_};
        closing_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_) worker.join();
}

Result<> TaskPool::submit(std::function<void()> task) {
    const std::lock_guard lock{mutex_};
    if (idle_ <= tasks_.size() && workers_.size() < MAX_WORKERS) {
        auto worker = start_thread([this] { work(); });
        if (!worker && workers_.empty()) return fail(worker.error());
        if (worker) workers_.push_back(*std::move(worker));
    }
    tasks_.push_back(std::move(task));
    changed_.notify_one();
    return {};
}

void TaskPool::work() {
    host::name_this_thread("corvela-task");
    while (const auto task = next_task()) task();
}

std::function<void()> TaskPool::next_task() {
    std::unique_lock lock{mutex_};
    ++idle_;
    changed_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
    --idle_;
    if (tasks_.empty()) return {};
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

}  // namespace corvela::shell
