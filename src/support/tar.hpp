#pragma once

#include <cstdint>
#include <string_view>

#include "support/file.hpp"

namespace corvela {

/// The caller's wording for each way in which an archive can be hostile.
struct TarRefusals {
    /// An entry's path is absolute or holds "..".
    std::string_view unsafe_path;
    std::string_view missing_link_target;
    /// A symbolic link leads out of its top-level folder, by itself or through other links.
    std::string_view unsafe_link;
    /// Anything but a file, a folder or a symbolic link.
    std::string_view unsupported_type;
    std::string_view size_overflow;
    /// The declared sizes add up to more than `TarRules::max_size`.
    std::string_view too_large;
    /// An entry would be written through a link.
    std::string_view escape;
};

struct TarRules {
    std::uint64_t max_size;
    TarRefusals refusals;
};

// Both unpack a gzip-compressed tar archive into `folder`, which must exist and be empty. Entries get the archive's
// read, write and execute bits, and files are flushed. After a failure the caller removes the folder.
Result<> extract_tar_file(const Path& archive, const Path& folder, const TarRules& rules);
Result<> extract_tar_bytes(std::string_view archive, const Path& folder, const TarRules& rules);

}  // namespace corvela
