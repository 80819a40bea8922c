#pragma once
// The inventory screen: bound to the hub once, redrawn from the actors'
// inventories at every level set-up.
#include <vector>

#include "actions/ActionTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "ui/PointerEventsController.h"

namespace engine {
class Camera;
}
class GUI_InventorySlot;
class Manager;
class Obj_Properties_Class;
namespace engine {
class Transform;
}

class Inventory_Manager : public engine::Component {
 public:
  enum class PlayerInventoryState {
    Enabled = 0,
    TransitionToDisabled = 1,
    ForcedTransitionToDisabled = 2,
    Disabled = 3,
    TransitionToEnabled = 4
  };
  // The interface canvas under the pointer; a downward touch swipe asks for Inventory.
  using CanvasType = PointerEventsController::CanvasType;
  static inline CanvasType currentCanvasType = CanvasType::None;
  static inline PointerEventsController::CanvasTypeDetail currentCanvasTypeDetail =
      PointerEventsController::CanvasTypeDetail::None;
  // The inventory starts closed.
  PlayerInventoryState currentInventoryState = PlayerInventoryState::Disabled;
  bool isFullyOpen = false;
  bool isDraggingItem = false;
  // While true a touch swipe may not open the inventory.
  bool IsFullyOpenOrDraggingItem() const { return isFullyOpen || isDraggingItem; }

  engine::Ref<engine::Camera> cameraInventory;
  // Two of the screen's tutorial texts, hidden again at the alone level's start.
  engine::Ref<engine::GameObject> tutorialText02a;
  engine::Ref<engine::GameObject> tutorialText03;
  // The pointer is inside the inventory's area.
  bool inputOverInventoryArea = false;
  // Run by the player's pointer each frame it takes input; the slots' own
  // pointer handling comes with the inventory screen.
  void UpdateInventoryManager() {}
  // Starts closing the inventory (the transition itself comes with the
  // inventory screen): it is no longer fully open, nothing is dragged.
  void TriggerInventoryTransitionToDisabled(PlayerInventoryState transition) {
    currentInventoryState = transition;
    isFullyOpen = false;
    isDraggingItem = false;
  }
  // For the main-menu camera, or the main camera while the search camera is
  // not active, the inventory is forced closed; other cameras change nothing.
  void UpdateMenuPlacement(engine::Camera* camera);
  engine::Ref<GUI_InventorySlot> selectedSlot;
  // A slot holding an object becomes the selected one and takes the gamepad
  // cursor; an empty slot changes nothing.
  void HandleSlotSelect(GUI_InventorySlot* slot);
  engine::Ref<Manager> manager;

  // Binds the hub and builds the slot rows of the player, the wife and the officer.
  void InitializeInventoryManager(Manager* hub);
  // Shown only while a level other than the office is in play, outside a
  // set-up, the main menu and cutscenes; the player's items and the searched
  // actor's are listed again from their inventories, in slot order.
  void RefreshInventoryCanvasDisplay();
  bool inventoryCanvasIsBeingDisplayed = false;

  // The inventory slots of each row, by name.
  std::vector<engine::Ref<engine::Transform>> playerSlotRow;
  std::vector<engine::Ref<engine::Transform>> wifeSlotRow;
  std::vector<engine::Ref<engine::Transform>> copSlotRow;
  // What the panels list: the player's items, and those of the actor searched.
  std::vector<engine::Ref<Obj_Properties_Class>> playerItems;
  std::vector<engine::Ref<Obj_Properties_Class>> searchedActorItems;
  engine::Ref<engine::Transform> searchedActor;
  // The item taken last, marked as new until another is.
  engine::Ref<Obj_Properties_Class> newInventoryItem;
  void HighlightNewInventoryItem(Obj_Properties_Class* item);
  // SearchActorAction opens the bottom panel for the searched actor and the
  // inventory with it; StopSearchActorAction closes both. The actor's items
  // are listed again either way.
  void UpdateActorSearchInventory(engine::Transform* actor, ActionID action);
  // The player's items move into the first slots by name, keeping their order.
  void OrderPlayerInventoryItems();
};
