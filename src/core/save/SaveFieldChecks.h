#pragma once
// The stored numbers that name a member of enumerations defined elsewhere. A
// stored number that names no member (a save from another build, or a damaged
// one) must not become a value the game indexes tables with.
#include <cstdint>

namespace SaveFieldChecks {

bool IsActor(std::int64_t value);       // Manager::Actors
bool IsTextLineID(std::int64_t value);  // TextLineID (no gaps from 0)

}  // namespace SaveFieldChecks
