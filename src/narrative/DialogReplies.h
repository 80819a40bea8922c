#pragma once
// What a chosen reply leads to, independent of the conversation's state.
#include <memory>

#include "core/save/ActorKnowledge.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

class Dialog_Manager;

namespace DialogReplies {

// Whether the node's active script says or does anything beyond its title,
// its replies and its exit.
bool DialogHasContent(const actorDialog& dialog, const ScriptList& scripts);
// The detail dialogue that tells about the last loop's end of that kind.
std::shared_ptr<actorDialog> GetTellAboutDayRestartDetailDialog(KnowledgeType restartKind,
                                                                const Dialog_Manager& dialogs);

}  // namespace DialogReplies
