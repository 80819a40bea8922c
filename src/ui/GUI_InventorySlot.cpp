/*
 * Refresh looks up the held object again and switches the control and its animator to match,
 * selection goes to the inventory manager, and submit just replays the animation.
 */
#include "ui/GUI_InventorySlot.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

void GUI_InventorySlot::Awake() {
  selectable = GetComponent<engine::ui::Selectable>();
  animator = GetComponent<engine::Animator>();
}

void GUI_InventorySlot::Refresh() {
  // Awake has to run first, since without its lookups both branches below are skipped.
  objectProperties = GetComponentInChildren<Obj_Properties_Class>(false);
  const bool usable = objectProperties && isActiveAndEnabled();
  if (selectable) selectable->SetEnabled(usable);
  if (animator) {
    animator->SetEnabled(usable);
    if (usable) animator->Play("Normal");
  }
}

void GUI_InventorySlot::ResetAnimation() {
  if (animator) animator->Play("Normal", 0, 0.0f);
}

void GUI_InventorySlot::OnSelect() {
  if (inventoryManager) inventoryManager->HandleSlotSelect(this);
}

void GUI_InventorySlot::OnSubmit() { ResetAnimation(); }
