#pragma once
// Image effects a camera can carry, as state: the drawing applies none of
// them; game code switches them and reads them back. Each is a component on
// the camera's object, so "enabled" is the component's own switch.
#include "engine/objects/Component.h"

namespace engine {

// The video-tape look: scan lines, colour bleed and noise over the image.
class VideoTapeEffect : public Component {
 public:
  float intensity = 1.0f;
};

// Screen-space ambient occlusion.
class AmbientOcclusionEffect : public Component {
 public:
  float intensity = 1.0f;
  float radius = 0.3f;
};

// The volumetric-light pass of one camera: the lights' scattering is traced
// at a fraction of the camera's resolution, then composited by the image
// effect below.
class VolumetricLightCamera : public Component {
 public:
  enum class Resolution { Full = 0, Half = 1, Quarter = 2 };
  Resolution resolution = Resolution::Half;
  // Steps along each view ray, for point and spot lights and for directional ones.
  int sampleCount = 16;
  int directionalSampleCount = 32;
};

// Composites the volumetric-light pass into the camera's image.
class VolumetricLightImageEffect : public Component {};

}  // namespace engine
