#import "platform/macos/dialogs.h"

#import <AppKit/AppKit.h>

namespace {

NSAlert* alert_with_ok(NSString* message) {
    NSAlert* alert = [[NSAlert alloc] init];
    alert.messageText = message;
    [alert addButtonWithTitle:@"OK"];
    return alert;
}

}  // namespace

@implementation CorvelaDialogs

- (void)webView:(WKWebView*)view
    runJavaScriptAlertPanelWithMessage:(NSString*)message
                      initiatedByFrame:(WKFrameInfo*)frame
                     completionHandler:(void (^)(void))done {
    [alert_with_ok(message) beginSheetModalForWindow:view.window
                                   completionHandler:^(NSModalResponse) {
                                       done();
                                   }];
}

- (void)webView:(WKWebView*)view
    runJavaScriptConfirmPanelWithMessage:(NSString*)message
                        initiatedByFrame:(WKFrameInfo*)frame
                       completionHandler:(void (^)(BOOL))done {
    NSAlert* alert = alert_with_ok(message);
    [alert addButtonWithTitle:@"Cancel"];
    [alert beginSheetModalForWindow:view.window
                  completionHandler:^(NSModalResponse response) {
                      done(response == NSAlertFirstButtonReturn);
                  }];
}

- (void)webView:(WKWebView*)view
    runOpenPanelWithParameters:(WKOpenPanelParameters*)parameters
              initiatedByFrame:(WKFrameInfo*)frame
             completionHandler:(void (^)(NSArray<NSURL*>*))done {
    NSOpenPanel* panel = [NSOpenPanel openPanel];
    panel.allowsMultipleSelection = parameters.allowsMultipleSelection;
    panel.canChooseDirectories = parameters.allowsDirectories;
    [panel beginSheetModalForWindow:view.window
                  completionHandler:^(NSModalResponse response) {
                      done(response == NSModalResponseOK ? panel.URLs : nil);
                  }];
}

@end
