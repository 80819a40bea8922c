#include "world/Inventory_Manager.h"

#include "core/Manager.h"
#include "core/ToolsScenes.h"

void Inventory_Manager::InitializeInventoryManager(Manager* hub) { manager = hub; }

void Inventory_Manager::RefreshInventoryCanvasDisplay() {
  const Manager* hub = manager.get();
  inventoryCanvasIsBeingDisplayed = hub && !hub->isStartingNewLevelSetup &&
                                    ToolsScenes::activeSceneType != SceneType::None &&
                                    ToolsScenes::activeSceneType != SceneType::Office;
}
