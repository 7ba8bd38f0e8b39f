#include "shell/updater/minisign.hpp"

#include <openssl/evp.h>

#include <optional>

#include "support/digest.hpp"
#include "support/encoding.hpp"
#include "support/handle.hpp"
#include "support/text.hpp"

namespace corvela::updater {
namespace {

constexpr std::string_view ED25519 = "Ed";
constexpr std::string_view ED25519_OF_BLAKE2B = "ED";
constexpr std::string_view TRUSTED_COMMENT = "trusted comment: ";

constexpr std::size_t ALGORITHM_SIZE = 2;
constexpr std::size_t KEY_ID_SIZE = 8;
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t SIGNATURE_SIZE = 64;

/// The second line of either file: a key or a signature, behind its algorithm and the key's id.
struct Tagged {
    std::string algorithm;
    std::string key_id;
    std::string value;
};

struct Signature {
    Tagged of_file;
    std::string trusted_comment;
    /// Covers the file's signature and the trusted comment together.
    std::string global;
};

std::optional<Tagged> read_tagged(std::string_view line, std::size_t value_size) {
    const auto bytes = from_base64(line);
    if (!bytes || bytes->size() != ALGORITHM_SIZE + KEY_ID_SIZE + value_size) return std::nullopt;
    return Tagged{bytes->substr(0, ALGORITHM_SIZE), bytes->substr(ALGORITHM_SIZE, KEY_ID_SIZE),
                  bytes->substr(ALGORITHM_SIZE + KEY_ID_SIZE)};
}

std::string decode_file(std::string_view encoded) {
    return from_base64(trim(encoded)).value_or("");
}

std::optional<Tagged> read_public_key(std::string_view encoded) {
    const std::string file = decode_file(encoded);
    const auto line = lines(file);
    auto key = line.size() >= 2 ? read_tagged(line[1], KEY_SIZE) : std::nullopt;
    if (!key || key->algorithm != ED25519) return std::nullopt;
    return key;
}

std::optional<Signature> read_signature(std::string_view encoded) {
    const std::string file = decode_file(encoded);
    const auto line = lines(file);
    if (line.size() < 4 || !line[2].starts_with(TRUSTED_COMMENT)) return std::nullopt;
    auto of_file = read_tagged(line[1], SIGNATURE_SIZE);
    auto global = from_base64(line[3]);
    if (!of_file || (of_file->algorithm != ED25519 && of_file->algorithm != ED25519_OF_BLAKE2B)) return std::nullopt;
    if (!global || global->size() != SIGNATURE_SIZE) return std::nullopt;
    return Signature{*std::move(of_file), std::string{line[2].substr(TRUSTED_COMMENT.size())}, *std::move(global)};
}

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

bool ed25519_verifies(std::string_view message, std::string_view signature, std::string_view key) {
    const Handle<EVP_PKEY, EVP_PKEY_free> signer{
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw(key), key.size())};
    const Handle<EVP_MD_CTX, EVP_MD_CTX_free> context{EVP_MD_CTX_new()};
    return signer && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, signer.get()) == 1 &&
           EVP_DigestVerify(context.get(), raw(signature), signature.size(), raw(message), message.size()) == 1;
}

std::string blake2b_of(std::string_view bytes) {
    Hasher hasher{DigestKind::Blake2b512};
    hasher.update(bytes);
    return hasher.finish();
}

/// `message` is what the signature's algorithm covers: the file's bytes, or their BLAKE2b-512.
Result<std::string> verify(std::string_view message, bool prehashed, std::string_view signature,
                           std::string_view public_key) {
    const Tagged key = TRY(or_fail(read_public_key(public_key), "This build has no valid key for updates."));
    const Signature read = TRY(or_fail(read_signature(signature), "The update's signature is malformed."));
    if (read.of_file.key_id != key.key_id) return fail("The update was signed with another key.");
    if ((read.of_file.algorithm == ED25519_OF_BLAKE2B) != prehashed ||
        !ed25519_verifies(message, read.of_file.value, key.value))
        return fail("The update does not match its signature.");
    if (!ed25519_verifies(read.of_file.value + read.trusted_comment, read.global, key.value))
        return fail("The comment of the update's signature was changed.");
    return read.trusted_comment;
}

}  // namespace

bool is_prehashed_signature(std::string_view signature) {
    const auto read = read_signature(signature);
    return read && read->of_file.algorithm == ED25519_OF_BLAKE2B;
}

Result<std::string> verify_minisign(std::string_view bytes, std::string_view signature, std::string_view public_key) {
    if (is_prehashed_signature(signature)) return verify(blake2b_of(bytes), true, signature, public_key);
    return verify(bytes, false, signature, public_key);
}

Result<std::string> verify_minisign_prehashed(std::string_view blake2b, std::string_view signature,
                                              std::string_view public_key) {
    return verify(blake2b, true, signature, public_key);
}

}  // namespace corvela::updater
