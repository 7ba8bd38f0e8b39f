#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/file.hpp"

namespace corvela {

struct Command {
    /// A bare name is looked up in `PATH`.
    Path program;
    std::vector<std::string> arguments{};
    /// "NAME=value" entries; without them the child gets the hub's own.
    std::optional<std::vector<std::string>> environment{};
    std::optional<Path> working_folder{};
};

/// The only descriptors that a child gets. One that is not given is the null device.
struct Streams {
    const File* input = nullptr;
    const File* output = nullptr;
    const File* error = nullptr;
};

struct ExitStatus {
    /// Absent when a signal ended the process.
    std::optional<int> code;

    bool success() const { return code == 0; }
};

/// A child process. One that still runs when its owner goes is killed and reaped.
class Child {
public:
    static Result<Child> spawn(const Command& command, const Streams& streams = {});

    Child(Child&& other) noexcept;
    Child& operator=(Child&&) = delete;
    ~Child();

    pid_t pid() const { return pid_; }
    /// Nothing while the process runs.
    Result<std::optional<ExitStatus>> try_wait();
    Result<ExitStatus> wait();
    /// Sends SIGKILL, unless the process has been reaped.
    Result<> kill();

private:
    explicit Child(pid_t pid) : pid_{pid} {}
    Result<std::optional<ExitStatus>> reap(int options);

    pid_t pid_;
    std::optional<ExitStatus> status_;
};

struct ProcessOutput {
    ExitStatus status;
    std::string output;
    std::string error;
};

/// Runs a command to its end without input, and collects the first MiB of both of its outputs.
Result<ProcessOutput> run_process(const Command& command);

/// A null-terminated view of `texts`, which the system promises not to change.
std::vector<char*> c_strings(const std::vector<std::string>& texts);

}  // namespace corvela
