#include "world/Inventory_Manager.h"

#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "animation/Timeline_Manager.h"
#include "ui/GUI_MainMenu.h"

void Inventory_Manager::InitializeInventoryManager(Manager* hub) { manager = hub; }

void Inventory_Manager::RefreshInventoryCanvasDisplay() {
  const Manager* hub = manager.get();
  inventoryCanvasIsBeingDisplayed = hub && !hub->isStartingNewLevelSetup &&
                                    ToolsScenes::activeSceneType != SceneType::None &&
                                    ToolsScenes::activeSceneType != SceneType::Office &&
                                    !(hub->guiMainMenu && hub->guiMainMenu->IsShowing()) &&
                                    !(hub->timelineManager && hub->timelineManager->inCutscene);
}
