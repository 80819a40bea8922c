// A light's quality on the authored apartment: the adjuster with the game's
// wanted state, the timed light, the head camera's cookie and the door fader
// it switches; the selector by graphics setting alone; the door fader's fades.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/Camera_Controller.h"
#include "camera/quality/LightDoorFader.h"
#include "camera/quality/LightQualityAdjuster.h"
#include "camera/quality/LightQualitySelector.h"
#include "core/HubFixture.h"
#include "core/platform/PlatformDummy.h"
#include "core/platform/PlatformInterface.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Light_Controller.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Location = Manager::currentLocation;
using Kestrune::QualityAsset;
using Kestrune::Lights::LightDoorFader;
using Kestrune::Lights::LightProfile;
using Kestrune::Lights::LightProfileConditionsPair;
using Kestrune::Lights::LightQualityAdjuster;
using Kestrune::Lights::LightSettings;
using DoorState = Obj_Properties_Class::DoorState;

// Stores a copy of the settings. Changing the local LightSettings later does not reach a profile
// already built, so the tests build a new one after each change.
QualityAsset<LightSettings> Asset(const LightSettings& s) { return {"", std::make_shared<LightSettings>(s)}; }

// The fallback is what applies when no pair matches the current conditions. With the pairs left
// out, it applies in any room.
QualityAsset<LightProfile> Profile(const LightSettings& fallback, std::vector<LightProfileConditionsPair> pairs = {}) {
  auto profile = std::make_shared<LightProfile>();
  profile->defaultSetting = Asset(fallback);
  profile->settings = std::move(pairs);
  return {"", profile};
}

// An entry that applies only for one camera room. Camera events carry a Manager::currentLocation
// while the filter is a Kestrune::Room, so the tests using it also cover the match between the two
// enums.
LightProfileConditionsPair InRoom(Kestrune::Room room, const LightSettings& s) {
  LightProfileConditionsPair pair;
  pair.setting = Asset(s);
  pair.criteria.considerCurrentCameraPosition = true;
  pair.criteria.cameraPositionFilter = room;
  return pair;
}

// A spot light of intensity 2, range 4, indirect 1 and angle 40.
LightSettings Scaled() {
  // On that light these settings give intensity 2 * 0.25 = 0.5, range 4 * 0.5 = 2, indirect 1 * 2
  // = 2 and angle 40 * 0.5 = 20. Enabled is left at its default, which must be on for
  // ExpectScaled() to hold.
  LightSettings s;
  s.ShadowMode = engine::LightShadows::Soft;
  s.RangeMultiplier = 0.5f;
  s.SpotAngleMultiplier = 0.5f;
  s.LightIntensityMultiplier = 0.25f;
  s.IndirectIntensityMultiplier = 2.0f;
  s.LightCookie = "Cookie_Blinds";
  s.ShadowStrength = 0.6f;
  return s;
}

// Boots the real apartment so that the lights under test hear its CameraStateChanged event and
// meet its own cameras. Each test adds one light of its own and wakes it when its components are
// set.
class LightQualityTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub = BootIntoLevel(SceneType::Apartment);
    ASSERT_NE(hub, nullptr);
    apartment = hub->apartmentManager.get();
    cams = hub->cameraController.get();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can use
    // these pointers without checking them.
    ASSERT_TRUE(apartment && cams && cams->mainCam && cams->headCamRef);
  }
  // A platform of its own when the level has none; made before what follows it.
  PlatformInterface* UsePlatform() {
    // Creates a platform only when none is registered, so one that came with the level stays in
    // use.
    if (!PlatformInterface::Instance())
      PlatformInterface::UseInstance(engine::GameObject::Create("PlatformInterface")->AddComponent<PlatformDummy>());
    return PlatformInterface::Instance();
  }
  // The quality override and the world time are static, so they are put back before the level
  // goes. Otherwise a test that ran at MobileLow or at world time 50 would change the next one.
  void TearDown() override {
    PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::Default);
    Story_World::worldTime = 0.0f;
    HubTest::TearDown();
  }
  // An inactive spot light: its components are added before it wakes.
  engine::GameObject* SpotLight(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Waking is when the components read their start values, such as the light's authored
    // intensity. The caller finishes the setup and then calls SetActive(true).
    object->SetActive(false);
    // Also points the fixture's light at the new object, so the Expect helpers check the light
    // made last.
    light = object->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->intensity = 2.0f;
    light->range = 4.0f;
    light->bounceIntensity = 1.0f;
    light->spotAngle = 40.0f;
    return object;
  }
  // Says nothing about enabled(), because it is also used on a light that has just been switched
  // off.
  void ExpectUntouched() const {
    EXPECT_FLOAT_EQ(light->intensity, 2.0f);
    EXPECT_FLOAT_EQ(light->range, 4.0f);
    EXPECT_FLOAT_EQ(light->bounceIntensity, 1.0f);
    EXPECT_FLOAT_EQ(light->spotAngle, 40.0f);
    EXPECT_EQ(light->shadows, engine::LightShadows::None);
    EXPECT_TRUE(light->cookie.empty());
  }
  // Would also catch settings applied on top of themselves: a second pass over the scaled
  // intensity would give 0.5 * 0.25 = 0.125 instead of 0.5.
  void ExpectScaled() const {
    EXPECT_TRUE(light->enabled());
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    EXPECT_FLOAT_EQ(light->range, 2.0f);
    EXPECT_FLOAT_EQ(light->bounceIntensity, 2.0f);
    EXPECT_FLOAT_EQ(light->spotAngle, 20.0f);
    EXPECT_EQ(light->shadows, engine::LightShadows::Soft);
    EXPECT_FLOAT_EQ(light->shadowStrength, 0.6f);
    EXPECT_EQ(light->cookie, "Cookie_Blinds");
  }

  Manager* hub = nullptr;
  Apartment_Manager* apartment = nullptr;
  Camera_Controller* cams = nullptr;
  engine::Light* light = nullptr;
};

// ---- the adjuster

TEST_F(LightQualityTest, TheWantedStateSwitchesTheLightWhateverItsProfileAndOnAgainItsEntryApplies) {
  engine::GameObject* object = SpotLight("Light_Adjusted");
  auto* adjuster = object->AddComponent<LightQualityAdjuster>();
  adjuster->defaultSetting = Profile(Scaled());
  object->SetActive(true);
  EXPECT_TRUE(adjuster->desiredState) << "the light was on at its creation";
  EXPECT_FLOAT_EQ(adjuster->defaultLightIntensity, 2.0f);
  ExpectUntouched();  // nothing applies before an event or a wanted state

  // Switching off touches only the enabled flag. The multipliers wait until the light is wanted
  // again, when the whole entry is applied.
  adjuster->SetDesiredState(false);
  EXPECT_FALSE(light->enabled());
  ExpectUntouched();
  adjuster->SetDesiredState(true);
  ExpectScaled();

  // Settings that switch it off win over the wanted state.
  LightSettings off = Scaled();
  off.Enabled = false;
  adjuster->defaultSetting = Profile(off);
  // Replacing the profile applies nothing by itself; this call does, and the entry's Enabled =
  // false beats the wanted state of true.
  adjuster->SetDesiredState(true);
  EXPECT_FALSE(light->enabled());
  // The camera's room picks the entry.
  adjuster->defaultSetting = Profile(off, {InRoom(Kestrune::Room::Kitchen, Scaled())});
  apartment->CameraStateChanged.Raise(Location::Kitchen, cams->mainCam.get());
  ExpectScaled();
  // No entry matches the bedroom, so the fallback applies and switches the light off, although it
  // is still wanted on.
  apartment->CameraStateChanged.Raise(Location::Bedroom, cams->mainCam.get());
  EXPECT_FALSE(light->enabled());
}

// The adjuster must scale both ends of the ramp, since the timed light writes the intensity
// itself. With a multiplier of 0.5, the ends 2 and 1 become 1 and 0.5.
TEST_F(LightQualityTest, ATimedLightRampsBetweenItsScaledIntensities) {
  engine::GameObject* object = SpotLight("Light_Timed");
  auto* adjuster = object->AddComponent<LightQualityAdjuster>();
  LightSettings half;
  half.LightIntensityMultiplier = 0.5f;
  adjuster->defaultSetting = Profile(half);
  auto* timed = object->AddComponent<Light_Controller>();
  timed->startIntensity = 2.0f;
  timed->endIntensity = 1.0f;
  timed->endTiming = Light_Controller::EventsTiming::StormFar;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(adjuster->defaultLightIntensity, 2.0f);
  EXPECT_FLOAT_EQ(adjuster->defaultLightIntensityEnd, 1.0f);
  EXPECT_FLOAT_EQ(timed->startIntensity, 1.0f) << "its reset wants it on, which applies the settings";
  EXPECT_FLOAT_EQ(timed->endIntensity, 0.5f);
  // World time 50 is halfway along this ramp, so the intensity is halfway between 1 and 0.5, which
  // is 0.75.
  Story_World::worldTime = 50.0f;
  timed->IntensityUpdate();
  EXPECT_FLOAT_EQ(light->intensity, 0.75f);
  // Applied again, the multiplier scales the authored values, not the scaled ones.
  adjuster->SetDesiredState(true);
  // Scaling the scaled value would give 0.5 here. The adjuster starts from the defaults it took
  // when it woke.
  EXPECT_FLOAT_EQ(timed->startIntensity, 1.0f);
}

TEST_F(LightQualityTest, TheHeadCameraDropsTheCookieUntilTheNextCameraChange) {
  engine::GameObject* object = SpotLight("Light_Cookie");
  auto* adjuster = object->AddComponent<LightQualityAdjuster>();
  LightSettings s = Scaled();
  s.SkipCookieInSecondary = true;
  adjuster->defaultSetting = Profile(s);
  object->SetActive(true);
  apartment->CameraStateChanged.Raise(Location::Kitchen, cams->headCamRef.get());
  EXPECT_TRUE(light->cookie.empty());
  // Location None matches no room, and the event still applies the fallback. What brings the
  // cookie back is that the camera is no longer the head camera.
  apartment->CameraStateChanged.Raise(Location::None, cams->mainCam.get());
  EXPECT_EQ(light->cookie, "Cookie_Blinds");
  // Without the skip the head camera keeps it.
  s.SkipCookieInSecondary = false;
  adjuster->defaultSetting = Profile(s);
  apartment->CameraStateChanged.Raise(Location::Kitchen, cams->headCamRef.get());
  EXPECT_EQ(light->cookie, "Cookie_Blinds");
}

// The fallback leaves the door fader off and the bathroom entry turns it on. The repeated bathroom
// checks that applying the same entry twice does not toggle it, and the last one that it can come
// back after being switched off.
TEST_F(LightQualityTest, TheDoorFaderRunsExactlyWhenTheSettingsSaySo) {
  engine::GameObject* object = SpotLight("Light_Faded");
  auto* fader = object->AddComponent<LightDoorFader>();
  // Switched off before the object wakes, so that an enabled fader later can only come from the
  // adjuster.
  fader->SetEnabled(false);
  auto* adjuster = object->AddComponent<LightQualityAdjuster>();
  LightSettings fading = Scaled();
  fading.EnableDoorFader = true;
  adjuster->defaultSetting = Profile(Scaled(), {InRoom(Kestrune::Room::Bathroom, fading)});
  object->SetActive(true);
  EXPECT_EQ(adjuster->doorFaderComponent.get(), fader);
  EXPECT_FALSE(fader->enabled()) << "nothing applies at creation";
  for (auto [room, runs] : std::vector<std::pair<Location, bool>>{
           {Location::Bathroom, true}, {Location::Bathroom, true}, {Location::Kitchen, false}, {Location::Bathroom, true}}) {
    apartment->CameraStateChanged.Raise(room, cams->mainCam.get());
    EXPECT_EQ(fader->enabled(), runs) << static_cast<int>(room);
  }
}

// ---- the selector

TEST_F(LightQualityTest, TheSelectorAppliesAtCreationAndAtEveryQualityChange) {
  PlatformInterface* platform = UsePlatform();
  engine::GameObject* object = SpotLight("Light_Selected");
  auto* selector = object->AddComponent<Kestrune::LightQualitySelector>();
  selector->defaultSetting = Asset(Scaled());
  LightSettings off = Scaled();
  off.Enabled = false;
  // A large multiplier that must have no effect: were it applied, the range would be 4 * 9 = 36
  // instead of staying at 2.
  off.RangeMultiplier = 9.0f;
  selector->mobileLow = Asset(off);
  object->SetActive(true);
  ExpectScaled();

  // The override makes the setting current before the event announces it, so the selector finds
  // the same value in both.
  PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::MobileLow);
  platform->OnQualityLevelChanged(PlatformGraphicsSetting::MobileLow);
  EXPECT_FALSE(light->enabled());
  EXPECT_FLOAT_EQ(light->range, 2.0f) << "switched off, nothing else changes";
  PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::Default);
  platform->OnQualityLevelChanged(PlatformGraphicsSetting::Default);
  ExpectScaled();

  // Destroyed, it follows the platform no more.
  engine::DestroyImmediate(selector);
  // A value the selector would overwrite with 4 * 0.5 = 2 if it still heard the event.
  light->range = 7.0f;
  platform->OnQualityLevelChanged(PlatformGraphicsSetting::Default);
  EXPECT_FLOAT_EQ(light->range, 7.0f);
}

// Unlike the adjuster, the selector leaves the intensity of a timed light alone: 1.5 stays where
// scaling would give another value. The bounce becomes 0, not the 2 that the multiplier asks for.
TEST_F(LightQualityTest, ASelectedTimedLightKeepsItsIntensityAndLosesItsBounce) {
  engine::GameObject* object = SpotLight("Light_SelectedTimed");
  auto* timed = object->AddComponent<Light_Controller>();
  timed->startIntensity = timed->endIntensity = 1.5f;
  auto* selector = object->AddComponent<Kestrune::LightQualitySelector>();
  selector->defaultSetting = Asset(Scaled());
  object->SetActive(true);
  EXPECT_TRUE(light->enabled());
  EXPECT_FLOAT_EQ(light->bounceIntensity, 0.0f);
  EXPECT_FLOAT_EQ(light->intensity, 1.5f) << "the timed light drives it";
  EXPECT_FLOAT_EQ(light->range, 2.0f);
}

// ---- the door fader

class DoorFaderTest : public LightQualityTest {
 protected:
  void SetUp() override {
    LightQualityTest::SetUp();
    // A door of its own, never woken: only its state and event are used.
    engine::GameObject* doorObject = engine::GameObject::Create("Door_Test");
    doorObject->SetActive(false);
    door = doorObject->AddComponent<Obj_Properties_Class>();
    // Set before the fader wakes, so it starts from an open door and full intensity.
    door->doorProperties.doorState = DoorState::Open;
    engine::GameObject* object = SpotLight("Light_Door");
    // With an open intensity of 1, the light's intensity reads directly as the share of the fade.
    light->intensity = 1.0f;
    fader = object->AddComponent<LightDoorFader>();
    fader->door = door;
    object->SetActive(true);
  }
  // The state is written before the event goes out, so a listener that reads the door instead of
  // the argument sees the same value.
  void Raise(DoorState state) {
    door->doorProperties.doorState = state;
    door->doorProperties.DoorStateChanged.Raise(state);
  }
  Obj_Properties_Class* door = nullptr;
  LightDoorFader* fader = nullptr;
};

TEST_F(DoorFaderTest, ClosingFadesToDarkAtItsSpeedAndOpeningBack) {
  EXPECT_FLOAT_EQ(fader->defaultIntensity, 1.0f);
  Raise(DoorState::Closing);
  // The change per second, negative towards dark: 1 / 1.8 s = 0.5555556. At 60 frames a second
  // that is about 0.009 a frame, so the tolerance of 0.02 below allows about two frames.
  EXPECT_FLOAT_EQ(fader->currentFadeAmount, -0.5555556f);
  runtime->RunFrames(54);  // 0.9 s
  EXPECT_NEAR(light->intensity, 0.5f, 0.02f);
  runtime->RunFrames(56);  // past 1.8 s
  EXPECT_EQ(light->intensity, 0.0f) << "stopped exactly at its target";
  EXPECT_EQ(fader->currentFadeAmount, 0.0f);
  Raise(DoorState::Closed);
  EXPECT_EQ(light->intensity, 0.0f);

  // Closing again at 0 has nothing to fade.
  Raise(DoorState::Closing);
  EXPECT_EQ(fader->currentFadeAmount, 0.0f);
  runtime->RunFrames(5);
  EXPECT_EQ(light->intensity, 0.0f);

  Raise(DoorState::Opening);
  runtime->RunFrames(30);
  // 30 of the 54 frames that make up half the fade: 0.5 * 30 / 54 = 0.278.
  EXPECT_NEAR(light->intensity, 0.5f * 30.0f / 54.0f, 0.02f);
  runtime->RunFrames(100);
  EXPECT_EQ(light->intensity, 1.0f);
  // Closed and forced shut set 0 at once, open the open intensity; None nothing.
  for (auto [state, expected] : std::vector<std::pair<DoorState, float>>{
           {DoorState::ForceClosed, 0.0f}, {DoorState::None, 0.0f}, {DoorState::Open, 1.0f}, {DoorState::Closed, 0.0f}}) {
    Raise(state);
    EXPECT_EQ(light->intensity, expected) << static_cast<int>(state);
  }
}

TEST_F(DoorFaderTest, EnablingFollowsTheDoorDisablingLeavesTheOpenIntensityAndItHearsNothingDisabled) {
  fader->SetEnabled(false);
  // Changes the state without raising the event, so the fader can only learn of it by reading the
  // door when it is enabled.
  door->doorProperties.doorState = DoorState::Closed;
  fader->SetEnabled(true);
  EXPECT_EQ(light->intensity, 0.0f);
  fader->SetEnabled(false);
  // Disabling gives the light back at full intensity even though the door is closed.
  EXPECT_EQ(light->intensity, 1.0f);
  Raise(DoorState::Closing);
  runtime->RunFrames(30);
  EXPECT_EQ(light->intensity, 1.0f) << "a disabled fader hears no door";

  // Destroyed, it leaves the door's event.
  engine::DestroyImmediate(fader);
  // The door belongs to this test and the fader was its one listener, so an empty event proves
  // that it unsubscribed. Raising it once more must reach nothing.
  EXPECT_FALSE(door->doorProperties.DoorStateChanged.HasSubscribers());
  Raise(DoorState::Opening);
}

TEST_F(DoorFaderTest, WithoutADoorEnablingGivesTheOpenIntensity) {
  engine::GameObject* object = SpotLight("Light_NoDoor");
  light->intensity = 0.8f;
  auto* lone = object->AddComponent<LightDoorFader>();
  object->SetActive(true);
  // Overwrites the intensity after the fader has taken 0.8 as its open value, so the 0.8 at the
  // end must come from what it stored.
  light->intensity = 0.1f;
  lone->SetEnabled(false);
  lone->SetEnabled(true);
  EXPECT_FLOAT_EQ(light->intensity, 0.8f);
}

}  // namespace
