/*
 * Declares the part of WebKit with which an application hosts a web view, serves its requests and
 * talks to its scripts. A configuration carries the scheme handlers and the user content
 * controller, and the view is created from it. WebKit then calls back into the delegates and
 * handlers, which answer through a block or a task, at once or later.
 */
#pragma once

#import <AppKit/AppKit.h>

@class WKFrameInfo, WKUserContentController, WKWebView;

enum WKNavigationActionPolicy : NSInteger { WKNavigationActionPolicyCancel, WKNavigationActionPolicyAllow };
enum WKUserScriptInjectionTime : NSInteger { WKUserScriptInjectionTimeAtDocumentStart };

/* Scripts in the page world share their globals with the page's own, so a message handler added
   there is within the page's reach. */
@interface WKContentWorld : NSObject
@property(class, readonly) WKContentWorld* pageWorld;
@end

@interface WKNavigationAction : NSObject
@property(readonly) NSURLRequest* request;
@end

@interface WKOpenPanelParameters : NSObject
@property(readonly) BOOL allowsMultipleSelection;
@property(readonly) BOOL allowsDirectories;
@end

@interface WKScriptMessage : NSObject
@property(readonly) id body;
@end

@interface WKUserScript : NSObject
- (instancetype)initWithSource:(NSString*)source
                 injectionTime:(WKUserScriptInjectionTime)time
              forMainFrameOnly:(BOOL)only;
@end

@protocol WKNavigationDelegate <NSObject>
- (void)webView:(WKWebView*)view
    decidePolicyForNavigationAction:(WKNavigationAction*)action
                    decisionHandler:(void (^)(WKNavigationActionPolicy))decide;
/* The navigation waits until the decision block is called, which has to happen exactly once. */
@end

@protocol WKScriptMessageHandlerWithReply <NSObject>
- (void)userContentController:(WKUserContentController*)controller
      didReceiveScriptMessage:(WKScriptMessage*)message
                 replyHandler:(void (^)(id, NSString*))reply;
/* The reply takes a value, or an error text as its second argument. The promise in the script is
   fulfilled or rejected accordingly. */
@end

@protocol WKUIDelegate <NSObject>
- (void)webView:(WKWebView*)view
    runJavaScriptAlertPanelWithMessage:(NSString*)message
                      initiatedByFrame:(WKFrameInfo*)frame
                     completionHandler:(void (^)(void))done;
- (void)webView:(WKWebView*)view
    runJavaScriptConfirmPanelWithMessage:(NSString*)message
                        initiatedByFrame:(WKFrameInfo*)frame
                       completionHandler:(void (^)(BOOL))done;
- (void)webView:(WKWebView*)view
    runOpenPanelWithParameters:(WKOpenPanelParameters*)parameters
              initiatedByFrame:(WKFrameInfo*)frame
             completionHandler:(void (^)(NSArray<NSURL*>*))done;
/* Each of these blocks has to be called, also when a panel is dismissed. For the open panel, nil
   stands for a cancelled choice. */
@end

@protocol WKURLSchemeTask <NSObject>
@property(readonly) NSURLRequest* request;
- (void)didReceiveResponse:(NSHTTPURLResponse*)response;
- (void)didReceiveData:(NSData*)data;
- (void)didFinish;
- (void)didFailWithError:(NSError*)error;
/* The order is fixed: a response, then data in any number of pieces, then the finish. A failure
   may take the place of what is left, and nothing may follow either ending. */
@end

@protocol WKURLSchemeHandler <NSObject>
- (void)webView:(WKWebView*)view startURLSchemeTask:(id<WKURLSchemeTask>)task;
- (void)webView:(WKWebView*)view stopURLSchemeTask:(id<WKURLSchemeTask>)task;
/* Once a task has been stopped, a further call on it raises an exception, so work still under way
   has to learn of the stop. */
@end

@interface WKUserContentController : NSObject
- (void)addUserScript:(WKUserScript*)script;
- (void)addScriptMessageHandlerWithReply:(id<WKScriptMessageHandlerWithReply>)handler
                            contentWorld:(WKContentWorld*)world
                                    name:(NSString*)name;
@end

@interface WKWebViewConfiguration : NSObject
@property WKUserContentController* userContentController;
- (void)setURLSchemeHandler:(id<WKURLSchemeHandler>)handler forURLScheme:(NSString*)scheme;
/* The view copies its configuration, so handlers have to be set before it is created. A scheme
   that WebKit handles itself, such as https, is refused with an exception. */
@end

@interface WKWebView : NSView
@property(weak) id<WKNavigationDelegate> navigationDelegate;
/* Both delegates are weak, so the view does not keep them alive. */
@property(weak) id<WKUIDelegate> UIDelegate;
- (instancetype)initWithFrame:(NSRect)frame configuration:(WKWebViewConfiguration*)configuration;
- (id)loadRequest:(NSURLRequest*)request;
@end
