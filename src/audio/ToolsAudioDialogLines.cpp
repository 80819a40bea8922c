/*
 * Finds a voice line's recorded length by reducing its key to the bare name and scanning the table
 * given by the caller.
 */
#include "audio/ToolsAudioDialogLines.h"

#include <string>

#include "audio/ToolsAudioVoice.h"
#include "core/Utilities.h"
#include "narrative/Script.h"

namespace ToolsAudio {

float GetAudioDialogLineLength(std::string_view filename, const std::vector<DialogLineLength>& audioDialogLineLengthLibrary) {
  const std::string name = GetAudioKeyNameWithoutFolderPath(filename);
  float length = 0.0f;
  // The scan has no early exit: rows of 2.0 and then 3.5 give 3.5, and a later 0 hides both.
  for (const auto& row : audioDialogLineLengthLibrary)
    if (row.name == name) length = row.length;
  if (length == 0.0f)
    Utilities::LogError("GetDialogLineLength(" + name +
                        "): Dialog was NOT FOUND! (Import the new lines into the audio tool so that its XML export "
                        "is regenerated, then rebuild the audio-length table.)");
  return length;
}

}  // namespace ToolsAudio
