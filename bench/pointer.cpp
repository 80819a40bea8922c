// One frame's hover of the player's pointer over the small test apartment
// with the gamepad cursor snapping: a sphere cast that meets 20 pick-ups
// stacked under the cursor, each resolved and weighed, then the hit read by
// its tag and the room of the point. Goal: a few microseconds; the engine's
// sphere cast is measured beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

#include "../tests/world/ApartmentLayout.h"
#include "animation/Player_Navigation.h"
#include "camera/Camera_Controller.h"
#include "core/GameComponents.h"
#include "core/input/Input_Manager.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "world/Obj_Properties_Class.h"

namespace {

// Builds the scene both benchmarks share. The runtime is declared before the layout and so is
// destroyed after it.
struct Pointer {
  std::unique_ptr<engine::Runtime> runtime;
  apartment::Layout layout;
  Player_Navigation* nav = nullptr;
  Obj_Properties_Class* lowest = nullptr;
  // A member rather than a local, so the log stays captured through the timed loop as well as the
  // set-up.
  engine::LogCapture quiet;

  Pointer() {
    RegisterGameComponents();
    // Created in the body rather than by a member initialiser, so that the component registration
    // above comes first.
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    Manager* hub = hubObject->AddComponent<Manager>();
    layout.Build(hub);
    hub->maskMouseRaycastDefault = engine::Physics::DefaultRaycastLayers;
    Input_Manager* input = hubObject->AddComponent<Input_Manager>();
    hub->inputManager = input;
    // The key is built on the input component, which lives in this runtime, but is held in a
    // static.
    Input_Manager::inputPlayerAction = std::make_shared<Input_Manager::InputKey>(*input, "PlayerAction");
    Input_Manager::currentInputMode = Input_Manager::InputMode::Gamepad;
    input->gamePadMode = Input_Manager::GamePadMode::Pointer;

    auto* cameras = hubObject->AddComponent<Camera_Controller>();
    hub->cameraController = cameras;
    engine::GameObject* cameraObject = engine::GameObject::Create("CameraMain");
    cameraObject->transform().SetPosition({0, 10, 0});
    // Pitched by 90 degrees at a height of 10 m, the camera looks straight down at the stack.
    cameraObject->transform().SetLocalEulerAngles({90, 0, 0});
    cameras->mainCam = cameraObject->AddComponent<engine::Camera>();
    cameras->currentActiveCam = cameras->mainCam;

    apartment::Actor player = layout.MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {2, 0, 2}, "Player");
    nav = player.root->gameObject().AddComponent<Player_Navigation>();
    nav->currentHoverCam = cameras->mainCam;
    // Twenty thin pick-ups stacked in the kitchen under the cursor.
    for (int i = 0; i < Player_Navigation::MaxMouseRaycastHits; ++i) {
      engine::GameObject* object = engine::GameObject::Create("Item_" + std::to_string(i));
      object->SetTag("Object");
      // Kept inactive until the position, collider and class are set, so that the pick-up is
      // complete when it is switched on.
      object->SetActive(false);
      // Item 0 sits at (0, 0.1, 0) and item 19 at (0.019, 2.0, 0). The 0.05 m cubes leave gaps of
      // 0.05 m between them, and the small shift in x gives each a different distance from the
      // cursor's axis.
      object->transform().SetPosition({0.001f * static_cast<float>(i), 0.1f + 0.1f * static_cast<float>(i), 0});
      object->AddComponent<engine::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
      auto* item = object->AddComponent<Obj_Properties_Class>();
      item->objectClass = Obj_Properties_Class::objectClassList::PickUp;
      object->SetActive(true);
      if (i == 0) lowest = item;
    }
    // Projects the world origin through the camera, so the cursor lies over the stack whatever the
    // screen size. The camera must be placed first.
    Input_Manager::inputPlayerAction->rawPosition = cameras->mainCam->WorldToScreenPoint({0, 0, 0});
  }
  // Drops the static key before the members are destroyed, so it does not outlive the input
  // component it was built on.
  ~Pointer() { Input_Manager::inputPlayerAction.reset(); }
};

void BM_HoverWithGamePadSnap(benchmark::State& state) {
  Pointer pointer;
  // An untimed first call takes any one-off work out of the measurement and gives the check below
  // a result to look at.
  pointer.nav->DefineHoverObject();
  // Without a snap the loop would time a shorter path and report a flattering number, so the run
  // is failed instead.
  if (!pointer.nav->gamePadSnapObject) state.SkipWithError("the cursor snapped to nothing");
  for (auto _ : state) {
    pointer.nav->DefineHoverObject();
    benchmark::DoNotOptimize(pointer.nav->hoverObject.get());
  }
}
BENCHMARK(BM_HoverWithGamePadSnap)->Unit(benchmark::kMicrosecond);

// The engine's sphere cast alone, the share of the hover that is not the game's.
void BM_SnapSphereCastAlone(benchmark::State& state) {
  Pointer pointer;
  // Uses the cursor position, radius, buffer and length of the same fixture, so the cast can be
  // compared with the full hover.
  const engine::Ray ray =
      pointer.nav->currentHoverCam->ScreenPointToRay(Input_Manager::inputPlayerAction->rawPosition);
  int hits = 0;
  for (auto _ : state) {
    hits = engine::Physics::SphereCastNonAlloc(ray.origin, pointer.nav->GamePadSnapRadius, ray.direction,
                                               std::span(pointer.nav->mouseRaycastResults),
                                               Player_Navigation::rayLength, engine::Physics::DefaultRaycastLayers);
    benchmark::DoNotOptimize(hits);
  }
  // Shows the hit count of the last cast. It should equal the buffer's size, or the stack was not
  // fully met.
  state.counters["hits"] = hits;
}
BENCHMARK(BM_SnapSphereCastAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
