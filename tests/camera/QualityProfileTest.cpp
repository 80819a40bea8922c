// The quality-profile framework: the value per platform graphics setting with
// the consoles' fallbacks, the conditions on the camera's room and the light
// switches, the events an adjuster follows, and the authored files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/Camera_Controller.h"
#include "camera/quality/QualityAsset.h"
#include "camera/quality/QualityProfileSelector.h"
#include "camera/quality/SceneStateQualityLevelAdjuster.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "core/HubFixture.h"
#include "core/platform/PlatformInterface.h"
#include "engine/core/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Location = Manager::currentLocation;
using Setting = PlatformGraphicsSetting;
using Kestrune::QualityAsset;
using Kestrune::QualitySelectionCondition;
using Kestrune::Room;

// A settings record of our own.
struct Glow {
  // The tests tell records apart by this name alone, so each value authored in a case needs a name
  // of its own.
  std::string name;
  float strength = 0.0f;
};
// Lists the fields that can be read from JSON. The fixture test below depends on both: it expects
// "dim" and 0.25 from an authored file.
ENGINE_JSON_RECORD(Glow, name, strength)

using GlowPair = Kestrune::QualityProfileConditionsPair<Glow>;
using GlowProfile = Kestrune::SceneStateQualityProfile<Glow, GlowPair>;

// The name serves as the asset's path and as the record's name. The record is already in memory,
// so selecting it needs neither a file nor a running engine.
QualityAsset<Glow> Asset(const std::string& name) { return {name, std::make_shared<Glow>(Glow{name, 1.0f})}; }

// An adjuster that remembers what it applied.
class GlowAdjuster : public Kestrune::SceneStateQualityLevelAdjuster<GlowProfile, Glow, GlowPair> {
 public:
  // Gets one entry per call, in call order. A test can therefore tell a doubled application from a
  // single one, which comparing only the latest state would hide.
  std::vector<std::string> applied;
  void AdjustQuality(const Glow& state) override { applied.push_back(state.name); }
};

// The macro supplies the value fields that the tests fill by name, such as defaultSetting and ps5.
// A field left unfilled counts as not authored, and that is what sets off a fallback.
class GlowSelector : public Kestrune::IQualityProfileSelector<Glow> {
 public:
  KESTRUNE_QUALITY_SELECTOR_FIELDS(Glow)
};

// ---- the value per platform graphics setting

TEST(QualityProfileSelector, FallsBackToTheNearestAuthoredValue) {
  struct Case {
    const char* what;
    std::vector<std::string> authored;  // field names set
    Setting setting;
    const char* expected;               // null: nothing at all
  };
  // Each row authors a few fields and asks for one setting. Ps4Base with only the default and
  // xboxOne gives "xboxOne", and with the default alone it gives "default". MobileMid does not
  // borrow from mobileHigh: it goes straight to the default. The value 99 matches no setting and
  // also ends at the default, although ps5 is authored in that row.
  const std::vector<Case> cases = {
      {"ps5 falls to scarlett4K", {"default", "scarlett4K"}, Setting::Ps5, "scarlett4K"},
      {"ps5 authored", {"default", "scarlett4K", "ps5"}, Setting::Ps5, "ps5"},
      {"ps4 base falls to xbox one", {"default", "xboxOne"}, Setting::Ps4Base, "xboxOne"},
      {"ps4 base with nothing falls to the default", {"default"}, Setting::Ps4Base, "default"},
      {"ps4 neo falls to xbox one x", {"default", "xboxOneX"}, Setting::Ps4Neo, "xboxOneX"},
      {"mobile mid unset", {"default", "mobileHigh"}, Setting::MobileMid, "default"},
      {"mobile mid authored", {"default", "mobileMid"}, Setting::MobileMid, "mobileMid"},
      {"switch undocked", {"default", "switchUndocked"}, Setting::SwitchUndocked, "switchUndocked"},
      {"default", {"default", "desktopHigh"}, Setting::Default, "default"},
      {"out of range", {"default", "ps5"}, static_cast<Setting>(99), "default"},
      {"nothing authored", {}, Setting::DesktopHigh, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new selector per row, so that no field authored for an earlier row can satisfy a later
    // one.
    GlowSelector s;
    for (const std::string& field : c.authored) {
      // Turns the field name from the table into the selector's member. A name missing from this
      // chain gives null, so a new row that uses another field needs an entry here too.
      QualityAsset<Glow>* target = field == "default"          ? &s.defaultSetting
                                   : field == "scarlett4K"     ? &s.scarlett4K
                                   : field == "ps5"            ? &s.ps5
                                   : field == "xboxOne"        ? &s.xboxOne
                                   : field == "xboxOneX"       ? &s.xboxOneX
                                   : field == "mobileHigh"     ? &s.mobileHigh
                                   : field == "mobileMid"      ? &s.mobileMid
                                   : field == "switchUndocked" ? &s.switchUndocked
                                   : field == "desktopHigh"    ? &s.desktopHigh
                                                               : nullptr;
      // Stops the whole test on an unknown field name, before the null target would be written
      // through.
      ASSERT_NE(target, nullptr) << field;
      *target = Asset(field);
    }
    const Glow* chosen = Kestrune::QualityProfileSelectorExtensions::GetProfile<Glow>(s, c.setting);
    if (c.expected) {
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(chosen->name, c.expected);
    } else {
      EXPECT_EQ(chosen, nullptr);
    }
  }
}

// The overload without a setting asks the platform for the current one. The override is static
// state shared with other tests, so the last change here puts it back to Default, which also
// serves as the second check.
TEST(QualityProfileSelector, FollowsThePlatformsCurrentSetting) {
  GlowSelector s;
  s.defaultSetting = Asset("default");
  s.mobileLow = Asset("mobileLow");
  PlatformInterface::SetQualityOverride(Setting::MobileLow);
  EXPECT_EQ(Kestrune::QualityProfileSelectorExtensions::GetProfile<Glow>(s)->name, "mobileLow");
  PlatformInterface::SetQualityOverride(Setting::Default);
  EXPECT_EQ(Kestrune::QualityProfileSelectorExtensions::GetProfile<Glow>(s)->name, "default");
}

// ---- the authored files

TEST(QualityAssetFiles, AProfileReadsItsSettingsByPath) {
  // Asset paths such as "Quality/Glow_Profile" are resolved against this fixture folder, so the
  // runtime has to exist before the first load.
  engine::Runtime runtime(engine::RuntimeConfig{.contentDir = GAME_TEST_FIXTURES});
  // Starts capturing before the load, because the missing setting is reported while the profile is
  // being read.
  engine::LogCapture log;
  std::shared_ptr<const GlowProfile> profile = Kestrune::LoadQualityAsset<GlowProfile>("Quality/Glow_Profile");
  ASSERT_NE(profile, nullptr);
  ASSERT_NE(profile->Default(), nullptr);
  EXPECT_EQ(profile->Default()->name, "dim");
  EXPECT_FLOAT_EQ(profile->Default()->strength, 0.25f);
  // Both authored pairs are kept, including the one whose setting cannot be loaded. Dropping it
  // would move later pairs up and change which one matches first.
  ASSERT_EQ(profile->Settings().size(), 2u);
  const GlowPair& first = profile->Settings()[0];
  ASSERT_NE(first.setting.get(), nullptr);
  EXPECT_EQ(first.setting.get()->name, "bright");
  EXPECT_TRUE(first.criteria.considerCurrentCameraPosition);
  EXPECT_EQ(first.criteria.cameraPositionFilter, Room::Kitchen);
  // None means that no exact location is asked for, so the room filter alone decides.
  EXPECT_EQ(first.criteria.locationFilter, Location::None);
  ASSERT_EQ(first.criteria.lightStateConditions.size(), 1u);
  EXPECT_EQ(first.criteria.lightStateConditions[0].room, Room::Kitchen);
  EXPECT_TRUE(first.criteria.lightStateConditions[0].lightState);
  // A setting that is not there is reported and left unset: the default serves.
  EXPECT_EQ(profile->Settings()[1].setting.get(), nullptr);
  // The path survives a failed load, so it still shows which file was wanted.
  EXPECT_EQ(profile->Settings()[1].setting.path, "Quality/Glow_Missing");
  // Exactly one error, for the missing setting. The count is taken before the next load, which
  // fails as a whole and returns null, so that failure cannot blur the number.
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(Kestrune::LoadQualityAsset<GlowProfile>("Quality/Nothing_Here"), nullptr);
}

TEST(QualityAssetFiles, AnAdjusterNamesAProfilePerSettingInItsFields) {
  engine::Runtime runtime(engine::RuntimeConfig{.contentDir = GAME_TEST_FIXTURES});
  // The type has to be registered under this name before the prefab is instantiated, since the
  // prefab refers to its component by name.
  auto type = engine::ComponentRegistry::Instance().Register<GlowAdjuster>("GlowAdjuster");
  // Adds the profile fields inherited from the adjuster base to the registered type. Without them
  // the prefab's entries would have no members to fill.
  GlowAdjuster::RegisterProfileFields(type);
  engine::LogCapture log;
  engine::GameObject* object = engine::Instantiate(engine::Resources::Load("Prefabs/Glow_Light"));
  ASSERT_NE(object, nullptr);
  const GlowAdjuster* adjuster = object->GetComponent<GlowAdjuster>();
  ASSERT_NE(adjuster, nullptr);
  // All sixteen fields are listed by hand so that one missing from the registration shows up. The
  // index printed on failure is the position in this list: 0 is defaultSetting and 15 is ps5.
  const std::vector<const QualityAsset<GlowProfile>*> fields = {
      &adjuster->defaultSetting, &adjuster->desktopHigh,  &adjuster->desktopLow,     &adjuster->mobileHigh,
      &adjuster->mobileMid,      &adjuster->mobileLow,    &adjuster->xboxOne,        &adjuster->xboxOneX,
      &adjuster->xboxOneX4K,     &adjuster->scarlett,     &adjuster->scarlett4K,     &adjuster->switchDocked,
      &adjuster->switchUndocked, &adjuster->ps4Base,      &adjuster->ps4Neo,         &adjuster->ps5};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i]->path, "Quality/Glow_Profile") << i;
    // The path alone would not prove a load, so the profile is checked as well, and with ASSERT
    // because the next line reads through it.
    ASSERT_NE(fields[i]->get(), nullptr) << i;
    EXPECT_EQ(fields[i]->get()->Default()->name, "dim") << i;
  }
}

// ---- conditions and events on the authored apartment

class SceneStateAdjusterTest : public hubtest::HubTest {
 protected:
  // A failed ASSERT in here keeps the test body from running, so the tests use hub, apartment and
  // adjuster without checking them again.
  void SetUp() override {
    HubTest::SetUp();
    hub = BootIntoLevel(SceneType::Apartment);
    ASSERT_NE(hub, nullptr);
    apartment = hub->apartmentManager.get();
    ASSERT_TRUE(apartment && apartment->switchBathroom && apartment->switchBedroom && apartment->switchLivingRoom);
    // The authored level may start with lights on. Turning all three switches off gives the light
    // conditions a known start, from which a test turns on just what it needs.
    for (Obj_Properties_Class* s :
         {apartment->switchBathroom.get(), apartment->switchBedroom.get(), apartment->switchLivingRoom.get()})
      s->switchProperties.switchActive = false;
    // Created after the level has booted, because the adjuster must find both managers as it is
    // added; the two checks below confirm that it did.
    object = engine::GameObject::Create("Light_Test");
    adjuster = object->AddComponent<GlowAdjuster>();
    ASSERT_EQ(adjuster->apartmentManager.get(), apartment);
    ASSERT_EQ(adjuster->manager.get(), hub);
  }
  void TearDown() override {
    // The override outlives the fixture, so it is reset even for tests that never set it.
    PlatformInterface::SetQualityOverride(Setting::Default);
    HubTest::TearDown();
  }
  // Asks for a room and, where exact is given, for one location inside it as well. Both then have
  // to hold.
  static QualitySelectionCondition InRoom(Room filter, Location exact = Location::None) {
    QualitySelectionCondition c;
    c.considerCurrentCameraPosition = true;
    c.cameraPositionFilter = filter;
    c.locationFilter = exact;
    return c;
  }
  // Leaves the camera position out of the condition, so only the listed switches count. Their
  // order is kept, and it matters for Outside entries.
  static QualitySelectionCondition Switches(std::vector<std::pair<Room, bool>> entries) {
    QualitySelectionCondition c;
    for (auto [room, on] : entries) c.lightStateConditions.push_back({room, on});
    return c;
  }
  // The default profile: "bath" in the bathroom, else "other".
  void BathroomProfile() {
    auto profile = std::make_shared<GlowProfile>();
    profile->defaultSetting = Asset("other");
    profile->settings.push_back({Asset("bath"), InRoom(Room::Bathroom)});
    // Only the default field is filled, so this profile serves whichever platform setting is
    // current. The path stays empty because the profile is handed over directly.
    adjuster->defaultSetting = {"", profile};
  }

  // These pointers do not own what they point to. The level and its objects belong to the running
  // engine, and a test that destroys one must not use its pointer afterwards.
  Manager* hub = nullptr;
  Apartment_Manager* apartment = nullptr;
  engine::GameObject* object = nullptr;
  GlowAdjuster* adjuster = nullptr;
};

TEST_F(SceneStateAdjusterTest, TheRoomConditions) {
  struct Case {
    QualitySelectionCondition condition;
    Location location;
    bool matches;
  };
  // A room filter covers the spots inside the room: Bedroom accepts BedroomFlower. An exact
  // location narrows it, so with BedroomFlower asked for, plain Bedroom fails.
  // CurrentCameraLocation accepts the room the camera is in, yet the exact location still applies:
  // Kitchen is asked for, the camera is in Bedroom, no match. An empty condition matches anywhere.
  const std::vector<Case> cases = {
      {InRoom(Room::Bedroom), Location::Bedroom, true},
      {InRoom(Room::Bedroom), Location::BedroomFlower, true},
      {InRoom(Room::Bedroom), Location::Kitchen, false},
      {InRoom(Room::Bedroom, Location::BedroomFlower), Location::BedroomFlower, true},
      {InRoom(Room::Bedroom, Location::BedroomFlower), Location::Bedroom, false},
      {InRoom(Room::Kitchen), Location::KitchenFridge, true},
      {InRoom(Room::Kitchen), Location::Kitchen, true},
      {InRoom(Room::Kitchen), Location::Closet, false},
      {InRoom(Room::Closet), Location::Closet, true},
      {InRoom(Room::Bathroom), Location::Bathroom, true},
      {InRoom(Room::Bathroom), Location::OfficeBathroom, false},
      {InRoom(Room::CurrentCameraLocation), Location::Office, true},
      {InRoom(Room::CurrentCameraLocation, Location::Kitchen), Location::Bedroom, false},
      {QualitySelectionCondition{}, Location::Office, true},
  };
  for (Location outside : {Location::Outside, Location::Exterior, Location::ExteriorHall, Location::Elevator,
                           Location::Street})
    EXPECT_TRUE(adjuster->ProfileConditionMatches(InRoom(Room::Outside), outside)) << static_cast<int>(outside);
  // None is not taken for outside, so a camera without a known location does not pick up settings
  // meant for the exterior.
  for (Location inside : {Location::Kitchen, Location::Bathroom, Location::None, Location::Office})
    EXPECT_FALSE(adjuster->ProfileConditionMatches(InRoom(Room::Outside), inside)) << static_cast<int>(inside);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(adjuster->ProfileConditionMatches(cases[i].condition, cases[i].location), cases[i].matches) << i;
}

TEST_F(SceneStateAdjusterTest, TheLightSwitchConditions) {
  // The bathroom is the one lit room while the table runs; the expectations below depend on that.
  apartment->switchBathroom->switchProperties.switchActive = true;
  struct Case {
    const char* what;
    QualitySelectionCondition condition;
    Location location;
    bool matches;
  };
  // Entries are checked in order and each has to hold. An Outside entry ends the check with a
  // match: after Bathroom passes, the Kitchen entry, which would fail, is not reached. When
  // Kitchen comes first, it fails before Outside can help. A Closet entry fails whichever state it
  // asks for.
  const std::vector<Case> cases = {
      {"bathroom on", Switches({{Room::Bathroom, true}}), Location::Kitchen, true},
      {"bathroom off", Switches({{Room::Bathroom, false}}), Location::Kitchen, false},
      {"the camera's room", Switches({{Room::CurrentCameraLocation, true}}), Location::Bathroom, true},
      {"the camera's room, off", Switches({{Room::CurrentCameraLocation, true}}), Location::Bedroom, false},
      {"outside ends matched", Switches({{Room::Bathroom, true}, {Room::Outside, false}, {Room::Kitchen, true}}),
       Location::Kitchen, true},
      {"outside after a miss", Switches({{Room::Kitchen, true}, {Room::Outside, false}}), Location::Kitchen, false},
      {"closet never", Switches({{Room::Closet, false}}), Location::Kitchen, false},
      {"closet after a pass", Switches({{Room::Bathroom, true}, {Room::Closet, true}}), Location::Kitchen, false},
      {"all off but the bathroom", Switches({{Room::Bedroom, false}, {Room::Kitchen, false}}), Location::Kitchen,
       true},
  };
  for (const Case& c : cases) EXPECT_EQ(adjuster->ProfileConditionMatches(c.condition, c.location), c.matches) << c.what;
  apartment->switchLivingRoom->switchProperties.switchActive = true;
  // The kitchen has no switch of its own in these conditions: it reads the living room's, which
  // was just turned on.
  EXPECT_TRUE(adjuster->ProfileConditionMatches(Switches({{Room::Kitchen, true}}), Location::Bathroom));

  // Without the apartment manager every switch reads off.
  adjuster->apartmentManager = nullptr;
  // The bathroom switch is still on in the level, but the adjuster can no longer reach it.
  // Conditions that ask for "on" therefore fail, and those that ask for "off" pass.
  EXPECT_FALSE(adjuster->ProfileConditionMatches(Switches({{Room::Bathroom, true}}), Location::Kitchen));
  EXPECT_TRUE(adjuster->ProfileConditionMatches(Switches({{Room::Bathroom, false}, {Room::Kitchen, false}}),
                                                Location::Kitchen));
}

TEST_F(SceneStateAdjusterTest, TheFirstMatchingPairWins) {
  auto profile = std::make_shared<GlowProfile>();
  profile->defaultSetting = Asset("fallback");
  profile->settings.push_back({Asset("kitchen"), InRoom(Room::Kitchen)});
  profile->settings.push_back({QualityAsset<Glow>{}, InRoom(Room::Bedroom)});  // no setting: the default
  // An empty condition matches everywhere, so it hides each pair listed after it. Such a catch-all
  // belongs at the end of a profile.
  profile->settings.push_back({Asset("always"), QualitySelectionCondition{}});
  profile->settings.push_back({Asset("never reached"), InRoom(Room::Bathroom)});
  adjuster->defaultSetting = {"", profile};
  // KitchenFridge takes the first pair. Bedroom matches the second, whose setting is empty, so the
  // search stops there and gives the profile's default instead of going on to "always". Bathroom
  // passes over both and ends at "always", not at its own pair further down.
  for (auto [location, expected] : std::vector<std::pair<Location, std::string>>{
           {Location::KitchenFridge, "kitchen"}, {Location::Bedroom, "fallback"}, {Location::Bathroom, "always"}}) {
    ASSERT_NE(adjuster->SelectAppropriateQuality(location), nullptr);
    EXPECT_EQ(adjuster->SelectAppropriateQuality(location)->name, expected);
  }
  // Without a profile for the setting nor a default, nothing is applied.
  adjuster->defaultSetting = {};
  adjuster->UpdateQuality(Location::Kitchen);
  EXPECT_TRUE(adjuster->applied.empty());
  // A profile without default applies nothing where no pair matches.
  auto bare = std::make_shared<GlowProfile>();
  bare->settings.push_back({Asset("kitchen"), InRoom(Room::Kitchen)});
  adjuster->defaultSetting = {"", bare};
  // The Bedroom call finds no pair and no default and must leave no entry, so the single "kitchen"
  // below comes from the second call.
  adjuster->UpdateQuality(Location::Bedroom);
  adjuster->UpdateQuality(Location::Kitchen);
  EXPECT_EQ(adjuster->applied, std::vector<std::string>{"kitchen"});
}

TEST_F(SceneStateAdjusterTest, TheEventsItFollows) {
  BathroomProfile();
  Camera_Controller* cams = hub->cameraController.get();
  // Both cameras are needed: the events below tell the main camera from the head camera by the
  // pointer they carry.
  ASSERT_TRUE(cams && cams->headCamRef);

  // A switch change before any camera change evaluates for the bathroom.
  apartment->NotifyLightSwitchChanged(apartment->switchBathroom.get());
  EXPECT_EQ(adjuster->applied, std::vector<std::string>{"bath"});

  apartment->CameraStateChanged.Raise(Location::Kitchen, cams->mainCam.get());
  EXPECT_EQ(adjuster->lastLocation, Location::Kitchen);
  EXPECT_FALSE(adjuster->secondaryCameraState);
  // None keeps the room but re-applies and takes the camera.
  apartment->CameraStateChanged.Raise(Location::None, cams->headCamRef.get());
  EXPECT_EQ(adjuster->lastLocation, Location::Kitchen);
  EXPECT_TRUE(adjuster->secondaryCameraState);
  // One entry per event so far: the switch change, the move to Kitchen, and None, which was
  // evaluated again for the kept Kitchen.
  EXPECT_EQ(adjuster->applied, (std::vector<std::string>{"bath", "other", "other"}));

  // A second creation step subscribes nothing more.
  adjuster->Awake();
  adjuster->applied.clear();
  apartment->CameraStateChanged.Raise(Location::Bathroom, cams->mainCam.get());
  // A doubled subscription would leave two entries here.
  EXPECT_EQ(adjuster->applied, std::vector<std::string>{"bath"});

  // The platform's quality changes re-apply too.
  if (PlatformInterface* platform = PlatformInterface::Instance()) {
    adjuster->applied.clear();
    platform->OnQualityLevelChanged(Setting::MobileLow);
    // The last location is still Bathroom, and the profile authors no MobileLow value, so the
    // default profile is evaluated again and gives "bath".
    EXPECT_EQ(adjuster->applied, std::vector<std::string>{"bath"});
  }

  // Its destruction step takes every subscription back.
  adjuster->OnDestroy();
  adjuster->applied.clear();
  apartment->CameraStateChanged.Raise(Location::Kitchen, cams->mainCam.get());
  apartment->NotifyLightSwitchChanged(apartment->switchBathroom.get());
  if (PlatformInterface* platform = PlatformInterface::Instance()) platform->OnQualityLevelChanged(Setting::Default);
  EXPECT_TRUE(adjuster->applied.empty());
}

// Covers teardown in the other order: the source of the events goes before its listener, which
// then must not unsubscribe through a dead manager.
TEST_F(SceneStateAdjusterTest, AManagerGoneFirstIsSkippedAtDestruction) {
  BathroomProfile();
  engine::DestroyImmediate(&apartment->gameObject());
  // The adjuster's reference reads as null once the manager is destroyed, which is what lets its
  // destruction step skip it.
  EXPECT_FALSE(adjuster->apartmentManager);
  engine::DestroyImmediate(object);  // no handler left to remove, nothing touched
  // One more frame, so that work left over from either destruction would show up here.
  runtime->RunFrame();
}

}  // namespace
