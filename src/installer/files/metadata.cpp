/*
 * Reads fields out of JSON metadata with an error that names what is missing, and stores and loads
 * such documents below a root. Writes go through a pending file that is committed at the end;
 * reads are capped in size before parsing.
 */
#include "installer/files/metadata.hpp"

#include <fmt/format.h>

#include "installer/files/safe_join.hpp"
#include "support/pending_file.hpp"
#include "support/regular_file.hpp"

namespace corvela::installer {

Result<std::span<const Json>> list(const Json& value, std::string_view key) {
    const Json& found = member(value, key);
    if (!found.is_array()) return fail(fmt::format("Chybí seznam: {}", key));
    // A view into `value`, not a copy, so the document must outlive the span.
    return found.get_ref<const Json::array_t&>();
}

Result<const Json*> required(const Json& value, std::initializer_list<std::string_view> keys,
                             std::string_view missing) {
    // The pointer leads into `value` as well and is never null on success.
    const Json* found = find_member(value, keys);
    if (found == nullptr) return fail(missing);
    return found;
}

Result<std::string> text(const Json& value, std::string_view key) {
    const auto found = as_text(member(value, key));
    if (!found) return fail(fmt::format("Chybí metadata: {}", key));
    return std::string{*found};
}

Result<std::uint64_t> size_of(const Json& entry, std::string_view missing) {
    return or_fail(as_unsigned(member(entry, "size")), missing);
}

Result<> write_metadata(const Path& root, std::string_view rel, std::string_view bytes, Flush flush) {
    const Path target = TRY(safe_join(root, rel));
    // `remove_leftovers` looks for this prefix, so a change here must be made there too.
    auto file = TRY(PendingFile::beside(target, ".corvela-meta-"));
    TRY(file.write(bytes));
    return file.commit(flush);
}

Result<Json> local_json(const Path& root, std::string_view rel) {
    const auto opened = open_regular_file(TRY(safe_join(root, rel)));
    if (!opened) return fail(fmt::format("{}: {}", rel, opened.error()));
    // One byte more than allowed is requested: a file of exactly the limit passes, and a longer
    // one shows itself without being read whole.
    const std::string bytes = TRY(opened->file.read_up_to(METADATA_LIMIT + 1));
    if (bytes.size() > METADATA_LIMIT) return fail(fmt::format("Příliš velká metadata: {}", rel));
    return parse_json(bytes);
}

}  // namespace corvela::installer
