#pragma once
// The pop-ups on "CANVAS_Popups".
#include "engine/objects/Component.h"

class GUI_PopUpManager : public engine::Component {
 public:
  // The pop-ups the game code opens by name.
  enum class PopUpType { None = 0, PopUp_LowFramerate = 1 };
  // Shows the pop-up.
  void EnablePopup(PopUpType popup) { shownPopup = popup; }
  PopUpType shownPopup = PopUpType::None;

  void InitializePopUps() { initialized = true; }
  bool initialized = false;
};
