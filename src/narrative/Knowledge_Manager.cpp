#include "narrative/Knowledge_Manager.h"

ActorContent* Knowledge_Manager::GetActorContent(Manager::Actors actor) const {
  for (const auto& content : allActorsContent)
    if (content && content->actor == actor) return content.get();
  return nullptr;
}
