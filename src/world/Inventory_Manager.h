#pragma once
// The inventory screen: bound to the hub once, redrawn from the actors'
// inventories at every level set-up.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "ui/PointerEventsController.h"

namespace engine {
class Camera;
}
class GUI_InventorySlot;
class Manager;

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
  engine::Ref<GUI_InventorySlot> selectedSlot;
  // A slot holding an object becomes the selected one and takes the gamepad
  // cursor; an empty slot changes nothing.
  void HandleSlotSelect(GUI_InventorySlot* slot);
  engine::Ref<Manager> manager;

  void InitializeInventoryManager(Manager* hub);
  // Shown only while a level other than the office is in play, outside a
  // set-up, the main menu and cutscenes.
  void RefreshInventoryCanvasDisplay();
  bool inventoryCanvasIsBeingDisplayed = false;
};
