#include "support/flush_pool.hpp"

#include <fmt/format.h>

#include <future>
#include <mutex>
#include <numeric>
#include <vector>

#include "helpers/temp_folder.hpp"

namespace corvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Path name_of(const TempFolder& folder, std::size_t index) {
    return folder / fmt::format("file-{:03}", index);
}

PendingFile written(const TempFolder& folder, std::size_t index) {
    auto file = must(PendingFile::beside(name_of(folder, index), ".part-"));
    must(file.write(fmt::format("bytes of {}", index)));
    return file;
}

TEST(FlushPool, NamesFilesInTheOrderHandedOverEachWithItsBytes) {
    const TempFolder folder;
    std::mutex mutex;
    std::vector<std::size_t> named;
    auto pool = must(FlushPool::start(6, 4));  // few places, so that handing over often waits
    for (std::size_t index = 0; index < 300; ++index) {
        const auto done = [&, index] {
            const std::scoped_lock lock{mutex};
            // Every file before this one has its name and its bytes by now.
            for (std::size_t earlier = named.size(); earlier <= index; ++earlier)
                EXPECT_EQ(must(read_file(name_of(folder, earlier))), fmt::format("bytes of {}", earlier));
            named.push_back(index);
        };
        must(pool.rename_after_flush(written(folder, index), done));
        if (index % 50 == 0) must(pool.then([] {}));
    }
    must(pool.drain());

    std::vector<std::size_t> expected(300);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(named, expected);
    EXPECT_EQ(must(list_folder(folder.path())).size(), 300U);  // no temporary file is left
}

TEST(FlushPool, NamesNothingAfterAFailedFlushAndRemovesWhatItHeld) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(4, 48));
    for (std::size_t index = 0; index < 10; ++index) must(pool.rename_after_flush(written(folder, index)));
    must(pool.flush(File{}));  // a descriptor that no flush accepts
    for (std::size_t index = 10; index < 20; ++index) std::ignore = pool.rename_after_flush(written(folder, index));

    EXPECT_THAT(pool.drain(), FailsWith("Bad file descriptor"));
    EXPECT_THAT(pool.then([] { ADD_FAILURE() << "ran after a failure"; }), FailsWith("Bad file descriptor"));
    for (std::size_t index = 10; index < 20; ++index) EXPECT_FALSE(path_exists(name_of(folder, index))) << index;
    std::vector<std::string> temporary;
    for (const auto& name : must(list_folder(folder.path())))
        if (name.starts_with(".part-")) temporary.push_back(name);
    EXPECT_THAT(temporary, IsEmpty());
}

TEST(FlushPool, KnowsWhatWaitsForItsNameUntilItHasIt) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(1, 48));
    std::promise<void> opened;
    must(pool.then([gate = opened.get_future().share()] { gate.wait(); }));  // holds the namer up
    must(pool.rename_after_flush(written(folder, 0)));
    EXPECT_TRUE(pool.holds(name_of(folder, 0)));
    EXPECT_FALSE(pool.holds(name_of(folder, 1)));
    opened.set_value();
    EXPECT_THAT(pool.finish(fail("a later download failed")), FailsWith("a later download failed"));
    EXPECT_FALSE(pool.holds(name_of(folder, 0)));
    EXPECT_THAT(list_folder(folder.path()), Gives(ElementsAre("file-000")));  // an earlier file still gets its name
}

TEST(FlushPool, AFailureNamesItsFile) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(2, 48));
    std::promise<void> opened;
    must(pool.then([gate = opened.get_future().share()] { gate.wait(); }));
    must(pool.rename_after_flush(written(folder, 0), {}, "file-000 · "));
    must(pool.rename_after_flush(must(PendingFile::beside(folder / "gone/file", ".part-")), {}, "gone/file · "));
    std::ignore = remove_tree(folder / "gone");  // so that its rename fails
    opened.set_value();
    EXPECT_THAT(pool.drain(), FailsWith("gone/file · No such file or directory"));
    EXPECT_TRUE(pool.has_failed());
}

}  // namespace
}  // namespace corvela
