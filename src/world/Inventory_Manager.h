#pragma once
// The inventory screen: bound to the hub once, redrawn from the actors'
// inventories at every level set-up.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}
class Manager;

class Inventory_Manager : public engine::Component {
 public:
  // The canvas the inventory shows; a downward touch swipe asks for Inventory.
  enum class CanvasType { None = 0, Inventory = 1 };
  static inline CanvasType currentCanvasType = CanvasType::None;
  // 0 while the inventory rests closed.
  int currentInventoryState = 0;
  bool isFullyOpen = false;
  bool isDraggingItem = false;
  // While true a touch swipe may not open the inventory.
  bool IsFullyOpenOrDraggingItem() const { return isFullyOpen || isDraggingItem; }

  engine::Ref<engine::Camera> cameraInventory;
  engine::Ref<Manager> manager;

  void InitializeInventoryManager(Manager* hub);
  // Shown only while a level other than the office is in play, outside a
  // set-up, the main menu and cutscenes.
  void RefreshInventoryCanvasDisplay();
  bool inventoryCanvasIsBeingDisplayed = false;
};
