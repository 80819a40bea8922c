// The world components the level set-up drives.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

