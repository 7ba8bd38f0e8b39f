/*
 * Computes digests through OpenSSL's EVP interface. A Hasher sets up its context when built, takes
 * bytes in pieces and gives the digest once. Library failures throw, while read failures in
 * digest_file come back as a Result.
 */
#include "support/digest.hpp"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "support/encoding.hpp"
#include "support/units.hpp"

namespace corvela {
namespace {

const EVP_MD* algorithm(DigestKind kind) {
    switch (kind) {
        case DigestKind::Sha1:
            return EVP_sha1();
        case DigestKind::Sha256:
            return EVP_sha256();
        case DigestKind::Sha512:
            return EVP_sha512();
        case DigestKind::Blake2b512:
            return EVP_blake2b512();
    }
    std::unreachable();
}

/// No input makes these calls fail, only a broken library or exhausted memory.
void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error{"The digest library failed"};
}

}  // namespace

Hasher::Hasher(DigestKind kind) : context_{EVP_MD_CTX_new(), EVP_MD_CTX_free} {
    // The null check comes first, so a failed allocation never reaches the init call.
    require(context_ && EVP_DigestInit_ex(context_.get(), algorithm(kind), nullptr) == 1);
}

void Hasher::update(std::string_view bytes) {
    require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1);
}

std::string Hasher::finish() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    require(EVP_DigestFinal_ex(context_.get(), digest.data(), &length) == 1);
    // The buffer fits the largest digest, so only the first `length` bytes count: 32 for SHA-256.
    return {digest.begin(), digest.begin() + length};
}

std::string Hasher::finish_hex() {
    return to_hex(finish());
}

std::string hex_digest(DigestKind kind, std::string_view bytes) {
    Hasher hasher{kind};
    hasher.update(bytes);
    return hasher.finish_hex();
}

Result<FileDigest> digest_file(const File& file, DigestKind kind, std::uint64_t limit) {
    Hasher hasher{kind};
    std::array<char, PIECE_SIZE> buffer;
    std::uint64_t size = 0;
    // Reading goes on at exactly `limit` to tell a file that ends there from a longer one: with a
    // limit of 10, a 10-byte file reports 10 and an 11-byte one 11.
    while (size <= limit) {
        const std::string_view piece = TRY(file.read(buffer));
        if (piece.empty()) break;
        hasher.update(piece);
        size += piece.size();
    }
    return FileDigest{hasher.finish_hex(), size};
}

}  // namespace corvela
