/*
 * Gathers the runtime's state from its probes and turns it into JSON. The entry points find the
 * root, make their change if they have one, and then probe afresh, so the answer shows what is
 * there after the change. A failed change ends the call without a status.
 */
#include "runtime/status.hpp"

#include "runtime/free_space.hpp"
#include "runtime/root.hpp"
#include "runtime/settings.hpp"
#include "support/json.hpp"

namespace corvela::runtime {

void to_json(JsonRecord& record, const JavaInfo& java) {
    record = {{"path", java.path.string()}, {"version", or_null(java.version)}, {"source", java.source}};
}

// Without a Java, `java` is null and `managedJava` is false.
void to_json(JsonRecord& record, const RuntimeStatus& status) {
    record = {
        {"os", "macos"},
        {"arch", "aarch64"},
        {"root", status.root.string()},
        {"prepared", status.prepared},
        {"java", or_null(status.java)},
        {"managedJava", status.java && status.java->is_managed()},
        {"freeBytes", or_null(status.free_bytes)},
        {"ramMb", status.ram_mb},
        {"installedVersion", or_null(status.installations.installed_version)},
        {"olvarinProfileReady", status.installations.olvarin_profile_ready},
        {"managedOlvarinReady", status.installations.managed_olvarin_ready},
    };
}

RuntimeStatus status(const Path& root) {
    return {
        .root = root,
        .prepared = is_prepared(root),
        .java = find_java(root),
        .free_bytes = free_bytes(root),
        .ram_mb = saved_ram(root),
        .installations = find_installations(root),
    };
}

Result<RuntimeStatus> runtime_status() {
    return runtime::status(TRY(root()));
}

Result<RuntimeStatus> runtime_prepare() {
    const Path data_root = TRY(root());
    TRY(prepare(data_root));
    return runtime::status(data_root);
}

Result<RuntimeStatus> runtime_save_ram(std::uint32_t ram_mb) {
    // Checked before anything is written. Reading applies the same check, so a saved 4100, no
    // multiple of 512, would come back as the default 4096.
    TRY(check_ram(ram_mb));
    const Path data_root = TRY(root());
    TRY(save_ram(data_root, ram_mb));
    return runtime::status(data_root);
}

}  // namespace corvela::runtime
