/*
 * Plants the leftovers of two interrupted updates beside another application, then checks which of
 * them survive the making of a new work folder.
 */
#include "shell/updater/work_folder.hpp"

#include "helpers/temp_folder.hpp"

namespace corvela::updater {
namespace {

using testing::UnorderedElementsAre;

TEST(WorkFolder, ClearsWhatAKilledUpdateLeftButABundleSetAside) {
    const TempFolder applications;
    applications.write(".corvela-update-1-2/Hub.app/Contents/MacOS/hub", "a new bundle, half unpacked");
    // A folder that holds "old" must stay, because deleting it would lose the user's application.
    applications.write(".corvela-update-3-4/old/Contents/MacOS/hub", "the only copy of the old bundle");
    applications.write("Other.app/Contents/MacOS/other", "another application");

    const WorkFolder work = must(WorkFolder::inside(applications.path()));

    // The new work folder is listed too, and its name is asked for instead of assumed.
    EXPECT_THAT(list_folder(applications.path()),
                Gives(UnorderedElementsAre(".corvela-update-3-4", "Other.app", work.path().filename().string())));
    EXPECT_EQ(applications.read(".corvela-update-3-4/old/Contents/MacOS/hub"), "the only copy of the old bundle");
}

}  // namespace
}  // namespace corvela::updater
