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
  engine::Ref<engine::Camera> cameraInventory;
  engine::Ref<Manager> manager;

  void InitializeInventoryManager(Manager* hub);
  // Shown only while a level other than the office is in play, outside a
  // set-up, the main menu and cutscenes.
  void RefreshInventoryCanvasDisplay();
  bool inventoryCanvasIsBeingDisplayed = false;
};
