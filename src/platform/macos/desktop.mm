#include "platform/desktop.hpp"

#import <AppKit/AppKit.h>
#import <CoreServices/CoreServices.h>
#include <sys/stat.h>

#include "config/application.hpp"
#include "platform/macos/foundation.h"

namespace corvela::platform {
namespace {

/// This is one of the calls of AppKit that any thread may make.
Result<> open_in_default_application(NSURL* url, const std::string& name) {
    if (url == nil || ![NSWorkspace.sharedWorkspace openURL:url]) return fail("No application could open " + name);
    return {};
}

std::int64_t milliseconds(const timespec& time) {
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

}  // namespace

Result<> open_url(const std::string& address) {
    @autoreleasepool {
        return open_in_default_application([NSURL URLWithString:to_ns(address)], address);
    }
}

Result<> open_path(const Path& path) {
    @autoreleasepool {
        return open_in_default_application([NSURL fileURLWithPath:to_ns(path.string())], path.string());
    }
}

Result<Path> downloads_folder() {
    return home_folder() / "Downloads";
}

// Gatekeeper checks a file with this mark when it is opened, as it does any that a browser has saved.
Result<> mark_as_downloaded(const Path& file) {
    @autoreleasepool {
        NSMutableDictionary* quarantine = [NSMutableDictionary dictionary];
        [quarantine setObject:(__bridge NSString*)kLSQuarantineTypeWebDownload
                       forKey:(__bridge NSString*)kLSQuarantineTypeKey];
        [quarantine setObject:to_ns(config::application().product_name)
                       forKey:(__bridge NSString*)kLSQuarantineAgentNameKey];
        NSError* error = nil;
        NSURL* url = [NSURL fileURLWithPath:to_ns(file.string())];
        if ([url setResourceValue:quarantine forKey:NSURLQuarantinePropertiesKey error:&error]) return {};
        return fail("The saved file could not be marked as downloaded: " + from_ns(error.localizedDescription));
    }
}

Result<FileTimes> file_times(const Path& path) {
    struct stat status{};
    TRY(os_result(stat(path.c_str(), &status)));
    return FileTimes{milliseconds(status.st_mtimespec), milliseconds(status.st_atimespec),
                     milliseconds(status.st_birthtimespec)};
}

}  // namespace corvela::platform
