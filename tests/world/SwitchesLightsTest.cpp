// Light switches with their lights and probes, the broken switch's sparks,
// timed lights, candle flames and reflection probe renders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectFixture.h"
#include "SoundSupport.h"
#include "audio/TrackID.h"
#include "camera/quality/LightQualityAdjuster.h"
#include "core/World_Interactions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Candle_Flicker.h"
#include "world/Light_Controller.h"
#include "world/RefProbe_Manager.h"

namespace worldobjects {
namespace {

using Mode = Obj_Properties_Class::ObjectTriggerMode;
using Probe = RefProbe_Manager::ProbeType;
using Timing = Light_Controller::EventsTiming;

// Fixture with an apartment and three switches, each with a light of its own; only the bedroom
// switch is broken. Tests compare two things that can differ: whether the light is lit, read
// through Lit, and the state stored in switchActive.
class SwitchTest : public ObjectTest {
 protected:
  // The apartment is handed to the hub and given its spark effects before any switch wakes, and
  // the switch list is filled once all three exist. The spark light starts dark, so finding it lit
  // later means that a switch lit it. Clearing the log comes last, to drop messages from the
  // setup.
  void SetUp() override {
    ObjectTest::SetUp();
    apartment = engine::GameObject::Create("Apartment")->AddComponent<Apartment_Manager>();
    hub->apartmentManager = apartment;
    sparkLight = MakeLight("SparkLight");
    sparkLight->SetEnabled(false);
    apartment->switchBedroomSparkLight = sparkLight;
    sparks = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    apartment->switchBedroomSparks = sparks;
    bathroom = MakeSwitch("Switch_Bathroom", false);
    bedroom = MakeSwitch("Switch_Bedroom", true);
    livingRoom = MakeSwitch("Switch_LivingRoom", false);
    apartment->apartmentLightSwitches = {bathroom, bedroom, livingRoom};
    log.Clear();
  }

  static engine::Light* MakeLight(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Light>();
  }
  // The properties are filled in between MakeObject and Wake, so the switch wakes with its lights
  // and broken flag already set. Each switch gets a new light, so changing one switch cannot make
  // another look lit.
  Obj_Properties_Class* MakeSwitch(const std::string& name, bool broken) {
    Obj_Properties_Class* s = MakeObject(name, C::Static, U::Switch, ObjectID::Switch);
    s->switchProperties.isBroken = broken;
    s->switchProperties.switchLights = {MakeLight(name + "_Light")};
    s->switchProperties.handIKTarget = Child(&s->transform(), "HandIK", "Untagged");
    return Wake(s);
  }
  // Reads the real light and not the stored state. The switch must have at least one light,
  // because front() on an empty list is undefined.
  static bool Lit(const Obj_Properties_Class* s) { return s->switchProperties.switchLights.front()->enabled(); }
  // One-shot sounds of that name started so far.
  int OneShotsOf(const std::string& name) {
    auto& audio = runtime->GetService<engine::audio::AudioSystem>();
    int count = 0;
    for (const auto& instance : audio.Instances()) {
      engine::audio::EventDescription description;
      std::string path;
      instance.getDescription(&description);
      description.getPath(&path);
      if (path == "event:/Sfx/OneShot/" + name) ++count;
    }
    return count;
  }
  // Builds the probe inactive, with the engine's probe component added before its manager, and
  // wakes it once type and switches are set, because the setup check runs on waking. Either switch
  // may be null. In the two-part cubemap names the room comes first and the outside second, so
  // "on/off" means a lit room and a dark outside.
  RefProbe_Manager* MakeProbe(Probe type, Obj_Properties_Class* room, Obj_Properties_Class* outside) {
    engine::GameObject* object = engine::GameObject::Create("Probe");
    object->SetActive(false);
    object->AddComponent<engine::ReflectionProbe>();
    auto* probe = object->AddComponent<RefProbe_Manager>();
    probe->currentProbeType = type;
    probe->switchRoomProperties = room;
    probe->switchOutsideProperties = outside;
    probe->reflectionOff = "off";
    probe->reflectionOn = "on";
    probe->reflectionRoomOff_OutsideOff = "off/off";
    probe->reflectionRoomOn_OutsideOff = "on/off";
    probe->reflectionRoomOff_OutsideOn = "off/on";
    probe->reflectionRoomOn_OutsideOn = "on/on";
    object->SetActive(true);
    // Switches reach the probes through this list; a switch that finds it empty logs a warning.
    hub->allReflectionProbes.push_back(probe);
    return probe;
  }

  Apartment_Manager* apartment = nullptr;
  engine::Light* sparkLight = nullptr;
  engine::ParticleSystem* sparks = nullptr;
  Obj_Properties_Class* bathroom = nullptr;
  Obj_Properties_Class* bedroom = nullptr;
  Obj_Properties_Class* livingRoom = nullptr;
};

TEST_F(SwitchTest, TheModeDecidesTheStoredStateAndTheClickWhileTheLightsAlwaysFollow) {
  engine::Light* exterior = MakeLight("Exterior");
  bathroom->switchProperties.switchExteriorLights = {exterior};
  // Keeps the probe list from being empty, so the switch does not take its warning path in this
  // test.
  MakeProbe(Probe::Static, nullptr, nullptr);
  std::vector<Obj_Properties_Class*> told;
  apartment->LightSwitchStateChanged.Subscribe([&](Obj_Properties_Class* s) { told.push_back(s); });
  struct Case {
    bool state;
    Mode mode;
    bool stored;
    TrackID click;  // None: no click
  };
  // The last case is the one where light and stored state part: the light goes on while
  // switchActive stays false. Only the two Default cases click.
  for (const Case& c : {Case{true, Mode::Default, true, TrackID::SwitchOn}, Case{false, Mode::Default, false, TrackID::SwitchOff},
                        Case{true, Mode::Remote, true, TrackID::None}, Case{false, Mode::Remote, false, TrackID::None},
                        Case{true, Mode::RemoteBrokenSwitch, false, TrackID::None}}) {
    // Starts from the opposite of the requested state, so in the first four cases a switch that
    // stored nothing would fail. In the broken-switch case it starts false and has to remain so.
    bathroom->switchProperties.switchActive = !c.state;
    // Drops the click of the previous case, which would otherwise be taken for a click in a silent
    // mode.
    bathroom->switchProperties.audioInstance.reset();
    bathroom->UpdateSwitchState(c.state, c.mode);
    const std::string what = std::string(c.state ? "on" : "off") + " in mode " + std::to_string(static_cast<int>(c.mode));
    EXPECT_EQ(bathroom->switchProperties.switchActive, c.stored) << what;
    EXPECT_EQ(Lit(bathroom), c.state) << what;
    EXPECT_EQ(exterior->enabled(), !c.state) << what << ": the exterior light is on exactly while the switch is off";
    const auto& click = bathroom->switchProperties.audioInstance;
    if (c.click == TrackID::None) {
      EXPECT_FALSE(click) << what;
    } else {
      // Ends the test if there is no click, as the next line dereferences it.
      ASSERT_TRUE(click) << what;
      EXPECT_EQ(testsupport::Parameter(*click, "trackID"), static_cast<float>(c.click)) << what;
    }
  }
  EXPECT_EQ(told.size(), 5u) << "the apartment hears of every change";
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SwitchTest, ALightWithAnAdjusterIsSwitchedThroughIt) {
  engine::Light* light = bathroom->switchProperties.switchLights.front().get();
  light->intensity = 2.0f;
  auto* adjuster = light->gameObject().AddComponent<Kestrune::Lights::LightQualityAdjuster>();
  auto settings = std::make_shared<Kestrune::Lights::LightSettings>();
  // The light's own intensity of 2.0 times this 0.5 gives the 1.0 expected once it is lit.
  settings->LightIntensityMultiplier = 0.5f;
  auto profile = std::make_shared<Kestrune::Lights::LightProfile>();
  profile->defaultSetting = {"", settings};
  adjuster->defaultSetting = {"", profile};
  // Calls the part that drives lights and probes directly, leaving out the stored state, the click
  // and the message to the apartment.
  bathroom->UpdateSwitchLightsAndProbes(false);
  EXPECT_FALSE(adjuster->desiredState);
  EXPECT_FALSE(light->enabled());
  bathroom->UpdateSwitchLightsAndProbes(true);
  EXPECT_TRUE(adjuster->desiredState);
  EXPECT_TRUE(light->enabled());
  EXPECT_FLOAT_EQ(light->intensity, 1.0f) << "lit by its settings";
  // Without settings for the quality the adjuster leaves the light as it is.
  adjuster->defaultSetting = {};
  // The light is still on from the step before. That it stays on although desiredState turns false
  // shows that the switch passes the wish to the adjuster and does not turn the light off itself.
  bathroom->UpdateSwitchLightsAndProbes(false);
  EXPECT_FALSE(adjuster->desiredState);
  EXPECT_TRUE(light->enabled());
}

TEST_F(SwitchTest, ANeonTubeBuzzesWhileLitEveryTimeItIsLit) {
  Obj_Properties_Class* neon = MakeObject("Switch_Neon", C::Static, U::Switch, ObjectID::Switch);
  // Set before waking, because the buzz instance checked after Wake is created from these
  // properties.
  neon->switchProperties.isNeonLight = true;
  neon->switchProperties.audioBackgroundBuzzParent = &neon->gameObject();
  neon->switchProperties.switchLights = {MakeLight("Neon_Light")};
  Wake(neon);
  ASSERT_TRUE(neon->switchProperties.audioBackgroundBuzzInstance);
  // This reference is used in both rounds and in the broken case, so it relies on the switch
  // keeping the same audio object and not making a new one each time.
  const AudioObject& buzz = *neon->switchProperties.audioBackgroundBuzzInstance;
  const auto buzzing = [&] {
    const auto state = buzz.PlaybackState();
    // Starting counts as buzzing too, since one frame after the switch the sound may not have
    // reached Playing.
    return state == engine::audio::PlaybackState::Playing || state == engine::audio::PlaybackState::Starting;
  };
  // The second round matters because the buzz was stopped at the end of the first: it must be able
  // to start again.
  for (int round = 0; round < 2; ++round) {
    neon->UpdateSwitchState(true, Mode::Default);
    runtime->RunFrames(1);
    EXPECT_TRUE(buzzing()) << "round " << round;
    neon->UpdateSwitchState(false, Mode::Default);
    runtime->RunFrames(1);
    EXPECT_FALSE(buzzing()) << "round " << round;
  }
  // The tube is off at this point, so the silence below comes from the broken flag and not from a
  // buzz that was already running.
  neon->switchProperties.isBroken = true;
  neon->UpdateSwitchState(true, Mode::Default);
  runtime->RunFrames(1);
  EXPECT_FALSE(buzzing()) << "a broken tube stays silent";
  EXPECT_TRUE(neon->switchProperties.switchLights.front()->enabled());
}

TEST_F(SwitchTest, ProbesTakeTheCubemapOfTheirSwitches) {
  RefProbe_Manager* room = MakeProbe(Probe::Room, bathroom, nullptr);
  RefProbe_Manager* door = MakeProbe(Probe::Door, bathroom, livingRoom);
  // Shares the bathroom with the other door but has no outside switch, so its result must not move
  // when the living room changes.
  RefProbe_Manager* lonelyDoor = MakeProbe(Probe::Door, bathroom, nullptr);
  const auto cubemap = [](RefProbe_Manager* p) { return p->reflectionProbeComponent->customBakedTexture; };
  struct Case {
    bool room, outside;
    std::string roomMap, doorMap;
  };
  // Walks through all four combinations. With the bathroom off and the living room on, the room
  // probe shows "off", the door "off/on" and the door without an outside switch "off/off".
  for (const Case& c : {Case{false, false, "off", "off/off"}, Case{true, false, "on", "on/off"},
                        Case{false, true, "off", "off/on"}, Case{true, true, "on", "on/on"}}) {
    // The outside switch changes first and the room second, so the cubemaps are read after both
    // states are stored.
    livingRoom->UpdateSwitchState(c.outside, Mode::Remote);
    bathroom->UpdateSwitchState(c.room, Mode::Remote);
    EXPECT_EQ(cubemap(room), c.roomMap);
    EXPECT_EQ(cubemap(door), c.doorMap);
    EXPECT_EQ(cubemap(lonelyDoor), c.room ? "on/off" : "off/off") << "a missing outside switch counts as off";
  }
  EXPECT_TRUE(room->reflectionProbeComponent->boxProjection);

  RefProbe_Manager* container = MakeProbe(Probe::Container, nullptr, nullptr);
  // Taken as a baseline after the probe has woken, so a render during its setup would not disturb
  // the count.
  const int renders = container->reflectionProbeComponent->renderCount();
  bathroom->UpdateSwitchLightsAndProbes(true);
  EXPECT_EQ(container->reflectionProbeComponent->renderCount(), renders + 1) << "a container's probe renders at once";
  EXPECT_EQ(container->reflectionProbeComponent->resolution, 128);
}

// Two ways to fail the setup check: a room probe without its switch, and a probe of type None,
// which is reported even with both switches given. Box projection stays off on the failed room
// probe, while a valid one turns it on.
TEST_F(SwitchTest, AProbeWithoutItsSwitchOrCubemapsIsReported) {
  RefProbe_Manager* room = MakeProbe(Probe::Room, nullptr, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: Reflection Probe Probe is incorrectly setup!"));
  EXPECT_FALSE(room->reflectionProbeComponent->boxProjection);
  // The second message contains the same words as the first, so without clearing, the check below
  // would pass on the old entry.
  log.Clear();
  MakeProbe(Probe::None, bathroom, bathroom);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is incorrectly setup!"));
}

TEST_F(SwitchTest, OnlyTheApartmentIsToldOfAChange) {
  MakeProbe(Probe::Static, nullptr, nullptr);
  int told = 0;
  apartment->LightSwitchStateChanged.Subscribe([&](Obj_Properties_Class*) { ++told; });
  // Six changes over three scenes must reach the lights but not the subscriber. The count of 1
  // after returning to the apartment shows that the subscription was working all along.
  for (SceneType scene : {SceneType::ApartmentAlone, SceneType::Office, SceneType::MainMenu}) {
    ToolsScenes::activeSceneType = scene;
    bathroom->UpdateSwitchState(true, Mode::Remote);
    EXPECT_TRUE(Lit(bathroom));
    bathroom->UpdateSwitchState(false, Mode::Remote);
  }
  EXPECT_EQ(told, 0);
  ToolsScenes::activeSceneType = SceneType::Apartment;
  bathroom->UpdateSwitchState(true, Mode::Remote);
  EXPECT_EQ(told, 1);
}

TEST_F(SwitchTest, WithoutProbesTheSwitchWarnsAndStillSwitches) {
  // No probe was made in this test, so the list is empty. The warning must not end the update
  // early: the light still has to come on.
  bathroom->UpdateSwitchState(true, Mode::Default);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetSwitchBasicStateProperties(True): WARNING:  No probes have been "
                                                      "added to manager.allReflectionProbes, are you sure this is correct?!?"));
  EXPECT_TRUE(Lit(bathroom));
}

TEST_F(SwitchTest, APreparedBrokenSwitchBlowsAndTheOtherLitRoomsComeBack) {
  // Gives one room a lit and one an unlit starting point, in both the light and the stored state.
  // After the blackout these two show that only rooms which were on are lit again.
  livingRoom->UpdateSwitchState(true, Mode::Remote);
  bathroom->UpdateSwitchState(false, Mode::Remote);
  // One earlier use makes the switch prepared, so the next use blows it and raises the count to 2.
  bedroom->switchProperties.switchOnTotal = 1;
  Actor player = MakeActor("Player", Manager::Actors::Player, {}, "UI_Player");
  // The coroutine runs up to its first wait inside this call. The checks that follow therefore see
  // the blackout before any frame has passed.
  player.interactions->StartCoroutine(bedroom->TurnBrokenSwitchOn(player.root));

  EXPECT_FALSE(Lit(bedroom));
  EXPECT_FALSE(Lit(livingRoom)) << "every lit room goes dark with the sparks";
  EXPECT_TRUE(livingRoom->switchProperties.switchActive) << "but keeps its stored state";
  EXPECT_FALSE(bedroom->switchProperties.switchActive);
  EXPECT_TRUE(sparkLight->enabled());
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_EQ(OneShotsOf("SwitchElectrocute"), 1);
  EXPECT_EQ(OneShotsOf("SwitchSpark"), 0);

  // Eight frames at 60 a second are about 0.13 s, so the 0.1 s blackout is over and the second
  // half of the coroutine has run.
  runtime->RunFrames(8);  // past 0.1 s
  EXPECT_FALSE(sparkLight->enabled());
  EXPECT_TRUE(Lit(livingRoom));
  EXPECT_FALSE(Lit(bathroom)) << "an unlit room stays unlit";
  EXPECT_FALSE(Lit(bedroom));
  EXPECT_FALSE(bedroom->switchProperties.switchActive);
  EXPECT_TRUE(bedroom->switchProperties.isDisabled);
  EXPECT_EQ(bedroom->switchProperties.switchOnTotal, 2);
  EXPECT_TRUE(hub->storyWorld->blewLightSwitch->state);
}

// With a count of 0 the switch survives: it goes dark for a moment, lights up again and ends with
// a count of 1, ready to blow. Unlike the blown switch it keeps switchActive true throughout, even
// while its light is out.
TEST_F(SwitchTest, AnUnpreparedBrokenSwitchOnlyFlickersAndCountsUp) {
  livingRoom->UpdateSwitchState(true, Mode::Remote);
  Actor wife = MakeActor("Wife", Manager::Actors::Wife, {}, "UI_Wife");
  wife.interactions->StartCoroutine(bedroom->TurnBrokenSwitchOn(wife.root));
  EXPECT_FALSE(Lit(bedroom));
  EXPECT_TRUE(bedroom->switchProperties.switchActive);
  EXPECT_EQ(OneShotsOf("SwitchSpark"), 1);
  EXPECT_EQ(OneShotsOf("SwitchElectrocute"), 0);
  EXPECT_TRUE(sparks->isPlaying()) << "every use sparks";
  runtime->RunFrames(8);
  EXPECT_TRUE(Lit(bedroom));
  EXPECT_TRUE(Lit(livingRoom));
  EXPECT_TRUE(bedroom->switchProperties.switchActive);
  EXPECT_FALSE(bedroom->switchProperties.isDisabled);
  EXPECT_EQ(bedroom->switchProperties.switchOnTotal, 1);
  EXPECT_FALSE(hub->storyWorld->blewLightSwitch->state);
}

TEST_F(SwitchTest, SwitchingThePreparedSwitchOffLearnsItWasPrepared) {
  bedroom->switchProperties.switchOnTotal = 1;
  bedroom->UpdateSwitchState(false, Mode::Remote);
  EXPECT_TRUE(hub->storyWorld->preparedLightSwitch->state);
  // Cleared by hand so that the second half can tell whether the intact switch sets it again. The
  // bathroom has the same count of 1 and differs in not being broken.
  hub->storyWorld->preparedLightSwitch->state = false;
  bathroom->switchProperties.switchOnTotal = 1;
  bathroom->UpdateSwitchState(false, Mode::Remote);
  EXPECT_FALSE(hub->storyWorld->preparedLightSwitch->state) << "an intact switch prepares nothing";
}

TEST_F(SwitchTest, TheLoopResetForgetsTheSparksButNotTheStoredState) {
  bedroom->switchProperties.switchOnTotal = 3;
  bedroom->switchProperties.isDisabled = true;
  bedroom->switchProperties.switchActive = true;
  // Any non-null transform will do; the reset only has to clear it.
  bedroom->switchProperties.lastSwitchUser = &hub->transform();
  bedroom->ResetObject();
  EXPECT_EQ(bedroom->switchProperties.switchOnTotal, 0);
  EXPECT_FALSE(bedroom->switchProperties.isDisabled);
  EXPECT_FALSE(bedroom->switchProperties.lastSwitchUser);
  EXPECT_TRUE(bedroom->switchProperties.switchActive);
}

// ---- timed lights

class TimedLightTest : public ObjectTest {
 protected:
  // The object wakes after the timings and intensities are set, since the controller already
  // applies the intensity for the current world time when it wakes. The light is added before the
  // controller, which reports an error if it finds none.
  Light_Controller* MakeTimedLight(Timing start, Timing end, float from, float to) {
    engine::GameObject* object = engine::GameObject::Create("Light_Daylight");
    object->SetActive(false);
    object->AddComponent<engine::Light>();
    auto* timed = object->AddComponent<Light_Controller>();
    timed->startTiming = start;
    timed->endTiming = end;
    timed->startIntensity = from;
    timed->endIntensity = to;
    object->SetActive(true);
    return timed;
  }
  // The world time is static, and a later test would otherwise wake its light in the middle of a
  // fade or after its end.
  void TearDown() override {
    Story_World::worldTime = 0.0f;
    ObjectTest::TearDown();
  }
};

TEST_F(TimedLightTest, TheIntensityFollowsTheWorldClockBetweenItsTwoEvents) {
  Light_Controller* timed = MakeTimedLight(Timing::StormFar, Timing::BigThunder, 2.0f, 0.0f);
  EXPECT_EQ(hub->onAwakeLightControllerList.size(), 1u);
  engine::Light* light = timed->lightComponent.get();
  ASSERT_TRUE(light);
  struct Case {
    float time, intensity;
    bool on;
  };
  // The fade runs from 100 to 360. At 230 it is (230 - 100) / 260 = 0.5 of the way, so the
  // intensity is 2 + (0 - 2) * 0.5 = 1. At 360.5 the light is at 0 but still enabled; by 361.5,
  // more than a second past the end, it is switched off.
  for (const Case& c : {Case{0, 2, true}, Case{99, 2, true}, Case{100, 2, true}, Case{230, 1, true},
                        Case{360, 0, true}, Case{360.5f, 0, true}, Case{361.5f, 0, false}}) {
    light->SetEnabled(c.time != 230.0f);  // a light found off is switched on by the fade
    Story_World::worldTime = c.time;
    timed->IntensityUpdate();
    EXPECT_FLOAT_EQ(light->intensity, c.intensity) << c.time;
    EXPECT_EQ(light->enabled(), c.on) << c.time;
  }
  // A time far past the end: a reset that still read the clock would leave the light at 0 and off.
  Story_World::worldTime = 500.0f;
  timed->ResetLight();
  EXPECT_FLOAT_EQ(light->intensity, 2.0f) << "the reset is at world time 0";
  EXPECT_TRUE(light->enabled());
}

TEST_F(TimedLightTest, HalfASecondPastItsEndTheFadeIsClampedAndASecondPastItHolds) {
  Light_Controller* timed = MakeTimedLight(Timing::Start, Timing::StormFar, 1.0f, 3.0f);
  // The fraction here is 100.5 / 100 = 1.005, which without the clamp would give 1 + 2 * 1.005 =
  // 3.01.
  Story_World::worldTime = 100.5f;
  timed->IntensityUpdate();
  EXPECT_FLOAT_EQ(timed->lightComponent->intensity, 3.0f);
  Story_World::worldTime = 101.5f;
  timed->IntensityUpdate();
  EXPECT_FLOAT_EQ(timed->lightComponent->intensity, 3.0f);
  // This fade ends at 3 and not at 0, so the light stays enabled after its end, unlike the one
  // that fades out.
  EXPECT_TRUE(timed->lightComponent->enabled());
}

TEST_F(TimedLightTest, AFadeOfNoLengthTakesItsEndIntensityFromItsTimeOn) {
  // Start and end coincide, so the usual fraction of elapsed time over length would be 0 / 0 at
  // world time 0. The end intensity must be taken without that division.
  Light_Controller* timed = MakeTimedLight(Timing::Start, Timing::Start, 1.0f, 0.5f);
  // No update has been called yet, so this value was set on waking.
  EXPECT_FLOAT_EQ(timed->lightComponent->intensity, 0.5f) << "already at world time 0";
  Story_World::worldTime = 0.5f;
  timed->IntensityUpdate();
  EXPECT_FLOAT_EQ(timed->lightComponent->intensity, 0.5f);
}

TEST_F(TimedLightTest, AnAdjusterIsToldTooAndALightlessControllerIsReported) {
  engine::GameObject* object = engine::GameObject::Create("Adjusted");
  object->SetActive(false);
  object->AddComponent<engine::Light>();
  auto* adjuster = object->AddComponent<Kestrune::Lights::LightQualityAdjuster>();
  auto* timed = object->AddComponent<Light_Controller>();
  timed->endTiming = Timing::StormFar;
  timed->endIntensity = 0.0f;
  object->SetActive(true);
  // Well past the end of the fade, and the end intensity is 0, so the light counts as off and the
  // adjuster must be told so. The reset then has to tell it on again.
  Story_World::worldTime = 200.0f;
  timed->IntensityUpdate();
  EXPECT_FALSE(adjuster->desiredState);
  timed->ResetLight();
  EXPECT_TRUE(adjuster->desiredState);

  engine::GameObject* bare = engine::GameObject::Create("Bare");
  // This object is active when the component is added, so the controller wakes at once and reports
  // the missing light inside this call.
  bare->AddComponent<Light_Controller>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Light_Controller assigned to object (Bare) WITHOUT a light component!"));
}

// ---- candles

TEST_F(ObjectTest, ACandleFlickersOnlyWhileItStandsLit) {
  Obj_Properties_Class* table = Wake(MakeHolder("Table", C::DropSurface, ObjectID::None, 2));
  Obj_Properties_Class* candle = MakePickUp("Candle", U::Candle, ObjectID::Candle);
  engine::Transform* flame = Child(&candle->transform(), "Flame", "Untagged");
  auto* light = flame->gameObject().AddComponent<engine::Light>();
  // The middle of the flicker: the limits checked below, 0.6 and 1.0, lie 0.2 to either side of
  // it. It is set before the flicker component is added.
  light->intensity = 0.8f;
  auto* flicker = flame->gameObject().AddComponent<Candle_Flicker>();
  candle->candleVariables.light = light;
  Wake(candle);
  candle->ActivateObject();
  candle->UpdatePickUpParent(table);
  // Set by hand to match the frame length, so the world clock advances along with the frames.
  World_Interactions::worldDeltaTime = 1.0f / 60.0f;
  runtime->RunFrames(30);
  EXPECT_TRUE(flicker->isFlickering());
  EXPECT_GE(light->intensity, 0.6f);
  EXPECT_LE(light->intensity, 1.0f);

  Actor wife = MakeActor("Wife", Manager::Actors::Wife, {}, "UI_Wife");
  candle->UpdatePickUpParent(wife.hand);
  runtime->RunFrames(20);
  EXPECT_FALSE(flicker->isFlickering()) << "a carried candle does not flicker";
  // Rules out the simpler explanation for the stillness, that the flame is just dark: now only
  // being carried can hold it back.
  light->SetEnabled(true);
  runtime->RunFrames(20);
  EXPECT_FALSE(flicker->isFlickering()) << "not even with its flame lit";
  // This test uses the plain fixture, so the static is put back here. The checks above are all
  // EXPECTs, so a failed one does not skip this line.
  World_Interactions::worldDeltaTime = 0.0f;
}

// ---- static probe renders

TEST_F(ObjectTest, AQueuedProbeRenderIgnoresRequestsUntilItHasRendered) {
  engine::GameObject* object = engine::GameObject::Create("Probe_Fridge");
  object->SetActive(false);
  auto* engineProbe = object->AddComponent<engine::ReflectionProbe>();
  auto* probe = object->AddComponent<RefProbe_Manager>();
  // A container probe needs no switches, so the test can leave them unset without failing the
  // setup check.
  probe->currentProbeType = Probe::Container;
  object->SetActive(true);
  // A request only sets queuedRender and leaves the work to the next frame. While it is set,
  // further requests are dropped, so several changes in one frame cost a single render.
  probe->RenderStaticReflectionProbe();
  probe->RenderStaticReflectionProbe();
  EXPECT_TRUE(probe->queuedRender);
  EXPECT_EQ(engineProbe->renderCount(), 0) << "not in the frame it was asked";
  runtime->RunFrames(1);
  EXPECT_EQ(engineProbe->renderCount(), 1) << "two requests, one render";
  EXPECT_FALSE(probe->queuedRender);
  // The render cleared the flag, so this request is accepted; had the flag stayed set, the count
  // would remain at 1.
  probe->RenderStaticReflectionProbe();
  runtime->RunFrames(1);
  EXPECT_EQ(engineProbe->renderCount(), 2);
}

}  // namespace
}  // namespace worldobjects
