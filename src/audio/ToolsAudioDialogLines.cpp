#include "audio/ToolsAudioDialogLines.h"

#include <string>

#include "core/Utilities.h"
#include "narrative/Script.h"

namespace ToolsAudio {

float GetAudioDialogLineLength(std::string_view audioKeyName, const std::vector<DialogLineLength>& lengthTable) {
  std::string_view name = audioKeyName;
  if (auto slash = name.find('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  for (const auto& row : lengthTable) {
    if (row.name != name) continue;
    if (row.length > 0.0f) return row.length;
    break;
  }
  Utilities::LogError("GetAudioDialogLineLength(" + std::string(audioKeyName) +
                      ") ERROR: no audio length for this line!");
  return 0.0f;
}

}  // namespace ToolsAudio
