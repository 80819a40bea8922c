#pragma once
// The pop-ups on "CANVAS_Popups".
#include "engine/objects/Component.h"

class GUI_PopUpManager : public engine::Component {
 public:
  void InitializePopUps() { initialized = true; }
  bool initialized = false;
};
