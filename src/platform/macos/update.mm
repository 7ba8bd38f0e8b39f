#include "platform/update.hpp"

#import <AppKit/AppKit.h>
#import <OSAKit/OSAKit.h>

#include "platform/macos/foundation.h"

namespace corvela::platform {
namespace {

Result<> run_apple_script(const std::string& source) {
    @autoreleasepool {
        OSALanguage* language = [OSALanguage languageForName:@"AppleScript"];
        OSAScript* script = [[OSAScript alloc] initWithSource:to_ns(source) language:language];
        NSDictionary* error = nil;
        if ([script executeAndReturnError:&error] != nil) return {};
        return fail("The application was not replaced: " + from_ns([error objectForKey:OSAScriptErrorMessageKey]));
    }
}

}  // namespace

std::string update_key() {
    return "darwin-aarch64";
}

// A script that shows a prompt belongs on the main thread. Without a window, though, nothing serves the main queue.
Result<> run_administrator_script(const std::string& script) {
    if (NSApp == nil) return run_apple_script(script);
    __block Result<> outcome;
    dispatch_sync(dispatch_get_main_queue(), ^{
        outcome = run_apple_script(script);
    });
    return outcome;
}

}  // namespace corvela::platform
