#include "shell/capability.hpp"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

#include "shell/app_data.hpp"
#include "support/json.hpp"
#include "support/text.hpp"

namespace corvela {

namespace embedded {
extern const std::string_view capability_json;
}

namespace shell {
namespace {

/// Resolves as much of the path as exists.
std::optional<Path> resolve(Path path) {
    if (!path.is_absolute() || path.native().contains('\0')) return std::nullopt;
    // The first pass turns "missing/../link" into "link", and only the second one follows that.
    for (int pass = 0; pass < 2; ++pass) {
        std::error_code error;
        path = std::filesystem::weakly_canonical(path, error);
        if (error) return std::nullopt;
    }
    return path.has_filename() ? path : path.parent_path();
}

std::string literal_pattern(const Path& path) {
    std::string pattern;
    for (const char c : path.native()) {
        if (std::string_view{"\\*?["}.contains(c)) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

bool matches(std::string_view pattern, const Path& app_data, const Path& target) {
    const std::string expanded = ascii_lower(replace_all(pattern, "$APPDATA", literal_pattern(app_data)));
    return fnmatch(expanded.c_str(), ascii_lower(target.native()).c_str(), FNM_PATHNAME | FNM_PERIOD) == 0;
}

}  // namespace

Result<Path> Scope::admit_path(const Path& path) const {
    const auto app_data = resolve(TRY(app_data_folder()));
    const auto target = resolve(path);
    if (app_data && target)
        for (const std::string& pattern : allowed_)
            if (matches(pattern, *app_data, *target)) return *target;
    return fail(fmt::format("This path is not allowed: {}", path.string()));
}

Result<> Scope::admit_address(std::string_view address) const {
    if (std::ranges::find(allowed_, address) != allowed_.end()) return {};
    return fail(fmt::format("This address is not allowed: {}", address));
}

Capability capability_of(std::string_view window_label) {
    const Json document = Json::parse(embedded::capability_json);
    Capability granted;
    if (as_text(document.at("window")) != window_label) return granted;
    for (const auto& operation : document.at("operations").items())
        granted.emplace(operation.key(), Scope{operation.value().get<std::vector<std::string>>()});
    return granted;
}

}  // namespace shell
}  // namespace corvela
