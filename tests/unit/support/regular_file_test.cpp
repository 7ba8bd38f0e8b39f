/*
 * Checks that read_regular_file refuses whatever is not a regular file without waiting for it,
 * follows no link in the last component, and fails with the caller's message when the file exceeds
 * the bound.
 */
#include "support/regular_file.hpp"

#include <sys/stat.h>

#include "helpers/temp_folder.hpp"

namespace corvela {
namespace {

using testing::EndsWith;

TEST(RegularFile, RefusesAtOnceWhatIsNoRegularFile) {
    const TempFolder folder;
    const Path file = folder.write("file", "bytes");
    must(os_result(mkfifo((folder / "pipe").c_str(), 0600)));  // opening it would wait for a writer
    must(create_folder(folder / "folder"));
    std::filesystem::create_symlink(file, folder / "link");
    // Opening /dev/zero succeeds at once, so the kind of file has to be checked as well.
    for (const Path& path : {folder / "pipe", folder / "folder", Path{"/dev/zero"}})
        EXPECT_THAT(read_regular_file(path, 10, "long"), FailsWith(EndsWith("is not a regular file"))) << path;
    // ELOOP is the system's answer to opening a link that must not be followed.
    EXPECT_THAT(read_regular_file(folder / "link", 10, "long"), FailsWith(os_failure(ELOOP).error()));
    EXPECT_THAT(read_regular_file(folder / "missing", 10, "long"), FailsWith(os_failure(ENOENT).error()));
}

TEST(RegularFile, ReadsUpToItsBound) {
    const TempFolder folder;
    const Path file = folder.write("file", "bytes");
    // The bound is inclusive: five bytes fit into 5, while 4 gives a failure and not the first
    // four bytes.
    EXPECT_THAT(read_regular_file(file, 5, "long"), Gives("bytes"));
    EXPECT_THAT(read_regular_file(file, 4, "long"), FailsWith("long"));
    EXPECT_THAT(read_regular_file(file, NO_LIMIT, "long"), Gives("bytes"));
}

}  // namespace
}  // namespace corvela
