/*
 * Spreads indexed work over a few threads that draw their indices from one shared atomic counter.
 * A failed result, an exception or a thread that does not start sets the stop flag, and the other
 * workers finish the index they hold and then end. All threads are joined before the outcomes are
 * read, so these need no lock.
 */
#include "olvarin/worker_pool.hpp"

#include <algorithm>
#include <atomic>
#include <vector>

#include "support/thread.hpp"

namespace corvela::installer::olvarin {
namespace {

struct Queue {
    const std::size_t count;
    const IndexedWork& work;
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stopped = false;
    std::atomic<bool> faulted = false;
};

Result<> work_through(Queue& queue) {
    while (!queue.stopped) {
        const std::size_t index = queue.next++;
        if (index >= queue.count) break;
        TRY(queue.work(index));
    }
    return {};
}

void run_worker(Queue& queue, Result<>& outcome) {
    try {
        outcome = work_through(queue);
    } catch (...) {
        // An exception that left the thread's function would end the whole process, so it is
        // reduced to a flag.
        queue.faulted = true;
    }
    if (!outcome || queue.faulted) queue.stopped = true;
}

}  // namespace

Result<> run_workers(std::size_t count, const IndexedWork& work) {
    Queue queue{count, work};
    // Each thread keeps a reference to its own element, so this vector must not change its size
    // once they run. A count of 0 starts no thread and succeeds.
    std::vector<Result<>> outcomes(std::min(count, MAX_WORKERS));
    std::vector<std::thread> workers;
    workers.reserve(outcomes.size());
    for (auto& outcome : outcomes) {
        auto worker = start_thread([&queue, &outcome] { run_worker(queue, outcome); });
        if (!worker) {
            // The workers already started still have to be joined below, because destroying a
            // joinable thread ends the process.
            queue.stopped = true;
            outcome = fail(worker.error());
            break;
        }
        workers.push_back(*std::move(worker));
    }
    for (auto& worker : workers) worker.join();

    if (queue.faulted) return fail("Download worker stopped unexpectedly");
    Result<> last_failure;
    for (const auto& outcome : outcomes)
        if (!outcome) last_failure = outcome;
    return last_failure;
}

}  // namespace corvela::installer::olvarin
