// The sound-effect component's per-frame step: the one-shot upkeep of both
// lists, the ambience room pass and the occlusion pass, over a world of 50
// playing sounds (half of them attached to objects, in rooms behind doors)
// and 1,000 stopped ones left in the world list. Goal: under 100 us a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Room = Manager::currentLocation;

// Describes the one bank in code. Its event loops, so a sound does not run out during the
// measurement, and the bus it plays on must be among the bank's buses.
engine::audio::BankManifest Manifest() {
  engine::audio::BankDefinition bank;
  bank.name = "Master";
  bank.master = true;
  bank.buses = {"bus:/", "bus:/Master", "bus:/Master/WorldSfx"};
  engine::audio::EventDefinition loop;
  loop.path = "event:/Bench/Loop";
  loop.lengthMs = 60000;
  loop.looping = true;
  loop.is3D = true;
  loop.bus = "bus:/Master/WorldSfx";
  loop.parameters = {{"roomOcclusion", 0.0f, 1.0f, 0.0f}, {"trackID", 0.0f, 999999999.0f, 0.0f}};
  bank.events.push_back(loop);
  engine::audio::BankManifest manifest;
  manifest.banks.push_back(bank);
  return manifest;
}

// Switches the object off before the caller adds a component, so the component serves as a holder
// of data and is not run as part of an active object.
engine::GameObject* Inactive(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);
  return object;
}

Obj_Properties_Class* Door(const std::string& name, Room ownRoom, Obj_Properties_Class::DoorState state) {
  auto* door = Inactive(name)->AddComponent<Obj_Properties_Class>();
  door->objectClass = Obj_Properties_Class::objectClassList::Door;
  door->doorProperties.location = ownRoom;
  door->doorProperties.doorState = state;
  return door;
}

// Makes a room's floor area, which ties a position to a location. The object is activated last,
// once its layer, collider and location are in place.
void MakeRoom(Room location, const engine::Vector3& center) {
  engine::GameObject* object = engine::GameObject::Create("Hotspot");
  object->SetActive(false);
  object->SetLayer(12);
  // The 0.2 m slab is centred at -0.5, so its top lies 0.4 m below the sounds, which are placed at
  // y = 0.
  object->transform().SetPosition(center + engine::Vector3(0, -0.5f, 0));
  object->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
  object->AddComponent<Hotspot_Properties>()->hotspot->location = location;
  object->SetActive(true);
}

}  // namespace

static void BM_SoundEffectsFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  ToolsScenes::activeSceneType = SceneType::Apartment;
  auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
  auto& audio = runtime->GetService<engine::audio::AudioSystem>();
  audio.SetManifest(Manifest());
  // Start-up takes several updates, so the system is pumped until it is ready. The limit of 20
  // keeps a failed start from hanging the benchmark, and the zero step lets no playing time pass.
  for (int i = 0; i < 20 && !audio.isInitialized(); ++i) audio.Update(0.0f);
  audio.LoadBank("Master");
  // The bank also loads over several updates, and its event has to be available before instances
  // are created below.
  for (int i = 0; i < 20 && audio.AnyBankLoading(); ++i) audio.Update(0.0f);

  engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
  hubObject->SetTag("PlayerInputReader");
  Manager* hub = hubObject->AddComponent<Manager>();
  SFX_Interactions* sfx = hubObject->AddComponent<SFX_Interactions>();
  hub->sfxInteractions = sfx;
  using DoorState = Obj_Properties_Class::DoorState;
  auto* apartment = Inactive("Apartment")->AddComponent<Apartment_Manager>();
  apartment->doorBathroom = Door("Door_Bathroom", Room::Bathroom, DoorState::Closed);
  // The one open door among closed ones, so the rooms do not all present the same case to the
  // occlusion pass.
  apartment->doorBedroom = Door("Door_Bedroom", Room::Bedroom, DoorState::Open);
  apartment->doorCloset = Door("Door_Closet", Room::Closet, DoorState::Closed);
  apartment->doorFront = Door("Door_Front", Room::Kitchen, DoorState::Closed);
  hub->apartmentManager = apartment;
  hub->objElevatorDoor = Door("Door_Elevator", Room::Elevator, DoorState::Closed);
  auto* player = Inactive("ACTOR_PLAYER")->AddComponent<Player_Properties>();
  player->currentHotspot = std::make_shared<Hotspot>();
  // Puts the player in the kitchen, so sounds there share the player's room and the others lie in
  // different rooms.
  player->currentHotspot->location = Room::Kitchen;
  hub->actorPlayerProperties = player;
  hub->worldInteractions = Inactive("World")->AddComponent<World_Interactions>();
  hub->timelineManager = Inactive("Timeline")->AddComponent<Timeline_Manager>();
  hub->storyWorld = Inactive("Story")->AddComponent<Story_World>();
  // Lives on the stack while the story component holds its address, so it must outlast the
  // runtime's objects.
  ActorContent worldContent(Manager::Actors::World, "Story_World.graphml");
  worldContent.isActive = true;
  hub->storyWorld->currentActorContent = &worldContent;

  const Room rooms[] = {Room::Kitchen, Room::Bedroom, Room::Bathroom, Room::Outside, Room::Elevator};
  // Rooms are 10 m wide and 20 m apart, so they never overlap: the second covers x from 15 to 25.
  for (int i = 0; i < 5; ++i) MakeRoom(rooms[i], {20.0f * static_cast<float>(i), 0, 0});
  for (int i = 0; i < 1000; ++i) {
    // These instances are created but not started, which fills the world list with entries the
    // upkeep has to go through.
    auto stopped = ToolsAudio::CreateAudioEventInstance("event:/Bench/Loop", hub->worldAudioEventInstances,
                                                        AudioObjecType::SfxWorld);
    stopped->position = {1, 0, 1};
  }
  for (int i = 0; i < 50; ++i) {
    // The remainder picks the room: sound 7 lands at x = 41, in the third one. Odd numbers are
    // attached to an object and even ones are free, which gives each room five of both kinds.
    const engine::Vector3 at(20.0f * static_cast<float>(i % 5) + 1.0f, 0, 1);
    if (i % 2) {
      engine::GameObject* parent = engine::GameObject::Create("Source_" + std::to_string(i));
      parent->transform().SetPosition(at);
      sfx->PlayObjectWorldEventInstance("event:/Bench/Loop", TrackID::None, parent);
    } else {
      sfx->PlayOneShotWorldEventInstance(std::string_view("event:/Bench/Loop"), at, false, AudioObjecType::SfxWorld);
    }
  }
  // Advances the audio system once between starting the sounds and timing them.
  audio.Update(0.05f);
  // The audio system itself is not updated here, so the sounds do not move on and each pass meets
  // the same load.
  for (auto _ : state) sfx->Update();
  benchmark::DoNotOptimize(hub->worldAudioEventInstances.size());
  // Had the upkeep ended a sound, the time would cover less than the intended 50, so the result is
  // rejected.
  if (sfx->worldSingleAudioInstancesEventList.size() != 50) state.SkipWithError("a playing sound was ended");
  // Destroys the runtime before the function returns, because locals go in reverse order and
  // worldContent would otherwise disappear while the story component still points at it.
  runtime.reset();
  // The scene type is static and would carry over into whatever runs next in this process.
  ToolsScenes::activeSceneType = SceneType::None;
}
BENCHMARK(BM_SoundEffectsFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
