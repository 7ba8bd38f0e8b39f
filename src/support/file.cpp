/*
 * Wraps POSIX descriptors in an owning, move-only File and builds whole-file helpers on it. Reads,
 * writes, opens and flushes are repeated through uninterrupted when a signal cuts in. A -1 becomes
 * a failure through os_result, which depends on errno and so must follow the call directly. The
 * helpers at the end hold a local File, so the descriptor closes on success and failure alike.
 */
#include "support/file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "support/host.hpp"
#include "support/units.hpp"

namespace corvela {

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        // The source is left with -1, so its destructor closes nothing.
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

Result<File> File::open(const Path& path) {
    return open(path, O_RDONLY);
}

Result<File> File::open(const Path& path, int flags, mode_t mode) {
    const int descriptor = uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    TRY(os_result(descriptor));
    return File{descriptor};
}

Result<File> File::create_new(const Path& path, mode_t mode) {
    return open(path, O_WRONLY | O_CREAT | O_EXCL, mode);
}

Result<std::string_view> File::read(std::span<char> buffer) const {
    const auto count = uninterrupted([&] { return ::read(descriptor_, buffer.data(), buffer.size()); });
    TRY(os_result(count));
    return std::string_view{buffer.data(), static_cast<std::size_t>(count)};
}

Result<std::string> File::read_up_to(std::uint64_t limit) const {
    std::string bytes;
    std::array<char, PIECE_SIZE> buffer;
    while (bytes.size() < limit) {
        // The last read is cut to what the limit leaves, so the result never exceeds it.
        const auto wanted = std::min<std::uint64_t>(buffer.size(), limit - bytes.size());
        const std::string_view piece = TRY(read({buffer.data(), wanted}));
        if (piece.empty()) break;
        bytes += piece;
    }
    return bytes;
}

Result<> File::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto count = uninterrupted([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
        TRY(os_result(count));
        // write(2) may take only part of the bytes; the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

Result<> File::sync() const {
    return os_result(uninterrupted([&] { return host::ordered_sync(descriptor_); }));
}

Result<> File::sync_to_medium() const {
    return os_result(uninterrupted([&] { return host::full_sync(descriptor_); }));
}

Result<std::uint64_t> File::size() const {
    struct stat status{};
    TRY(os_result(fstat(descriptor_, &status)));
    return static_cast<std::uint64_t>(status.st_size);
}

bool File::try_lock() const {
    // A lock held elsewhere and any other error both answer false.
    return flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

void File::close() {
    // The member becomes -1 before the call, so a second close, or the destructor after an
    // explicit close, does nothing.
    if (descriptor_ != -1) ::close(std::exchange(descriptor_, -1));
}

Result<Pipe> Pipe::open() {
    std::array<int, 2> ends{};
    TRY(os_result(host::open_pipe(ends.data())));
    // Each end gets its own File at once, so both close with the Pipe.
    return Pipe{File{ends[0]}, File{ends[1]}};
}

Result<std::string> read_file(const Path& path, std::uint64_t limit) {
    const File file = TRY(File::open(path));
    return file.read_up_to(limit);
}

Result<> sync_to_medium(const Path& path) {
    const File file = TRY(File::open(path));
    return file.sync_to_medium();
}

Result<> write_file(const Path& path, std::string_view bytes) {
    const File file = TRY(File::open(path, O_WRONLY | O_CREAT | O_TRUNC));
    return file.write(bytes);
}

}  // namespace corvela
