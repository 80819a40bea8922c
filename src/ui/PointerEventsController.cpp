/*
 * Records the canvas under the pointer in Inventory_Manager's static values: entering claims them,
 * leaving resets them to None. Touch needs more care, since lifting a finger also produces exit
 * and enter events. OnPointerEnter therefore decides whether the next exit may keep the claim, and
 * OnPointerExit notes its frame so that the following enter can be ignored.
 */
#include "ui/PointerEventsController.h"

#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "world/Inventory_Manager.h"

void PointerEventsController::Awake() {
  currentCanvas = GetComponent<engine::ui::Canvas>();
  // The component may sit one level below its canvas; no higher ancestor is searched.
  if (!currentCanvas && transform().parent()) currentCanvas = transform().parent()->gameObject().GetComponent<engine::ui::Canvas>();
  manager = Manager::FindHub();
}

// Without a canvas the events still count.
bool PointerEventsController::CanvasDisabled() const { return currentCanvas && !currentCanvas->enabled(); }

void PointerEventsController::OnPointerEnter(engine::ui::PointerEventData& /*data*/) {
  if (CanvasDisabled()) return;
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Touch) {
    // The engine reports an enter right after a finger lifts; that one claims nothing.
    if (engine::Time::frameCount() == pointerExitFrame + 1) return;
    const Manager* hub = manager.get();
    const Inventory_Manager* inventory = hub ? hub->inventoryManager.get() : nullptr;
    const bool swiping = hub && hub->inputManager && hub->inputManager->InventorySwipe;
    const bool inventoryBusy = inventory && inventory->IsFullyOpenOrDraggingItem();
    // True when the finger came from another canvas type or is swiping the inventory, unless the
    // inventory is fully open or dragging. It has to be worked out before the shared type is
    // overwritten below.
    pointerExitIgnoreTouchRelease =
        (thisCanvasType != Inventory_Manager::currentCanvasType || swiping) && !inventoryBusy;
  }
  Inventory_Manager::currentCanvasType = thisCanvasType;
  Inventory_Manager::currentCanvasTypeDetail = thisCanvasTypeDetail;
}

void PointerEventsController::OnPointerExit(engine::ui::PointerEventData& /*data*/) {
  if (CanvasDisabled()) return;
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Touch) {
    // An exit in frame 100 makes OnPointerEnter skip frame 101 only.
    pointerExitFrame = engine::Time::frameCount();
    if (pointerExitIgnoreTouchRelease) {
      pointerExitIgnoreTouchRelease = false;
      // A finger that slid onto this canvas keeps its claim when it lifts.
      const Manager* hub = manager.get();
      const Inventory_Manager* inventory = hub ? hub->inventoryManager.get() : nullptr;
      // The claim survives just this one exit, and only while an inventory exists whose state is
      // not Disabled.
      if (!inventory || inventory->currentInventoryState != Inventory_Manager::PlayerInventoryState::Disabled) return;
    }
  }
  Inventory_Manager::currentCanvasType = CanvasType::None;
  Inventory_Manager::currentCanvasTypeDetail = CanvasTypeDetail::None;
}
