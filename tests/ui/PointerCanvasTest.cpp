/*
 * Drives two canvas controllers with enter and exit events and checks which canvas type and detail
 * they publish through the static fields of Inventory_Manager. Most tests call the handlers
 * directly through Enter and Exit, with one shared event object; the last one lets the event
 * system find the canvas from a pointer position. The published fields are static and outlive a
 * test, so the fixture clears them before and after. In touch mode the result also depends on the
 * frames since the last exit, which is why frames are run between calls.
 */
#include "UiFixture.h"
#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "ui/PointerEventsController.h"
#include "world/Inventory_Manager.h"

namespace {

using CanvasType = PointerEventsController::CanvasType;
using Detail = PointerEventsController::CanvasTypeDetail;
using State = Inventory_Manager::PlayerInventoryState;

// Two tracked canvases, the phone's and the player's inventory strip, over a
// hub with its input and inventory components.
class PointerCanvasTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeHub();
    phone = Tracked("Phone", CanvasType::Phone, Detail::None);
    strip = Tracked("InventoryPlayer", CanvasType::Inventory, Detail::InventoryPlayer);
    Inventory_Manager::currentCanvasType = CanvasType::None;
    Inventory_Manager::currentCanvasTypeDetail = Detail::None;
  }
  void TearDown() override {
    Inventory_Manager::currentCanvasType = CanvasType::None;
    Inventory_Manager::currentCanvasTypeDetail = Detail::None;
    UiTest::TearDown();
  }
  PointerEventsController* Tracked(const std::string& name, CanvasType type, Detail detail) {
    engine::ui::RectTransform* r = engine::ui::CreateElement(name);
    // The element is inactive while it is put together, so both type fields are filled in before
    // the controller goes live.
    r->gameObject().SetActive(false);
    r->gameObject().AddComponent<engine::ui::Canvas>();
    PointerEventsController* controller = r->gameObject().AddComponent<PointerEventsController>();
    controller->thisCanvasType = type;
    controller->thisCanvasTypeDetail = detail;
    r->gameObject().SetActive(true);
    return controller;
  }
  void Enter(PointerEventsController* c) { c->OnPointerEnter(data); }
  void Exit(PointerEventsController* c) { c->OnPointerExit(data); }
  static CanvasType Published() { return Inventory_Manager::currentCanvasType; }

  engine::ui::PointerEventData data;
  PointerEventsController* phone = nullptr;
  PointerEventsController* strip = nullptr;
};

TEST_F(PointerCanvasTest, FindsItsCanvasAndTheHub) {
  EXPECT_EQ(strip->currentCanvas.get(), strip->GetComponent<engine::ui::Canvas>());
  EXPECT_EQ(strip->manager.get(), hub);
}

// Each row publishes a canvas, enters the strip and lifts twice. With the phone published before,
// the enter moves the claim to Inventory, the first exit leaves it there and the second clears it.
// With Inventory published already, the first exit clears at once unless a swipe is running.
TEST_F(PointerCanvasTest, ATouchThatSlidOntoACanvasKeepsItsClaimOnTheFirstLift) {
  struct Case {
    const char* name;
    CanvasType publishedBefore;
    bool swipe;
    bool inventoryBusy;
    State state;
    CanvasType afterFirstExit;
  };
  const Case cases[] = {
      {"slid from the phone", CanvasType::Phone, false, false, State::Enabled, CanvasType::Inventory},
      {"slid, inventory closed", CanvasType::Phone, false, false, State::Disabled, CanvasType::None},
      {"slid, mid transition", CanvasType::Phone, false, false, State::TransitionToEnabled, CanvasType::Inventory},
      {"already published", CanvasType::Inventory, false, false, State::Enabled, CanvasType::None},
      {"already published, swiping", CanvasType::Inventory, true, false, State::Enabled, CanvasType::Inventory},
      {"inventory open or dragging", CanvasType::Phone, true, true, State::Enabled, CanvasType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written straight into the static field, so an earlier claim exists without an enter on the
    // phone that would need its own exit.
    Inventory_Manager::currentCanvasType = c.publishedBefore;
    input->InventorySwipe = c.swipe;
    // A fully open inventory outweighs the swipe: the last row has both flags set and still
    // expects None after the first exit.
    inventory->isFullyOpen = c.inventoryBusy;
    inventory->currentInventoryState = c.state;
    Enter(strip);
    EXPECT_EQ(Published(), CanvasType::Inventory);
    EXPECT_EQ(Inventory_Manager::currentCanvasTypeDetail, Detail::InventoryPlayer);
    runtime->RunFrames(3);
    Exit(strip);
    EXPECT_EQ(Published(), c.afterFirstExit);
    runtime->RunFrames(3);
    Exit(strip);
    EXPECT_EQ(Published(), CanvasType::None);
    EXPECT_EQ(Inventory_Manager::currentCanvasTypeDetail, Detail::None);
    // Spaces the rows out: an enter one frame after an exit is ignored in touch mode, so without
    // these frames the next row's enter could be dropped.
    runtime->RunFrames(3);
  }
}

// With the exit in frame N, an enter in frame N+1 is ignored and one in frame N+2 publishes again.
TEST_F(PointerCanvasTest, AnEnterRightAfterALiftIsIgnoredInTouchMode) {
  Enter(phone);
  Exit(phone);
  ASSERT_EQ(Published(), CanvasType::None);
  runtime->RunFrame();
  Enter(phone);
  EXPECT_EQ(Published(), CanvasType::None);
  runtime->RunFrame();
  Enter(phone);
  EXPECT_EQ(Published(), CanvasType::Phone);
}

TEST_F(PointerCanvasTest, ADisabledCanvasIgnoresBoth) {
  Enter(phone);
  // Turns off the Canvas component and leaves the game object active, so the handlers still run
  // and have to check the canvas themselves. An exit that skipped the check would wipe the phone's
  // claim.
  strip->currentCanvas->SetEnabled(false);
  Enter(strip);
  EXPECT_EQ(Published(), CanvasType::Phone);
  Exit(strip);
  EXPECT_EQ(Published(), CanvasType::Phone);
}

TEST_F(PointerCanvasTest, WithKeyboardAndMouseEnterPublishesAndExitClears) {
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  // The same start as the table's first row, a strip entered while the phone is published, but
  // here a single exit is enough to clear.
  Inventory_Manager::currentCanvasType = CanvasType::Phone;
  Enter(strip);
  EXPECT_EQ(Published(), CanvasType::Inventory);
  Exit(strip);
  EXPECT_EQ(Published(), CanvasType::None);
  // No frame rule: an enter right after the exit counts.
  Enter(strip);
  EXPECT_EQ(Published(), CanvasType::Inventory);
}

TEST_F(PointerCanvasTest, TheEngineSendsEnterAndExitForTheCanvasUnderThePointer) {
  Input_Manager::currentInputMode = Input_Manager::InputMode::Keyboard;
  engine::ui::RectTransform* area = Box("Area", strip->GetComponent<engine::ui::RectTransform>(), 0, 0, 200, 200);
  // The image gives the pointer something to hit. It sits on a child of the strip, so the enter
  // has to reach the controller on the parent. The area spans 0 to 200 both ways: 100, 100 lies
  // inside it and 500, 500 outside.
  area->gameObject().AddComponent<engine::ui::Image>();
  PointerAt({100, 100});
  EXPECT_EQ(Published(), CanvasType::Inventory);
  PointerAt({500, 500});
  EXPECT_EQ(Published(), CanvasType::None);
}

}  // namespace
