// Who or what is at a place: standing and lying actors, a bullet's hit, the
// bedroom's floor strips, and whether an actor may be interrupted.
#include "actions/ToolsActors.h"

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "core/Utilities.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/DebugLines.h"
#include "narrative/ActorContent.h"
#include "narrative/Story.h"
#include "world/ToolsObject.h"

namespace ToolsActors {

// Answers questions about places and interruption by reading actor components and casting physics
// rays; apart from debug lines and log entries it changes nothing. CanTargetActorBeInterrupted
// starts from CanActionBeInterrupted, which looks at the target's own state, and then adds rules
// about who is interrupting. The two actor searches divide the scene's actors by ragdoll state:
// FindActorsAtSelectedPos measures the distance to actors on their feet, while
// CheckCollisionWithActors casts a ray against the layers of ragdolled ones.
// IsPositionInsideBedroomStripeAreas tests a floor point against the rectangles from
// GetBedroomStripeArea.
bool CanActionBeInterrupted(const Player_Properties& selectedActorProperties,
                            const Player_Interactions& selectedActorInteractions) {
  using S = PlayerActions;
  const PlayerInteraction& active = selectedActorInteractions.activeActionInteraction;
  const int anim = static_cast<int>(active.activeActionAnim);
  // The wife's container use is recognised by her idle, not by the active state, so it is tested
  // before the switch; there, a state without a case would answer true.
  if (selectedActorProperties.actor == Manager::Actors::Wife &&
      selectedActorInteractions.currentPlayerIdle == PlayerActionIdles::UsingContainer)
    return false;
  // The cases are the exceptions: a state not named here reaches the default and may be
  // interrupted, so a new state that must run to its end needs its own case.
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
    // A walk may be cut unless it leads to a dodge, which is found as the parent action of the
    // go-to. A walk without a parent may be cut. activeAction has to be set in this state, as it
    // is dereferenced directly.
    case S::GoingTo: {
      const auto& parent = selectedActorInteractions.activeAction->goToParentAction;
      return !(parent && parent->actionName == ActionID::DodgeActorAction);
    }
    // Interruptible in animations 362 to 366 and in 368; 367 lies between them and answers false.
    case S::StandingUp: return (anim >= 362 && anim <= 366) || anim == 368;
    case S::KnifeAttack:
      return selectedActorProperties.actor == Manager::Actors::Player && selectedActorProperties.damage == 0.0f &&
             anim >= 226 && anim <= 229;
    // From here on the test is turned round: the state may be cut except in the listed animations.
    // An unlisted number therefore answers true here, but false for StandingUp and KnifeAttack
    // above.
    case S::PickingObject: return anim != 145 && anim != 146;
    case S::DroppingObject: return anim != 125;
    case S::UsingSwitch: return anim != 1010 && !(anim >= 1020 && anim <= 1022) && anim != 1030;
    case S::GenericAction:
      return !(anim >= 370 && anim <= 377) && anim != 411 && anim != 2581 && anim != 2582 && anim != 2586 &&
             anim != 2587 && anim != 2302;
    default: return true;
  }
}

engine::Transform* FindActorsAtSelectedPos(engine::Transform* thisActor,
                                           const std::vector<engine::Ref<engine::Transform>>& allActiveSceneActors,
                                           const engine::Vector3& selectedPos) {
  // The asker needs Player_Interactions because its currentLockedActor is left out of the search.
  // Without the component the error is logged and null comes back, the same value as for a free
  // spot.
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
    // Either ragdoll sign is enough to skip the actor. CheckCollisionWithActors uses the same two
    // signs to pick its bodies, so a change here belongs there too, or an actor could be counted
    // by both searches or by neither.
    if (!properties || (properties->ragdoll && properties->ragdoll->isActive) || properties->isRagdoll) continue;
    // Standing and Moving are the two states that occupy a spot; an actor in another state is
    // passed over even at distance 0.
    const bool onFeet = properties->currentPlayerState == PlayerStates::Standing ||
                        properties->currentPlayerState == PlayerStates::Moving;
    if (onFeet && engine::Vector3::Distance(properties->NavMeshPivotPosition(), selectedPos) <= radius)
      found = actor.get();
  }
  return found;
}

bool CheckCollisionWithActors(engine::Transform* thisActor, const ActorList& allActiveSceneActors,
                              const engine::Vector3& selectedPos) {
  const auto* asking = thisActor ? thisActor->gameObject().GetComponent<Player_Interactions>() : nullptr;
  // An asker without Player_Interactions is no error here, unlike in FindActorsAtSelectedPos: held
  // stays null and no actor is left out for being held.
  const engine::Transform* held = asking ? asking->currentLockedActor.get() : nullptr;
  // A bit mask of layers, not a count: a body on layer 9 sets 1 << 9 = 512, and a second one on
  // that layer changes nothing.
  int lyingBodies = 0;
  for (const auto& actor : allActiveSceneActors) {
    if (!actor || actor.get() == thisActor || actor.get() == held) continue;
    const auto* properties = actor->gameObject().GetComponent<Player_Properties>();
    if (properties && ((properties->ragdoll && properties->ragdoll->isActive) || properties->isRagdoll))
      lyingBodies |= 1 << actor->gameObject().layer();
  }
  if (lyingBodies == 0) return false;
  // The ray ignores the height of selectedPos: it starts at y = 2 and runs 3 down, ending at y =
  // -1, so it crosses the floor level at 0.
  return engine::Physics::Raycast({selectedPos.x, 2.0f, selectedPos.z}, engine::Vector3::down, 3.0f, lyingBodies);
}

std::optional<BulletHit> GunRaycast(const engine::Vector3& gunPoint, const engine::Vector3& selectedTarget) {
  const int mask = engine::LayerMask::GetMask("Default", "DynamicObjs", "Wife", "Burglar", "Player");
  engine::RaycastHit hit;
  // The direction is normalized, so 100 is the bullet's range from the muzzle and not tied to the
  // target. With a target 4 away, the hit may lie in front of it or, if the target is missed, well
  // behind it.
  if (!engine::Physics::Raycast(gunPoint, (selectedTarget - gunPoint).normalized(), hit, 100.0f, mask) || !hit.collider) {
    engine::Debug::Log("NO HIT");
    return std::nullopt;
  }
  engine::GameObject& struck = hit.collider->gameObject();
  engine::Debug::DrawLine(gunPoint, hit.point, engine::Color::cyan, 5.0f);
  engine::Debug::Log(struck.transform().root().gameObject().name() + " - " + struck.name() + " (" + struck.tag() + ") ");
  return BulletHit(hit.point, hit.collider, hit.normal);
}

bool CanTargetActorBeInterrupted(engine::Transform* interruptingActor, engine::Transform* interruptedActor,
                                 bool /*isStartOfAction*/) {
  // Both components are required, so a null target, or an object that is not a full actor, counts
  // as not interruptible.
  const auto* interrupted = interruptedActor ? interruptedActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  const auto* executor = interruptedActor ? interruptedActor->gameObject().GetComponent<Player_Interactions>() : nullptr;
  if (!interrupted || !executor) return false;
  // The target's own state gives the first answer; the rules below can turn true into false but
  // not the reverse.
  bool answer = CanActionBeInterrupted(*interrupted, *executor);
  // A blocker set on the target shuts out everyone but the blocker itself, and a null
  // interruptingActor is shut out as well.
  if (executor->currentBlockActionsBlocker && executor->currentBlockActionsBlocker.get() != interruptingActor)
    answer = false;
  const auto* interrupting =
      interruptingActor ? interruptingActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  // The remaining rules protect the player alone; for other actors the state and the blocker have
  // already decided.
  if (interrupted->actor != Manager::Actors::Player) return answer;
  if (interrupting && interrupting->actor == Manager::Actors::Wife) {
    const PlayerAction& active = *executor->activeAction;
    const auto& parent = active.goToParentAction;
    // The wife may not cut a talk the player is having with her or is walking up to. The talk is
    // either the active action or the parent of the go-to, and its selectedObject must be the wife
    // who interrupts.
    const engine::Transform* talkedTo = nullptr;
    if (active.actionName == ActionID::TalkToAction) talkedTo = active.selectedObject.get();
    else if (parent && parent->actionName == ActionID::TalkToAction) talkedTo = parent->selectedObject.get();
    if (talkedTo && talkedTo == interruptingActor) answer = false;
  }
  // The player is also left alone while the current story's parentState is End. Missing content or
  // a missing story does not block.
  const ActorContent* content = interrupted->currentActorContent;
  const bool storyEnding = content && content->currentStory && content->currentStory->parentState == StoryState::End;
  return answer && !storyEnding;
}

engine::Rect GetBedroomStripeArea(int selectedArea) {
  engine::Rect area;
  // Both strips share these x limits. The minimum is the larger number, so the width is -5.20736 -
  // (-3.02086) = -2.1865, and a containment test has to allow for inverted rectangles.
  area.SetXMin(-3.02086f);
  area.SetXMax(-5.20736f);
  if (selectedArea == 0) {
    area.SetYMin(-1.092206f);
    area.SetYMax(-0.2494546f);
  } else if (selectedArea == 1) {
    area.SetYMin(1.174543f);
    area.SetYMax(2.017294f);
  }
  return area;
}

bool IsPositionInsideBedroomStripeAreas(const engine::Vector3& selectedActorPos, int selectedArea) {
  // The rectangles keep world z on their y axis, so z moves into y here and the actor's height
  // plays no part.
  const engine::Vector3 ground(selectedActorPos.x, selectedActorPos.z, 0.0f);
  for (int strip = 0; strip < 2; ++strip) {
    // With 0 or 1 just that strip is tested and with 2 both are; another number skips both and
    // ends in false.
    if (selectedArea != strip && selectedArea != 2) continue;
    const engine::Rect area = GetBedroomStripeArea(strip);
    // The second argument admits rectangles with a negative width. Without it no x could be at
    // least -3.02 and also below -5.21.
    if (area.Contains(ground, true)) {
      ToolsObject::DebugDrawRect(area);
      return true;
    }
  }
  return false;
}

bool IsPositionInsideBedroomStripeAreas(const engine::Vector3& selectedPos) {
  return IsPositionInsideBedroomStripeAreas(selectedPos, 2);
}

}  // namespace ToolsActors
