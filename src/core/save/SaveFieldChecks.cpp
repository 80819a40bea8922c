/*
 * Tests a stored number against the bounds of its enumeration, so that only fitting numbers are
 * cast to it.
 */
#include "core/save/SaveFieldChecks.h"

#include "core/Manager.h"
#include "narrative/TextLineID.h"

namespace SaveFieldChecks {

bool IsActor(std::int64_t value) {
  return value >= static_cast<std::int64_t>(Manager::Actors::None) &&
         value <= static_cast<std::int64_t>(Manager::Actors::World);
}

bool IsTextLineID(std::int64_t value) { return value >= 0 && value < kTextLineIDCount; }

}  // namespace SaveFieldChecks
