#pragma once

#include "support/file.hpp"

namespace corvela {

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
    /// Flushes the file to the disk and gives it the target's name.
    Result<> commit();

private:
    PendingFile(File file, Path temporary, Path target);

    File file_;
    Path temporary_;
    Path target_;
};

}  // namespace corvela
