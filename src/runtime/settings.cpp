#include "runtime/settings.hpp"

#include "support/json.hpp"
#include "support/pending_file.hpp"
#include "support/regular_file.hpp"
#include "support/units.hpp"

namespace corvela::runtime {
namespace {

constexpr const char* FILE_NAME = "settings.json";
constexpr std::uint32_t DEFAULT_RAM_MB = 4096;
/// The record is a few bytes; anything near this size is not one.
constexpr std::uint64_t SIZE_LIMIT = 64 * KIB;

struct Settings {
    std::uint32_t ram_mb = DEFAULT_RAM_MB;
};

Result<Settings> read_settings(const Path& root) {
    const std::string text = TRY(read_regular_file(root / FILE_NAME, SIZE_LIMIT, "settings.json is too large"));
    const Json record = TRY(parse_record(text, {"ramMb"}));
    const std::uint64_t ram_mb = as_unsigned(member(record, "ramMb")).value_or(0);
    TRY(check_ram(ram_mb));
    return Settings{static_cast<std::uint32_t>(ram_mb)};
}

}  // namespace

Result<> check_ram(std::uint64_t ram_mb) {
    if (ram_mb < 1024 || ram_mb > 32768 || ram_mb % 512 != 0) return fail("RAM: 1024–32768 MiB, po 512 MiB.");
    return {};
}

std::uint32_t saved_ram(const Path& root) {
    return read_settings(root).value_or(Settings{}).ram_mb;
}

Result<> save_ram(const Path& root, std::uint32_t ram_mb) {
    // A fresh name of its own, so that nothing planted in the data root is written through.
    auto file = TRY(PendingFile::beside(root / FILE_NAME, "settings-"));
    TRY(file.write(pretty_json(JsonRecord{{"ramMb", ram_mb}})));
    return file.commit();
}

}  // namespace corvela::runtime
