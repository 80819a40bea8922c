#include "ui/GUI_MainMenu.h"

#include "core/Manager.h"

void GUI_MainMenu::InitializeMainMenu() { manager = Manager::FindHub(); }

void GUI_MainMenu::EnableSelectedMenu(engine::GameObject* page, bool enable) {
  if (!page) return;
  page->SetActive(enable);
  currentMenu = enable ? page : nullptr;
}
