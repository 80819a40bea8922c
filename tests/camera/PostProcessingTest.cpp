// Post-processing on the cameras: profiles read once per run and shared, the
// selectors that apply a view's profile with the brightness preference and
// give the grading back, the view switches, the depth of field and the
// peephole's lens effect as the drawing runs it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/LensCAAndDistortion.h"
#include "camera/ToolsCamera.h"
#include "camera/quality/PostProcessingPlatformProfile.h"
#include "camera/quality/PostProcessingProfileSelector.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "camera/quality/QualityAsset.h"
#include "core/Manager.h"
#include "core/platform/PlatformDummy.h"
#include "core/platform/PlatformInterface.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawingService.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/PostProcessingProfiles.h"
#include "engine/rendering/Screen.h"

namespace {

using Kestrune::PostProcessingPlatformProfile;
using Kestrune::PostProcessingProfileSelector;
using Setting = PlatformGraphicsSetting;

// Folder of the sets and profiles in the test content. Loading and the tests' comparisons build
// their paths from it.
const std::string kSets = "Quality/PostProcessing/";

// Selectors write the exposure straight into profiles that are shared within a run. A new runtime
// per test gives each one freshly read profiles, so a changed exposure does not carry over.
class PostProcessingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_TEST_FIXTURES});
    Manager::currentGamePrefs = std::make_shared<GamePrefs>();
    // The neutral brightness: at 0.5 the exposure stays at the authored value, so tests that do
    // not set a brightness see an unshifted grade.
    Manager::currentGamePrefs->brightness = 0.5f;
    platform = Platform();
  }
  void TearDown() override {
    PlatformInterface::SetQualityOverride(Setting::Default);
    // The platform object goes with the runtime, so the static instance is cleared before the
    // runtime is reset and does not outlive its object.
    PlatformInterface::UseInstance(nullptr);
    Manager::currentGamePrefs.reset();
    runtime.reset();
  }

  // A camera object, inactive until its components are set.
  engine::GameObject* CameraObject(const std::string& name, int depthTextureMode = engine::DepthTextureNone) {
    // The caller adds selectors and then calls SetActive(true). Waking is when an enabled selector
    // applies its profile, so the set and the preference must be in place by then.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->AddComponent<engine::Camera>()->SetDepthTextureMode(depthTextureMode);
    object->AddComponent<engine::CameraPostProcessing>();
    return object;
  }
  // An empty set name leaves the selector without any platform profile, for the test that expects
  // the warnings. Otherwise both the path and the loaded asset are filled in.
  static PostProcessingProfileSelector* AddSelector(engine::GameObject& object, const std::string& set, bool enabled = true) {
    auto* selector = object.AddComponent<PostProcessingProfileSelector>();
    if (!set.empty())
      selector->postProcessingPlatformProfile = {kSets + set, Kestrune::LoadQualityAsset<PostProcessingPlatformProfile>(kSets + set)};
    // Set while the object still sleeps, so a selector meant to be off does not apply its profile
    // when the camera wakes.
    selector->SetEnabled(enabled);
    return selector;
  }
  // Returns the shared profile itself, not a copy, so the tests can read here what a selector has
  // written into it.
  static std::shared_ptr<engine::PostProcessingProfile> Profile(const std::string& name) {
    return engine::PostProcessingProfiles::Load(kSets + name);
  }
  // The profile the camera draws with, or null when none was applied. It is a raw pointer, meant
  // only for comparing identity.
  static const engine::PostProcessingProfile* Used(const engine::GameObject& object) {
    return object.GetComponent<engine::CameraPostProcessing>()->profile.get();
  }
  PlatformDummy* Platform() {
    engine::GameObject* object = engine::GameObject::Create("Platform");
    auto* made = object->AddComponent<PlatformDummy>();
    // Registered before a test wakes its selectors, so there is a platform for them to follow.
    PlatformInterface::UseInstance(made);
    return made;
  }

  std::unique_ptr<engine::Runtime> runtime;
  PlatformDummy* platform = nullptr;
  engine::LogCapture log;
};

// ---- the profiles

TEST_F(PostProcessingTest, AProfileIsReadOncePerRunAndShared) {
  std::shared_ptr<engine::PostProcessingProfile> bright = Profile("Bright");
  ASSERT_NE(bright, nullptr);
  EXPECT_EQ(bright->name, "Bright") << "named after its path";
  EXPECT_TRUE(bright->antialiasing.enabled);
  EXPECT_EQ(bright->antialiasing.settings.method, engine::AntialiasingModel::Method::Fxaa);
  EXPECT_FLOAT_EQ(bright->colorGrading.settings.basic.postExposure, 1.0f);
  EXPECT_FLOAT_EQ(bright->colorGrading.settings.basic.saturation, 1.2f);
  EXPECT_FLOAT_EQ(bright->depthOfField.settings.focalLength, 35.0f);
  EXPECT_EQ(Profile("Temporal")->name, "Temporal") << "an authored name stands";

  // Changed through one pointer and read back through the set a few lines down: only a truly
  // shared profile shows 2 there.
  bright->depthOfField.settings.aperture = 2.0f;
  EXPECT_EQ(Profile("Bright"), bright);
  const auto set = Kestrune::LoadQualityAsset<PostProcessingPlatformProfile>(kSets + "Set_Bright");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->defaultProfile.asset, bright) << "a set holds the same profile";
  EXPECT_FLOAT_EQ(set->DefaultSetting()->depthOfField.settings.aperture, 2.0f);

  EXPECT_EQ(Profile("Nothing_Here"), nullptr);
  EXPECT_TRUE(log.HasErrors());

  // A path of the wrong kind is told and leaves that setting without profile.
  log.Clear();
  const auto broken = Kestrune::LoadQualityAsset<PostProcessingPlatformProfile>(kSets + "Set_Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->DefaultSetting(), nullptr);
  EXPECT_EQ(broken->mobileLowProfile.asset, Profile("Temporal"));
  // One bad path gives exactly one error, and the mobile-low profile of the same set still loads.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("defaultProfile"), std::string::npos) << log.Errors()[0];
}

// A setting with its own profile gets it, and one without gets the set's default. Set_DesktopOnly
// has a desktop profile but no default, so MobileMid gets null.
TEST_F(PostProcessingTest, ASetGivesTheProfileOfTheCurrentSetting) {
  const auto set = Kestrune::LoadQualityAsset<PostProcessingPlatformProfile>(kSets + "Set_MobileLow");
  ASSERT_NE(set, nullptr);
  PlatformInterface::SetQualityOverride(Setting::MobileLow);
  EXPECT_EQ(Kestrune::CurrentPostProcessingProfile(*set), Profile("Temporal"));
  PlatformInterface::SetQualityOverride(Setting::DesktopHigh);
  EXPECT_EQ(Kestrune::CurrentPostProcessingProfile(*set), Profile("Bright")) << "the default";
  const auto none = Kestrune::LoadQualityAsset<PostProcessingPlatformProfile>(kSets + "Set_DesktopOnly");
  EXPECT_EQ(Kestrune::CurrentPostProcessingProfile(*none), Profile("Bright"));
  PlatformInterface::SetQualityOverride(Setting::MobileMid);
  EXPECT_EQ(Kestrune::CurrentPostProcessingProfile(*none), nullptr);
}

// ---- the selectors

TEST_F(PostProcessingTest, TheBrightnessShiftsTheExposureByHalfAStop) {
  struct Case {
    float brightness;
    // The range is the authored exposure of 1 plus or minus 0.5, and brightness picks a point in
    // it: 0.5 + 0.25 * (1.5 - 0.5) = 0.75. Brightness above 1 is clamped, so 3 gives 1.5.
    float exposure;
  };
  for (const Case c : {Case{0.25f, 0.75f}, Case{0.5f, 1.0f}, Case{0.0f, 0.5f}, Case{1.0f, 1.5f}, Case{3.0f, 1.5f}}) {
    SCOPED_TRACE(c.brightness);
    // Set before the camera wakes, because that is when the selector reads the preference.
    Manager::currentGamePrefs->brightness = c.brightness;
    engine::GameObject* camera = CameraObject("Camera_Test");
    PostProcessingProfileSelector* selector = AddSelector(*camera, "Set_Bright");
    camera->SetActive(true);
    EXPECT_FLOAT_EQ(selector->BrightnessRange.x, 0.5f);
    EXPECT_FLOAT_EQ(selector->BrightnessRange.y, 1.5f);
    ASSERT_EQ(Used(*camera), Profile("Bright").get());
    EXPECT_FLOAT_EQ(Profile("Bright")->colorGrading.settings.basic.postExposure, c.exposure);
    EXPECT_FLOAT_EQ(selector->StartingColorGrade.basic.postExposure, 1.0f);
    // Disabled, the profile gets its own grading back.
    selector->SetEnabled(false);
    // The restore also keeps the cases apart. The profile is shared, so the next selector would
    // otherwise take a shifted exposure such as 0.75 as its starting grade.
    EXPECT_FLOAT_EQ(Profile("Bright")->colorGrading.settings.basic.postExposure, 1.0f);
    engine::DestroyImmediate(camera);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PERFORMANCE] Applying profile Bright to camera Camera_Test."));
}

TEST_F(PostProcessingTest, ItFollowsThePlatformsBrightnessAndQualityWhileEnabled) {
  engine::GameObject* camera = CameraObject("Camera_Test");
  PostProcessingProfileSelector* selector = AddSelector(*camera, "Set_MobileLow");
  camera->SetActive(true);
  ASSERT_EQ(Used(*camera), Profile("Bright").get());
  platform->OnBightnessChanged(0.25f);
  EXPECT_FLOAT_EQ(Profile("Bright")->colorGrading.settings.basic.postExposure, 0.75f);

  // A quality change applies the new setting's profile with the grade captured before.
  PlatformInterface::SetQualityOverride(Setting::MobileLow);
  platform->OnQualityLevelChanged(Setting::MobileLow);
  EXPECT_EQ(Used(*camera), Profile("Temporal").get());
  // The brightness of 0.25 carries over to the new profile: 1 - 0.25 = 0.75. The neutral 0.5 from
  // SetUp would give 1 here.
  EXPECT_FLOAT_EQ(Profile("Temporal")->colorGrading.settings.basic.postExposure, 0.75f);

  selector->OnAntiAliasingChanged(false);
  EXPECT_FALSE(Profile("Temporal")->antialiasing.enabled);

  // Disabled, the profile in force takes the grade found at the enabling, and
  // brightness changes no longer reach it.
  selector->SetEnabled(false);
  EXPECT_FLOAT_EQ(Profile("Temporal")->colorGrading.settings.basic.postExposure, 1.0f);
  platform->OnBightnessChanged(1.0f);
  // A selector that still listened would have moved this to 1.5, the top of the range.
  EXPECT_FLOAT_EQ(Profile("Temporal")->colorGrading.settings.basic.postExposure, 1.0f);

  // Without a platform a disabling changes nothing.
  PlatformInterface::UseInstance(nullptr);
  // Read instead of assumed, because the first selector has already worked on this shared profile.
  // The check below depends only on the difference.
  const float found = Profile("Bright")->colorGrading.settings.basic.postExposure;
  engine::GameObject* other = CameraObject("Camera_Other");
  PostProcessingProfileSelector* alone = AddSelector(*other, "Set_Bright");
  other->SetActive(true);
  alone->OnBrightnessChanged(0.0f);
  alone->SetEnabled(false);
  // Brightness 0 lies at the bottom of the range, half a stop below the start. The shift is still
  // there after the disabling, since without a platform the grade is not given back.
  EXPECT_FLOAT_EQ(Profile("Bright")->colorGrading.settings.basic.postExposure, found - 0.5f);
}

TEST_F(PostProcessingTest, MotionVectorsStayOnlyForTemporalAntiAliasingOrMotionBlur) {
  // The camera starts with all three flags, so the test can tell clearing the motion vectors alone
  // from resetting the whole mode.
  const int all = engine::DepthTextureDepth | engine::DepthTextureDepthNormals | engine::DepthTextureMotionVectors;
  struct Case {
    const char* set;
    bool kept;
  };
  for (const Case c : {Case{"Set_Bright", false}, Case{"Set_Temporal", true}, Case{"Set_Blurred", true}}) {
    SCOPED_TRACE(c.set);
    // The message is looked for in both directions, so one left over from the case before would
    // break a case that keeps its motion vectors.
    log.Clear();
    engine::GameObject* camera = CameraObject("Camera_Test", all);
    AddSelector(*camera, c.set);
    camera->SetActive(true);
    const int mode = camera->GetComponent<engine::Camera>()->depthTextureMode();
    EXPECT_EQ(mode & engine::DepthTextureMotionVectors, c.kept ? engine::DepthTextureMotionVectors : 0);
    // The depth and normals flags must survive whether or not the motion vectors go.
    EXPECT_EQ(mode & ~engine::DepthTextureMotionVectors, engine::DepthTextureDepth | engine::DepthTextureDepthNormals);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "[PERFORMANCE] Disabling motion vectors for selected profile."), !c.kept);
    engine::DestroyImmediate(camera);
  }
}

TEST_F(PostProcessingTest, WithoutAProfileNothingIsApplied) {
  // No set at all: told when enabled and when disabled.
  engine::GameObject* bare = CameraObject("Camera_Bare");
  PostProcessingProfileSelector* selector = AddSelector(*bare, "");
  bare->SetActive(true);
  // Gives the second of the two warnings; waking the camera gave the first.
  selector->SetEnabled(false);
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
            (std::vector<std::string>{"Post Processing Platform Profile is missing",
                                      "Post Processing Platform Profile is missing"}));
  EXPECT_EQ(Used(*bare), nullptr);

  // A set without a profile for the setting and without default.
  PlatformInterface::SetQualityOverride(Setting::MobileMid);
  engine::GameObject* camera = CameraObject("Camera_Test", engine::DepthTextureMotionVectors);
  AddSelector(*camera, "Set_DesktopOnly");
  camera->SetActive(true);
  EXPECT_EQ(Used(*camera), nullptr);
  // With no profile to judge by, the flag stays. Set_Bright, which uses neither temporal
  // anti-aliasing nor motion blur, would have cleared it.
  EXPECT_EQ(camera->GetComponent<engine::Camera>()->depthTextureMode(), engine::DepthTextureMotionVectors);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[PERFORMANCE] Applying profile"));
}

TEST_F(PostProcessingTest, TheViewSwitchesEnableOneSelector) {
  engine::GameObject* menu = CameraObject("Camera_Menu");
  // Both views on one profile: the options view captures the grade the default
  // one applied, which the default one then restores under it.
  Manager::currentGamePrefs->brightness = 0.25f;
  // The view component tells its selectors apart by their order on the camera, so the default one
  // must be added first and the options one second.
  PostProcessingProfileSelector* defaults = AddSelector(*menu, "Set_Bright");
  PostProcessingProfileSelector* options = AddSelector(*menu, "Set_Bright", false);
  auto* views = menu->AddComponent<Kestrune::MainMenuPostProcessingProfileSelector>();
  menu->SetActive(true);
  ASSERT_EQ(views->defaultSelector.get(), defaults) << "the camera's selectors in order";
  ASSERT_EQ(views->optionsSelector.get(), options);
  // The options selector is enabled before the default one is disabled. It finds the exposure at
  // 0.75 and keeps that as its start; then the default selector puts back its own 1.0, which is
  // why the shared profile ends at 1.0.
  views->SetForOptions();
  EXPECT_TRUE(options->enabled());
  EXPECT_FALSE(defaults->enabled());
  EXPECT_FLOAT_EQ(options->StartingColorGrade.basic.postExposure, 0.75f) << "enabled while the default still applied";
  EXPECT_FLOAT_EQ(Profile("Bright")->colorGrading.settings.basic.postExposure, 1.0f);

  struct Case {
    const char* what;
    void (*set)(Kestrune::SecondaryCameraPostProcessingProfileSelector&);
    // Index of the one selector that should be enabled, which is also the index of its profile
    // name in the list below.
    int enabled;
  };
  engine::GameObject* close = CameraObject("Camera_Close");
  std::vector<PostProcessingProfileSelector*> selectors = {AddSelector(*close, "Set_Bright"),
                                                           AddSelector(*close, "Set_Temporal", false),
                                                           AddSelector(*close, "Set_Blurred", false)};
  auto* closeViews = close->AddComponent<Kestrune::SecondaryCameraPostProcessingProfileSelector>();
  close->SetActive(true);
  // The default view is on from the start, so it comes last. That way each case is a real switch
  // from another selector.
  const std::vector<Case> cases = {
      {"peephole", [](auto& v) { v.SetForPeephole(); }, 1},
      {"closet", [](auto& v) { v.SetForCloset(); }, 2},
      {"default", [](auto& v) { v.SetForDefault(); }, 0},
  };
  const char* profiles[] = {"Bright", "Temporal", "Blurred"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(*closeViews);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(selectors[i]->enabled(), i == c.enabled) << i;
    // Turning the previous selector off must not take away the profile that the new one has just
    // applied.
    EXPECT_EQ(Used(*close), Profile(profiles[c.enabled]).get());
  }

  engine::GameObject* main = CameraObject("Camera_Main");
  PostProcessingProfileSelector* apartment = AddSelector(*main, "Set_Bright");
  PostProcessingProfileSelector* office = AddSelector(*main, "Set_Temporal", false);
  auto* mainViews = main->AddComponent<Kestrune::MainCameraPostProcessingProfileSelector>();
  main->SetActive(true);
  mainViews->SetForOffice();
  EXPECT_TRUE(office->enabled());
  EXPECT_FALSE(apartment->enabled());
  EXPECT_EQ(Used(*main), Profile("Temporal").get());
  mainViews->SetForApartment();
  EXPECT_EQ(Used(*main), Profile("Bright").get());
}

// ---- depth of field

TEST_F(PostProcessingTest, TheFocusDistanceGoesIntoTheCamerasProfile) {
  engine::GameObject* camera = CameraObject("Camera_Secondary");
  AddSelector(*camera, "Set_Bright");
  camera->SetActive(true);
  engine::Camera* lens = camera->GetComponent<engine::Camera>();
  // A reference into the shared profile, so it shows each write at once. It stays valid after the
  // temporary pointer is gone, because the camera in use holds the profile too.
  const engine::DepthOfFieldModel::Settings& depth = Profile("Bright")->depthOfField.settings;

  ToolsCamera::SetCameraFocusDistance(lens, 1.0f, 32.0f);
  EXPECT_FLOAT_EQ(depth.focusDistance, 1.0f);
  EXPECT_FLOAT_EQ(depth.aperture, 32.0f);
  ToolsCamera::SetCameraFocusDistance(lens, 3.0f, 0.0f);
  EXPECT_FLOAT_EQ(depth.focusDistance, 3.0f);
  EXPECT_FLOAT_EQ(depth.aperture, 32.0f) << "an aperture of 0 keeps it";
  EXPECT_FLOAT_EQ(depth.focalLength, 35.0f);

  engine::GameObject* target = engine::GameObject::Create("Target");
  // The camera stands at the origin, so the distance is the square root of 1.5 * 1.5 + 2 * 2 =
  // 6.25, which is 2.5.
  target->transform().SetPosition({0.0f, 1.5f, 2.0f});
  ToolsCamera::SetCameraFocusDistance(lens, &target->transform(), 6.0f);
  EXPECT_FLOAT_EQ(depth.focusDistance, 2.5f);
  EXPECT_FLOAT_EQ(depth.aperture, 32.0f) << "a target keeps the aperture in force";
  EXPECT_FALSE(log.HasErrors());

  // Without a behaviour, or a behaviour without a profile: told, nothing changes.
  for (bool withBehaviour : {false, true}) {
    SCOPED_TRACE(withBehaviour);
    log.Clear();
    engine::GameObject* other = engine::GameObject::Create("Camera_Secondary");
    engine::Camera* bare = other->AddComponent<engine::Camera>();
    if (withBehaviour) other->AddComponent<engine::CameraPostProcessing>();
    ToolsCamera::SetCameraFocusDistance(bare, 7.0f, 2.0f);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"SetCameraFocusDistance(Camera_Secondary) Camera is MISSING a CameraPostProcessing!"});
    // Still the distance from the target above; the 7 passed for the bare camera must not end up
    // in the other camera's profile.
    EXPECT_FLOAT_EQ(depth.focusDistance, 2.5f);
  }
}

// ---- the lens

TEST_F(PostProcessingTest, TheLensWritesItsMaterialEveryDrawnFrame) {
  engine::Screen::SetResolution(64, 36);
  engine::GameObject* camera = CameraObject("Camera_Secondary");
  auto* lens = camera->AddComponent<LensCAAndDistortion>();
  lens->LensShader = "Hidden/LensCAAndDistortion";
  // The three colour shifts reach the material multiplied by ten, so 0.1 is expected as 1. Zoom is
  // passed on with its sign turned, and the barrel distortion unchanged.
  lens->RedCyan = 0.1f;
  lens->GreenMagenta = 0.2f;
  lens->BlueYellow = 0.3f;
  lens->Zoom = 0.2f;
  lens->BarrelDistortion = 1.5f;
  lens->TrimExtents = false;
  lens->TrimTexture = "Textures/Border";
  camera->SetActive(true);
  // The effect runs as part of drawing, so the test draws frames directly instead of stepping the
  // runtime.
  auto& drawing = runtime->GetService<engine::DrawingService>();
  EXPECT_EQ(lens->curMaterial, nullptr) << "made on first use";

  drawing.DrawFrame();
  ASSERT_NE(lens->curMaterial, nullptr);
  const engine::Material& material = *lens->curMaterial;
  EXPECT_EQ(material.shader, "Hidden/LensCAAndDistortion");
  EXPECT_FLOAT_EQ(material.GetFloat("_RedCyan"), 1.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_GreenMagenta"), 2.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_BlueYellow"), 3.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Zoom"), -0.2f);
  EXPECT_FLOAT_EQ(material.GetFloat("_BarrelDistortion"), 1.5f);
  EXPECT_EQ(material.GetInt("_BorderOnOff"), 0);
  EXPECT_EQ(material.GetTexture("_BorderTex"), "Textures/Border") << "set even with the border off";

  // Changed between two drawn frames with nothing else called, which shows that the values are
  // written again at each draw and not only when the material is made.
  lens->TrimExtents = true;
  lens->Zoom = 0.5f;
  drawing.DrawFrame();
  EXPECT_EQ(lens->curMaterial->GetInt("_BorderOnOff"), 1);
  EXPECT_FLOAT_EQ(lens->curMaterial->GetFloat("_Zoom"), -0.5f);

  // Disabled, its material goes at once; the next drawn frame makes it again.
  lens->SetEnabled(false);
  EXPECT_EQ(lens->curMaterial, nullptr);
  drawing.DrawFrame();
  EXPECT_EQ(lens->curMaterial, nullptr) << "no pass while disabled";
  lens->SetEnabled(true);
  drawing.DrawFrame();
  EXPECT_NE(lens->curMaterial, nullptr);

  // Without a shader the picture passes through, and no material is made.
  lens->SetEnabled(false);
  lens->LensShader.clear();
  lens->SetEnabled(true);
  drawing.DrawFrame();
  EXPECT_EQ(lens->curMaterial, nullptr);
  // The resolution is set through a static call and is put back here, so the 64 by 36 screen does
  // not reach later tests.
  engine::Screen::Reset();
}

}  // namespace
