/*
 * Finds, adjusts and edits the text of one dialogue line in the language asked for. A language
 * number picks a pointer to member from one table, and reading, writing and cloning all go through
 * that table. Text for display runs from slot lookup through the Thai or Arabic adjuster and, in
 * the preferred form, through a last pass that turns bars into break points. An empty slot falls
 * back to English and skips the adjusters.
 */
#include "narrative/DialogLine.h"

#include <array>

#include "engine/text/ArabicText.h"
#include "engine/text/ThaiGlyphAdjuster.h"
#include "narrative/Script.h"

#include "core/save/GamePrefs.h"

namespace {

using TextMember = std::string DialogLine::*;

// The position is the language number, so the order must follow AvailableLanguages. A missing
// entry would still compile and leave a null member pointer at the end.
constexpr std::array<TextMember, kAvailableLanguageCount> kSlots{
    &DialogLine::en_US, &DialogLine::fr_FR, &DialogLine::it_IT, &DialogLine::de_DE, &DialogLine::es_ES,
    &DialogLine::es_MX, &DialogLine::ru,    &DialogLine::pl,    &DialogLine::pt_PT, &DialogLine::pt_BR,
    &DialogLine::ja,    &DialogLine::ko,    &DialogLine::zn_CN, &DialogLine::zn_TW, &DialogLine::tr,
    &DialogLine::ar,    &DialogLine::th,    &DialogLine::sv_SE};

// Out-of-range numbers such as -1 or 18 land on en_US, so a write through TextSlot with such a
// value changes the English text.
TextMember SlotOf(AvailableLanguages language) {
  const int value = static_cast<int>(language);
  if (value < 0 || value >= kAvailableLanguageCount) return &DialogLine::en_US;
  return kSlots[static_cast<std::size_t>(value)];
}

bool IsAsian(AvailableLanguages language) {
  switch (language) {
    case AvailableLanguages::Japanese:
    case AvailableLanguages::Korean:
    case AvailableLanguages::Chinese_Traditional:
    case AvailableLanguages::Chinese_Simplified:
    case AvailableLanguages::Thai:
      return true;
    default:
      return false;
  }
}

// Vowel marks are dropped and digits become Arabic-Indic ones.
std::string ShapeArabic(std::string_view text) {
  engine::ArabicShapeOptions options;
  options.showTashkeel = false;
  options.useArabicIndicDigits = true;
  return engine::ArabicText::Fix(text, options);
}

// The last steps shared by both forms: the script's own adjustments.
std::string Adjusted(const std::string& text, AvailableLanguages language, bool fixArabic) {
  if (language == AvailableLanguages::Thai) return engine::ThaiGlyphAdjuster::Adjust(std::string_view(text));
  if (language == AvailableLanguages::Arabic && fixArabic) return ShapeArabic(text);
  return text;
}

}  // namespace

std::string& DialogLine::TextSlot(AvailableLanguages language) { return this->*SlotOf(language); }
const std::string& DialogLine::TextSlot(AvailableLanguages language) const { return this->*SlotOf(language); }

std::string DialogLine::GetActiveLanguageLine(AvailableLanguages language, bool fixArabic) const {
  const std::string& text = TextSlot(language);
  if (text.empty()) return en_US;
  return Adjusted(text, language, fixArabic);
}

std::string DialogLine::GetPreferredLanguageLine(AvailableLanguages language, bool fixArabic) const {
  // The English fallback skips the adjusters of the language's own script.
  const std::string& slot = TextSlot(language);
  // The adjuster runs before the bars are replaced, so it still sees "|" in the text.
  std::string result = slot.empty() ? en_US : Adjusted(slot, language, fixArabic);
  if (!result.empty() && IsAsian(language)) {
    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
    std::string wrapped;
    wrapped.reserve(result.size());
    // Going byte by byte works on UTF-8 because "|" is ASCII and cannot occur inside a multi-byte
    // character. "ab|c" grows from 4 bytes to 6. An English fallback shown under an Asian language
    // gets the same replacement.
    for (char c : result) {
      if (c == '|')
        wrapped += kZeroWidthSpace;
      else
        wrapped += c;
    }
    result = std::move(wrapped);
  }
  return result;
}

std::string DialogLine::GetActiveLanguageLineFromGamePrefs(bool fixArabic) const {
  return GetPreferredLanguageLine(GetPreferredLanguage(), fixArabic);
}

AvailableLanguages GetPreferredLanguage() {
  if (Manager::currentGamePrefs) return Manager::currentGamePrefs->selectedLanguage;
  return AvailableLanguages::English;
}

std::string DialogLine::AppendTextLine(std::string_view currentLine, std::string_view addedLine) {
  // Must come first, as back() on an empty view is undefined.
  if (currentLine.empty()) return std::string(addedLine);
  const char last = currentLine.back();
  std::string result;
  if (last == '?' || last == '.' || last == '!') {
    // "You have a key?" with "and a watch" becomes "You have a key and a watch?".
    result.append(currentLine.substr(0, currentLine.size() - 1));
    result += ' ';
    result.append(addedLine);
    result += last;
  } else {
    result.append(currentLine);
    result += ' ';
    result.append(addedLine);
  }
  return result;
}

void DialogLine::SetParentScript(const Script& parentScript) {
  parentScriptTitle = parentScript.scriptTitle;
  parentDialogFile = parentScript.parentDialogFile;
}

void DialogLine::SetObjectListLineValues(std::string_view selectedAudioKeyName, std::string_view enUS) {
  lineType = DialogLineType::ObjectList;
  // A key "Watch" gives "ObjectList/Watch".
  audioKeyName = "ObjectList/" + std::string(selectedAudioKeyName);
  parentActor = Manager::Actors::Player;
  en_US = std::string(enUS);
}

// The target keeps its own lineType and dialogAudioState. Texts are copied through kSlots, so a
// language absent from that table would not be copied.
void DialogLine::Clone(const DialogLine& selectedLine) {
  parentScriptTitle = selectedLine.parentScriptTitle;
  parentDialogFile = selectedLine.parentDialogFile;
  audioKeyName = selectedLine.audioKeyName;
  actorTalkState = selectedLine.actorTalkState;
  parentActor = selectedLine.parentActor;
  for (TextMember slot : kSlots) this->*slot = selectedLine.*slot;
}
