/*
 * Keeps the inventory's open state and the item lists its panels show. Items are read from each
 * actor's own inventory and ordered by the names of the slots holding them, so the lists are
 * snapshots that RefreshInventoryCanvasDisplay has to rebuild after a change. Searching an actor,
 * reordering the player's items and camera changes all act on this shared state.
 * InitializeInventoryManager must run before the methods that read the stored hub; without a hub
 * they do nothing or treat the canvas as hidden.
 */
#include "world/Inventory_Manager.h"

#include <algorithm>
#include <string>

#include "core/Manager.h"
#include "animation/Player_Properties.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "core/ToolsScenes.h"
#include "animation/Timeline_Manager.h"
#include "camera/Camera_Controller.h"
#include "core/input/Input_Manager.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/GUI_InventorySlot.h"
#include "ui/GUI_MainMenu.h"
#include "world/Obj_Properties_Class.h"

namespace {

// Collects the direct children of the named row that carry the slot tag; other children are
// skipped, and a missing row gives an empty list.
std::vector<engine::Ref<engine::Transform>> SlotRow(engine::Transform& inventory, const char* parentName) {
  std::vector<engine::Ref<engine::Transform>> row;
  engine::Transform* parent = inventory.Find(parentName);
  if (!parent) return row;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::Transform* slot = parent->GetChild(i);
    if (slot->gameObject().CompareTag("Slot_Actor")) row.push_back(slot);
  }
  // Names compare as text, not as numbers: "Slot_10" would sort before "Slot_2".
  std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) {
    return a->gameObject().name() < b->gameObject().name();
  });
  return row;
}

// The items of an actor's inventory in the order of its slots' names.
std::vector<engine::Ref<Obj_Properties_Class>> ItemsInSlotOrder(const Player_Properties* actor) {
  // Takes just the items whose parent type is ActorUI; null entries and items held elsewhere are
  // left out, and a null actor gives an empty list.
  std::vector<engine::Ref<Obj_Properties_Class>> items;
  if (!actor) return items;
  for (const auto& item : actor->currentInventory)
    if (item && item->pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::ActorUI) items.push_back(item);
  const auto slotName = [](const engine::Ref<Obj_Properties_Class>& item) {
    const engine::Transform* slot = item->pickUpProperties.objParentSlot.get();
    // An item without a slot gets an empty name and so sorts ahead of all items in named slots.
    return slot ? slot->gameObject().name() : std::string();
  };
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return slotName(a) < slotName(b); });
  return items;
}

}  // namespace

void Inventory_Manager::UpdateMenuPlacement(engine::Camera* camera) {
  // Falls back to looking the hub up, so this also works before InitializeInventoryManager has
  // stored it.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
  if (!camera || !cameras) return;
  const bool searching = cameras->searchActorCam && cameras->searchActorCam->isActiveAndEnabled();
  // The main camera closes the inventory only outside a search: with searchActorCam active, a
  // switch to mainCam leaves it open, while mainMenuCam closes it either way.
  const bool closes = camera == cameras->mainMenuCam.get() || (camera == cameras->mainCam.get() && !searching);
  if (closes && currentInventoryState != PlayerInventoryState::Disabled)
    TriggerInventoryTransitionToDisabled(PlayerInventoryState::ForcedTransitionToDisabled);
}

void Inventory_Manager::InitializeInventoryManager(Manager* hub) {
  manager = hub;
  playerSlotRow = SlotRow(transform(), "Player_UI");
  wifeSlotRow = SlotRow(transform(), "Wife_UI");
  copSlotRow = SlotRow(transform(), "Cop_UI");
}

void Inventory_Manager::HighlightNewInventoryItem(Obj_Properties_Class* item) { newInventoryItem = item; }

void Inventory_Manager::OrderPlayerInventoryItems() {
  const Manager* hub = manager.get();
  Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
  if (!player) return;
  std::vector<engine::Transform*> slots;
  for (const auto& slot : player->totalPlayerUI_Slots)
    if (slot) slots.push_back(slot.get());
  std::stable_sort(slots.begin(), slots.end(), [](const engine::Transform* a, const engine::Transform* b) {
    return a->gameObject().name() < b->gameObject().name();
  });
  const auto items = ItemsInSlotOrder(player);
  // Item i goes to slot i, and surplus items stay where they are. Both lists are in name order, so
  // with one item per slot a target is vacated before it is needed: items in slots 2 and 4 move to
  // 1 and then 2, the latter already emptied by the first move.
  for (std::size_t i = 0; i < items.size() && i < slots.size(); ++i) {
    Obj_Properties_Class& item = *items[i];
    if (item.pickUpProperties.objParentSlot.get() == slots[i]) continue;
    // Straight to the slot: a move within the inventory makes no sound.
    item.transform().SetParent(slots[i], true);
    item.SnapToParentSlot(slots[i]);
    // The stored slot must follow the new parent, because ItemsInSlotOrder sorts by it and the
    // check above uses it to skip items already in place.
    item.pickUpProperties.objParentSlot = slots[i];
  }
  RefreshInventoryCanvasDisplay();
}

void Inventory_Manager::RefreshInventoryCanvasDisplay() {
  const Manager* hub = manager.get();
  inventoryCanvasIsBeingDisplayed = hub && !hub->isStartingNewLevelSetup &&
                                    ToolsScenes::activeSceneType != SceneType::None &&
                                    ToolsScenes::activeSceneType != SceneType::Office &&
                                    !(hub->guiMainMenu && hub->guiMainMenu->IsShowing()) &&
                                    !(hub->timelineManager && hub->timelineManager->inCutscene);
  // Both lists are rebuilt even while the canvas is hidden, so they are current when it appears.
  playerItems = ItemsInSlotOrder(hub ? hub->actorPlayerProperties.get() : nullptr);
  const engine::Transform* searched = searchedActor.get();
  searchedActorItems = ItemsInSlotOrder(searched ? searched->gameObject().GetComponent<Player_Properties>() : nullptr);
}

void Inventory_Manager::UpdateActorSearchInventory(engine::Transform* actor, ActionID action) {
  if (action == ActionID::SearchActorAction) {
    searchedActor = actor;
    currentInventoryState = PlayerInventoryState::Enabled;
    isFullyOpen = true;
  } else if (action == ActionID::StopSearchActorAction) {
    // A stop that names a different actor leaves the current search target in place.
    if (searchedActor.get() == actor) searchedActor = nullptr;
    TriggerInventoryTransitionToDisabled(PlayerInventoryState::TransitionToDisabled);
  }
  // Runs after searchedActor has changed, since the searched list is built from it.
  RefreshInventoryCanvasDisplay();
  if (!searchedActor) searchedActorItems.clear();
}

void Inventory_Manager::HandleSlotSelect(GUI_InventorySlot* slot) {
  Obj_Properties_Class* object = slot ? slot->objectProperties.get() : nullptr;
  if (!object) return;
  selectedSlot = slot;
  const engine::Collider* collider = object->basicProperties.mainCollider.get();
  // Aims at the middle of the collider when there is one, as an object's pivot may lie away from
  // its visible centre.
  const engine::Vector3 centre = collider ? collider->bounds().center : object->transform().position();
  Manager* hub = manager.get();
  if (cameraInventory && hub && hub->inputManager)
    hub->inputManager->SetCursorPosition(cameraInventory->WorldToScreenPoint(centre));
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->sendNavigationEvents = true;
}
