#pragma once
// The notice that the game runs slowly on this device; Continue closes it.
#include "ui/GUI_PopUp.h"

class PopUp_LowFramerate : public GUI_PopUp {
 public:
  void InitializePopUp() override;
  void UpdatePopUpLanguage() override;
};
