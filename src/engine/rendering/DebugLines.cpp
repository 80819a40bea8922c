/*
 * Collects lines in one static list, each stored with the time at which it ends. Expired lines are
 * removed when ActiveLines() is called, so the list keeps growing while nobody asks for it.
 */
#include "engine/rendering/DebugLines.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/time/Time.h"

namespace engine::Debug {
namespace {

std::vector<DebugLine>& Lines() {
  static std::vector<DebugLine> lines;
  return lines;
}

}  // namespace

void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
  if (!Application::isDevelopmentBuild()) return;
  // A negative duration counts as 0: the line ends at the current time and still shows this frame.
  Lines().push_back({start, end, color, Time::time() + std::max(0.0f, duration), depthTest});
}

void DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration, bool depthTest) {
  DrawLine(start, start + direction, color, duration, depthTest);
}

const std::vector<DebugLine>& ActiveLines() {
  const float now = Time::time();
  // A line lasts through the frame in which its time runs out.
  std::erase_if(Lines(), [now](const DebugLine& l) { return l.until < now; });
  return Lines();
}

void ClearLines() { Lines().clear(); }

}  // namespace engine::Debug
