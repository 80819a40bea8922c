#include "core/BootTexts.h"

#include "narrative/TextLineID.h"

namespace BootTexts {

std::string ActiveLanguageText(TextLineID id) { return std::string(TextLineIDName(id)); }

}  // namespace BootTexts
