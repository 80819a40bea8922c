#pragma once
// Debug lines for development builds: kept for their duration and drawn over
// the scene. In other builds the calls do nothing.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine::Debug {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color;
  float until = 0;  // Time::time() at which it goes; a duration of 0 lasts one frame
  bool depthTest = true;
};

void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white, float duration = 0.0f,
              bool depthTest = true);
void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
             float duration = 0.0f, bool depthTest = true);
// The lines still showing; expired ones are dropped.
const std::vector<DebugLine>& ActiveLines();
void ClearLines();

}  // namespace engine::Debug
