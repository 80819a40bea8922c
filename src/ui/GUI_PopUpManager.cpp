/*
 * Passes each request on to the registered pop-ups in list order, where the first open one answers
 * for the focus.
 */
#include "ui/GUI_PopUpManager.h"

std::vector<GUI_PopUp*> GUI_PopUpManager::Live() const {
  // Raw pointers are collected afresh on each call, so entries whose pop-up is gone are skipped
  // and callers need no null test.
  std::vector<GUI_PopUp*> live;
  for (const engine::Ref<GUI_PopUp>& popUp : PopUps)
    if (popUp) live.push_back(popUp.get());
  return live;
}

void GUI_PopUpManager::InitializePopUps() {
  for (GUI_PopUp* popUp : Live()) popUp->InitializePopUp();
}

bool GUI_PopUpManager::IsPopupsOpen() const {
  for (GUI_PopUp* popUp : Live())
    if (popUp->IsPopOpen()) return true;
  return false;
}

engine::ui::Button* GUI_PopUpManager::GetUISelectable() const {
  for (GUI_PopUp* popUp : Live())
    if (popUp->IsPopOpen()) return popUp->GetUISelectable();
  return nullptr;
}

void GUI_PopUpManager::UpdatePopUpsLanguage() {
  for (GUI_PopUp* popUp : Live()) popUp->UpdatePopUpLanguage();
}
