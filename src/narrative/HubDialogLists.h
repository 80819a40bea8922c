#pragma once
// The level's cloned dialogue lists on the hub, read once the hub carries
// them; until then none, and the knowledge switches have no dialogues to touch.
#include <concepts>

#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace HubDialogLists {

template <class Hub>
actorDialogList* Dialogs(Hub* hub) {
  if constexpr (requires { { hub->clonedAllDialogList } -> std::convertible_to<actorDialogList&>; })
    return hub ? &hub->clonedAllDialogList : nullptr;
  else
    return nullptr;
}

template <class Hub>
ScriptList* Scripts(Hub* hub) {
  if constexpr (requires { { hub->clonedAllScriptsList } -> std::convertible_to<ScriptList&>; })
    return hub ? &hub->clonedAllScriptsList : nullptr;
  else
    return nullptr;
}

template <class Hub>
actorDialogList* Sequences(Hub* hub) {
  if constexpr (requires { { hub->clonedAllSequencesList } -> std::convertible_to<actorDialogList&>; })
    return hub ? &hub->clonedAllSequencesList : nullptr;
  else
    return nullptr;
}

template <class Hub>
ScriptList* SequenceScripts(Hub* hub) {
  if constexpr (requires { { hub->clonedAllSequencesScriptList } -> std::convertible_to<ScriptList&>; })
    return hub ? &hub->clonedAllSequencesScriptList : nullptr;
  else
    return nullptr;
}

}  // namespace HubDialogLists
