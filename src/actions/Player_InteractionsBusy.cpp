// Busy objects on the way: a pick-up someone else took, a seat or a static
// object another actor stands at, a door that moves or is in use. The walk
// finds another spot, waits, or gives up.
#include <string>

#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "narrative/ActorContent.h"
#include "narrative/ToolsTasks.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

using namespace ExecutorQueries;
using Kind = Obj_Properties_Class::objectClassList;
using Parent = Obj_Properties_Class::PickUpParent;
using DoorState = Obj_Properties_Class::DoorState;
using engine::Transform;

// Another actor on its way to use this door: its go-to serves the door use,
// its clip is matched and it stands near its marker.
bool OtherWalksToUseDoor(const Player_Interactions& e, const Obj_Properties_Class& door) {
  // Looks for one actor that meets every condition; the asking actor is skipped, so it never gets
  // in its own way.
  const Manager* hub = HubOf(e);
  if (!hub) return false;
  for (const auto& actor : hub->allActiveSceneActors) {
    const Player_Interactions* other = Player_Interactions::Of(actor.get());
    if (!other || other == &e || other->activeActionInteraction.activePlayerAction != PlayerActions::GoingTo) continue;
    // Relies on an actor in the GoingTo state having an active action.
    const PlayerAction& walk = *other->activeAction;
    if (walk.actionName != ActionID::GoToAction || !walk.goToParentAction ||
        walk.goToParentAction->actionName != ActionID::UseDoorAction ||
        walk.goToParentAction->selectedObject.get() != &door.transform())
      continue;
    const AnimMatchTarget* match = other->animController ? other->animController->animMatchTarget.get() : nullptr;
    const Transform* marker = other->goToMarker->goToTransform.get();
    // Being on the way is not enough: the clip match must have been requested and the actor must
    // be within 0.7 of its marker. At 0.5 it holds the door up, at 0.9 it does not yet.
    if (match && match->matchTargetRequest.activeMatchTargetRequest && marker &&
        engine::Vector3::Distance(other->transform().position(), marker->position()) <= 0.7f)
      return true;
  }
  return false;
}

}  // namespace

// Returns true when the walk has been given up or answered with a wait or reaction, and false when
// it may go on, possibly towards a new spot. A pick-up given up in step 1 keeps the result true
// through the later steps.
bool Player_Interactions::GoToReactionToBusyObjects(const std::shared_ptr<PlayerAction>& selectedGoToAction,
                                                    Transform* selectedObject, float currentRemainingDistance) {
  if (!selectedGoToAction || !selectedObject || !selectedObject->gameObject().CompareTag("Object")) return false;
  Obj_Properties_Class* object = ObjectOf(selectedObject);
  Manager* hub = HubOf(*this);
  if (!object || !hub) return false;
  // The go-to may be running or still waiting in the queue, and the two are ended differently: a
  // running one is stopped, a waiting one is taken off the head.
  const bool active = activeAction == selectedGoToAction;

  // 1. A pick-up someone else holds or is taking is given up.
  bool result = false;
  if (object->objectClass == Kind::PickUp) {
    const auto& pickUp = object->pickUpProperties;
    const bool held = pickUp.currentParentType == Parent::ActorUI || pickUp.currentParentType == Parent::ActorHand;
    const bool takenByOther = pickUp.pickUpActionUser && pickUp.pickUpActionUser.get() != &transform();
    // An object whose container is this very actor is its own and never counts as lost to another.
    if ((held || takenByOther) && pickUp.objParentContainer.get() != &transform()) {
      // The actor stops where it stands. A go-to that is neither running nor at the head is left
      // alone, since removing the front would hit some other action.
      if (active) StopGoToActionImmediately(transform().position(), true);
      else if (!globalActions.empty() && globalActions.front() == selectedGoToAction) RemoveFirstActionFromQueue();
      result = true;
    }
  }

  // 2. and 3. Is it busy?
  Transform* marker = goToMarker->goToTransform.get();
  const bool isDoor = object->objectClass == Kind::Door;
  // A marker that is invalid or absent counts as busy, which leads to the search for another spot
  // below.
  bool busy = goToMarker->isInvalid || !marker;
  // The door's own movement matters only close by: at a distance of 3.0 an opening door is
  // ignored, at 0.8 it makes the walker wait. Only the player also gives way to another actor
  // about to use the door.
  if (currentRemainingDistance < 1.0f && isDoor) {
    const DoorState state = object->doorProperties.doorState;
    busy = busy || state == DoorState::Opening || state == DoorState::Closing ||
           (IsPlayer() && OtherWalksToUseDoor(*this, *object));
  }
  if (!busy && marker) {
    Transform* standing = ToolsActors::FindActorsAtSelectedPos(&transform(), hub->allActiveSceneActors, marker->position());
    if (standing && IsPlayer() && isDoor) {
      // An actor in the same room farther from the door than the player is no obstacle.
      const Player_Properties* other = PropertiesOf(standing);
      // Distances are measured from the door's pivot, or from the object itself if it has none.
      // With the player at 1.2 and the other at 2.0 the way is free; with the other at 0.5 it is
      // busy. Rooms are compared by location, so two different hotspots in one room still match.
      const Transform* pivot = object->doorProperties.rootPivot ? object->doorProperties.rootPivot.get() : selectedObject;
      const bool sameRoom = other && other->currentHotspot && playerProperties && playerProperties->currentHotspot &&
                            other->currentHotspot->location == playerProperties->currentHotspot->location;
      if (sameRoom && engine::Vector3::Distance(standing->position(), pivot->position()) >
                          engine::Vector3::Distance(transform().position(), pivot->position()))
        standing = nullptr;
    }
    busy = standing != nullptr;
  }
  if (!busy) return result;

  // 4. By the target's kind.
  const bool pickUpInHolder = object->objectClass == Kind::PickUp &&
                              (object->pickUpProperties.currentParentType == Parent::DropSurface ||
                               object->pickUpProperties.currentParentType == Parent::Container);
  const bool sit = object->objectClass == Kind::Sit;
  const bool staticLike = object->objectClass == Kind::Container || object->objectClass == Kind::DropSurface ||
                          object->objectClass == Kind::Static || pickUpInHolder;
  const bool fast = FastTime();
  if (sit || staticLike) {
    // Kept so that a marker moved by the next call can be told from one that stayed.
    const engine::Vector3 before = marker ? marker->position() : engine::Vector3::zero;
    // Searches for a spot again. The marker is read afresh afterwards, because the call may have
    // replaced it.
    SetGoToMarkerForSelectedTarget(selectedGoToAction, selectedObject);
    marker = goToMarker->goToTransform.get();
    if (goToMarker->isInvalid || !marker) {
      // In fast time the actor is first put at 1.0 from the end of its path, so that it reacts
      // near the object.
      if (fast) ToolsActors::SnapActorToSelectedDistanceFromPathDestination(&transform(), 1.0f);
      if (sit) ReactToBusySitObject(selectedObject);
      else ReactToBusyStaticObject(selectedGoToAction, selectedObject);
      return true;
    }
    if (staticLike && marker->position() != before)
      engine::Debug::Log("GoToReactionToBusyObjects(" + selectedObject->gameObject().name() + ") Updated GoTo destination");
    // Only a walk under way in normal time needs its path renewed; otherwise the changed marker is
    // enough.
    if (!fast && activeActionInteraction.activePlayerAction == PlayerActions::GoingTo) SetAgentPath(marker->position());
    return result;
  }
  if (isDoor || object->objectClass == Kind::BoltLock) {
    // A door has no second spot to offer, so the walker waits for it. A bolt lock stands for the
    // door it belongs to, and the wait is for that door.
    Obj_Properties_Class* door = isDoor ? object : object->boltLockProperties.parentDoorProperties.get();
    if (fast) ToolsActors::SnapActorToSelectedDistanceFromPathDestination(&transform(), 1.0f);
    // A go-to still waiting at the head is taken out before the wait is put there. A running one
    // is not touched here.
    if (!active && !globalActions.empty() && globalActions.front() == selectedGoToAction) RemoveFirstActionFromQueue();
    if (door) QueueAtHead(ActionID::WaitForDoorAction, &door->transform());
    return true;
  }
  return result;
}

// Called when no place on the seat was found. The wife at her bedroom chair keeps her queue;
// everyone else, and she at any other seat, loses it and plays a refusal.
void Player_Interactions::ReactToBusySitObject(Transform* selectedObject) {
  Manager* hub = HubOf(*this);
  Obj_Properties_Class* seat = ObjectOf(selectedObject);
  ActorContent* content = Content();
  if (!hub || !seat || !content) return;
  const Apartment_Manager* apartment = ApartmentOf(*this);
  Story_Wife* wife = hub->storyWife.get();
  const bool isWife = playerProperties && playerProperties->actor == Manager::Actors::Wife;
  if (isWife && wife && apartment && apartment->objChairBedroom.get() == seat) {
    // With no bedroomChairTaken the chair counts as not taken, and she is told to wait for it. If
    // it is taken, nothing changes except that an error is logged when she is not in her reading
    // story.
    const bool taken = wife->bedroomChairTaken && wife->bedroomChairTaken->state;
    if (!taken) {
      wife->currrentWaitObject = selectedObject;
    } else if (!ToolsTasks::IsStoryInProgress(wife->ReadInBedroomStory, *content)) {
      const std::string title = content->currentStory ? content->currentStory->title : std::string();
      Utilities::LogError("ReactToBusySitObject(" + gameObject().name() +
                          ")  Bedroom chair is taken, but wife is NOT doing the ReadInBedroomStory, but instead " + title +
                          "!");
    }
    return;
  }
  if (!IsPlayer()) {
    // Affects only the wording of the log: the action is cancelled whether or not a place has come
    // free.
    const bool seatFree = seat->GetClosestAvailableSitPivotProperties(&transform()) != nullptr;
    Utilities::LogError(gameObject().name() + " CANCELLED sitting on " + LocalName(*seat) +
                        (seatFree ? " since another actor is on the way (even if the seat is free)!"
                                  : " since all seating space is taken (and cleared action queue)!"));
  }
  // Clearing and cancelling come first, since the reaction added afterwards would otherwise be
  // removed as well.
  ClearGlobalActions();
  CancelActiveAction();
  ToolsActions::AddAction(*content, ActionID::ReactionAction, selectedObject, PlayerActionAnims::Reaction_CantDoItRightNowSet,
                          ActionAddType::Start);
}

void Player_Interactions::ReactToBusyStaticObject(const std::shared_ptr<PlayerAction>&, Transform* selectedObject) {
  Manager* hub = HubOf(*this);
  Obj_Properties_Class* object = ObjectOf(selectedObject);
  ActorContent* content = Content();
  if (!hub || !object || !content) return;
  if (IsPlayer()) {
    // Without an idle task the player tries again: a wait of 1.0 is added and the current action
    // is queued with it. With one running, the attempt is dropped and the refusal is played.
    if (!IdleTaskRuns(*this)) {
      ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::QueueCurrentActive);
      return;
    }
    ClearGlobalActions();
    CancelActiveAction();
    ToolsActions::AddAction(*content, ActionID::ReactionAction, selectedObject,
                            PlayerActionAnims::Reaction_CantDoItRightNowSet, ActionAddType::Start);
    return;
  }
  if (playerProperties && playerProperties->actor == Manager::Actors::Wife && hub->storyWife) {
    // For a pick-up she waits on its holder: if a cup on a table is out of reach,
    // currrentWaitObject becomes the table. Her queue is not changed here.
    Transform* waitFor = selectedObject;
    if (object->objectClass == Kind::PickUp && object->pickUpProperties.objParentContainer)
      waitFor = object->pickUpProperties.objParentContainer.get();
    hub->storyWife->currrentWaitObject = waitFor;
    return;
  }
  // Any other actor only leaves this message; its queue stays as it was.
  Utilities::LogError(gameObject().name() + " tried to use " + LocalName(*object) + ", but its being used by another actor");
}
