#include "support/http/trust_store.hpp"

#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "support/handle.hpp"

namespace corvela {
namespace {

void free_entries(STACK_OF(X509_INFO) * entries) {
    sk_X509_INFO_pop_free(entries, X509_INFO_free);
}

X509_STORE* parse(std::string_view roots) {
    const Handle<BIO, BIO_free> text{BIO_new_mem_buf(roots.data(), static_cast<int>(roots.size()))};
    if (!text) return nullptr;
    const Handle<STACK_OF(X509_INFO), free_entries> entries{
        PEM_X509_INFO_read_bio(text.get(), nullptr, nullptr, nullptr)};
    Handle<X509_STORE, X509_STORE_free> store{X509_STORE_new()};
    if (!entries || !store) return nullptr;
    for (int at = 0; at < sk_X509_INFO_num(entries.get()); ++at) {
        X509* root = sk_X509_INFO_value(entries.get(), at)->x509;
        if (root != nullptr && X509_STORE_add_cert(store.get(), root) != 1) return nullptr;
    }
    return store.release();
}

}  // namespace

TrustStore::TrustStore(std::string_view roots) : roots_{roots}, store_{nullptr, X509_STORE_free} {}

bool TrustStore::apply_to(SSL_CTX* connection) {
    std::call_once(parsed_, [this] { store_.reset(parse(roots_)); });
    return store_ && SSL_CTX_set1_verify_cert_store(connection, store_.get()) == 1;
}

std::string_view TrustStore::first_root() const {
    constexpr std::string_view END = "-----END CERTIFICATE-----";
    const std::size_t end = roots_.find(END);
    return end == std::string_view::npos ? roots_ : roots_.substr(0, end + END.size());
}

}  // namespace corvela
