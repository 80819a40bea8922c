#include "ui/GUI_MainMenu.h"

#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "ui/GUI_PopUpManager.h"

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

// The settings pages, their labels and the resolution list come with the
// menu's pages; until then there is nothing on them to refresh.
void GUI_MainMenu::RefreshUISettings(const SettingsPage& /*page*/) {}
void GUI_MainMenu::UpdateAllActiveGameLanguage() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->guiPopUpsManager) hub->guiPopUpsManager->UpdatePopUpsLanguage();
}
void GUI_MainMenu::RunScreenModeSwapCheck() {}
