#include "platform/macos/menu.h"

#import <AppKit/AppKit.h>

#include "config/application.hpp"
#include "platform/macos/foundation.h"

namespace corvela::platform {
namespace {

/// It has no target, so its action goes to whatever has the focus and knows it.
NSMenuItem* add_item(NSMenu* menu, NSString* title, SEL action, NSString* key = @"",
                     NSEventModifierFlags besides_command = 0) {
    NSMenuItem* item = [[NSMenuItem alloc] initWithTitle:title action:action keyEquivalent:key];
    item.keyEquivalentModifierMask = NSEventModifierFlagCommand | besides_command;
    [menu addItem:item];
    return item;
}

void add_separator(NSMenu* menu) {
    [menu addItem:[NSMenuItem separatorItem]];
}

NSMenu* add_menu(NSMenu* parent, NSString* title) {
    NSMenu* menu = [[NSMenu alloc] initWithTitle:title];
    add_item(parent, title, nullptr).submenu = menu;
    return menu;
}

void add_application_menu(NSMenu* bar) {
    const std::string& name = config::application().product_name;
    NSMenu* menu = add_menu(bar, to_ns(name));
    add_item(menu, to_ns("About " + name), @selector(orderFrontStandardAboutPanel:));
    add_separator(menu);
    NSApp.servicesMenu = add_menu(menu, @"Services");
    add_separator(menu);
    add_item(menu, to_ns("Hide " + name), @selector(hide:), @"h");
    add_item(menu, @"Hide Others", @selector(hideOtherApplications:), @"h", NSEventModifierFlagOption);
    add_item(menu, @"Show All", @selector(unhideAllApplications:));
    add_separator(menu);
    add_item(menu, to_ns("Quit " + name), @selector(terminate:), @"q");
}

void add_edit_menu(NSMenu* bar) {
    NSMenu* menu = add_menu(bar, @"Edit");
    add_item(menu, @"Undo", @selector(undo:), @"z");
    add_item(menu, @"Redo", @selector(redo:), @"Z");
    add_separator(menu);
    add_item(menu, @"Cut", @selector(cut:), @"x");
    add_item(menu, @"Copy", @selector(copy:), @"c");
    add_item(menu, @"Paste", @selector(paste:), @"v");
    add_item(menu, @"Paste and Match Style", @selector(pasteAsPlainText:), @"V", NSEventModifierFlagOption);
    add_item(menu, @"Delete", @selector(delete:));
    add_item(menu, @"Select All", @selector(selectAll:), @"a");
}

void add_window_menu(NSMenu* bar) {
    NSMenu* menu = add_menu(bar, @"Window");
    add_item(menu, @"Minimize", @selector(performMiniaturize:), @"m");
    add_item(menu, @"Zoom", @selector(performZoom:));
    add_separator(menu);
    add_item(menu, @"Bring All to Front", @selector(arrangeInFront:));
    NSApp.windowsMenu = menu;
}

}  // namespace

void install_menu_bar() {
    NSMenu* bar = [[NSMenu alloc] initWithTitle:@""];
    add_application_menu(bar);
    add_item(add_menu(bar, @"File"), @"Close Window", @selector(performClose:), @"w");
    add_edit_menu(bar);
    add_item(add_menu(bar, @"View"), @"Enter Full Screen", @selector(toggleFullScreen:), @"f",
             NSEventModifierFlagControl);
    add_window_menu(bar);
    NSApp.helpMenu = add_menu(bar, @"Help");
    NSApp.mainMenu = bar;
}

}  // namespace corvela::platform
