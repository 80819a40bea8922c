// The world components the level set-up drives.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/Fade.h"
#include "core/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "world/Clock_Manager.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Office_Manager.h"
#include "world/ToolsObject.h"

namespace {

class WorldObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
  }
  engine::LogCapture log;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace

TEST_F(WorldObjects, CameraDependentObjectsShowForTheirCameraOnly) {
  using T = Camera_Controller::CameraType;
  struct Case {
    T display, current;
    bool shown;
  };
  const std::vector<Case> cases = {{T::Main, T::Main, true},          {T::Main, T::FirstPerson, false},
                                   {T::FirstPerson, T::FirstPerson, true}, {T::FirstPerson, T::Main, false},
                                   {T::Main, T::None, false}};
  for (const Case& c : cases) {
    auto* display = engine::GameObject::Create("Poster")->AddComponent<Obj_CameraDisplay>();
    display->activeDisplayCamera = c.display;
    display->SetObjectDisplay(c.current);
    EXPECT_EQ(display->gameObject().activeSelf(), c.shown);
    display->SetObjectDisplay(c.display);  // and back
    EXPECT_TRUE(display->gameObject().activeSelf());
  }
}

TEST_F(WorldObjects, AuthoringGapsAreReported) {
  Clock_Manager* clock = engine::GameObject::Create("Clock")->AddComponent<Clock_Manager>();
  clock->InitializeClockManager(false);
  EXPECT_FALSE(clock->isInitialized());
  engine::GameObject::Create("Office")->AddComponent<Office_Manager>()->SetOfficeInitialState();
  ToolsObject::MoveToPersistentDataScene(engine::GameObject::Create("Camera_Main"));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "Clock_Manager is missing EDITOR set variables!",
                              "OFFICE doesn't have any physics books setup!",
                              "MakeObjectPersistent(Camera_Main)ERROR: You haven't loaded the PersistentData SCENE!"}));
}

TEST_F(WorldObjects, FadePlaneStates) {
  auto* fade = engine::GameObject::Create("Hub")->AddComponent<Fade>();
  fade->InitializeFade();
  ASSERT_EQ(Fade::use, fade);
  struct Case {
    Fade::FadePlaneStatus status;
    engine::Color expected;
  };
  using S = Fade::FadePlaneStatus;
  // Each step starts from the previous one: alpha and colour change apart.
  const std::vector<Case> steps = {{S::Opaque, {0, 0, 0, 1}},
                                   {S::White, {1, 1, 1, 1}},
                                   {S::Transparent, {1, 1, 1, 0}},
                                   {S::Black, {0, 0, 0, 0}},
                                   {S::Opaque, {0, 0, 0, 1}}};
  for (const Case& c : steps) {
    fade->SetFadePlane(c.status);
    EXPECT_EQ(fade->color, c.expected) << static_cast<int>(c.status);
  }
  auto* second = engine::GameObject::Create("Other")->AddComponent<Fade>();
  second->InitializeFade();
  EXPECT_EQ(Fade::use, fade);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Only one instance of the Fade script in a scene is allowed"});
}
