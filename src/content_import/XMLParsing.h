#pragma once
// The audio tool's metadata files: one XML file per imported audio file, with
// its path in the audio project and its length. The voice files of the three
// voice folders become the length table the subtitles and talk timing read.
#include <filesystem>
#include <vector>

#include "engine/objects/Component.h"
#include "narrative/Script.h"

class XMLParsing : public engine::Component {
 public:
  // The lengths of a build whose object has no dialogue registry to take them.
  std::vector<DialogLineLength> allDialogAudioLength;

  // Clears the list, reads every "*.xml" directly in the folder
  // (Content_Manager's setting when none is given), sorts by name, logs the
  // count. False ends the build (the error is logged).
  static bool CreateDialogueXMLDic(std::vector<DialogLineLength>& lengths);
  static bool CreateDialogueXMLDic(std::vector<DialogLineLength>& lengths, const std::filesystem::path& folder);
  // Appends a record per voice-file element of the file. False, logged, for a
  // file that is not well-formed or breaks the layout.
  static bool ReadXML(const std::filesystem::path& file, std::vector<DialogLineLength>& lengths);
};
