#pragma once

using UInt32 = unsigned;
using OSStatus = int;
using Handle = char**;  // unused, but in the way of our own `Handle`

using CFTypeRef = const void*;
using CFArrayRef = const struct CFArray*;
using CFDataRef = const struct CFData*;
using CFDictionaryRef = const struct CFDictionary*;
using CFStringRef = const struct CFString*;

void CFRelease(CFTypeRef);
