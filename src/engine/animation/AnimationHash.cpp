/*
 * Hashes a name with one table lookup per byte, using a table built at compile time from the
 * reflected polynomial.
 */
#include "engine/animation/AnimationHash.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}
constexpr auto kTable = MakeTable();
}  // namespace

int32_t AnimatorHash(std::string_view text) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : text) c = kTable[(c ^ ch) & 0xFFu] ^ (c >> 8);
  // Empty text gives 0, because both xors cancel out.
  return static_cast<int32_t>(c ^ 0xFFFFFFFFu);
}

}  // namespace engine
