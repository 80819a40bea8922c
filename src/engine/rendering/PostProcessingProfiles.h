#pragma once
// Post-processing profiles as JSON assets by resource path
// ("Quality/PostProcessing/Profiles/Apartment_High" is content/Quality/
// PostProcessing/Profiles/Apartment_High.json): read once per run and shared,
// so a change made through one holder shows for every camera using the
// profile. Nothing is written back to the file. A profile without a "name"
// takes the last segment of its path.
//   {"name": "Apartment_High", "antialiasing": {"enabled": true, "settings": {"method": 1}},
//    "colorGrading": {"enabled": true, "settings": {"basic": {"postExposure": 0.5}}},
//    "depthOfField": {"enabled": true, "settings": {"focusDistance": 1, "aperture": 32}}}
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/JsonMath.h"
#include "engine/core/Service.h"
#include "engine/rendering/PostProcessing.h"

namespace engine {

ENGINE_JSON_RECORD(AntialiasingModel::Settings, method, jitterSpread, sharpen)
ENGINE_JSON_RECORD(AntialiasingModel, enabled, settings)
ENGINE_JSON_RECORD(ColorGradingModel::Settings::Tonemapping, tonemapper, neutralBlackIn, neutralWhiteIn, neutralBlackOut,
                   neutralWhiteOut, neutralWhiteLevel, neutralWhiteClip)
ENGINE_JSON_RECORD(ColorGradingModel::Settings::Basic, postExposure, temperature, tint, hueShift, saturation, contrast)
ENGINE_JSON_RECORD(ColorGradingModel::Settings::ChannelMixer, red, green, blue, currentEditingChannel)
ENGINE_JSON_RECORD(ColorGradingModel::Settings::ColorWheels, mode, slope, power, offset, lift, gamma, gain)
ENGINE_JSON_RECORD(ColorGradingModel::Settings::Curves, master, red, green, blue, hueVsHue, hueVsSat, satVsSat, lumVsSat)
ENGINE_JSON_RECORD(ColorGradingModel::Settings, tonemapping, basic, channelMixer, colorWheels, curves)
ENGINE_JSON_RECORD(ColorGradingModel, enabled, settings)
ENGINE_JSON_RECORD(DepthOfFieldModel::Settings, focusDistance, aperture, focalLength, useCameraFov, kernelSize)
ENGINE_JSON_RECORD(DepthOfFieldModel, enabled, settings)
ENGINE_JSON_RECORD(MotionBlurModel::Settings, shutterAngle, sampleCount, frameBlending)
ENGINE_JSON_RECORD(MotionBlurModel, enabled, settings)
ENGINE_JSON_RECORD(AmbientOcclusionModel::Settings, intensity, radius, sampleCount, downsampling, ambientOnly,
                   highPrecision)
ENGINE_JSON_RECORD(AmbientOcclusionModel, enabled, settings)
ENGINE_JSON_RECORD(BloomModel::Settings, intensity, threshold, softKnee, radius, antiFlicker, lensDirtTexture,
                   lensDirtIntensity)
ENGINE_JSON_RECORD(BloomModel, enabled, settings)
ENGINE_JSON_RECORD(VignetteModel::Settings, color, center, intensity, smoothness, roundness, rounded)
ENGINE_JSON_RECORD(VignetteModel, enabled, settings)
ENGINE_JSON_RECORD(GrainModel::Settings, colored, intensity, size, luminanceContribution)
ENGINE_JSON_RECORD(GrainModel, enabled, settings)
ENGINE_JSON_RECORD(PostProcessingProfile, name, antialiasing, colorGrading, depthOfField, motionBlur, ambientOcclusion,
                   bloom, vignette, grain, ditheringEnabled)

// The profiles of one run, by path.
class PostProcessingProfiles : public Service {
 public:
  // The shared profile of the path; null, with the error logged, when the
  // file is missing or is not a profile (tried again at the next call).
  static std::shared_ptr<PostProcessingProfile> Load(std::string_view path);

 private:
  std::unordered_map<std::string, std::shared_ptr<PostProcessingProfile>> profiles_;
};

}  // namespace engine
