#pragma once
// The pop-up registry on "CANVAS_Popups": opens, finds and tests pop-ups by
// their exact type; a kind derived from the asked one does not match.
#include <typeinfo>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "ui/GUI_PopUp.h"

class GUI_PopUpManager : public engine::Component {
 public:
  // Authored, in the order that decides which pop-up answers first.
  std::vector<engine::Ref<GUI_PopUp>> PopUps;

  void InitializePopUps();
  bool IsPopupsOpen() const;
  // The first open pop-up answers, even with none.
  engine::ui::Button* GetUISelectable() const;
  void UpdatePopUpsLanguage();

  template <class T>
  void EnablePopup() {
    for (GUI_PopUp* popUp : Live())
      if (typeid(*popUp) == typeid(T)) popUp->EnablePopUp();
  }
  template <class T>
  T* GetPopUp() const {
    for (GUI_PopUp* popUp : Live())
      if (typeid(*popUp) == typeid(T)) return static_cast<T*>(popUp);
    return nullptr;
  }
  template <class T>
  bool IsPopupsOpen() const {
    const T* popUp = GetPopUp<T>();
    return popUp && popUp->IsPopOpen();
  }

 private:
  // The registered pop-ups still alive, in list order.
  std::vector<GUI_PopUp*> Live() const;
};
