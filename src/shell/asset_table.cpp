#include "shell/asset_table.hpp"

#include <brotli/decode.h>

#include <array>

#include "support/encoding.hpp"
#include "support/handle.hpp"
#include "support/text.hpp"

namespace corvela::shell {
namespace {

constexpr std::string_view DAMAGED = "The embedded page is damaged";

constexpr std::array<std::pair<std::string_view, const char*>, 4> CONTENT_TYPES{{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".css", "text/css"},
    {".svg", "image/svg+xml"},
}};

const char* content_type(std::string_view key) {
    for (const auto& [extension, type] : CONTENT_TYPES)
        if (key.ends_with(extension)) return type;
    return "application/octet-stream";
}

Result<std::string_view> take_line(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return fail(DAMAGED);
    return std::exchange(rest, rest.substr(end + 1)).substr(0, end);
}

std::optional<std::string> unpack(std::string_view stream) {
    const Handle<BrotliDecoderState, BrotliDecoderDestroyInstance> decoder{
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)};
    const auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
    std::size_t input_left = stream.size();
    std::string bytes;
    BrotliDecoderResult state = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::size_t no_room = 0;  // the output is taken from the decoder's own buffer
        state = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &no_room, nullptr, nullptr);
        std::size_t size = 0;
        const std::uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
        bytes.append(reinterpret_cast<const char*>(output), size);
    }
    if (state != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
    return bytes;
}

std::string key_of(std::string_view request_path) {
    if (request_path.ends_with('/')) request_path.remove_suffix(1);
    const std::string path = lossy_utf8(percent_decode(request_path));
    return path.starts_with('/') ? path : '/' + path;
}

}  // namespace

Result<AssetTable> AssetTable::read(std::string_view pack) {
    AssetTable table;
    while (!pack.empty()) {
        const std::string_view key = TRY(take_line(pack));
        const auto size = parse_unsigned(TRY(take_line(pack)));
        if (!size || *size > pack.size()) return fail(DAMAGED);
        table.streams_.emplace(key, pack.substr(0, *size));
        pack.remove_prefix(*size);
    }
    return table;
}

std::optional<platform::WebFile> AssetTable::serve(std::string_view request_path) const {
    const std::string asked = key_of(request_path);
    for (const std::string& key : {asked, asked + ".html", asked + "/index.html", std::string{"/index.html"}})
        if (auto bytes = lookup(key)) return platform::WebFile{*std::move(bytes), content_type(key)};
    return std::nullopt;
}

std::optional<std::string> AssetTable::lookup(std::string_view key) const {
    const auto found = streams_.find(key);
    return found != streams_.end() ? unpack(found->second) : std::nullopt;
}

}  // namespace corvela::shell
