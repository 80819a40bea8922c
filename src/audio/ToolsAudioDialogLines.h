#pragma once
// Lengths of the voice lines, from the audio tool's length table.
#include <string_view>
#include <vector>

struct DialogLineLength;

namespace ToolsAudio {

// Seconds of the voice behind a key: the key without its folder ("Scripts/")
// looked up by name, first row first. A missing row or a length of 0 is
// logged and gives 0.
float GetAudioDialogLineLength(std::string_view audioKeyName, const std::vector<DialogLineLength>& lengthTable);

}  // namespace ToolsAudio
