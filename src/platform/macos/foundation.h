#pragma once

#import <Foundation/Foundation.h>

#include <string>
#include <string_view>

#include "support/file.hpp"
#include "support/text.hpp"

// The hub's own threads have no autorelease pool, so each call that they make into this host opens one.
namespace corvela::platform {

/// Never nil, as it would be for bytes that are not UTF-8.
inline NSString* to_ns(std::string_view text) {
    const std::string valid = lossy_utf8(text);
    return [[NSString alloc] initWithBytes:valid.data() length:valid.size() encoding:NSUTF8StringEncoding];
}

/// Empty for nil, and for any object but a string.
inline std::string from_ns(id object) {
    NSString* text = [object isKindOfClass:[NSString class]] ? object : nil;
    const char* bytes = text.UTF8String;
    return bytes != nullptr ? bytes : "";
}

Path home_folder();

}  // namespace corvela::platform
