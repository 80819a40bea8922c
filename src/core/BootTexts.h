#pragma once
// The interface texts the boot shows (the press-to-continue prompt), in the
// language of the current preferences.
#include <string>

enum class TextLineID : int;

namespace BootTexts {

// The single line's text in the active language, from the content manager's
// single-line table (the built records'); the line's identity before the
// content manager exists.
std::string ActiveLanguageText(TextLineID id);

}  // namespace BootTexts
