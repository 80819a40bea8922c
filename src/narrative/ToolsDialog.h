#pragma once
// The lookups and rules over the dialogue records shared by the conversation
// runtime, the displays, the actions, the story scripts, the phone and the
// menus. Lookups that find nothing log and give none.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content_import/ObjectCombinations.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/DialogLine.h"
#include "narrative/Script.h"
#include "narrative/TextLineID.h"
#include "narrative/actorDialog.h"
#include "world/Obj_Properties_Class.h"

namespace ToolsDialog {

// Voice-key folders.
inline constexpr std::string_view scriptFolderPath = "Scripts/";
inline constexpr std::string_view singleLineFolderPath = "ActorSingleLines/";
inline constexpr std::string_view objectListFolderPath = "ObjectList/";

// Single lines found by identity; lives for the whole run.
std::map<TextLineID, std::shared_ptr<DialogLine>>& textLineIDLookUp();

// ---- lookups by name (exact, first match)
std::shared_ptr<actorDialog> GetActorDialogFromString(std::string_view name, const actorDialogList& list);
// Compares the title on step 0.
std::shared_ptr<Script> GetScriptFromTitle(std::string_view title, const ScriptList& list);

// ---- scripts of a dialogue
// The script the dialogue plays now: its group's names in order, the last one
// once the group's plays reach it.
std::shared_ptr<Script> GetDialogActiveScript(const actorDialog& dialog, const ScriptList& scripts);
// The script the dialogue plays now begins (after its title) with an owner
// animation.
bool DoesDialogHaveOwnerAnimation(const actorDialog& dialog, const ScriptList& scripts);
// The next play of the dialogue plays that script.
void UpdateDialogScript(actorDialog& dialog, const Script& script);
void UpdateDialogActiveScript(actorDialog& dialog, const Script& script);

// ---- availability and replies
bool IsDialogAvailable(const ActorKnowledgeList& knowledge, const actorDialogList& dialogs, const actorDialog& dialog);
// Every required fact known; a pulse fact counts by its total.
bool CheckKnowledgeListAvailability(const ActorKnowledgeList& knowledge, const actorDialog& dialog);
// Some excluding fact present (by state, or a pulse fact by its total).
bool CheckKnowledgeListUnavailability(const ActorKnowledgeList& knowledge, const actorDialog& dialog);
actorDialogList GetChildActorDialogFromSelectedDialog(const actorDialog& dialog, const actorDialogList& dialogs);
actorDialogList GetAvailableRepliesList(const actorDialog& dialog, const ActorKnowledgeList& knowledge,
                                        const actorDialogList& dialogs);
// Whether a reply shows as used: never for a dialogue with children.
bool IsDialogUsed(const ActorKnowledgeList& knowledge, const actorDialogList& dialogs, const ScriptList& scripts,
                  const actorDialog& dialog);
// Follows the knowledge branch pair at a script's end to the script it runs.
bool IsSelectedScriptUsed(const ActorKnowledgeList& knowledge, const ScriptList& scripts, const Script& script);
bool DoesScriptHaveDialogLines(const Script& script);

// ---- titles and lines
inline constexpr std::string_view kMissingTitle = "MISSING TITLE";
std::string GetDialogTitle(const actorDialog& dialog, const ScriptList& scripts, const actorDialogList& dialogs,
                           const ActorKnowledgeList& knowledge);

// The first spoken line (step 1) of the sequence script of that name, stamped
// with its script; the script's own record, not a copy.
std::shared_ptr<DialogLine> GetDialogLineFromID(std::string_view scriptName, const ScriptList& sequenceScripts);
std::shared_ptr<DialogLine> GetDialogLineFromID(ActorLineID id, const ScriptList& sequenceScripts);
// In the hub's cloned sequence scripts.
std::shared_ptr<DialogLine> GetDialogLineFromID(ActorLineID id);

// The single line of that identity from the table; cached once found. A
// missing line gives a stand-in whose English text names the identity.
std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id, const DialogLineList& table);
std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id, const DialogLineList& table, bool skipLogHeading);
// From the single-line table of the content object's Object_Manager.
std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id);
std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id, bool skipLogHeading);

// A new identity record for the object: its name is the single line "Obj" +
// the identity's name (none for a drop surface, or when there is no such line).
ObjBaseDescription GenerateObjectBasicDescription(Obj_Properties_Class::objectClassList objectClass, ObjectID id);

// The object's state as the combination table keys it: a bowl and a mug by
// their content (a dirty bowl counts as empty), the handcuffs worn, a locked
// ventilation grid; None for everything else.
ObjectStates GetObjectState(const Obj_Properties_Class& selectedObject);
// The table's entry for using the first object on the second; a later entry
// for the same held object and state wins. None and Action entries are logged.
ObjectIDLine GetObjectIDLineFromCombine(const Obj_Properties_Class& firstObject, const Obj_Properties_Class& secondObject);
ObjectIDLine GetObjectIDLineFromCombine(const Obj_Properties_Class& firstObject, const Obj_Properties_Class& secondObject,
                                        const ObjectIDCombinationsList& combinations);
// The entry's line; a Random entry is logged and gives an empty line.
std::shared_ptr<DialogLine> GetDialogLineFromObjectIDLine(const ObjectIDLine& selectedLine);

// A spoken line drawn at random (never the title step), stamped with its script.
std::shared_ptr<DialogLine> GetRandomLineFromCustomScript(const Script& script);
// From the script named at that position of the active group, in the hub's
// cloned scripts.
std::shared_ptr<DialogLine> GetRandomLineFromSelectedDialogScript(const actorDialog& dialog, int position);
std::shared_ptr<DialogLine> GetRandomLineFromDialog(const actorDialog& dialog);

int GetWordCountFromString(std::string_view text);
// None when the text names no identity; the failure is logged only when
// skipLogError is set.
ActorLineID GetActorLineIDFromString(std::string_view text, bool skipLogError);
// The speaker of the next text line from the script's cursor.
Manager::Actors GetNextTalkingActorInScript(Manager::Actors actor, const Script* script);

// ---- language of the current preferences
bool IsUsingAsianLanguage();
bool IsUsingNonLatinLanguage();
bool IsAsianLanguage(AvailableLanguages language);
bool IsNonLatinLanguage(AvailableLanguages language);

}  // namespace ToolsDialog
