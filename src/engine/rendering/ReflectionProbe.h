#pragma once
// A reflection probe as state. Rendering one is asked for and finishes at
// once without drawing anything: callers that wait for it go on next frame.
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };
enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };
enum class ReflectionProbeTimeSlicingMode { AllFacesAtOnce = 0, IndividualFaces = 1, NoTimeSlicing = 2 };

class ReflectionProbe : public Component {
 public:
  ReflectionProbeMode mode = ReflectionProbeMode::Baked;
  ReflectionProbeRefreshMode refreshMode = ReflectionProbeRefreshMode::OnAwake;
  ReflectionProbeTimeSlicingMode timeSlicingMode = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;
  bool boxProjection = false;
  int importance = 1;
  int resolution = 128;
  float intensity = 1.0f;
  float blendDistance = 1.0f;
  Vector3 size{10.0f, 10.0f, 10.0f};
  Vector3 center;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int cullingMask = -1;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  // Cubemaps by name: the one a custom probe shows, and the baked one.
  std::string customBakedTexture;
  std::string bakedTexture;

  // World-space box of the probe's influence.
  Bounds bounds() const;

  // Starts a render and returns its id (never 0); it is finished at once.
  int RenderProbe();
  bool IsFinishedRendering(int renderId) const { return renderId > 0 && renderId <= lastRender_; }
  int renderCount() const { return lastRender_; }

 private:
  int lastRender_ = 0;
};

}  // namespace engine
