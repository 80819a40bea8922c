/*
 * Binds a story script to its actor, decides whether its rules may run, and drives a small step
 * machine on the actor's current task. The helpers keep no state: they go from Player_Properties
 * to the current content and its task, and a null link makes queries answer false, null or 0 and
 * step writes do nothing. The step is stored in the task, so a task body called again carries on
 * where it stopped.
 */
#include "story/StoryScriptFrame.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/objects/GameObject.h"
#include "world/Hotspot.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Task_Manager.h"

namespace StoryScriptFrame {

void BindActor(const std::string& actorName, engine::Ref<Player_Interactions>& interactions,
               engine::Ref<Player_Properties>& properties) {
  engine::GameObject* actor = engine::GameObject::Find(actorName);
  // Both references are overwritten even when the actor is not found, so no earlier binding
  // survives.
  interactions = actor ? actor->GetComponent<Player_Interactions>() : nullptr;
  properties = actor ? actor->GetComponent<Player_Properties>() : nullptr;
}

bool ActorRuns(const Player_Properties* properties) {
  return properties && properties->currentActorContent && properties->currentActorContent->isActive;
}

bool ActorRunsUnpaused(const Player_Properties* properties) {
  const Manager* hub = Manager::FindHub();
  const World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  // Without a hub or a world component the game counts as unpaused, and the rules still run.
  return ActorRuns(properties) && !(world && world->worldIsPaused);
}

void PlaceInElevator(Player_Properties* properties) {
  if (!properties) return;
  // This is a new hotspot with only location and name filled in, so code must compare its
  // location, not its pointer, with the level's hotspots.
  auto room = std::make_shared<Hotspot>();
  room->location = Manager::currentLocation::Elevator;
  room->name = "Elevator";
  properties->currentHotspot = room;
}

ActorTask* CurrentTask(const Player_Properties* properties) {
  ActorContent* content = properties ? properties->currentActorContent : nullptr;
  return content ? content->currentTask.get() : nullptr;
}

int CurrentStep(const Player_Properties* properties) {
  const ActorTask* task = CurrentTask(properties);
  return task ? task->step : 0;
}

void NextStep(const Player_Properties* properties) {
  if (ActorTask* task = CurrentTask(properties)) task->step += 1;
}

void SetStep(const Player_Properties* properties, int step) {
  if (ActorTask* task = CurrentTask(properties)) task->step = step;
}

void Complete(const Player_Properties* properties) {
  Manager* hub = Manager::FindHub();
  ActorContent* content = properties ? properties->currentActorContent : nullptr;
  // The task is marked before the task engine is called, so the engine can see the flag. The
  // engine is called even when there is no current task, provided the content exists.
  if (ActorTask* task = CurrentTask(properties)) task->isComplete = true;
  if (hub && hub->taskManager && content) hub->taskManager->TaskComplete(*content);
}

void OneStep(const Player_Properties* properties, const std::function<void()>& first, bool completes) {
  switch (CurrentStep(properties)) {
    case 1:
      if (first) first();
      // The increase applies to whatever step `first` left behind: if it set step 4, the task is
      // now at 5. Otherwise step 2 waits for the next call.
      NextStep(properties);
      break;
    case 2:
      if (completes) Complete(properties);
      break;
    default: break;
  }
}

}  // namespace StoryScriptFrame
