#pragma once
// Every actor's story content and every fact, on the content-manager object.
// The building and binding of the content come with the story scripts.
#include <memory>

#include "engine/objects/Component.h"
#include "narrative/ActorContent.h"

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

  // The record of that actor; null when there is none.
  ActorContent* GetActorContent(Manager::Actors actor) const;
};
