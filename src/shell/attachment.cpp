#include "shell/attachment.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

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

/// Unicode's format characters (general category Cf, as of Unicode 15). They are invisible, and some reorder what
/// follows them, so that "photo<U+202E>gnp.command" reads as a picture.
constexpr auto FORMAT_CHARACTERS = std::to_array<std::pair<char32_t, char32_t>>({
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
});

bool is_hidden_character(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character <= 0x9F);
    return control || std::ranges::any_of(FORMAT_CHARACTERS, [&](const auto& range) {
               return range.first <= character && character <= range.second;
           });
}

/// The length of the sequence that `lead` begins, in text that is valid UTF-8.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    return lead < 0xF0 ? 3 : 4;
}

char32_t decoded(std::string_view sequence) {
    constexpr std::array<unsigned char, 5> LEAD_BITS{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = static_cast<unsigned char>(sequence.front()) & LEAD_BITS.at(sequence.size());
    for (const char next : sequence.substr(1)) character = (character << 6) | (static_cast<unsigned char>(next) & 0x3F);
    return character;
}

/// The text without control and format characters; everything else stays.
std::string without_hidden_characters(std::string_view text) {
    const std::string valid = lossy_utf8(text);
    std::string kept;
    for (std::size_t at = 0; at < valid.size();) {
        const std::string_view sequence =
            std::string_view{valid}.substr(at, sequence_length(static_cast<unsigned char>(valid[at])));
        if (!is_hidden_character(decoded(sequence))) kept += sequence;
        at += sequence.size();
    }
    return kept;
}

/// Never hidden, and never "." or "..".
Path plain_name(std::string_view name) {
    const std::string last = without_hidden_characters(name.substr(name.find_last_of("/\\") + 1));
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
