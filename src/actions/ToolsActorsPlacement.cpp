// Putting actors and their items somewhere at once: snapping to points,
// pivots and the path, items into hands and inventory slots; whether an actor
// stands at a spot or faces a pivot; actor names and objects by kind.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/Utilities.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/NarrativeNames.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace ToolsActors {

namespace {

// Gives null both for a null actor and for an object without the component, so callers need a
// single check for the two.
Player_Properties* PropertiesOf(const engine::Transform* actor) {
  return actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
}

std::string NameOf(const engine::Transform* object) { return object ? object->gameObject().name() : std::string(); }

// The actor of the current content takes precedence; the component's own actor field counts only
// while there is no content.
bool IsPlayer(const Player_Properties& properties) {
  const Manager::Actors actor =
      properties.currentActorContent ? properties.currentActorContent->actor : properties.actor;
  return actor == Manager::Actors::Player;
}

// The slot nearest the position, the first of equal ones; none for no slots.
engine::Transform* NearestSlot(const std::vector<engine::Transform*>& slots, const engine::Vector3& position) {
  engine::Transform* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (engine::Transform* slot : slots) {
    // Squared distances rank the slots in the same order as real ones, so no square root is
    // needed.
    const float distance = (slot->position() - position).sqrMagnitude();
    // The null test accepts the first slot at whatever distance, so the starting 0 is never
    // compared. The strict comparison is what keeps the earlier of two equally near slots.
    if (!nearest || distance < nearestDistance) {
      nearest = slot;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool WithinAlignAngle(const engine::Transform* actor, const engine::Transform* pivot) {
  const float angle = ToolsObject::GetFlatAlignAngle(actor, pivot);
  // Both bounds are excluded: 4.9 passes, 5 and -5 do not. The angle must be signed around zero,
  // since a turn of -2 given as 358 would be rejected.
  return angle > -5.0f && angle < 5.0f;
}

// Returns the nav mesh path distance and hands the stopping distance back through the reference,
// so both arrival checks compare the same pair. The actor must not be null: without properties its
// own position is the starting point. Without an agent the stopping distance is 0.
float DistanceToArrive(const engine::Transform* actor, const engine::Vector3& position, float& stoppingDistance) {
  const Player_Properties* properties = PropertiesOf(actor);
  stoppingDistance = properties && properties->actorAgent ? properties->actorAgent->stoppingDistance : 0.0f;
  const engine::Vector3 from = properties ? properties->NavMeshPivotPosition() : actor->position();
  return GetNavMeshPathDistanceBetweenPos(from, position);
}

}  // namespace

// The base of the other snap functions. The steps run in a fixed order: position, hotspot, camera,
// cloth, rotation, foot IK. An actor without Player_Properties is still moved and turned, but
// skips the hotspot, camera, cloth and IK steps.
void SnapActorToLocation(engine::Transform* selectedActor, const engine::Vector3& selectedPosition,
                         const engine::Quaternion& selectedRotation, bool snapRotation, bool snapIK) {
  if (!selectedActor) return;
  Player_Properties* properties = PropertiesOf(selectedActor);
  engine::NavMeshAgent* agent = properties ? properties->actorAgent.get() : nullptr;
  // The transform is written directly only when no enabled agent controls the actor; otherwise the
  // move goes through Warp.
  if (!agent || !agent->isActiveAndEnabled()) {
    selectedActor->SetPosition(selectedPosition);
  } else if (agent->hasPath()) {
    // The path is taken before the warp and set again after it, so an actor snapped in the middle
    // of a walk keeps its route.
    const engine::NavMeshPath path = agent->path();
    agent->Warp(selectedPosition);
    agent->SetPath(path);
  } else {
    agent->Warp(selectedPosition);
  }
  if (properties) {
    // Has to come after the move and before the camera is handed currentHotspot, or the camera
    // would be given the hotspot of the place just left.
    properties->DefineActorHotspot();
    const Manager* hub = Manager::FindHub();
    Camera_Controller* camera = hub ? hub->cameraController.get() : nullptr;
    // Snapping another actor never moves the camera. For the player it jumps along only in
    // Immediate mode or while a new level is being set up.
    if (camera && IsPlayer(*properties) &&
        (camera->currentCameraMoveMode == Camera_Controller::CameraMoveMode::Immediate ||
         hub->isStartingNewLevelSetup))
      camera->MoveMainCameraImmediately(properties->currentHotspot.get());
    properties->ResetActorCloth();
  }
  if (snapRotation) selectedActor->SetRotation(selectedRotation);
  if (snapIK && properties && properties->ikController) properties->ikController->ForceFootIKToIdlePos();
}

void SnapActorToPoint(engine::Transform* selectedActor, const engine::Vector3& selectedPosition, bool snapIK) {
  // The identity rotation is just a filler: with snapRotation false it is not applied and the
  // actor keeps its heading.
  SnapActorToLocation(selectedActor, selectedPosition, engine::Quaternion::identity, false, snapIK);
}

void SnapActorToPointWithRotation(engine::Transform* selectedActor, const engine::Vector3& selectedPosition,
                                  const engine::Quaternion& selectedRotation, bool snapIK) {
  SnapActorToLocation(selectedActor, selectedPosition, selectedRotation, true, snapIK);
}

void SnapActorToTransform(engine::Transform* selectedActor, const engine::Transform* selectedTransform, bool snapIK) {
  // A null target is ignored without a log entry, and the actor stays where it is.
  if (!selectedTransform) return;
  SnapActorToLocation(selectedActor, selectedTransform->position(), selectedTransform->rotation(), true, snapIK);
}

// The pivot is chosen relative to the actor, so the same object can yield different pivots for
// different actors. If there is none, the error is logged and the actor is not moved.
void SnapActorToObjectPivot(engine::Transform* selectedActor, Obj_Properties_Class* selectedObjectProperties) {
  const engine::Transform* pivot =
      ToolsObject::GetObjectClosestAvailableStaticGoToPivot(selectedActor, selectedObjectProperties);
  if (!pivot) {
    Utilities::LogError("SnapActorToPoint(" + NameOf(selectedActor) + ") ERROR: SelectedTransform is an object (" +
                        (selectedObjectProperties ? selectedObjectProperties->gameObject().name() : std::string()) +
                        ") but doesn't have any available pivot.");
    return;
  }
  SnapActorToLocation(selectedActor, pivot->position(), pivot->rotation(), true, true);
}

// Places the actor on its path to the go-to marker, the given distance before the end. The lookup
// counts from the start of the path, hence the subtraction: on a path of length 8 with a distance
// of 1.5, the point lies 6.5 along it.
void SnapActorToSelectedDistanceFromPathDestination(engine::Transform* selectedActor,
                                                    float selectedDistanceFromDestination) {
  const Player_Properties* properties = PropertiesOf(selectedActor);
  const auto* executor = selectedActor ? selectedActor->gameObject().GetComponent<Player_Interactions>() : nullptr;
  const engine::Transform* marker = executor ? executor->goToMarker->goToTransform.get() : nullptr;
  engine::NavMeshPath path;
  if (properties && marker)
    engine::NavMesh::CalculatePath(properties->NavMeshPivotPosition(), marker->position(), engine::NavMesh::AllAreas,
                                   path);
  const engine::Vector3 point =
      GetNavMeshPathPositionAtSelectedDistance(path, GetNavMeshPathLength(path) - selectedDistanceFromDestination);
  // The zero vector stands for "no such point", for instance when the distance exceeds the path's
  // length; the actor then keeps its place.
  if (point == engine::Vector3::zero) {
    Utilities::LogError("SnapActorToSelectedDistanceFromPathDestination(" + NameOf(selectedActor) +
                        "): ERROR Selected distance is longer than remainingPathDistance!");
    return;
  }
  // No rotation is passed because the LookAt below sets the heading once the actor stands at its
  // new point.
  SnapActorToLocation(selectedActor, point, engine::Quaternion::identity, false, true);
  const engine::Vector3 destination = marker->position();
  // The target is given the actor's own height, read after the snap, so the actor turns about the
  // vertical axis only and does not tilt towards a higher or lower marker.
  selectedActor->LookAt({destination.x, selectedActor->position().y, destination.z});
}

void SnapItemToHand(Obj_Properties_Class* selectedItem, int selectedHand, engine::Transform* selectedActor) {
  if (Player_Properties* properties = PropertiesOf(selectedActor))
    InternalSnapItemToHand(selectedItem, selectedHand, *properties);
}

void SnapItemToHand(Obj_Properties_Class* selectedItem, engine::Transform* selectedActor) {
  // Without a hand number the item goes to the right hand.
  SnapItemToHand(selectedItem, 0, selectedActor);
}

// Either item may be null; that hand is then left as it is, so the call can also fill just one
// hand.
void SnapItemToHand(Obj_Properties_Class* selectedItemRightHand, Obj_Properties_Class* selectedItemLeftHand,
                    engine::Transform* selectedActor) {
  SnapItemToHand(selectedItemRightHand, 0, selectedActor);
  SnapItemToHand(selectedItemLeftHand, 1, selectedActor);
}

void InternalSnapItemToHand(Obj_Properties_Class* selectedObject, int selectedBone,
                            Player_Properties& selectedActorProperties) {
  // Null items and hand numbers other than 0 and 1 change nothing, which also means that passing
  // null does not empty a hand.
  if (!selectedObject || (selectedBone != 0 && selectedBone != 1)) return;
  // Hand 0 is the right one, 1 the left. The same flag picks the record field and the bone, which
  // keeps the two in step: the putting-away code later compares an item's parent with that hand's
  // bone.
  const bool right = selectedBone == 0;
  (right ? selectedActorProperties.handRightSnappedObject : selectedActorProperties.handLeftSnappedObject) =
      selectedObject;
  selectedObject->UpdatePickUpParent(
      (right ? selectedActorProperties.boneRightHand : selectedActorProperties.boneLeftHand).get());
}

void PlaceInActorInventoryImmediately(Obj_Properties_Class* selectedPickUpObject, engine::Transform* selectedActor) {
  if (!selectedPickUpObject) {
    Utilities::LogError("PlaceInActorInventoryImmediately(" + NameOf(selectedActor) +
                        ") ERROR: The selectedPickUpObject is NULL!");
    return;
  }
  // The zero vector tells GetFreeActorSlot that no position is preferred, so the first free slot
  // is taken.
  selectedPickUpObject->UpdatePickUpParent(GetFreeActorSlot(selectedActor, engine::Vector3::zero));
}

// The right hand is emptied first, so its object is offered the first free slot before the left
// one's.
void PlaceHandSnappedObjectsInInventoryImmediately(engine::Transform* parentActor) {
  Player_Properties* properties = PropertiesOf(parentActor);
  if (!properties) return;
  const auto putAway = [parentActor](engine::Ref<Obj_Properties_Class>& held, const engine::Ref<engine::Transform>& bone) {
    // A hand record counts only while the object is still parented to that hand's bone. An object
    // that has since moved elsewhere is neither moved nor cleared from the record.
    if (!held || !bone || held->transform().parent() != bone.get()) return;
    PlaceInActorInventoryImmediately(held.get(), parentActor);
    held = nullptr;
  };
  putAway(properties->handRightSnappedObject, properties->boneRightHand);
  putAway(properties->handLeftSnappedObject, properties->boneLeftHand);
}

// Null can mean two things: missing properties, which is logged, or a full inventory, which is
// not.
engine::Transform* GetFreeActorSlot(engine::Transform* selectedActor, const engine::Vector3& selectedPos) {
  const Player_Properties* properties = PropertiesOf(selectedActor);
  if (!properties) {
    Utilities::LogError("GetFreeActorSlot(" + NameOf(selectedActor) + ") failed: selectedActorProperties is null!!");
    return nullptr;
  }
  const std::vector<engine::Transform*> free = properties->InventoryFreeSlots();
  if (free.empty()) return nullptr;
  // Exactly zero is read as "no position given", not as a point in the world.
  if (selectedPos == engine::Vector3::zero) return free.front();
  return NearestSlot(free, selectedPos);
}

// Weighs the actor's free slots against the slot the object comes from. That slot is also the
// answer when the actor has no properties or no free slot, so the result is null only if
// selectedObjectSlot was null too.
engine::Transform* GetClosestDraggableActorSlot(engine::Transform* selectedActor, engine::Transform* selectedObjectSlot,
                                                const engine::Vector3& selectedPos) {
  const Player_Properties* properties = PropertiesOf(selectedActor);
  engine::Transform* nearest = properties ? NearestSlot(properties->InventoryFreeSlots(), selectedPos) : nullptr;
  if (!nearest) return selectedObjectSlot;
  // The object's own slot must be strictly nearer to win; at equal distance the free slot is
  // returned.
  if (selectedObjectSlot && (selectedObjectSlot->position() - selectedPos).sqrMagnitude() <
                                (nearest->position() - selectedPos).sqrMagnitude())
    return selectedObjectSlot;
  return nearest;
}

Obj_Properties_Class* GetInventorySlotObject(const engine::Transform* selectedSlot,
                                             const std::vector<engine::Ref<Obj_Properties_Class>>& currentInventory) {
  for (const auto& item : currentInventory)
    if (item && item->pickUpProperties.objParentSlot.get() == selectedSlot) return item.get();
  return nullptr;
}

void UpdateSelectedActorInventoryRenderProperties(engine::Transform* selectedActor) {
  const Player_Properties* properties = PropertiesOf(selectedActor);
  if (!properties) return;
  for (const auto& item : properties->currentInventory)
    if (item) item->UpdatePickUpObjectRenderProperties();
}

// Rounding forgives a remainder of under half a centimetre: with a stopping distance of 0.5, a
// path distance of 0.504 becomes 0.50 and counts as arrived.
bool IsActorAtSelectedPosition(engine::Transform* selectedActor, const engine::Vector3& selectedTargetPos) {
  if (!selectedActor) return false;
  float stoppingDistance = 0.0f;
  const float distance = DistanceToArrive(selectedActor, selectedTargetPos, stoppingDistance);
  // Centimetres, half to even (the default rounding mode).
  const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(distance) * 100.0) / 100.0);
  return rounded <= stoppingDistance;
}

bool IsActorAtSelectedTransform(engine::Transform* selectedActor, const engine::Vector3& selectedPosition) {
  if (!selectedActor) return false;
  float stoppingDistance = 0.0f;
  return DistanceToArrive(selectedActor, selectedPosition, stoppingDistance) <= stoppingDistance;
}

bool IsActorAtSelectedRotation(engine::Transform* selectedActor, const engine::Transform* targetRotation) {
  return selectedActor && targetRotation && WithinAlignAngle(selectedActor, targetRotation);
}

bool IsActorAligned(engine::Transform* selectedActor, const engine::Transform* targetPivot) {
  // The position check comes first and is false for a null actor, so the angle is not computed
  // without one.
  return targetPivot && IsActorAtSelectedPosition(selectedActor, targetPivot->position()) &&
         WithinAlignAngle(selectedActor, targetPivot);
}

float GetBlockActorMinDistance(Manager::Actors thisActor, const PlayerAction& selectedAction,
                               engine::Transform* selectedTargetActor) {
  constexpr float kMargin = 0.25f;
  const auto& parent = selectedAction.goToParentAction;
  // Tested first, so talking wins over the waypoint rule. Walking up to somebody in order to talk
  // counts as well, through the parent action.
  if (selectedAction.actionName == ActionID::TalkToAction || (parent && parent->actionName == ActionID::TalkToAction))
    return (thisActor == Manager::Actors::Wife ? 1.0f : 1.1f) + kMargin;
  const auto* target =
      selectedTargetActor ? selectedTargetActor->gameObject().GetComponent<Player_Interactions>() : nullptr;
  if (parent && parent->actionName == ActionID::GoToWaypointAction && target &&
      (target->activeActionInteraction.activePlayerAction == PlayerActions::InDialog || target->currentLockedActor))
    return 1.5f + kMargin;
  return (thisActor == Manager::Actors::Player ? 1.3f : 1.2f) + kMargin;
}

// Searches the scene anew on each call. None, or a value without a case, leaves found null and
// ends in the logged error.
engine::Transform* GetTransformByActorType(Manager::Actors actorType) {
  using A = Manager::Actors;
  engine::GameObject* found = nullptr;
  switch (actorType) {
    case A::Player: found = engine::GameObject::Find("ACTOR_PLAYER"); break;
    case A::Wife: found = engine::GameObject::Find("ACTOR_WIFE"); break;
    case A::Cop: found = engine::GameObject::Find("ACTOR_COP"); break;
    case A::Father: found = engine::GameObject::Find("ACTOR_FATHER"); break;
    // The phone kind stands for the object ACTOR_COP_WIFE, the one GetActorName labels
    // "Self/Phone".
    case A::Phone: found = engine::GameObject::Find("ACTOR_COP_WIFE"); break;
    case A::World: found = engine::GameObject::FindWithTag("PlayerInputReader"); break;
    case A::None: break;
  }
  if (!found) {
    Utilities::LogError(std::string("GetTransformByActorType(): ERROR could not find ") + ActorsName(actorType));
    return nullptr;
  }
  return &found->transform();
}

std::string GetActorName(engine::Transform* selectedActor, ToolsObject::NameType selectedRequestType) {
  // Anything not tagged Character is logged as an error but still yields its object name; a null
  // actor yields an empty string.
  if (!selectedActor || !selectedActor->gameObject().CompareTag("Character")) {
    const std::string name = NameOf(selectedActor);
    Utilities::LogError("GetActorName() was expecting an actor but got a " + name + "!");
    return name;
  }
  const Player_Properties* properties = PropertiesOf(selectedActor);
  // Answered before the ACTOR_COP_WIFE test, so a display name is never "Self/Phone".
  if (selectedRequestType == ToolsObject::NameType::UIDisplay) return properties ? properties->actorName : std::string();
  if (selectedActor->gameObject().name() == "ACTOR_COP_WIFE") return "Self/Phone";
  std::string name = properties ? properties->actorName : selectedActor->gameObject().name();
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char may hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::string room = properties && properties->currentHotspot ? properties->currentHotspot->name : "None";
  // An actorName of "Cop" in a hotspot named "Kitchen" gives "COP[Kitchen]"; without a hotspot it
  // is "COP[None]".
  return name + "[" + room + "]";
}

}  // namespace ToolsActors
