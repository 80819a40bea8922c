#pragma once
// The base of every pop-up on "CANVAS_Popups": shown while its root object is
// active; in gamepad UI mode it takes the focus once per opening and hands it
// back on closing.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class Manager;

class GUI_PopUp : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // ---- authored
  engine::Ref<engine::GameObject> PopUpgameObject;
  engine::Ref<engine::ui::Button> ButtonA;
  engine::Ref<engine::ui::Button> ButtonB;
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> ContextText;
  engine::Ref<engine::ui::Text> ButtonAText;
  engine::Ref<engine::ui::Text> ButtonBText;
  // ---- run time
  engine::Ref<engine::GameObject> lastSelected;
  bool isPopupSelected = false;

  virtual bool IsPopOpen() const;
  virtual void InitializePopUp();
  virtual void UpdatePopUpLanguage() = 0;
  virtual void DisablePopUp();
  virtual void EnablePopUp();

  // ButtonA while open; null otherwise.
  engine::ui::Button* GetUISelectable() const;
  bool NotInUIGamePadMode() const;
  void SetLastSelected(bool popUpSelected);
  void SetCurrentUISelectable(engine::GameObject* selected);
  bool ManagersExist() const;

  void Awake() override;
  void Update() override;
};
