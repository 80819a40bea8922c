#pragma once
// The actors' hub with the player's pointer: the input manager's action key
// driven by hand, a fixed main camera 10 units above the origin looking
// straight down, the cutscene player, the fade, the debug layer and the
// father's script. Objects are boxes on the ground with a tag.
#include <memory>
#include <string>

#include "actions/ActionsFixture.h"
#include "animation/Player_Navigation.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "core/input/Input_Manager.h"
#include "debug/GUI_Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "story/Story_Father.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Obj_Properties_Pointer.h"

namespace pointertest {

using Obj = Obj_Properties_Class;

class PointerTest : public actionstest::ActionsTest {
 protected:
  static constexpr int kDefaultMask = 1 << 0;
  static constexpr int kPlayerMask = 1 << 8;
  static constexpr int kActorsMask = 1 << 9;

  void SetUp() override {
    ActionsTest::SetUp();
    engine::GameObject& hubObject = hub->gameObject();
    {
      engine::LogCapture quiet;
      input = hubObject.AddComponent<Input_Manager>();
    }
    hub->inputManager = input;
    Input_Manager::inputPlayerAction = std::make_shared<Input_Manager::InputKey>(*input, "PlayerAction");
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    input->wasTapAction = false;
    cameras = hubObject.AddComponent<Camera_Controller>();
    hub->cameraController = cameras;
    engine::GameObject* cameraObject = engine::GameObject::Create("CameraMain");
    cameraObject->transform().SetPosition({0, 10, 0});
    cameraObject->transform().SetLocalEulerAngles({90, 0, 0});
    mainCam = cameraObject->AddComponent<engine::Camera>();
    cameras->mainCam = mainCam;
    cameras->currentActiveCam = mainCam;
    timeline = hubObject.AddComponent<Timeline_Manager>();
    hub->timelineManager = timeline;
    fade = hubObject.AddComponent<Fade>();
    hub->fade = fade;
    debug = hubObject.AddComponent<GUI_Debug>();
    hub->guiDebug = debug;
    storyFather = storyPlayer->gameObject().AddComponent<Story_Father>();
    hub->storyFather = storyFather;
    hub->maskMouseRaycastDefault = kDefaultMask;
    hub->maskMouseRaycastPlayer = kPlayerMask;
    hub->maskMouseRaycastActors = kActorsMask;
    nav = player.object->AddComponent<Player_Navigation>();
    hub->actorPlayerNavigation = nav;
    player.executor->playerNavigation = nav;
  }

  void TearDown() override {
    Input_Manager::inputPlayerAction.reset();
    Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
    Inventory_Manager::currentCanvasType = Inventory_Manager::CanvasType::None;
    ActionsTest::TearDown();
  }

  Input_Manager::InputKey& Key() { return *Input_Manager::inputPlayerAction; }

  // A box of that size on layer 0 standing on the ground at (x, z), tagged.
  engine::GameObject* Box(const std::string& name, const std::string& tag, float x, float z,
                          engine::Vector3 size = {0.4f, 0.4f, 0.4f}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag(tag);
    object->transform().SetPosition({x, size.y / 2, z});
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
  }

  // An interactive object of that kind with its box.
  Obj* Object(const std::string& name, float x, float z, Obj::objectClassList kind,
              Obj::usableTypeList usable = Obj::usableTypeList::None) {
    engine::GameObject* object = Box(name, "Object", x, z);
    Obj* properties;
    {
      engine::LogCapture quiet;
      properties = object->AddComponent<Obj>();
    }
    properties->objectClass = kind;
    properties->usableType = usable;
    return properties;
  }

  // The pointer over the world point, as the main camera sees it.
  void PointAt(const engine::Vector3& world) { Key().rawPosition = mainCam->WorldToScreenPoint(world); }

  // One pass of the pointer's frame with the key's flags, which then clear.
  void PointerFrame(bool down = false, bool up = false, bool held = false) {
    Key().triggerDown = down;
    Key().triggerUp = up;
    Key().state = held;
    nav->Update();
    Key().triggerDown = Key().triggerUp = false;
  }

  static std::shared_ptr<Hotspot> Room(Manager::currentLocation location) {
    auto room = std::make_shared<Hotspot>();
    room->location = location;
    return room;
  }

  Input_Manager* input = nullptr;
  Camera_Controller* cameras = nullptr;
  engine::Camera* mainCam = nullptr;
  Timeline_Manager* timeline = nullptr;
  Fade* fade = nullptr;
  GUI_Debug* debug = nullptr;
  Story_Father* storyFather = nullptr;
  Player_Navigation* nav = nullptr;
};

}  // namespace pointertest
