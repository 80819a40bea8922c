// One-shots: what a one-shot writes and records when it starts, and the
// upkeep that ends finished ones, one per call.
#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "actions/Player_Interactions.h"
#include "audio/SingleAudioInstance.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace soundtest {
namespace {

using engine::audio::PlaybackState;

// Fixture in which one entry list serves two object lists. Starting a one-shot adds an entry to
// oneShots and the sound to the object list given, and the upkeep is then told which object list
// to look after.
class OneShotTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    engine::GameObject* actorObject = engine::GameObject::Create("ACTOR_WIFE");
    actor = actorObject->AddComponent<Player_Interactions>();
    // GenericAction rather than Idle, since an entry that records no actor holds Idle: the two
    // outcomes stay distinguishable.
    actor->activeActionInteraction.activePlayerAction = PlayerActions::GenericAction;
    // Cleared last, because tests compare the whole error list and must see only their own errors.
    log.Clear();
  }
  // A reference, so a test can also assign through it and move the actor into another state.
  PlayerActions& ActorState() { return actor->activeActionInteraction.activePlayerAction; }

  // A one-shot into the world list; with an actor it belongs to the actor's current state.
  std::shared_ptr<AudioObject> Play(const char* path, engine::Vector3 position, bool withActor = false) {
    // The state is handed over in either case; withActor decides only whether the actor's
    // transform goes with it.
    return ToolsAudio::InternalPlaySingleAudioEventInstance(
        path, TrackID::None, ObjectType::None, Manager::Actors::None, nullptr,
        withActor ? &actor->transform() : nullptr, ActorState(), false, position, &oneShots, &world,
        AudioObjecType::SfxWorld);
  }
  // One upkeep of each list, as a frame of the game does, then the middleware's update.
  void Frame() {
    // Each call ends at most one finished entry of the list it is given, so a frame can end one
    // world sound and one music sound, but not two of the same list.
    ToolsAudio::ManageSingleAudioInstanceList(oneShots, world);
    ToolsAudio::ManageSingleAudioInstanceList(oneShots, music);
    Update();
  }
  // Compares the shared objects themselves, so two one-shots of the same event count as different
  // sounds.
  bool Listed(const std::shared_ptr<AudioObject>& sound) const {
    for (const auto& entry : oneShots)
      if (entry.audioInstance == sound) return true;
    return false;
  }

  Player_Interactions* actor = nullptr;
  ToolsAudio::SingleAudioInstanceList oneShots;
  ToolsAudio::AudioObjectList world;
  ToolsAudio::AudioObjectList music;
};

TEST_F(OneShotTest, ATrackObjectTypeAndActorAreWrittenOnlyWhenSet) {
  struct Case {
    const char* what;
    int track, objectType, actorValue;
    float trackWritten, objectTypeWritten, actorWritten;  // the event's defaults are 7, 3 and 2
  };
  // 999999999 and 999 mean no track and no object type, while for the actor it is 0. The third row
  // therefore writes 0 for track and object type. The expected written values all differ from the
  // defaults 7, 3 and 2, so a parameter left alone cannot pass for a written one.
  const std::vector<Case> cases = {
      {"all set", 1, 9, 4, 1.0f, 9.0f, 4.0f},
      {"none set", 999999999, 999, 0, 7.0f, 3.0f, 2.0f},
      {"the zero track and surface are values", 0, 0, 1, 0.0f, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto sound = ToolsAudio::InternalPlaySingleAudioEventInstance(
        kGunFire, c.track, c.objectType, c.actorValue, nullptr, nullptr, PlayerActions::Idle, false,
        engine::Vector3(1, 0, 0), &oneShots, &world, AudioObjecType::SfxWorld);
    // Stops the test here, as the next lines dereference the sound.
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(testsupport::Parameter(*sound, "trackID"), c.trackWritten);
    EXPECT_EQ(testsupport::Parameter(*sound, "ObjectType"), c.objectTypeWritten);
    EXPECT_EQ(testsupport::Parameter(*sound, "Actors"), c.actorWritten);
  }
  // The form with enumerations writes the same way.
  auto named = ToolsAudio::InternalPlaySingleAudioEventInstance(
      kGunFire, TrackID::DoorClose, ObjectType::Body, Manager::Actors::Cop, nullptr, nullptr, PlayerActions::Idle,
      false, engine::Vector3(1, 0, 0), &oneShots, &world, AudioObjecType::SfxWorld);
  // The enumerators arrive as their numbers: DoorClose as 1, Body as 7 and Cop as 3, none of them
  // the default of its own parameter.
  EXPECT_EQ(testsupport::Parameter(*named, "trackID"), 1.0f);
  EXPECT_EQ(testsupport::Parameter(*named, "ObjectType"), 7.0f);
  EXPECT_EQ(testsupport::Parameter(*named, "Actors"), 3.0f);
}

TEST_F(OneShotTest, APlacedOneShotRecordsItsActorAndOcclusionA2DOneNeither) {
  engine::GameObject* cup = engine::GameObject::Create("Cup");
  struct Case {
    const char* what;
    engine::Vector3 position;
    engine::GameObject* parent;
    bool recorded;
  };
  // The actor, its state and the occlusion flag are passed in every row; only position and parent
  // vary. A zero position without a parent makes the sound 2D, but with a parent it still counts
  // as placed.
  const std::vector<Case> cases = {
      {"at a position", {1, 0, 2}, nullptr, true},
      {"attached", {}, cup, true},
      {"neither: a 2D sound without actor", {}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each row, so that the size of one and entry 0 refer to this row's sound.
    oneShots.clear();
    world.clear();
    auto sound = ToolsAudio::InternalPlaySingleAudioEventInstance(
        kHover, TrackID::None, ObjectType::None, Manager::Actors::None, c.parent, &actor->transform(),
        PlayerActions::GenericAction, true, c.position, &oneShots, &world, AudioObjecType::SfxMenu);
    ASSERT_EQ(oneShots.size(), 1u);
    const SingleAudioInstance& entry = oneShots[0];
    EXPECT_EQ(entry.audioInstance, sound);
    EXPECT_EQ(entry.eventPath, kHover);
    EXPECT_EQ(world, ToolsAudio::AudioObjectList{sound});
    // The call receives a transform, but the entry keeps the Player_Interactions found on that
    // object, or null for the 2D sound.
    EXPECT_EQ(entry.parentActorInteractions.get(), c.recorded ? actor : nullptr);
    EXPECT_EQ(entry.triggerPlayerAction, c.recorded ? PlayerActions::GenericAction : PlayerActions::Idle);
    // The argument is true in every row, yet the 2D sound keeps the flag false.
    EXPECT_EQ(sound->noRoomOcclusion, c.recorded);
    // Even the 2D sound, whose actor is not recorded, has to be playing after the update.
    Update();
    EXPECT_EQ(sound->PlaybackState(), PlaybackState::Playing);
  }
}

TEST_F(OneShotTest, AOneShotWithoutAListOrWithoutAnEventIsListedNowhere) {
  // Both lists are required. The first call lacks the entry list, the second the object list; each
  // returns null and logs one error.
  EXPECT_EQ(ToolsAudio::InternalPlaySingleAudioEventInstance(kGunFire, TrackID::None, ObjectType::None,
                                                             Manager::Actors::None, nullptr, nullptr,
                                                             PlayerActions::Idle, false, engine::Vector3(1, 0, 0),
                                                             nullptr, &world, AudioObjecType::SfxWorld),
            nullptr);
  EXPECT_EQ(ToolsAudio::InternalPlaySingleAudioEventInstance(kGunFire, TrackID::None, ObjectType::None,
                                                             Manager::Actors::None, nullptr, nullptr,
                                                             PlayerActions::Idle, false, engine::Vector3(1, 0, 0),
                                                             &oneShots, nullptr, AudioObjecType::SfxWorld),
            nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"InternalPlayOneShotEventInstance() ERROR: Missing variables!",
                                                    "InternalPlayOneShotEventInstance() ERROR: Missing variables!"}));
  // The refusal leaves no instance behind in the middleware.
  EXPECT_EQ(audio->Instances().size(), 0u);

  // An unknown event is handled differently from a missing list: the caller gets an object, not
  // null, but its event instance is invalid. Code using the result has to check the instance as
  // well as the pointer.
  auto lost = Play("event:/Sfx/OneShot/Nothing", {1, 0, 0}, true);
  ASSERT_NE(lost, nullptr);
  EXPECT_FALSE(lost->eventInstance.isValid());
  EXPECT_TRUE(oneShots.empty()) << "a sound never made could never end";
  EXPECT_TRUE(world.empty());
}

TEST_F(OneShotTest, FinishedOneShotsEndOnePerCall) {
  // The order of starting is the order in the lists, and it decides which finished sound goes
  // first.
  auto first = Play(kFootsteps, {1, 0, 0});
  auto second = Play(kFootsteps, {2, 0, 0});
  auto running = Play(kRain, {3, 0, 0});
  Update(10);  // both footsteps are over
  ASSERT_EQ(first->PlaybackState(), PlaybackState::Stopped);
  ASSERT_EQ(second->PlaybackState(), PlaybackState::Stopped);

  // The handle is copied before the upkeep, so that its release can be checked once the entry has
  // gone.
  const engine::audio::EventInstance firstInstance = first->eventInstance;
  Frame();
  EXPECT_FALSE(Listed(first));
  EXPECT_TRUE(Listed(second));
  EXPECT_EQ(world, (ToolsAudio::AudioObjectList{second, running}));
  EXPECT_FALSE(firstInstance.isValid()) << "stopped and released";
  Frame();
  EXPECT_FALSE(Listed(second));
  EXPECT_EQ(world, ToolsAudio::AudioObjectList{running});
  Frame();
  EXPECT_TRUE(Listed(running)) << "a looping sound only ends when stopped";
  // Stopping is only half of it: the following upkeep takes the sound out of both lists.
  ToolsAudio::StopAudioEvent(*running, false);
  Frame();
  EXPECT_TRUE(oneShots.empty());
  EXPECT_TRUE(world.empty());
  Frame();  // nothing left: nothing happens
}

TEST_F(OneShotTest, AnActorsSoundEndsWhenTheActorLeavesItsStateUnlessPaused) {
  struct Case {
    const char* what;
    PlayerActions next;  // the actor's state once the sound plays
    bool paused;
    bool ends;
  };
  // The entry's recorded action is compared with the actor's current one. In the second row both
  // are GenericAction, so a new action of the same kind cannot be told from the old and the sound
  // plays on. In the third row the pause outweighs the change of state.
  const std::vector<Case> cases = {
      {"another state", PlayerActions::Idle, false, true},
      {"a new action of the same state", PlayerActions::GenericAction, false, false},
      {"paused while the actor moved on", PlayerActions::Idle, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second row leaves its sound listed; without clearing, it would still be there in the
    // third.
    oneShots.clear();
    world.clear();
    // Set before the start, because the entry records the state at that moment and the first row
    // leaves the actor in Idle.
    ActorState() = PlayerActions::GenericAction;
    // The looping rain does not finish by itself, so only the actor's change of state can end it.
    auto sound = Play(kRain, {1, 0, 0}, true);
    Update();
    if (c.paused) sound->eventInstance.setPaused(true);
    ActorState() = c.next;
    Frame();
    EXPECT_EQ(Listed(sound), !c.ends);
    EXPECT_EQ(sound->eventInstance.isValid(), !c.ends);
  }
}

TEST_F(OneShotTest, AnEntryOfTheOtherListIsLeftToItsOwnUpkeep) {
  // Started first and with the music list, so this entry stands ahead of the footstep in the
  // shared entry list.
  auto tune = ToolsAudio::InternalPlaySingleAudioEventInstance(
      kHover, TrackID::None, ObjectType::None, Manager::Actors::None, nullptr, nullptr, PlayerActions::Idle, false,
      engine::Vector3(), &oneShots, &music, AudioObjecType::InventoryWorld);
  auto step = Play(kFootsteps, {1, 0, 0});
  Update(20);
  // Called directly instead of through Frame, to see the effect of each object list separately.
  // Both sounds are finished, so only the list they belong to keeps the first entry from being
  // ended here.
  ToolsAudio::ManageSingleAudioInstanceList(oneShots, world);
  EXPECT_TRUE(Listed(tune)) << "skipped: not a world sound";
  EXPECT_FALSE(Listed(step)) << "the first finished world entry, behind the interface one";
  ToolsAudio::ManageSingleAudioInstanceList(oneShots, music);
  EXPECT_TRUE(oneShots.empty());
  EXPECT_TRUE(music.empty());
}

}  // namespace
}  // namespace soundtest
