#pragma once
// The interface texts the boot shows (the press-to-continue prompt), in the
// language of the current preferences.
#include <string>

enum class TextLineID : int;

namespace BootTexts {

// The single line's text in the active language. Until the single-line table
// is reachable here, the line's identity stands in for its text.
std::string ActiveLanguageText(TextLineID id);

}  // namespace BootTexts
