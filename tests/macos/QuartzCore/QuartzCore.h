/*
 * Declares the Core Animation call that flushes pending implicit layer changes.
 */
#pragma once

#import <Foundation/Foundation.h>

@interface CATransaction : NSObject
+ (void)flush;
@end
