/*
 * Joins in two passes: the text of all segments is judged before the disk is looked at, then the
 * root and each longer prefix are tested for being links.
 */
#include "installer/files/safe_join.hpp"

#include <algorithm>

#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the NUL in the set, which a plain C string would end at.
bool is_plain_name(std::string_view segment) {
    return !segment.empty() && segment != "." && segment != ".." &&
           segment.find_first_of("\0:\\"sv) == std::string_view::npos;
}

Result<> refuse_link(const Path& path) {
    if (is_link(path)) return fail("Symbolický odkaz v instalační cestě");
    return {};
}

}  // namespace

Result<Path> safe_join(const Path& root, std::string_view rel) {
    const auto segments = split(rel, '/');
    if (!std::ranges::all_of(segments, is_plain_name)) return fail("Nepovolená cesta");
    TRY(refuse_link(root));
    Path path = root;
    // The path grows before the test, so "a/b" tests root/a, then root/a/b.
    for (const std::string_view segment : segments) TRY(refuse_link(path /= segment));
    return path;
}

}  // namespace corvela::installer
