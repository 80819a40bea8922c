#include "world/Inventory_Manager.h"

#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "animation/Timeline_Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/GUI_InventorySlot.h"
#include "ui/GUI_MainMenu.h"
#include "world/Obj_Properties_Class.h"

void Inventory_Manager::InitializeInventoryManager(Manager* hub) { manager = hub; }

void Inventory_Manager::RefreshInventoryCanvasDisplay() {
  const Manager* hub = manager.get();
  inventoryCanvasIsBeingDisplayed = hub && !hub->isStartingNewLevelSetup &&
                                    ToolsScenes::activeSceneType != SceneType::None &&
                                    ToolsScenes::activeSceneType != SceneType::Office &&
                                    !(hub->guiMainMenu && hub->guiMainMenu->IsShowing()) &&
                                    !(hub->timelineManager && hub->timelineManager->inCutscene);
}

void Inventory_Manager::HandleSlotSelect(GUI_InventorySlot* slot) {
  Obj_Properties_Class* object = slot ? slot->objectProperties.get() : nullptr;
  if (!object) return;
  selectedSlot = slot;
  const engine::Collider* collider = object->basicProperties.mainCollider.get();
  const engine::Vector3 centre = collider ? collider->bounds().center : object->transform().position();
  Manager* hub = manager.get();
  if (cameraInventory && hub && hub->inputManager)
    hub->inputManager->SetCursorPosition(cameraInventory->WorldToScreenPoint(centre));
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->sendNavigationEvents = true;
}
