#pragma once
// The interface texts the boot shows (the press-to-continue prompt), in the
// language of the current preferences.
#include <string>

enum class TextLineID : int;

namespace BootTexts {

// The single line's text in the active language, from the content's
// single-line table; the line's identity while the content has no table.
std::string ActiveLanguageText(TextLineID id);

}  // namespace BootTexts
