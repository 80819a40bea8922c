#include "story/StoryScriptFrame.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "world/Hotspot.h"
#include "narrative/ActorContent.h"

namespace StoryScriptFrame {

void BindActor(const std::string& actorName, engine::Ref<Player_Interactions>& interactions,
               engine::Ref<Player_Properties>& properties) {
  engine::GameObject* actor = engine::GameObject::Find(actorName);
  interactions = actor ? actor->GetComponent<Player_Interactions>() : nullptr;
  properties = actor ? actor->GetComponent<Player_Properties>() : nullptr;
}

bool ActorRuns(const Player_Properties* properties) {
  return properties && properties->currentActorContent && properties->currentActorContent->isActive;
}

bool ActorRunsUnpaused(const Player_Properties* properties) {
  const Manager* hub = Manager::FindHub();
  const World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  return ActorRuns(properties) && !(world && world->worldIsPaused);
}

void PlaceInElevator(Player_Properties* properties) {
  if (!properties) return;
  auto room = std::make_shared<Hotspot>();
  room->location = Manager::currentLocation::Elevator;
  room->name = "Elevator";
  properties->currentHotspot = room;
}

}  // namespace StoryScriptFrame
