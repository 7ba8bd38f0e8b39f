#pragma once

#include <string>
#include <string_view>

#include "support/file.hpp"

/// The replacement of a bundle that only an administrator may change. Paths enter the scripts as quoted data alone.
namespace corvela::updater {

/// What root needs to put the verified update in the place of a bundle. All paths are absolute.
struct RootReplacement {
    /// The verified archive, where this user could still change it.
    Path archive;
    /// Of the bytes that verified, in lower-case hexadecimal.
    std::string sha256;
    /// The name of the one application in the archive.
    std::string name;
    Path bundle;
    /// A new folder beside the bundle, which root makes and nobody else may enter.
    Path work;
};

/// The shell command that copies the archive into `work`, checks the copy's digest, unpacks it there and swaps the
/// application in.
std::string replacement_command(const RootReplacement& replacement);

/// The AppleScript that asks for an administrator's password with `prompt`, and then runs `command` as root.
std::string administrator_script(std::string_view command, std::string_view prompt);

}  // namespace corvela::updater
