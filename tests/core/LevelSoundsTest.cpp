// Each level's objects find their own sounds in the shipped sound bank, with
// the parameters the game writes to them, and every placed sound source is
// heard from a room unless it is kept out of the room occlusion.
#include <string>
#include <vector>

#include "HubFixture.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "engine/audio/AudioSystem.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

using hubtest::HubTest;

namespace {

// The event path of an object that plays its own sound; empty for one that does not.
std::string OwnSoundOf(const Obj_Properties_Class& object) {
  using C = Obj_Properties_Class::objectClassList;
  using U = Obj_Properties_Class::usableTypeList;
  // The class decides first, and the usable type matters only for Static objects. A class without
  // a case here counts as silent, even if one of its property blocks holds a path.
  switch (object.objectClass) {
    case C::Door: return object.doorProperties.audioObjectEventPath;
    case C::PickUp: return object.pickUpProperties.audioObjectEventPath;
    case C::Container:
      // A container that cannot be opened is treated as silent whatever path its block holds, so
      // the tests skip it.
      return object.containerProperties.isOpenable ? object.containerProperties.audioObjectEventPath : "";
    case C::Static:
      if (object.usableType == U::Switch) return object.switchProperties.audioObjectEventPath;
      if (object.usableType == U::Audio) return object.audioProperties.audioObjectEventPath;
      return "";
    default: return "";
  }
}

// Phones keep their sound in their own block.
std::string SoundOf(const Obj_Properties_Class& object) {
  // The phone check has to come before the class switch: a Static phone would otherwise reach the
  // empty return in OwnSoundOf and drop out of both level tests unnoticed.
  if (object.usableType == Obj_Properties_Class::usableTypeList::Phone) return object.phoneVariables.audioObjectEventPath;
  return OwnSoundOf(object);
}

// Where the object's sound is heard from.
engine::Vector3 SourceOf(const Obj_Properties_Class& object) {
  switch (object.objectClass) {
    case Obj_Properties_Class::objectClassList::Container:
      // Without an audio parent the break leads to the object's own position below.
      if (object.containerProperties.audioParent) return object.containerProperties.audioParent->transform().position();
      break;
    default: break;
  }
  return object.transform().position();
}

// The search goes on past the first event with a matching path, so if two banks list the same
// path, the parameter may be in either. An unknown path gives false, just like a missing
// parameter.
bool HasParameter(const engine::audio::AudioSystem& audio, const std::string& path, const std::string& name) {
  for (const auto& bank : audio.manifest().banks)
    for (const auto& event : bank.events)
      if (event.path == path)
        for (const auto& parameter : event.parameters)
          if (parameter.name == name) return true;
  return false;
}

}  // namespace

TEST_F(HubTest, EverySoundingObjectOfEachLevelHasItsEventInTheBank) {
  for (SceneType level : {SceneType::Apartment, SceneType::ApartmentAlone, SceneType::Office}) {
    SCOPED_TRACE(static_cast<int>(level));
    Manager* hub = BootIntoLevel(level);
    ASSERT_NE(hub, nullptr);
    auto& audio = runtime->GetService<engine::audio::AudioSystem>();
    // Counts the objects that get past the two skips, so that a level whose objects all turn out
    // silent fails instead of passing with nothing checked.
    int sounding = 0;
    for (const auto& object : hub->allObjectsList) {
      if (!object) continue;
      const std::string path = SoundOf(*object);
      if (path.empty()) continue;
      ++sounding;
      for (const char* parameter : {"trackID", "ObjectType", "roomOcclusion"})
        EXPECT_TRUE(HasParameter(audio, path, parameter)) << path << " lacks " << parameter;
      engine::audio::EventDescription event;
      EXPECT_EQ(audio.GetEvent(path, &event), engine::audio::Result::Ok) << object->gameObject().name();
      // Finding the event is not enough: the path read back from its description must match the
      // object's path character for character, so a difference in letter case alone would fail
      // here.
      std::string spelled;
      event.getPath(&spelled);
      EXPECT_EQ(spelled, path) << "the sound is stopped by an exact compare of its path";
    }
    EXPECT_GT(sounding, 0);
    for (const auto& sound : hub->worldAudioEventInstances)
      EXPECT_TRUE(sound && sound->eventInstance.isValid()) << "a world sound of the level has no event";
    // The test framework runs these two only around the whole test, so they are called by hand to
    // give each level a fresh fixture. The last SetUp leaves one for the framework's own TearDown.
    // The hub and audio system are fetched again on each pass and must not be carried over.
    TearDown();
    SetUp();
  }
}

TEST_F(HubTest, EverySoundSourceOfEachLevelLiesInARoomOrIsKeptOutOfTheOcclusion) {
  for (SceneType level : {SceneType::Apartment, SceneType::ApartmentAlone, SceneType::Office}) {
    SCOPED_TRACE(static_cast<int>(level));
    Manager* hub = BootIntoLevel(level);
    ASSERT_NE(hub, nullptr);
    // A point is in a room when the hotspot selected for it has a location other than None.
    const auto inRoom = [](const engine::Vector3& at) {
      return ToolsObject::GetSelectedPosHotspot(at)->location != Manager::currentLocation::None;
    };
    EXPECT_FALSE(hub->worldAmbientAudioEventInstances.empty());
    for (const auto& emitter : hub->worldAmbientAudioEventInstances) {
      ASSERT_TRUE(emitter);
      EXPECT_TRUE(emitter->noRoomOcclusion || inRoom(emitter->transform().position())) << emitter->gameObject().name();
    }
    // Objects out of the world (in no one's hands yet) make no sound.
    using Parent = Obj_Properties_Class::PickUpParent;
    for (const auto& object : hub->allObjectsList) {
      if (!object || SoundOf(*object).empty()) continue;
      // The parent type is consulted only for pick-ups; objects of other classes are checked
      // wherever they stand.
      if (object->objectClass == Obj_Properties_Class::objectClassList::PickUp &&
          object->pickUpProperties.currentParentType == Parent::RemovedFromWorld)
        continue;
      EXPECT_TRUE(inRoom(SourceOf(*object))) << object->gameObject().name();
    }
    // The sounds the objects made when they were created.
    for (const auto& sound : hub->worldAudioEventInstances) {
      ASSERT_TRUE(sound);
      // A sound with a parent is judged by where the parent is now, and one without by its own
      // stored position.
      const engine::GameObject* parent = sound->parentGameObject.get();
      EXPECT_TRUE(sound->noRoomOcclusion || inRoom(parent ? parent->transform().position() : sound->position))
          << sound->eventPath;
    }
    TearDown();
    SetUp();
  }
}

TEST_F(HubTest, ALevelLoadDropsTheOneShotEntriesItsNewWorldListNoLongerHolds) {
  Manager* hub = BootIntoLevel(SceneType::Apartment);
  ASSERT_TRUE(hub && hub->sfxInteractions);
  SFX_Interactions& sfx = *hub->sfxInteractions;
  // Entries are matched by shared pointer, not by event path, so another instance of the same
  // event would not count as this one.
  const auto entered = [&sfx](const std::shared_ptr<AudioObject>& sound) {
    for (const auto& entry : sfx.worldSingleAudioInstancesEventList)
      if (entry.audioInstance == sound) return true;
    return false;
  };
  // The local shared pointer keeps the audio object alive after the lists let go of it, which lets
  // the last check look at its event instance.
  auto shot = sfx.PlayOneShotWorldEventInstance(OneShotEvent::GunFire, &hub->gameObject(), AudioObjecType::SfxWorld);
  auto cursor = sfx.PlaySingleAudioInventoryEventInstance(ToolsAudio::eventCursor, TrackID::CursorHoverItem);
  // Without this check the later "not entered" result would also hold for a shot that was never
  // listed.
  ASSERT_TRUE(entered(shot) && entered(cursor));
  // The same hub and sfx are used on both sides of the load, so they have to outlive the scene
  // change. The active scene is confirmed before the entries are looked at again.
  hub->StartSelectedScene(SceneType::Office);
  RunUntilLoaded(*hub);
  ASSERT_EQ(ToolsScenes::activeSceneType, SceneType::Office);
  EXPECT_FALSE(entered(shot)) << "its sound left with the apartment's world list";
  EXPECT_FALSE(shot->eventInstance.isValid());
}
