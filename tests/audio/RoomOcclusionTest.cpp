// Room occlusion: the doors between two rooms, the occlusion test, the
// update of one sound, the per-frame passes and the listener.
#include <functional>
#include <string>
#include <vector>

#include "SoundWorldFixture.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioListener_Manager.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "core/ToolsScenes.h"
#include "engine/math/Quaternion.h"

namespace soundtest {
namespace {

using Names = std::vector<std::string>;

// Fixture for questions about rooms and doors alone. A test puts the player in a room, sets door
// states and asks; since the sound's room is given by name, no room needs to exist in the world.
class RoomOcclusionTest : public SoundWorldTest {
 protected:
  Names DoorsBetween(Room from, Room to, bool ignoreCloset) const {
    Names names;
    // The names keep the order of the returned doors, so comparing them checks the walking order
    // too.
    for (const Obj_Properties_Class* door : ToolsAudio::GetAudioConnectionDoors(hub, from, to, ignoreCloset))
      names.push_back(door->gameObject().name());
    return names;
  }
  bool Occluded(Room soundRoom, bool isDoorSound = false) const {
    // A bare hotspot with only its location set is enough for the question. The other end of the
    // way is the player's room, so PlayerIn has to come first.
    Hotspot room;
    room.location = soundRoom;
    return ToolsAudio::IsAudioInstanceRoomOccluded(hub, room, isDoorSound);
  }
  // These doors count while the apartment is the active scene; the lone apartment has its own set.
  Apartment_Manager& Scene() const { return *hub->apartmentManager; }
};

TEST_F(RoomOcclusionTest, TheDoorsOnTheWayBetweenTwoRoomsInWalkingOrder) {
  struct Case {
    Room from, to;
    bool ignoreCloset;
    Names doors;
  };
  // The way leads out through the door of the starting room, through the front door when it
  // crosses between apartment and corridor, and in through the door of the target room. Bedroom to
  // elevator gives bedroom, front, elevator. The kitchen adds no door. Ignoring the closet drops
  // just that door and keeps the rest. An empty result is ambiguous: the same room, rooms with no
  // door between them, or a room outside the graph such as the office.
  const std::vector<Case> cases = {
      {Room::Bathroom, Room::Bedroom, false, {"Door_Bathroom", "Door_Bedroom"}},
      {Room::Bedroom, Room::Elevator, false, {"Door_Bedroom", "Door_Front", "Door_Elevator"}},
      {Room::Elevator, Room::Kitchen, false, {"Door_Elevator", "Door_Front"}},
      {Room::Elevator, Room::Closet, false, {"Door_Elevator", "Door_Front", "Door_Closet"}},
      {Room::Outside, Room::Elevator, false, {"Door_Elevator"}},
      {Room::Elevator, Room::Outside, false, {"Door_Elevator"}},
      {Room::Kitchen, Room::Outside, false, {"Door_Front"}},
      {Room::Closet, Room::Bathroom, false, {"Door_Closet", "Door_Bathroom"}},
      {Room::Closet, Room::Bathroom, true, {"Door_Bathroom"}},
      {Room::Outside, Room::ExteriorHall, false, {}},
      {Room::Closet, Room::Kitchen, true, {}},
      {Room::Kitchen, Room::Kitchen, false, {}},
      {Room::Street, Room::Kitchen, false, {}},
      {Room::None, Room::Kitchen, false, {}},
      {Room::Office, Room::OfficeBathroom, false, {}},
      {Room::OfficeExit, Room::Kitchen, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DoorsBetween(c.from, c.to, c.ignoreCloset), c.doors)
        << LocationName(c.from) << " to " << LocationName(c.to) << (c.ignoreCloset ? " ignoring the closet" : "");

  // Outside the apartment scene the lone apartment's doors stand in.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  EXPECT_EQ(DoorsBetween(Room::Bathroom, Room::Bedroom, false), (Names{"Alone_Door_Bathroom", "Alone_Door_Bedroom"}));
  // A door the scene lacks is left out.
  hub->apartmentAloneManager->doorFront = nullptr;
  // The missing front door is skipped and the walk goes on to the next one. The elevator door
  // hangs on the hub, not on an apartment, which is why its name is the same in both scenes.
  EXPECT_EQ(DoorsBetween(Room::Bedroom, Room::Elevator, false), (Names{"Alone_Door_Bedroom", "Door_Elevator"}));
}

TEST_F(RoomOcclusionTest, AClosedDoorOnTheWayOccludesAndTheClosetDoorNeverCounts) {
  // Bathroom player, bedroom sound: the bedroom door closed is enough.
  PlayerIn(Room::Bathroom);
  Scene().doorBedroom->doorProperties.doorState = DoorState::Closed;
  EXPECT_TRUE(Occluded(Room::Bedroom));
  // Only the state Closed muffles. A door in motion counts as open, so a closing door has no
  // effect until it has shut.
  for (DoorState state : {DoorState::Opening, DoorState::Open, DoorState::Closing}) {
    Scene().doorBedroom->doorProperties.doorState = state;
    EXPECT_FALSE(Occluded(Room::Bedroom)) << static_cast<int>(state);
  }
  // Kitchen player, closet sound, closet closed.
  PlayerIn(Room::Kitchen);
  // The occlusion test leaves the closet door out, as the door list does when told to ignore the
  // closet. No other door lies between these two rooms, so the answer is false.
  Scene().doorCloset->doorProperties.doorState = DoorState::Closed;
  EXPECT_FALSE(Occluded(Room::Closet));
  // The corridor side: no doors between the hall and the outside; the elevator door.
  PlayerIn(Room::Outside);
  // Front and elevator door are both closed, but neither lies between these two rooms.
  Scene().doorFront->doorProperties.doorState = DoorState::Closed;
  hub->objElevatorDoor->doorProperties.doorState = DoorState::Closed;
  EXPECT_FALSE(Occluded(Room::Exterior));
  PlayerIn(Room::Elevator);
  // One door on this way, the elevator's; the way to the kitchen adds the front door.
  EXPECT_TRUE(Occluded(Room::Outside));
  EXPECT_TRUE(Occluded(Room::Kitchen));
  // The office lies outside the graph, whatever the doors.
  ToolsScenes::activeSceneType = SceneType::Office;
  // Doors closed above are still closed, so the answer rests on the rooms alone.
  PlayerIn(Room::Office);
  EXPECT_FALSE(Occluded(Room::OfficeBathroom));
  EXPECT_FALSE(Occluded(Room::OfficeExit));
}

TEST_F(RoomOcclusionTest, ADoorsOwnSoundIsNotMuffledByTheDoorsOfItsOwnRoom) {
  Scene().doorBedroom->doorProperties.doorState = DoorState::Closed;
  PlayerIn(Room::Kitchen);
  // For a door's sound, doors whose own location is the sound's room are passed over. The bedroom
  // door is the only one on this way, so the same closed door gives false here and true for an
  // ordinary sound.
  EXPECT_FALSE(Occluded(Room::Bedroom, true)) << "the bedroom door's own sound, heard from the kitchen";
  EXPECT_TRUE(Occluded(Room::Bedroom, false)) << "any other bedroom sound";
  // Moving only the door's location shows that this field decides, not the door's place on the
  // way.
  Scene().doorBedroom->doorProperties.location = Room::Kitchen;
  EXPECT_TRUE(Occluded(Room::Bedroom, true)) << "a closed door of another room";
  Scene().doorBedroom->doorProperties.location = Room::Bedroom;
  PlayerIn(Room::Bathroom);
  // Two closed doors are on the way now. The bedroom's is passed over, but the bathroom's belongs
  // to another room and still muffles.
  Scene().doorBathroom->doorProperties.doorState = DoorState::Closed;
  EXPECT_TRUE(Occluded(Room::Bedroom, true)) << "the bathroom door lies on the way";
}

// Adds real rooms, because these updates find a sound's room from its position. The bedroom is at
// the origin and the kitchen, with the player, at x = 20. With the bedroom door closed, a sound
// near the origin should get 1 and one near the player 0.
class OcclusionUpdateTest : public RoomOcclusionTest {
 protected:
  void SetUp() override {
    RoomOcclusionTest::SetUp();
    MakeRoom(Room::Bedroom, {0, 0, 0});
    MakeRoom(Room::Kitchen, {20, 0, 0});
    PlayerIn(Room::Kitchen);
    Scene().doorBedroom->doorProperties.doorState = DoorState::Closed;
    log.Clear();
  }
  // The middleware update follows the start, so that the sound counts as playing when its
  // occlusion is worked out.
  std::shared_ptr<AudioObject> PlayAt(const engine::Vector3& position, bool noRoomOcclusion = false) {
    auto sound = sfx->PlayOneShotWorldEventInstance(kGunFire, position, noRoomOcclusion, AudioObjecType::SfxWorld);
    Update();
    return sound;
  }
  // The occlusion update writes 0 or 1, so a 0.5 that survives proves that nothing was written.
  static void Mark(AudioObject& sound) { sound.eventInstance.setParameterByName("roomOcclusion", 0.5f); }
  static float Occlusion(const AudioObject& sound) { return testsupport::Parameter(sound, "roomOcclusion"); }
};

TEST_F(OcclusionUpdateTest, APlayingSoundGetsZeroOrOneByTheRoomUnderItEveryPass) {
  auto sound = PlayAt({1, 0, 1});
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*sound, hub);
  EXPECT_EQ(Occlusion(*sound), 1.0f) << "in the bedroom behind its closed door";
  Mark(*sound);
  // Nothing has changed since the last pass except the mark, so an update that wrote only on a
  // change of result would leave 0.5 here.
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*sound, hub);
  EXPECT_EQ(Occlusion(*sound), 1.0f) << "written every pass";
  Scene().doorBedroom->doorProperties.doorState = DoorState::Open;
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*sound, hub);
  EXPECT_EQ(Occlusion(*sound), 0.0f);

  // An attached sound is where its parent is now.
  Scene().doorBedroom->doorProperties.doorState = DoorState::Closed;
  engine::GameObject* cup = engine::GameObject::Create("Cup");
  // The room is looked up from the parent's position in each pass: x = 21 lies in the kitchen, x =
  // -1 in the bedroom.
  cup->transform().SetPosition({21, 0, 0});
  auto attached = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, cup, AudioObjecType::SfxWorld);
  Update();
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*attached, hub);
  EXPECT_EQ(Occlusion(*attached), 0.0f) << "in the kitchen with the player";
  cup->transform().SetPosition({-1, 0, 0});
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*attached, hub);
  EXPECT_EQ(Occlusion(*attached), 1.0f) << "carried into the bedroom";

  // A door's own sound by its own room.
  sound->isDoor = true;
  // The bedroom door is closed again by now, so without the door flag this pass would write 1.
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*sound, hub);
  EXPECT_EQ(Occlusion(*sound), 0.0f);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(OcclusionUpdateTest, AMarkedOrStoppedSoundIsLeftAsItIs) {
  auto marked = PlayAt({1, 0, 1}, true);
  ASSERT_TRUE(marked->noRoomOcclusion);
  Mark(*marked);
  // The sound is in the bedroom behind the closed door, so it would get 1 if the mark were not
  // respected.
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*marked, hub);
  EXPECT_EQ(Occlusion(*marked), 0.5f);
  auto stopped = PlayAt({1, 0, 1});
  stopped->eventInstance.stop(engine::audio::StopMode::Immediate);
  Mark(*stopped);
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*stopped, hub);
  EXPECT_EQ(Occlusion(*stopped), 0.5f);
  // No room under it either: nothing to report for a stopped sound.
  stopped->position = {100, 0, 100};
  // A stopped sound is passed over before a missing room is reported; otherwise each finished
  // sound outside the rooms would log an error until its removal.
  ToolsAudio::UpdateAudioObjectRoomOcclusion(*stopped, hub);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(OcclusionUpdateTest, ASoundInNoRoomIsReportedEveryPassAndKeepsItsValue) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  // Far from both rooms, so no hotspot is found for either sound.
  car->transform().SetPosition({100, 0, 100});
  auto attached = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, car, AudioObjecType::SfxWorld);
  // This helper also runs the middleware update that gets the attached sound playing.
  auto placed = PlayAt({100, 0, 100});
  Mark(*attached);
  Mark(*placed);
  const std::string tail =
      ").If it's a CITY object (that has no HOTSPOT),  make sure to set it as audioInstance.noRoomOcclusion = TRUE "
      "when creating it!";
  const std::string head = "IsAudioInstanceRoomOccluded(event:/Sfx/OneShot/GunFire): ERROR: Instance is PLAYING and "
                           "doesn't have a VALID  hotspot! (";
  // The second pass must log the same two errors again, as the report is not limited to the first
  // time. An attached sound is named by its parent, a placed one by its position.
  for (int pass = 0; pass < 2; ++pass) {
    log.Clear();
    ToolsAudio::UpdateAudioObjectRoomOcclusion(*attached, hub);
    ToolsAudio::UpdateAudioObjectRoomOcclusion(*placed, hub);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{head + "Parent: Car" + tail,
                                                      head + engine::ToString(engine::Vector3(100, 0, 100)) + tail}))
        << "pass " << pass;
  }
  EXPECT_EQ(Occlusion(*attached), 0.5f);
  EXPECT_EQ(Occlusion(*placed), 0.5f);
}

TEST_F(OcclusionUpdateTest, AChangeOfTheTimeScaleUpdatesTheOcclusionToo) {
  auto sound = PlayAt({1, 0, 1});
  Mark(*sound);
  // One call does both jobs: the pitch takes the time scale as it is, 15, and the occlusion goes
  // from the marked 0.5 to 1.
  ToolsAudio::SetAudioInstanceToWorldProperties(15.0f, *sound, hub);
  EXPECT_EQ(testsupport::Pitch(*sound), 15.0f);
  EXPECT_EQ(Occlusion(*sound), 1.0f);
}

// ---- the per-frame passes

TEST_F(OcclusionUpdateTest, TheOcclusionPassRunsOnlyWhileTheWorldPlays) {
  auto sound = PlayAt({1, 0, 1});
  struct Case {
    const char* what;
    std::function<void()> hold, release;
  };
  // Each row sets one condition that holds the pass back and then undoes it, so no condition can
  // hide behind another and the next row starts with a running world.
  const std::vector<Case> cases = {
      {"no scene", [] { ToolsScenes::activeSceneType = SceneType::None; },
       [] { ToolsScenes::activeSceneType = SceneType::Apartment; }},
      {"the main menu", [&] { hub->worldInteractions->showingMainMenu = true; },
       [&] { hub->worldInteractions->showingMainMenu = false; }},
      {"a cutscene", [&] { hub->timelineManager->inCutscene = true; }, [&] { hub->timelineManager->inCutscene = false; }},
      {"a level set-up", [&] { hub->isStartingNewLevelSetup = true; }, [&] { hub->isStartingNewLevelSetup = false; }},
      {"the world content inactive", [&] { worldContent.isActive = false; }, [&] { worldContent.isActive = true; }},
  };
  for (const Case& c : cases) {
    Mark(*sound);
    c.hold();
    sfx->UpdateWorldAudioInstances();
    // The mark stays, so the held pass writes nothing at all, not even 0.
    EXPECT_EQ(Occlusion(*sound), 0.5f) << c.what;
    c.release();
    // The same sound gets 1 as soon as the condition is lifted, which pins the skip on that
    // condition.
    sfx->UpdateWorldAudioInstances();
    EXPECT_EQ(Occlusion(*sound), 1.0f) << c.what;
  }
}

TEST_F(OcclusionUpdateTest, TheAmbienceOfARoomHearsWhetherThePlayerIsInIt) {
  auto* emitterObject = engine::GameObject::Create("Emitter_Rain");
  emitterObject->SetActive(false);
  auto* emitter = emitterObject->AddComponent<AudioEventInstance>();
  // The pass finds emitters through this hub list, so it serves this one although its object is
  // inactive.
  hub->worldAmbientAudioEventInstances.push_back(emitter);
  auto tied = sfx->PlayOneShotWorldEventInstance(kRain, {1, 0, 1}, false, AudioObjecType::Ambience);
  // This location ties the ambience to a room; roomID then becomes 1 with the player in that room
  // and 0 otherwise.
  tied->instanceLocation = Room::Bedroom;
  emitter->audioObjectInstance = tied;
  auto* otherObject = engine::GameObject::Create("Emitter_Free");
  otherObject->SetActive(false);
  auto* free = otherObject->AddComponent<AudioEventInstance>();
  free->audioObjectInstance = sfx->PlayOneShotWorldEventInstance(kRain, {1, 0, 1}, false, AudioObjecType::Ambience);
  // Set to 1 by hand, since the player ends up in the kitchen and a pass that treated this sound
  // like the tied one would turn it to 0.
  free->audioObjectInstance->eventInstance.setParameterByName("roomID", 1.0f);
  hub->worldAmbientAudioEventInstances.push_back(free);
  const auto roomID = [](const AudioObject& sound) { return testsupport::Parameter(sound, "roomID"); };

  PlayerIn(Room::Bedroom);
  sfx->UpdateLocationDependentWorldAmbientAudioInstances();
  EXPECT_EQ(roomID(*tied), 1.0f);
  PlayerIn(Room::Kitchen);
  // The player has already moved, so the value is out of date during the pause: it stays 1 and
  // drops to 0 in the first pass afterwards.
  hub->worldInteractions->worldIsPaused = true;
  sfx->UpdateLocationDependentWorldAmbientAudioInstances();
  EXPECT_EQ(roomID(*tied), 1.0f) << "not while paused";
  hub->worldInteractions->worldIsPaused = false;
  sfx->UpdateLocationDependentWorldAmbientAudioInstances();
  EXPECT_EQ(roomID(*tied), 0.0f);
  EXPECT_EQ(roomID(*free->audioObjectInstance), 1.0f) << "an ambience of no room is left alone";
}

// ---- the listener

TEST_F(RoomOcclusionTest, TheListenerJumpsToTheRoomsCameraTargetAndHoldsWithinIt) {
  // The last vector is the camera target. The listener takes x and z from it but not the height:
  // targets at heights 7 and 9 both put it at 2.
  auto* kitchen = MakeRoom(Room::Kitchen, {20, 0, 0}, {22, 7, 3});
  auto* bedroom = MakeRoom(Room::Bedroom, {0, 0, 0}, {-1, 9, 1});
  engine::GameObject* listenerObject = engine::GameObject::Create("AudioListener");
  auto* listener = listenerObject->AddComponent<AudioListener_Manager>();
  listenerObject->transform().SetPosition({5, 5, 5});
  // Turned on purpose, to show that the rotation is reset even while there is no actor to follow.
  listenerObject->transform().SetEulerAngles({0, 90, 0});
  const auto pose = [&] {
    engine::audio::Attributes3D attributes;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a lambda that returns a
    // value.
    EXPECT_EQ(audio->GetListenerAttributes(0, &attributes), engine::audio::Result::Ok);
    return attributes;
  };

  runtime->RunFrames(1);
  EXPECT_EQ(listenerObject->transform().position(), engine::Vector3(5, 5, 5)) << "no actor to follow";
  EXPECT_EQ(listenerObject->transform().rotation(), engine::Quaternion::identity);

  listener->parentActorProperties = player;
  player->currentHotspot = kitchen->hotspot;
  runtime->RunFrames(1);
  EXPECT_EQ(listenerObject->transform().position(), engine::Vector3(22, 2, 3));
  EXPECT_EQ(pose().position, engine::Vector3(22, 2, 3)) << "the pose goes to the middleware";
  EXPECT_EQ(pose().forward, engine::Vector3(0, 0, 1));
  // Still the same hotspot, so the player's own steps do not move the listener.
  player->transform().SetPosition({25, 0, 4});
  runtime->RunFrames(1);
  EXPECT_EQ(listenerObject->transform().position(), engine::Vector3(22, 2, 3)) << "held within the room";
  // A new hotspot moves it the whole way within one frame, without gliding.
  player->currentHotspot = bedroom->hotspot;
  runtime->RunFrames(1);
  EXPECT_EQ(listenerObject->transform().position(), engine::Vector3(-1, 2, 1));
  listener->parentActorProperties = nullptr;
  // The room changes as well, so a listener still following would go back to (22, 2, 3).
  player->currentHotspot = kitchen->hotspot;
  runtime->RunFrames(1);
  EXPECT_EQ(listenerObject->transform().position(), engine::Vector3(-1, 2, 1)) << "keeps its place once cleared";
}

}  // namespace
}  // namespace soundtest
