// The game's own player pointer: every frame in the apartment it decides from
// the game's state whether the player may act, and a touch on an object the
// main camera shows hovers, selects and on release clicks that object.
#include "ProgramFixture.h"
#include "animation/Player_Navigation.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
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
  const engine::Vector3 screen = cameras.mainCam->WorldToScreenPoint(door->basicProperties.mainCollider->bounds().center);
  auto& input = engine::Runtime::Current().GetService<engine::input::InputSystem>();
  input.Inject(InputEvent::Finger(InputEventType::TouchDown, 1, {screen.x, screen.y}));
  ASSERT_TRUE(program->RunFrame());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(nav->hoverObject.get(), &door->transform());
  input.Inject(InputEvent::Finger(InputEventType::TouchUp, 1, {screen.x, screen.y}));
  ASSERT_TRUE(program->RunFrame());
  ASSERT_TRUE(program->RunFrame());
  EXPECT_EQ(nav->selectedObject.get(), &door->transform()) << "the tap clicked the door";
}

}  // namespace
}  // namespace programtest
