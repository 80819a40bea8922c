/*
 * Translates dialogues and scripts, with everything nested in them, to and from JSON. The record
 * macros list the stored fields of each type, and the pointer overloads handle null before handing
 * the record itself to those codecs. The two call each other down the tree, from a script to its
 * step list, to a step and to its line.
 */
#include "content_import/DialogueRecordsJson.h"

// Declared ahead of the record macros, whose fields include these pointer types, while the
// definitions at the end need the records' own codecs. This breaks the circle between the two.
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<DialogLine>& line);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<DialogLine>& line);
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<ScriptStep>& step);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<ScriptStep>& step);
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<ScriptStepList>& steps);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<ScriptStepList>& steps);
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<ScriptGroup>& group);
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<ScriptGroup>& group);

// The field names are the keys in the file, so renaming a member means older files no longer match
// it, and a member left out of its list is not stored.
ENGINE_JSON_RECORD(DialogLine, parentScriptTitle, parentDialogFile, lineType, dialogAudioState, audioKeyName,
                   parentActor, actorTalkState, en_US, fr_FR, it_IT, de_DE, es_ES, es_MX, ru, pl, pt_PT, pt_BR, ja,
                   ko, zn_CN, zn_TW, tr, ar, th, sv_SE)
ENGINE_JSON_RECORD(ScriptStep, stepType, selectedAudioName, stepSelectedAnim, stepResult, stepDuration, stepActor,
                   dialogLine, textLine, stepSelectedObject, extraTextLine)
ENGINE_JSON_RECORD(Script, scriptTitle, parentDialogFile, scriptAudioState, scriptPosition, isUsed, scriptStepsList)
ENGINE_JSON_RECORD(ScriptGroup, scriptGroupName, scriptNamesList, parentKnowledge, total, priority)
ENGINE_JSON_RECORD(actorDialog, dialogName, parentDialogFile, isTopic, interruptedTotal, removeCurrentDialog,
                   neverAvailable, neverGreyedOut, dontGoToParent, availableKnowledgeList, unavailableKnowledgeList,
                   childrenDialogNames, activeScriptGroup, defaultScriptGroup, actorKnowledgeScriptGroups)

namespace {

// A shared record is null in the file when it is absent.
template <class T>
bool ReadShared(const engine::Json::Value& j, std::shared_ptr<T>& out) {
  // Null is a valid value: it clears whatever the pointer held and counts as success.
  if (engine::Json::IsNull(j)) {
    out.reset();
    return true;
  }
  // Filled on the side, so that a failed read leaves the caller's pointer as it was.
  auto record = std::make_shared<T>();
  if (!engine::Json::Read(j, *record)) return false;
  out = std::move(record);
  return true;
}

// A null pointer writes nothing, so the value passed in must still be null for ReadShared to give
// back an empty pointer. Sharing is not kept: a record reached by two pointers is written twice
// and comes back as two separate objects.
template <class T>
void WriteShared(engine::Json::Value& j, const std::shared_ptr<T>& record) {
  if (record) engine::Json::Write(j, *record);
}

}  // namespace

bool JsonRead(const engine::Json::Value& j, std::shared_ptr<DialogLine>& line) { return ReadShared(j, line); }
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<DialogLine>& line) { WriteShared(j, line); }
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<ScriptStep>& step) { return ReadShared(j, step); }
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<ScriptStep>& step) { WriteShared(j, step); }
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<ScriptStepList>& steps) { return ReadShared(j, steps); }
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<ScriptStepList>& steps) { WriteShared(j, steps); }
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<ScriptGroup>& group) { return ReadShared(j, group); }
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<ScriptGroup>& group) { WriteShared(j, group); }
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<Script>& script) { return ReadShared(j, script); }
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<Script>& script) { WriteShared(j, script); }
bool JsonRead(const engine::Json::Value& j, std::shared_ptr<actorDialog>& dialog) { return ReadShared(j, dialog); }
void JsonWrite(engine::Json::Value& j, const std::shared_ptr<actorDialog>& dialog) { WriteShared(j, dialog); }
