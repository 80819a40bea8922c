// The expensive effects by quality: a camera's volumetric lighting, a light's
// soft shadows and the blood's settings, on the authored apartment.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/BloodQualityProfiles.h"
#include "camera/Camera_Controller.h"
#include "camera/quality/SoftShadowQualityAdjuster.h"
#include "camera/quality/VolumetricsQualityAdjuster.h"
#include "core/HubFixture.h"
#include "core/platform/PlatformDummy.h"
#include "core/platform/PlatformInterface.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/CameraEffects.h"
#include "engine/rendering/SoftShadowLight.h"
#include "world/Apartment_Manager.h"

namespace {

using Location = Manager::currentLocation;
using Kestrune::QualityAsset;
using Kestrune::Lights::Volumetrics::VolumetricsProfile;
using Kestrune::Lights::Volumetrics::VolumetricsQualityAdjuster;
using Kestrune::Lights::Volumetrics::VolumetricsSettings;
using Kestrune::Shadows::SoftShadowProfile;
using Kestrune::Shadows::SoftShadowQualityAdjuster;
using Kestrune::Shadows::SoftShadowSettings;

// Wraps a copy of the given settings in a fresh in-memory profile, filling in only its default
// setting. Because the settings are copied, changing the caller's local afterwards does not alter
// a profile already assigned to an adjuster.
template <class Profile, class Settings>
QualityAsset<Profile> ProfileOf(const Settings& fallback) {
  auto profile = std::make_shared<Profile>();
  profile->defaultSetting = {"", std::make_shared<Settings>(fallback)};
  return {"", profile};
}

// Boots the apartment level for each test. The tests then put a component on a new object, give it
// a profile and raise the level's own camera event, so the reaction is checked through the same
// event the level uses.
class EffectsQualityTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    hub = BootIntoLevel(SceneType::Apartment);
    // A fatal failure here returns before the null hub is dereferenced, and gtest then skips the
    // test body but still runs TearDown.
    ASSERT_NE(hub, nullptr);
    apartment = hub->apartmentManager.get();
    ASSERT_TRUE(apartment && hub->cameraController);
  }
  // A platform of its own when the level has none; made before what follows it.
  PlatformInterface* UsePlatform() {
    // An instance that already exists is kept, so repeated calls return the same platform.
    if (!PlatformInterface::Instance())
      PlatformInterface::UseInstance(engine::GameObject::Create("PlatformInterface")->AddComponent<PlatformDummy>());
    return PlatformInterface::Instance();
  }
  void TearDown() override {
    // The override is static and would outlive the fixture, so it goes back to Default whether or
    // not the test set it.
    PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::Default);
    HubTest::TearDown();
  }
  // Raises the event directly with the main camera as its argument; the test itself moves no
  // camera. Profiles assigned beforehand are what the listeners apply.
  void CameraCut(Location room) { apartment->CameraStateChanged.Raise(room, hub->cameraController->mainCam.get()); }

  Manager* hub = nullptr;
  Apartment_Manager* apartment = nullptr;
};

TEST_F(EffectsQualityTest, VolumetricLightingFollowsItsSettings) {
  engine::GameObject* object = engine::GameObject::Create("Camera_Volumetric");
  auto* volumetric = object->AddComponent<engine::VolumetricLightCamera>();
  auto* adjuster = object->AddComponent<VolumetricsQualityAdjuster>();
  // The adjuster has found the light component on its own object; the test never assigns it.
  ASSERT_EQ(adjuster->volumetricCamera.get(), volumetric);
  VolumetricsSettings full;
  full.Resolution = engine::VolumetricLightCamera::Resolution::Quarter;
  full.sampleCount = 24;
  full.directionalSampleCount = 48;
  adjuster->defaultSetting = ProfileOf<VolumetricsProfile>(full);
  // Switched off first, so that the enabled check after the cut proves the adjuster turned it on.
  volumetric->SetEnabled(false);
  CameraCut(Location::Kitchen);
  EXPECT_TRUE(volumetric->enabled());
  EXPECT_EQ(volumetric->resolution, engine::VolumetricLightCamera::Resolution::Quarter);
  EXPECT_EQ(volumetric->sampleCount, 24);
  EXPECT_EQ(volumetric->directionalSampleCount, 48);

  VolumetricsSettings off;
  off.Enabled = false;
  // Differs from the 24 already applied, so the last check can tell a skipped copy from a
  // performed one.
  off.sampleCount = 2;
  adjuster->defaultSetting = ProfileOf<VolumetricsProfile>(off);
  CameraCut(Location::Kitchen);
  EXPECT_FALSE(volumetric->enabled());
  EXPECT_EQ(volumetric->sampleCount, 24) << "switched off, the rest stays";
}

TEST_F(EffectsQualityTest, SoftShadowsFollowTheirSettingsAndReApplyEvenWhenOff) {
  engine::GameObject* object = engine::GameObject::Create("Light_SoftShadows");
  auto* shadows = object->AddComponent<engine::SoftShadowLight>();
  auto* adjuster = object->AddComponent<SoftShadowQualityAdjuster>();
  ASSERT_EQ(adjuster->shadowComponent.get(), shadows);
  struct Case {
    bool enabled, global;
  };
  int applied = 0;
  // The enabled cases come first so that 20 and 32 are in place before the disabled ones offer 4
  // and 4. The global flag runs false, true, true, false, so it also changes between the two
  // disabled cases.
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, true}, Case{false, false}}) {
    SoftShadowSettings s;
    s.Enabled = c.enabled;
    s.IsGlobal = c.global;
    s.SamplingTest = c.enabled ? 20 : 4;
    s.SamplingFilter = c.enabled ? 32 : 4;
    // Inverted on purpose: contact hardening would turn on only if the disabled settings were
    // copied to the light.
    s.EnabledPCSS = !c.enabled;
    adjuster->defaultSetting = ProfileOf<SoftShadowProfile>(s);
    CameraCut(Location::Bedroom);
    SCOPED_TRACE(std::to_string(c.enabled) + " " + std::to_string(c.global));
    EXPECT_EQ(shadows->enabled(), c.enabled);
    // Expects exactly one application per cut, counting 1, 2, 3, 4 across the cases, with the
    // disabled ones included. The first value also shows that nothing was applied before the first
    // cut.
    EXPECT_EQ(shadows->applyCount(), ++applied);
    EXPECT_EQ(shadows->lastAppliedGlobal(), c.global);
    EXPECT_EQ(shadows->blockerSampleCount, 20) << "the counts of the last enabled settings";
    EXPECT_EQ(shadows->filterSampleCount, 32);
    EXPECT_FALSE(shadows->contactHardening);
    // With shadows off, only the flag passed to the last application is checked, not the
    // component's own field.
    if (c.enabled) {
      EXPECT_EQ(shadows->isGlobal, c.global);
    }
  }
}

// ---- blood

class BloodQualityTest : public EffectsQualityTest {
 protected:
  // The simulate time doubles as a label: the tests give each candidate a different value and read
  // it back to see which was chosen.
  static std::shared_ptr<BloodQualitySettings> Settings(float maxSimulate, int sleepCheck) {
    auto s = std::make_shared<BloodQualitySettings>();
    s->maxSimulateTime = maxSimulate;
    s->sleepCheckInterval = sleepCheck;
    return s;
  }
  // Keeps the pairs in the order given, which matters when more than one matches. Without pairs
  // only the default can be chosen.
  static QualityAsset<BloodQualityProfile> Profile(std::shared_ptr<BloodQualitySettings> fallback,
                                                   std::vector<BloodQualityConditionsPair> pairs = {}) {
    auto profile = std::make_shared<BloodQualityProfile>();
    profile->_default = {"", std::move(fallback)};
    profile->_settings = std::move(pairs);
    return {"", profile};
  }
  // When inKitchen is false the criteria keep their initial values, which makes an entry that does
  // not depend on the room.
  static BloodQualityConditionsPair Pair(std::shared_ptr<BloodQualitySettings> s, bool inKitchen) {
    BloodQualityConditionsPair pair;
    pair.setting = {"", std::move(s)};
    if (inKitchen) {
      pair.criteria.considerCurrentCameraPosition = true;
      pair.criteria.cameraPositionFilter = Kestrune::Room::Kitchen;
    }
    return pair;
  }
  // A container whose fields are set before it wakes.
  BloodQualityProfiles* Container(QualityAsset<BloodQualityProfile> fallback,
                                  QualityAsset<BloodQualityProfile> mobileLow = {}) {
    engine::GameObject* object = engine::GameObject::Create("Blood_Profiles");
    // Deactivated before the component is added, because the settings are chosen on waking and the
    // profiles must be in place by then.
    object->SetActive(false);
    auto* container = object->AddComponent<BloodQualityProfiles>();
    container->defaultSetting = std::move(fallback);
    container->mobileLow = std::move(mobileLow);
    // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(container->CurrentSettings, nullptr) << "none before its creation step";
    object->SetActive(true);
    return container;
  }
};

TEST_F(BloodQualityTest, ChosenAtCreationForNoRoomAndAgainAtEveryEvent) {
  PlatformInterface* platform = UsePlatform();
  // At creation a room entry cannot match: an entry without a room can.
  BloodQualityProfiles* container =
      Container(Profile(Settings(60.0f, 1), {Pair(Settings(30.0f, 2), true), Pair(Settings(45.0f, 3), false)}));
  // The kitchen entry (30) is listed first but has no room to match yet, so the roomless entry
  // (45) is taken ahead of the default (60).
  ASSERT_NE(container->CurrentSettings, nullptr);
  EXPECT_FLOAT_EQ(container->CurrentSettings->maxSimulateTime, 45.0f);
  // The fridge view counts as the Kitchen room. Both entries can now apply, and the earlier one
  // gives 30.
  CameraCut(Location::KitchenFridge);
  EXPECT_FLOAT_EQ(container->CurrentSettings->maxSimulateTime, 30.0f);

  BloodQualityProfiles* plain = Container(Profile(Settings(60.0f, 1)), Profile(Settings(20.0f, 4)));
  // Holds its own reference to the settings, so they can still be read after the container
  // switches to others.
  const std::shared_ptr<const BloodQualitySettings> before = plain->CurrentSettings;
  ASSERT_NE(before, nullptr);
  EXPECT_FLOAT_EQ(before->maxSimulateTime, 60.0f);
  // The override is set before the event is raised, so the level is already MobileLow when the
  // container chooses again and moves from 60 to 20.
  PlatformInterface::SetQualityOverride(PlatformGraphicsSetting::MobileLow);
  platform->OnQualityLevelChanged(PlatformGraphicsSetting::MobileLow);
  EXPECT_FLOAT_EQ(plain->CurrentSettings->maxSimulateTime, 20.0f);
  EXPECT_FLOAT_EQ(before->maxSimulateTime, 60.0f) << "what was handed out stays as it was";
}

TEST_F(BloodQualityTest, TheSleepCheckIntervalNeverFallsBelowOne) {
  EXPECT_EQ(BloodQualityProfiles::SleepCheckInterval(nullptr), 1) << "no container";
  // An empty asset carries no profile, so the container wakes without settings to read an interval
  // from.
  BloodQualityProfiles* none = Container({});
  EXPECT_EQ(BloodQualityProfiles::SleepCheckInterval(none), 1) << "no settings";
  // Each pair is the authored interval and the one expected back: 4 and 1 pass unchanged, while 0
  // and -3 are raised to 1.
  for (auto [authored, used] : std::vector<std::pair<int, int>>{{4, 4}, {1, 1}, {0, 1}, {-3, 1}}) {
    BloodQualityProfiles* container = Container(Profile(Settings(60.0f, authored)));
    EXPECT_EQ(BloodQualityProfiles::SleepCheckInterval(container), used) << authored;
  }
}

}  // namespace
