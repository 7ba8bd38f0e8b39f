/*
 * Declares the Launch Services keys that describe a file's quarantine, and the type for web
 * downloads.
 */
#pragma once

#include <CoreFoundation/CoreFoundation.h>

extern const CFStringRef kLSQuarantineAgentNameKey, kLSQuarantineTypeKey, kLSQuarantineTypeWebDownload;
