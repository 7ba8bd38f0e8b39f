#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "support/result.hpp"

namespace corvela {

using Path = std::filesystem::path;

inline constexpr std::uint64_t NO_LIMIT = std::numeric_limits<std::uint64_t>::max();

/// An open descriptor, closed with its owner. No child inherits it unless it is handed over.
class File {
public:
    File() = default;
    explicit File(int descriptor) : descriptor_{descriptor} {}
    File(File&& other) noexcept : descriptor_{std::exchange(other.descriptor_, -1)} {}
    File& operator=(File&& other) noexcept;
    ~File() { close(); }

    /// Opens for reading.
    static Result<File> open(const Path& path);
    /// Opens with the `flags` of open(2).
    static Result<File> open(const Path& path, int flags, mode_t mode = 0666);
    /// Creates a file for writing. Anything at that name, a symbolic link included, is a failure.
    static Result<File> create_new(const Path& path, mode_t mode = 0666);

    /// Reads what is there, up to the buffer's size. An empty piece is the end.
    Result<std::string_view> read(std::span<char> buffer) const;
    /// Reads until the end, or until `limit` bytes have been read.
    Result<std::string> read_up_to(std::uint64_t limit) const;
    /// Writes all of `bytes`.
    Result<> write(std::string_view bytes) const;
    /// Flushes to the disk, so that the bytes come before anything written later, such as a rename. Where a set of
    /// files is committed, one `sync_to_medium` after their `sync` puts them all on the medium.
    Result<> sync() const;
    /// Flushes to the medium itself, with everything whose flush came before. It costs milliseconds on some disks.
    Result<> sync_to_medium() const;
    Result<std::uint64_t> size() const;
    /// Takes the exclusive lock of the whole file without waiting. It lasts until this descriptor closes.
    bool try_lock() const;

    int descriptor() const { return descriptor_; }
    void close();

private:
    int descriptor_ = -1;
};

struct Pipe {
    File reader;
    File writer;

    static Result<Pipe> open();
};

/// The file's bytes, cut off at `limit`.
Result<std::string> read_file(const Path& path, std::uint64_t limit = NO_LIMIT);

/// Opens a file or folder and flushes it, with all that was flushed before it, to the medium.
Result<> sync_to_medium(const Path& path);

/// Creates or truncates the file and writes it, without a flush.
Result<> write_file(const Path& path, std::string_view bytes);

/// Repeats a system call that a signal has interrupted.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result == -1 && errno == EINTR) result = call();
    return result;
}

/// The outcome of a system call that answers -1 on failure.
inline Result<> os_result(long returned) {
    if (returned == -1) return os_failure();
    return {};
}

}  // namespace corvela
