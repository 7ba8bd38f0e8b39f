/*
 * Declares the part of Foundation and libdispatch on which the AppKit, WebKit, OSAKit and
 * QuartzCore declarations build. Core Foundation types come in through the include, and
 * CFBridgingRelease leads from them to objects managed by ARC. The collection classes take their
 * element types as parameters, so the compiler can check what goes in and comes out. Errors travel
 * through NSError out parameters.
 */
#pragma once

#include <CoreFoundation/CoreFoundation.h>

/* As C++ literals, nil converts to pointers but not to numbers, and YES and NO have the type that
   BOOL names below. */
#define nil nullptr
#define YES true
#define NO false

using BOOL = bool;
using NSInteger = long;
using NSUInteger = unsigned long;

struct NSPoint {
    double x, y;
};
struct NSSize {
    double width, height;
};
struct NSRect {
    NSPoint origin;
    NSSize size;
};
NSPoint NSMakePoint(double, double);
NSSize NSMakeSize(double, double);
NSRect NSMakeRect(double, double, double, double);
double NSMinX(NSRect);
/* With the default upward y axis this is the top edge: an origin.y of 100 and a height of 50 give
   150. */
double NSMaxY(NSRect);

struct DispatchQueue* dispatch_get_main_queue();
void dispatch_async(DispatchQueue*, void (^)(void));
/* Returns only after the block has run, so a call from the main thread for the main queue
   deadlocks. */
void dispatch_sync(DispatchQueue*, void (^)(void));

using dispatch_semaphore_t = struct DispatchSemaphore*;
using dispatch_time_t = unsigned long long;
extern const dispatch_time_t DISPATCH_TIME_NOW;
extern const unsigned long long NSEC_PER_SEC;
/* The offset is in nanoseconds: five seconds from now is dispatch_time(DISPATCH_TIME_NOW, 5 *
   NSEC_PER_SEC). */
dispatch_time_t dispatch_time(dispatch_time_t, long long);
dispatch_semaphore_t dispatch_semaphore_create(long);
long dispatch_semaphore_signal(dispatch_semaphore_t);
/* Zero means that the semaphore was signalled, anything else that the time ran out. */
long dispatch_semaphore_wait(dispatch_semaphore_t, dispatch_time_t);

/* The attribute tells ARC that the call takes over the caller's reference, so a CFRelease of the
   same reference would be one too many. */
id CFBridgingRelease(__attribute__((cf_consumed)) CFTypeRef);

/* Protocols and classes have separate namespaces, so the root class below can adopt this one under
   the same name. */
@protocol NSObject
- (BOOL)isKindOfClass:(Class)kind;
@end

__attribute__((objc_root_class))
@interface NSObject<NSObject>
+ (instancetype)alloc;
+ (Class)class;
- (instancetype)init;
@end

@class NSNotification;

extern const NSUInteger NSUTF8StringEncoding;
/* The bytes behind UTF8String may go with the string or the surrounding autorelease pool, so keep
   a copy and not the pointer. initWithBytes gives nil for bytes that are invalid in the encoding. */
@interface NSString : NSObject
@property(readonly) const char* UTF8String;
- (BOOL)hasSuffix:(NSString*)suffix;
- (instancetype)initWithBytes:(const void*)bytes length:(NSUInteger)length encoding:(NSUInteger)encoding;
@end
NSString* NSHomeDirectory();

@interface NSNumber : NSObject
@property(readonly) int intValue;
@end

extern const NSUInteger NSDataBase64Encoding64CharacterLineLength, NSDataBase64EncodingEndLineWithLineFeed;
@interface NSData : NSObject
+ (instancetype)dataWithBytes:(const void*)bytes length:(NSUInteger)length;
- (NSString*)base64EncodedStringWithOptions:(NSUInteger)options;
@end

@interface NSArray<Element> : NSObject
- (NSString*)componentsJoinedByString:(NSString*)separator;
- (NSUInteger)countByEnumeratingWithState:(void*)state objects:(__unsafe_unretained id*)objects count:(NSUInteger)count;
/* A for-in loop calls countByEnumeratingWithState, even though no such call appears in the source. */
@end

@interface NSMutableArray<Element> : NSArray <Element>
+ (instancetype)array;
- (void)addObject:(Element)object;
@end

@interface NSDictionary<Key, Value> : NSObject
+ (instancetype)dictionaryWithObject:(Value)object forKey:(Key)key;
- (Value)objectForKey:(Key)key;
@end

@interface NSMutableDictionary<Key, Value> : NSDictionary <Key, Value>
+ (instancetype)dictionary;
- (void)setObject:(Value)object forKey:(Key)key;
@end

extern NSString* const NSURLErrorDomain;
extern const NSInteger NSURLErrorFileDoesNotExist;
@interface NSError : NSObject
@property(readonly, copy) NSString* localizedDescription;
+ (instancetype)errorWithDomain:(NSString*)domain code:(NSInteger)code userInfo:(NSDictionary*)details;
@end

extern NSString* const NSURLQuarantinePropertiesKey;
/* URLWithString gives nil for text it cannot parse, so its result needs a check before use. */
@interface NSURL : NSObject
@property(readonly) NSString* absoluteString;
- (BOOL)setResourceValue:(id)value forKey:(NSString*)key error:(NSError**)error;
+ (instancetype)URLWithString:(NSString*)address;
+ (NSURL*)fileURLWithPath:(NSString*)path;
@end

@interface NSBundle : NSObject
@property(class, readonly) NSBundle* mainBundle;
@property(readonly, copy) NSString* bundlePath;
@property(readonly, copy) NSURL* bundleURL;
@end

using NSActivityOptions = unsigned long long;
/* An activity lasts until the token from beginActivityWithOptions is handed to endActivity, so the
   token has to be kept. */
extern const NSActivityOptions NSActivityUserInitiatedAllowingIdleSystemSleep;
@interface NSProcessInfo : NSObject
@property(class, readonly) NSProcessInfo* processInfo;
- (id<NSObject>)beginActivityWithOptions:(NSActivityOptions)options reason:(NSString*)reason;
- (void)endActivity:(id<NSObject>)activity;
@end

@interface NSURLRequest : NSObject
@property(readonly) NSURL* URL;
+ (instancetype)requestWithURL:(NSURL*)url;
@end

@interface NSHTTPURLResponse : NSObject
- (instancetype)initWithURL:(NSURL*)url
                 statusCode:(NSInteger)status
                HTTPVersion:(NSString*)version
               headerFields:(NSDictionary*)headers;
@end
