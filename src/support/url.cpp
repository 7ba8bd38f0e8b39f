/*
 * Takes addresses apart with libcurl's URL parser and gathers the parts into a Url. Both entry
 * points go through resolve, which reads the same references twice: normalised for the values it
 * reports, and with the path as written only to look for dot segments. A failed reading ends in an
 * error that carries curl's explanation. Whether a scheme, host or port is acceptable is left to
 * the caller.
 */
#include "support/url.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <initializer_list>

#include "support/handle.hpp"
#include "support/text.hpp"

namespace corvela {
namespace {

// Any curl failure gives an empty optional, including that for a part the address lacks.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) return std::nullopt;
    // Curl allocates the text and leaves the freeing to its caller. The result is copied from it
    // before this owner goes out of scope.
    const Handle<char, curl_free> owner{text};
    return text;
}

using UrlHandle = Handle<CURLU, curl_url_cleanup>;

/// Applies each reference to the one before it.
Result<UrlHandle> parsed(std::initializer_list<std::string_view> references, unsigned flags) {
    UrlHandle url{curl_url()};
    for (const std::string_view reference : references) {
        // c_str() would end at an embedded NUL, and a shorter address than the given one would be
        // parsed.
        const CURLUcode code = reference.contains('\0')
                                   ? CURLUE_MALFORMED_INPUT
                                   : curl_url_set(url.get(), CURLUPART_URL, std::string{reference}.c_str(),
                                                  CURLU_NON_SUPPORT_SCHEME | flags);
        if (code != CURLUE_OK) return fail(std::string{"Invalid address: "} + curl_url_strerror(code));
    }
    return url;
}

// Only whole segments count: "/a/../b" splits into "", "a", ".." and "b" and has one, "/a..b" has
// none.
bool has_dot_segment(std::string_view path) {
    const auto segments = split(path, '/');
    return std::ranges::any_of(segments, [](std::string_view segment) { return segment == "." || segment == ".."; });
}

// Needs at least one reference, since the last is also read by itself.
Result<Url> resolve(std::initializer_list<std::string_view> references) {
    const UrlHandle handle = TRY(parsed(references, 0));
    CURLU* url = handle.get();
    // The parser removes dot segments, so the path as written takes a second reading.
    const UrlHandle as_written = TRY(parsed(references, CURLU_PATH_AS_IS));
    // The library forgets an empty query or fragment.
    const std::string_view last = *std::rbegin(references);
    // A "?" counts only ahead of the first "#": "/a#b?c" has a fragment but no query.
    return Url{
        .text = part(url, CURLUPART_URL).value_or(""),
        .scheme = part(url, CURLUPART_SCHEME).value_or(""),
        .host = ascii_lower(part(url, CURLUPART_HOST).value_or("")),
        .port = parse_unsigned(part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("")),
        .path = part(url, CURLUPART_PATH).value_or(""),
        .has_dot_segments = has_dot_segment(part(as_written.get(), CURLUPART_PATH).value_or("")),
        .has_credentials = !part(url, CURLUPART_USER).value_or("").empty() || part(url, CURLUPART_PASSWORD),
        .has_query = part(url, CURLUPART_QUERY) || last.substr(0, last.find('#')).contains('?'),
        .has_fragment = last.contains('#'),
    };
}

}  // namespace

Result<Url> Url::parse(std::string_view text) {
    return resolve({text});
}

// Starts from `text` alone, so a change to another field has no effect here.
Result<Url> Url::join(std::string_view reference) const {
    return resolve({text, reference});
}

}  // namespace corvela
