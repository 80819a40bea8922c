// The small components beside objects: set-up checks of the markers, the
// sounds of an object's animation events, the rocking boat and the ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/SFX_Interactions.h"
#include "camera/Camera_Controller.h"
#include "core/GameComponents.h"
#include "core/Manager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/BankManifest.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "world/BobbingBoat.h"
#include "world/Ceiling_Manager.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_CollisionPointer.h"
#include "world/Obj_Hotspot.h"
#include "world/Obj_Mesh.h"
#include "world/Obj_Properties_Class.h"
#include "world/Trigger_Properties.h"
#include "world/quadPlay.h"

namespace {

// A bank list with a single event, so the sound test needs no real content and any instance it
// finds must come from this one path.
constexpr const char* kOneShotBank = R"({"banks": [{"name": "Master", "master": true, "buses": ["bus:/"],
  "events": [{"path": "event:/Sfx/OneShot/ToiletFlush", "lengthMs": 4000, "is3D": true}]}]})";

// Holds a hub with nothing but its sound component, which is enough for small components that only
// look for the hub. The runtime is a member and so already exists when SetUp creates the first
// objects. The log is declared after it and does not capture the runtime's own start.
class ObjectMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    engine::LogCapture quiet;  // a bare hub misses the scene's objects
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
    hub->sfxInteractions = hubObject->AddComponent<SFX_Interactions>();
    log.Clear();
  }

  // An object whose component is added while it is inactive, so that the
  // test fills its links before it wakes.
  template <class T>
  T* Asleep(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  // The event paths of the sounds that follow the object.
  std::vector<std::string> PlayingOn(const engine::GameObject* object) {
    // Goes through all sound instances and keeps those attached to the object. The audio system
    // identifies an attached object by its address as an integer, hence the cast. An object
    // without sounds gives an empty list.
    std::vector<std::string> paths;
    auto& audio = runtime.GetService<engine::audio::AudioSystem>();
    for (const auto& instance : audio.Instances()) {
      if (audio.GetAttachedObject(instance) != reinterpret_cast<std::uintptr_t>(object)) continue;
      engine::audio::EventDescription description;
      std::string path;
      instance.getDescription(&description);
      description.getPath(&path);
      paths.push_back(path);
    }
    return paths;
  }

  engine::Runtime runtime{{.contentDir = GAME_CONTENT_DIR}};
  engine::LogCapture log;
  Manager* hub = nullptr;
};

// Looks each component up by its text name, adds it to a fresh object and checks the type that
// comes out. The last lines also set a field by name.
TEST_F(ObjectMarkers, ContentNamesEachMarkerByItsOwnName) {
  auto& registry = engine::ComponentRegistry::Instance();
  struct Case {
    const char* name;
    // The registry hands back the base type, so each row brings its own cast. The lambdas capture
    // nothing and therefore convert to a plain function pointer.
    bool (*isIt)(engine::Component*);
  };
  const std::vector<Case> cases = {
      {"Obj_Mesh", [](engine::Component* c) { return dynamic_cast<Obj_Mesh*>(c) != nullptr; }},
      {"Trigger_Properties", [](engine::Component* c) { return dynamic_cast<Trigger_Properties*>(c) != nullptr; }},
      {"quadPlay", [](engine::Component* c) { return dynamic_cast<quadPlay*>(c) != nullptr; }},
      {"Obj_Hotspot", [](engine::Component* c) { return dynamic_cast<Obj_Hotspot*>(c) != nullptr; }},
      {"BobbingBoat", [](engine::Component* c) { return dynamic_cast<BobbingBoat*>(c) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::ComponentType* type = registry.Find(c.name);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(c.isIt(type->AddTo(*engine::GameObject::Create(std::string(c.name) + "_Object"))));
  }
  engine::Component* hotspot = registry.Find("Obj_Hotspot")->AddTo(*engine::GameObject::Create("Hotspot_Sink"));
  // The value is passed as a quoted literal. The inner quotes belong to its notation and must not
  // show up in the field.
  EXPECT_TRUE(registry.SetField(*hotspot, "actionDescription", "\"Wash hands\""));
  EXPECT_EQ(dynamic_cast<Obj_Hotspot*>(hotspot)->actionDescription, "Wash hands");
}

// The first half wakes three components without their links and expects one message from each; the
// second half wakes linked ones and expects silence.
TEST_F(ObjectMarkers, MissingLinksAreReportedWithTheObjectsNameAtCreation) {
  Asleep<Obj_Anim_Interactions>("Drawer_Animator")->gameObject().SetActive(true);
  Asleep<Obj_CollisionPointer>("Drawer_Handle")->gameObject().SetActive(true);
  Obj_CameraDisplay* unbound = Asleep<Obj_CameraDisplay>("Poster");
  unbound->gameObject().SetActive(true);
  // Whole lists are compared, so an extra message fails the test as well, and the entries follow
  // the order of waking. The two missing parents are logged as Info, the missing camera below as
  // an error.
  EXPECT_EQ(log.Messages(engine::LogLevel::Info),
            (std::vector<std::string>{"Obj_Anim_Interactions Drawer_Animator does not have a objProperties parent!",
                                      "Obj_CollisionPasser for Drawer_Handle doesn't have a parentObjProperties assigned!"}));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "CameraDisplay ERROR - Object has a CameraDisplay script, but no activeDisplayCamera is "
                              "assigned!"}));
  EXPECT_EQ(unbound->manager.get(), hub);
  // The missing camera does not keep the display from registering with the hub, so code that walks
  // this list has to expect entries without one.
  ASSERT_EQ(hub->onAwakeCameraDisplayDependentObjectList.size(), 1u) << "registered all the same";

  // Linked and bound, they say nothing.
  log.Clear();
  // This object is never woken. The components only need the link to be set.
  auto* object = Asleep<Obj_Properties_Class>("Drawer");
  auto* animator = Asleep<Obj_Anim_Interactions>("Drawer_Animator_Linked");
  animator->parentObjProperties = object;
  auto* handle = Asleep<Obj_CollisionPointer>("Drawer_Handle_Linked");
  handle->parentObjProperties = object;
  auto* bound = Asleep<Obj_CameraDisplay>("Poster_Bound");
  bound->activeDisplayCamera = Camera_Controller::CameraType::FirstPerson;
  // The list names its element type because the three pointers have different types, from which no
  // common one could be deduced.
  for (engine::Component* c : std::vector<engine::Component*>{animator, handle, bound}) c->gameObject().SetActive(true);
  // Looks at entries of every level, so a linked component may not log even an Info line.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(animator->manager.get(), hub);
  EXPECT_EQ(handle->manager.get(), hub);
}

// Runs one known and one unknown sound name through the animation event's handler. The known one
// goes through the event dispatch as a clip would send it, the unknown one through a direct call.
TEST_F(ObjectMarkers, AnAnimationEventPlaysTheNamedOneShotOnTheObject) {
  auto& audio = runtime.GetService<engine::audio::AudioSystem>();
  engine::audio::BankManifest manifest;
  ASSERT_TRUE(engine::audio::ParseBankManifest(kOneShotBank, "test", &manifest));
  audio.SetManifest(manifest);
  // The audio system needs some frames to start. The limit of 20 lets a system that never gets
  // ready fail at the bank check below and not hang the test.
  for (int i = 0; i < 20 && !audio.isInitialized(); ++i) runtime.RunFrame();
  audio.LoadBank("Master");
  // Loading a bank also takes frames, and the check that follows relies on them.
  runtime.RunFrames(5);
  ASSERT_TRUE(audio.HaveAllBanksLoaded());

  auto* toilet = Asleep<Obj_Properties_Class>("Toilet");
  auto* events = Asleep<Obj_Anim_Interactions>("Toilet_Animator");
  events->parentObjProperties = toilet;
  events->gameObject().SetActive(true);
  log.Clear();

  engine::AnimationEvent flush;
  flush.functionName = "PlaySfx";
  flush.stringParameter = "toiletFlush";  // names match without regard to case
  ASSERT_TRUE(events->ReceiveAnimationEvent(flush));
  EXPECT_EQ(PlayingOn(&toilet->gameObject()), std::vector<std::string>{"event:/Sfx/OneShot/ToiletFlush"})
      << "on the object, not its animator";
  // Counts all instances and not just those on the toilet, so a second copy playing elsewhere
  // would be noticed.
  ASSERT_EQ(audio.Instances().size(), 1u);
  EXPECT_TRUE(log.Errors().empty());

  events->PlaySfx("ToiletSplash");
  // The count of one is still the flush from before; the unknown name must neither add a sound nor
  // stop that one.
  EXPECT_EQ(audio.Instances().size(), 1u) << "an unknown name plays nothing";
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{
                "PlaySfx(ToiletSplash) Clip name does NOT exist in the OneShotEvent Enum list! ERROR:"}));
}

// Compares the boat with the formula at three moments: the frames add up, so the checks fall after
// 1, 51 and 151 of them.
TEST_F(ObjectMarkers, TheBoatRocksOnTheWaterKeepingItsPlaceAndHeading) {
  auto* boat = engine::GameObject::Create("Boat")->AddComponent<BobbingBoat>();
  // The pose is set after the component was added, so the boat must not fix its place and heading
  // at creation.
  boat->transform().SetPosition({12, 3, -40});
  boat->transform().SetEulerAngles({0, 70, 0});
  for (int frames : {1, 50, 100}) {
    runtime.RunFrames(frames);
    const float t = engine::Time::time();
    const engine::Vector3 position = boat->transform().position();
    EXPECT_FLOAT_EQ(position.x, 12.0f);
    EXPECT_FLOAT_EQ(position.z, -40.0f);
    // The height is set outright and not added to the starting 3. With the cosine between -1 and 1
    // it stays between -0.21 and -0.09.
    EXPECT_NEAR(position.y, std::cos(t) * 0.06f - 0.15f, 1e-5f);
    // Pitch and roll both swing 5 degrees each way, but the roll runs at 0.8 of the speed, so the
    // two drift out of step. The heading of 70 stays fixed.
    const engine::Quaternion expected = engine::Quaternion::Euler(std::sin(t) * 5.0f, 70.0f, std::sin(0.8f * t) * 5.0f);
    // The angle between the two rotations is measured because Euler angles read back are
    // ambiguous: -5 degrees may come back as 355.
    EXPECT_NEAR(engine::Quaternion::Angle(boat->transform().rotation(), expected), 0.0f, 0.05f) << t;
  }
}

// Follows the ceiling meshes from the scene to the hub and from there to the camera controller,
// which moves them to another layer.
TEST_F(ObjectMarkers, TheCeilingHandsItsMeshRenderersToTheHubForTheCamera) {
  engine::GameObject* ceiling = engine::GameObject::Create("Ceiling");
  // Inactive until its parts hang below it, so that they are there to be found when the component
  // wakes.
  ceiling->SetActive(false);
  ceiling->AddComponent<Ceiling_Manager>();
  std::vector<engine::MeshRenderer*> meshes;
  for (const char* name : {"Ceiling_Kitchen", "Ceiling_Bedroom"}) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->transform().SetParent(&ceiling->transform(), false);
    meshes.push_back(part->AddComponent<engine::MeshRenderer>());
  }
  engine::GameObject* lamp = engine::GameObject::Create("Ceiling_Lamp");
  lamp->transform().SetParent(&ceiling->transform(), false);
  // A skinned renderer is not a MeshRenderer, so the lamp must stay out of the list although it
  // hangs under the same ceiling.
  lamp->AddComponent<engine::SkinnedMeshRenderer>();
  // The last level's ceiling, gone with its scene.
  hub->ceilingMeshList.push_back(engine::GameObject::Create("Ceiling_Old")->AddComponent<engine::MeshRenderer>());
  ceiling->SetActive(true);
  // Two and not three: waking replaces the list, so the old entry is gone. The assertion also
  // protects the two index accesses below.
  ASSERT_EQ(hub->ceilingMeshList.size(), 2u);
  EXPECT_EQ(hub->ceilingMeshList[0].get(), meshes[0]);
  EXPECT_EQ(hub->ceilingMeshList[1].get(), meshes[1]);

  auto* cameras = engine::GameObject::Create("Camera_Main")->AddComponent<Camera_Controller>();
  cameras->mainCam = cameras->gameObject().AddComponent<engine::Camera>();
  // The controller is initialized before it is asked to update the ceiling. The meshes are never
  // passed to it here; it has to get them through the hub.
  cameras->InitializeCameraController();
  cameras->UpdateCeilingGeometry(cameras->mainCam.get());
  for (engine::MeshRenderer* mesh : meshes) EXPECT_EQ(mesh->gameObject().layer(), 8);
}

}  // namespace
