#pragma once
// Actors of the small apartment made ready to walk: a navigation agent, an
// animator whose action clip lasts a second, returns to idle by itself and
// starts again at each trigger (as the next clip would), the animation control
// with its target match, and the actor record the executor queues on. Used by
// the go-to tests and the walking benchmark.
#include <memory>

#include "../world/ApartmentLayout.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Anim_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"

namespace walking {

inline constexpr const char* kController = R"({
  "name": "Walker",
  "parameters": [{"name": "doAction", "type": "Trigger"}, {"name": "doReturnToIdle", "type": "Trigger"},
                 {"name": "ReturnToIdleStates", "type": "Int"},
                 {"name": "doActionTorso", "type": "Trigger"}, {"name": "doReturnToIdleTorso", "type": "Trigger"},
                 {"name": "flatDirection", "type": "Float"}, {"name": "turnDirection", "type": "Float"},
                 {"name": "Direction", "type": "Float"}, {"name": "remainingDistance", "type": "Float"},
                 {"name": "MotionSpeed", "type": "Float"}, {"name": "targetID", "type": "Int"},
                 {"name": "containerID", "type": "Int"}],
  "clips": [{"name": "Idle", "length": 2.0, "loop": true}, {"name": "Action", "length": 1.0}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "Idle", "tag": "Idle", "behaviours": ["StateTriggers"]},
      {"name": "Action", "clip": "Action", "behaviours": ["StateTriggers"],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0.0}]}],
    "anyStateTransitions": [
      {"to": "Action", "duration": 0.1, "canTransitionToSelf": true, "conditions": [{"parameter": "doAction"}]},
      {"to": "Idle", "duration": 0.0, "canTransitionToSelf": false, "conditions": [{"parameter": "doReturnToIdle"}]}]}]
})";

inline std::shared_ptr<const engine::AnimatorController> Controller() {
  return engine::AnimatorController::FromJson(kController, "Walker");
}

// The record is the caller's to keep for as long as the actor lives.
inline std::shared_ptr<ActorContent> Ready(apartment::Actor& actor,
                                           const std::shared_ptr<const engine::AnimatorController>& controller) {
  engine::GameObject& object = actor.root->gameObject();
  object.AddComponent<engine::NavMeshAgent>()->speed = 1.5f;
  object.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
  object.AddComponent<AnimController>();
  object.AddComponent<AnimMatchTarget>();
  // The motion step: the control mode moves the actor.
  object.AddComponent<Anim_Interactions>();
  auto record = std::make_shared<ActorContent>(actor.properties->actor, object.name() + ".graphml");
  record->name = actor.properties->actorName;
  record->isActive = true;
  record->playerInteractions = actor.interactions;
  record->playerProperties = actor.properties;
  record->IdleTask = std::make_shared<ActorTask>();
  record->IdleTask->taskName = "IdleTask";
  record->currentTask = record->IdleTask;
  actor.properties->currentActorContent = record.get();
  const Manager::Actors identity = actor.properties->actor;
  actor.properties->InitializePlayerProperties(SceneLoadType::SceneLoaded);
  actor.properties->actor = identity;
  actor.properties->actorNavMeshPivotPosRef = actor.pivot;
  return record;
}

}  // namespace walking
