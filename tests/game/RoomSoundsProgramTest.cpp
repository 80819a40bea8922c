// The game's sounds are heard from the player's room: the listener hovers over
// the camera target of the room he is in, and the world sounds get their
// "roomOcclusion" from the doors between their room and his.
#include "ProgramFixture.h"
#include "animation/Timeline_Manager.h"
#include "core/World_Interactions.h"
#include "SoundSupport.h"
#include "animation/Player_Properties.h"
#include "audio/AudioListener_Manager.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using Room = Manager::currentLocation;

const Hotspot_Properties* RoomOf(const Manager& hub, Room room) {
  for (const auto& r : hub.allHotspotsList)
    if (r && r->hotspot && r->hotspot->location == room) return r.get();
  return nullptr;
}

TEST_F(ProgramTest, TheListenerFollowsThePlayersRoomAndWorldSoundsHearTheDoors) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(RunUntil([hub] {
    return hub->storyWorld && hub->storyWorld->currentActorContent && hub->storyWorld->currentActorContent->isActive;
  }));
  // As the evening's opening cutscene's end will: the world plays.
  ASSERT_TRUE(hub->timelineManager);
  hub->timelineManager->inCutscene = false;
  Player_Properties* player = hub->actorPlayerProperties.get();
  ASSERT_TRUE(player && player->currentHotspot && player->currentHotspot->cameraTarget);
  ASSERT_TRUE(hub->audioListener);
  auto* listener = hub->audioListener->GetComponent<AudioListener_Manager>();
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(listener->parentActorProperties.get(), player);
  const auto above = [](const Hotspot& room) {
    const engine::Vector3 target = room.cameraTarget->position();
    return engine::Vector3(target.x, 2.0f, target.z);
  };
  EXPECT_EQ(hub->audioListener->transform().position(), above(*player->currentHotspot))
      << "over the room the player is in: " << player->currentHotspot->name;

  // Another room: the listener jumps with him.
  const Hotspot_Properties* bedroom = RoomOf(*hub, Room::Bedroom);
  ASSERT_NE(bedroom, nullptr);
  player->currentHotspot = bedroom->hotspot;
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(hub->audioListener->transform().position(), above(*bedroom->hotspot));

  // A sound in the bathroom behind its closed door, heard from the bedroom;
  // one in the bedroom itself.
  ASSERT_TRUE(hub->sfxInteractions && hub->apartmentManager && hub->apartmentManager->doorBathroom);
  hub->apartmentManager->doorBathroom->doorProperties.doorState = Obj_Properties_Class::DoorState::Closed;
  const Hotspot_Properties* bathroom = RoomOf(*hub, Room::Bathroom);
  ASSERT_NE(bathroom, nullptr);
  auto behind = hub->sfxInteractions->PlayOneShotWorldEventInstance(
      OneShotEvent::GunFire, bathroom->transform().position() + engine::Vector3(0, 1, 0), AudioObjecType::SfxWorld);
  auto near = hub->sfxInteractions->PlayOneShotWorldEventInstance(
      OneShotEvent::GunFire, bedroom->transform().position() + engine::Vector3(0, 1, 0), AudioObjecType::SfxWorld);
  ASSERT_TRUE(behind->eventInstance.isValid() && near->eventInstance.isValid());
  ASSERT_TRUE(program->RunFrame());
  for (const auto& sound : {behind, near}) sound->eventInstance.setParameterByName("roomOcclusion", 0.5f);
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(testsupport::Parameter(*behind, "roomOcclusion"), 1.0f);
  EXPECT_EQ(testsupport::Parameter(*near, "roomOcclusion"), 0.0f);
}

}  // namespace
}  // namespace programtest
