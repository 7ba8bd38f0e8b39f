/*
 * Checks that a PendingFile leaves its target untouched until `commit`, and that two threads
 * drawing stamps at once get no duplicates.
 */
#include "support/pending_file.hpp"

#include <future>

#include "helpers/temp_folder.hpp"

namespace corvela {
namespace {

using testing::ElementsAre;

TEST(PendingFile, LeavesTheTargetAloneUntilItIsCommitted) {
    const TempFolder folder;
    const Path target = folder.write("file", "old");
    // Destroyed at the end of this statement without a commit, so it has to take its temporary
    // file with it.
    must(must(PendingFile::beside(target, ".part-")).write("abandoned"));
    EXPECT_THAT(list_folder(folder.path()), Gives(ElementsAre("file")));

    auto pending = must(PendingFile::beside(target, ".part-"));
    must(pending.write("new"));
    EXPECT_EQ(folder.read("file"), "old");
    must(pending.commit());
    EXPECT_EQ(folder.read("file"), "new");
}

TEST(PendingFile, ThreadsNeverDrawTheSameName) {
    const auto draw = [] {
        std::vector<std::string> stamps(20'000);
        std::ranges::generate(stamps, unique_stamp);
        return stamps;
    };
    auto elsewhere = std::async(std::launch::async, draw);
    std::set<std::string> distinct;
    // This thread draws while the other may still be drawing. A stamp drawn twice would leave the
    // set below 2 × 20,000.
    for (const auto& stamps : {draw(), elsewhere.get()}) distinct.insert(stamps.begin(), stamps.end());
    EXPECT_EQ(distinct.size(), 40'000U);
}

}  // namespace
}  // namespace corvela
