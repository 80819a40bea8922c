#pragma once
// On a text label that follows the language: keeps the label's authored font
// name and, whenever the chosen language changes, swaps the label's font for
// that language's replacement, found by name in the renderer's fallback list.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/platform/AvailableLanguages.h"
#include "engine/objects/Component.h"

namespace engine {
class FontAsset;
namespace ui {
class Text;
}
}  // namespace engine

class ToolsFontSetter : public engine::Component {
 public:
  static constexpr int LanguageCount = 18;
  using FontMap = std::unordered_map<std::string, std::string>;

  // ---- authored
  std::string _defaultFontName;
  // ---- run time
  AvailableLanguages _currentLanguage = AvailableLanguages::English;
  engine::ui::Text* _textMeshProComponent = nullptr;
  std::vector<engine::FontAsset*>* _fonts = nullptr;

  // One map per language value, in value order: default font name to replacement.
  static const std::array<FontMap, LanguageCount>& FontDictionary();
  // The map of the language; English for a value outside the table.
  static const FontMap& FontMapFor(AvailableLanguages language);

  void Awake() override;
  void Update() override;
};
