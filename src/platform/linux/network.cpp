#include "platform/network.hpp"

#include <openssl/x509.h>

#include <initializer_list>

#include "support/environment.hpp"
#include "support/file.hpp"

namespace corvela::platform {
namespace {

std::string first_value(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (auto value = environment_variable(name).value_or(""); !value.empty()) return value;
    return {};
}

}  // namespace

std::optional<HttpProxy> system_proxy() {
    std::string address = first_value({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
    if (address.empty()) return std::nullopt;
    return HttpProxy{std::move(address), first_value({"no_proxy", "NO_PROXY"})};
}

// The system's bundle of roots is where the administrator's additions and the distribution's trust settings end up.
Result<> trust_system_store(HttpOptions& options) {
    options.root_certificates = TRY(read_file(X509_get_default_cert_file()));
    return {};
}

}  // namespace corvela::platform
