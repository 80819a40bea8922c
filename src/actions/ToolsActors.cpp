#include "actions/ToolsActors.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/DebugLines.h"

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

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

bool IsPosInsideNavMesh(const engine::Vector3& selectedPos) {
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(selectedPos, hit, 0.1f, 1)) return false;
  return (Flat(hit.position) - Flat(selectedPos)).magnitude() <= 0.01f;
}

engine::Vector3 GetClosestValidNavMeshPos(const engine::Vector3& selectedPos) {
  const engine::Vector3 flat = Flat(selectedPos);
  if (IsPosInsideNavMesh(flat)) return flat;
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(flat, hit, 2.0f, engine::NavMesh::AllAreas)) {
    engine::Debug::DrawLine(flat, hit.position, engine::Color::red, 3.0f);
    engine::Debug::DrawRay(hit.position, engine::Vector3::up, engine::Color::red, 3.0f);
    return hit.position;
  }
  Utilities::LogError("GetClosestValidFloorPos(" + engine::ToString(selectedPos) + ") No valid Navmesh position was found!");
  return flat;
}

engine::Transform* FindActorsAtSelectedPos(engine::Transform* thisActor,
                                           const std::vector<engine::Ref<engine::Transform>>& allActiveSceneActors,
                                           const engine::Vector3& selectedPos) {
  const Player_Interactions* asking = thisActor ? thisActor->gameObject().GetComponent<Player_Interactions>() : nullptr;
  if (!asking) {
    Utilities::LogError("FindActorsAtSelectedPos() selected ACTOR is not a VALID actor! (" +
                        (thisActor ? thisActor->gameObject().name() + "[" + thisActor->gameObject().tag() : std::string("null[")) +
                        "])");
    return nullptr;
  }
  const float radius = static_cast<float>(0.7 * agentRadiusDistance);
  engine::Transform* found = nullptr;
  for (const auto& actor : allActiveSceneActors) {
    if (!actor || actor.get() == thisActor || actor == asking->currentLockedActor) continue;
    const auto* properties = actor->gameObject().GetComponent<Player_Properties>();
    if (!properties || properties->ragdoll.isActive || properties->isRagdoll) continue;
    const bool onFeet = properties->currentPlayerState == PlayerStates::Standing ||
                        properties->currentPlayerState == PlayerStates::Moving;
    if (onFeet && engine::Vector3::Distance(properties->NavMeshPivotPosition(), selectedPos) <= radius)
      found = actor.get();
  }
  return found;
}

}  // namespace ToolsActors
