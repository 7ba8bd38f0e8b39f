/*
 * Declares the part of AppKit that an application with windows, menus, alerts and open panels is
 * compiled against. These are bare declarations: the compiler checks signatures, ownership
 * attributes and availability, and no behaviour comes with them. The application object refers to
 * its delegate and menus, and a window to its content view. Alerts and open panels are shown as
 * sheets on a window and answer through a completion block.
 */
#pragma once

#import <Foundation/Foundation.h>

@class NSApplication, NSMenu, NSWindow;

using NSEventModifierFlags = NSUInteger;
using NSModalResponse = NSInteger;
using NSWindowStyleMask = NSUInteger;

/* Constants without a value here, so code can name and combine them but not use them as case
   labels. */
extern const NSEventModifierFlags NSEventModifierFlagCommand, NSEventModifierFlagControl, NSEventModifierFlagOption;
extern const NSModalResponse NSAlertFirstButtonReturn, NSModalResponseOK;
extern const NSWindowStyleMask NSWindowStyleMaskClosable, NSWindowStyleMaskMiniaturizable, NSWindowStyleMaskResizable,
    NSWindowStyleMaskTitled;

/* An enumerator without a value starts at 0, which need not be its number in the macOS SDK. Rely
   on the names, not the numbers. */
enum NSApplicationActivationPolicy : NSInteger { NSApplicationActivationPolicyRegular };
enum NSBackingStoreType : NSUInteger { NSBackingStoreBuffered };
enum NSWindowTabbingMode : NSInteger { NSWindowTabbingModeDisallowed };

/* No method is marked @optional, so a class that adopts this has to implement all four. */
@protocol NSApplicationDelegate <NSObject>
- (void)applicationDidFinishLaunching:(NSNotification*)notification;
- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(NSApplication*)application;
- (BOOL)applicationSupportsSecureRestorableState:(NSApplication*)application;
- (void)applicationWillTerminate:(NSNotification*)notification;
@end

@interface NSApplication : NSObject
@property(weak) id<NSApplicationDelegate> delegate;
/* The menus are strong references, unlike the weak delegate above, which something else has to
   keep alive. */
@property NSMenu *mainMenu, *servicesMenu, *windowsMenu, *helpMenu;
+ (NSApplication*)sharedApplication;
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)policy;
- (void)activateIgnoringOtherApps:(BOOL)ignoring
    __attribute__((availability(macos, introduced = 10.0, deprecated = 14.0)));
- (void)activate __attribute__((availability(macos, introduced = 14.0)));
- (void)run;
@end
extern NSApplication* NSApp;

@interface NSMenuItem : NSObject
@property NSEventModifierFlags keyEquivalentModifierMask;
@property NSMenu* submenu;
+ (NSMenuItem*)separatorItem;
- (instancetype)initWithTitle:(NSString*)title action:(SEL)action keyEquivalent:(NSString*)key;
@end

@interface NSMenu : NSObject
- (instancetype)initWithTitle:(NSString*)title;
- (void)addItem:(NSMenuItem*)item;
@end

@interface NSScreen : NSObject
@property(class, readonly) NSScreen* mainScreen;
@property(readonly) NSRect visibleFrame;
@end

@interface NSView : NSObject
@property NSRect frame;
@property(readonly) NSWindow* window;
- (void)unregisterDraggedTypes;
@end

@interface NSWindow : NSObject
@property NSSize contentMinSize;
@property NSView* contentView;
/* AppKit's default for a window created in code is YES, which adds a release on closing. Under ARC
   a window that is still referenced needs NO here. */
@property BOOL releasedWhenClosed;
@property NSWindowTabbingMode tabbingMode;
@property(copy) NSString* title;
- (instancetype)initWithContentRect:(NSRect)content
                          styleMask:(NSWindowStyleMask)style
                            backing:(NSBackingStoreType)backing
                              defer:(BOOL)defer;
- (NSPoint)cascadeTopLeftFromPoint:(NSPoint)point;
- (BOOL)makeFirstResponder:(NSView*)responder;
- (void)makeKeyAndOrderFront:(id)sender;
- (void)orderOut:(id)sender;
@end

@interface NSAlert : NSObject
@property(copy) NSString* messageText;
- (id)addButtonWithTitle:(NSString*)title;
- (void)beginSheetModalForWindow:(NSWindow*)window completionHandler:(void (^)(NSModalResponse))done;
/* The sheet call returns at once. The answer arrives later in the block, as
   NSAlertFirstButtonReturn for the button that was added first. */
@end

@interface NSOpenPanel : NSObject
@property BOOL allowsMultipleSelection;
@property BOOL canChooseDirectories;
/* Holds the user's choice once the block has received NSModalResponseOK. */
@property(readonly) NSArray<NSURL*>* URLs;
+ (NSOpenPanel*)openPanel;
- (void)beginSheetModalForWindow:(NSWindow*)window completionHandler:(void (^)(NSModalResponse))done;
@end

@interface NSRunningApplication : NSObject
@end

@interface NSWorkspaceOpenConfiguration : NSObject
@property BOOL createsNewApplicationInstance;
/* Arguments and environment reach a newly started process, not one that is already running, hence
   the switch above that asks for a new instance. */
@property(copy) NSArray<NSString*>* arguments;
@property(copy) NSDictionary<NSString*, NSString*>* environment;
+ (instancetype)configuration;
@end

@interface NSWorkspace : NSObject
@property(class, readonly) NSWorkspace* sharedWorkspace;
- (BOOL)openURL:(NSURL*)url;
- (void)openApplicationAtURL:(NSURL*)url
               configuration:(NSWorkspaceOpenConfiguration*)configuration
           completionHandler:(void (^)(NSRunningApplication* started, NSError* error))done;
/* The completion block runs on a concurrent queue, so work on the interface has to go back to the
   main queue. */
@end
