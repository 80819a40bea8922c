#pragma once
// Every actor's story content and every fact, on the content-manager object.
// The static content is filled from the story graphs by the content build; the
// dynamic content is made once per run at the first level set-up, when the
// content is bound by name to the members of each actor's story script.
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "narrative/ActorContent.h"
#include "narrative/StoryScriptRegistry.h"

class Knowledge_Manager : public engine::Component {
 public:
  // Every fact of every actor, sorted by name (trophies excluded).
  ActorKnowledgeList allActorKnowledge;
  // One record per actor: Player, Wife, Cop, Father, World.
  ActorContentList allActorsContent;
  // The restart fact of the last loop end.
  std::shared_ptr<ActorKnowledge> lastRestartKnowledge;
  // The player's facts of the restart kinds.
  ActorKnowledgeList allRestartKnowledgeList;

  // The story-graph import, which the content build provides:
  // (graph file name, record to fill).
  std::function<void(const std::string&, ActorContent&)> createActorStoryFromGraphMLFile;

  // The world controller's snapshot before a save needs no more than the
  // content object, so it is connected here too.
  void Awake() override;

  // The record of that actor; null when there is none.
  ActorContent* GetActorContent(Manager::Actors actor) const;

  // ---- static content (content build)
  void BuildAllActorStaticContent();

  // ---- dynamic content (once per run)
  // Binds to the five story scripts on this object.
  void BuildAllActorDynamicContent();
  // Binds each record to the script that scriptOf gives for its actor; a
  // record without a script is logged and left unbound.
  void BuildAllActorDynamicContent(const std::function<StoryScriptRegistry*(Manager::Actors)>& scriptOf);
  void BuildSingleActorDynamicContent(ActorContent& actorContent, StoryScriptRegistry& handler);

  void DefineActorTaskListMethods(ActorContent& actorContent, const StoryScriptRegistry& handler);
  // The script's facts, named after their members, appended and sorted.
  static void PairActorKnowledgeVariables(ActorKnowledgeList& actorKnowledgeList, const StoryScriptRegistry& handler);
  void PairActorTriggerVariables(ActorContent& actorContent, const StoryScriptRegistry& handler);
  void PairActorStoryVariables(ActorContent& actorContent, const StoryScriptRegistry& handler);

  void AssignTargetPropertyToAllTriggerNodes(ActorContent& actorContent);
  void AssignTargetPropertyToStoryTriggerNodes(const StoryTriggerList& triggerList,
                                               const ActorContent& selectedActorContent);
};
