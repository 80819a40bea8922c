/*
 * Checks key derivation, AES encryption and hex conversion against published vectors and by round
 * trips. Keys come from PBKDF2 with HMAC-SHA1, and the encrypted form is a 16-byte IV followed by
 * the CBC blocks, which decryption reads back from the same buffer. AesEncryptWithIv takes the IV
 * from the caller and so gives repeatable output, while AesEncrypt picks a new one per call.
 * Failures come back as an empty optional with a reason in the error string.
 */
#include "engine/data/Crypto.h"

#include <gtest/gtest.h>

#include <openssl/err.h>

namespace {

using engine::Bytes;
using engine::Crypto::FromHex;
using engine::Crypto::ToHex;

struct Pbkdf2Vector {
  std::string password;
  std::string salt;
  unsigned iterations;
  std::string expectedHex;
};

class Pbkdf2Rfc6070 : public ::testing::TestWithParam<Pbkdf2Vector> {};

TEST_P(Pbkdf2Rfc6070, MatchesPublishedKey) {
  const auto& v = GetParam();
  // Two hex digits stand for one byte, so the expected text also sets the key length to ask for.
  // The 50-digit vector asks for 25 bytes, more than one 20-byte SHA-1 output, and so covers
  // joining a second block.
  Bytes key = engine::Crypto::Pbkdf2HmacSha1(v.password, engine::AsBytes(v.salt), v.iterations,
                                             v.expectedHex.size() / 2);
  EXPECT_EQ(ToHex(key), v.expectedHex);
}

// The last vector passes explicit lengths because a plain literal would end at its first zero
// byte. With them, "pass\0word" stays 9 bytes and the zero takes part in the derivation.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Pbkdf2Rfc6070,
    ::testing::Values(
        Pbkdf2Vector{"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        Pbkdf2Vector{"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        Pbkdf2Vector{"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        Pbkdf2Vector{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
                     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        Pbkdf2Vector{std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096,
                     "56fa6aa75548099dcc37d7f03425e0c3"}));

TEST(Crypto, DefaultDerivationIsThousandRoundsAndThirtyTwoBytes) {
  const Bytes salt(32, 7);
  Bytes byDefault = engine::Crypto::Pbkdf2HmacSha1("two-words-ab12", salt);
  EXPECT_EQ(byDefault.size(), 32u);
  EXPECT_EQ(byDefault, engine::Crypto::Pbkdf2HmacSha1("two-words-ab12", salt, 1000, 32));
  // One round fewer must change the key, which shows that the default count really is 1000 and
  // that the count is used.
  EXPECT_NE(byDefault, engine::Crypto::Pbkdf2HmacSha1("two-words-ab12", salt, 999, 32));
}

TEST(Crypto, AesKnownAnswerPutsIvFirstAndPadsAFullBlock) {
  // NIST SP 800-38A, CBC-AES256, first block.
  auto key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  auto iv = *FromHex("000102030405060708090a0b0c0d0e0f");
  auto plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
  auto out = engine::Crypto::AesEncryptWithIv(key, iv, plain);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), 48u);  // IV, the block, and a whole block of PKCS#7 padding
  EXPECT_EQ(ToHex(engine::ByteView(*out).first(16)), "000102030405060708090a0b0c0d0e0f");
  // CBC chains from the IV, so this first block matches only if key, IV and plaintext are all
  // applied correctly. The padding block after it is checked through the decryption below.
  EXPECT_EQ(ToHex(engine::ByteView(*out).subspan(16, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(engine::Crypto::AesDecrypt(key, *out), plain);
}

TEST(Crypto, RoundTripUsesAFreshIvEachTime) {
  const Bytes key = engine::Crypto::Pbkdf2HmacSha1("phrase", Bytes(32, 1));
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    Bytes plain(size);
    for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 31);
    auto a = engine::Crypto::AesEncrypt(key, plain);
    auto b = engine::Crypto::AesEncrypt(key, plain);
    ASSERT_TRUE(a && b);
    // Padding adds 1 to 16 bytes, so a full last block still grows by a whole one. Size 15 gives
    // 16 + 16 = 32, and size 16 gives 16 + 32 = 48.
    EXPECT_EQ(a->size(), 16 + (size / 16 + 1) * 16) << size;
    EXPECT_NE(Bytes(a->begin(), a->begin() + 16), Bytes(b->begin(), b->begin() + 16)) << size;
    EXPECT_EQ(engine::Crypto::AesDecrypt(key, *a), plain) << size;
    EXPECT_EQ(engine::Crypto::AesDecrypt(key, *b), plain) << size;
  }
}

TEST(Crypto, DecryptFailsCleanlyOnWrongKeyDamageOrTruncation) {
  const Bytes key = engine::Crypto::Pbkdf2HmacSha1("right", Bytes(32, 1));
  const Bytes otherKey = engine::Crypto::Pbkdf2HmacSha1("wrong", Bytes(32, 1));
  // A fixed IV keeps the damaged cases deterministic (a random one could,
  // rarely, still decode to valid padding).
  auto blob = *engine::Crypto::AesEncryptWithIv(key, Bytes(16, 9), engine::AsBytes("{\"saveGameUniqueID\":\"x\"}"));

  Bytes damagedTail = blob;
  // A change in the last cipher block garbles the whole block it decrypts to, padding included,
  // and bad padding is what decryption can notice.
  damagedTail.back() ^= 0x5a;
  Bytes truncated(blob.begin(), blob.end() - 1);
  // Even empty plaintext encrypts to one padding block, so 32 bytes is the shortest valid input
  // and a bare IV must be refused.
  Bytes onlyIv(blob.begin(), blob.begin() + 16);

  // The rows hold references, so the byte arrays above must outlive the loop.
  struct Case {
    const char* name;
    const Bytes& key;
    const Bytes& data;
  } cases[] = {{"wrong key", otherKey, blob},
               {"damaged last block", key, damagedTail},
               {"truncated", key, truncated},
               {"iv only", key, onlyIv}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::Crypto::AesDecrypt(c.key, c.data, &error).has_value()) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(ERR_peek_error(), 0u) << c.name;  // nothing left on the queue for the next caller
  }
  std::string error;
  // A 16-byte key would be valid for AES-128, but this interface takes AES-256 keys only and must
  // say so.
  EXPECT_FALSE(engine::Crypto::AesEncrypt(Bytes(16, 0), Bytes(4, 0), &error).has_value());
  EXPECT_NE(error.find("32 bytes"), std::string::npos);
}

TEST(Crypto, RandomBytesDifferAndHexRoundTrips) {
  auto a = engine::Crypto::RandomBytes(32);
  auto b = engine::Crypto::RandomBytes(32);
  ASSERT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_EQ(FromHex(ToHex(a)), a);
  EXPECT_EQ(FromHex("00FFa0"), (Bytes{0x00, 0xff, 0xa0}));
  // An odd number of digits leaves half a byte, and "zz" has the right length but no hex digits.
  // Both give no value rather than a partial result.
  EXPECT_FALSE(FromHex("abc").has_value());
  EXPECT_FALSE(FromHex("zz").has_value());
}

}  // namespace
