#pragma once
// The one stable 32-bit hash of animator names (parameters, states, tags, full
// paths such as "Base Layer.Locomotion.Walk"): CRC-32 (IEEE 802.3, reflected,
// polynomial 0xEDB88320, initial and final xor 0xFFFFFFFF) over the UTF-8
// bytes, read as a signed 32-bit integer. Game tables and controllers agree on it.
#include <cstdint>
#include <string_view>

namespace engine {

int32_t AnimatorHash(std::string_view text);

}  // namespace engine
