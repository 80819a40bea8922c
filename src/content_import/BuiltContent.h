#pragma once
// The file of built records: what the content build leaves for the game.
// The build writes it into the build folder; Content_Manager reads it when
// it is created. Fields missing from an older file keep their defaults.
#include <filesystem>
#include <string>

#include "content_import/BuiltImportedContent.h"
#include "content_import/DialogueRecordsJson.h"
#include "engine/core/Json.h"

struct BuiltContent {
  std::string buildDescription;
  // The dialogue registry's preset lists.
  actorDialogList presetAllDialogList;
  actorDialogList presetAllSequencesList;
  ScriptList presetAllScriptsList;
  ScriptList presetAllSequencesScriptList;
  // Imported content (see BuiltImportedContent.h).
  std::vector<DialogLineLength> allDialogAudioLength;
  DialogLineList availableTextLines;
  ObjectIDCombinationsList availableObjectCombinations;
  std::vector<BuiltActorContent> allActorsContent;
};
ENGINE_JSON_RECORD(BuiltContent, buildDescription, presetAllDialogList, presetAllSequencesList, presetAllScriptsList,
                   presetAllSequencesScriptList, allDialogAudioLength, availableTextLines, availableObjectCombinations,
                   allActorsContent)

namespace BuiltContentFile {

// Where the build step writes the file in this build folder.
std::filesystem::path DefaultPath();
bool Write(const BuiltContent& content, const std::filesystem::path& path, std::string* error = nullptr);
// False, with an error logged, when the file is missing or not a record.
bool Read(const std::filesystem::path& path, BuiltContent& content);

}  // namespace BuiltContentFile
