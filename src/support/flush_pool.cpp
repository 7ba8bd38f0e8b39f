#include "support/flush_pool.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "support/thread.hpp"

namespace corvela {
namespace {

/// A marker of `then` holds no file.
using Held = std::variant<std::monostate, File, PendingFile>;

struct Job {
    Held held;
    FlushPool::Done done;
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

}  // namespace

/// Flusher k of n takes the jobs k, k + n, k + 2n and so on, and one namer renames them in order as they come to be
/// flushed. So which thread makes which call depends on nothing but the files handed over, and a fault can be placed
/// at any one of them from outside. `jobs` is a deque, so that a job stays where it is while a flusher works on it
/// without the lock.
struct FlushPool::State {
    using Lock = std::unique_lock<std::mutex>;

    const std::size_t max_pending;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    /// The number, counted from the first job ever handed over, of the oldest job in `jobs`.
    std::size_t first = 0;
    std::size_t flushing = 0;
    bool naming = false;
    bool stopping = false;
    Result<> failure;
    std::vector<std::thread> threads;

    explicit State(std::size_t bound) : max_pending{std::max<std::size_t>(bound, 1)} {}

    bool failed() const { return !failure.has_value(); }

    void fail_with(Result<> outcome) {
        if (!failed()) failure = std::move(outcome);
    }

    Result<> hand_over(Held held, Done done, bool flushed) {
        Lock lock{mutex};
        changed.wait(lock, [&] { return failed() || jobs.size() < max_pending; });
        if (failed()) return failure;
        jobs.push_back(Job{std::move(held), std::move(done), flushed});
        changed.notify_all();
        return {};
    }

    /// Runs `body` until the pool ends. A thread that ends otherwise takes the pool down with it.
    template <class Body>
    void run(Body body) {
        try {
            Lock lock{mutex};
            body(lock);
        } catch (...) {
            const std::scoped_lock lock{mutex};
            naming = false;
            fail_with(fail("A flush worker stopped unexpectedly"));
            changed.notify_all();
        }
    }

    void flush_every(std::size_t mine, std::size_t step, Lock& lock) {
        while (true) {
            changed.wait(lock, [&] { return stopping || (!failed() && mine < first + jobs.size()); });
            if (stopping) return;
            const std::size_t number = std::exchange(mine, mine + step);
            if (number < first) continue;  // a marker, which needs no flusher and may be gone already
            Job& job = jobs[number - first];
            if (job.flushed) continue;
            ++flushing;
            lock.unlock();
            auto flushed = flush_held(job.held);
            lock.lock();
            --flushing;
            if (flushed)
                job.flushed = true;
            else
                fail_with(std::move(flushed));
            changed.notify_all();
        }
    }

    void name_in_order(Lock& lock) {
        while (true) {
            changed.wait(lock, [&] { return stopping || (!failed() && !jobs.empty() && jobs.front().flushed); });
            if (stopping) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            ++first;
            naming = true;
            lock.unlock();
            auto named = name_held(job.held);
            if (named && job.done) job.done();
            lock.lock();
            naming = false;
            if (!named) fail_with(std::move(named));
            changed.notify_all();
        }
    }

    Result<> drain() {
        Lock lock{mutex};
        changed.wait(lock, [&] { return !naming && (jobs.empty() || (failed() && flushing == 0)); });
        if (!failed()) return {};
        const std::deque<Job> unnamed = std::exchange(jobs, {});
        first += unnamed.size();
        lock.unlock();
        return failure;  // `unnamed` removes its temporary files on the way out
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
    FlushPool pool{std::make_unique<State>(max_pending)};
    State& state = *pool.state_;
    state.threads.push_back(TRY(start_thread([&state] { state.run([&](auto& lock) { state.name_in_order(lock); }); })));
    const std::size_t count = std::max<std::size_t>(flushers, 1);
    for (std::size_t mine = 0; mine < count; ++mine) {
        auto flusher = [&state, mine, count] { state.run([&](auto& lock) { state.flush_every(mine, count, lock); }); };
        state.threads.push_back(TRY(start_thread(flusher)));
    }
    return pool;
}

FlushPool::FlushPool(std::unique_ptr<State> state) : state_{std::move(state)} {}

FlushPool::FlushPool(FlushPool&& other) noexcept = default;

FlushPool::~FlushPool() {
    if (state_) state_->stop();
}

Result<> FlushPool::rename_after_flush(PendingFile file, Done done) {
    return state_->hand_over(std::move(file), std::move(done), false);
}

Result<> FlushPool::flush(File file, Done done) {
    return state_->hand_over(std::move(file), std::move(done), false);
}

Result<> FlushPool::then(Done done) {
    return state_->hand_over(std::monostate{}, std::move(done), true);
}

bool FlushPool::holds(const Path& target) const {
    const std::scoped_lock lock{state_->mutex};
    return std::ranges::any_of(state_->jobs, [&](const Job& job) {
        const auto* pending = std::get_if<PendingFile>(&job.held);
        return pending != nullptr && pending->target() == target;
    });
}

Result<> FlushPool::drain() {
    return state_->drain();
}

Result<> FlushPool::finish(Result<> outcome) {
    TRY(drain());
    return outcome;
}

}  // namespace corvela
