#include "shell/updater/administrator_script.hpp"

#include <fmt/format.h>

#include "support/text.hpp"

namespace corvela::updater {
namespace {

// No system tool swaps two folders in one step. So the copy is complete and on the disk before the first of two
// renames, the command outlives the hub and ignores its signals, and a failure between the two puts the old one back.
constexpr std::string_view REPLACE = R"(set -e
PATH=/usr/bin:/bin
umask 022
trap '' HUP INT TERM
mkdir -m 700 "$work"
trap '[ -e "$bundle" ] || mv "$work/old" "$bundle"; [ ! -e "$bundle" ] || rm -rf "$work"' EXIT
cp -RP "$replacement" "$work/new"
sync
mv "$bundle" "$work/old"
mv "$work/new" "$bundle"
sync)";

std::string shell_word(const Path& path) {
    return fmt::format("'{}'", replace_all(path.string(), "'", R"('\'')"));
}

std::string apple_script_text(std::string_view text) {
    std::string escaped = replace_all(text, "\\", R"(\\)");
    escaped = replace_all(escaped, "\"", R"(\")");
    escaped = replace_all(escaped, "\n", R"(\n)");
    escaped = replace_all(escaped, "\r", R"(\r)");
    return fmt::format("\"{}\"", escaped);
}

}  // namespace

std::string replacement_command(const Path& replacement, const Path& bundle, const Path& work) {
    return fmt::format("replacement={} bundle={} work={}\n{}", shell_word(replacement), shell_word(bundle),
                       shell_word(work), REPLACE);
}

std::string administrator_script(std::string_view command, std::string_view prompt) {
    return fmt::format("do shell script {} with prompt {} with administrator privileges", apple_script_text(command),
                       apple_script_text(prompt));
}

}  // namespace corvela::updater
