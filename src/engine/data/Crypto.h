#pragma once
// AES-256-CBC with PKCS#7 padding, PBKDF2-HMAC-SHA1 and a cryptographic random
// source, on OpenSSL's EVP interface. Failures come back as an empty result
// with the reason in the optional error text; the OpenSSL error queue is
// left clear.
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"

namespace engine::Crypto {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

// Encrypts under a 32-byte key with a fresh random IV; the output is
// IV (16 bytes) followed by the cipher text.
std::optional<Bytes> AesEncrypt(ByteView key, ByteView plain, std::string* error = nullptr);
// The same with a given 16-byte IV (for known-answer checks).
std::optional<Bytes> AesEncryptWithIv(ByteView key, ByteView iv, ByteView plain,
                                      std::string* error = nullptr);
// Reads IV || cipher text as written above. A wrong key, a bad final block or
// a truncated input gives no result.
std::optional<Bytes> AesDecrypt(ByteView key, ByteView ivAndCipher, std::string* error = nullptr);

// PBKDF2 with HMAC-SHA1 over the bytes of the pass phrase (UTF-8 text) and
// the salt; `length` bytes of output. Empty on failure.
Bytes Pbkdf2HmacSha1(std::string_view passPhrase, ByteView salt, unsigned iterations = 1000,
                     std::size_t length = kAesKeySize);

// Bytes from the operating system's cryptographic generator. Empty on failure
// (logged), never predictable bytes.
Bytes RandomBytes(std::size_t count);

std::string ToHex(ByteView bytes);
// Two hex digits per byte, either case; no result for odd length or a bad digit.
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace engine::Crypto
