// The hub's level services: the elevator door, ambience emitters and the
// room tone, blood emitters and their solvers, pick-ups by identity.
#include <memory>
#include <string>
#include <vector>

#include "camera/Camera_Controller.h"
#include "HubFixture.h"
#include "animation/Player_Properties.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "camera/BloodQualityProfiles.h"
#include "core/World_Interactions.h"
#include "core/save/GamePrefs.h"
#include "ui/GUI_PopUpManager.h"
#include "ui/popups/PopUp_LowFramerate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "animation/Timeline_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Fluid.h"
#include "engine/particles/FluidPhysicsCollision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/time/Time.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorProperty.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/BloodEmitter.h"
#include "world/Hotspot.h"
#include "world/Office_Manager.h"
#include "world/Obj_Properties_Class.h"

using hubtest::HubTest;
using DoorState = Obj_Properties_Class::DoorState;

namespace {

// One request to the elevator door: the state before it, the state asked for, the settled state
// after it, and the sound and clip expected. None as the clip has one exception, the forced close
// of an open door, which the test handles itself.
struct DoorCase {
  const char* name;
  DoorState start;
  DoorState asked;
  DoorState after;
  int soundTrack;  // -1: no new sound
  DoorAnimation animation;
};

}  // namespace

// The hub has to find the door together with both mirrors. The second half removes one mirror and
// searches again, to show that an incomplete set is reported and refused as a whole.
TEST_F(HubTest, TheElevatorDoorIsFoundWithItsMirrorsHidden) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  StartPlay(*hub);
  ASSERT_NE(hub->objElevatorDoor, nullptr);
  EXPECT_EQ(hub->objElevatorDoor->gameObject().name(), "Door_Elevator");
  ASSERT_NE(hub->elevatorDoorMirrorLeft, nullptr);
  ASSERT_NE(hub->elevatorDoorMirrorRight, nullptr);
  EXPECT_FALSE(hub->elevatorDoorMirrorLeft->activeSelf());
  EXPECT_FALSE(hub->elevatorDoorMirrorRight->activeSelf());
  // One call switches both mirrors together.
  hub->SetElevatorMirrors(true);
  EXPECT_TRUE(hub->elevatorDoorMirrorLeft->activeSelf());
  EXPECT_TRUE(hub->elevatorDoorMirrorRight->activeSelf());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // A level without the mirror breaks the contract: reported, nothing taken.
  engine::Destroy(hub->elevatorDoorMirrorRight.get());
  // The frame lets the destruction take effect before the search runs again.
  runtime->RunFrame();
  // Emptied by hand, since the door itself still exists. If it is still null afterwards, the
  // search took nothing although it could have found the door.
  hub->objElevatorDoor = nullptr;
  hub->InitializeElevatorDoors();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"InitializeElevatorDoors() Could not find elevator doors!"});
  EXPECT_EQ(hub->objElevatorDoor, nullptr);
}

// All rows use the same door in turn, so each begins with the state the previous one left. Markers
// are placed in the animator and in the sound before each request, to tell a call that did nothing
// from one that did.
TEST_F(HubTest, SetElevatorDoorsMovesAndSoundsOnlyWhenTheStateChanges) {
  const std::vector<DoorCase> cases = {
      {"open an open door", DoorState::Open, DoorState::Open, DoorState::Open, -1, DoorAnimation::None},
      {"open a closed door", DoorState::Closed, DoorState::Open, DoorState::Open, 0, DoorAnimation::ElevatorOpen},
      {"close an open door", DoorState::Open, DoorState::Closed, DoorState::Closed, 1, DoorAnimation::ElevatorClose},
      {"close a closed door", DoorState::Closed, DoorState::Closed, DoorState::Closed, -1, DoorAnimation::None},
      {"force-close an open door", DoorState::Open, DoorState::ForceClosed, DoorState::Closed, -1, DoorAnimation::None},
      {"force-close a closed door", DoorState::Closed, DoorState::ForceClosed, DoorState::Closed, -1,
       DoorAnimation::None},
      {"any other state", DoorState::Open, DoorState::Opening, DoorState::Open, -1, DoorAnimation::None},
  };
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  StartPlay(*hub);
  ASSERT_NE(hub->objElevatorDoor, nullptr);
  auto& door = hub->objElevatorDoor->doorProperties;
  ASSERT_NE(door.doorAnimator, nullptr);
  // Runs frames until the door rests at Open or Closed, and none if it already does. The limit of
  // 200 frames ends the wait if a clip does not finish, and the check of the state after it then
  // fails.
  const auto settle = [&] {
    for (int i = 0; i < 200 && door.doorState != DoorState::Open && door.doorState != DoorState::Closed; ++i)
      runtime->RunFrame();
  };
  settle();
  EXPECT_EQ(door.doorState, DoorState::Closed) << "the authored state";
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The door is moved only when it is not yet in the starting state. The second row ends with
    // the door open, for example, so the third can begin at once.
    if (door.doorState != c.start) {
      door.SetDoorState(c.start == DoorState::Open ? PlayerActionParameter::Open : PlayerActionParameter::Close, nullptr);
      settle();
    }
    ASSERT_EQ(door.doorState, c.start);
    // -1 serves as the marker: if it is still there after the call, no clip was requested.
    door.doorAnimator->SetInteger("DoorAnim", -1);
    // A sound object of the test's own. If the door still holds this very pointer afterwards, the
    // call created no new sound.
    auto before = std::make_shared<AudioObject>();
    door.audioInstance = before;
    hub->SetElevatorDoors(static_cast<int>(c.asked));
    // Read directly after the call, before the frames in settle give the animation a chance to
    // change the number.
    const int played = door.doorAnimator->GetInteger("DoorAnim");
    // There are three cases. A clip named in the row must have been requested; without one the
    // marker must still stand; and closing an open door by force must have chosen
    // ElevatorCloseFast, which that row leaves out of its column.
    if (c.animation != DoorAnimation::None) EXPECT_EQ(played, static_cast<int>(c.animation));
    else if (c.asked != DoorState::ForceClosed || c.start != DoorState::Open) EXPECT_EQ(played, -1);
    else EXPECT_EQ(played, static_cast<int>(DoorAnimation::ElevatorCloseFast));
    // The state follows the clip: the door settles once its idle is reached.
    settle();
    EXPECT_EQ(door.doorState, c.after);
    if (c.soundTrack < 0) {
      EXPECT_EQ(door.audioInstance, before);
    } else {
      ASSERT_NE(door.audioInstance, before);
      ASSERT_NE(door.audioInstance, nullptr);
      // The two sounds share one event and differ by this parameter: 0 when the door opens, 1 when
      // it closes.
      EXPECT_EQ(testsupport::Parameter(*door.audioInstance, "trackID"), c.soundTrack);
      EXPECT_EQ(door.audioInstance->eventPath, door.audioObjectEventPath);
    }
  }
}

namespace {

// The apartment with the door open and the player outside, far from it.
class ElevatorTest : public HubTest {
 protected:
  // Returns null if the level lacks something the rule needs, so each test checks the result
  // before going on. The level's start has already placed actors and door, therefore everything
  // set here overrides that state.
  Manager* Setup(SceneType level, bool tutorial) {
    Manager* hub = BootIntoLevel(level);
    if (!hub || !hub->objElevatorDoor || !hub->actorPlayerProperties || !hub->storyPlayer) return nullptr;
    hub->storyPlayer->inTutorialMode = tutorial;
    // A property of the test's own, so that the state of being inside can be switched directly.
    hub->actorPlayerProperties->isInsideApartment = std::make_shared<ActorProperty>("isInsideApartment");
    hub->actorPlayer->SetPosition(hub->objElevatorDoor->transform().position() + engine::Vector3(0, 0, 10));
    // The rooms the actors started in (the player's elevator) are left behind with him.
    for (const auto& actor : hub->allActiveSceneActors)
      if (auto* body = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr)
        body->currentHotspot = nullptr;
    // The state is written straight into the door, with no clip and no sound, so the rule finds an
    // open door on its first call.
    hub->objElevatorDoor->doorProperties.doorState = DoorState::Open;
    hallHotspot->location = Manager::currentLocation::ExteriorHall;
    elevatorHotspot->location = Manager::currentLocation::Elevator;
    return hub;
  }
  // One frame of the player's story script with this much world time.
  static void Step(Manager& hub, float worldSeconds) {
    // The rule reads its time from this static value, so it is set before every call. No frame
    // runs here, which means that only the seconds passed in can count.
    World_Interactions::worldDeltaTime = worldSeconds;
    hub.AutomaticallyCloseOpenElevatorDoors();
  }
  // A door that has begun to close is no longer Open, so the tests see the decision at once and
  // need not wait for the clip.
  static bool IsOpen(Manager& hub) { return hub.objElevatorDoor->doorProperties.doorState == DoorState::Open; }

  // Rooms without a place in the scene: they only carry a location, and a test puts an actor into
  // one by assigning it. The fixture keeps them alive for the whole test.
  std::shared_ptr<Hotspot> hallHotspot = std::make_shared<Hotspot>();
  std::shared_ptr<Hotspot> elevatorHotspot = std::make_shared<Hotspot>();
};

}  // namespace

TEST_F(ElevatorTest, InTheTutorialTheDoorClosesOneSecondOfWorldTimeAfterThePlayerLeft) {
  Manager* hub = Setup(SceneType::Apartment, true);
  ASSERT_NE(hub, nullptr);
  // Eight steps of 0.125 add up to exactly 1.0 even in binary fractions, so this really tests the
  // limit itself. Steps of 0.1 would leave a rounding error.
  for (int i = 0; i < 8; ++i) Step(*hub, 0.125f);
  EXPECT_TRUE(IsOpen(*hub)) << "1 s is not yet more than 1 s";
  // A paused world stops the timer.
  for (int i = 0; i < 50; ++i) Step(*hub, 0.0f);
  EXPECT_TRUE(IsOpen(*hub));
  // The timer now stands at 1.125, past the limit, and the door closes on this step.
  Step(*hub, 0.125f);
  EXPECT_FALSE(IsOpen(*hub));
  EXPECT_TRUE(hub->storyPlayer->introClosingElevatorDoors);
  // Closing sets the timer back to zero, so the next opening gets its full second.
  EXPECT_EQ(hub->elevatorDoorTimer, 0.0f);
}

// Brings the timer close to the limit, then puts the player first into the elevator and later into
// the doorway. Each time the full second has to begin again.
TEST_F(ElevatorTest, InTheElevatorOrTheDoorAreaTheTimerStartsOver) {
  Manager* hub = Setup(SceneType::Apartment, true);
  ASSERT_NE(hub, nullptr);
  // Leaves the timer at about 0.8 s, so that the zero below can only come from a restart.
  for (int i = 0; i < 8; ++i) Step(*hub, 0.1f);
  hub->actorPlayerProperties->currentHotspot = elevatorHotspot;
  Step(*hub, 0.1f);
  EXPECT_EQ(hub->elevatorDoorTimer, 0.0f);
  hub->actorPlayerProperties->currentHotspot = nullptr;
  // The door-area rule on a swinging leaf: an open sliding door has no move area.
  hub->objElevatorDoor->doorProperties.isSlidingDoor = false;
  hub->actorPlayer->SetPosition(hub->objElevatorDoor->transform().position() + engine::Vector3(0.5f, 0, 0));
  // Three seconds in the doorway, far more than the limit, without the door closing.
  for (int i = 0; i < 30; ++i) Step(*hub, 0.1f);
  EXPECT_TRUE(IsOpen(*hub)) << "standing in the door";
  hub->actorPlayer->SetPosition(hub->objElevatorDoor->transform().position() + engine::Vector3(0, 0, 10));
  // 0.875 s after leaving the doorway the door is still open, and the step of 0.25 s brings it to
  // 1.125 s. If time had been counted in the doorway, the door would have closed earlier.
  for (int i = 0; i < 7; ++i) Step(*hub, 0.125f);
  EXPECT_TRUE(IsOpen(*hub));
  Step(*hub, 0.25f);
  EXPECT_FALSE(IsOpen(*hub));
}

// The tutorial is off here, so it is the level alone that selects the timer. After 0.5 s the door
// stays open; at 1.1 s it closes.
TEST_F(ElevatorTest, TheApartmentAloneUsesTheTimerToo) {
  Manager* hub = Setup(SceneType::ApartmentAlone, false);
  ASSERT_NE(hub, nullptr);
  Step(*hub, 0.5f);
  EXPECT_TRUE(IsOpen(*hub));
  Step(*hub, 0.6f);
  EXPECT_FALSE(IsOpen(*hub));
}

// Under this rule the places of the actors decide and not the time, so every step passes zero
// seconds. Under the timer rule such steps could not close the door.
TEST_F(ElevatorTest, OutsideTheTutorialTheDoorClosesOnceNoActorIsInTheElevatorOrTheHall) {
  Manager* hub = Setup(SceneType::Apartment, false);
  ASSERT_NE(hub, nullptr);
  // A second actor is needed: the player is out of the way already, and only somebody else can
  // hold the door open.
  ASSERT_GE(hub->allActiveSceneActors.size(), 2u);
  hub->actorWifeProperties->currentHotspot = hallHotspot;
  Step(*hub, 0.0f);
  EXPECT_TRUE(IsOpen(*hub));
  hub->actorWifeProperties->currentHotspot = elevatorHotspot;
  Step(*hub, 0.0f);
  EXPECT_TRUE(IsOpen(*hub));
  hub->actorWifeProperties->currentHotspot = nullptr;
  Step(*hub, 0.0f);
  EXPECT_FALSE(IsOpen(*hub)) << "at once, whatever the world time";
  // Inside the apartment the tutorial rule does not apply either.
  hub->objElevatorDoor->doorProperties.doorState = DoorState::Open;
  hub->storyPlayer->inTutorialMode = true;
  // The tutorial is on, but the player is inside. The door closes with zero seconds elapsed, which
  // only the rule about the actors' places can explain.
  hub->actorPlayerProperties->isInsideApartment->state = true;
  Step(*hub, 0.0f);
  EXPECT_FALSE(IsOpen(*hub));
}

// The tests above call the rule themselves. Here a plain frame has to be enough, which shows that
// the rule is wired into the running game. Setup has left no actor in a room, so the first frame
// closes the door.
TEST_F(ElevatorTest, ThePlayersStoryScriptRunsTheRuleEveryFrame) {
  Manager* hub = Setup(SceneType::Apartment, false);
  ASSERT_NE(hub, nullptr);
  runtime->RunFrame();
  EXPECT_FALSE(IsOpen(*hub));
}

namespace {

// Adds an emitter to a level that has already started, and therefore puts it into the hub's list
// by hand.
AudioEventInstance* AddEmitter(Manager& hub, const char* name, AudioEventInstanceID id, engine::Vector3 at) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);  // the identity is set before the emitter wakes
  object->transform().SetPosition(at);
  auto* emitter = object->AddComponent<AudioEventInstance>();
  emitter->eventID = id;
  object->SetActive(true);
  hub.worldAmbientAudioEventInstances.push_back(emitter);
  return emitter;
}

}  // namespace

// Three emitters, two of them with the same id. The first already plays a sound, which shows that
// the old one is stopped and released before a new one takes its place.
TEST_F(HubTest, AmbienceEmittersOfAnIdAreAllRestartedAndTheLastSoundReturned) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  // The level's own emitters are taken off the list, so that only those made here can answer to
  // the id.
  hub->worldAmbientAudioEventInstances.clear();
  AudioEventInstance* first = AddEmitter(*hub, "Tone_A", AudioEventInstanceID::BED_RoomTone, {1, 0, 0});
  AudioEventInstance* other = AddEmitter(*hub, "Alone", AudioEventInstanceID::BED_Alone_RoomTone, {0, 0, 0});
  AudioEventInstance* second = AddEmitter(*hub, "Tone_B", AudioEventInstanceID::BED_RoomTone, {2, 0, 0});
  second->noRoomOcclusion = true;
  auto oldFirst = ToolsAudio::CreateAudioEventInstance("event:/Sfx/Ambience/BED_RoomTone", AudioObjecType::Ambience);
  ToolsAudio::PlayAudioEvent(*oldFirst);
  // A separate copy of the handle. The audio object gives up its own on release, and this copy is
  // then still there to ask whether the sound has stopped.
  const engine::audio::EventInstance oldInstance = oldFirst->eventInstance;
  first->audioObjectInstance = oldFirst;
  const auto untouched = other->audioObjectInstance;
  Story_World::worldTime = 12.5f;

  auto sound = hub->SetAudioAmbientInstance(AudioEventInstanceID::BED_RoomTone, true, true,
                                            Manager::currentLocation::Kitchen);
  EXPECT_FALSE(oldFirst->eventInstance.isValid()) << "released";
  // Starts as Playing, so the expectation fails if the query leaves the variable unwritten.
  engine::audio::PlaybackState oldState = engine::audio::PlaybackState::Playing;
  oldInstance.getPlaybackState(&oldState);
  EXPECT_EQ(oldState, engine::audio::PlaybackState::Stopped);
  ASSERT_NE(sound, nullptr);
  // Of the emitters that match, the one listed last supplies the result.
  EXPECT_EQ(sound, second->audioObjectInstance);
  ASSERT_NE(first->audioObjectInstance, nullptr);
  EXPECT_NE(first->audioObjectInstance, sound);
  EXPECT_EQ(sound->eventPath, "event:/Sfx/Ambience/BED_RoomTone");
  EXPECT_EQ(sound->audioType, AudioObjecType::Ambience);
  // This setting comes from each emitter separately, so two sounds started by the same call can
  // differ in it.
  EXPECT_TRUE(sound->noRoomOcclusion);
  EXPECT_FALSE(first->audioObjectInstance->noRoomOcclusion);
  EXPECT_TRUE(sound->isTimelineDependent);
  // A sound that depends on the timeline starts at the world time: 12.5 s become 12500 ms.
  EXPECT_EQ(testsupport::TimelinePositionMs(*sound), 12500);
  EXPECT_EQ(sound->instanceLocation, Manager::currentLocation::Kitchen);
  EXPECT_FLOAT_EQ(sound->position.x, 2.0f);
  // The emitter with the other id stands between the two in the list and keeps its sound object.
  EXPECT_EQ(other->audioObjectInstance, untouched);

  // Stopping only: the sounds go, nothing is returned.
  const auto playing = second->audioObjectInstance;
  EXPECT_EQ(hub->SetAudioAmbientInstance(AudioEventInstanceID::BED_RoomTone, false), nullptr);
  // The test's own pointer outlives the emitter's, so the release can be seen although the emitter
  // no longer holds the sound.
  EXPECT_FALSE(playing->eventInstance.isValid()) << "released";
  EXPECT_EQ(second->audioObjectInstance, nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HubTest, AnAmbienceIdWithoutAnEmitterIsReported) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  hub->worldAmbientAudioEventInstances.clear();
  AudioEventInstance* emitter = AddEmitter(*hub, "Tone", AudioEventInstanceID::BED_RoomTone, {});
  const auto sound = emitter->audioObjectInstance;
  // The requested id is missing while another emitter is listed. The call has to return null and
  // leave that emitter alone.
  EXPECT_EQ(hub->SetAudioAmbientInstance(AudioEventInstanceID::BED_Office_RoomTone, true), nullptr);
  EXPECT_EQ(hub->GetAudioAmbientInstance(AudioEventInstanceID::BED_Alone_RoomTone), nullptr);
  EXPECT_EQ(hub->GetAudioAmbientInstance(AudioEventInstanceID::BED_RoomTone), emitter);
  // The comparison covers the whole list, so the successful lookup of BED_RoomTone must not have
  // reported anything.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "SetAudioAmbientInstance(BED_Office_RoomTone) EventID was not found!",
                              "GetAudioAmbientInstance(BED_Alone_RoomTone) No instance was found!"}));
  EXPECT_EQ(emitter->audioObjectInstance, sound);
}

// Each level selects its own event, while the type and the exemption from room occlusion are the
// same in all three.
TEST_F(HubTest, TheRoomToneFollowsTheLevel) {
  const std::vector<std::pair<SceneType, std::string>> cases = {
      {SceneType::Apartment, "event:/Sfx/Ambience/BED_RoomTone"},
      {SceneType::ApartmentAlone, "event:/Sfx/Ambience/BED_Alone_RoomTone"},
      {SceneType::Office, "event:/Sfx/Ambience/BED_Office_RoomTone"},
  };
  for (const auto& [level, path] : cases) {
    SCOPED_TRACE(path);
    Manager* hub = BootIntoLevel(level);
    ASSERT_NE(hub, nullptr);
    auto tone = hub->CreatePlayerRoomToneAudioInstance();
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->eventPath, path);
    EXPECT_TRUE(tone->noRoomOcclusion);
    EXPECT_EQ(tone->audioType, AudioObjecType::RoomTone);
    // The fixture is taken down and set up by hand, so that each level starts with a fresh hub.
    // The set-up after the last row leaves the fixture in the state in which the framework's own
    // TearDown expects it.
    TearDown();
    SetUp();
  }
}

namespace {

// A blood emitter with its own solver, pouring from a bone of the level.
std::shared_ptr<BloodEmitter> MakeBlood(const char* name, float maxEmitTime) {
  // The solver gets an object of its own, and the emitter is hung below it before the BloodEmitter
  // is built from the solver's object. Destroying the solver's object later takes the emitter with
  // it.
  engine::GameObject* solverObject = engine::GameObject::Create(std::string(name) + "_Solver");
  solverObject->transform().SetPosition({0, 1, 0});
  solverObject->AddComponent<engine::FluidSolver>();
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetParent(&solverObject->transform(), false);
  object->AddComponent<engine::FluidEmitter>();
  engine::GameObject* bone = engine::GameObject::Create(std::string(name) + "_Bone");
  bone->transform().SetPosition({0, 1, 0});
  // The last argument limits the pouring time. With a small value the blood goes to sleep even
  // while its drops still move; with 100 s the limit plays no part in these short tests.
  return std::make_shared<BloodEmitter>(Manager::Actors::Player, Bone_Properties::BoneType::Torso, &bone->transform(),
                                        solverObject, BloodEmitterType::Default, maxEmitTime);
}

// Compares addresses, so a null entry in the updater's list does not match an existing solver.
bool Lists(const engine::FluidFixedUpdater& updater, const engine::FluidSolver* solver) {
  for (const auto& s : updater.solvers)
    if (s.get() == solver) return true;
  return false;
}

// Calm blood: drops poured without speed hang still.
void MakeCalm(BloodEmitter& blood) {
  // Both settings are needed: with gravity left on, drops poured without speed would still begin
  // to fall.
  blood.bloodEmitter->speed = 0.0f;
  blood.parentSolver->simulation.gravity = engine::Vector3::zero;
}

}  // namespace

// Two emitters with different time limits run side by side, so that the effect of one falling
// asleep can be told apart from a change to all.
TEST_F(HubTest, BloodEmittersRegisterSleepAtThePhysicsStepAndLeaveTheUpdater) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->sharedFixedUpdater, nullptr);
  // Both pour falling drops: only their times stop them.
  auto brief = MakeBlood("Blood_Brief", 3.5f);
  auto lasting = MakeBlood("Blood_Lasting", 100.0f);
  hub->RegisterBloodEmitter(brief);
  hub->RegisterBloodEmitter(lasting);
  EXPECT_EQ(hub->activeBloodEmitterList.size(), 2u);
  EXPECT_TRUE(Lists(*hub->sharedFixedUpdater, brief->parentSolver.get()));
  EXPECT_TRUE(Lists(*hub->sharedFixedUpdater, lasting->parentSolver.get()));

  // At 60 frames a second this is just short of the 3.5 s limit. The 12 frames that follow bring
  // it to 3.6 s.
  runtime->RunFrames(204);  // 3.4 s
  EXPECT_FALSE(brief->isAsleep);
  EXPECT_GT(brief->bloodEmitter->particleCount(), 0) << "the updater steps its solver";
  runtime->RunFrames(12);
  EXPECT_TRUE(brief->isAsleep);
  EXPECT_FALSE(brief->parentSolver->enabled());
  // Falling asleep removes only this solver from the shared updater, while the emitter itself
  // stays registered with the hub.
  EXPECT_FALSE(Lists(*hub->sharedFixedUpdater, brief->parentSolver.get()));
  EXPECT_TRUE(Lists(*hub->sharedFixedUpdater, lasting->parentSolver.get()));
  EXPECT_FALSE(lasting->isAsleep);
  EXPECT_EQ(hub->activeBloodEmitterList.size(), 2u) << "a sleeping emitter stays listed";
  // The emitting time serves as evidence: if it does not grow over the next frames, the emitter is
  // no longer being updated.
  const float slept = brief->totalEmittingTime;
  runtime->RunFrames(10);
  EXPECT_EQ(brief->totalEmittingTime, slept) << "an emitter asleep is left alone";

  // Pausing works on the one shared updater and so reaches all the solvers listed there at once.
  hub->PauseFluid();
  EXPECT_FALSE(hub->sharedFixedUpdater->enabled());
  hub->ResumeFluid();
  EXPECT_TRUE(hub->sharedFixedUpdater->enabled());
}

// The updater is optional. Registering, sleeping, pausing and deleting all have to work while the
// reference is null.
TEST_F(HubTest, WithoutAFluidUpdaterBloodStillSleeps) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  hub->sharedFixedUpdater = nullptr;
  auto blood = MakeBlood("Blood", 3.2f);
  hub->RegisterBloodEmitter(blood);
  // 200 frames are about 3.33 s, a little beyond the limit of 3.2 s.
  runtime->RunFrames(200);
  EXPECT_TRUE(blood->isAsleep);
  hub->PauseFluid();
  hub->DeleteBloodEmitters();
  EXPECT_TRUE(hub->activeBloodEmitterList.empty());
}

// Three cases one after another: calm blood with a check interval, calm blood without settings,
// and moving blood. The time limit of 100 s is out of reach in all of them, so only calmness can
// bring sleep.
TEST_F(HubTest, CalmBloodSleepsAtTheProfilesCheckIntervalInFrames) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  StartPlay(*hub);
  hub->bloodProfiles = hub->gameObject().AddComponent<BloodQualityProfiles>();
  auto settings = std::make_shared<BloodQualitySettings>();
  settings->sleepCheckInterval = 240;  // 4 s of frames
  hub->bloodProfiles->CurrentSettings = settings;
  auto blood = MakeBlood("Blood", 100.0f);
  MakeCalm(*blood);
  // The interval is counted from the last check. Starting it at the current frame makes the first
  // check fall due 240 frames from here, however many frames the level start has used.
  blood->lastCheckedFrame = engine::Time::frameCount();
  hub->RegisterBloodEmitter(blood);
  runtime->RunFrames(230);
  EXPECT_FALSE(blood->isAsleep) << "no check before 240 frames";
  // 242 frames in all, just past the interval, so the check has taken place.
  runtime->RunFrames(12);
  EXPECT_TRUE(blood->isAsleep);
  // The tolerance of 0.05 s is three frames at 60 a second.
  EXPECT_NEAR(blood->totalEmittingTime, 4.0f, 0.05f);

  // Without settings the check runs every frame: calm blood sleeps just after 3 s.
  hub->bloodProfiles = nullptr;
  auto quick = MakeBlood("Blood_Quick", 100.0f);
  MakeCalm(*quick);
  hub->RegisterBloodEmitter(quick);
  // 182 frames are about 3.033 s. That lies between the two bounds below, so sleep must have come
  // within the first frames after 3 s.
  runtime->RunFrames(182);
  EXPECT_TRUE(quick->isAsleep);
  EXPECT_GT(quick->totalEmittingTime, 3.0f);
  EXPECT_LT(quick->totalEmittingTime, 3.04f);
  // Restless blood past its first 3 s is checked at every step.
  auto restless = MakeBlood("Blood_Restless", 100.0f);
  hub->RegisterBloodEmitter(restless);
  // About 3.1 s, so the blood is past the time during which it is not checked.
  runtime->RunFrames(186);
  for (int i = 0; i < 3; ++i) {
    runtime->RunFrame();
    // Equal to the current frame after each of three frames in a row, which an interval longer
    // than one frame could not produce.
    EXPECT_EQ(restless->lastCheckedFrame, engine::Time::frameCount());
  }
  // Checked each time but still falling, so it has to stay awake.
  EXPECT_FALSE(restless->isAsleep);
}

// The two emitters have parts in three places: the hub's list, the shared updater and the camera's
// fluid renderer. Deleting has to reach all of them, even while the test still holds the emitters.
TEST_F(HubTest, DeletingBloodEmptiesTheRendererSlotsAndDestroysTheSolvers) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  // The main camera, drawing or not (the level opens on the menu camera).
  engine::Camera* camera = hub->cameraController ? hub->cameraController->mainCam.get() : nullptr;
  ASSERT_NE(camera, nullptr);
  auto* renderer = camera->gameObject().AddComponent<engine::FluidRenderer>();
  auto a = MakeBlood("Blood_A", 100.0f);
  auto b = MakeBlood("Blood_B", 100.0f);
  // Each emitter takes a slot of its own in the camera's renderer, which gives the two slots
  // checked below.
  for (const auto& blood : {a, b}) {
    blood->bloodEmitter->gameObject().AddComponent<engine::FluidParticleRenderer>();
    blood->AddParticleRendererToCamera(camera);
  }
  hub->RegisterBloodEmitter(a);
  hub->RegisterBloodEmitter(b);
  // These references do not keep the objects alive. They compare equal to null once the objects
  // are destroyed, which is how the test notices it.
  engine::Ref<engine::GameObject> solverA = &a->parentSolver->gameObject();
  engine::Ref<engine::GameObject> solverB = &b->parentSolver->gameObject();
  ASSERT_EQ(renderer->particleRenderers.size(), 2u);
  EXPECT_NE(renderer->particleRenderers[1], nullptr);

  // A level start with blood about deletes it first.
  hub->StartSelectedScene(SceneType::Apartment);
  runtime->RunFrame();
  EXPECT_TRUE(hub->activeBloodEmitterList.empty());
  EXPECT_TRUE(hub->sharedFixedUpdater->solvers.empty());
  // The slots are emptied but not removed, so the list still has two entries and both are null.
  ASSERT_EQ(renderer->particleRenderers.size(), 2u);
  EXPECT_EQ(renderer->particleRenderers[0], nullptr);
  EXPECT_EQ(renderer->particleRenderers[1], nullptr);
  EXPECT_EQ(solverA, nullptr);
  EXPECT_EQ(solverB, nullptr);
  EXPECT_TRUE(a->isAsleep) << "still held elsewhere, the emitter is stopped";
}

namespace {

// Every fluid collider authored under the level's collision parent names the
// mesh collider on its own object.
void ExpectEachBloodColliderNamesItsMeshCollider(engine::GameObject* parent) {
  // A failed ASSERT leaves only this helper. The calling test goes on, so a caller that needs the
  // parent has to check it itself.
  ASSERT_NE(parent, nullptr);
  const auto fluidColliders = parent->GetComponentsInChildren<engine::FluidCollider>(true);
  // An empty result would let the loop pass without having checked anything.
  ASSERT_FALSE(fluidColliders.empty());
  for (const engine::FluidCollider* fluidCollider : fluidColliders) {
    const auto* mesh = fluidCollider->GetComponent<engine::MeshCollider>();
    ASSERT_NE(mesh, nullptr) << fluidCollider->gameObject().name();
    EXPECT_EQ(fluidCollider->sourceCollider.get(), mesh) << fluidCollider->gameObject().name();
  }
}

}  // namespace

// Checks the colliders the level brings along first, then adds one correct and one incomplete
// object and restarts, because the level start is what links the two kinds of collider.
TEST_F(HubTest, AfterALevelStartBloodMeetsOnlyTheMeshCollidersItsFluidCollidersName) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->apartmentManager, nullptr);
  engine::GameObject* parent = hub->apartmentManager->obiCollisionParent.get();
  ASSERT_NE(parent, nullptr);
  const engine::FluidPhysicsCollision blood;
  engine::FluidRayHit hit;
  // The level's own fluid colliders are named at its start, so the room volume is not met.
  ExpectEachBloodColliderNamesItsMeshCollider(parent);
  // The ray starts at height 3 and goes 10 m straight down, and has to pass through the room
  // volume without a hit.
  EXPECT_FALSE(blood.Raycast({10, 3, 0}, engine::Vector3::down, 10, hit));

  // A floor mesh 2 m wide at height 0.5 (both faces), and a fluid collider with no mesh collider of its own.
  engine::GameObject* floor = engine::GameObject::Create("Blood_Floor");
  floor->transform().SetParent(&parent->transform(), false);
  auto mesh = std::make_shared<engine::CollisionMesh>();
  mesh->vertices = {{-1, 0.5f, -1}, {-1, 0.5f, 1}, {1, 0.5f, 1}, {1, 0.5f, -1}};
  // The first two triangles form the square and the last two repeat it with reversed corners, so
  // that it can be hit from above and from below.
  mesh->triangles = {0, 1, 2, 0, 2, 3, 2, 1, 0, 3, 2, 0};
  auto* meshCollider = floor->AddComponent<engine::MeshCollider>();
  meshCollider->SetSharedMesh(mesh);
  // No source is set here. The restart has to find the mesh collider on the same object.
  auto* named = floor->AddComponent<engine::FluidCollider>();
  engine::GameObject* bare = engine::GameObject::Create("Blood_Bare");
  bare->transform().SetParent(&parent->transform(), false);
  auto* unnamed = bare->AddComponent<engine::FluidCollider>();
  // A wrong link on purpose: the mesh collider sits on another object. The restart has to clear it
  // and not keep what it finds.
  unnamed->sourceCollider = meshCollider;

  hub->StartSelectedScene(SceneType::Apartment);
  runtime->RunFrame();
  EXPECT_EQ(named->sourceCollider.get(), meshCollider);
  EXPECT_EQ(unnamed->sourceCollider, nullptr) << "no mesh collider on its object";
  ASSERT_TRUE(blood.Raycast({0, 3, 0}, engine::Vector3::down, 10, hit));
  EXPECT_EQ(hit.collider, meshCollider);
  // At x = 10 the ray is far outside the floor, which reaches from -1 to 1, so only the room
  // volume could stop it.
  EXPECT_FALSE(blood.Raycast({10, 3, 0}, engine::Vector3::down, 10, hit)) << "the room volume lets blood through";
}

// The same rule holds for the office, whose collision parent is reached through its own manager.
TEST_F(HubTest, TheOfficeStartNamesTheMeshCollidersOfItsBloodColliders) {
  Manager* hub = BootIntoLevel(SceneType::Office);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->officeManager, nullptr);
  ExpectEachBloodColliderNamesItsMeshCollider(hub->officeManager->obiCollisionParent.get());
}

// In the apartment the wife's phone has to be the answer for the phone identity, whatever the
// order of the list. In other levels the order decides.
TEST_F(HubTest, PickUpsByIdentity) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->apartmentManager, nullptr);
  Obj_Properties_Class* wifePhone = hub->apartmentManager->objPhoneWife.get();
  ASSERT_NE(wifePhone, nullptr);
  // The player's phone, listed first among the pick-ups.
  engine::GameObject* own = engine::GameObject::Create("A_Phone_Player");
  auto* playerPhone = own->AddComponent<Obj_Properties_Class>();
  playerPhone->objectClass = Obj_Properties_Class::objectClassList::PickUp;
  playerPhone->baseDescription.objectID = ObjectID::Phone;
  // Put at the front, so that a plain search for the first match would return the wrong phone in
  // the apartment.
  hub->allPickUpObjectsList.insert(hub->allPickUpObjectsList.begin(), playerPhone);
  EXPECT_EQ(hub->GetPickUpObjectFromID(ObjectID::Phone), wifePhone);
  // The level does have windows, but they are not pick-ups, so the search ends with null.
  EXPECT_EQ(hub->GetPickUpObjectFromID(ObjectID::Window), nullptr);

  // Elsewhere the first pick-up with the identity.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  EXPECT_EQ(hub->GetPickUpObjectFromID(ObjectID::Phone), playerPhone);
  // The value was changed without a level change, so it is set back to the level that is really
  // loaded.
  ToolsScenes::activeSceneType = SceneType::Apartment;
}

// Both parameters have the same type, so swapped arguments would compile without complaint. This
// test fixes their order.
TEST(GunShotTest, TheShooterComesFirst) {
  // There is no fixture here, so the test creates the runtime its objects live in.
  engine::Runtime rt;
  engine::GameObject* shooter = engine::GameObject::Create("Cop");
  engine::GameObject* gun = engine::GameObject::Create("Gun");
  const Manager::GunShot shot(&shooter->transform(), &gun->transform());
  EXPECT_EQ(shot.shooter.get(), &shooter->transform());
  EXPECT_EQ(shot.weapon.get(), &gun->transform());
}

namespace {

// The apartment's hallway tutorial on a clock of the given frame rate.
class LowFrameRateTest : public HubTest {
 protected:
  // Builds a new runtime with the requested step, starts the apartment and puts the player into
  // the tutorial. All of this must come before the first check, and null is returned when a part
  // is missing.
  Manager* Hallway(float framesPerSecond) {
    // The old runtime goes first. A plain assignment would build the new one while the old one
    // still existed.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeConfig{.contentDir = hubtest::ContentDir(), .fixedStep = 1.0f / framesPerSecond});
    Manager* hub = BootIntoLevel(SceneType::Apartment);
    if (!hub || !hub->storyPlayer || !hub->guiPopUpsManager) return nullptr;
    // Fresh preferences, so that a notice recorded earlier cannot suppress this one. The hub's own
    // flag is reset below for the same reason.
    Manager::currentGamePrefs = std::make_shared<GamePrefs>();
    Manager::currentGamePrefs->qualityLevel = 0;
    hub->HasShownLowFrameRatePopUp = false;
    hub->storyPlayer->inTutorialMode = true;
    StartPlay(*hub);
    return hub;
  }
  void TearDown() override {
    // The preferences are static and would otherwise carry over into the next test.
    Manager::currentGamePrefs = nullptr;
    HubTest::TearDown();
  }
  // Frames until the notice shows (at most `limit`); -1 when never.
  int FramesUntilNotice(Manager& hub, int limit) {
    // One frame and one check per turn, so the returned number times the step length is the time
    // the notice took.
    for (int i = 1; i <= limit; ++i) {
      runtime->RunFrame();
      hub.LowFrameratePopupCheck();
      if (hub.guiPopUpsManager->IsPopupsOpen<PopUp_LowFramerate>()) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(LowFrameRateTest, AboutFiveSecondsAtTenFramesASecondShowTheNoticeOnce) {
  Manager* hub = Hallway(10.0f);
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->IsInHallway());
  // 200 frames at 0.1 s each allow 20 s, more than twice the longest time accepted below.
  const int frames = FramesUntilNotice(*hub, 200);
  ASSERT_GT(frames, 0);
  // The smoothing takes a couple of seconds to fall below 12 per second, then 5 s count.
  EXPECT_GT(frames * 0.1f, 5.0f);
  EXPECT_LT(frames * 0.1f, 9.0f);
  // The notice is remembered twice, in the preferences and in the hub.
  EXPECT_TRUE(Manager::currentGamePrefs->hasShownLowFpsPopup);
  EXPECT_TRUE(hub->HasShownLowFrameRatePopUp);
  // The scene's notice, labelled in the chosen language; Continue closes it.
  PopUp_LowFramerate* notice = hub->guiPopUpsManager->GetPopUp<PopUp_LowFramerate>();
  ASSERT_NE(notice, nullptr);
  // All four parts are confirmed before the lines below use them.
  ASSERT_TRUE(notice->TitleText && notice->ContextText && notice->ButtonAText && notice->ButtonA);
  EXPECT_EQ(notice->TitleText->text(), "Low frame rate detected");
  EXPECT_EQ(notice->ContextText->text(),
            "The game is running slowly on this device. Lowering the quality in the settings may help.");
  EXPECT_EQ(notice->ButtonAText->text(), "Continue");
  notice->ButtonA->onClick.Invoke();
  EXPECT_FALSE(hub->guiPopUpsManager->IsPopupsOpen());
  // Once shown, the check stands down.
  runtime->RunFrame();
  hub->LowFrameratePopupCheck();
  // The player is still in the hallway at ten frames a second. Both values at zero show that the
  // check no longer measures, and not merely that it hides the notice.
  EXPECT_EQ(hub->currentLowFrameRateDuration, 0.0f);
  EXPECT_EQ(hub->fps, 0.0f);
}

TEST_F(LowFrameRateTest, ThirtyFramesASecondOrLeavingTheHallwayShowNothing) {
  Manager* hub = Hallway(30.0f);
  ASSERT_NE(hub, nullptr);
  // 300 frames at 30 a second are 10 s, longer than the slow case needs, but the rate stays well
  // above the limit of 12.
  EXPECT_EQ(FramesUntilNotice(*hub, 300), -1);
  TearDown();
  SetUp();
  hub = Hallway(10.0f);
  ASSERT_NE(hub, nullptr);
  // The rate is as low as in the test above, but without the tutorial the player does not count as
  // being in the hallway. Nothing may be shown and no slow time may add up.
  hub->storyPlayer->inTutorialMode = false;
  EXPECT_EQ(FramesUntilNotice(*hub, 200), -1);
  EXPECT_EQ(hub->currentLowFrameRateDuration, 0.0f);
}
