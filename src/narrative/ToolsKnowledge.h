#pragma once
// Static knowledge queries, and the switch of dialogue script groups that a
// newly learned fact causes.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "narrative/ActorContent.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace engine {
class Transform;
}
class Story_Player;

namespace ToolsKnowledge {

// The first record of that exact name; none when there is none (nothing logged).
std::shared_ptr<ActorKnowledge> GetActorKnowledgeByString(std::string_view selectedKnowledgeName,
                                                          const ActorKnowledgeList& allKnowledgeList);
std::shared_ptr<ActorProperty> GetActorPropertyByString(std::string_view selectedPropertyName,
                                                        const ActorPropertyList& actorPropertyList);

// How many of the player's three endings with his wife are known (0 to 3).
int GetTotalCompletedEndings(const Story_Player& storyPlayer);

// Where a conversation keeps a group switch that must wait for its script to
// end. The conversation runtime answers for one character: when it is speaking
// `dialog` right now it keeps (dialog, script) for later and returns true.
using DelayedScriptGroupUpdate = std::function<bool(engine::Transform& character,
                                                    const std::shared_ptr<actorDialog>& dialog,
                                                    const std::shared_ptr<Script>& script)>;
// Unset: no character is ever speaking.
DelayedScriptGroupUpdate& delayedScriptGroupUpdate();

// Every group, of every dialogue, whose parentKnowledge is the fact's name
// becomes its dialogue's active group, unless an earlier group of the same
// dialogue with a smaller priority number has a known fact, or the dialogue
// is being spoken (then the conversation keeps the switch for later).
void UpdateDialogScriptGroupFromKnowledge(const ActorKnowledge& selectedKnowledge, const actorDialogList& allDialogList,
                                          const std::vector<engine::Ref<engine::Transform>>& allCharacters,
                                          const ScriptList& allScriptLists, const ActorKnowledgeList& allActorKnowledge);

// Logs "Duplicate knowledge: " and every name found more than once, each on its
// own line; nothing when the names are unique.
void CheckForDuplicateKnowledgeNames(const ActorKnowledgeList& allKnowledgeList);

}  // namespace ToolsKnowledge
