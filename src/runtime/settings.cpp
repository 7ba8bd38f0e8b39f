#include "runtime/settings.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <tuple>

#include "support/file_system.hpp"
#include "support/json.hpp"

namespace corvela::runtime {
namespace {

constexpr const char* FILE_NAME = "settings.json";
constexpr std::uint32_t DEFAULT_RAM_MB = 4096;

struct Settings {
    std::uint32_t ram_mb = DEFAULT_RAM_MB;
};

Result<Settings> read_settings(const Path& root) {
    const std::string text = TRY(read_file(root / FILE_NAME));
    const Json record = TRY(parse_record(text, {"ramMb"}));
    const std::uint64_t ram_mb = as_unsigned(member(record, "ramMb")).value_or(0);
    TRY(check_ram(ram_mb));
    return Settings{static_cast<std::uint32_t>(ram_mb)};
}

/// Two saves at the same time must not write into one file.
std::string temporary_name() {
    static std::atomic<std::uint64_t> threads;
    thread_local const std::uint64_t thread_number = ++threads;
    return fmt::format("settings-{}-ThreadId({}).tmp", getpid(), thread_number);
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
    TRY(create_folders(root));
    const Path temporary = root / temporary_name();
    TRY(write_file(temporary, pretty_json(JsonRecord{{"ramMb", ram_mb}})));
    auto renamed = rename_path(temporary, root / FILE_NAME);
    if (!renamed) std::ignore = remove_file(temporary);
    return renamed;
}

}  // namespace corvela::runtime
