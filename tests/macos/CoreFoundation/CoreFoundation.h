#pragma once

using Boolean = unsigned char;
using UInt32 = unsigned;
using OSStatus = int;
using Handle = char**;  // unused, but in the way of our own `Handle`

using CFTypeRef = const void*;
using CFAllocatorRef = const struct CFAllocator*;
using CFArrayRef = const struct CFArray*;
using CFDataRef = const struct CFData*;
using CFDictionaryRef = const struct CFDictionary*;
using CFErrorRef = struct CFError*;
using CFStringRef = const struct CFString*;

void CFRelease(CFTypeRef);
