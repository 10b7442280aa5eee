#pragma once
// DES in ECB mode and the MD5 digest (through nettle).
//
// The key is 8 bytes: a shorter key is filled up with zero bytes, a longer one
// is cut to its first 8. DES ignores the parity bit of each key byte.
//
// Padding: every enciphered text is padded PKCS#7 style to a whole number of
// 8-byte blocks: n bytes (1 to 8) each of the value n are appended, so a text
// whose length is already a multiple of 8 gains a whole block of eight 8s.
// Deciphering checks and removes that padding.
#include <optional>

#include "platform/bytes.h"

namespace platform {

Bytes desEncryptEcb(BytesView key, BytesView plain);
// Nothing when the length is not a positive multiple of 8 or the padding is
// not valid (wrong key, damaged data).
std::optional<Bytes> desDecryptEcb(BytesView key, BytesView enciphered);

// The 16 raw digest bytes, and the same as 32 lower-case hex digits.
Bytes md5(BytesView data);
std::string md5Hex(BytesView data);

} // namespace platform
