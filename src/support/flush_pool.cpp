#include "support/flush_pool.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "support/thread.hpp"

namespace corvela {
namespace {

/// A marker of `then` holds no file.
using Held = std::variant<std::monostate, File, PendingFile>;

constexpr std::size_t NO_JOB = std::numeric_limits<std::size_t>::max();

struct Job {
    Held held;
    FlushPool::Done done;
    /// Put before the system's text when this job fails.
    std::string failure_prefix;
    /// The file's place in line; a marker has that of the file after it.
    std::size_t number;
    bool flushed = false;
};

Result<> flush_held(const Held& held) {
    if (const auto* file = std::get_if<File>(&held)) return file->sync();
    if (const auto* pending = std::get_if<PendingFile>(&held)) return pending->sync();
    return {};
}

Result<> name_held(Held& held) {
    if (auto* pending = std::get_if<PendingFile>(&held)) return pending->rename_into_place();
    return {};
}

/// What a call answers, with a fault of the system's turned into a failure like any other.
template <class Call>
Result<> guarded(Call call) {
    try {
        return call();
    } catch (...) {
        return fail("A flush worker stopped unexpectedly");
    }
}

}  // namespace

/// Of n flushers, flusher k takes the files k, k + n, k + 2n and so on; one namer renames every job in order once it
/// is flushed, and only then lets it go. So which thread makes which call depends on nothing but the files handed
/// over, and a fault can be placed at any one of them from outside. A job stays where it is in `jobs`, a deque, while
/// a flusher or the namer works on it without the lock.
struct FlushPool::State {
    using Lock = std::unique_lock<std::mutex>;

    const std::size_t max_pending;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    /// The files that each flusher has yet to flush, in order.
    std::vector<std::deque<Job*>> to_flush;
    std::size_t files_handed_over = 0;
    std::size_t flushing = 0;
    bool naming = false;
    bool stopping = false;
    Result<> failure;
    /// The place in line of the file that failed. Of several that fail side by side, the earliest counts.
    std::size_t failed_file = NO_JOB;
    std::vector<std::thread> threads;
    /// The thread that renames and runs the callbacks: the first of `threads`.
    std::thread::id namer;

    State(std::size_t flushers, std::size_t bound) : max_pending{std::max<std::size_t>(bound, 1)}, to_flush(flushers) {}

    bool failed() const { return !failure.has_value(); }

    void fail_with(const Job& job, const Result<>& outcome) {
        if (job.number >= failed_file) return;
        failed_file = job.number;
        failure = fail(job.failure_prefix + outcome.error());
    }

    /// A callback that waits for its own pool would wait for ever.
    Result<> refuse_own_namer() const {
        if (std::this_thread::get_id() == namer) return fail("A flush's callback cannot wait for its own pool");
        return {};
    }

    Result<> hand_over(Held held, Done done, std::string failure_prefix) {
        TRY(refuse_own_namer());
        Lock lock{mutex};
        changed.wait(lock, [&] { return failed() || jobs.size() < max_pending; });
        if (failed()) return failure;
        const bool is_file = !std::holds_alternative<std::monostate>(held);
        const std::size_t number = files_handed_over;
        Job& job =
            jobs.emplace_back(Job{std::move(held), std::move(done), std::move(failure_prefix), number, !is_file});
        if (is_file) to_flush[files_handed_over++ % to_flush.size()].push_back(&job);
        changed.notify_all();
        return {};
    }

    void flush_in_turn(std::size_t flusher, Lock& lock) {
        auto& mine = to_flush[flusher];
        while (true) {
            changed.wait(lock, [&] { return stopping || (!failed() && !mine.empty()); });
            if (stopping) return;
            Job& job = *mine.front();
            mine.pop_front();
            ++flushing;
            lock.unlock();
            const auto flushed = guarded([&] { return flush_held(job.held); });
            lock.lock();
            --flushing;
            if (flushed)
                job.flushed = true;
            else
                fail_with(job, flushed);
            changed.notify_all();
        }
    }

    /// The job keeps its place until it has its name, so that `holds` sees it throughout.
    void name_in_order(Lock& lock) {
        while (true) {
            changed.wait(lock, [&] { return stopping || (!failed() && !jobs.empty() && jobs.front().flushed); });
            if (stopping) return;
            Job& job = jobs.front();
            naming = true;
            lock.unlock();
            const auto named = guarded([&]() -> Result<> {
                TRY(name_held(job.held));
                if (job.done) job.done();
                return {};
            });
            lock.lock();
            naming = false;
            if (named)
                jobs.pop_front();
            else
                fail_with(job, named);
            changed.notify_all();
        }
    }

    Result<> drain() {
        TRY(refuse_own_namer());
        Lock lock{mutex};
        changed.wait(lock, [&] { return !naming && (jobs.empty() || (failed() && flushing == 0)); });
        if (!failed()) return {};
        for (auto& queue : to_flush) queue.clear();
        const std::deque<Job> unnamed = std::exchange(jobs, {});
        lock.unlock();
        return failure;  // `unnamed` removes its temporary files on the way out
    }

    bool holds(const Path& target) const {
        const std::scoped_lock lock{mutex};
        return std::ranges::any_of(jobs, [&](const Job& job) {
            const auto* pending = std::get_if<PendingFile>(&job.held);
            return pending != nullptr && pending->target() == target;
        });
    }

    void stop() {
        {
            const std::scoped_lock lock{mutex};
            stopping = true;
        }
        changed.notify_all();
        for (auto& thread : threads) thread.join();
    }
};

Result<FlushPool> FlushPool::start(std::size_t flushers, std::size_t max_pending) {
    const std::size_t count = std::max<std::size_t>(flushers, 1);
    FlushPool pool{std::make_unique<State>(count, max_pending)};
    State& state = *pool.state_;
    const auto run = [&state](auto body) {
        return [&state, body] {
            State::Lock lock{state.mutex};
            body(lock);
        };
    };
    state.threads.push_back(TRY(start_thread(run([&state](auto& lock) { state.name_in_order(lock); }))));
    state.namer = state.threads.front().get_id();
    for (std::size_t flusher = 0; flusher < count; ++flusher) {
        auto body = [&state, flusher](auto& lock) { state.flush_in_turn(flusher, lock); };
        state.threads.push_back(TRY(start_thread(run(body))));
    }
    return pool;
}

FlushPool::FlushPool(std::unique_ptr<State> state) : state_{std::move(state)} {}

FlushPool::FlushPool(FlushPool&& other) noexcept = default;

FlushPool::~FlushPool() {
    if (state_) state_->stop();
}

Result<> FlushPool::rename_after_flush(PendingFile file, Done done, std::string failure_prefix) {
    return state_->hand_over(std::move(file), std::move(done), std::move(failure_prefix));
}

Result<> FlushPool::flush(File file, Done done) {
    return state_->hand_over(std::move(file), std::move(done), {});
}

Result<> FlushPool::then(Done done) {
    return state_->hand_over(std::monostate{}, std::move(done), {});
}

bool FlushPool::holds(const Path& target) const {
    return state_->holds(target);
}

bool FlushPool::has_failed() const {
    const std::scoped_lock lock{state_->mutex};
    return state_->failed();
}

Result<> FlushPool::drain() {
    return state_->drain();
}

Result<> FlushPool::finish(Result<> outcome) {
    TRY(drain());
    return outcome;
}

}  // namespace corvela
