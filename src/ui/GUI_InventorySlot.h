#pragma once
// One slot of an actor's inventory strip: a selectable control with an
// animator, usable only while it holds an object.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Animator;
namespace ui {
class Selectable;
}
}  // namespace engine
class Inventory_Manager;
class Obj_Properties_Class;

class GUI_InventorySlot : public engine::Component, public engine::ui::EventHandler {
 public:
  engine::Ref<Inventory_Manager> inventoryManager;
  engine::Ref<engine::ui::Selectable> selectable;
  engine::Ref<Obj_Properties_Class> objectProperties;
  engine::Ref<engine::Animator> animator;

  void Awake() override;
  // Finds the object in the slot; the control and its animator work only with one.
  void Refresh();
  // Restarts "Normal" on layer 0 from its start.
  void ResetAnimation();

  void OnSelect() override;
  void OnSubmit() override;
};
