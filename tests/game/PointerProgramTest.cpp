// The game's own player pointer: every frame in the apartment it decides from
// the game's state whether the player may act, and a touch on an object the
// main camera shows hovers, selects and on release clicks that object.
#include <algorithm>
#include <memory>
#include <vector>

#include "ProgramFixture.h"
#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace programtest {
namespace {

using engine::input::InputEvent;
using engine::input::InputEventType;

TEST_F(ProgramTest, ThePlayersPointerGatesInputAndHoversWhatTheMainCameraShows) {
  Manager* hub = BootIntoTheApartment();
  ASSERT_NE(hub, nullptr);
  Player_Navigation* nav = hub->actorPlayerNavigation.get();
  ASSERT_NE(nav, nullptr);
  ASSERT_TRUE(hub->timelineManager && hub->fade && hub->cameraController && hub->apartmentManager);
  ASSERT_TRUE(program->RunFrame());
  EXPECT_TRUE(hub->timelineManager->inCutscene);
  EXPECT_FALSE(nav->playerInputEnabled) << "the evening's cutscene holds the player";

  // As the cutscene's end will: the scene shows through the main camera.
  hub->timelineManager->inCutscene = false;
  hub->fade->ImmediatelyStopFade();
  Camera_Controller& cameras = *hub->cameraController;
  cameras.SwitchToSelectedCamImmediately(cameras.mainCam.get());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_TRUE(nav->playerInputEnabled);
  EXPECT_EQ(nav->currentHoverCam.get(), cameras.mainCam.get());

  Obj_Properties_Class* door = hub->apartmentManager->doorFront.get();
  ASSERT_TRUE(door && door->basicProperties.mainCollider);
  // The evening starts in the corridor, where a wall hides the door's middle: tap a part of it in view.
  const engine::Bounds bounds = door->basicProperties.mainCollider->bounds();
  engine::Vector3 screen;
  bool inView = false;
  for (int i = 0; i < 125 && !inView; ++i) {
    const engine::Vector3 f(static_cast<float>(i % 5) / 4 - 0.5f, static_cast<float>(i / 5 % 5) / 4 - 0.5f,
                            static_cast<float>(i / 25) / 4 - 0.5f);
    const engine::Vector3 point = bounds.center + engine::Vector3::Scale(bounds.size() * 0.9f, f);
    screen = cameras.mainCam->WorldToScreenPoint(point);
    engine::RaycastHit hit;
    inView = engine::Physics::Raycast(cameras.mainCam->ScreenPointToRay(screen), hit, Player_Navigation::rayLength,
                                      nav->RaycastMask()) &&
             hit.collider && &hit.collider->transform().root() == &door->transform();
  }
  ASSERT_TRUE(inView);
  auto& input = engine::Runtime::Current().GetService<engine::input::InputSystem>();
  input.Inject(InputEvent::Finger(InputEventType::TouchDown, 1, {screen.x, screen.y}));
  ASSERT_TRUE(program->RunFrame());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(nav->hoverObject.get(), &door->transform()) << (nav->hoverObject ? nav->hoverObject->gameObject().name() : "none");
  input.Inject(InputEvent::Finger(InputEventType::TouchUp, 1, {screen.x, screen.y}));
  ASSERT_TRUE(program->RunFrame());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(nav->selectedObject.get(), &door->transform()) << "the tap clicked the door";

  // The click went on to the player: his door action is under way or queued.
  Player_Interactions* executor = hub->actorPlayerInteractions.get();
  ASSERT_NE(executor, nullptr);
  std::vector<std::shared_ptr<PlayerAction>> actions = executor->globalActions;
  actions.push_back(executor->activeAction);
  const bool usesTheDoor = std::any_of(actions.begin(), actions.end(), [door](const auto& action) {
    const bool forTheDoor = action->actionName == ActionID::UseDoorAction ||
                            (action->goToParentAction && action->goToParentAction->actionName == ActionID::UseDoorAction);
    const engine::Transform* target =
        action->actionName == ActionID::UseDoorAction || !action->goToParentAction
            ? action->selectedObject.get()
            : action->goToParentAction->selectedObject.get();
    return forTheDoor && target == &door->transform();
  });
  EXPECT_TRUE(usesTheDoor);
}

}  // namespace
}  // namespace programtest
