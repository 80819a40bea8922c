/*
 * Swaps a label's font to suit the chosen language. Awake records the label's default font name,
 * and Update looks that name up in the language's map whenever the language changes, then applies
 * the font of the resulting name from the shared fallback list. The maps are built once from a
 * small table and serve every label.
 */
#include "ui/ToolsFontSetter.h"

#include <algorithm>

#include "core/Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace {

using Language = AvailableLanguages;

// The display fonts and the three Latin faces that lack extended letters come first.
constexpr const char* kDefaultFonts[] = {"Nexa Bold SDF",
                                         "PathwayGothicOne-Regular ObjectName SDF",
                                         "PathwayGothicOne-Regular SDF",
                                         "PathwayGothicOne-Regular_ScreenSpace SDF",
                                         "Roboto-Regular SDF",
                                         "Roboto-Medium SDF",
                                         "Roboto-Light SDF",
                                         "Roboto-LightItalic SDF",
                                         "Roboto-Condensed SDF"};
// Splits kDefaultFonts by position: the first four entries follow a row's displayFonts, the rest
// its robotoFonts. A display font added to the list must go before the split and raise this count.
constexpr std::size_t kDisplayFontCount = 4;

// nullptr: the font itself.
struct LanguageFonts {
  Language language;
  const char* displayFonts;
  const char* robotoFonts;
};

// Rows are placed by their language value, so their order is free, but a language without a row
// gets an empty map and its labels keep their current font.
constexpr LanguageFonts kTable[] = {
    {Language::English, nullptr, nullptr},
    {Language::French, nullptr, nullptr},
    {Language::Italian, nullptr, nullptr},
    {Language::German, nullptr, nullptr},
    {Language::Spanish_ES, nullptr, nullptr},
    {Language::Spanish_MX, nullptr, nullptr},
    {Language::Russian, "NotoSans-Regular SDF", nullptr},
    {Language::Polish, "NotoSans-Regular SDF", nullptr},
    {Language::Portuguese_PT, nullptr, nullptr},
    {Language::Portuguese_BR, nullptr, nullptr},
    {Language::Japanese, "NotoSansJP-Regular SDF", "NotoSansJP-Regular SDF"},
    {Language::Korean, "NotoSansKR-Regular SDF", "NotoSansKR-Regular SDF"},
    {Language::Chinese_Traditional, "NotoSansTC-Regular SDF", "NotoSansTC-Regular SDF"},
    {Language::Chinese_Simplified, "NotoSansSC-Regular SDF", "NotoSansSC-Regular SDF"},
    {Language::Turkish, "NotoSans-Regular SDF", nullptr},
    {Language::Arabic, "NotoSansArabic-Regular SDF", "NotoSansArabic-Regular SDF"},
    {Language::Thai, "NotoSansThai-Regular SDF", "NotoSansThai-Regular SDF"},
    {Language::Swedish, nullptr, nullptr},
};

// Kept out of every label's fallbacks: they are for account names only.
constexpr const char* kGamerTagFonts[] = {"NotoSansSC-Regular SDF GamerTag", "NotoSansKR-Regular SDF GamerTag"};

std::array<ToolsFontSetter::FontMap, ToolsFontSetter::LanguageCount> BuildDictionary() {
  std::array<ToolsFontSetter::FontMap, ToolsFontSetter::LanguageCount> dictionary;
  for (const LanguageFonts& row : kTable) {
    ToolsFontSetter::FontMap& map = dictionary[static_cast<std::size_t>(row.language)];
    for (std::size_t i = 0; i < std::size(kDefaultFonts); ++i) {
      const char* replacement = i < kDisplayFontCount ? row.displayFonts : row.robotoFonts;
      // For Russian, "Nexa Bold SDF" maps to "NotoSans-Regular SDF", while "Roboto-Medium SDF" has
      // no replacement and maps to itself.
      map[kDefaultFonts[i]] = replacement ? replacement : kDefaultFonts[i];
    }
  }
  return dictionary;
}

// English stands in until preferences exist.
Language ChosenLanguage() {
  return Manager::currentGamePrefs ? Manager::currentGamePrefs->selectedLanguage : Language::English;
}

}  // namespace

const std::array<ToolsFontSetter::FontMap, ToolsFontSetter::LanguageCount>& ToolsFontSetter::FontDictionary() {
  // Built on the first call and kept for the program's life, so the references handed out stay
  // valid.
  static const std::array<FontMap, LanguageCount> dictionary = BuildDictionary();
  return dictionary;
}

const ToolsFontSetter::FontMap& ToolsFontSetter::FontMapFor(AvailableLanguages language) {
  const int index = static_cast<int>(language);
  // A value outside the array falls back to the first slot instead of reading past the end.
  return FontDictionary()[index >= 0 && index < LanguageCount ? static_cast<std::size_t>(index) : 0];
}

void ToolsFontSetter::Awake() {
  _textMeshProComponent = GetComponent<engine::ui::Text>();
  // The name is the key for every later lookup, so it must be the label's original font, taken
  // before Update replaces it. A name that is already set wins.
  if (_defaultFontName.empty() && _textMeshProComponent) {
    const engine::FontAsset* font = _textMeshProComponent->font();
    _defaultFontName = font ? font->name() : _textMeshProComponent->fontAssetName;
  }
  // Each language row fills in the same nine keys, so testing the English map is enough. An
  // unknown name is only logged; Update then finds no entry and leaves the font alone.
  if (!FontMapFor(Language::English).contains(_defaultFontName))
    engine::Debug::LogError("[ToolsFontSetter] Font Key: " + _defaultFontName + " was missing from dictionary.");
  // Assumes the label starts with its English font, so Update does nothing until another language
  // is chosen.
  _currentLanguage = Language::English;
  _fonts = &engine::FontLibrary::fallbackFontAssets();
  for (const char* gamerTag : kGamerTagFonts) {
    const auto found = std::find_if(_fonts->begin(), _fonts->end(),
                                    [gamerTag](const engine::FontAsset* f) { return f && f->name() == gamerTag; });
    // This edits the library's own list, not a copy, so the removal holds for all labels and later
    // ones find nothing left to erase.
    if (found != _fonts->end()) _fonts->erase(found);
  }
}

void ToolsFontSetter::Update() {
  const Language chosen = ChosenLanguage();
  if (_currentLanguage == chosen) return;
  // Stored before the lookup so that a missing font is logged once per language change and not
  // every frame.
  _currentLanguage = chosen;
  const FontMap& map = FontMapFor(chosen);
  const auto entry = map.find(_defaultFontName);
  if (entry == map.end() || !_fonts) return;
  // Only the fallback list is searched, so the default fonts must be in it too, or a label could
  // not return to its own font after a switch back to English.
  for (engine::FontAsset* font : *_fonts) {
    if (font && font->name() == entry->second) {
      if (_textMeshProComponent) _textMeshProComponent->SetFont(font);
      return;
    }
  }
  engine::Debug::LogError("Font " + entry->second + " was missing!");
}
