// Each level's objects find their own sounds in the shipped sound bank.
#include <string>
#include <vector>

#include "HubFixture.h"
#include "audio/AudioObject.h"
#include "engine/audio/AudioSystem.h"
#include "world/Obj_Properties_Class.h"

using hubtest::HubTest;

namespace {

// The event path of an object that plays its own sound; empty for one that does not.
std::string OwnSoundOf(const Obj_Properties_Class& object) {
  using C = Obj_Properties_Class::objectClassList;
  using U = Obj_Properties_Class::usableTypeList;
  switch (object.objectClass) {
    case C::Door: return object.doorProperties.audioObjectEventPath;
    case C::PickUp: return object.pickUpProperties.audioObjectEventPath;
    case C::Container:
      return object.containerProperties.isOpenable ? object.containerProperties.audioObjectEventPath : "";
    case C::Static:
      if (object.usableType == U::Switch) return object.switchProperties.audioObjectEventPath;
      if (object.usableType == U::Audio) return object.audioProperties.audioObjectEventPath;
      return "";
    default: return "";
  }
}

}  // namespace

TEST_F(HubTest, EverySoundingObjectOfEachLevelHasItsEventInTheBank) {
  for (SceneType level : {SceneType::Apartment, SceneType::ApartmentAlone, SceneType::Office}) {
    SCOPED_TRACE(static_cast<int>(level));
    Manager* hub = BootIntoLevel(level);
    ASSERT_NE(hub, nullptr);
    auto& audio = runtime->GetService<engine::audio::AudioSystem>();
    int sounding = 0;
    for (const auto& object : hub->allObjectsList) {
      if (!object) continue;
      const std::string path = OwnSoundOf(*object);
      if (path.empty()) continue;
      ++sounding;
      engine::audio::EventDescription event;
      EXPECT_EQ(audio.GetEvent(path, &event), engine::audio::Result::Ok) << object->gameObject().name();
      std::string spelled;
      event.getPath(&spelled);
      EXPECT_EQ(spelled, path) << "the sound is stopped by an exact compare of its path";
    }
    EXPECT_GT(sounding, 0);
    for (const auto& sound : hub->worldAudioEventInstances)
      EXPECT_TRUE(sound && sound->eventInstance.isValid()) << "a world sound of the level has no event";
    TearDown();
    SetUp();
  }
}
