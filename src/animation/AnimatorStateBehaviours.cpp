/*
 * Carries state entries and exits from the animator to the actor's components. StateTriggers
 * forwards them, on whichever layer they occur, to the AnimController found at or above the model.
 * StoppingStateBehaviour instead keeps a count and the latest state hash on the IKController,
 * which must sit on the animator's own object. If the component is not found, the callback does
 * nothing.
 */
#include "animation/AnimatorStateBehaviours.h"

#include "animation/AnimController.h"
#include "animation/IKController.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

// The actor's control: on the animator's object or the actor root above the model.
AnimController* ActorControl(engine::Animator& animator) {
  // Walks from the animator's object to the root; the nearest control wins.
  for (engine::Transform* t = &animator.transform(); t; t = t->parent())
    if (auto* control = t->gameObject().GetComponent<AnimController>()) return control;
  return nullptr;
}

}  // namespace

void StateTriggers::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  if (AnimController* control = ActorControl(animator)) control->GetOnStateEnter(stateInfo, layerIndex);
}

void StateTriggers::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  if (AnimController* control = ActorControl(animator)) control->GetOnStateExit(stateInfo, layerIndex);
}

void StoppingStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                          int layerIndex) {
  if (layerIndex != 0) return;
  if (auto* ik = animator.gameObject().GetComponent<IKController>()) {
    // A count rather than a flag, so overlapping stops hold: two entries and then one exit go 1,
    // 2, 1, and the actor still counts as stopping.
    ++ik->stopCount;
    ik->stopHash = stateInfo.fullPathHash;
  }
}

void StoppingStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int layerIndex) {
  if (layerIndex != 0) return;
  // The test for a positive count keeps an exit without a counted entry from pushing it below
  // zero. stopHash keeps the last stopping state entered.
  if (auto* ik = animator.gameObject().GetComponent<IKController>(); ik && ik->stopCount > 0) --ik->stopCount;
}

void RegisterAnimatorStateBehaviours() {
  // The strings are the names by which controllers refer to these classes, so they must match the
  // authored controllers.
  engine::StateMachineBehaviours::Register<StateTriggers>("StateTriggers");
  engine::StateMachineBehaviours::Register<StoppingStateBehaviour>("StoppingStateBehaviour");
  engine::StateMachineBehaviours::Register<StateComplete>("StateComplete");
}
