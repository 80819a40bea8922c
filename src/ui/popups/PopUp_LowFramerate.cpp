/*
 * Extends the base pop-up's set-up with a click handler that closes it, and fills three labels
 * through PopUpTexts; the handler captures this, so the pop-up must outlive the listener.
 */
#include "ui/popups/PopUp_LowFramerate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/popups/PopUpTexts.h"

void PopUp_LowFramerate::InitializePopUp() {
  GUI_PopUp::InitializePopUp();
  if (ButtonA) ButtonA->onClick.AddListener([this] { GUI_PopUp::DisablePopUp(); });
}

void PopUp_LowFramerate::UpdatePopUpLanguage() {
  PopUpTexts::SetLine(ContextText.get(), TextLineID::Setting_LowFPSDetected_Context);
  PopUpTexts::SetLine(TitleText.get(), TextLineID::Setting_LowFPSDetected_Title);
  PopUpTexts::SetLine(ButtonAText.get(), TextLineID::Menu_Continue);
}
