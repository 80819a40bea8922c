#pragma once
// A light as state: kind, colour, intensities, reach, shadows and cookie.
// The top-down drawing lights the floors by the enabled point and spot lights
// (SceneDrawing.h); the rest is state that game code sets and reads back.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1.0f;
  // Indirect (bounce) intensity.
  float bounceIntensity = 1.0f;
  float range = 10.0f;
  // Spot lights: full cone angle in degrees.
  float spotAngle = 30.0f;
  float innerSpotAngle = 21.80208f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  float shadowBias = 0.05f;
  float shadowNormalBias = 0.4f;
  float shadowNearPlane = 0.2f;
  // Cookie texture by name; empty for none.
  std::string cookie;
  float cookieSize = 10.0f;
  int cullingMask = -1;
  LightRenderMode renderMode = LightRenderMode::Auto;
  bool useColorTemperature = false;
  float colorTemperature = 6570.0f;
};

}  // namespace engine
