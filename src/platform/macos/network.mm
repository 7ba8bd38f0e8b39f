#include "platform/network.hpp"

#import <Security/Security.h>
#import <SystemConfiguration/SystemConfiguration.h>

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

std::string pem_text(SecCertificateRef certificate) {
    NSData* bytes = CFBridgingRelease(SecCertificateCopyData(certificate));
    NSString* text = [bytes base64EncodedStringWithOptions:NSDataBase64Encoding64CharacterLineLength |
                                                           NSDataBase64EncodingEndLineWithLineFeed];
    return "-----BEGIN CERTIFICATE-----\n" + from_ns(text) + "\n-----END CERTIFICATE-----\n";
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

Result<std::string> system_root_certificates() {
    @autoreleasepool {
        CFArrayRef copied = nullptr;
        if (SecTrustCopyAnchorCertificates(&copied) != errSecSuccess)
            return fail("The system's trusted certificates could not be read.");
        NSArray* anchors = CFBridgingRelease(copied);
        std::string text;
        for (id anchor in anchors) text += pem_text((__bridge SecCertificateRef)anchor);
        return text;
    }
}

}  // namespace corvela::platform
