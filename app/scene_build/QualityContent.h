#pragma once
// The graphics-quality assets (under Quality/) and the paths the levels and
// templates name them by.
#include <string>
#include <utility>
#include <vector>

#include "SceneContent.h"
#include "SceneWriter.h"

namespace SceneBuild {

inline constexpr const char* kRoomLightProfile = "Quality/Lights/Room_Profile";
inline constexpr const char* kBathroomLightProfile = "Quality/Lights/Bathroom_Profile";
inline constexpr const char* kVolumetricsProfile = "Quality/Volumetrics/Camera_Profile";
inline constexpr const char* kVolumetricsProfileOff = "Quality/Volumetrics/Camera_Profile_Off";
inline constexpr const char* kBloodProfile = "Quality/Blood/Blood_Profile";
inline constexpr const char* kBloodProfileLow = "Quality/Blood/Blood_Profile_Low";

// A quality component's fields: the default profile and others by field name.
Json QualityFields(const std::string& profile, const std::vector<std::pair<std::string, std::string>>& others = {});
std::vector<GeneratedFile> QualityFiles();

}  // namespace SceneBuild
