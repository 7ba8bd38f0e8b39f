/*
 * Converts between manifest JSON and ModManifest in both directions. Reading goes record by
 * record: the keys are checked against a fixed list, then each field is fetched with a type test,
 * and the first failure ends the whole parse. Writing uses the same key names, because a receipt
 * is later read back through the same strict rules.
 */
#include "installer/modpack/manifest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "support/json.hpp"

namespace corvela::installer {
namespace {

// Catches surplus keys only. A missing one is found later, when `field` asks for it.
Result<> require_record(const Json& value, std::initializer_list<std::string_view> fields) {
    if (!value.is_object()) return fail("JSON is not an object");
    for (const auto& field : value.items())
        if (std::ranges::find(fields, field.key()) == fields.end())
            return fail(fmt::format("JSON has the unknown key `{}`", field.key()));
    return {};
}

using TypeTest = bool (Json::*)() const noexcept;

// `has_type` is one of Json's own tests, such as &Json::is_string. The pointer answered leads into
// `record` and must not outlive it.
Result<const Json*> field(const Json& record, std::string_view key, TypeTest has_type) {
    const Json* value = find_member(record, {key});
    if (value == nullptr) return fail(fmt::format("JSON lacks the key `{}`", key));
    if (!(value->*has_type)()) return fail(fmt::format("JSON has a value of the wrong type at `{}`", key));
    return value;
}

Result<std::string> text_field(const Json& record, std::string_view key) {
    return TRY(field(record, key, &Json::is_string))->get<std::string>();
}

Result<std::optional<std::string>> optional_text_field(const Json& record, std::string_view key) {
    // A null means that there is no digest, while a value of another type, such as a number, still
    // fails in text_field.
    if (member(record, key).is_null()) return std::nullopt;
    return TRY(text_field(record, key));
}

Result<ModEntry> read_entry(const Json& record) {
    TRY(require_record(record, {"filename", "url", "sha512", "sha256", "size"}));
    ModEntry entry;
    entry.filename = TRY(text_field(record, "filename"));
    entry.url = TRY(text_field(record, "url"));
    entry.sha512 = TRY(optional_text_field(record, "sha512"));
    entry.sha256 = TRY(optional_text_field(record, "sha256"));
    // The unsigned test refuses -1 and 1.5, which the conversion to an unsigned integer would
    // otherwise change silently.
    entry.size = TRY(field(record, "size", &Json::is_number_unsigned))->get<std::uint64_t>();
    return entry;
}

// These keys must stay the ones that read_entry accepts. A key added here alone would make every
// new receipt unreadable.
JsonRecord entry_record(const ModEntry& entry) {
    return {
        {"filename", entry.filename},      {"url", entry.url},   {"sha512", or_null(entry.sha512)},
        {"sha256", or_null(entry.sha256)}, {"size", entry.size},
    };
}

}  // namespace

Result<ModManifest> parse_mod_manifest(std::string_view text) {
    // Repeats are refused while parsing, since the finished object could no longer show that a key
    // such as "size" came twice with different values.
    const Json record = TRY(parse_json_without_repeats(text));
    TRY(require_record(record, {"version", "minecraftVersion", "fabricVersion", "testOnly", "files"}));
    ModManifest manifest;
    manifest.version = TRY(text_field(record, "version"));
    manifest.minecraft_version = TRY(text_field(record, "minecraftVersion"));
    manifest.fabric_version = TRY(text_field(record, "fabricVersion"));
    manifest.test_only = TRY(field(record, "testOnly", &Json::is_boolean))->get<bool>();
    const Json* files = TRY(field(record, "files", &Json::is_array));
    // An empty list passes here, and so do odd names and addresses: this step settles form and
    // types, not content.
    for (const Json& file : *files) manifest.files.push_back(TRY(read_entry(file)));
    return manifest;
}

std::string receipt_text(const ModManifest& manifest) {
    // Starts as an array, so that a pack without mods is written as []. A default value would be
    // null, which the array test refuses on reading.
    JsonRecord files = JsonRecord::array();
    for (const ModEntry& entry : manifest.files) files.push_back(entry_record(entry));
    return pretty_json(JsonRecord{
        {"version", manifest.version},
        {"minecraftVersion", manifest.minecraft_version},
        {"fabricVersion", manifest.fabric_version},
        {"testOnly", manifest.test_only},
        {"files", std::move(files)},
    });
}

}  // namespace corvela::installer
