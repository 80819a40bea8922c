#pragma once
// The hub's copies of this level's dialogue records; none without a hub.
#include "core/Manager.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace HubDialogLists {

inline actorDialogList* Dialogs(Manager* hub) { return hub ? &hub->clonedAllDialogList : nullptr; }
inline ScriptList* Scripts(Manager* hub) { return hub ? &hub->clonedAllScriptsList : nullptr; }
inline actorDialogList* Sequences(Manager* hub) { return hub ? &hub->clonedAllSequencesList : nullptr; }
inline ScriptList* SequenceScripts(Manager* hub) { return hub ? &hub->clonedAllSequencesScriptList : nullptr; }

}  // namespace HubDialogLists
