#pragma once

#import <WebKit/WebKit.h>

/// The page's `alert()`, `confirm()` and file chooser, each a sheet on its window. A web view without these acts as if
/// the player had cancelled. WebKit insists that each completion handler is called exactly once.
@interface CorvelaDialogs : NSObject <WKUIDelegate>
@end
