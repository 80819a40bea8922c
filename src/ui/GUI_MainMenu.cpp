#include "ui/GUI_MainMenu.h"

#include "core/Manager.h"
#include "core/World_Interactions.h"

void GUI_MainMenu::InitializeMainMenu() { manager = Manager::FindHub(); }

void GUI_MainMenu::EnableSelectedMenu(engine::GameObject* page, bool enable) {
  if (!page) return;
  page->SetActive(enable);
  currentMenu = enable ? page : nullptr;
}

void GUI_MainMenu::ShowMainMenu(bool inCutscene) {
  shownInCutscene = inCutscene;
  if (mainMenu) EnableSelectedMenu(mainMenu.get(), true);
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub || !hub->worldInteractions) return;
  hub->worldInteractions->PauseForCanvasMenu();
  hub->worldInteractions->showingMainMenu = true;
}
