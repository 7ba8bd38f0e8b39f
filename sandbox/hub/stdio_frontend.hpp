#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "shell/frontend.hpp"
#include "support/clock.hpp"
#include "support/file.hpp"

namespace corvela::sandbox {

/// Takes the window's place: each input line is a call, each output line an answer, and the end of the input is the
/// window closing.
class StdioFrontend final : public shell::Frontend {
public:
    Failure run(const shell::Context& context, shell::Bridge& bridge, std::function<void()> exit) override;
    void request_exit() override;

private:
    /// False once an exit has been requested.
    bool wait_for_input() const;
    /// Reads at most `limit` bytes and makes the calls that they complete. False at the end of the input.
    bool take_input(std::size_t limit);
    void finish_begun_line(Instant deadline);
    void call(std::string_view line);
    void write_answer(const std::string& answer);

    File input_{0};
    File output_{1};
    Pipe exit_requests_;
    shell::Bridge* bridge_ = nullptr;
    std::string begun_line_;

    /// Guards the output and the count.
    std::mutex mutex_;
    std::condition_variable answered_;
    std::size_t unanswered_ = 0;
};

}  // namespace corvela::sandbox
