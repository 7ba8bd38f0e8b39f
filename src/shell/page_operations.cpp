#include "shell/page_operations.hpp"

#include <array>

#include "platform/desktop.hpp"
#include "shell/app_data.hpp"
#include "support/encoding.hpp"
#include "support/file_system.hpp"
#include "support/regular_file.hpp"

namespace corvela::shell {
namespace {

Result<Path> base_folder(const Arguments& args) {
    if (TRY(args.text("base")) != "appData") return args.invalid("base", "\"appData\"");
    return app_data_folder();
}

Result<Path> admitted_target(const Arguments& args, const Scope& scope) {
    const Path path = TRY(args.text("path"));
    if (!TRY(args.optional_text("base"))) return scope.admit_path(path);
    return scope.admit_path(TRY(base_folder(args)) / path);
}

Result<Entry> existing_entry(const Path& path) {
    const Entry entry = TRY(inspect(path));
    if (entry.kind == EntryKind::Missing) return os_failure(ENOENT);
    return entry;
}

Answer create_folder_operation(const Arguments& args, const Scope& scope) {
    const bool recursive = TRY(args.optional_flag("recursive"));
    const Path folder = TRY(admitted_target(args, scope));
    return answer(recursive ? create_folders(folder) : create_folder(folder));
}

Answer list_folder_operation(const Arguments& args, const Scope& scope) {
    const Path folder = TRY(admitted_target(args, scope));
    const auto names = TRY(list_folder(folder));
    JsonRecord entries = JsonRecord::array();
    for (const std::string& name : names) {
        const EntryKind kind = inspect(folder / name).value_or(Entry{}).kind;
        entries.push_back({
            {"name", name},
            {"isFile", kind == EntryKind::File},
            {"isDirectory", kind == EntryKind::Folder},
            {"isSymlink", kind == EntryKind::Link},
        });
    }
    return entries;
}

Answer read_file_operation(const Arguments& args, const Scope& scope) {
    const Path file = TRY(admitted_target(args, scope));
    if (TRY(existing_entry(file)).kind != EntryKind::File) return fail("This is not a file: " + file.string());
    // Opened apart from that look, so that a pipe or a link put there meanwhile is refused rather than read without
    // end.
    const RegularFile opened = TRY(open_regular_file(file));
    return answer(to_base64(TRY(opened.file.read_up_to(NO_LIMIT))));
}

Answer file_status_operation(const Arguments& args, const Scope& scope) {
    const Path file = TRY(admitted_target(args, scope));
    const Entry entry = TRY(existing_entry(file));
    const platform::FileTimes times = TRY(platform::file_times(file));
    return JsonRecord{
        {"isFile", entry.kind == EntryKind::File},
        {"isDirectory", entry.kind == EntryKind::Folder},
        {"size", entry.size},
        {"modifiedMs", or_null(times.modified_ms)},
        {"accessedMs", or_null(times.accessed_ms)},
        {"createdMs", or_null(times.created_ms)},
    };
}

Answer open_path_operation(const Arguments& args, const Scope& scope) {
    const Path path = TRY(admitted_target(args, scope));
    TRY(existing_entry(path));
    return answer(platform::open_path(path));
}

Answer open_url_operation(const Arguments& args, const Scope& scope) {
    const std::string address = TRY(args.text("url"));
    TRY(scope.admit_address(address));
    return answer(platform::open_url(address));
}

Answer join_path_operation(const Arguments& args, const Scope& /*scope*/) {
    const auto parts = TRY(args.texts("parts"));
    std::string joined;
    for (const std::string& part : parts) joined += joined.empty() || part.empty() ? part : '/' + part;
    return answer(Path{joined}.lexically_normal().string());
}

Answer resolve_base_operation(const Arguments& args, const Scope& /*scope*/) {
    return answer(TRY(base_folder(args)).string());
}

struct Operation {
    const char* name;
    Answer (*body)(const Arguments&, const Scope&);
};

constexpr std::array OPERATIONS{
    Operation{"shell.create_folder", create_folder_operation}, Operation{"shell.list_folder", list_folder_operation},
    Operation{"shell.read_file", read_file_operation},         Operation{"shell.file_status", file_status_operation},
    Operation{"shell.open_path", open_path_operation},         Operation{"shell.open_url", open_url_operation},
    Operation{"shell.join_path", join_path_operation},         Operation{"shell.resolve_base", resolve_base_operation},
};

}  // namespace

std::vector<Handler> page_operations(const Capability& capability) {
    std::vector<Handler> handlers;
    for (const Operation& operation : OPERATIONS) {
        const auto grant = capability.find(operation.name);
        if (grant == capability.end()) continue;
        auto scoped = [body = operation.body, scope = grant->second](const Arguments& args) {
            return body(args, scope);
        };
        handlers.push_back({operation.name, Runs::InPool, std::move(scoped)});
    }
    return handlers;
}

}  // namespace corvela::shell
