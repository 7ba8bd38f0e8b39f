#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "installer/game/release.hpp"
#include "support/file.hpp"
#include "support/json.hpp"

namespace corvela::installer {

/// Gathers the jars below a content root, each only once it has verified.
class ClassPath {
public:
    ClassPath(Path content_root, std::string macos) : root_{std::move(content_root)}, macos_{std::move(macos)} {}

    Result<> add_fabric_libraries(const Json& profile);
    Result<> add_game_libraries(const Json& version);
    Result<> add_client(const Json& version, const GameRelease& release);

    std::uint64_t size() const { return entries_.size(); }
    std::uint64_t arm64_native_jars() const { return arm64_native_jars_; }
    /// The entries in the order in which they were added, as the JVM takes them.
    Result<std::string> joined() const;

private:
    Result<> add_fabric_library(const Json& library);
    Result<> add_game_library(const Json& library);
    void add_once(Path jar);

    Path root_;
    std::string macos_;
    std::vector<Path> entries_;
    std::uint64_t arm64_native_jars_ = 0;
};

}  // namespace corvela::installer
