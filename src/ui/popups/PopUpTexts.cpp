/*
 * Looks up a text line by its ID and writes it to a label, or empties the label when no line is
 * found.
 */
#include "ui/popups/PopUpTexts.h"

#include "engine/ui/Graphic.h"
#include "narrative/DialogLine.h"
#include "narrative/ToolsDialog.h"

namespace PopUpTexts {

void SetLine(engine::ui::Text* label, TextLineID id) {
  if (!label) return;
  const std::shared_ptr<DialogLine> line = ToolsDialog::GetTextLineFromID(id, true);
  label->SetText(line ? line->GetActiveLanguageLineFromGamePrefs(true) : std::string());
}

}  // namespace PopUpTexts
