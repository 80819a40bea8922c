// The world components the level set-up drives.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "world/Clock_Manager.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Office_Manager.h"
#include "world/ToolsObject.h"

namespace {

// GoogleTest builds a new fixture for each test, so neither captured errors nor the runtime carry
// over between tests. Members are destroyed in reverse order, so log, declared first, outlives the
// runtime.
class WorldObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    // This runs before each test, so registration has to tolerate repeated calls within one
    // process.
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
  // An object shows only when both values match. With display Main and current FirstPerson it must
  // hide, and the None row checks that having no current camera hides it too.
  const std::vector<Case> cases = {{T::Main, T::Main, true},          {T::Main, T::FirstPerson, false},
                                   {T::FirstPerson, T::FirstPerson, true}, {T::FirstPerson, T::Main, false},
                                   {T::Main, T::None, false}};
  for (const Case& c : cases) {
    auto* display = engine::GameObject::Create("Poster")->AddComponent<Obj_CameraDisplay>();
    display->activeDisplayCamera = c.display;
    display->SetObjectDisplay(c.current);
    EXPECT_EQ(display->gameObject().activeSelf(), c.shown);
    // In the rows that expect false, this call must reactivate an object that the previous call
    // switched off; in the matching rows it checks that showing twice changes nothing.
    display->SetObjectDisplay(c.display);  // and back
    EXPECT_TRUE(display->gameObject().activeSelf());
  }
}

TEST_F(WorldObjects, AuthoringGapsAreReported) {
  Clock_Manager* clock = engine::GameObject::Create("Clock")->AddComponent<Clock_Manager>();
  // The clock has no parts and isWorldObjectStatic is left at its default. Both clock errors are
  // expected below, so a missing ring must not end the checks before the hands are looked at.
  clock->InitializeClockManager(false);
  engine::GameObject::Create("Office")->AddComponent<Office_Manager>()->SetOfficeInitialState();
  ToolsObject::MoveToPersistentDataScene(engine::GameObject::Create("Camera_Main"));
  // The whole list is compared, so an extra, missing or reordered message fails the test.
  // Reordering the calls above means reordering these strings.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "Clock_Manager is missing EDITOR set variables!",
                              "Clock_Manager is missing EDITOR variables!",
                              "OFFICE doesn't have any physics books setup!",
                              "MakeObjectPersistent(Camera_Main)ERROR: You haven't loaded the PersistentData SCENE!"}));
}

// A clock needs its three rings; one with moving hands (not a static wall
// clock) also its hands, camera and colliders, and only then gets its five
// cutscene interpolations.
TEST_F(WorldObjects, AClockSetsUpOnlyWithThePartsOfItsKind) {
  struct Case {
    const char* what;
    bool isStatic, rings, moving;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"static wall clock with its rings", true, true, false, {}},
      {"pocket watch with every part", false, true, true, {}},
      {"static wall clock without rings", true, false, false, {"Clock_Manager is missing EDITOR set variables!"}},
      {"pocket watch without its hands", false, true, false, {"Clock_Manager is missing EDITOR variables!"}},
  };
  for (const Case& c : cases) {
    // The capture spans the whole loop; without clearing, the last row would also see the ring
    // error from the row before it.
    log.Clear();
    engine::GameObject* object = engine::GameObject::Create("Clock");
    auto* clock = object->AddComponent<Clock_Manager>();
    clock->isWorldObjectStatic = c.isStatic;
    // One object fills all three ring slots, since this test needs them set, not distinct.
    if (c.rings) clock->ringInner = clock->ringMiddle = clock->ringOuter = engine::GameObject::Create("Ring");
    if (c.moving) {
      clock->handMinutes = &engine::GameObject::Create("Minutes")->transform();
      clock->handSeconds = &engine::GameObject::Create("Seconds")->transform();
      clock->parentCamera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
      clock->handCollider = engine::GameObject::Create("Grip")->AddComponent<engine::BoxCollider>();
      clock->frameCollider = object->AddComponent<engine::BoxCollider>();
    }
    clock->InitializeClockManager(true);
    // Missing parts are reported but do not stop initialization, so this holds even for the rows
    // that expect an error.
    EXPECT_TRUE(clock->isInitialized) << c.what;
    // The count follows the moving parts, not isStatic: the watch without hands is not static, yet
    // must end with 0 elements.
    EXPECT_EQ(clock->dynamicAnimatedElements.size(), c.moving ? 5u : 0u) << c.what;
    EXPECT_EQ(log.Errors(), c.errors) << c.what;
  }
}
