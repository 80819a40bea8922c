/*
 * Finds a text line through the object tagged "ContentManager" and returns its text in the active
 * language; the search is repeated on each call and nothing is cached here.
 */
#include "core/BootTexts.h"

#include <memory>

#include "actions/Object_Manager.h"
#include "engine/objects/GameObject.h"
#include "narrative/DialogLine.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsDialog.h"

namespace BootTexts {
std::string ActiveLanguageText(TextLineID id) {
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  const Object_Manager* objects = content ? content->GetComponent<Object_Manager>() : nullptr;
  // Without the table the line's identity stands in.
  if (!objects) return std::string(TextLineIDName(id));
  const std::shared_ptr<DialogLine> line = ToolsDialog::GetTextLineFromID(id, objects->availableTextLines);
  // A null line gives an empty text, whereas a missing table gives the line's name.
  return line ? line->GetActiveLanguageLineFromGamePrefs(true) : std::string();
}

}  // namespace BootTexts
