/*
 * Finds out which pack is installed by reading the receipt and comparing the mods folder with it.
 * The receipt alone is only a claim: its version is reported once the files match it. An
 * unreadable receipt is treated like a missing one, while mods_match passes on a failed check as
 * an error.
 */
#include "installer/modpack/receipt.hpp"

#include <fmt/format.h>

#include "installer/files/safe_join.hpp"
#include "installer/modpack/layout.hpp"
#include "installer/modpack/report.hpp"
#include "installer/modpack/validation.hpp"
#include "installer/standard/record.hpp"
#include "support/file_system.hpp"
#include "support/regular_file.hpp"

namespace corvela::installer {
namespace {

/// Where earlier versions of the hub kept the receipt. It is only read.
constexpr std::string_view LEGACY_RECEIPT = "installed-client-pack.json";

Result<Path> receipt_path(const Path& root) {
    Path path = TRY(safe_join(root, fmt::format("{}/{}", MODS_FOLDER, RECEIPT_NAME)));
    // The receipt in the mods folder wins by existing, even if it then proves unreadable; the
    // legacy file is not tried after it.
    if (path_exists(path)) return path;
    return safe_join(root, LEGACY_RECEIPT);
}

}  // namespace

std::optional<ModManifest> read_client_receipt(const Path& root) {
    const auto path = receipt_path(root);
    if (!path) return std::nullopt;
    const auto bytes = read_regular_file(*path, MANIFEST_LIMIT, "The receipt is too large");
    if (!bytes) return std::nullopt;
    // Validated again, since the file may have changed since it was written.
    return or_none(read_valid_manifest(*bytes));
}

Result<bool> mods_match(const Path& root, const ModManifest& manifest) {
    const Path mods = TRY(safe_join(root, MODS_FOLDER));
    return TRY(mod_report(mods, manifest.files)).ok;
}

std::optional<std::string> client_installed_version(const Path& root) {
    auto installation = installed_version(root);
    // Without a base installation there is no version, whatever the receipt says.
    if (!installation) return std::nullopt;
    const auto receipt = read_client_receipt(root);
    // If the receipt says 1.2 but one of its mods is gone, the answer is the base installation's
    // version instead of 1.2. A check that fails counts as no match.
    if (receipt && mods_match(root, *receipt).value_or(false)) return receipt->version;
    return installation;
}

}  // namespace corvela::installer
