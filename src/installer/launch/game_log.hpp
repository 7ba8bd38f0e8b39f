#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "support/file.hpp"

namespace corvela::installer {

/// The game's output on disk, with the access token blanked out. Several pipes may be copied into it at once.
class GameLog {
public:
    static Result<std::shared_ptr<GameLog>> create(const Path& path, std::string access_token);
    GameLog(File file, std::string access_token);

    /// Copies line by line until the pipe ends. It reads on once the log is full, so that the game never blocks.
    void copy_from(const File& pipe);

private:
    std::string redacted(std::string_view text) const;
    std::string append_head(std::string_view unfinished_line);
    void append(std::string_view redacted_text);

    const std::string access_token_;
    std::mutex mutex_;
    File file_;
};

/// Copies the pipe into the log on a thread of its own, which ends with the pipe.
Result<> copy_output(File pipe, std::shared_ptr<GameLog> log);

}  // namespace corvela::installer
