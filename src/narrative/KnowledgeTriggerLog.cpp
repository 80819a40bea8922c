#include "narrative/KnowledgeTriggerLog.h"

#include <cmath>

namespace {

std::string PadThree(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatKnowledgeTriggerLog(int loop, float worldSeconds) {
  // World time is a few thousand seconds at most; anything not finite is no time.
  const double seconds = std::isfinite(worldSeconds) ? std::trunc(static_cast<double>(worldSeconds)) : 0.0;
  const auto wholeSeconds = static_cast<long long>(std::fmax(-1e15, std::fmin(1e15, seconds)));
  return PadThree(loop) + "-" + PadThree(wholeSeconds);
}
