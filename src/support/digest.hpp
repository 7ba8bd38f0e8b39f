#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/file.hpp"

namespace corvela {

enum class DigestKind : std::uint8_t { Sha1, Sha256, Sha512, Blake2b512 };

// The lengths of digests in hexadecimal.
inline constexpr std::size_t SHA1_DIGITS = 40;
inline constexpr std::size_t SHA256_DIGITS = 64;
inline constexpr std::size_t SHA512_DIGITS = 128;

/// The digest of bytes that arrive in pieces.
class Hasher {
public:
    explicit Hasher(DigestKind kind);

    void update(std::string_view bytes);
    /// The digest's bytes. The hasher is spent afterwards.
    std::string finish();
    /// The same in lower-case hexadecimal.
    std::string finish_hex();

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

std::string hex_digest(DigestKind kind, std::string_view bytes);

struct FileDigest {
    std::string hex;
    std::uint64_t size = 0;
};

/// Hashes the rest of `file`. A size above `limit` means that the reading stopped early.
Result<FileDigest> digest_file(const File& file, DigestKind kind, std::uint64_t limit);

}  // namespace corvela
