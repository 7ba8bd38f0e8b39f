#pragma once

#include <cstdint>

#include "support/file.hpp"

namespace corvela {

/// How far a file is flushed before it takes its name.
enum class Flush : std::uint8_t {
    /// Its bytes reach the disk before its name does.
    BeforeRename,
    /// It reaches the medium with everything flushed before it, and so does its name: the point where a set of files
    /// is committed.
    ToMedium,
};

/// A file that is written under a temporary name, and removed unless it is committed. Its target is never seen half
/// written.
class PendingFile {
public:
    /// Creates "<prefix><pid>-<nanos>" in the target's folder, which is made if it is missing.
    static Result<PendingFile> beside(const Path& target, std::string_view prefix);

    PendingFile(PendingFile&& other) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;
    ~PendingFile();

    Result<> write(std::string_view bytes) const { return file_.write(bytes); }
    /// Flushes the file and gives it the target's name.
    Result<> commit(Flush flush = Flush::BeforeRename);

    /// The two halves of `commit`, for a writer that flushes on another thread.
    Result<> sync() const { return file_.sync(); }
    Result<> rename_into_place();

    const Path& target() const { return target_; }

private:
    PendingFile(File file, Path temporary, Path target);

    File file_;
    Path temporary_;
    Path target_;
};

}  // namespace corvela
