#pragma once
// Lengths of the voice lines, from the audio tool's length table.
#include <string_view>
#include <vector>

struct DialogLineLength;

namespace ToolsAudio {

// Seconds of the recording behind a key: the key without its folder, looked
// up by exact name; the last matching row counts. No row, or a length of 0,
// is logged and gives 0.
float GetAudioDialogLineLength(std::string_view filename, const std::vector<DialogLineLength>& audioDialogLineLengthLibrary);

}  // namespace ToolsAudio
