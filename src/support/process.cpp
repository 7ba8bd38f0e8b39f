#include "support/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <tuple>

#include "support/host.hpp"
#include "support/units.hpp"

namespace corvela {
namespace {

constexpr std::size_t OUTPUT_LIMIT = MIB;

/// The spawn calls answer an error number rather than -1.
Result<> spawn_result(int number) {
    if (number != 0) return os_failure(number);
    return {};
}

class Spawner {
public:
    Spawner() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;
    ~Spawner() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }

    /// The hub ignores SIGPIPE, and a child would inherit that.
    Result<> restore_signals() {
        sigset_t signals;
        sigfillset(&signals);
        TRY(spawn_result(posix_spawnattr_setsigdefault(&attributes_, &signals)));
        sigemptyset(&signals);
        TRY(spawn_result(posix_spawnattr_setsigmask(&attributes_, &signals)));
        return spawn_result(posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
    }

    Result<> hand_over(const Streams& streams) {
        TRY(connect(STDIN_FILENO, streams.input));
        TRY(connect(STDOUT_FILENO, streams.output));
        TRY(connect(STDERR_FILENO, streams.error));
        return spawn_result(host::close_other_descriptors(&actions_, &attributes_));
    }

    Result<> enter(const Path& folder) {
        return spawn_result(posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str()));
    }

    Result<pid_t> start(const Command& command) {
        std::vector<std::string> command_line{command.program.string()};
        command_line.insert(command_line.end(), command.arguments.begin(), command.arguments.end());
        const auto arguments = c_strings(command_line);
        const auto variables = command.environment ? c_strings(*command.environment) : std::vector<char*>{};
        char* const* environment = command.environment ? variables.data() : host::environment();

        pid_t pid = 0;
        TRY(spawn_result(posix_spawnp(&pid, arguments[0], &actions_, &attributes_, arguments.data(), environment)));
        return pid;
    }

private:
    Result<> connect(int stream, const File* file) {
        return spawn_result(file != nullptr
                                ? posix_spawn_file_actions_adddup2(&actions_, file->descriptor(), stream)
                                : posix_spawn_file_actions_addopen(&actions_, stream, "/dev/null", O_RDWR, 0));
    }

    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
};

/// Takes what a pipe holds, and closes it at its end.
Result<> drain_once(File& pipe, std::string& collected) {
    std::array<char, PIECE_SIZE> buffer;
    const std::string_view piece = TRY(pipe.read(buffer));
    if (piece.empty()) pipe.close();
    collected += piece.substr(0, OUTPUT_LIMIT - collected.size());
    return {};
}

/// Reads both pipes side by side, so that the child never blocks on the one that is not being read.
Result<> drain(File output, File error, ProcessOutput& collected) {
    while (output.descriptor() != -1 || error.descriptor() != -1) {
        std::array<pollfd, 2> watched{{{output.descriptor(), POLLIN, 0}, {error.descriptor(), POLLIN, 0}}};
        TRY(os_result(uninterrupted([&] { return poll(watched.data(), watched.size(), -1); })));
        if (watched[0].revents != 0) TRY(drain_once(output, collected.output));
        if (watched[1].revents != 0) TRY(drain_once(error, collected.error));
    }
    return {};
}

}  // namespace

std::vector<char*> c_strings(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const auto& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

Result<Child> Child::spawn(const Command& command, const Streams& streams) {
    Spawner spawner;
    TRY(spawner.restore_signals());
    TRY(spawner.hand_over(streams));
    if (command.working_folder) TRY(spawner.enter(*command.working_folder));
    const pid_t pid = TRY(spawner.start(command));
    return Child{pid};
}

Child::Child(Child&& other) noexcept : pid_{other.pid_}, status_{std::exchange(other.status_, ExitStatus{})} {}

Child::~Child() {
    std::ignore = kill();
    std::ignore = wait();
}

Result<std::optional<ExitStatus>> Child::try_wait() {
    return reap(WNOHANG);
}

Result<ExitStatus> Child::wait() {
    return TRY(reap(0)).value_or(ExitStatus{});
}

Result<> Child::kill() {
    if (status_) return {};
    return os_result(::kill(pid_, SIGKILL));
}

Result<std::optional<ExitStatus>> Child::reap(int options) {
    if (status_) return status_;
    int status = 0;
    const pid_t reaped = uninterrupted([&] { return waitpid(pid_, &status, options); });
    TRY(os_result(reaped));
    if (reaped != 0) status_ = WIFEXITED(status) ? ExitStatus{WEXITSTATUS(status)} : ExitStatus{};
    return status_;
}

Result<ProcessOutput> run_process(const Command& command) {
    Pipe output = TRY(Pipe::open());
    Pipe error = TRY(Pipe::open());
    Child child = TRY(Child::spawn(command, {.output = &output.writer, .error = &error.writer}));
    output.writer.close();
    error.writer.close();

    ProcessOutput collected;
    TRY(drain(std::move(output.reader), std::move(error.reader), collected));
    collected.status = TRY(child.wait());
    return collected;
}

}  // namespace corvela
