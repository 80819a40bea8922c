// The booted game's light switches, probes and timed lights: the player
// flips the living room's switch with his own clip, the room's light and the
// probes follow; the evening daylight fades by the world clock.
#include "ProgramFixture.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Light_Controller.h"
#include "world/Obj_Properties_Class.h"
#include "world/RefProbe_Manager.h"

namespace programtest {
namespace {

using SwitchProgramTest = ProgramTest;

// Works from whichever state the switch is in. If it starts off, the player is asked for On, the
// wait ends when switchActive turns true, and the light must be enabled with the probe on
// reflectionOn; if it starts on, everything is reversed.
TEST_F(SwitchProgramTest, ThePlayerFlipsTheLivingRoomSwitchAndItsLightAndProbeFollow) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Obj_Properties_Class* lightSwitch = hub->apartmentManager->switchLivingRoom.get();
  ASSERT_NE(lightSwitch, nullptr);
  engine::GameObject* probeObject = engine::GameObject::Find("Probe_LivingRoom");
  ASSERT_NE(probeObject, nullptr);
  auto* probe = probeObject->GetComponent<RefProbe_Manager>();
  ASSERT_NE(probe, nullptr);
  // The probe must be bound to this very switch, as that link is what the texture check at the end
  // relies on.
  EXPECT_EQ(probe->switchRoomProperties.get(), lightSwitch);
  // Calling front() on an empty vector is undefined, so a switch without lights has to end the
  // test here.
  ASSERT_FALSE(lightSwitch->switchProperties.switchLights.empty());
  engine::Light* light = lightSwitch->switchProperties.switchLights.front().get();
  ASSERT_NE(light, nullptr);

  // Kept as a plain copy, because the live flag changes during the test and each later expectation
  // is relative to the starting state.
  const bool wasOn = lightSwitch->switchProperties.switchActive;
  ActorContent* content = hub->actorPlayerProperties->currentActorContent;
  ASSERT_NE(content, nullptr);
  ToolsActions::AddAction(*content, ActionID::UseSwitchAction,
                          wasOn ? PlayerActionParameter::Off : PlayerActionParameter::On, &lightSwitch->transform());
  // The limit is generous because it covers the walk to the switch as well as the clip that flips
  // it.
  ASSERT_TRUE(RunUntil([&] { return lightSwitch->switchProperties.switchActive != wasOn; }, 3000))
      << "the player walks over and his clip flips it";
  // Read in the same frame that the switch state was seen to change, so the light, the last user
  // and the probe must change together with the flag, not a frame later.
  EXPECT_EQ(light->enabled(), !wasOn);
  EXPECT_EQ(lightSwitch->switchProperties.lastSwitchUser.get(), hub->actorPlayer.get());
  EXPECT_EQ(probe->reflectionProbeComponent->customBakedTexture, wasOn ? probe->reflectionOff : probe->reflectionOn);
}

// Recomputes the intensity from the controller's own timings and end values, so the test holds for
// whatever times and brightness the level gives this light.
TEST_F(SwitchProgramTest, TheDaylightFadesByTheWorldClock) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  engine::GameObject* object = engine::GameObject::Find("Light_Daylight_LivingRoom");
  ASSERT_NE(object, nullptr);
  auto* timed = object->GetComponent<Light_Controller>();
  ASSERT_NE(timed, nullptr);
  // Runs a frame so that the light is updated for the clock before both are read below.
  ASSERT_TRUE(program->RunFrame());
  const float start = static_cast<float>(timed->startTiming), end = static_cast<float>(timed->endTiming);
  // Guards the division below, where equal timings would divide by zero.
  ASSERT_GT(end, start);
  // The fraction is the elapsed share of the fade. With a start of 10, an end of 20 and a world
  // time of 12.5 it is 0.25, so a fade from intensity 2 to 0 would expect 1.5.
  const float expected = engine::Mathf::Lerp(timed->startIntensity, timed->endIntensity,
                                             (Story_World::worldTime - start) / (end - start));
  EXPECT_NEAR(object->GetComponent<engine::Light>()->intensity, expected, 0.05f);
  EXPECT_TRUE(object->GetComponent<engine::Light>()->enabled());
}

}  // namespace
}  // namespace programtest
