// Where an actor must stand to act on something and which way it must face:
// the go-to marker by the target's tag (objects, actors, the floor, plain
// triggers), the place next to an actor, the facing test and the talk that
// may start where the actor already is.
#include <algorithm>
#include <string>

#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/NarrativeNames.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using C = Obj_Properties_Class::objectClassList;
using U = Obj_Properties_Class::usableTypeList;
using P = Obj_Properties_Class::PickUpParent;
using Sit = Obj_Properties_Class::SitType;

// Returns a reference, so without a hub it hands out one static empty list; a local vector would
// dangle once the function returned.
const std::vector<engine::Ref<Transform>>& SceneActors(const Player_Interactions& e) {
  static const std::vector<engine::Ref<Transform>> kNone;
  const Manager* hub = HubOf(e);
  return hub ? hub->allActiveSceneActors : kNone;
}

// Distances in these methods start from the NavMesh pivot. The transform's own position stands in
// when the actor has no Player_Properties.
Vector3 PivotPositionOf(const Player_Interactions& e) {
  return e.playerProperties ? e.playerProperties->NavMeshPivotPosition() : e.transform().position();
}

std::string NameOf(const Transform* t) { return t ? t->gameObject().name() : std::string("null"); }

// The seat the actor is on, with its side.
const Obj_Properties_Class::sitPivotProperties* SeatOf(const Player_Interactions* executor, Transform* actor) {
  Obj_Properties_Class* seat = executor ? executor->currentSitObject.get() : nullptr;
  return seat ? seat->GetActorCurrentSitPivotProperties(actor) : nullptr;
}

// Having no executor and having no seat both give Sit::None, so callers can compare the result
// without a null check.
Sit SitTypeOf(const Player_Interactions* executor) {
  return executor && executor->currentSitObject ? executor->currentSitObject->sitProperties.type : Sit::None;
}

// The marker stands on that trigger and faces its way; none: invalid.
void StandOn(GoToProperties& marker, Transform* trigger) {
  if (!trigger) {
    marker.isInvalid = true;
    return;
  }
  marker.goToTransform->SetPositionAndRotation(trigger->position(), trigger->rotation());
  marker.rotationIsValid = true;
  marker.selectedObjectTrigger = trigger;
}

}  // namespace

// The result is left in goToMarker rather than returned. The target's tag picks the method that
// places the marker; then the steps shared by all tags follow: put the marker at floor height,
// test for arrival, stop a walk that is no longer needed and attach the action. The per-tag
// methods report back through isInvalid, atDestination and rotationIsValid.
void Player_Interactions::SetGoToMarkerForSelectedTarget(const std::shared_ptr<PlayerAction>& selectedAction,
                                                         engine::Transform* selectedObject) {
  GoToProperties& marker = *goToMarker;
  // The reset has to come first, because the methods below mostly set flags and return early.
  // Without it, an invalid or arrived flag from the previous target could survive into this one.
  marker.Reset();
  Transform* markerTransform = marker.goToTransform.get();
  if (!markerTransform || !selectedObject) {
    Utilities::LogError("SetGoToMarkerForSelectedTarget(" + NameOf(selectedObject) + ") ERROR: " +
                        (markerTransform ? "there is no target!" : "there is no go-to marker!"));
    marker.isInvalid = true;
    return;
  }
  const Vector3 pivot = PivotPositionOf(*this);
  const std::string& tag = selectedObject->gameObject().tag();
  if (tag == "Object") {
    SetGoToMarkerForObject(selectedAction, selectedObject);
  } else if (tag == "Character") {
    SetGoToMarkerForActor(selectedAction, selectedObject);
  } else if (tag == "Floor") {
    SetGoToMarkerForFloor(selectedAction, selectedObject);
  } else {
    // Any other tag puts the marker on the target itself. Just the two trigger tags carry a
    // facing; for the rest rotationIsValid is not set here.
    markerTransform->SetPosition(selectedObject->position());
    if (tag == "Trigger" || tag == "FloorTrigger") {
      markerTransform->SetRotation(selectedObject->rotation());
      marker.rotationIsValid = true;
    }
    // Height still counts in this distance, since the marker's y is zeroed further down.
    if (Vector3::Distance(pivot, selectedObject->position()) < 0.05f) marker.atDestination = true;
  }

  Vector3 end = markerTransform->position();
  // Destinations are expected at y 0. A marker at (2, 0.3, 1) is logged and then becomes (2, 0,
  // 1); a y below zero is also corrected, but without a log line.
  if (end.y > 0.0001f)
    Utilities::LogError("SetGoToMarkerForSelectedTarget(" + NameOf(selectedObject) + "): End position Y is NOT zero! (" +
                        engine::Numbers::ToText(end.y) + ")");
  end.y = 0.0f;
  markerTransform->SetPosition(end);

  const float straight = Vector3::Distance(pivot, end);
  // Up to 0.05 the straight line is good enough and no path is asked for. With 0.03 the distance
  // is 0.03; with 2.0 it is replaced by the path length, which is longer when the way leads round
  // something.
  const float distance = pivot == end ? 0.0f
                         : straight <= 0.05f ? straight
                                             : ToolsActors::GetNavMeshPathDistanceBetweenPos(pivot, end);
  const engine::NavMeshAgent* agent = playerProperties ? playerProperties->actorAgent.get() : nullptr;
  // Without an agent the stopping distance is 0, so the test below then accepts only an actor
  // exactly on the marker.
  const float stopping = agent ? agent->stoppingDistance : 0.0f;
  // Characters are left out because SetGoToMarkerForActor decides arrival by its own rules; being
  // near an actor is not enough there. An invalid marker must not turn into an arrived one either.
  if (!marker.isInvalid && !marker.atDestination && tag != "Character" && distance <= stopping)
    marker.atDestination = true;
  if (distance == ToolsActors::kUnreachableDistance)
    Utilities::LogError("SetGoToMarker(" + NameOf(selectedObject) + "):  distance to destination is INVALID! - " +
                        gameObject().name() + " is currently in the " +
                        (playerProperties && playerProperties->currentHotspot ? playerProperties->currentHotspot->name
                                                                              : std::string("None")) +
                        " at position: " + F4(pivot));
  // An invalid marker leaves before the action is attached and before any running walk is stopped.
  if (marker.isInvalid) return;
  // The player is still walking for another kind of action, but the new target can be served from
  // here, so the walk is ended on the spot.
  if (IsPlayer() && marker.atDestination && activeActionInteraction.activePlayerAction == PlayerActions::GoingTo &&
      selectedAction && selectedAction->actionName != activeAction->actionName)
    StopGoToActionImmediately(transform().position(), true);
  if (selectedAction) marker.targetAction = selectedAction;
}

// The numbered steps run from the most particular case to the most general, and the first one that
// fits returns. Moving a step changes results: a pick-up lying on the actor's own table must be
// caught in step 1 before step 5 sends the actor to one of the table's pivots.
void Player_Interactions::SetGoToMarkerForObject(const std::shared_ptr<PlayerAction>& selectedAction,
                                                 engine::Transform* selectedObject) {
  GoToProperties& marker = *goToMarker;
  Transform* markerTransform = marker.goToTransform.get();
  Obj_Properties_Class* object = ToolsObject::GetObjectProperties(&selectedObject->gameObject());
  if (!object) {
    Utilities::LogError("SetGoToMarkerForObject(" + NameOf(selectedObject) + ") ERROR: it has no object component!");
    marker.isInvalid = true;
    return;
  }
  // An empty action stands in for a null one, so the reads below need no null checks. Writes still
  // go through selectedAction itself.
  const PlayerAction empty;
  const PlayerAction& action = selectedAction ? *selectedAction : empty;
  // This is the purpose behind the action: step 9 tests for GoToAction as the action and
  // DropObjectAction as served at the same time, so a go-to is judged by what it leads to.
  const ActionID served = ServedKind(action);
  const auto& pick = object->pickUpProperties;
  const Transform* container = pick.objParentContainer.get();
  const Obj_Properties_Class* seat = currentSitObject.get();
  const bool atTable = seat && seat->sitProperties.type == Sit::Table;
  // Arrival leaves the marker's transform where it is. The caller skips its own stopping-distance
  // test once atDestination is set.
  const auto arrive = [&marker] { marker.atDestination = true; };

  // 1-4: what the actor can reach from where it is.
  if (object->objectClass == C::PickUp && container) {
    const bool usingIt = (currentPlayerIdle == PlayerActionIdles::SearchingActor ||
                          currentPlayerIdle == PlayerActionIdles::UsingContainer) &&
                         currentPlayerIdleObject.get() == container;
    // The pick-up is within reach when the actor itself holds it, when it lies on the table the
    // actor sits at, when its container is the one being searched or used, or when it has been
    // taken out of the world and has no place to walk to.
    if (container == &transform() || (atTable && seat->sitProperties.parentTable.get() == container) || usingIt ||
        pick.currentParentType == P::RemovedFromWorld)
      return arrive();
  }
  if (atTable) {
    // From a table seat both the table itself and the window of the actor's current room count as
    // within reach.
    const Hotspot* room = playerProperties ? playerProperties->currentHotspot.get() : nullptr;
    if (seat->sitProperties.parentTable.get() == selectedObject ||
        (room && room->hotspotWindow && room->hotspotWindow.get() == object))
      return arrive();
  }
  if (const Apartment_Manager* apartment = ApartmentOf(*this);
      apartment && seat && seat->sitProperties.type == Sit::Couch && apartment->objCoffeeTable) {
    const auto* seatPivot = SeatOf(this, &transform());
    // Only the left couch seat reaches the coffee table. Picking up looks at the object's
    // container, while combining and dropping look at the selected object, because there the table
    // itself is the target.
    const bool leftSide = SeatSideIs(seatPivot, "TriggerLeftSide");
    const Transform* coffeeTable = &apartment->objCoffeeTable->transform();
    if (leftSide && ((served == ActionID::PickUpObjectAction && container == coffeeTable) ||
                     ((served == ActionID::CombineObjectsAction || served == ActionID::DropObjectAction) &&
                      selectedObject == coffeeTable)))
      return arrive();
  }
  if (currentPlayerIdle == PlayerActionIdles::UsingContainer && currentPlayerIdleObject.get() == selectedObject)
    return arrive();

  // 5: a pick-up, by where it is.
  if (object->objectClass == C::PickUp) {
    switch (pick.currentParentType) {
      case P::ActorHand:
      case P::ActorBody: {
        // A carried object has no place of its own, so the carrier at the root of its hierarchy is
        // approached like any actor. GetSelectedActorGoToPos may mark the marker invalid while
        // still returning a position.
        Transform* carrier = &selectedObject->root();
        markerTransform->SetPosition(GetSelectedActorGoToPos(action, carrier, false));
        if (selectedAction && selectedAction->actionName == ActionID::GoToAction && selectedObject->parent()) {
          Utilities::LogWarning("GetObjectFlatDestination(" + gameObject().name() + ") Going to " +
                                selectedObject->gameObject().name() + " in " + selectedObject->parent()->gameObject().name() +
                                " Bone, so updating currentAction.selectedObject");
          // This writes into the caller's shared action: the go-to now points at the bone that
          // holds the object, not at the object.
          selectedAction->selectedObject = selectedObject->parent();
        }
        return;
      }
      case P::Floor: {
        // The actor stands beside an object on the floor, not on it. The free places round it are
        // compared by path, and the marker is invalid if none can be used. No facing is set in
        // this case.
        const auto spots = ToolsActors::GetActorClosestValidFloorPositions(&transform(), selectedObject->position());
        const auto closest = ToolsActors::GetClosestPathFromList(playerProperties ? playerProperties->actorAgent.get() : nullptr, spots);
        if (!closest) {
          marker.isInvalid = true;
          return;
        }
        markerTransform->SetPosition(*closest);
        return;
      }
      // An object shown in an actor's UI has no place in the room to walk to.
      case P::ActorUI: marker.isInvalid = true; return;
      default: break;
    }
    Obj_Properties_Class* owner = container ? container->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
    if (!container) {
      Utilities::LogError("GetObjectFlatDestination(" + selectedObject->gameObject().name() +
                          ")ERROR: Was expecting object to have a objParentContainer but it doesn't!");
      return;
    }
    // Without an owner there is no pivot either, so the check below covers both cases, and owner
    // can be used after it without a test of its own.
    Transform* pivot = owner ? ToolsObject::GetObjectClosestAvailableStaticGoToPivot(&transform(), owner) : nullptr;
    if (!pivot) {
      marker.isInvalid = true;
      return;
    }
    markerTransform->SetPosition(pivot->position());
    // On a drop surface the actor turns from the pivot towards the slot that holds the object,
    // which may lie to one side. Elsewhere the pivot's own direction is used.
    if (owner->objectClass == C::DropSurface && pick.objParentSlot)
      markerTransform->SetRotation(FlatLook(pivot->position(), pick.objParentSlot->position(), pivot->rotation()));
    else
      markerTransform->SetRotation(pivot->rotation());
    marker.rotationIsValid = true;
    marker.selectedObjectTrigger = pivot;
    return;
  }

  // 6: a switch near enough in sight is used from where the actor stands.
  const PlayerStates posture = playerProperties ? playerProperties->currentPlayerState : PlayerStates::Standing;
  if (object->objectClass == C::Static && object->usableType == U::Switch && !object->switchProperties.isBroken &&
      OnFeet(posture) && playerProperties && playerProperties->LineOfSight(object)) {
    const Vector3 switchFloor = Flat(selectedObject->position());
    const float straight = Vector3::Distance(Flat(PivotPositionOf(*this)), switchFloor);
    // Both limits are exclusive and height is ignored. At 0.5 the actor stays where it stands and
    // just turns; at 0.2 or 0.7 exactly the switch falls through to step 9 and is approached by
    // its pivot. As the marker sits on the actor's own pivot, the caller then measures 0 on level
    // floor and reports arrival.
    if (straight > 0.2f && straight < 0.7f) {
      markerTransform->SetPosition(PivotPositionOf(*this));
      Transform* pivot = ToolsObject::GetObjectClosestAvailableStaticGoToPivot(&transform(), object);
      markerTransform->SetRotation(pivot ? pivot->rotation()
                                         : FlatLook(markerTransform->position(), switchFloor, markerTransform->rotation()));
      marker.rotationIsValid = true;
      return;
    }
  }

  // 7: a door from the side nearer by path; the exit side on a tie.
  if (object->objectClass == C::Door) {
    Transform* entry = object->doorProperties.triggerEntry.get();
    Transform* exit = nullptr;
    // The exit is whichever trigger in the array is not the entry; with several, the last one
    // wins.
    for (const auto& trigger : object->doorProperties.triggersArray)
      if (trigger && trigger.get() != entry) exit = trigger.get();
    // With one side missing the other is used, and with both missing StandOn receives null and
    // marks the marker invalid. Paths are compared only when there is a choice.
    Transform* chosen = exit ? exit : entry;
    if (entry && exit) {
      const Vector3 from = PivotPositionOf(*this);
      const float toEntry = ToolsActors::GetNavMeshPathDistanceBetweenPos(from, Flat(entry->position()));
      const float toExit = ToolsActors::GetNavMeshPathDistanceBetweenPos(from, Flat(exit->position()));
      // The strict comparison gives ties to the exit: 2.0 against 2.0 keeps the exit, 1.9 against
      // 2.0 takes the entry.
      if (toEntry < toExit) chosen = entry;
    }
    return StandOn(marker, chosen);
  }

  // 8: the nearest free seat.
  if (object->objectClass == C::Sit) {
    const auto* free = object->GetClosestAvailableSitPivotProperties(&transform());
    // Combining is done standing by the seat, at goToActorPivot; other actions go to the seat's
    // objPivot. No free seat gives null and so an invalid marker.
    Transform* place = free ? (served == ActionID::CombineObjectsAction ? free->goToActorPivot.get() : free->objPivot.get())
                            : nullptr;
    return StandOn(marker, place);
  }

  // 9: any other object, from its nearest free pivot.
  Transform* pivot = ToolsObject::GetObjectClosestAvailableStaticGoToPivot(&transform(), object);
  if (!pivot) {
    const auto& pivots = object->basicProperties.staticPivotList;
    // The marker still moves to the object's first pivot, which gives the caller a position to
    // measure, but it stays invalid.
    if (!pivots.empty() && pivots.front()) markerTransform->SetPosition(pivots.front()->position());
    marker.isInvalid = true;
    return;
  }
  markerTransform->SetPosition(pivot->position());
  // The drop spot comes from the action the go-to serves. A zero vector counts as no spot chosen,
  // and the actor then takes the pivot's own direction.
  const Vector3 dropAt = action.goToParentAction ? action.goToParentAction->selectedPosition : Vector3::zero;
  if (object->objectClass == C::DropSurface && action.actionName == ActionID::GoToAction &&
      served == ActionID::DropObjectAction && dropAt != Vector3::zero)
    markerTransform->SetRotation(FlatLook(pivot->position(), dropAt, pivot->rotation()));
  else
    markerTransform->SetRotation(pivot->rotation());
  marker.rotationIsValid = true;
  marker.selectedObjectTrigger = pivot;
}

void Player_Interactions::SetGoToMarkerForActor(const std::shared_ptr<PlayerAction>& selectedAction,
                                                engine::Transform* selectedObject) {
  GoToProperties& marker = *goToMarker;
  Transform* markerTransform = marker.goToTransform.get();
  const Manager* hub = HubOf(*this);
  if (hub && hub->actorCopWife && hub->actorCopWife.get() == selectedObject) {
    // Reached only by phone: wherever the actor is.
    markerTransform->SetPosition(transform().position());
    marker.atDestination = true;
    return;
  }
  // An actor that targets itself is already there; the marker is not moved.
  if (selectedObject == &transform()) {
    marker.atDestination = true;
    return;
  }
  const PlayerAction empty;
  const PlayerAction& action = selectedAction ? *selectedAction : empty;
  const ActionID served = ServedKind(action);
  const Player_Properties* target = PropertiesOf(selectedObject);
  const Player_Interactions* targetExecutor = Of(selectedObject);

  if (const Apartment_Manager* apartment = ApartmentOf(*this);
      apartment && apartment->doorCloset && playerProperties && target && playerProperties->actor == Manager::Actors::Cop &&
      target->actor == Manager::Actors::Player &&
      (served == ActionID::LockActorAction || served == ActionID::BeatUpAction ||
       served == ActionID::SuffocateActorAction) &&
      apartment->doorCloset->doorProperties.doorState != Obj_Properties_Class::DoorState::Closed) {
    // The closet fight: the officer at the door's exit, the player at its entry.
    const auto& door = apartment->doorCloset->doorProperties;
    const Transform* entry = door.triggerEntry.get();
    const Transform* exit = nullptr;
    for (const auto& trigger : door.triggersArray)
      if (trigger && trigger.get() != entry) exit = trigger.get();
    // Both must stand at their own side of the open door for this to count as arrival. Otherwise
    // the general placement below applies, and GetSelectedActorGoToPos has its own rule for an
    // officer going to a player in the closet.
    if (entry && exit && ToolsActors::IsActorAtSelectedPosition(selectedObject, entry->position()) &&
        ToolsActors::IsActorAtSelectedPosition(&transform(), exit->position())) {
      marker.atDestination = true;
      return;
    }
  }

  markerTransform->SetPosition(GetSelectedActorGoToPos(action, selectedObject, false));
  // This check has to follow the call above, which reports failure through the marker while still
  // returning the actor's own position.
  if (marker.isInvalid) return;
  const float d = Rounded(ToolsActors::GetNavMeshPathDistanceBetweenPos(PivotPositionOf(*this), Flat(markerTransform->position())));
  const engine::NavMeshAgent* agent = playerProperties ? playerProperties->actorAgent.get() : nullptr;
  const float stopping = agent ? agent->stoppingDistance : 0.0f;
  // Bringing a waypoint action to an actor allows more room when that actor is occupied. At 0.8,
  // with a smaller stopping distance, the actor has arrived if the target is in a dialog or has a
  // locked actor, but not if the target is free. The 1.0 limit matches the wider ring that
  // GetSelectedActorGoToPos uses for a busy target.
  if (served == ActionID::GoToWaypointAction) {
    if (d <= stopping || (d == 0.5f && currentLockedActor.get() == selectedObject)) {
      marker.atDestination = true;
    } else if (targetExecutor && targetExecutor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog) {
      marker.atDestination = d <= 1.0f;
    } else {
      marker.atDestination = d <= 1.0f && targetExecutor && targetExecutor->currentLockedActor;
    }
    return;
  }
  // Being near, or being able to talk from here, is not enough by itself: arrival also needs
  // currentBlockActionsActor to be this very target. Otherwise the marker stays valid but not
  // arrived.
  if (AtTalkToTargetDestinationException(selectedObject, action) || d <= stopping)
    marker.atDestination = currentBlockActionsActor.get() == selectedObject;
}

void Player_Interactions::SetGoToMarkerForFloor(const std::shared_ptr<PlayerAction>& selectedAction,
                                                engine::Transform* /*selectedObject*/) {
  GoToProperties& marker = *goToMarker;
  Transform* markerTransform = marker.goToTransform.get();
  // The destination is read from the actor's own floor waypoint, not from the selected object, so
  // the waypoint must be in place before this runs.
  const Transform* waypoint = playerProperties ? playerProperties->actorFloorWaypoint.get() : nullptr;
  if (!waypoint) {
    Utilities::LogError("SetGoToMarkerForFloor(" + gameObject().name() + ") ERROR: there is no floor waypoint!");
    marker.isInvalid = true;
    return;
  }
  markerTransform->SetPosition(waypoint->position());
  const PlayerAction empty;
  const PlayerAction& action = selectedAction ? *selectedAction : empty;
  // With an object to drop, the waypoint is where the object goes, so the actor must stand beside
  // it and face it.
  if (currentDropObject) {
    const float d = Rounded(ToolsActors::GetNavMeshPathDistanceBetweenPos(PivotPositionOf(*this), Flat(waypoint->position())));
    // Exact equality works only because the distance was rounded first. An actor nearer or farther
    // than the agent radius is given a new place.
    if (d == static_cast<float>(ToolsActors::agentRadiusDistance)) {
      marker.atDestination = true;
      return;
    }
    const auto spots = ToolsActors::GetActorClosestValidFloorPositions(&transform(), waypoint->position());
    // playerProperties needs no check here, because the waypoint that passed the test above was
    // read from it.
    const auto closest = ToolsActors::GetClosestPathFromList(playerProperties->actorAgent.get(), spots);
    if (!closest) {
      marker.isInvalid = true;
      return;
    }
    markerTransform->SetPositionAndRotation(*closest, FlatLook(*closest, waypoint->position(), markerTransform->rotation()));
    marker.rotationIsValid = true;
    return;
  }
  const bool servesWaypoint = action.actionName == ActionID::GoToAction && action.goToParentAction &&
                              action.goToParentAction->actionName == ActionID::GoToWaypointAction;
  // A facing is fixed in two cases: the waypoint action asks to align to the waypoint, or the
  // actor dodges someone and must look at them. In other cases rotationIsValid stays as the reset
  // left it.
  if (servesWaypoint && action.goToParentAction->extraParameter == PlayerActionParameter::AlignToWaypoint) {
    markerTransform->SetRotation(waypoint->rotation());
    marker.rotationIsValid = true;
  } else if (action.actionName == ActionID::GoToAction && ServedKind(action) == ActionID::DodgeActorAction) {
    const Player_Properties* dodged = PropertiesOf(action.goToParentAction->selectedObject.get());
    if (dodged) {
      markerTransform->SetRotation(
          FlatLook(markerTransform->position(), dodged->NavMeshPivotPosition(), markerTransform->rotation()));
      marker.rotationIsValid = true;
    }
  }
}

engine::Vector3 Player_Interactions::GetSelectedActorGoToPos(const PlayerAction& selectedAction,
                                                             engine::Transform* selectedTargetActor, bool writeLog) {
  // The unreachable distance doubles as "not measured yet", which makes the longer overload work
  // out the path itself.
  return GetSelectedActorGoToPos(selectedAction, selectedTargetActor, ToolsActors::kUnreachableDistance, writeLog);
}

// Fixed places are tried first, in order: the target's seat, the talk triggers of an actor on the
// floor, the dance start, the closet door. Only then does distance decide. On failure it returns
// the actor's own position and marks goToMarker invalid, so callers must look at the flag and not
// at the returned position.
engine::Vector3 Player_Interactions::GetSelectedActorGoToPos(const PlayerAction& selectedAction,
                                                             engine::Transform* selectedTargetActor,
                                                             float remainingDistance, bool writeLog) {
  const Player_Properties* target = PropertiesOf(selectedTargetActor);
  const Player_Interactions* targetExecutor = Of(selectedTargetActor);
  const Vector3 own = Flat(PivotPositionOf(*this));
  if (!target || !targetExecutor) {
    Utilities::LogError("GetSelectedActorGoToPos(" + gameObject().name() + "): " + NameOf(selectedTargetActor) +
                        " is not an actor!");
    goToMarker->isInvalid = true;
    return own;
  }
  const Apartment_Manager* apartment = ApartmentOf(*this);
  const ActionID served = ServedKind(selectedAction);

  // Places the target's posture or the action fixes.
  if (const auto* seat = SeatOf(targetExecutor, selectedTargetActor)) {
    if (target->currentPlayerState == PlayerStates::LayingDown &&
        target->currentPlayerStateDetail == PlayerStateDetails::LayingDownMakeLove && apartment &&
        apartment->waypointMakeLovePlayer)
      return apartment->waypointMakeLovePlayer->position();
    if (target->currentPlayerState == PlayerStates::LayingDown && target->isUnconscious->state && seat->objPivot)
      return seat->objPivot->position();
    if (seat->goToActorPivot) return seat->goToActorPivot->position();
  }
  if (target->activeActorFloorRef && target->activeActorFloorRef->refPelvis &&
      targetExecutor->activeActionInteraction.activeActionAnim != PlayerActionAnims::GetUpFast_Player)
    if (const Transform* talk =
            ToolsActors::GetActorClosestFloorRefTalkTrigger(&transform(), selectedTargetActor, SceneActors(*this)))
      return talk->position();
  if (served == ActionID::DanceAction && apartment) {
    // The start point belongs to the one who walks: if the target is the wife, the player's start
    // is used, and the other way round.
    const Transform* start = target->actor == Manager::Actors::Wife ? apartment->waypointPlayerDanceStart.get()
                                                                     : apartment->waypointWifeDanceStart.get();
    if (start) return start->position();
  }
  if (apartment && playerProperties && playerProperties->actor == Manager::Actors::Cop &&
      target->actor == Manager::Actors::Player && target->currentHotspot &&
      target->currentHotspot->location == Manager::currentLocation::Closet && apartment->doorCloset) {
    const auto& door = apartment->doorCloset->doorProperties;
    // Here the first trigger that is not the entry is taken, which puts the officer on the exit
    // side of the closet door.
    for (const auto& trigger : door.triggersArray)
      if (trigger && trigger != door.triggerEntry) return trigger->position();
  }

  float d = remainingDistance;
  // A caller that already knows the remaining distance saves a path query; the value it passes is
  // used without rounding here.
  if (d == ToolsActors::kUnreachableDistance)
    d = Rounded(ToolsActors::GetNavMeshPathDistanceBetweenPos(PivotPositionOf(*this), target->NavMeshPivotPosition()));
  if (d == ToolsActors::kUnreachableDistance) {
    Utilities::LogError("GetSelectedActorGoToPos(" + gameObject().name() + "): " + NameOf(selectedTargetActor) +
                        " distance to actor is invalid!");
    // An unreachable target also cancels the running action, a side effect beyond marking the
    // marker.
    CancelActiveAction();
    goToMarker->isInvalid = true;
    return own;
  }
  const float blockDistance = ToolsActors::GetBlockActorMinDistance(
      playerProperties ? playerProperties->actor : Manager::Actors::None, selectedAction, selectedTargetActor);
  // Far away, the actor simply heads for the target, and an exact place is chosen once it is near.
  // With a block distance of 1.5, a distance of 3 returns the target's position, while 1.2 goes on
  // to look for a free place round it.
  if (d > blockDistance) return target->NavMeshPivotPosition();

  const bool busyTarget = targetExecutor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog ||
                          targetExecutor->currentLockedActor;
  // A waypoint action keeps a full 1.0 from a target that is talking or has a locked actor;
  // otherwise the usual agent radius applies.
  const double around = served == ActionID::GoToWaypointAction && busyTarget ? 1.0 : ToolsActors::agentRadiusDistance;
  // Already standing on that ring, the actor keeps its place instead of shifting to another spot
  // at the same distance.
  if (Rounded(d) == static_cast<float>(around)) return own;
  const auto spots = ToolsActors::GetActorClosestValidFloorPositions(&transform(), target->NavMeshPivotPosition(), around);
  const auto closest = ToolsActors::GetClosestPathFromList(playerProperties ? playerProperties->actorAgent.get() : nullptr, spots);
  if (!closest) {
    // writeLog silences this message alone. The marker is marked invalid either way, and the
    // errors further up are logged regardless.
    if (writeLog)
      Utilities::LogError("GetSelectedActorGoToPos(" + gameObject().name() + "): no free place round " +
                          NameOf(selectedTargetActor) + "!");
    goToMarker->isInvalid = true;
    return own;
  }
  return Flat(*closest);
}

// True when the actor must first kneel beside a target on the floor. An actor already kneeling by
// this target gets false, as does a target reached by phone. Without a dialog the answer is yes;
// one named dialog is held without kneeling.
bool Player_Interactions::GetOnTheKneesToTalk(engine::Transform* targetActor,
                                              const std::shared_ptr<actorDialog>& selectedDialog) {
  const Manager* hub = HubOf(*this);
  const Player_Properties* target = PropertiesOf(targetActor);
  if (!target || (hub && hub->actorCopWife.get() == targetActor)) return false;
  if (currentOnKneesActor.get() == targetActor) return false;
  if (target->currentPlayerState != PlayerStates::OnTheFloor) return false;
  return !selectedDialog || selectedDialog->dialogName != "copInterrogatesMira";
}

bool Player_Interactions::IsFacingTarget(const engine::Vector3& lookAtPos, float maxLeftAngle, float maxRightAngle) {
  const PlayerStates posture = playerProperties ? playerProperties->currentPlayerState : PlayerStates::Standing;
  // An actor that is not on its feet is not asked to turn, so it passes whatever the angle.
  if (!OnFeet(posture)) return true;
  const float angle = ToolsObject::GetFlatFacingAngle(&transform(), lookAtPos);
  // The limits may come in either order, and both are exclusive: with -45 and 45, an angle of 44
  // passes and 45 does not.
  const float low = std::min(maxLeftAngle, maxRightAngle);
  const float high = std::max(maxLeftAngle, maxRightAngle);
  return angle > low && angle < high;
}

bool Player_Interactions::IsFacingTarget(engine::Transform* selectedTarget, float maxLeftAngle, float maxRightAngle) {
  if (!selectedTarget) return false;
  // Something attached to the actor itself, such as an object in its hand, counts as faced.
  if (&selectedTarget->root() == &transform()) return true;
  return IsFacingTarget(ToolsObject::GetLookAtTargetStaticPos(&transform(), selectedTarget), maxLeftAngle,
                        maxRightAngle);
}

// Tells whether a talk may start from where the actor already is. The tests that refuse come
// before the ones that allow, so a dialog with its own animation or a need to kneel wins over
// sitting or lying near the target.
bool Player_Interactions::AtTalkToTargetDestinationException(engine::Transform* selectedActor,
                                                             const PlayerAction& selectedAction) {
  const PlayerActionParent* parent = selectedAction.goToParentAction.get();
  const bool talk = selectedAction.actionName == ActionID::TalkToAction && !selectedAction.secondaryObject;
  const bool servesTalk = selectedAction.actionName == ActionID::GoToAction && parent &&
                          parent->actionName == ActionID::TalkToAction && !parent->secondaryObject;
  if ((!talk && !servesTalk) || !selectedActor || !playerProperties) return false;
  const auto& sight = playerProperties->actorsInSight;
  // Every exception below needs the target in sight, even at a shared table or on the couch.
  if (std::none_of(sight.begin(), sight.end(), [selectedActor](const auto& seen) { return seen.get() == selectedActor; }))
    return false;
  // When the action is not the talk itself, servesTalk held above, so parent is not null here.
  const std::shared_ptr<actorDialog> dialog = talk ? selectedAction.selectedDialog : parent->selectedDialog;
  const Player_Properties* target = PropertiesOf(selectedActor);
  const Player_Interactions* targetExecutor = Of(selectedActor);
  if (!target || !targetExecutor) return false;

  const Obj_Properties_Class* mySeat = currentSitObject.get();
  const Obj_Properties_Class* theirSeat = targetExecutor->currentSitObject.get();
  const bool sameTable = playerProperties->currentPlayerStateDetail == PlayerStateDetails::SittingDownTable &&
                         target->currentPlayerStateDetail == PlayerStateDetails::SittingDownTable && mySeat &&
                         theirSeat && mySeat->sitProperties.parentTable &&
                         mySeat->sitProperties.parentTable == theirSeat->sitProperties.parentTable;
  const Manager* hub = HubOf(*this);
  const ScriptList* scripts = hub ? &hub->clonedAllScriptsList : nullptr;
  // A dialog that has an owner animation needs the actor in its proper place, so the exception is
  // refused. One dialog is let through when both sit at the same table.
  if (dialog && scripts && ToolsDialog::DoesDialogHaveOwnerAnimation(*dialog, *scripts) &&
      !(sameTable && dialog->dialogName == "endOfPregnancyTalk"))
    return false;
  if (GetOnTheKneesToTalk(selectedActor, dialog)) return false;
  if (sameTable) return true;
  const PlayerStates mine = playerProperties->currentPlayerState;
  const bool sameRoom = playerProperties->currentHotspot && target->currentHotspot &&
                        playerProperties->currentHotspot->location == target->currentHotspot->location;
  // A seated actor can talk across the room, provided both are in the same location and the path
  // between them is below the dialog limit. The path query comes last, so it is skipped when the
  // cheaper tests fail.
  if (mine == PlayerStates::SittingDown && sameRoom &&
      ToolsActors::GetNavMeshPathDistanceBetweenPos(PivotPositionOf(*this), target->NavMeshPivotPosition()) <
          ToolsActors::maximumDistanceForDialog)
    return true;
  if (mine == PlayerStates::LayingDown && target->currentPlayerState == PlayerStates::LayingDown) return true;
  // An actor on the floor talks from there, whatever the target's posture, once the refusals above
  // have been passed.
  if (mine == PlayerStates::OnTheFloor) return true;
  return ToolsScenes::activeSceneType == SceneType::Apartment && SitTypeOf(this) == Sit::Couch &&
         SitTypeOf(targetExecutor) == Sit::Couch;
}
