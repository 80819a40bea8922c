#include "actions/ToolsActors.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"

namespace ToolsActors {

bool CanActionBeInterrupted(const Player_Properties& selectedActorProperties,
                            const Player_Interactions& selectedActorInteractions) {
  using S = PlayerActions;
  const PlayerInteraction& active = selectedActorInteractions.activeActionInteraction;
  const int anim = static_cast<int>(active.activeActionAnim);
  if (selectedActorProperties.actor == Manager::Actors::Wife &&
      selectedActorInteractions.currentPlayerIdle == PlayerActionIdles::UsingContainer)
    return false;
  switch (active.activePlayerAction) {
    case S::FacingEachOther:
    case S::SittingDown:
    case S::BeatingUpActor:
    case S::IsBeingBeatUp:
    case S::IsBeingStabbed:
    case S::IsBeingElectrocuted:
    case S::GettingShot:
    case S::StopObservePickUpObject:
    case S::PassingOut:
    case S::Paused:
    case S::OpeningContainer:
    case S::ClosingContainer:
    case S::CancelUnlockContainer:
    case S::StopUseGun:
    case S::FireGunSelf:
    case S::UsingDoor:
    case S::StartReading:
    case S::StopReading:
    case S::StopEating:
    case S::IsBeingStabbedWife:
    case S::ForcingActorBackOnFloor:
    case S::IsForcedBackOnFloor: return false;
    case S::GoingTo: {
      const auto& parent = selectedActorInteractions.activeAction->goToParentAction;
      return !(parent && parent->actionName == ActionID::DodgeActorAction);
    }
    case S::StandingUp: return (anim >= 362 && anim <= 366) || anim == 368;
    case S::KnifeAttack:
      return selectedActorProperties.actor == Manager::Actors::Player && selectedActorProperties.damage == 0.0f &&
             anim >= 226 && anim <= 229;
    case S::PickingObject: return anim != 145 && anim != 146;
    case S::DroppingObject: return anim != 125;
    case S::UsingSwitch: return anim != 1010 && !(anim >= 1020 && anim <= 1022) && anim != 1030;
    case S::GenericAction:
      return !(anim >= 370 && anim <= 377) && anim != 411 && anim != 2581 && anim != 2582 && anim != 2586 &&
             anim != 2587 && anim != 2302;
    default: return true;
  }
}

}  // namespace ToolsActors
