// The three camera templates the hub creates once per run, with their image
// effects and post-processing views, and the views' profile sets: each set
// names one profile per platform graphics setting, the mobile settings taking
// the view's lighter profile.
#include <utility>

#include "QualityContent.h"
#include "SceneContent.h"
#include "SceneWriter.h"

namespace SceneBuild {

std::vector<GeneratedFile> CameraTemplateFiles();

namespace {

const char* const kSets = "Quality/PostProcessing/";
const char* const kProfiles = "Quality/PostProcessing/Profiles/";

// A view's look: its exposure, warmth, vignette and grain, and whether it keeps depth of field.
struct ViewDef {
  const char* name;
  double postExposure;
  double temperature;
  double vignette;
  double grain;
  bool depthOfField;
};

const std::vector<ViewDef>& Views() {
  static const std::vector<ViewDef> views{
      {"Main_Apartment", 0.0, 0.0, 0.3, 0.0, false},   {"Main_Office", 0.2, 12.0, 0.35, 0.1, false},
      {"MainMenu_Default", 0.0, 0.0, 0.4, 0.0, false}, {"MainMenu_Options", -0.6, 0.0, 0.55, 0.0, false},
      {"Secondary_Default", 0.0, 0.0, 0.3, 0.0, true}, {"Secondary_Peephole", 0.3, -8.0, 0.8, 0.35, false},
      {"Secondary_Closet", -0.8, 0.0, 0.6, 0.2, true},
  };
  return views;
}

Json Profile(const ViewDef& view, bool high) {
  const std::string name = std::string(view.name) + (high ? "_High" : "_Low");
  return Json{
      {"name", name},
      // Temporal anti-aliasing keeps the motion vectors its history needs; the
      // lighter profile smooths edges per frame.
      {"antialiasing", {{"enabled", true}, {"settings", {{"method", high ? 1 : 0}}}}},
      {"colorGrading",
       {{"enabled", true},
        {"settings", {{"basic", {{"postExposure", view.postExposure}, {"temperature", view.temperature}}}}}}},
      {"depthOfField",
       {{"enabled", view.depthOfField && high}, {"settings", {{"focusDistance", 1.0}, {"aperture", 32.0}}}}},
      {"motionBlur", {{"enabled", false}}},
      {"ambientOcclusion", {{"enabled", high}}},
      {"vignette", {{"enabled", view.vignette > 0.0}, {"settings", {{"intensity", view.vignette}}}}},
      {"grain", {{"enabled", view.grain > 0.0}, {"settings", {{"intensity", view.grain}}}}},
  };
}

Json ProfileSet(const ViewDef& view) {
  const std::string high = std::string(kProfiles) + view.name + "_High";
  const std::string low = std::string(kProfiles) + view.name + "_Low";
  Json set = Json::object();
  for (const char* setting :
       {"defaultProfile", "desktopHighProfile", "desktopLowProfile", "mobileHighProfile", "mobileMidProfile",
        "mobileLowProfile", "xboxOneProfile", "xboxOneXProfile", "xboxOneX4KProfile", "scarlettProfile",
        "scarlett4KProfile", "switchDockedProfile", "switchUndockedProfile", "ps4BaseProfile", "ps4NeoProfile",
        "ps5Profile"}) {
    const std::string key = setting;
    const bool light = key == "mobileMidProfile" || key == "mobileLowProfile" || key == "desktopLowProfile" ||
                       key == "switchUndockedProfile";
    set[key] = light ? low : high;
  }
  return set;
}

Json Selector(const char* view) {
  return Json{{"postProcessingPlatformProfile", std::string(kSets) + view}};
}

// The effects every game camera carries.
Node GameCamera(const std::string& name) {
  Node camera(name);
  camera.Comp("Camera")
      .Comp("VideoTapeEffect")
      .Comp("AmbientOcclusionEffect")
      .Comp("VolumetricLightCamera")
      .Comp("VolumetricLightImageEffect")
      .Comp("CameraPostProcessing");
  return camera;
}

Node MainCamera() {
  Node camera = GameCamera("Camera_Main");
  camera.Tag("MainCamera").At({0, 12, -6}).Rot({60, 0, 0});
  // The selectors in the order of the view switch's fields: apartment, office.
  camera.Comp("PostProcessingProfileSelector", Selector("Main_Apartment"))
      .Comp("PostProcessingProfileSelector", Selector("Main_Office"), false)
      .Comp("MainCameraPostProcessingProfileSelector")
      // Volumetric lighting where the device is up to it.
      .Comp("VolumetricsQualityAdjuster", QualityFields(kVolumetricsProfile, {{"mobileMid", kVolumetricsProfileOff},
                                                                              {"mobileLow", kVolumetricsProfileOff}}))
      .Comp("Camera_Controller");
  return camera;
}

Node SecondaryCamera() {
  Node camera = GameCamera("Camera_Secondary");
  // Default, peephole, closet.
  camera.Comp("PostProcessingProfileSelector", Selector("Secondary_Default"))
      .Comp("PostProcessingProfileSelector", Selector("Secondary_Peephole"), false)
      .Comp("PostProcessingProfileSelector", Selector("Secondary_Closet"), false)
      .Comp("SecondaryCameraPostProcessingProfileSelector")
      // The door viewer's look, on only while the close-up shows the peephole.
      .Comp("LensCAAndDistortion",
            Json{{"LensShader", "Hidden/LensCAAndDistortion"},
                 {"RedCyan", 0.12},
                 {"GreenMagenta", 0.06},
                 {"BlueYellow", 0.09},
                 {"TrimExtents", true},
                 {"TrimTexture", "Textures/Peephole_Border"},
                 {"Zoom", 0.2},
                 {"BarrelDistortion", 1.4}},
            false);
  return camera;
}

}  // namespace

std::vector<GeneratedFile> CameraTemplateFiles() {
  std::vector<GeneratedFile> files;
  files.push_back({"Prefabs/Cameras/Camera_Main.json", TemplateText(MainCamera())});
  files.push_back({"Prefabs/Cameras/Camera_Secondary.json", TemplateText(SecondaryCamera())});
  files.push_back({"Prefabs/Cameras/Camera_SearchActor.json", TemplateText(GameCamera("Camera_SearchActor"))});
  for (const ViewDef& view : Views()) {
    files.push_back({std::string(kSets) + view.name + ".json", JsonText(ProfileSet(view))});
    for (bool high : {true, false})
      files.push_back({std::string(kProfiles) + view.name + (high ? "_High" : "_Low") + ".json", JsonText(Profile(view, high))});
  }
  return files;
}

}  // namespace SceneBuild
