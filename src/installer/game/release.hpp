/*
 * Describes a release as a small compile-time value, from which its pins and file paths are
 * derived on demand.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/settings.hpp"

namespace corvela::installer {

/// A pinned combination of game, loader and Java.
struct GameRelease {
    // Both versions are views, so their text must outlive the release, as the literals below do.
    std::string_view minecraft;
    std::string_view fabric;
    std::uint64_t java_major;
    // Names a member of the settings instead of holding digests, so a release can be a constant
    // although the settings are obtained at run time.
    config::ReleasePins config::Pins::* pinned;

    // The member pointer is compared too.
    bool operator==(const GameRelease&) const = default;

    const config::ReleasePins& pins() const;
    /// "fabric-loader-<loader>-<game>".
    std::string profile_id() const;

    // Below the folder that holds "versions".
    std::string version_document_path() const;
    std::string client_path() const;
    std::string profile_path() const;
};

inline constexpr GameRelease STANDARD_RELEASE{"1.21.1", "0.16.14", 21, &config::Pins::standard};
inline constexpr GameRelease OLVARIN_RELEASE{"26.3", "0.20.1", 25, &config::Pins::olvarin};

/// "versions/<id>/<id>.<extension>".
std::string version_file(std::string_view id, std::string_view extension);

}  // namespace corvela::installer
