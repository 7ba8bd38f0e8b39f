#include "stdio_frontend.hpp"

#include <poll.h>

#include <array>
#include <tuple>

#include "shell/bridge.hpp"
#include "support/units.hpp"

namespace corvela::sandbox {
namespace {

/// How long an exit waits for calls in flight: enough for `echo CALL | corvela-sandbox` to get a quick answer, and
/// never enough for an install.
constexpr Milliseconds GRACE{1500};

bool becomes_readable(const File& file, Instant deadline) {
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - now()).count();
    pollfd watched{file.descriptor(), POLLIN, 0};
    return left > 0 && poll(&watched, 1, static_cast<int>(left)) > 0;
}

}  // namespace

Failure StdioFrontend::run(const shell::Context& /*context*/, shell::Bridge& bridge, std::function<void()> exit) {
    exit_requests_ = TRY(Pipe::open());
    bridge_ = &bridge;
    while (wait_for_input() && take_input(PIECE_SIZE)) {
    }

    const Instant deadline = now() + GRACE;
    finish_begun_line(deadline);
    std::unique_lock lock{mutex_};
    answered_.wait_until(lock, deadline, [this] { return unanswered_ == 0; });
    exit();  // with the lock held, so that no answer is cut short
    std::unreachable();
}

void StdioFrontend::request_exit() {
    std::ignore = exit_requests_.writer.write("x");
}

bool StdioFrontend::wait_for_input() const {
    std::array<pollfd, 2> watched{{{exit_requests_.reader.descriptor(), POLLIN, 0}, {input_.descriptor(), POLLIN, 0}}};
    return uninterrupted([&] { return poll(watched.data(), watched.size(), -1); }) > 0 && watched[0].revents == 0;
}

bool StdioFrontend::take_input(std::size_t limit) {
    std::array<char, PIECE_SIZE> buffer;
    const std::string_view piece = input_.read({buffer.data(), limit}).value_or("");
    for (const char byte : piece) {
        if (byte == '\n') {
            call(std::exchange(begun_line_, {}));
        } else {
            begun_line_ += byte;
        }
    }
    if (piece.empty() && !begun_line_.empty()) call(std::exchange(begun_line_, {}));
    return !piece.empty();
}

/// After a restart the new program reads on from here, so this must be the start of a line.
void StdioFrontend::finish_begun_line(Instant deadline) {
    while (!begun_line_.empty() && becomes_readable(input_, deadline)) take_input(1);
}

void StdioFrontend::call(std::string_view line) {
    {
        const std::lock_guard lock{mutex_};
        ++unanswered_;
    }
    bridge_->receive(line, [this](const std::string& answer) { write_answer(answer); });
}

void StdioFrontend::write_answer(const std::string& answer) {
    const std::lock_guard lock{mutex_};
    std::ignore = output_.write(answer + '\n');  // nobody may be reading any more
    --unanswered_;
    answered_.notify_one();
}

}  // namespace corvela::sandbox
