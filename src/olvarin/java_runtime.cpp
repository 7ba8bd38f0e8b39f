/*
 * Installs a Java runtime in a folder named after the hash of its manifest. The vendor's index
 * leads to the manifest, whose entries are sorted into downloads, executables and links while its
 * folders are created. The downloads then run as one batch, and only afterwards are permissions
 * set and licence links replaced by copies, since both steps need the files in place. The first
 * step that fails ends the installation with its error, and what was already created stays for the
 * next run.
 */
#include "olvarin/java_runtime.hpp"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "config/settings.hpp"
#include "installer/files/metadata.hpp"
#include "installer/files/safe_join.hpp"
#include "installer/net/download.hpp"
#include "installer/net/hosts.hpp"
#include "olvarin/batch.hpp"
#include "olvarin/java_licences.hpp"
#include "support/digest.hpp"
#include "support/file_system.hpp"
#include "support/text.hpp"

namespace corvela::installer::olvarin {
namespace {

constexpr std::size_t MAX_ENTRIES = 2000;
constexpr std::uint64_t MAX_TOTAL_SIZE = 512 * MIB;

struct RuntimeManifest {
    std::string sha1;
    /// An entry for each path within the runtime's folder.
    Json files;
};

struct Link {
    std::string path;
    std::string target;
};

struct RuntimeContents {
    std::vector<FileDownload> downloads;
    std::vector<std::string> executables;
    std::vector<Link> links;
};

/// The download entry of the manifest of the first Java 25 that the vendor lists.
Result<Json> find_manifest_entry(const HttpClient& client) {
    const Json index = TRY(json(client, fmt::format("https://{}/v1/products/java-runtime/{}/all.json",
                                                    GAME_METADATA_HOST, config::settings().java_runtime_index_id)));
    // A list that cannot be read counts as empty and a missing version name as an empty text, so
    // both end in the failure below. The dot in "25." keeps a name such as "250.1" from matching.
    for (const Json& runtime : list(member(index, JAVA_PLATFORM), JAVA_COMPONENT).value_or(std::span<const Json>{}))
        if (as_text(member(runtime, "version", "name")).value_or("").starts_with("25."))
            return member(runtime, "manifest");
    return fail("Java 25 is unavailable");
}

Result<RuntimeManifest> fetch_runtime_manifest(const HttpClient& client, const Path& olvarin_root) {
    const Json entry = TRY(find_manifest_entry(client));
    std::string sha1 = TRY(text(entry, "sha1"));
    // The hash becomes a file name here and the runtime's folder name later, so its form is
    // checked before any path is built from it.
    if (!is_hex(sha1, SHA1_DIGITS)) return fail("Invalid Java manifest hash");

    const std::string rel = fmt::format("java/manifests/{}.json", sha1);
    TRY(artifact(client, olvarin_root, rel, entry));
    const Json manifest = TRY(local_json(olvarin_root, rel));
    const Json& files = member(manifest, "files");
    if (!files.is_object()) return fail("Java files are missing");
    // From 1 to 2000 entries pass. An empty manifest would otherwise count as an installation with
    // nothing to do.
    if (files.empty() || files.size() > MAX_ENTRIES) return fail("Invalid Java manifest");
    // The entries are copied, because the manifest that they were read from ends with this
    // function.
    return RuntimeManifest{std::move(sha1), files};
}

/// Creates the manifest's folders, and lists what else there is to do.
Result<RuntimeContents> lay_out(const Path& runtime, const Json& files) {
    RuntimeContents contents;
    for (const auto& [path, entry] : files.items()) {
        const std::string type = TRY(text(entry, "type"));
        if (type == "file") {
            contents.downloads.push_back(TRY(FileDownload::artifact(path, member(entry, "downloads", "raw"))));
            if (is_true(member(entry, "executable"))) contents.executables.push_back(path);
        } else if (type == "link") {
            std::string target = TRY(text(entry, "target"));
            contents.links.push_back({path, std::move(target)});
        } else if (type == "directory") {
            // The path comes from the manifest, so safe_join must accept it before a folder is
            // created there.
            const Path folder = TRY(safe_join(runtime, path));
            TRY(create_folders(folder));
        } else {
            // One unknown type refuses the whole runtime instead of leaving a gap in it that would
            // show only when Java runs.
            return fail("Unrecognized entry in Java distribution");
        }
    }
    return contents;
}

// Adds up the sizes that the manifest states. A file without one counts as zero, and a total of
// exactly 512 MiB still passes.
Result<> check_total_size(std::span<const FileDownload> downloads) {
    std::uint64_t total = 0;
    for (const auto& file : downloads) {
        const std::uint64_t size = file.size.value_or(0);
        // Compares with the room that is left, since the sum itself could wrap round. With a total
        // of 10 and a size of the maximum minus 9, the sum would be 0 and pass the limit below.
        if (size > std::numeric_limits<std::uint64_t>::max() - total) return fail("Invalid Java distribution size");
        total += size;
    }
    if (total > MAX_TOTAL_SIZE) return fail("Java distribution exceeds the size limit");
    return {};
}

/// A link becomes a copy of its target, because no path of an installation may pass through a symbolic link.
Result<> copy_link_target(const Path& runtime, const Json& files, const Link& link) {
    // The answer is a path within the runtime's folder, written like the keys of `files`, so it
    // can be looked up there directly.
    const std::string source = TRY(java_legal_link(link.path, link.target));
    if (!files.contains(source)) return fail("Java licence target is missing");
    // A link to a folder or to another link is refused. A plain file belongs to the batch that ran
    // before, so it can be read below.
    if (as_text(member(files, source, "type")) != "file") return fail("Java licence must refer to a file");
    // A file that is already at the link's path is kept, so a repeated run does not copy it again.
    if (is_file(TRY(safe_join(runtime, link.path)))) return {};

    const Path original = TRY(safe_join(runtime, source));
    const std::string licence = TRY(read_file(original));
    return write_metadata(runtime, link.path, licence);
}

}  // namespace

Result<Path> install_java(const HttpClient& client, const Path& olvarin_root) {
    const RuntimeManifest manifest = TRY(fetch_runtime_manifest(client, olvarin_root));
    const Path runtime = TRY(safe_join(olvarin_root, "java/" + manifest.sha1));
    Path home = TRY(safe_join(runtime, JAVA_HOME_FOLDER));

    const RuntimeContents contents = TRY(lay_out(runtime, manifest.files));
    // Has to come before the batch, so that an oversized runtime is refused before any of its
    // files is fetched.
    TRY(check_total_size(contents.downloads));
    TRY(batch(client, runtime, "Java 25", contents.downloads));
    // Covers every executable of the manifest and not just those fetched in this run, so a lost
    // permission is repaired too.
    for (const auto& path : contents.executables) TRY(set_executable(runtime, path));
    for (const auto& link : contents.links) TRY(copy_link_target(runtime, manifest.files, link));

    // Until here `home` is only a computed path. Nothing before has made sure that the manifest
    // lists this executable.
    if (!is_file(home / "bin/java")) return fail("The Java 25 executable is missing");
    return home;
}

// Everyone may read and run the file, and only its owner may write it.
Result<> set_executable(const Path& root, std::string_view rel) {
    return set_permissions(TRY(safe_join(root, rel)), 0755);
}

}  // namespace corvela::installer::olvarin
