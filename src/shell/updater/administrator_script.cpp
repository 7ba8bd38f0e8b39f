#include "shell/updater/administrator_script.hpp"

#include <fmt/format.h>

#include "support/text.hpp"

namespace corvela::updater {
namespace {

// Any process of the user may change the archive where it lies, so root works only on its own copy, once that has the
// digest of what verified. Unpacked without the archive's owners or special bits, the files belong to root and nobody
// else may write them. No system tool swaps two folders in one step. So the new bundle is complete and on the disk
// before the first of two renames, the command outlives the hub and ignores its signals, and a failure between the two
// puts the old one back.
constexpr std::string_view REPLACE = R"(set -e
PATH=/usr/bin:/bin
umask 022
trap '' HUP INT TERM
mkdir -m 700 "$work"
trap '[ -e "$bundle" ] || mv "$work/old" "$bundle"; [ ! -e "$bundle" ] || rm -rf "$work"' EXIT
cp "$archive" "$work/archive"
set -- $(shasum -a 256 < "$work/archive")
[ "$1" = "$digest" ]
mkdir "$work/new"
tar --no-same-owner --no-same-permissions -xzf "$work/archive" -C "$work/new"
[ -d "$work/new/$name" ]
[ ! -L "$work/new/$name" ]
sync
mv "$bundle" "$work/old"
mv "$work/new/$name" "$bundle"
sync)";

std::string shell_word(std::string_view text) {
    return fmt::format("'{}'", replace_all(text, "'", R"('\'')"));
}

std::string apple_script_text(std::string_view text) {
    std::string escaped = replace_all(text, "\\", R"(\\)");
    escaped = replace_all(escaped, "\"", R"(\")");
    escaped = replace_all(escaped, "\n", R"(\n)");
    escaped = replace_all(escaped, "\r", R"(\r)");
    return fmt::format("\"{}\"", escaped);
}

}  // namespace

std::string replacement_command(const RootReplacement& replacement) {
    return fmt::format("archive={} digest={} name={} bundle={} work={}\n{}", shell_word(replacement.archive.string()),
                       shell_word(replacement.sha256), shell_word(replacement.name),
                       shell_word(replacement.bundle.string()), shell_word(replacement.work.string()), REPLACE);
}

std::string administrator_script(std::string_view command, std::string_view prompt) {
    return fmt::format("do shell script {} with prompt {} with administrator privileges", apple_script_text(command),
                       apple_script_text(prompt));
}

}  // namespace corvela::updater
