/*
 * Plain data with defaults: each effect is a model with an enabled flag, mostly beside a nested
 * settings struct, and a profile gathers one of each. Cameras reach a profile through a shared
 * pointer, so an edit shows wherever that profile is held. Effects start switched off, and their
 * settings keep their values while the switch is off.
 */
#pragma once
// Post-processing as state: a profile (a shared asset) holds each effect's
// switch and settings; a camera's CameraPostProcessing names the profile
// it uses. Nothing is applied to the drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

// The method chooses the technique, and both techniques' values stay stored, so changing it loses
// no tuning. Profile files can give the method as its number, so renumbering the enum would change
// what existing files mean.
struct AntialiasingModel {
  enum class Method { Fxaa = 0, Taa = 1 };
  bool enabled = false;
  struct Settings {
    Method method = Method::Fxaa;
    float jitterSpread = 0.75f;  // temporal anti-aliasing
    float sharpen = 0.3f;
  } settings;
};

// Settings are grouped by grading stage, and a single switch covers all the groups.
struct ColorGradingModel {
  // The neutral values below belong to the Neutral curve and stay stored when another tonemapper
  // is chosen.
  enum class Tonemapper { None = 0, ACES = 1, Neutral = 2 };
  enum class ColorWheelMode { Linear = 0, Log = 1 };
  struct Settings {
    struct Tonemapping {
      Tonemapper tonemapper = Tonemapper::Neutral;
      float neutralBlackIn = 0.02f, neutralWhiteIn = 10.0f, neutralBlackOut = 0.0f, neutralWhiteOut = 10.0f;
      float neutralWhiteLevel = 5.3f, neutralWhiteClip = 10.0f;
    } tonemapping;
    struct Basic {
      // One stop doubles or halves the light: 1 means twice as bright, -1 half.
      float postExposure = 0.0f;  // stops
      float temperature = 0.0f;
      float tint = 0.0f;
      float hueShift = 0.0f;
      float saturation = 1.0f;
      float contrast = 1.0f;
    } basic;
    // Each vector holds the red, green and blue shares that make up one output channel. The
    // defaults form the identity, so every channel starts as itself.
    struct ChannelMixer {
      Vector3 red{1, 0, 0};
      Vector3 green{0, 1, 0};
      Vector3 blue{0, 0, 1};
      int currentEditingChannel = 0;
    } channelMixer;
    struct ColorWheels {
      // Picks which of the two colour triples below applies; the other triple is kept.
      ColorWheelMode mode = ColorWheelMode::Log;
      Color slope = Color::clear, power = Color::clear, offset = Color::clear;  // log mode
      Color lift = Color::clear, gamma = Color::clear, gain = Color::clear;     // linear mode
    } colorWheels;
    // Curves as (time, value) keys; empty is the identity.
    struct Curves {
      // These four map a channel, or all of them together, to a new value; the next four adjust
      // hue or saturation according to hue, saturation or luminance.
      std::vector<Vector2> master, red, green, blue;
      std::vector<Vector2> hueVsHue, hueVsSat, satVsSat, lumVsSat;
    } curves;
  } settings;
  bool enabled = false;
};

struct DepthOfFieldModel {
  enum class KernelSize { Small = 0, Medium = 1, Large = 2, VeryLarge = 3 };
  bool enabled = false;
  struct Settings {
    float focusDistance = 10.0f;
    // A lower f-stop means a wider aperture and a shallower zone of focus, so raising this
    // sharpens more of the scene.
    float aperture = 5.6f;  // f-stop
    float focalLength = 50.0f;
    bool useCameraFov = false;
    KernelSize kernelSize = KernelSize::Medium;
  } settings;
};

struct MotionBlurModel {
  bool enabled = false;
  struct Settings {
    // In degrees of a full 360 turn, so 270 exposes for three quarters of the frame time.
    float shutterAngle = 270.0f;
    int sampleCount = 10;
    float frameBlending = 0.0f;
  } settings;
};

struct AmbientOcclusionModel {
  bool enabled = false;
  struct Settings {
    float intensity = 1.0f;
    float radius = 0.3f;
    int sampleCount = 10;
    bool downsampling = true;
    bool ambientOnly = false;
    bool highPrecision = false;
  } settings;
};

struct BloomModel {
  bool enabled = false;
  struct Settings {
    float intensity = 0.5f;
    float threshold = 1.1f;
    float softKnee = 0.5f;
    float radius = 4.0f;
    bool antiFlicker = false;
    std::string lensDirtTexture;
    float lensDirtIntensity = 3.0f;
  } settings;
};

struct VignetteModel {
  bool enabled = false;
  struct Settings {
    Color color = Color::black;
    // In fractions of the picture, so 0.5, 0.5 is its middle.
    Vector2 center{0.5f, 0.5f};
    float intensity = 0.45f;
    float smoothness = 0.2f;
    float roundness = 1.0f;
    bool rounded = false;
  } settings;
};

struct ChromaticAberrationModel {
  bool enabled = false;
  struct Settings {
    std::string spectralTexture;
    float intensity = 0.1f;
  } settings;
};

struct GrainModel {
  bool enabled = false;
  struct Settings {
    bool colored = true;
    float intensity = 0.5f;
    float size = 1.0f;
    float luminanceContribution = 0.8f;
  } settings;
};

struct ScreenSpaceReflectionModel {
  bool enabled = false;
  struct Settings {
    float intensity = 1.0f;
    float maxDistance = 100.0f;
    int iterationCount = 256;
  } settings;
};

struct EyeAdaptationModel {
  bool enabled = false;
  struct Settings {
    float minLuminance = -5.0f, maxLuminance = 1.0f;
    float keyValue = 0.25f;
    float speedUp = 2.0f, speedDown = 1.0f;
  } settings;
};

// Has no settings struct: besides the switch there is only the choice to leave the skybox out of
// the fog.
struct FogModel {
  bool enabled = false;
  bool excludeSkybox = true;
};

struct UserLutModel {
  bool enabled = false;
  std::string lut;
  float contribution = 1.0f;
};

// The JSON record for profiles doesn't list chromatic aberration, screen-space reflection, eye
// adaptation, fog or the user LUT, so a freshly loaded profile has their defaults.
class PostProcessingProfile {
 public:
  std::string name;
  AntialiasingModel antialiasing;
  ColorGradingModel colorGrading;
  DepthOfFieldModel depthOfField;
  MotionBlurModel motionBlur;
  AmbientOcclusionModel ambientOcclusion;
  BloomModel bloom;
  VignetteModel vignette;
  ChromaticAberrationModel chromaticAberration;
  GrainModel grain;
  ScreenSpaceReflectionModel screenSpaceReflection;
  EyeAdaptationModel eyeAdaptation;
  FogModel fog;
  UserLutModel userLut;
  bool ditheringEnabled = false;
};

// On a camera: the profile it post-processes with (shared: changing the
// profile changes it for every camera that uses it).
class CameraPostProcessing : public Component {
 public:
  // Null until assigned, so check it before use.
  std::shared_ptr<PostProcessingProfile> profile;
  // Temporal effects (anti-aliasing history, motion blur) forget the past.
  void ResetTemporalEffects() { ++temporalResets_; }
  // The count only goes up, so a reader that remembers the last value can tell that a reset
  // happened since, even when several readers watch it.
  int temporalResets() const { return temporalResets_; }

 private:
  int temporalResets_ = 0;
};

}  // namespace engine
