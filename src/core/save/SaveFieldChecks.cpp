#include "core/save/SaveFieldChecks.h"

#include <string>

#include "core/Manager.h"
#include "core/Utilities.h"

namespace SaveFieldChecks {

namespace {
constexpr std::int64_t kTextLineIDCount = 204;
}

bool IsActor(std::int64_t value) {
  return value >= static_cast<std::int64_t>(Manager::Actors::None) &&
         value <= static_cast<std::int64_t>(Manager::Actors::World);
}

bool IsTextLineID(std::int64_t value) { return value >= 0 && value < kTextLineIDCount; }

void WarnUnknown(std::string_view record, std::string_view field, std::string_view owner,
                 std::int64_t value) {
  std::string text = "DeserializeData(WARNING)\n" + std::string(record) + "." + std::string(field);
  if (!owner.empty()) text += " of " + std::string(owner);
  text += ": " + std::to_string(value) + " names no member; skipped";
  Utilities::LogWarning(text);
}

}  // namespace SaveFieldChecks
