#include "installer/standard/record.hpp"

#include "installer/files/metadata.hpp"
#include "installer/game/release.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {

std::optional<std::string> installed_version(const Path& root) {
    const auto record = local_json(root, INSTALLATION_RECORD);
    if (!record || as_text(member(*record, "version")) != INSTALLATION_ID) return std::nullopt;
    if (!is_file(root / "game" / STANDARD_RELEASE.client_path()) || !is_file(root / STANDARD_JAVA_HOME / "bin/java"))
        return std::nullopt;
    return std::string{INSTALLATION_ID};
}

Result<> require_installation(const Path& root) {
    if (!installed_version(root)) return fail("Nejprve dokonči instalaci Minecraftu");
    return {};
}

Result<> write_installation_record(const Path& root) {
    const Json record = {
        {"fabricVersion", STANDARD_RELEASE.fabric},
        {"javaMajor", STANDARD_RELEASE.java_major},
        {"launchEnabled", false},
        {"minecraftVersion", STANDARD_RELEASE.minecraft},
        {"platform", "macos-aarch64"},
        {"version", INSTALLATION_ID},
    };
    // Each game file was flushed before its rename. The record's own flush carries those bytes to the medium, and the
    // flush of the root after its rename puts its name there too. A launch hashes every file again, so a file whose
    // name a file system had not yet written when the power failed is found and fetched anew.
    return write_metadata(root, INSTALLATION_RECORD, pretty_json(record), Flush::ToMedium);
}

}  // namespace corvela::installer
