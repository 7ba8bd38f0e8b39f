/*
 * Declares what it takes to run a script from source: find the language by name, create the script
 * with it, execute it and read a failure from the error dictionary.
 */
#pragma once

#import <Foundation/Foundation.h>

@class NSAppleEventDescriptor;

extern NSString* const OSAScriptErrorMessageKey;

@interface OSALanguage : NSObject
+ (OSALanguage*)languageForName:(NSString*)name;
@end

@interface OSAScript : NSObject
- (instancetype)initWithSource:(NSString*)source language:(OSALanguage*)language;
- (NSAppleEventDescriptor*)executeAndReturnError:(NSDictionary**)error;
@end
