#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "support/file.hpp"
#include "support/pending_file.hpp"

namespace corvela {

/// Flushes finished files on a few threads at once, so that whoever writes them need not wait for each flush, and
/// gives pending files their names in the order in which they were handed over, each only after its own flush.
/// Flushes that run side by side share the file system's journal commits, which one after another do not.
///
/// Once a flush or a rename fails, nothing more is named or taken, and every call answers that failure: of files that
/// fail side by side, the one handed over first. Files that never got their names are removed when the pool ends.
class FlushPool {
public:
    /// Runs on the pool's namer. A throw counts as a failure of the pool. It may ask `holds` and `has_failed`; any
    /// call that hands over or waits fails there at once, since the namer would wait for itself.
    using Done = std::function<void()>;

    static constexpr std::size_t FLUSHERS = 12;
    /// Bounds the open files and the bytes that wait for the disk.
    static constexpr std::size_t MAX_PENDING = 48;

    static Result<FlushPool> start(std::size_t flushers = FLUSHERS, std::size_t max_pending = MAX_PENDING);

    FlushPool(FlushPool&& other) noexcept;
    FlushPool& operator=(FlushPool&&) = delete;
    /// Waits for the flushes under way, and drops what has not been named.
    ~FlushPool();

    /// Flushes `file`, then gives it its name once everything handed over before it has one. `done` runs after the
    /// rename. Waits while the pool is full. Should this file fail, its failure reads `failure_prefix` and the
    /// system's text.
    Result<> rename_after_flush(PendingFile file, Done done = {}, std::string failure_prefix = {});
    /// Flushes `file`, which has its name already, and closes it.
    Result<> flush(File file, Done done = {});
    /// Runs `done` once everything handed over so far is in place.
    Result<> then(Done done);

    /// Whether a file for `target` waits for its name here.
    bool holds(const Path& target) const;
    /// Whether a file has failed, so that every further call answers that failure.
    bool has_failed() const;

    /// Waits until everything handed over is flushed and named.
    Result<> drain();
    /// `drain`, then `outcome`: the failure of a file that was handed over earlier comes first.
    Result<> finish(Result<> outcome);

private:
    struct State;

    explicit FlushPool(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace corvela
