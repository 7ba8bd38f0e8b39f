/*
 * Builds a launch plan from the files on disk and returns at the first check that fails, so a
 * caller gets a full plan or an error. Trust runs down a chain: the version document and the
 * Fabric profile are matched with the release first, and the libraries, the client, the assets and
 * the log configuration are then checked against what those two list. The macOS version is read in
 * between, because it takes part in the choice of both libraries and arguments. The argument
 * templates come last and are joined from both documents.
 */
#include "installer/plan/verification.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/files/verified.hpp"
#include "installer/game/assets.hpp"
#include "installer/game/documents.hpp"
#include "installer/game/rules.hpp"
#include "installer/plan/argument_templates.hpp"
#include "installer/plan/class_path.hpp"
#include "installer/standard/record.hpp"
#include "runtime/java.hpp"
#include "runtime/settings.hpp"
#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::installer {
namespace {

// Compared with the profile's text as a whole, then copied into the check, so the diagnostics name
// the class that was accepted.
constexpr std::string_view MAIN_CLASS = "net.fabricmc.loader.impl.launch.knot.KnotClient";

/// Both match this build's pins, so the digests that they list can be trusted too.
struct Documents {
    Json version;
    // Held without its timestamps, which are removed before the comparison with the pin.
    Json profile;
};

Result<Path> java_executable(const Path& java_home) {
    Path java = TRY(safe_join(java_home, "bin/java"));
    if (!is_file(java)) return fail("Chybí spravovaná Java");
    return java;
}

// The major version is the part before the first dot: "21.0.4" passes for a major of 21, and
// "17.0.9" does not. A text without a dot is compared whole.
Result<std::string> java_version(const Path& java_home, std::uint64_t major) {
    TRY(safe_join(java_home, "release"));  // refuses a link
    // The inner TRY passes on a failure to read the version, while or_fail turns a version that is
    // absent into an error of its own.
    std::string version = TRY(or_fail(TRY(runtime::java_release_version(java_home)), "Chybí verze Javy"));
    if (parse_unsigned(split(version, '.').front()) != major) return fail(fmt::format("Vyžaduje se Java {}", major));
    return version;
}

// A setting above the limit is refused, not lowered: 8192 passes and 8193 fails.
Result<std::uint32_t> launch_ram(const Path& root) {
    const std::uint32_t ram_mb = runtime::saved_ram(root);
    if (ram_mb > MAX_LAUNCH_RAM_MB) return fail("Pro první test nastav nejvýše 8192 MiB RAM");
    return ram_mb;
}

// The file is hashed before it is parsed, so its contents are not read as JSON until one of the
// pins has matched.
Result<Json> pinned_version_document(const Path& content_root, const GameRelease& release) {
    const Path path = TRY(safe_join(content_root, release.version_document_path()));
    // One matching pin is enough, and the search stops there. With an empty list of pins none_of
    // is true, so the document is refused.
    if (std::ranges::none_of(release.pins().version_sha1, [&](std::string_view pin) { return verified(path, pin); }))
        return fail("Neověřená metadata Minecraftu. Vyžaduje se schválený instalační profil.");
    return local_json(content_root, release.version_document_path());
}

// The order matters: the timestamps go before the comparison, so that two profiles that differ
// only in them compare alike. The profile is returned in that reduced form.
Result<Json> pinned_profile(const Path& content_root, const GameRelease& release) {
    Json profile = TRY(local_json(content_root, release.profile_path()));
    if (!profile.is_object()) return fail("Neplatný Fabric profil");
    remove_timestamps(profile);
    if (!is_pinned_profile(profile, release)) return fail("Neověřený Fabric profil");
    return profile;
}

Result<Documents> verified_documents(const Path& content_root, const GameRelease& release) {
    Json version = TRY(pinned_version_document(content_root, release));
    Json profile = TRY(pinned_profile(content_root, release));
    TRY(text(version, "id"));  // a missing id is not reported as a wrong one
    // The profile is looked at only if the version document fits the release. An error inside
    // is_profile_of is returned as it is; a plain "no" gets the message below.
    if (!describes_release(version, release) || !TRY(is_profile_of(profile, release)))
        return fail("Nesouhlasí metadata instalace");
    if (TRY(text(profile, "mainClass")) != MAIN_CLASS) return fail("Nečekaná hlavní třída Fabric");
    return Documents{std::move(version), std::move(profile)};
}

// The order of the calls is the order of the class path, and the JVM takes a class from the first
// entry that has it. Fabric's libraries therefore go before the game's, and the client goes last.
Result<ClassPath> verified_class_path(const Path& content_root, const Documents& documents, const GameRelease& release,
                                      const std::string& macos) {
    ClassPath class_path{content_root, macos};
    TRY(class_path.add_fabric_libraries(documents.profile));
    TRY(class_path.add_game_libraries(documents.version));
    TRY(class_path.add_client(documents.version, release));
    return class_path;
}

// The hash has two uses: it gives the path of the file and is the digest that the contents must
// have. It is checked before a path is made from it.
Result<> verify_asset(const Path& content_root, const Json& object) {
    const std::string hash = TRY(asset_hash(object, "Neplatný asset hash"));
    const Path path = TRY(safe_join(content_root, asset_path(hash)));
    const std::uint64_t size = TRY(size_of(object, "Chybí velikost assetu"));
    if (!verified(path, hash, size)) return fail("Poškozený asset: " + hash);
    return {};
}

/// Answers the number of objects that the index lists.
Result<std::uint64_t> verify_assets(const Path& content_root, const Json& index_entry) {
    const std::string rel = TRY(asset_index_path(index_entry));
    // The index must verify before it is parsed, since the hashes and sizes of all the assets are
    // taken from it.
    TRY(local_artifact(content_root, rel, index_entry));
    const Json index = TRY(local_json(content_root, rel));
    const Json& objects = member(index, "objects");
    if (!objects.is_object()) return fail("Chybí assets");
    // This loop visits the values, not the asset names. Two names with the same hash are verified
    // twice and count as two; an empty object passes with a count of 0.
    for (const Json& object : objects) TRY(verify_asset(content_root, object));
    return objects.size();
}

// A version document without a log configuration passes; one that is listed must verify.
Result<> verify_log_config(const Path& content_root, const Json& version) {
    if (const Json* entry = find_log_config(version))
        TRY(local_artifact(content_root, TRY(log_config_path(*entry)), *entry));
    return {};
}

// The profile's arguments are appended to those of the version document: 10 and 2 give 12, with
// the 2 at the end. Duplicates are kept.
Result<std::vector<std::string>> templates_of(const Documents& documents, std::string_view kind,
                                              std::string_view macos) {
    auto templates = TRY(launch_arguments(documents.version, kind, macos));
    const auto additions = TRY(launch_arguments(documents.profile, kind, macos));
    templates.insert(templates.end(), additions.begin(), additions.end());
    return templates;
}

// Looks for the placeholder anywhere in an argument, so "x=${classpath}" counts as well as
// "${classpath}" alone.
bool mentions(const std::vector<std::string>& templates, std::string_view placeholder) {
    return std::ranges::any_of(templates, [&](std::string_view argument) { return argument.contains(placeholder); });
}

// The first flag must be an argument by itself, because macOS expects window events on the first
// thread. Without the two placeholders, the class path built here and the player's token would
// have no place in the command.
Result<> check_required_templates(const LaunchPlan& plan) {
    if (std::ranges::find(plan.jvm, "-XstartOnFirstThread") == plan.jvm.end())
        return fail("Chybí JVM parametr pro macOS");
    if (!mentions(plan.jvm, "${classpath}") || !mentions(plan.game, "${auth_access_token}"))
        return fail("Chybí spouštěcí nebo autentizační parametry");
    return {};
}

// Call it once both template lists are filled, as it takes their sizes. It leaves the Java
// version, the memory and the asset count as the caller has set them.
void summarise(LaunchPlan& plan, const GameRelease& release, const ClassPath& class_path) {
    plan.check.minecraft = release.minecraft;
    plan.check.fabric = release.fabric;
    plan.check.main_class = MAIN_CLASS;
    plan.check.classpath_entries = class_path.size();
    plan.check.arm64_native_jars = class_path.arm64_native_jars();
    plan.check.jvm_argument_count = plan.jvm.size();
    plan.check.game_argument_count = plan.game.size();
}

}  // namespace

Result<LaunchPlan> build_verified_plan(const Path& root, Path game_folder, const Path& content_root,
                                       const Path& java_home, const GameRelease& release) {
    LaunchPlan plan;
    plan.game_folder = std::move(game_folder);
    // Java and the memory setting are checked before the long hashing, so that a wrong setting is
    // reported early.
    plan.java = TRY(java_executable(java_home));
    plan.check.java_version = TRY(java_version(java_home, release.java_major));
    plan.check.ram_mb = TRY(launch_ram(root));

    const Documents documents = TRY(verified_documents(content_root, release));
    const std::string macos = TRY(macos_version("Nelze ověřit macOS"));
    const ClassPath class_path = TRY(verified_class_path(content_root, documents, release, macos));
    // A reference into `documents`, which must therefore stay alive and unmoved until the id is
    // read below.
    const Json& asset_index = *TRY(required(documents.version, {"assetIndex"}, "Chybí asset index"));
    plan.check.checked_assets = TRY(verify_assets(content_root, asset_index));
    TRY(verify_log_config(content_root, documents.version));

    plan.jvm = TRY(templates_of(documents, "jvm", macos));
    plan.game = TRY(templates_of(documents, "game", macos));
    TRY(check_required_templates(plan));

    summarise(plan, release, class_path);
    plan.classpath = TRY(class_path.joined());
    plan.asset_index_id = TRY(text(asset_index, "id"));
    plan.assets_folder = TRY(safe_join(content_root, "assets"));
    return plan;
}

// The standard installation keeps its content in the game folder, so the same path is passed for
// both.
Result<LaunchPlan> build_launch_plan(const Path& root) {
    TRY(require_installation(root));
    const Path game = TRY(safe_join(root, "game"));
    const Path java_home = TRY(safe_join(root, STANDARD_JAVA_HOME));
    return build_verified_plan(root, game, game, java_home, STANDARD_RELEASE);
}

}  // namespace corvela::installer
