/*
 * Checks how an inventory slot follows its contents. Refresh looks for an active object among the
 * slot's children and switches the slot's button and animator on or off to match, so a test that
 * changes the contents calls Refresh before checking the result. Selecting a filled slot records
 * it with the inventory, moves the cursor onto the object and turns navigation events on, while
 * selecting an empty one changes none of these. Submitting plays the slot's animation again from
 * the beginning.
 */
#include <memory>

#include "UiFixture.h"
#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "ui/GUI_InventorySlot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

// Both states play the same clip and differ only in name. The default is Empty, so a slot found in
// Normal was put there by its own code.
constexpr const char* kSlotController = R"({
  "name": "Slot",
  "clips": [{"name": "Pulse", "length": 2, "loop": true}],
  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Empty",
    "states": [{"name": "Empty", "clip": "Pulse"}, {"name": "Normal", "clip": "Pulse"}]}]
})";

// One slot of the player's strip, its inventory on a hub, and the inventory camera.
class InventorySlotTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeHub();
    camera = engine::GameObject::Create("InventoryCamera")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
    inventory->cameraInventory = camera;

    engine::ui::RectTransform* r = engine::ui::CreateElement("Slot_01", root);
    // The slot stays inactive until its button, animator and controller are in place, so it finds
    // them when it wakes.
    r->gameObject().SetActive(false);
    r->gameObject().AddComponent<engine::ui::Button>();
    animator = r->gameObject().AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AnimatorController::FromJson(kSlotController, "test"));
    slot = r->gameObject().AddComponent<GUI_InventorySlot>();
    r->gameObject().SetActive(true);
    slot->inventoryManager = inventory;
  }
  // An object in the slot, as the inventory places it.
  Obj_Properties_Class* Fill() {
    engine::GameObject* item = engine::GameObject::Create("Mug");
    item->transform().SetParent(&slot->transform(), false);
    // The position is set after parenting. The other way round, SetParent with false would keep
    // these numbers as a local offset, and the object would no longer stand at world (1, 2, 0),
    // where the cursor test expects it.
    item->transform().SetPosition({1, 2, 0});
    return item->AddComponent<Obj_Properties_Class>();
  }
  bool InState(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

  // A bare object in a slot misses its scene set-up; that is not under test.
  engine::LogCapture quiet_;
  engine::Camera* camera = nullptr;
  engine::Animator* animator = nullptr;
  GUI_InventorySlot* slot = nullptr;
};

TEST_F(InventorySlotTest, AnEmptySlotIsOffAndSelectingItDoesNothing) {
  EXPECT_EQ(slot->selectable->gameObject().GetComponent<engine::ui::Button>(), slot->selectable.get());
  EXPECT_EQ(slot->animator.get(), animator);
  slot->Refresh();
  EXPECT_EQ(slot->objectProperties.get(), nullptr);
  EXPECT_FALSE(slot->selectable->enabled());
  EXPECT_FALSE(animator->enabled());

  // The cursor position and the flag are given values that selecting a filled slot would change,
  // so an unwanted reaction would show.
  input->cursorPosition = {5, 5, 0};
  events->sendNavigationEvents = false;
  events->SetSelectedGameObject(&slot->gameObject());
  EXPECT_EQ(inventory->selectedSlot.get(), nullptr);
  EXPECT_EQ(input->cursorPosition, engine::Vector3(5, 5, 0));
  EXPECT_FALSE(events->sendNavigationEvents);
}

TEST_F(InventorySlotTest, AFilledSlotPlaysNormalAndTakesTheCursorWhenSelected) {
  Obj_Properties_Class* mug = Fill();
  slot->Refresh();
  EXPECT_EQ(slot->objectProperties.get(), mug);
  EXPECT_TRUE(slot->selectable->enabled());
  EXPECT_TRUE(animator->enabled());
  // Refresh switches the animator on; the state is read after a frame has let it run.
  runtime->RunFrame();
  EXPECT_TRUE(InState("Normal"));

  events->sendNavigationEvents = false;
  events->SetSelectedGameObject(&slot->gameObject());
  EXPECT_EQ(inventory->selectedSlot.get(), slot);
  // The cursor goes to the object's place as the inventory camera sees it.
  EXPECT_EQ(input->cursorPosition, camera->WorldToScreenPoint({1, 2, 0}));
  EXPECT_TRUE(events->sendNavigationEvents);
}

TEST_F(InventorySlotTest, AnInactiveObjectInTheSlotDoesNotCount) {
  Obj_Properties_Class* mug = Fill();
  // The object is still a child of the slot, so the search has to pass over inactive children.
  mug->gameObject().SetActive(false);
  slot->Refresh();
  EXPECT_EQ(slot->objectProperties.get(), nullptr);
  EXPECT_FALSE(slot->selectable->enabled());
}

TEST_F(InventorySlotTest, SubmitRestartsNormalFromItsStart) {
  Fill();
  slot->Refresh();
  runtime->RunFrames(30);
  // Makes sure the clip is well on its way, past 0.8 of its 2 seconds; otherwise the low value
  // after the submit would not show a restart.
  ASSERT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
  engine::ui::EventSystem::Send(&slot->gameObject(), [](engine::ui::EventHandler& h) { h.OnSubmit(); });
  runtime->RunFrame();
  EXPECT_TRUE(InState("Normal"));
  // Normal was already playing, so the state name alone cannot tell a restart; the time falling
  // below a tenth of the clip does.
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

}  // namespace
