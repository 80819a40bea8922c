// The animator parameter protocol: set-up, the per-frame bookkeeping, the
// state parameters, the action and return triggers, mirroring and backward
// playback.
#include "animation/AnimController.h"

#include <cstdio>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "narrative/ActorConversation.h"
#include "narrative/ActorProperty.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using S = PlayerActions;
using A = PlayerActionAnims;

const char* TrueFalse(bool value) { return value ? "TRUE" : "FALSE"; }

// "%g" keeps six significant digits and drops trailing zeros, so 0.5 prints as "0.5" and 2.0 as
// "2"; the longest float text fits well inside the 32 bytes.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// A uniform value in [0, 1): 24 random bits.
float UnitInterval() { return static_cast<float>(engine::Random::global().NextUInt() >> 8) / 16777216.0f; }

// Both sides must be set before the compare; otherwise an actor without a seat would match an
// unset chair, because null equals null.
bool SitsOn(const Player_Interactions* actor, const engine::Ref<Obj_Properties_Class>& seat) {
  return actor && seat && actor->currentSitObject.get() == seat.get();
}

Apartment_Manager* ApartmentOf(const Manager* hub) { return hub ? hub->apartmentManager.get() : nullptr; }

// Limits door mirroring to these clips. The sliding and locked-door animations are absent, so
// DefineMirrorAnimationValue gives false for them whatever the angle.
bool IsDoorAnimation(A anim) {
  switch (anim) {
    case A::DoorOpenWalkIn: case A::DoorOpenWalkOut: case A::DoorOpenIn: case A::DoorOpenIn_Handcuffed:
    case A::DoorCloseIn: case A::DoorCloseIn_Handcuffed: case A::DoorOpenOut: case A::DoorOpenOut_Handcuffed:
    case A::DoorCloseOut: case A::DoorCloseOut_Handcuffed: case A::DoorBreakIntro: case A::DoorBreakQuick:
    case A::DoorBreakQuick_Handcuffed:
      return true;
    default: return false;
  }
}

}  // namespace

// ---- set-up

void AnimController::InitializeAnimController() {
  // The bindings come first because ResetAnimController needs the animator and the catalogue for
  // its cross-fade. With either missing, the reset skips that fade but still clears the plain
  // fields.
  manager = Manager::FindHub();
  engine::GameObject& actor = gameObject();
  playerProperties = actor.GetComponent<Player_Properties>();
  playerInteractions = actor.GetComponent<Player_Interactions>();
  animMatchTarget = actor.GetComponent<AnimMatchTarget>();
  agent = actor.GetComponent<engine::NavMeshAgent>();
  // An animator or catalogue that is already set is kept; the sibling components above are looked
  // up again on every call.
  if (!anim) anim = actor.GetComponentInChildren<engine::Animator>();
  if (!animationManager && manager) animationManager = manager->animationManager;
  ResetAnimController();
  // Cleared here and not in ResetAnimController, so a plain reset leaves the entry count running.
  onStateEnterNewStateHash = 0;
  onStateEnterUniqueAnimID = 0;
  if (animMatchTarget) animMatchTarget->InitializeAnimMatchTarget();
}

void AnimController::ResetAnimController() {
  currentControlMode = ControlMode::None;
  actionAnimTargetLayer = AnimLayer::BaseLayer;
  actionAnimState = ActionAnimationState::AtIdle;
  // Blends the upper body back to its idle over 0.1 seconds, so an intro still playing is faded
  // out and not cut.
  if (anim && animationManager)
    anim->CrossFadeInFixedTime(animationManager->torsoNoHeadIdleState, 0.1f,
                               static_cast<int>(AnimLayer::Torso_NoHead_Layer));
  activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;
  activeTorsoUniqueAnimIKTarget = nullptr;
  if (anim) {
    // A trigger stays set until a transition uses it, so a leftover stop request could end the
    // next intro as soon as it starts.
    anim->ResetTrigger("stopActionIntro");
    anim->SetBool("isHandcuffedStanding", false);
  }
  activeAnimationPairActor.Reset();
}

// ---- per frame

void AnimController::Update() {
  // Without an animator the whole frame is skipped, velocity and stuck flag included; the helpers
  // called below rely on this check and use the animator directly.
  if (!anim) return;
  // Captured before anything else because the backward playback below reads this copy, and
  // SetAnimatorTrigger and SetReverserAnimTrigger take their speed from it between frames.
  currentAnimBaseState = anim->GetCurrentAnimatorStateInfo(0);
  nextAnimBaseState = anim->GetNextAnimatorStateInfo(0);
  currentAnimBaseStateHash = currentAnimBaseState.fullPathHash;
  nextAnimBaseStateHash = nextAnimBaseState.fullPathHash;
  currentAnimTorsoState = anim->GetCurrentAnimatorStateInfo(static_cast<int>(AnimLayer::TorsoLayer));

  // Written again every frame, so a weight set elsewhere on this layer lasts no longer than the
  // next update.
  anim->SetLayerWeight(static_cast<int>(AnimLayer::TorsoLayer), 1.0f);
  if (animationManager && animationManager->allIdleStates.Contains(currentAnimBaseStateHash))
    anim->SetInteger("currentIdleStateHash", currentAnimBaseStateHash);
  // This must follow the capture above, since the ramp tests the normalized time of the current
  // base state.
  if (useReverseAnimSpeed) ReverseAnimSpeedUpdate();
  if (activeAnimationPairActor.parentActor) SetTimeToPairedAnim();
  anim->SetFloat("AngularSpeed", 0.0f);

  const engine::Vector3 position = transform().position();
  const float dt = engine::Time::deltaTime();
  // Units per second from the distance moved since the last update: 0.05 units in 0.02 seconds
  // gives 2.5. A zero time step gives zero velocity instead of a division by zero.
  velocity = dt > 0.0f ? (position - _prevPosition) / dt : engine::Vector3::zero;
  _prevPosition = position;
  // Runs last because it judges the velocity computed just above.
  UpdateAgentStuck();
}

void AnimController::UpdateAgentStuck() {
  // Cleared first, so each early return below leaves the flag false and it holds for one frame at
  // a time.
  agentIsStuckOnActorWhileMoving = false;
  // At more than normal time speed, or without an enabled agent, standing still says nothing about
  // being blocked.
  if (engine::Time::timeScale() > 1.0f || !agent || !agent->enabled()) return;
  // During a base-layer transition the actor may still be starting or ending its walk, so a low
  // speed is not counted as stuck.
  if (currentControlMode != ControlMode::NavMeshAgent || anim->IsInTransition(0)) return;
  if (velocity.magnitude() > stoppedAgentVelocityTreshold) return;
  // Standing still is not enough: the flag also needs a recorded hit actor, so a walker halted by
  // something else is not reported.
  agentIsStuckOnActorWhileMoving = playerProperties && playerProperties->currentHitActor;
}

// One frame of the turn to backward playback. With a start speed of 1 the target is -1, and at the
// default multiplier of 6 the fall of 2 uses up a third of a unit of worldDeltaTime. At 0.9 of the
// clip or later, the ramp is skipped and the target is set at once.
void AnimController::ReverseAnimSpeedUpdate() {
  if (startAnimSpeed > targetAnimSpeed && currentAnimBaseState.normalizedTime < 0.9f) {
    // The last step can pass the target, for example from -0.95 to -1.05 with a step of 0.1; the
    // next call then fails the test above and writes exactly -1.
    startAnimSpeed -= World_Interactions::worldDeltaTime * reverseAnimSpeedMultiplier;
    anim->SetFloat("MotionSpeed", startAnimSpeed);
    return;
  }
  // The negative speed stays in the animator after the flag is cleared, so the clip keeps running
  // backwards until a new trigger rewrites "MotionSpeed".
  anim->SetFloat("MotionSpeed", targetAnimSpeed);
  startAnimSpeed = targetAnimSpeed;
  useReverseAnimSpeed = false;
}

// ---- parameters and triggers

PlayerActions AnimController::ActiveAction() const {
  // An actor without an executor counts as idle, so callers can write and compare the action
  // without a null check.
  return playerInteractions ? playerInteractions->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
}

PlayerActionAnims AnimController::ActiveAnimation() const {
  return playerInteractions ? playerInteractions->activeActionInteraction.activeActionAnim : PlayerActionAnims::None;
}

std::string AnimController::ActorName() const { return gameObject().name(); }

// Without a catalogue the raw hash is printed, so log lines still tell states apart.
std::string AnimController::StateName(int32_t hash) const {
  return animationManager ? animationManager->GetAnimStateNameFromHash(hash) : std::to_string(hash);
}

// Strips at most one prefix: "Base Layer.Walk" becomes "Walk", and a name from another layer comes
// back whole.
std::string AnimController::ShortStateName(int32_t hash) const {
  std::string name = StateName(hash);
  for (std::string_view prefix : {"Base Layer.", "TorsoLayer."})
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  return name;
}

// Writes enum values as plain integers, which the animator's transitions compare by number.
// Renumbering one of these enums would therefore change which transitions match.
void AnimController::SetAnimStates() {
  if (!anim) return;
  if (playerProperties) {
    anim->SetInteger("PlayerState", static_cast<int>(playerProperties->currentPlayerState));
    anim->SetInteger("PlayerStateDetail", static_cast<int>(playerProperties->currentPlayerStateDetail));
  }
  // A paused actor keeps the state it will resume.
  if (ActiveAction() != PlayerActions::Paused) anim->SetInteger("PlayerAction", static_cast<int>(ActiveAction()));
  // Stays 0 unless the conversation has at least one actor and a current dialogue, so a value from
  // an earlier dialogue is overwritten once it ends.
  int dialogState = 0;
  if (playerInteractions && playerInteractions->currentConversation &&
      !playerInteractions->currentConversation->dialogActors.empty() &&
      playerInteractions->currentConversation->currentDialogInteractions)
    dialogState = static_cast<int>(playerInteractions->currentConversation->currentDialogInteractions->currentState);
  anim->SetInteger("DialogState", dialogState);
  if (playerInteractions) anim->SetInteger("PlayerActionIdle", static_cast<int>(playerInteractions->currentPlayerIdle));
  // Written for a paused action too, unlike "PlayerAction" above, which keeps its previous value
  // during a pause.
  anim->SetInteger("PlayerActionAnim", static_cast<int>(ActiveAnimation()));
  if (playerProperties) {
    anim->SetBool("isUnconscious", playerProperties->isUnconscious->state);
    anim->SetBool("isHandcuffed", playerProperties->isHandcuffed && playerProperties->isHandcuffed->state);
    anim->SetBool("isElectrocuted", playerProperties->isElectrocuted && playerProperties->isElectrocuted->state);
  }
}

// Starts an action or a return to idle. The caller must already have set the active action and
// animation, since the mirroring and the parameters are read from them. Records are taken first,
// old requests cleared next, parameters written after that, and the trigger is set last, so the
// transition it starts sees the new values.
void AnimController::SetAnimatorTrigger(AnimLayer selectedAnimLayer, ReturnToIdleStates returnToIdleState) {
  // Taken before the trigger fires, so a higher entry count later means that a base-layer state
  // has been entered since.
  setAnimatorTriggerActiveStateUniqueID = onStateEnterUniqueAnimID;
  setAnimatorTriggerActiveStateHash = onStateEnterNewStateHash;
  // A new action that arrives while the actor is being sent to idle turns that forced return into
  // an interruption.
  if (actionAnimState == ActionAnimationState::ForcedToIdle && ActiveAction() != PlayerActions::Idle)
    actionAnimState = ActionAnimationState::Interrupted;
  SetAnimIdleState();
  if (anim) {
    // "doReturnToIdleTorso" stays: the torso layer uses it up itself.
    anim->ResetTrigger("doAction");
    // Requests that no transition has used yet must go, or an old one could fire next to the new
    // one.
    anim->ResetTrigger("doActionTorso");
    anim->ResetTrigger("doReturnToIdle");
    // Zeroed for every trigger and set again below for a base-layer return, so an action never
    // carries an idle chosen earlier.
    anim->SetInteger("ReturnToIdleStates", 0);
    anim->SetBool("Mirror", DefineMirrorAnimationValue());
    // Restores the captured state's own speed, which undoes a negative value left by backward
    // playback.
    anim->SetFloat("MotionSpeed", currentAnimBaseState.speed);
  }
  // Stops a running backward ramp; otherwise the next Update would overwrite the speed just
  // restored.
  startAnimSpeed = 0.0f;
  targetAnimSpeed = 0.0f;
  useReverseAnimSpeed = false;
  lastLayerIndexTrigger = selectedAnimLayer;
  // Must come before SetAnimStates, which copies the actor's posture fields into the animator.
  if (playerProperties) playerProperties->DefinePlayerCurrentMode();
  SetAnimStates();
  if (anim) {
    // A fresh random fraction below 1 for each trigger, written before the trigger so the state it
    // leads to can use it.
    anim->SetFloat("idleCycleOffset", UnitInterval());
    const bool toIdle = returnToIdleState != ReturnToIdleStates::None;
    // Any layer other than torso and base gets the parameters but no trigger. A torso return does
    // not write its idle value, so "ReturnToIdleStates" stays 0 there.
    if (selectedAnimLayer == AnimLayer::TorsoLayer) {
      anim->SetTrigger(toIdle ? "doReturnToIdleTorso" : "doActionTorso");
    } else if (selectedAnimLayer == AnimLayer::BaseLayer) {
      if (toIdle) anim->SetInteger("ReturnToIdleStates", static_cast<int>(returnToIdleState));
      anim->SetTrigger(toIdle ? "doReturnToIdle" : "doAction");
    }
  }

  // From here on the values serve the log line alone; the defaults stand in for missing
  // components.
  const PlayerActions action = ActiveAction();
  const PlayerActionAnims animation = ActiveAnimation();
  const PlayerStates posture = playerProperties ? playerProperties->currentPlayerState : PlayerStates::Standing;
  const PlayerStateDetails detail =
      playerProperties ? playerProperties->currentPlayerStateDetail : PlayerStateDetails::None;
  const ActionID current =
      playerInteractions && playerInteractions->activeAction ? playerInteractions->activeAction->actionName : ActionID::None;
  engine::Debug::Log(
      "SetAnimatorTrigger(" + ActorName() + " / " + AnimLayerName(selectedAnimLayer) + ") " +
      PlayerActionsName(action) + "[" + std::to_string(static_cast<int>(action)) + "] - " +
      PlayerActionAnimsName(animation) + "[" + std::to_string(static_cast<int>(animation)) + "] / CurrentAction: [" +
      ActionIDName(current) + "] / PlayerState: " + PlayerStatesName(posture) + "[" +
      std::to_string(static_cast<int>(posture)) + "] / PlayerStateDetail: " + PlayerStateDetailsName(detail) + "[" +
      std::to_string(static_cast<int>(detail)) + "] / inTransition(0): " + TrueFalse(anim && anim->IsInTransition(0)) +
      " / remainingDistance: " + FloatText(anim ? anim->GetFloat("remainingDistance") : 0.0f) +
      " / Direction: " + FloatText(anim ? anim->GetFloat("Direction") : 0.0f));
}

// Reads the layer that lastLayerIndexTrigger holds at the moment of the call. Without an animator
// the recorded hash ends up 0, the same value ResetAnimIdleStateCheck writes.
void AnimController::SetAnimIdleState() {
  triggerStateHash = 0;
  if (!anim) return;
  const int layer = static_cast<int>(lastLayerIndexTrigger);
  const engine::AnimatorStateInfo current = anim->GetCurrentAnimatorStateInfo(layer);
  // In a transition the state being entered is recorded, otherwise the one playing. Going from an
  // idle to a walk, this field gets the walk, while the idle field below still gets the idle being
  // left.
  triggerStateHash =
      anim->IsInTransition(layer) ? anim->GetNextAnimatorStateInfo(layer).fullPathHash : current.fullPathHash;
  // Looks at the current state alone and leaves the field as it was for a non-idle, so the last
  // known idle survives a chain of actions.
  if (animationManager && animationManager->allIdleStates.Contains(current.fullPathHash))
    currentSetAnimIdleState = current.fullPathHash;
}

void AnimController::ResetAnimIdleStateCheck() { triggerStateHash = 0; }

std::string AnimController::DebugAnimState(int layerIndex) const {
  if (!anim) return " / IsInTransition: FALSE / CURRENT: 0";
  const bool inTransition = anim->IsInTransition(layerIndex);
  std::string text = std::string(" / IsInTransition: ") + TrueFalse(inTransition) +
                     " / CURRENT: " + StateName(anim->GetCurrentAnimatorStateInfo(layerIndex).fullPathHash);
  if (inTransition) text += " / NEXT: " + StateName(anim->GetNextAnimatorStateInfo(layerIndex).fullPathHash);
  return text;
}

void AnimController::SetPlayerDestination() {
  const Camera_Controller* cameras = manager ? manager->cameraController.get() : nullptr;
  const engine::Camera* camera = cameras ? cameras->mainCam.get() : nullptr;
  // Needs the main camera, the agent and a pointer action; with one missing, or when the ray hits
  // nothing, the agent keeps its old destination.
  if (!camera || !agent || !Input_Manager::inputPlayerAction) return;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(camera->ScreenPointToRay(Input_Manager::inputPlayerAction->rawPosition), hit))
    agent->SetDestination(hit.point);
}

// ---- mirroring

bool AnimController::DefineMirrorAnimationValue() {
  // Decided from the active action and animation, so it must run after both are set. Actions
  // without a case play unmirrored.
  const PlayerActions action = ActiveAction();
  const PlayerActionAnims animation = ActiveAnimation();
  switch (action) {
    case S::InDialog: {
      engine::Transform* partner = playerInteractions ? playerInteractions->currentDialogPartner.get() : nullptr;
      if (!partner) return false;
      const Apartment_Manager* apartment = ApartmentOf(manager.get());
      if (!apartment) return false;
      // The kiss at the table is mirrored when the player sits on objChairTomas. The test below
      // answers for the other half of the pair by looking at the partner's seat, so both clips
      // flip for the same chair.
      if (ToolsScenes::activeSceneType == SceneType::Apartment && playerProperties &&
          playerProperties->currentPlayerState == PlayerStates::SittingDown && animation == A::KissActor_SitTable_Player &&
          SitsOn(playerInteractions.get(), apartment->objChairTomas))
        return true;
      const auto* partnerBody = partner->gameObject().GetComponent<Player_Properties>();
      return animation == A::KissActor_SitTable_Wife && partnerBody &&
             partnerBody->currentPlayerState == PlayerStates::SittingDown &&
             SitsOn(partner->gameObject().GetComponent<Player_Interactions>(), apartment->objChairTomas);
    }
    case S::GoingTo: {
      if (animation != A::SideStepAndTurn || !anim) return false;
      const float turn = anim->GetFloat("turnDirection");
      const float flat = anim->GetFloat("flatDirection");
      // Mirrors a left turn of more than 157.5 degrees, and then just for a target nearly ahead or
      // nearly behind. With flat 10, a turn of -170 mirrors and a turn of 170 does not; with flat
      // 90 neither does.
      if (flat > 157.5f || flat < -157.5f || (flat > -15.0f && flat < 15.0f)) return turn < -157.5f;
      return false;
    }
    case S::BeatingUpActor: case S::IsBeingBeatUp: case S::ForcingActorBackOnFloor: case S::IsForcedBackOnFloor:
    case S::SuffocateActor: {
      engine::Transform* selected =
          playerInteractions && playerInteractions->activeAction ? playerInteractions->activeAction->selectedObject.get()
                                                                 : nullptr;
      // The reference is the actor being overpowered: the selected object for the attacker's
      // clips, this actor itself for the victim's. When each has the other selected, both
      // therefore judge the same body and reach the same answer.
      const bool selectedIsReference = action == S::BeatingUpActor || action == S::ForcingActorBackOnFloor ||
                                       (animation >= A::IsSuffocatingActor_01 && animation <= A::IsSuffocatingActor_04);
      engine::Transform* reference = selectedIsReference ? selected : &transform();
      engine::Transform* other = selectedIsReference ? &transform() : selected;
      const auto* referenceBody = reference ? reference->gameObject().GetComponent<Player_Properties>() : nullptr;
      bool mirror = false;
      // Without a body lying on a known floor reference there is no side to choose, and the result
      // stays false.
      if (referenceBody && referenceBody->currentPlayerState == PlayerStates::OnTheFloor &&
          referenceBody->activeActorFloorRef) {
        // Gives the reference below an empty list to bind to when there is no hub.
        static const std::vector<engine::Ref<engine::Transform>> noActors;
        const auto& actors = manager ? manager->allActiveSceneActors : noActors;
        engine::Transform* trigger = ToolsActors::GetActorClosestFloorRefTalkTrigger(other, reference, actors);
        // Mirrored when the talk trigger found is the one on the right of the floor reference;
        // finding none counts as not mirrored.
        mirror = trigger && trigger == referenceBody->activeActorFloorRef->refTalkRight.get();
      }
      const Apartment_Manager* apartment = ApartmentOf(manager.get());
      // Being beaten up on objChairMira mirrors regardless of the floor test. This applies to the
      // victim's own action, where the reference is this actor; an attacker's value is not changed
      // here.
      if (ToolsScenes::activeSceneType == SceneType::Apartment && apartment && reference &&
          SitsOn(reference->gameObject().GetComponent<Player_Interactions>(), apartment->objChairMira) &&
          action == S::IsBeingBeatUp)
        mirror = true;
      return mirror;
    }
    case S::PassingOut: return animation == A::PassingOut_StandingHandcuffed;
    case S::UsingDoor: {
      if (!IsDoorAnimation(animation)) return false;
      engine::Transform* door =
          playerInteractions && playerInteractions->activeAction ? playerInteractions->activeAction->selectedObject.get()
                                                                 : nullptr;
      const auto* doorObject = door ? door->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
      // The angle is measured to the door's root pivot when it has one, in place of the selected
      // object itself.
      if (doorObject && doorObject->doorProperties.rootPivot) door = doorObject->doorProperties.rootPivot.get();
      const float angle = ToolsObject::GetFlatAlignAngle(&transform(), door);
      // Closing outwards mirrors on the opposite side from the other door clips. At 30 degrees
      // DoorOpenIn mirrors and DoorCloseOut does not; at exactly 0 it is the other way round.
      if (animation == A::DoorCloseOut || animation == A::DoorCloseOut_Handcuffed) return angle <= 0.0f;
      return angle > 0.0f;
    }
    default: return false;
  }
}

// ---- backward playback

void AnimController::SetReverserAnimTrigger(PlayerActions interruptedActiveAction) {
  // Sets up the ramp that Update then carries out: a captured speed of 1 gives a target of -1. A
  // speed of 0 leaves nothing to ramp, so the next Update finishes it at once.
  startAnimSpeed = currentAnimBaseState.speed;
  targetAnimSpeed = -startAnimSpeed;
  useReverseAnimSpeed = true;
  if (interruptedActiveAction == S::SittingDown) {
    Obj_Properties_Class* seat = playerInteractions ? playerInteractions->currentSitObject.get() : nullptr;
    // Table seats move with the sitter and so must run back at the same multiplier; other seat
    // types are left alone.
    if (seat && seat->sitProperties.type == Obj_Properties_Class::SitType::Table)
      seat->sitProperties.SetReverseAnimTrigger(reverseAnimSpeedMultiplier);
  } else if (interruptedActiveAction == S::OpeningContainer) {
    // The container is found through activeAction, so the interrupted action must still be in
    // place when this is called.
    engine::Transform* selected =
        playerInteractions && playerInteractions->activeAction ? playerInteractions->activeAction->selectedObject.get()
                                                               : nullptr;
    auto* container = selected ? selected->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
    // Locked containers and ones that do not open are skipped, as there is no opening movement to
    // take back.
    if (container && container->containerProperties.isOpenable && !container->containerProperties.isLocked) {
      const Story_Player* story = manager ? manager->storyPlayer.get() : nullptr;
      const bool restarting = story && story->isRestarting && story->isRestarting->state;
      container->containerProperties.CloseContainerReversed(restarting, manager ? manager->sfxInteractions.get() : nullptr,
                                                            reverseAnimSpeedMultiplier);
    }
  }
  SetAnimIdleState();
}

// ---- used by the executor

bool AnimController::IsBaseLayerInIdleState() const {
  // Asks the animator directly instead of using the hash captured in Update, so the answer is
  // current between frames. During a cross-fade it judges the state being left.
  if (!anim || !animationManager) return false;
  return animationManager->allIdleStates.Contains(anim->GetCurrentAnimatorStateInfo(0).fullPathHash);
}

void AnimController::EndMatchTargetRequest(bool completed) {
  // Does nothing without a running request, so callers may call it at any time.
  if (animMatchTarget && animMatchTarget->matchTargetRequest.activeMatchTargetRequest)
    animMatchTarget->EndMatchTargetRequest(completed);
}
