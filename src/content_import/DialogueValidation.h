#pragma once
// Consistency rules over the English dialogue content, run once the dialogue
// graphs are built: steps naming scripts or dialogues that do not exist,
// children naming no dialogue, names used twice, exit scripts that never
// leave the conversation. They change no record; every finding goes to the
// import error log, which fails the build.
#include <string>
#include <vector>

#include "narrative/Script.h"
#include "narrative/actorDialog.h"

class Dialog_Manager;

namespace DialogueValidation {

// Exact, case-sensitive.
bool FindStringInStringList(const std::string& name, const std::vector<std::string>& list);
// The script has an EndOfDialog or a GoToDialog step.
bool IsExitNodeValid(const Script& script);

// Each rule returns true when it found nothing.
bool CheckForActorDialogInScripts(const actorDialogList& dialogs, const ScriptList& scripts);
bool ConfirmAllActorDialogChildrenAreValid(const actorDialogList& dialogs);
bool CheckForCrossReferencedScripts(const ScriptList& scripts);
// The names read from every English graph, sequences included.
bool CheckForDuplicateDialogAndScriptTitles(const std::vector<std::string>& duplicateDialogNames,
                                            const std::vector<std::string>& duplicateScriptTitleNames);
bool CheckForExitDialogErrors(const ScriptList& scripts);

// The five rules in order over the registry's English dialogues and scripts.
bool CheckDialogueContent(const Dialog_Manager& dialogManager, const std::vector<std::string>& duplicateDialogNames,
                          const std::vector<std::string>& duplicateScriptTitleNames);

}  // namespace DialogueValidation
