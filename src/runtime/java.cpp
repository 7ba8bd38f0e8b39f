/*
 * Tries five places in a fixed order and stops at the first that holds a Java. Each candidate ends
 * in `java_info`, which resolves links, rejects the macOS stub and looks for the version in the
 * Java home around the executable. A Java whose version cannot be read is still accepted, with the
 * version left empty.
 */
#include "runtime/java.hpp"

#include "platform/system.hpp"
#include "support/environment.hpp"
#include "support/file_system.hpp"
#include "support/regular_file.hpp"
#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::runtime {
namespace {

constexpr std::string_view MANAGED = "managed";
constexpr std::string_view VERSION_KEY = "JAVA_VERSION=";
/// A runtime's "release" holds a few lines.
constexpr std::uint64_t RELEASE_LIMIT = 64 * KIB;
/// On a Mac this is there even without any Java: it only offers to install one.
constexpr const char* LAUNCHER_STUB = "/usr/bin/java";

// For /opt/jdk/bin/java, `bin` is /opt/jdk/bin and the home is /opt/jdk. An unreadable "release"
// counts the same as one without a version.
std::optional<std::string> version_of(const Path& executable) {
    const Path bin = executable.parent_path();
    if (!bin.has_relative_path()) return std::nullopt;
    return java_release_version(bin.parent_path()).value_or(std::nullopt);
}

std::optional<JavaInfo> java_in(const Path& home, std::string_view source) {
    return java_info(home / "bin/java", source);
}

std::optional<JavaInfo> java_from_variable() {
    const auto home = environment_variable("JAVA_HOME");
    return home ? java_in(*home, "JAVA_HOME") : std::nullopt;
}

std::optional<JavaInfo> java_from_locator() {
    const auto printed = platform::located_java_home();
    return printed ? java_in(trim(lossy_utf8(*printed)), "macOS") : std::nullopt;
}

std::optional<JavaInfo> java_on_search_path() {
    const std::string search_path = environment_variable("PATH").value_or("");
    for (const Path folder : split(search_path, ':')) {
        // An empty or relative entry would depend on the working directory.
        if (!folder.is_absolute()) continue;
        if (auto java = java_info(folder / "java", "PATH")) return java;
    }
    return std::nullopt;
}

}  // namespace

bool JavaInfo::is_managed() const {
    return source == MANAGED;
}

Result<std::optional<std::string>> java_release_version(const Path& java_home) {
    const Path file = java_home / "release";
    const std::string release = TRY(read_regular_file(file, RELEASE_LIMIT, file.string() + " is too large"));
    if (!is_utf8(release)) return os_failure(EILSEQ);
    // The first matching line wins, and its quotes are dropped: `JAVA_VERSION="21.0.2"` gives
    // 21.0.2.
    for (const std::string_view line : lines(release))
        if (line.starts_with(VERSION_KEY)) return std::string{trim(line.substr(VERSION_KEY.size()), "\"")};
    return std::nullopt;
}

std::optional<JavaInfo> java_info(const Path& candidate, std::string_view source) {
    if (!is_file(candidate)) return std::nullopt;
    const auto executable = canonical_path(candidate);
    // Compared after links are resolved, so a link to the stub is rejected too, while a
    // /usr/bin/java that links to a real Java passes.
    if (!executable || *executable == LAUNCHER_STUB) return std::nullopt;
    return JavaInfo{*executable, version_of(*executable), std::string{source}};
}

std::optional<JavaInfo> find_java(const Path& root) {
    // The layout of a Mac bundle comes before the plain one. A JAVA_HOME without a Java does not
    // end the search.
    if (auto java = java_in(root / "java/temurin-21/Contents/Home", MANAGED)) return java;
    if (auto java = java_in(root / "java", MANAGED)) return java;
    if (auto java = java_from_variable()) return java;
    if (auto java = java_from_locator()) return java;
    return java_on_search_path();
}

}  // namespace corvela::runtime
