#pragma once
// The state behaviours the authored actor controller attaches to its states:
// entries and exits reported to the actor's animation control, the walk stops
// counted for foot planting, and one that does nothing.
#include "engine/animation/StateMachineBehaviour.h"

// Reports every entry and exit to the AnimController of the actor whose model
// the animator runs.
class StateTriggers : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// Counts the base-layer stopping states on the model's IKController.
class StoppingStateBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// Every callback empty.
class StateComplete : public engine::StateMachineBehaviour {};

// Registers the three under their names, for controllers to attach.
void RegisterAnimatorStateBehaviours();
