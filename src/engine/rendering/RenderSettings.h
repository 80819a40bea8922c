#pragma once
// Scene-wide lighting state: ambient light, sky, fog and reflections, plus
// the global-illumination queries that probe refreshes wait on. The top-down
// drawing lights a scene with lights over the ambient light; nothing else is
// computed from it.
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Material;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };

struct RenderSettingsState {
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;
  std::shared_ptr<Material> skybox;
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  std::string customReflection;  // cubemap by name
  float reflectionIntensity = 1.0f;
  int reflectionBounces = 1;
};

class RenderSettings {
 public:
  // The settings in force; write their fields directly.
  static RenderSettingsState& state() { return state_; }
  static void Reset() { state_ = RenderSettingsState{}; }

 private:
  static inline RenderSettingsState state_;
};

// Global illumination is not simulated: it has always converged.
class DynamicGI {
 public:
  static bool isConverged() { return true; }
  static void UpdateEnvironment() { ++environmentUpdates_; }
  static int environmentUpdates() { return environmentUpdates_; }

 private:
  static inline int environmentUpdates_ = 0;
};

}  // namespace engine
