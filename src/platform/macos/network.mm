#include "platform/network.hpp"

#import <Security/Security.h>
#import <SystemConfiguration/SystemConfiguration.h>
#include <fmt/format.h>

#include "platform/macos/foundation.h"

namespace corvela::platform {
namespace {

id setting(NSDictionary* settings, CFStringRef key) {
    return [settings objectForKey:(__bridge NSString*)key];
}

/// The system writes "*.example.org" for what libcurl calls ".example.org".
std::string exception_list(NSArray* hosts) {
    return replace_all(from_ns([hosts componentsJoinedByString:@","]), "*.", ".");
}

constexpr std::string_view NOT_TRUSTED = "The update server's certificate is not trusted by this Mac";

Result<NSArray*> certificates_of(const std::vector<std::string>& chain) {
    NSMutableArray* certificates = [NSMutableArray array];
    for (const auto& der : chain) {
        NSData* bytes = [NSData dataWithBytes:der.data() length:der.size()];
        SecCertificateRef certificate = SecCertificateCreateWithData(nullptr, (__bridge CFDataRef)bytes);
        if (certificate == nullptr) return fail(std::string{NOT_TRUSTED} + ": it cannot be read.");
        [certificates addObject:CFBridgingRelease(certificate)];
    }
    return certificates;
}

/// Evaluation may fetch intermediate certificates and revocation status over the network, so it blocks.
Result<> evaluate_server(const std::vector<std::string>& chain, const std::string& host) {
    @autoreleasepool {
        NSArray* certificates = TRY(certificates_of(chain));
        id policy = CFBridgingRelease(SecPolicyCreateSSL(true, (__bridge CFStringRef)to_ns(host)));
        SecTrustRef created = nullptr;
        if (SecTrustCreateWithCertificates((__bridge CFArrayRef)certificates, (__bridge CFTypeRef)policy, &created) !=
            errSecSuccess)
            return fail(std::string{NOT_TRUSTED} + ".");
        id trust = CFBridgingRelease(created);
        CFErrorRef refused = nullptr;
        if (SecTrustEvaluateWithError((__bridge SecTrustRef)trust, &refused)) return {};
        NSError* reason = CFBridgingRelease(refused);
        return fail(fmt::format("{}: {}", NOT_TRUSTED, from_ns(reason.localizedDescription)));
    }
}

}  // namespace

std::optional<HttpProxy> system_proxy() {
    @autoreleasepool {
        NSDictionary* proxies = CFBridgingRelease(SCDynamicStoreCopyProxies(nullptr));
        NSNumber* enabled = setting(proxies, kSCPropNetProxiesHTTPSEnable);
        NSNumber* port = setting(proxies, kSCPropNetProxiesHTTPSPort);
        const std::string name = from_ns(setting(proxies, kSCPropNetProxiesHTTPSProxy));
        if (enabled.intValue == 0 || name.empty()) return std::nullopt;
        return HttpProxy{port != nil ? name + ":" + std::to_string(port.intValue) : name,
                         exception_list(setting(proxies, kSCPropNetProxiesExceptionsList))};
    }
}

// The Security framework decides, as it does for Safari: with the user's and the administrator's own roots and trust
// settings, and those of configuration profiles.
Result<> trust_system_store(HttpOptions& options) {
    options.server_trust = evaluate_server;
    return {};
}

}  // namespace corvela::platform
