/*
 * Decides by text alone, without looking at the disk, whether a link between two Java licence
 * texts is acceptable, and which file it stands for. Link and target are each split into a module
 * and a file. The link passes only when both modules have plain names and both files share one
 * listed name.
 */
#include "olvarin/java_licences.hpp"

#include <algorithm>
#include <array>

#include "support/text.hpp"

namespace corvela::installer::olvarin {
namespace {

constexpr std::string_view LEGAL_FOLDER = "jre.bundle/Contents/Home/legal/";
constexpr std::string_view UP = "../";
constexpr std::array<std::string_view, 4> LICENCE_FILES{"LICENSE", "ADDITIONAL_LICENSE_INFO", "ASSEMBLY_EXCEPTION",
                                                        "cldr.md"};

struct LicencePath {
    std::string_view module;
    std::string_view file;
};

std::optional<LicencePath> split_module(std::string_view path) {
    // The first slash splits, so a deeper path leaves a slash in `file`, and that matches no
    // listed name.
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return LicencePath{path.substr(0, slash), path.substr(slash + 1)};
}

// The dot is allowed inside a name such as "java.base", so "." and ".." need a test of their own.
bool is_module_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && only_alphanumerics(name, ".");
}

}  // namespace

Result<std::string> java_legal_link(std::string_view link, std::string_view target) {
    if (!link.starts_with(LEGAL_FOLDER)) return fail("Unexpected Java link outside the licences directory");
    const auto from = TRY(or_fail(split_module(link.substr(LEGAL_FOLDER.size())), "Invalid Java licence path"));
    if (!target.starts_with(UP)) return fail("Invalid Java licence link");
    target.remove_prefix(UP.size());
    const auto to = TRY(or_fail(split_module(target), "Invalid Java licence target"));

    const bool known_file = std::ranges::find(LICENCE_FILES, from.file) != LICENCE_FILES.end();
    if (!is_module_name(from.module) || !is_module_name(to.module) || from.file != to.file || !known_file)
        return fail("Unrecognized Java licence link");
    // `target` has lost its "../" by now. A link at legal/java.xml/LICENSE with the target
    // "../java.base/LICENSE" gives legal/java.base/LICENSE, below the same Java home.
    return std::string{LEGAL_FOLDER}.append(target);
}

}  // namespace corvela::installer::olvarin
