#pragma once

#include <openssl/types.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace corvela {

/// The root certificates of one client, parsed when the first connection needs them and shared by all the others.
/// Left to libcurl, each connection would spend some 3 MiB and tens of milliseconds on a copy of its own.
class TrustStore {
public:
    /// `roots` is PEM text, and must outlive the store.
    explicit TrustStore(std::string_view roots);

    /// Makes these the only roots that a connection's server is verified against. False when they cannot be read.
    bool apply_to(SSL_CTX* connection);

    /// The PEM text of one of the roots.
    std::string_view first_root() const;

private:
    std::string_view roots_;
    std::once_flag parsed_;
    std::unique_ptr<X509_STORE, void (*)(X509_STORE*)> store_;
};

}  // namespace corvela
