#pragma once

#include "support/file.hpp"

namespace corvela::installer {

/// The private folder of one game start. It stays on disk afterwards, also when the start fails.
class SessionFolder {
public:
    /// Creates "logs/game-<pid>-<nanos>" below the data root, with all but the log in it.
    static Result<SessionFolder> create(const Path& root);
    explicit SessionFolder(Path path) : path_{std::move(path)} {}

    /// Where the game unpacks its native libraries.
    Path natives() const { return path_ / "natives"; }
    Path logging_configuration() const { return path_ / "console-log4j.xml"; }
    Path log() const { return path_ / "minecraft.log"; }

private:
    Path path_;
};

}  // namespace corvela::installer
