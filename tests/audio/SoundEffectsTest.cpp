// The sound-effect component: what each of its presets plays, and its
// per-frame upkeep of the one-shots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SoundWorldFixture.h"
#include "actions/Player_Interactions.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"

namespace soundtest {
namespace {

// Plays sounds through the presets of the sound-effect component and checks three places that must
// agree: the returned record, the hub list it joined and the component's own one-shot entry. SetUp
// adds an actor in the middle of an action and a cup to serve as parent, on top of the world the
// base fixture prepares. The first test goes through the presets as a table. The later ones change
// the actor's action, stop sounds, run frames or change the time scale, and then look at which
// entries and values remain.
class SoundEffectsTest : public SoundWorldTest {
 protected:
  void SetUp() override {
    SoundWorldTest::SetUp();
    engine::GameObject* actorObject = engine::GameObject::Create("ACTOR_WIFE");
    actor = actorObject->AddComponent<Player_Interactions>();
    // The tests hand this same action to the presets and later switch the actor to Idle, to see
    // whether a sound depends on it.
    actor->activeActionInteraction.activePlayerAction = PlayerActions::GenericAction;
    parent = engine::GameObject::Create("Cup");
    parent->transform().SetPosition({3, 0, 4});
    // Comes last to drop whatever creating these objects logged, so that a test's check for errors
    // sees only its own.
    log.Clear();
  }
  // Matches by shared pointer, so two sounds of the same event are told apart. The result points
  // into the component's list: look it up again after a frame, because upkeep may have removed
  // entries.
  const SingleAudioInstance* EntryOf(const std::shared_ptr<AudioObject>& sound) const {
    for (const auto& entry : sfx->worldSingleAudioInstancesEventList)
      if (entry.audioInstance == sound) return &entry;
    return nullptr;
  }
  static bool In(const ToolsAudio::AudioObjectList& list, const std::shared_ptr<AudioObject>& sound) {
    return std::find(list.begin(), list.end(), sound) != list.end();
  }

  Player_Interactions* actor = nullptr;
  engine::GameObject* parent = nullptr;
};

// The event's defaults (7, 3, 2) stand for "not written".
constexpr float kNoTrack = 7, kNoObjectType = 3, kNoActors = 2;

// Checks for each preset both what it writes and what it leaves alone. A parameter that still
// reads its default was not written, so a preset that starts writing an extra value fails as well.
TEST_F(SoundEffectsTest, EachPresetFixesPathListKindWrittenValuesPlacementAndActor) {
  using T = AudioObjecType;
  const engine::Vector3 at(1, 0, 2);
  engine::Transform* who = &actor->transform();
  const PlayerActions state = PlayerActions::GenericAction;
  const OneShotEvent gun = OneShotEvent::GunFire;
  // One preset call and its expected outcome. The call is wrapped in a function so that it runs
  // inside the loop, under its own trace, and not while the table is being built. A row is either
  // attached to the parent or has a position; interface rows have neither.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<AudioObject>()> play;
    const char* path;
    bool interface;
    T kind;
    float track, objectType, actors;
    bool attached;
    engine::Vector3 position;
    bool actorRecorded, noRoomOcclusion;
  };
  const float walk = static_cast<float>(TrackID::DoorOpen);
  const float flushed = static_cast<float>(ObjectType::Flushed);
  // The expected numbers differ from the defaults wherever a write matters. In "name, actor value"
  // the Actors parameter must read 3 for the cop, where an unwritten one reads 2, while trackID
  // stays at 7 and ObjectType at 3.
  const std::vector<Case> cases = {
      {"interface", [&] { return sfx->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::DoorOpen); },
       ToolsAudio::eventCursor, true, T::InventoryWorld, walk, kNoObjectType, kNoActors, false, {}, false, false},
      {"object, track", [&] { return sfx->PlayObjectWorldEventInstance(kGunFire, TrackID::DoorOpen, parent); },
       kGunFire, false, T::SfxWorld, walk, kNoObjectType, kNoActors, true, {}, false, false},
      {"object, track, actor", [&] { return sfx->PlayObjectWorldEventInstance(kGunFire, TrackID::DoorOpen, parent, who, state); },
       kGunFire, false, T::SfxWorld, walk, kNoObjectType, kNoActors, true, {}, true, false},
      {"object", [&] { return sfx->PlayObjectWorldEventInstance(kGunFire, parent); },
       kGunFire, false, T::SfxWorld, kNoTrack, kNoObjectType, kNoActors, true, {}, false, false},
      {"object, track, type", [&] { return sfx->PlayObjectWorldEventInstance(kGunFire, TrackID::DoorOpen, ObjectType::Flushed, parent); },
       kGunFire, false, T::SfxWorld, walk, flushed, kNoActors, true, {}, false, false},
      {"object at, track, type", [&] { return sfx->PlayObjectWorldEventInstance(kGunFire, TrackID::DoorOpen, ObjectType::Flushed, at); },
       kGunFire, false, T::SfxWorld, walk, flushed, kNoActors, false, at, false, false},
      {"one-shot, unoccluded", [&] { return sfx->PlayOneShotWorldEventInstance(gun, parent, true); },
       kGunFire, false, T::SfxWorld, kNoTrack, kNoObjectType, kNoActors, true, {}, false, true},
      {"reaction", [&] { return sfx->PlayOneShotReactionEventInstance(gun, TrackID::DoorOpen, parent, T::ActorLine); },
       kGunFire, false, T::ActorLine, walk, kNoObjectType, kNoActors, true, {}, false, false},
      {"one-shot at, unoccluded", [&] { return sfx->PlayOneShotWorldEventInstance(gun, at, true, T::Footsteps); },
       kGunFire, false, T::Footsteps, kNoTrack, kNoObjectType, kNoActors, false, at, false, true},
      {"one-shot at", [&] { return sfx->PlayOneShotWorldEventInstance(gun, at, T::Ambience); },
       kGunFire, false, T::Ambience, kNoTrack, kNoObjectType, kNoActors, false, at, false, false},
      {"path at", [&] { return sfx->PlayOneShotWorldEventInstance(std::string_view(kGunFire), at, true, T::Ambience); },
       kGunFire, false, T::Ambience, kNoTrack, kNoObjectType, kNoActors, false, at, false, true},
      {"name, actor value", [&] { return sfx->PlayOneShotWorldEventInstance("GunFire", Manager::Actors::Cop, parent, T::ActorLine); },
       kGunFire, false, T::ActorLine, kNoTrack, kNoObjectType, 3, true, {}, false, false},
      {"one-shot, kind", [&] { return sfx->PlayOneShotWorldEventInstance(gun, parent, T::SfxWorld); },
       kGunFire, false, T::SfxWorld, kNoTrack, kNoObjectType, kNoActors, true, {}, false, false},
      {"one-shot at, actor", [&] { return sfx->PlayOneShotWorldEventInstance(gun, at, who, state, T::SfxWorld); },
       kGunFire, false, T::SfxWorld, kNoTrack, kNoObjectType, kNoActors, false, at, true, false},
      {"name at, actor", [&] { return sfx->PlayOneShotWorldEventInstance(std::string_view("GunFire"), at, who, state, T::SfxWorld); },
       kGunFire, false, T::SfxWorld, kNoTrack, kNoObjectType, kNoActors, false, at, true, false},
  };
  // Keeps the table from losing a row unnoticed; raise the number when a preset is added.
  ASSERT_EQ(cases.size(), 15u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<AudioObject> sound = c.play();
    // The lines below dereference the record and read its instance, so a failed creation must end
    // the test here.
    ASSERT_TRUE(sound && sound->eventInstance.isValid());
    EXPECT_EQ(sound->eventPath, c.path);
    // The two checks together demand exactly one home: interface sounds go to the music list, all
    // others to the world list, never to both.
    EXPECT_EQ(In(hub->musicWorldAudioEventInstances, sound), c.interface);
    EXPECT_EQ(In(hub->worldAudioEventInstances, sound), !c.interface);
    EXPECT_EQ(sound->audioType, c.kind);
    EXPECT_EQ(testsupport::Parameter(*sound, "trackID"), c.track);
    // Only the gunshot rows have their ObjectType and Actors read; the cursor row is left out.
    // Wrapping the constant in a std::string compares the text rather than two pointers.
    if (c.path == std::string(kGunFire)) {
      EXPECT_EQ(testsupport::Parameter(*sound, "ObjectType"), c.objectType);
      EXPECT_EQ(testsupport::Parameter(*sound, "Actors"), c.actors);
    }
    EXPECT_EQ(sound->parentGameObject.get(), c.attached ? parent : nullptr);
    // For an attached sound the expected position is zero, because the record leaves the field
    // alone and follows its parent instead.
    EXPECT_EQ(sound->position, c.position);
    EXPECT_EQ(sound->noRoomOcclusion, c.noRoomOcclusion);
    const SingleAudioInstance* entry = EntryOf(sound);
    ASSERT_TRUE(entry) << "every preset's sound gets its one-shot entry";
    // The actor is recorded only by presets that are given its transform and action. Elsewhere the
    // entry's actor must be null.
    EXPECT_EQ(entry->parentActorInteractions.get(), c.actorRecorded ? actor : nullptr);
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A zero vector counts as no position. The same overload at (1, 0, 2) records the actor, as the
// "one-shot at, actor" row shows, but here the actor passed in is dropped.
TEST_F(SoundEffectsTest, AZeroPositionWithoutParentIsA2DSoundWithoutItsActor) {
  auto sound = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, engine::Vector3(), &actor->transform(),
                                                  PlayerActions::GenericAction, AudioObjecType::SfxWorld);
  const SingleAudioInstance* entry = EntryOf(sound);
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->parentActorInteractions) << "the actor given is not recorded";
  EXPECT_FALSE(sound->parentGameObject);
  // The actor leaves the action that was passed to the preset. With no actor recorded, this must
  // not touch the sound.
  actor->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  runtime->RunFrames(1);
  EXPECT_TRUE(EntryOf(sound)) << "only its own end removes it";
}

TEST_F(SoundEffectsTest, TheNameActorReactionPlaysTheReactionsEvent) {
  // The name is matched with its capitals: "actorReaction" is sent to the reactions event, whereas
  // "ActorReaction" below is simply appended to the one-shot folder, where the bank has nothing.
  auto reaction = sfx->PlayOneShotWorldEventInstance("actorReaction", Manager::Actors::Wife, parent, AudioObjecType::ActorLine);
  EXPECT_EQ(reaction->eventPath, ToolsAudio::eventActorReactionsPath);
  {
    engine::LogCapture quiet;  // no such event in the bank
    auto other = sfx->PlayOneShotWorldEventInstance("ActorReaction", Manager::Actors::Wife, parent, AudioObjecType::ActorLine);
    // The failed call still returns a record, so the caller must look at the instance and not at
    // the pointer.
    EXPECT_FALSE(other->eventInstance.isValid());
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::Warning, "event for event:/Sfx/OneShot/ActorReaction!"));
  }
}

TEST_F(SoundEffectsTest, TheReactionPresetRecordsNoActorSoItRunsToItsEnd) {
  // The parent is the actor's own object, yet the entry does not treat it as a recorded actor.
  // Going Idle therefore does not cut the sound short.
  auto blood = sfx->PlayOneShotReactionEventInstance(OneShotEvent::GunFire, TrackID::None, &actor->gameObject(),
                                                     AudioObjecType::SfxWorld);
  actor->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  runtime->RunFrames(2);
  EXPECT_TRUE(EntryOf(blood));
  EXPECT_NE(blood->PlaybackState(), engine::audio::PlaybackState::Stopped);
}

TEST_F(SoundEffectsTest, AnInterfaceAndAWorldOneShotEndTogetherTwoWorldOnesTakeTwoFrames) {
  auto world1 = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, parent, AudioObjecType::SfxWorld);
  auto world2 = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, parent, AudioObjecType::SfxWorld);
  auto cursor = sfx->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorHoverItem);
  // Immediate stops make all three sounds finished before the next frame, so what is still listed
  // afterwards depends only on how much the upkeep removes per frame.
  for (const auto& sound : {world1, world2, cursor}) sound->eventInstance.stop(engine::audio::StopMode::Immediate);
  runtime->RunFrames(1);
  EXPECT_FALSE(EntryOf(world1));
  EXPECT_FALSE(In(hub->worldAudioEventInstances, world1));
  EXPECT_FALSE(EntryOf(cursor)) << "the interface one ends in the same frame";
  EXPECT_FALSE(In(hub->musicWorldAudioEventInstances, cursor));
  // World entries go one per frame in the order they were played, so the second gunshot waits. The
  // interface sound is handled separately and does not use up that turn.
  EXPECT_TRUE(EntryOf(world2)) << "one world one-shot a frame";
  runtime->RunFrames(1);
  EXPECT_FALSE(EntryOf(world2));
  EXPECT_TRUE(sfx->worldSingleAudioInstancesEventList.empty());
}

TEST_F(SoundEffectsTest, ALevelSetUpDropsTheEntriesWhoseSoundsLeftBothLists) {
  auto kept = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, parent, AudioObjecType::SfxWorld);
  auto cursor = sfx->PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorHoverItem);
  auto left = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, parent, AudioObjecType::SfxWorld);
  // Replaces the world list, so the third sound is now in neither hub list. The cursor sound is
  // unaffected because it lives in the music list.
  hub->worldAudioEventInstances = {kept};  // the rebuilt world list
  sfx->DropUnlistedSingleAudioInstances();
  EXPECT_TRUE(EntryOf(kept));
  EXPECT_TRUE(EntryOf(cursor));
  EXPECT_FALSE(EntryOf(left));
  // The test's own pointer keeps the record alive, which is why its instance can still be examined
  // after the entry has gone.
  EXPECT_FALSE(left->eventInstance.isValid()) << "stopped and released";
}

TEST_F(SoundEffectsTest, AtScaleFifteenEveryWorldSoundHasPitchFifteenAndAFreshOcclusion) {
  MakeRoom(Room::Bedroom, {0, 0, 0});
  PlayerIn(Room::Kitchen);
  // With the player in the kitchen, a closed bedroom door is what makes sounds in the bedroom
  // fully occluded, the 1.0 expected at the end.
  hub->apartmentManager->doorBedroom->doorProperties.doorState = DoorState::Closed;
  // Ambience does not take the time scale as its pitch when it starts, so a pitch of 15 on it can
  // only come from the later change of scale.
  auto ambience = sfx->PlayOneShotWorldEventInstance(kRain, {1, 0, 1}, false, AudioObjecType::Ambience);
  auto effect = sfx->PlayOneShotWorldEventInstance(OneShotEvent::GunFire, parent, AudioObjecType::SfxWorld);
  // The cup moves after its sound has started. The occlusion expected below belongs to the new
  // place (-2, 0, 0), not to (3, 0, 4) where it began.
  parent->transform().SetPosition({-2, 0, 0});
  Update();
  // Plants a value that is neither open nor closed. Reading 1.0 afterwards proves that the
  // occlusion was worked out again and not merely left over.
  for (const auto& sound : {ambience, effect}) sound->eventInstance.setParameterByName("roomOcclusion", 0.5f);
  // No frame runs between this call and the checks, so pitch and occlusion must be set within the
  // call itself.
  hub->worldInteractions->SetTimescale(World_Interactions::TimeScale::Fast);
  for (const auto& sound : {ambience, effect}) {
    EXPECT_EQ(testsupport::Pitch(*sound), 15.0f) << sound->eventPath;
    EXPECT_EQ(testsupport::Parameter(*sound, "roomOcclusion"), 1.0f) << sound->eventPath;
  }
}

}  // namespace
}  // namespace soundtest
