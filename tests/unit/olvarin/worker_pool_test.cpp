/*
 * Checks that run_workers calls its body once for each index, spreads the calls over at most
 * twelve threads, and turns a returned failure or a thrown exception into the failure of the whole
 * batch.
 */
#include "olvarin/worker_pool.hpp"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "helpers/matchers.hpp"
#include "helpers/wait.hpp"

namespace corvela::installer::olvarin {
namespace {

TEST(WorkerPool, DoesEveryIndexOnceOnUpToTwelveThreads) {
    // No indexes must mean no thread, and 5 indexes get 5 threads rather than 12.
    for (const auto& [count, threads] : {std::pair<std::size_t, std::size_t>{0, 0}, {5, 5}, {100, 12}}) {
        std::mutex mutex;
        std::set<std::thread::id> workers;
        std::vector<int> visits(count);
        std::atomic<std::size_t> begun = 0;
        const auto outcome = run_workers(count, [&](std::size_t index) -> Result<> {
            ++begun;
            // Without this wait one quick thread could take several indexes, and `workers` would
            // hold fewer ids than `threads`.
            wait_for([&] { return begun >= threads; });  // so they do run side by side
            const std::lock_guard lock{mutex};
            workers.insert(std::this_thread::get_id());
            ++visits.at(index);
            return {};
        });
        EXPECT_THAT(outcome, Succeeds());
        EXPECT_THAT(visits, testing::Each(1));
        EXPECT_EQ(workers.size(), threads);
    }
}

TEST(WorkerPool, AFailureEndsEvenAnEndlessList) {
    // The call can only return if the failure at index 20 keeps the remaining indexes from being
    // handed out.
    const auto outcome = run_workers(SIZE_MAX, [](std::size_t index) -> Result<> {
        if (index == 20) return fail("broken");
        return {};
    });
    EXPECT_THAT(outcome, FailsWith("broken"));
}

TEST(WorkerPool, AFaultInAWorkerIsAFailureOfTheBatch) {
    const auto outcome = run_workers(3, [](std::size_t index) -> Result<> {
        // The exception outranks the plain failures of indexes 1 and 2, whichever of them comes
        // first.
        if (index == 0) throw std::bad_alloc{};
        return fail("broken");
    });
    EXPECT_THAT(outcome, FailsWith("Download worker stopped unexpectedly"));
}

}  // namespace
}  // namespace corvela::installer::olvarin
