#pragma once
// The file of built records: what the content build leaves for the game.
// The build writes it into the build folder; Content_Manager reads it when
// it is created. Fields missing from an older file keep their defaults.
#include <filesystem>
#include <string>

#include "content_import/BuiltImportedContent.h"
#include "content_import/BuiltRecordFields.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

// The dialogue registry's records.
BUILT_RECORD_FIELDS(DialogLine, parentScriptTitle, parentDialogFile, lineType, dialogAudioState, audioKeyName,
                    parentActor, actorTalkState, en_US, fr_FR, it_IT, de_DE, es_ES, es_MX, ru, pl, pt_PT, pt_BR, ja,
                    ko, zn_CN, zn_TW, tr, ar, th, sv_SE)
BUILT_RECORD_FIELDS(ScriptStep, stepType, selectedAudioName, stepSelectedAnim, stepResult, stepDuration, stepActor,
                    dialogLine, textLine, stepSelectedObject, extraTextLine)
BUILT_RECORD_FIELDS(Script, scriptTitle, parentDialogFile, scriptAudioState, scriptPosition, isUsed, scriptStepsList)
BUILT_RECORD_FIELDS(ScriptGroup, scriptGroupName, scriptNamesList, parentKnowledge, total, priority)
BUILT_RECORD_FIELDS(actorDialog, dialogName, parentDialogFile, isTopic, interruptedTotal, removeCurrentDialog,
                    neverAvailable, neverGreyedOut, dontGoToParent, availableKnowledgeList, unavailableKnowledgeList,
                    childrenDialogNames, activeScriptGroup, defaultScriptGroup, actorKnowledgeScriptGroups)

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
  BuiltPhoneContent phoneContent;
};
BUILT_RECORD_FIELDS(BuiltContent, buildDescription, presetAllDialogList, presetAllSequencesList, presetAllScriptsList,
                    presetAllSequencesScriptList, allDialogAudioLength, availableTextLines, availableObjectCombinations,
                    allActorsContent, phoneContent)

namespace BuiltContentFile {

// Where the build step writes the file in this build folder.
std::filesystem::path DefaultPath();
bool Write(const BuiltContent& content, const std::filesystem::path& path, std::string* error = nullptr);
// The file's text (compact standard JSON).
std::string ToText(const BuiltContent& content);
// False, with an error logged, when the file is missing or not a record.
bool Read(const std::filesystem::path& path, BuiltContent& content);
// The file's text into the records; `what` names it in messages.
bool FromText(std::string_view text, BuiltContent& content, std::string_view what);

}  // namespace BuiltContentFile
