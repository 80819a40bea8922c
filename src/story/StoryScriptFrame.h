#pragma once
// What the five story scripts share: finding their actor, making their own
// properties at every level start and deciding whether their rules run.
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "narrative/ActorProperty.h"

class Player_Interactions;
class Player_Properties;
struct ActorContent;
struct ActorTask;

namespace StoryScriptFrame {

// The actor's object by name ("ACTOR_WIFE") and its executor and state
// components; both none when the object is missing.
void BindActor(const std::string& actorName, engine::Ref<Player_Interactions>& interactions,
               engine::Ref<Player_Properties>& properties);

// A script's rules run only for a present actor whose content is active.
bool ActorRuns(const Player_Properties* properties);
// The wife's and the officer's rules also wait while the world is paused.
bool ActorRunsUnpaused(const Player_Properties* properties);
// The officer and the father start each level in the elevator.
void PlaceInElevator(Player_Properties* properties);

// The task bodies' own step counter of the actor's current task: 0 when none
// runs; Complete hands the task back to the task engine.
ActorTask* CurrentTask(const Player_Properties* properties);
int CurrentStep(const Player_Properties* properties);
void NextStep(const Player_Properties* properties);
void SetStep(const Player_Properties* properties, int step);
void Complete(const Player_Properties* properties);
// The body of one working step: step 1 runs `first` and moves on; step 2
// completes, or, with `completes` off, waits for the graph to move the actor on.
void OneStep(const Player_Properties* properties, const std::function<void()>& first, bool completes = true);

// Makes each script-made property anew, named by its field, state false, and
// adds it to the actor's custom list when there is one.
struct PropertyMaker {
  ActorPropertyList* list = nullptr;
  std::shared_ptr<ActorProperty> operator()(const std::string& name) const {
    auto property = std::make_shared<ActorProperty>(name);
    if (list) list->push_back(property);
    return property;
  }
};

}  // namespace StoryScriptFrame
