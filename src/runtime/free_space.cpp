/*
 * Asks `df` about the nearest folder that exists and reads the fourth field of the report's last
 * row. A failure on the way gives nothing, never zero.
 */
#include "runtime/free_space.hpp"

#include <limits>

#include "support/environment.hpp"
#include "support/file_system.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::runtime {
namespace {

constexpr std::size_t AVAILABLE_FIELD = 3;

// With only /a present, /a/b/c leads to /a/b and then /a. The filesystem root is its own parent,
// so the walk must stop there.
std::optional<Path> nearest_folder(Path path) {
    while (!is_folder(path)) {
        if (!path.has_relative_path()) return std::nullopt;
        path = path.parent_path();
    }
    return path;
}

}  // namespace

std::optional<std::uint64_t> free_bytes(const Path& path) {
    const auto folder = nearest_folder(path);
    if (!folder) return std::nullopt;
    const auto df = run_process({"/bin/df", {"-Pk", folder->string()}, environment_with("LC_ALL", "C")});
    if (!df || !df->status.success()) return std::nullopt;
    return available_in_report(df->output);
}

std::optional<std::uint64_t> available_in_report(std::string_view report) {
    const auto rows = lines(report);
    if (rows.empty()) return std::nullopt;
    const auto fields = words(rows.back());
    if (fields.size() <= AVAILABLE_FIELD) return std::nullopt;
    const auto blocks = parse_unsigned(fields[AVAILABLE_FIELD]);
    // Keeps the product from wrapping round. A field of 100 gives 102400 bytes.
    if (!blocks || *blocks > std::numeric_limits<std::uint64_t>::max() / KIB) return std::nullopt;
    return *blocks * KIB;
}

}  // namespace corvela::runtime
