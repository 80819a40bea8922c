// The action-animation machine: state entries move an action's animation from
// its start back to an idle, the executor's poll consumes the end, and forced
// returns pick the idle that fits the actor.
#include <string_view>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/AnimationStatePaths.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/ActorProperty.h"
#include "narrative/Dialog_Interactions.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

using S = PlayerActions;
using Idle = ReturnToIdleStates;
using State = ActionAnimationState;
using SitType = Obj_Properties_Class::SitType;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The player character's refusals play on the torso layer (values 2321 to 2369).
bool IsRefusalReaction(PlayerActionAnims anim) {
  const int value = static_cast<int>(anim);
  return value >= 2321 && value <= 2369;
}

// Tells the side by the name of the pivot object the actor uses. A missing seat, pivot properties
// or pivot object gives false, so callers fall back to the left-hand idle.
bool OnRightSide(Obj_Properties_Class* seat, engine::Transform* actor) {
  const auto* pivot = seat ? seat->GetActorCurrentSitPivotProperties(actor) : nullptr;
  return pivot && pivot->objPivot && pivot->objPivot->gameObject().name() == "TriggerRightSide";
}

}  // namespace

// ---- state entries and exits

void AnimController::GetOnStateEnter(const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  // Entries on this layer stop here: they neither advance the entry ID nor reach the
  // action-animation machine.
  if (layerIndex == static_cast<int>(AnimLayer::Torso_NoHead_Layer)) {
    // The shoulder grab ends when its layer settles again.
    if (activeTorsoUniqueAnim == PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab) EndTorsoUniqueAnimation();
    return;
  }
  if (layerIndex == static_cast<int>(AnimLayer::BaseLayer)) {
    // Numbers each base-layer entry, so entering the same state twice gives two different IDs
    // although the hash is equal.
    ++onStateEnterUniqueAnimID;
    onStateEnterNewStateHash = stateInfo.fullPathHash;
    // An active match-target request is bound to the state just entered, by ID as well as by hash,
    // so the two must be updated above first.
    if (animMatchTarget && animMatchTarget->matchTargetRequest.activeMatchTargetRequest) {
      animMatchTarget->matchTargetRequest.targetStateUniqueID = onStateEnterUniqueAnimID;
      animMatchTarget->matchTargetRequest.targetAnimStateHash = stateInfo.fullPathHash;
    }
    // Under reversed playback MotionSpeed is left alone, since the state's own speed would
    // overwrite it.
    if (!useReverseAnimSpeed && anim) anim->SetFloat("MotionSpeed", stateInfo.speed);
  }
  const ActorContent* content = playerProperties ? playerProperties->currentActorContent : nullptr;
  // Without active content the action-animation machine is not advanced, while the handcuff update
  // at the end still runs.
  if (content && content->isActive) {
    // In a conversation the talk states come and go; only its animations count.
    bool talking = false;
    if (ActiveAction() == S::InDialog && playerInteractions && playerInteractions->currentConversation) {
      const Dialog_Interactions* dialog = playerInteractions->currentConversation->currentDialogInteractions.get();
      // Entries are ignored during a dialog unless its state is PlayingAnimation. If the
      // conversation has no current dialog, they count as usual.
      talking = dialog && dialog->currentState != Dialog_Interactions::DialogStates::PlayingAnimation;
    }
    if (!talking) SetActionAnimState(stateInfo, layerIndex);
  }
  // Comes last because it takes actionAnimState, which SetActionAnimState may just have changed.
  if (playerProperties) playerProperties->SetEnterAnimHandcuffedTorsoState(stateInfo, actionAnimState);
}

void AnimController::GetOnStateExit(const engine::AnimatorStateInfo& stateInfo, int) {
  // Neither the state nor the layer is checked, so a cop being forced back on the floor is snapped
  // to the marker on each state exit during that action. If the marker is not found, he stays
  // where he is.
  if (playerProperties && playerProperties->actor == Manager::Actors::Cop &&
      ActiveAction() == S::IsForcedBackOnFloor) {
    if (engine::GameObject* standing = engine::GameObject::Find("FloorRefPrefab_Electrocuted/Ref_Standing"))
      ToolsActors::SnapActorToTransform(&transform(), &standing->transform(), false);
  }
  if (playerProperties) playerProperties->SetExitAnimHandcuffedTorsoState(stateInfo);
}

// Advances the machine by one state entry. An action that enters states A, B and then an idle goes
// AtIdle -> StartAction at A, stays in StartAction at B, and reaches EndAction at the idle. The
// last step back to AtIdle is left to IsEndActionAnimIdleState.
void AnimController::SetActionAnimState(const engine::AnimatorStateInfo& stateInfo, int targetLayer) {
  // Kept for SetAnimatorToForcedTargetIdleState, which uses it to see whether the last entry
  // handled was on the torso layer.
  actionAnimTargetLayer = static_cast<AnimLayer>(targetLayer);
  const int32_t entered = stateInfo.fullPathHash;
  const bool idle = animationManager && animationManager->allIdleStates.Contains(entered);
  // There are two ways to be back at idle: any known idle on the base layer, or the torso idle
  // after a refusal, which plays on the torso and need not move the base layer. A GenericAction
  // with animation value 2321 or 2369 qualifies for the second, 2370 does not. Without an
  // animation manager nothing counts as idle.
  const bool toIdle =
      (targetLayer == static_cast<int>(AnimLayer::BaseLayer) && idle) ||
      (targetLayer == static_cast<int>(AnimLayer::TorsoLayer) && animationManager &&
       entered == animationManager->torsoIdleState && ActiveAction() == S::GenericAction &&
       IsRefusalReaction(ActiveAnimation()));

  std::string transition;
  enum class Level { Log, Warning, Error } level = Level::Log;
  switch (actionAnimState) {
    case State::StartAction:
      if (toIdle) {
        actionAnimState = State::EndAction;
        transition = "StartAction -> EndAction";
      } else {
        transition = "StartAction -> Waiting";
      }
      break;
    // A further entry does not overwrite EndAction, so the end stays available to the executor's
    // poll.
    case State::EndAction:
      transition = " EndAction -> ERROR: IsEndActionAnimIdleState() was never triggered.";
      level = Level::Error;
      break;
    case State::AtIdle:
      if (toIdle) {
        transition = "AtIdle -> Waiting";
      } else {
        actionAnimState = State::StartAction;
        transition = "AtIdle -> StartAction";
        // The missing action only raises the log level; the machine has already moved to
        // StartAction.
        if (ActiveAction() == S::Idle) {
          transition += " (No activePlayerAction was STARTED!)";
          level = Level::Warning;
        }
      }
      break;
    // After an interruption the next entry settles the matter at once: an idle closes the action
    // without passing through EndAction, anything else is taken as the start of a new one.
    case State::Interrupted:
      actionAnimState = toIdle ? State::AtIdle : State::StartAction;
      transition = toIdle ? "Interrupted -> AtIdle" : "Interrupted -> StartAction";
      break;
    // Unlike Interrupted, this state ignores entries that are not idles, so passing through
    // another state on the way back does not start an action. The idle leads straight to AtIdle,
    // so the poll does not see an EndAction for a forced return.
    case State::ForcedToIdle:
      if (toIdle) {
        actionAnimState = State::AtIdle;
        transition = "ForcedToIdle -> AtIdle";
      } else {
        transition = "ForcedToIdle -> Waiting";
      }
      break;
  }

  const int32_t baseCurrent = anim ? anim->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
  const std::string line = "SetActionAnimState(" + ActorName() + ") [[" + ShortStateName(baseCurrent) + " -> " +
                           (toIdle ? "ToIdle" : "ToAction") + " -> " + ShortStateName(entered) + "]] : " + transition +
                           " (Action: " + PlayerActionsName(ActiveAction()) +
                           ", ActionAnim: " + PlayerActionAnimsName(ActiveAnimation()) +
                           ",  AnimID: " + std::to_string(onStateEnterUniqueAnimID) + ")";
  switch (level) {
    case Level::Log: engine::Debug::Log(line); break;
    case Level::Warning: Utilities::LogWarning(line); break;
    case Level::Error: Utilities::LogError(line); break;
  }
}

bool AnimController::IsRagdoll() const {
  return playerProperties &&
         ((playerProperties->ragdoll && playerProperties->ragdoll->isActive) || playerProperties->isRagdoll);
}

// A query with a side effect: it consumes the end. The first call after EndAction returns true and
// moves to AtIdle, and the next returns false until another action has ended. For a ragdoll each
// call returns true and the state is left as it is.
bool AnimController::IsEndActionAnimIdleState() {
  // A body thrown about by physics plays no animation to wait for.
  if (!IsRagdoll()) {
    if (actionAnimState != State::EndAction) return false;
    actionAnimState = State::AtIdle;
  }
  engine::Debug::Log("IsEndActionAnimIdleState(" + ActorName() + " ) ACTION END: " + PlayerActionsName(ActiveAction()) +
                     " -> AtIdle!");
  return true;
}

// Only marks the machine and sends nothing to the animator. The next entry that reaches
// SetActionAnimState decides between AtIdle and StartAction.
void AnimController::SetAnimStateForced() {
  actionAnimState = State::Interrupted;
  const bool inTransition = anim && anim->IsInTransition(0);
  engine::Debug::Log("SetAnimStateForced(" + ActorName() + "): -> Interrupted. Current State:  " +
                     ShortStateName(anim ? anim->GetCurrentAnimatorStateInfo(0).fullPathHash : 0) +
                     ", next State: " + ShortStateName(anim ? anim->GetNextAnimatorStateInfo(0).fullPathHash : 0) +
                     ", inTransition: " + TrueFalse(inTransition));
}

// ---- forced returns

void AnimController::SetAnimatorToForcedTargetIdleState(ReturnToIdleStates targetIdleState) {
  // None asks for the idle that fits the actor's present action and posture; any other value is
  // taken as given.
  if (targetIdleState == Idle::None) targetIdleState = GetCurrentIdleState();
  const int32_t current = anim ? anim->GetCurrentAnimatorStateInfo(0).fullPathHash : 0;
  const int32_t next = anim ? anim->GetNextAnimatorStateInfo(0).fullPathHash : 0;
  const bool inTransition = anim && anim->IsInTransition(0);
  const int32_t idle = GetIdleHashFromReturnToIdleState(targetIdleState);
  // Set before any trigger is sent, so the entry that the trigger causes is handled as a forced
  // return and not as an ordinary one.
  actionAnimState = State::ForcedToIdle;
  const std::string states = "Current State:  " + ShortStateName(current) + ", next State: " + ShortStateName(next) +
                             ", inTransition: " + TrueFalse(inTransition);
  // During a transition the state being entered counts, not the one being left. If the actor is
  // leaving the wanted idle for a walk, current equals idle but next does not, so the trigger is
  // still sent.
  const bool alreadyThere = anim && ((!inTransition && current == idle) || (inTransition && next == idle));
  if (alreadyThere) {
    // The base layer is there already; a torso refusal still has to end.
    if (actionAnimTargetLayer == AnimLayer::TorsoLayer) {
      SetAnimatorTrigger(AnimLayer::TorsoLayer, targetIdleState);
    } else {
      engine::Debug::Log("SetAnimStateForced(" + ActorName() +
                         "): -> ForcedToIdle. SKIPPING SINCE ITS THE SAME STATE! " + states);
    }
    return;
  }
  engine::Debug::Log("SetAnimStateForced(" + ActorName() + "): -> ForcedToIdle. " + states);
  SetAnimatorTrigger(AnimLayer::BaseLayer, targetIdleState);
}

// Chooses in two stages. SittingDown, StandingUp and a conscious Idle are answered from the
// action, the seat and the idle kind; other actions, and an unconscious actor at Idle, go on to
// the posture switch below. Main_Idle is the fallback throughout, also when the properties or
// interactions are missing.
ReturnToIdleStates AnimController::GetCurrentIdleState() {
  const Player_Properties* body = playerProperties.get();
  Player_Interactions* actions = playerInteractions.get();
  if (!body || !actions) return Idle::Main_Idle;
  Obj_Properties_Class* seat = actions->currentSitObject.get();
  const SitType seatType = seat ? seat->sitProperties.type : SitType::None;
  const bool rightSide = OnRightSide(seat, &transform());
  // Shared by the sitting-down action and the seated posture. The stressed pose takes precedence
  // over the side.
  const auto couch = [&] {
    if (actions->activeSitDownCouchStressed) return Idle::SitCouchStressed_Idle;
    return rightSide ? Idle::SitCouchRight_Idle : Idle::SitCouchLeft_Idle;
  };
  const bool handcuffed = body->isHandcuffed && body->isHandcuffed->state;

  switch (ActiveAction()) {
    // While the actor is still sitting down, the idle comes from the seat itself; the posture
    // detail is read only in the second switch.
    case S::SittingDown:
      switch (seatType) {
        case SitType::Bed: return rightSide ? Idle::LayDownRight_Idle : Idle::LayDownLeft_Idle;
        case SitType::Table: return Idle::SitTable_Idle;
        case SitType::Couch: return couch();
        case SitType::Chair: return Idle::SitChair_Idle;
        default: return Idle::Main_Idle;
      }
    case S::StandingUp:
      // An actor getting up from the floor goes back down to the floor idle only if handcuffed.
      // From any other posture, standing up ends in Main_Idle.
      if (body->currentPlayerState != PlayerStates::OnTheFloor) return Idle::Main_Idle;
      if (handcuffed) return Idle::OnTheFloor_Handcuffed_Idle;
      Utilities::LogError("ForceReturnToCurrentIdle(" + ActorName() +
                          "): Actor is standing up from floor BUT is NOT handcuffed! He should be attacking the actor "
                          "that is blocking him!");
      return Idle::Main_Idle;
    case S::Idle:
      if (!body->isUnconscious->state) {
        // In a transition the state being entered is taken, so the comparisons below look at where
        // the body is heading. Without an animator it is 0.
        const int32_t state = !anim ? 0
                              : anim->IsInTransition(0) ? anim->GetNextAnimatorStateInfo(0).fullPathHash
                                                        : anim->GetCurrentAnimatorStateInfo(0).fullPathHash;
        const Animation_Manager* c = animationManager.get();
        // Compares that state with one of the manager's state fields. It is false when there is no
        // manager, which leads to the Main_Idle fallbacks.
        const auto is = [&](int32_t Animation_Manager::*field) { return c && state == c->*field; };
        const PlayerActionIdles kind = actions->currentPlayerIdle;
        if (kind == PlayerActionIdles::Eating) {
          const engine::Transform* spoon = seat ? seat->sitProperties.spoonTrigger.get() : nullptr;
          // The Inventory variant needs a spoon trigger with at least one child. No seat, no
          // trigger or an empty trigger gives the Table variant.
          return spoon && spoon->childCount() > 0 ? Idle::SitTable_EatingToIdle_Inventory
                                                  : Idle::SitTable_EatingToIdle_Table;
        }
        // Eating and observing are tested before the phone, so they decide the idle even while a
        // call is active.
        if (kind == PlayerActionIdles::ObservePickUpObject) {
          if (is(&Animation_Manager::observeObjectChairIdle)) return Idle::SitChair_Idle;
          if (is(&Animation_Manager::observeObjectSitTableIdle)) return Idle::SitTable_Idle;
          if (is(&Animation_Manager::observeObjectCouchLeftIdle)) return Idle::SitCouchLeft_Idle;
          if (is(&Animation_Manager::observeObjectCouchRightIdle)) return Idle::SitCouchRight_Idle;
          return Idle::Main_Idle;
        }
        // Must precede the plain Idle kind, which assumes that no call is active. An actor seated
        // on a chair gets SitChair_OnPhone_Idle while activePhonecallPhone is set; once it is
        // cleared, the same actor, still in the chair's phone state, gets SitChair_Idle from the
        // next block.
        if (actions->activePhonecallPhone) {
          if (body->currentPlayerState == PlayerStates::Standing) return Idle::Main_OnPhone_Idle;
          if (body->currentPlayerState != PlayerStates::SittingDown) return Idle::Main_Idle;
          switch (seatType) {
            case SitType::Table: return Idle::SitTable_OnPhone_Idle;
            case SitType::Chair: return Idle::SitChair_OnPhone_Idle;
            case SitType::Couch: return rightSide ? Idle::SitCouchRight_OnPhone_Idle : Idle::SitCouchLeft_OnPhone_Idle;
            default: return Idle::Main_Idle;
          }
        }
        if (kind == PlayerActionIdles::Idle) {
          // A call just ended: from the phone idle back to the plain one of the posture.
          if (is(&Animation_Manager::idleOnPhoneState)) return Idle::Main_Idle;
          if (is(&Animation_Manager::sitChairIdleOnPhoneState)) return Idle::SitChair_Idle;
          if (is(&Animation_Manager::sitCouchLeftIdleOnPhoneState)) return Idle::SitCouchLeft_Idle;
          if (is(&Animation_Manager::sitCouchRightIdleOnPhoneState)) return Idle::SitCouchRight_Idle;
          if (is(&Animation_Manager::sitIdleTableOnPhoneState)) return Idle::SitTable_Idle;
          return Idle::Main_Idle;
        }
        if (kind == PlayerActionIdles::Reading) {
          // Only a couch has sided reading returns. Any other seat, or none, uses the chair's.
          if (seatType == SitType::Couch)
            return rightSide ? Idle::SitCouchRight_ReadingToIdle : Idle::SitCouchLeft_ReadingToIdle;
          return Idle::SitChair_ReadingToIdle;
        }
        return Idle::Main_Idle;
      }
      break;
    default: break;
  }

  // From here the lasting posture decides, whatever action is active.
  switch (body->currentPlayerState) {
    case PlayerStates::Standing: {
      // A standing actor leaves Main_Idle only while using a container, and then only for the
      // fridge or a ventilation grid.
      if (actions->currentPlayerIdle != PlayerActionIdles::UsingContainer) return Idle::Main_Idle;
      const auto* used = actions->currentPlayerIdleObject
                             ? actions->currentPlayerIdleObject->gameObject().GetComponent<Obj_Properties_Class>()
                             : nullptr;
      if (!used) return Idle::Main_Idle;
      if (used->baseDescription.objectID == ObjectID::Fridge) return Idle::UseContainer_Fridge_Idle;
      if (used->baseDescription.objectID != ObjectID::VentilationGrid) return Idle::Main_Idle;
      const auto& room = used->basicProperties.currentHotspot;
      // The grid's idle depends on the room it is in. A grid in the kitchen gets the VentEntry
      // idle, and one without a hotspot gets Main_Idle.
      switch (room ? room->location : Manager::currentLocation::None) {
        case Manager::currentLocation::Bathroom: return Idle::UseContainer_VentBathroom_Idle;
        case Manager::currentLocation::Bedroom: return Idle::UseContainer_VentBedroom_Idle;
        case Manager::currentLocation::Kitchen: return Idle::UseContainer_VentEntry_Idle;
        default: return Idle::Main_Idle;
      }
    }
    case PlayerStates::SittingDown:
      switch (body->currentPlayerStateDetail) {
        case PlayerStateDetails::SittingDownChair: return Idle::SitChair_Idle;
        case PlayerStateDetails::SittingDownTable: return Idle::SitTable_Idle;
        case PlayerStateDetails::SittingDownCouch: return couch();
        default: return Idle::Main_Idle;
      }
    case PlayerStates::LayingDown:
      switch (body->currentPlayerStateDetail) {
        case PlayerStateDetails::LayingDownRight: return Idle::LayDownRight_Idle;
        case PlayerStateDetails::LayingDownLeft: return Idle::LayDownLeft_Idle;
        case PlayerStateDetails::LayingDownMakeLove: return Idle::LayDownWait_Idle;
        default: return Idle::Main_Idle;
      }
    case PlayerStates::OnTheFloor:
      // A conscious actor on the floor gets the handcuffed idle without a look at the cuffs; they
      // are tested only for the default unconscious pose.
      if (!body->isUnconscious->state) return Idle::OnTheFloor_Handcuffed_Idle;
      switch (body->currentPlayerStateDetail) {
        case PlayerStateDetails::OnTheFloorElectrocuted: return Idle::OnTheFloor_Electrocuted_Idle;
        case PlayerStateDetails::OnTheFloorDefault:
          return handcuffed ? Idle::OnTheFloor_Handcuffed_Unconscious_Idle : Idle::OnTheFloor_Unconscious_Idle;
        default: return Idle::Main_Idle;
      }
    case PlayerStates::OnKnees: return Idle::OnTheKnees_Idle;
    default: return Idle::Main_Idle;
  }
}

// Goes from the enum value to a field name in the table, and from that name to the manager's hash.
// The result is 0, after an error is logged, when the value has no row, the manager is missing or
// the name yields no hash.
int32_t AnimController::GetIdleHashFromReturnToIdleState(ReturnToIdleStates value) const {
  int32_t hash = 0;
  for (const auto& row : AnimationStatePaths::ReturnToIdles())
    if (row.value == static_cast<int>(value)) {
      hash = animationManager ? animationManager->NamedStateHash(row.field) : 0;
      break;
    }
  if (hash == 0)
    Utilities::LogError("GetReturnToIdleStateFromHash(" + std::to_string(hash) + ") ERROR: animStateHas was not found!");
  return hash;
}
