/*
 * Wraps OpenSSL for AES-256-CBC, PBKDF2 with HMAC-SHA1 and random bytes, and converts bytes to and
 * from hex. Encryption puts the IV in front of the ciphertext and AesDecrypt reads it from there,
 * so the IV needs no separate storage. The AES functions fail with nullopt and an optional reason,
 * while key derivation and RandomBytes log the error and return an empty buffer.
 */
#include "engine/data/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine::Crypto {
namespace {

// These deleters let unique_ptr release the OpenSSL handles on every early return.
struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct CipherDeleter {
  void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct KdfDeleter {
  void operator()(EVP_KDF* k) const { EVP_KDF_free(k); }
};
struct KdfCtxDeleter {
  void operator()(EVP_KDF_CTX* k) const { EVP_KDF_CTX_free(k); }
};

// Takes the reason off the OpenSSL queue and leaves the queue empty.
std::string OpenSslReason(std::string_view what) {
  std::string text(what);
  // The newest entry is used. With nothing queued, the text stays just what the caller passed.
  if (unsigned long code = ERR_peek_last_error(); code != 0) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    text += ": ";
    text += buffer;
  }
  ERR_clear_error();
  return text;
}

// Lets a failed check end in a single return. The reason is built even when error is null, because
// building it also empties the OpenSSL queue.
std::optional<Bytes> Fail(std::string* error, std::string_view what) {
  std::string reason = OpenSslReason(what);
  if (error) *error = std::move(reason);
  return std::nullopt;
}

std::unique_ptr<EVP_CIPHER, CipherDeleter> Aes256Cbc() {
  return std::unique_ptr<EVP_CIPHER, CipherDeleter>(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
}

int ToInt(std::size_t n) { return static_cast<int>(n); }

}  // namespace

std::optional<Bytes> AesEncryptWithIv(ByteView key, ByteView iv, ByteView plain, std::string* error) {
  if (key.size() != kAesKeySize) return Fail(error, "AES key must be 32 bytes");
  if (iv.size() != kAesBlockSize) return Fail(error, "AES IV must be 16 bytes");
  auto cipher = Aes256Cbc();
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!cipher || !ctx) return Fail(error, "AES unavailable");
  // Room for the IV, the text and up to one block of padding. For 20 bytes that is 16 + 20 + 16 =
  // 52; padding brings the text to 32, so the result is cut to 48.
  Bytes out(kAesBlockSize + plain.size() + kAesBlockSize);
  std::copy(iv.begin(), iv.end(), out.begin());
  int n1 = 0, n2 = 0;
  // The order matters: the update sets n1, which is where the final call writes the last padded
  // block.
  if (EVP_EncryptInit_ex2(ctx.get(), cipher.get(), key.data(), iv.data(), nullptr) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data() + kAesBlockSize, &n1, plain.data(), ToInt(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + kAesBlockSize + n1, &n2) != 1) {
    return Fail(error, "AES encryption failed");
  }
  out.resize(kAesBlockSize + static_cast<std::size_t>(n1 + n2));
  return out;
}

std::optional<Bytes> AesEncrypt(ByteView key, ByteView plain, std::string* error) {
  // A new IV for each call makes equal texts under one key encrypt differently. If RandomBytes
  // fails it has already logged OpenSSL's reason, and its empty result is caught by the size
  // check.
  Bytes iv = RandomBytes(kAesBlockSize);
  if (iv.size() != kAesBlockSize) return Fail(error, "no random bytes for the IV");
  return AesEncryptWithIv(key, iv, plain, error);
}

std::optional<Bytes> AesDecrypt(ByteView key, ByteView ivAndCipher, std::string* error) {
  if (key.size() != kAesKeySize) return Fail(error, "AES key must be 32 bytes");
  // Padding turns even an empty text into one block, so the shortest valid input is 32 bytes, IV
  // included.
  if (ivAndCipher.size() < 2 * kAesBlockSize || ivAndCipher.size() % kAesBlockSize != 0) {
    return Fail(error, "AES data is truncated");
  }
  auto cipher = Aes256Cbc();
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!cipher || !ctx) return Fail(error, "AES unavailable");
  const ByteView iv = ivAndCipher.first(kAesBlockSize);
  const ByteView body = ivAndCipher.subspan(kAesBlockSize);
  // OpenSSL asks for a spare block beyond the input when decrypting. An input of 48 bytes has a
  // body of 32 and gets a buffer of 48; if 12 bytes were padding, the result shrinks to 20.
  Bytes out(body.size() + kAesBlockSize);
  int n1 = 0, n2 = 0;
  if (EVP_DecryptInit_ex2(ctx.get(), cipher.get(), key.data(), iv.data(), nullptr) != 1 ||
      EVP_DecryptUpdate(ctx.get(), out.data(), &n1, body.data(), ToInt(body.size())) != 1) {
    return Fail(error, "AES decryption failed");
  }
  // The padding is checked only here. Success shows that it was well formed, not that the key was
  // the right one.
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) {
    return Fail(error, "AES decryption failed (wrong key or bad padding)");
  }
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

// The same inputs give the same key, so the salt and iteration count must be kept to derive it
// again. An empty result means failure, and the AES functions refuse it by its size.
Bytes Pbkdf2HmacSha1(std::string_view passPhrase, ByteView salt, unsigned iterations, std::size_t length) {
  std::unique_ptr<EVP_KDF, KdfDeleter> kdf(EVP_KDF_fetch(nullptr, "PBKDF2", nullptr));
  if (!kdf) {
    Debug::LogError(OpenSslReason("PBKDF2 unavailable"));
    return {};
  }
  std::unique_ptr<EVP_KDF_CTX, KdfCtxDeleter> ctx(EVP_KDF_CTX_new(kdf.get()));
  if (!ctx || iterations == 0 || length == 0) {
    Debug::LogError(OpenSslReason("PBKDF2 set-up failed"));
    return {};
  }
  int pkcs5 = 1;  // lift the SP 800-132 minimums: stored data uses short salts and 1000 rounds
  // The parameters below hold addresses, not copies, so digest, pkcs5, iterations and the caller's
  // pass phrase and salt must stay alive until the derive call returns.
  char digest[] = "SHA1";
  // OSSL_PARAM takes non-const pointers but only reads the octet strings.
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(passPhrase.data()),
                                        passPhrase.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<std::uint8_t*>(salt.data()),
                                        salt.size()),
      OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iterations),
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
      OSSL_PARAM_construct_end()};
  Bytes key(length);
  if (EVP_KDF_derive(ctx.get(), key.data(), key.size(), params) != 1) {
    Debug::LogError(OpenSslReason("PBKDF2 derivation failed"));
    return {};
  }
  return key;
}

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  // A count of 0 gives an empty buffer without asking the generator. For other counts empty means
  // failure, so callers compare the size.
  if (count > 0 && RAND_bytes(out.data(), ToInt(count)) != 1) {
    Debug::LogError(OpenSslReason("RandomBytes: the random generator failed"));
    return {};
  }
  return out;
}

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // The high half comes first and zeros are kept, so byte 10 becomes "0a".
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// Takes both letter cases, but an odd length or any other character, spaces included, gives
// nullopt. Empty text gives an empty buffer, which is a success.
std::optional<Bytes> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Bytes out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "3f" gives 3 * 16 + 15 = 63.
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

}  // namespace engine::Crypto
