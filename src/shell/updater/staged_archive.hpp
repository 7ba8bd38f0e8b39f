#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/updater/work_folder.hpp"
#include "support/digest.hpp"

namespace corvela::updater {

/// An update's archive, written to a file as it arrives and hashed on the way, so that none of it stays in memory.
class StagedArchive {
public:
    /// In a new private folder in `parent`, which goes with the archive.
    static Result<StagedArchive> create(const Path& parent);

    /// Adds the next piece of the archive. One that takes it past `limit` bytes fails with `when_too_large`.
    Result<> append(std::string_view piece, std::uint64_t limit, std::string_view when_too_large);
    /// Ends the writing.
    void finish();

    /// The archive's bytes, read back. From then on `sha256` is the digest of these, which is what a signature of the
    /// bytes themselves has verified.
    Result<std::string> read_back();

    /// The raw BLAKE2b-512 of what was appended.
    const std::string& blake2b() const { return blake2b_; }
    /// In lower-case hexadecimal.
    const std::string& sha256() const { return sha256_; }
    const Path& path() const { return path_; }
    /// Private to this user, for whatever else the update needs to write.
    const Path& folder() const { return folder_.path(); }

private:
    StagedArchive(WorkFolder folder, Path path, File file);

    WorkFolder folder_;
    Path path_;
    File file_;
    std::uint64_t size_ = 0;
    Hasher blake2b_hasher_{DigestKind::Blake2b512};
    Hasher sha256_hasher_{DigestKind::Sha256};
    std::string blake2b_;
    std::string sha256_;
};

}  // namespace corvela::updater
