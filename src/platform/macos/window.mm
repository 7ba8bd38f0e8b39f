#include "platform/window.hpp"

#import <AppKit/AppKit.h>
#import <QuartzCore/QuartzCore.h>
#import <WebKit/WebKit.h>

#import "platform/macos/dialogs.h"
#include "platform/macos/foundation.h"
#include "platform/macos/menu.h"

using corvela::platform::from_ns;
using corvela::platform::to_ns;

/// Passes what the application and the web view report on to the delegate.
@interface CorvelaEvents
    : NSObject <NSApplicationDelegate, WKNavigationDelegate, WKScriptMessageHandlerWithReply, WKURLSchemeHandler>
@property(nonatomic) corvela::platform::WindowDelegate* decisions;
@end

@implementation CorvelaEvents

// Nobody else brings the window forward after a restart, or for a start from a terminal. From macOS 14 on, activation
// is cooperative and ignores the old call's flag.
- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    if (@available(macOS 14.0, *))
        [NSApp activate];
    else
        [NSApp activateIgnoringOtherApps:YES];
}

- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(NSApplication*)application {
    return YES;
}

// The window keeps no state of its own worth restoring, and AppKit warns about any other answer from macOS 14 on.
- (BOOL)applicationSupportsSecureRestorableState:(NSApplication*)application {
    return YES;
}

- (void)applicationWillTerminate:(NSNotification*)notification {
    corvela::platform::quit();
}

- (void)webView:(WKWebView*)view
    decidePolicyForNavigationAction:(WKNavigationAction*)action
                    decisionHandler:(void (^)(WKNavigationActionPolicy))decide {
    const bool allowed = self.decisions->may_navigate(from_ns(action.request.URL.absoluteString));
    decide(allowed ? WKNavigationActionPolicyAllow : WKNavigationActionPolicyCancel);
}

- (void)userContentController:(WKUserContentController*)controller
      didReceiveScriptMessage:(WKScriptMessage*)message
                 replyHandler:(void (^)(id, NSString*))reply {
    // Copies of the callback may end on other threads, but WebKit's block has to end here, where it is called.
    __block void (^pending)(id, NSString*) = reply;
    void (^answer)(NSString*) = ^(NSString* text) {
        if (pending == nil) return;  // calling a nil block would crash
        pending(text, nil);
        pending = nil;
    };
    self.decisions->receive(from_ns(message.body), [answer](const std::string& text) { answer(to_ns(text)); });
}

- (void)webView:(WKWebView*)view startURLSchemeTask:(id<WKURLSchemeTask>)task {
    NSURL* url = task.request.URL;
    const auto file = self.decisions->serve(from_ns(url.absoluteString));
    if (!file) {
        [task didFailWithError:[NSError errorWithDomain:NSURLErrorDomain code:NSURLErrorFileDoesNotExist userInfo:nil]];
        return;
    }
    NSDictionary* headers = [NSDictionary dictionaryWithObject:to_ns(file->content_type) forKey:@"Content-Type"];
    [task didReceiveResponse:[[NSHTTPURLResponse alloc] initWithURL:url
                                                         statusCode:200
                                                        HTTPVersion:@"HTTP/1.1"
                                                       headerFields:headers]];
    [task didReceiveData:[NSData dataWithBytes:file->bytes.data() length:file->bytes.size()]];
    [task didFinish];
}

- (void)webView:(WKWebView*)view stopURLSchemeTask:(id<WKURLSchemeTask>)task {
    // Each task is finished as it starts, so none is ever answered after it has been stopped, which would throw.
}

@end

namespace corvela::platform {
namespace {

// AppKit and WebKit hold their delegates weakly.
CorvelaEvents* EVENTS;
CorvelaDialogs* DIALOGS;
NSWindow* WINDOW;

/// The default data store lasts, in a place of the system's choosing. No driver can attach to a WKWebView, and the
/// inspector is off unless it is asked for.
WKWebViewConfiguration* configuration_for(const WindowSetup& setup) {
    WKWebViewConfiguration* configuration = [[WKWebViewConfiguration alloc] init];
    [configuration setURLSchemeHandler:EVENTS forURLScheme:to_ns(setup.scheme)];
    WKUserContentController* content = configuration.userContentController;
    [content addUserScript:[[WKUserScript alloc] initWithSource:to_ns(setup.script)
                                                  injectionTime:WKUserScriptInjectionTimeAtDocumentStart
                                               forMainFrameOnly:YES]];
    [content addScriptMessageHandlerWithReply:EVENTS
                                 contentWorld:WKContentWorld.pageWorld
                                         name:to_ns(setup.message_handler)];
    return configuration;
}

WKWebView* make_web_view(const WindowSetup& setup) {
    const NSRect frame = NSMakeRect(0, 0, setup.window.width, setup.window.height);
    WKWebView* view = [[WKWebView alloc] initWithFrame:frame configuration:configuration_for(setup)];
    view.navigationDelegate = EVENTS;
    view.UIDelegate = DIALOGS;
    [view unregisterDraggedTypes];
    [view loadRequest:[NSURLRequest requestWithURL:[NSURL URLWithString:to_ns(setup.start_address)]]];
    return view;
}

NSWindow* make_window(const config::WindowConfig& wanted, NSView* content) {
    const NSWindowStyleMask style = NSWindowStyleMaskTitled | NSWindowStyleMaskClosable |
                                    NSWindowStyleMaskMiniaturizable | NSWindowStyleMaskResizable;
    NSWindow* window = [[NSWindow alloc] initWithContentRect:content.frame
                                                   styleMask:style
                                                     backing:NSBackingStoreBuffered
                                                       defer:NO];
    window.releasedWhenClosed = NO;  // ARC owns it
    window.title = to_ns(wanted.title);
    window.contentMinSize = NSMakeSize(wanted.min_width, wanted.min_height);
    window.tabbingMode = NSWindowTabbingModeDisallowed;
    window.contentView = content;
    [window makeFirstResponder:content];

    const NSRect screen = NSScreen.mainScreen.visibleFrame;
    [window cascadeTopLeftFromPoint:NSMakePoint(NSMinX(screen), NSMaxY(screen))];
    return window;
}

}  // namespace

Failure run_window(const WindowSetup& setup, WindowDelegate& delegate) {
    @autoreleasepool {
        [NSApplication sharedApplication];
        [NSApp setActivationPolicy:NSApplicationActivationPolicyRegular];  // outside a bundle too
        EVENTS = [[CorvelaEvents alloc] init];
        EVENTS.decisions = &delegate;
        DIALOGS = [[CorvelaDialogs alloc] init];
        NSApp.delegate = EVENTS;
        install_menu_bar();
        WINDOW = make_window(setup.window, make_web_view(setup));
        [WINDOW makeKeyAndOrderFront:nil];
    }
    [NSApp run];
    return fail("The event loop has stopped");
}

// Not by way of `terminate:`, which AppKit refuses while a sheet is open.
void quit() {
    [WINDOW orderOut:nil];  // the exit may have to wait for the game
    [CATransaction flush];  // or the window would stay on the screen until the main thread is free again
    EVENTS.decisions->exit();
}

void run_on_main_thread(std::function<void()> task) {
    dispatch_async(dispatch_get_main_queue(), ^{
        @autoreleasepool {
            task();
        }
    });
}

}  // namespace corvela::platform
