/*
 * Shows and hides a pop-up through its root object and moves the gamepad focus with it. Update
 * notices an open pop-up in gamepad UI mode, remembers the selected object and selects ButtonA;
 * DisablePopUp selects the remembered object again. The focus can only move after InitializePopUp
 * has found the hub and its input manager.
 */
#include "ui/GUI_PopUp.h"

#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void GUI_PopUp::Awake() {
  if (PopUpgameObject) PopUpgameObject->SetActive(false);
}

bool GUI_PopUp::IsPopOpen() const { return PopUpgameObject && PopUpgameObject->activeSelf(); }

void GUI_PopUp::InitializePopUp() { manager = Manager::FindHub(); }

void GUI_PopUp::EnablePopUp() {
  if (PopUpgameObject) PopUpgameObject->SetActive(true);
}

void GUI_PopUp::DisablePopUp() {
  // Closing a closed pop-up must not touch the selection, which may belong to something else by
  // now.
  if (!PopUpgameObject || !PopUpgameObject->activeSelf()) return;
  PopUpgameObject->SetActive(false);
  SetCurrentUISelectable(lastSelected.get());
  lastSelected = nullptr;
  isPopupSelected = false;
}

engine::ui::Button* GUI_PopUp::GetUISelectable() const { return IsPopOpen() ? ButtonA.get() : nullptr; }

bool GUI_PopUp::ManagersExist() const { return manager && manager->inputManager; }

bool GUI_PopUp::NotInUIGamePadMode() const {
  // Also true while the hub or its input manager is missing, so Update then leaves the focus
  // alone.
  return !(ManagersExist() && Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad &&
           manager->inputManager->gamePadMode == Input_Manager::GamePadMode::UI);
}

void GUI_PopUp::SetLastSelected(bool popUpSelected) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  lastSelected = popUpSelected && events ? events->currentSelectedGameObject() : nullptr;
  isPopupSelected = popUpSelected;
}

void GUI_PopUp::SetCurrentUISelectable(engine::GameObject* selected) {
  if (!ManagersExist()) return;
  if (manager->inputManager->standaloneInputModule) manager->inputManager->standaloneInputModule->DeselectUnderPointer();
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(selected);
}

void GUI_PopUp::Update() {
  // isPopupSelected limits this to once per opening; otherwise the selection would be forced back
  // to ButtonA every frame.
  if (isPopupSelected || NotInUIGamePadMode() || !IsPopOpen()) return;
  // Must come before the new selection, or ButtonA itself would be remembered as the object to
  // return to.
  SetLastSelected(true);
  SetCurrentUISelectable(ButtonA ? &ButtonA->gameObject() : nullptr);
}
