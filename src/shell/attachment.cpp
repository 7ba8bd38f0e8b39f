#include "shell/attachment.hpp"

#include <fmt/format.h>

#include <tuple>

#include "support/encoding.hpp"
#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::shell {
namespace {

constexpr std::string_view UNREADABLE = "The attachment is damaged";
// Together with a number these stay within the 255 bytes that a file name may have.
constexpr std::size_t MAX_STEM = 200;
constexpr std::size_t MAX_EXTENSION = 32;

Result<std::string> content_of(std::string_view address) {
    const std::size_t comma = address.find(',');
    const std::string header = ascii_lower(address.substr(0, comma));
    if (comma == std::string_view::npos || !header.starts_with("data:")) return fail(UNREADABLE);

    std::string content = percent_decode(address.substr(comma + 1));
    if (!trim(header).ends_with(";base64")) return content;
    std::erase_if(content, [](char c) { return WHITE_SPACE.contains(c); });
    return or_fail(from_base64(content), UNREADABLE);
}

/// Never hidden, and never "." or "..".
Path plain_name(std::string_view name) {
    std::string last{name.substr(name.find_last_of("/\\") + 1)};
    std::erase_if(last, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    const std::string_view visible = trim(last, ". ");
    return visible.empty() ? "attachment" : visible;
}

std::string cut_to(const Path& part, std::size_t size) {
    return lossy_utf8(part.native().substr(0, size));
}

Path numbered(const Path& name, int number) {
    const std::string mark = number == 0 ? "" : fmt::format(" ({})", number);
    return cut_to(name.stem(), MAX_STEM) + mark + cut_to(name.extension(), MAX_EXTENSION);
}

bool is_taken(const Path& path) {
    return inspect(path).value_or(Entry{}).kind != EntryKind::Missing;
}

Result<Path> fill(const Path& path, const File& file, std::string_view content) {
    const auto written = file.write(content);
    if (written) return path;
    std::ignore = remove_file(path);
    return fail(written.error());
}

}  // namespace

Result<Path> save_attachment(const Path& folder, std::string_view name, std::string_view address) {
    const std::string content = TRY(content_of(address));
    const Path wanted = plain_name(name);
    TRY(create_folders(folder));
    for (int number = 0;; ++number) {
        const Path path = folder / numbered(wanted, number);
        const auto file = File::create_new(path);
        if (file) return fill(path, *file, content);
        if (!is_taken(path)) return fail(file.error());
    }
}

}  // namespace corvela::shell
