#include "support/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace corvela {

Result<RegularFile> open_regular_file(const Path& path) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    File file = TRY(File::open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
    struct stat status{};
    TRY(os_result(fstat(file.descriptor(), &status)));
    if (!S_ISREG(status.st_mode)) return fail(path.string() + " is not a regular file");
    return RegularFile{std::move(file), static_cast<std::uint64_t>(status.st_size)};
}

Result<std::string> read_regular_file(const Path& path, std::uint64_t limit, std::string_view too_large) {
    const RegularFile opened = TRY(open_regular_file(path));
    // The size is checked first so that a large file is not read for nothing; the bounded read covers one that grows.
    if (opened.size > limit) return fail(too_large);
    // One byte past the limit tells a file that has grown since; without a limit there is nothing past it.
    std::string bytes = TRY(opened.file.read_up_to(limit == NO_LIMIT ? NO_LIMIT : limit + 1));
    if (bytes.size() > limit) return fail(too_large);
    return bytes;
}

}  // namespace corvela
