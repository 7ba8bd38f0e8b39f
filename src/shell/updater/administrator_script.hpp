#pragma once

#include <string>
#include <string_view>

#include "support/file.hpp"

/// The replacement of a bundle that only an administrator may change. Paths enter the scripts as quoted data alone.
namespace corvela::updater {

/// The shell command that puts a copy of `replacement` in the place of `bundle`, by way of the new folder `work` beside
/// it. All three paths are absolute.
std::string replacement_command(const Path& replacement, const Path& bundle, const Path& work);

/// The AppleScript that asks for an administrator's password with `prompt`, and then runs `command` as root.
std::string administrator_script(std::string_view command, std::string_view prompt);

}  // namespace corvela::updater
