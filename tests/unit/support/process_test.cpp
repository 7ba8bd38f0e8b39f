/*
 * Runs real programs to check the output, exit code and inherited state that run_process gives,
 * and the lifetime of a Child.
 */
#include "support/process.hpp"

#include <fcntl.h>
#include <fmt/format.h>

#include <csignal>

#include "helpers/temp_folder.hpp"

namespace corvela {
namespace {

Command shell(const std::string& script) {
    return {.program = "/bin/sh", .arguments = {"-c", script}};
}

TEST(Process, CollectsBothOutputsHoweverMuchIsWritten) {
    // This is more than a pipe holds, so reading one output to its end before the other would
    // block both sides. Only the first MiB of it is kept.
    const auto ran = must(run_process(shell("head -c 3000000 /dev/zero >&2; echo done; exit 7")));
    EXPECT_EQ(ran.status.code, 7);
    EXPECT_EQ(ran.output, "done\n");
    EXPECT_EQ(ran.error.size(), 1024U * 1024U);
}

TEST(Process, HandsOverNeitherDescriptorsNorIgnoredSignals) {
    // F_DUPFD makes a copy without the close-on-exec flag, which a plain fork and exec would pass
    // on.
    const File inheritable{fcntl(must(File::open("/dev/null")).descriptor(), F_DUPFD, 40)};
    EXPECT_EQ(must(run_process(shell(fmt::format("test -e /dev/fd/{}", inheritable.descriptor())))).status.code, 1);
    // An ignored signal stays ignored across exec, and the shell would then exit with a code.
    EXPECT_EQ(must(run_process(shell("kill -PIPE $$"))).status.code, std::nullopt);
}

TEST(Process, AMissingProgramIsAFailure) {
    EXPECT_THAT(run_process({.program = "/no/such/program"}), FailsWith("No such file or directory"));
}

TEST(Process, ARunningChildGoesWithItsOwner) {
    // The Child is a temporary, so it is stopped and reaped by the end of this statement.
    const pid_t pid = must(Child::spawn({.program = "sleep", .arguments = {"600"}})).pid();
    EXPECT_EQ(kill(pid, 0), -1);  // a zombie would still answer
}

}  // namespace
}  // namespace corvela
