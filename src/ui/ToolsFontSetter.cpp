#include "ui/ToolsFontSetter.h"

namespace ToolsFontSetter {

std::array<FontMap, LanguageCount>& FontDictionary() {
  static std::array<FontMap, LanguageCount> dictionary;
  return dictionary;
}

}  // namespace ToolsFontSetter
