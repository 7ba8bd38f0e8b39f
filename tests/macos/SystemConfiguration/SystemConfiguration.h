/*
 * Declares the lookup of the system's proxy settings and the keys for its HTTPS proxy and
 * exceptions.
 */
#pragma once

#include <CoreFoundation/CoreFoundation.h>

extern const CFStringRef kSCPropNetProxiesExceptionsList, kSCPropNetProxiesHTTPSEnable, kSCPropNetProxiesHTTPSPort,
    kSCPropNetProxiesHTTPSProxy;

/* The caller owns the copy and has to release it; the result can be null. */
CFDictionaryRef SCDynamicStoreCopyProxies(const struct SCDynamicStore*);
