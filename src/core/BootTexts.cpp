#include "core/BootTexts.h"

#include <concepts>
#include <memory>

#include "actions/Object_Manager.h"
#include "engine/objects/GameObject.h"
#include "narrative/DialogLine.h"
#include "narrative/TextLineID.h"
#include "narrative/ToolsDialog.h"

namespace BootTexts {
namespace {

// The content's single-line table, once the object content carries one.
template <typename Content>
const DialogLineList* SingleLines(Content* content) {
  if constexpr (requires { { content->availableTextLines } -> std::convertible_to<const DialogLineList&>; })
    return content ? &content->availableTextLines : nullptr;
  else
    return nullptr;
}

}  // namespace

std::string ActiveLanguageText(TextLineID id) {
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  const DialogLineList* table = SingleLines(content ? content->GetComponent<Object_Manager>() : nullptr);
  // Without the table the line's identity stands in, as it does for a line the table lacks.
  if (!table) return std::string(TextLineIDName(id));
  const std::shared_ptr<DialogLine> line = ToolsDialog::GetTextLineFromID(id, *table);
  return line ? line->GetActiveLanguageLineFromGamePrefs(true) : std::string();
}

}  // namespace BootTexts
