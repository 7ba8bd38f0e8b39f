/*
 * Declares the parts of the Security framework for evaluating a server certificate and for keeping
 * a password in the keychain. Certificate, policy and trust are created in that order and then
 * evaluated, while a keychain item is found, added, modified or deleted through status codes.
 */
#pragma once

#include <CoreFoundation/CoreFoundation.h>

using SecCertificateRef = struct SecCertificate*;
using SecPolicyRef = struct SecPolicy*;
using SecTrustRef = struct SecTrust*;
using SecKeychainRef = struct SecKeychain*;
using SecKeychainItemRef = struct SecKeychainItem*;
struct SecKeychainAttributeList;

/* Only success has to be 0. The other two count up to 1 and 2 here, unlike in the macOS SDK, so
   compare by name. */
enum : OSStatus { errSecSuccess, errSecItemNotFound, errSecDuplicateItem };
enum SecPreferencesDomain : int { kSecPreferencesDomainUser };

/* By the Create rule the caller owns the result and releases it. Data that is not a DER
   certificate gives null. */
SecCertificateRef SecCertificateCreateWithData(CFAllocatorRef, CFDataRef);
SecPolicyRef SecPolicyCreateSSL(Boolean, CFStringRef);
OSStatus SecTrustCreateWithCertificates(CFTypeRef, CFTypeRef, SecTrustRef*);
/* On false, the error that is stored belongs to the caller. */
bool SecTrustEvaluateWithError(SecTrustRef, CFErrorRef*);

[[deprecated]] OSStatus SecKeychainCopyDomainDefault(SecPreferencesDomain, SecKeychainRef*);
/* The password comes back with a length and no terminating NUL, in a buffer to be released with
   SecKeychainItemFreeContent. */
[[deprecated]] OSStatus SecKeychainFindGenericPassword(CFTypeRef, UInt32, const char*, UInt32, const char*, UInt32*,
                                                       void**, SecKeychainItemRef*);
[[deprecated]] OSStatus SecKeychainAddGenericPassword(SecKeychainRef, UInt32, const char*, UInt32, const char*, UInt32,
                                                      const void*, SecKeychainItemRef*);
[[deprecated]] OSStatus SecKeychainItemModifyAttributesAndData(SecKeychainItemRef, const SecKeychainAttributeList*,
                                                               UInt32, const void*);
[[deprecated]] OSStatus SecKeychainItemFreeContent(SecKeychainAttributeList*, void*);
[[deprecated]] OSStatus SecKeychainItemDelete(SecKeychainItemRef);
