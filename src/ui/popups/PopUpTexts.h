#pragma once
// Pop-up labels read interface lines in the chosen language.
#include "narrative/TextLineID.h"

namespace engine::ui {
class Text;
}

namespace PopUpTexts {

// The label, when there is one, shows the line in the current language.
void SetLine(engine::ui::Text* label, TextLineID id);

}  // namespace PopUpTexts
