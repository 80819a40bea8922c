/*
 * Answers placement, facing and sound questions from the scene as it stands at the call and keeps
 * no results between calls. Objects hit by a ray or found as a slot's parent are resolved through
 * GetObjectProperties, so a part that merely points to its object counts as that object. Slot
 * searches compare the slots listed on a holder with the slots its children name, so objParentSlot
 * has to be up to date before a search. Null objects get a neutral answer such as nullptr, zero,
 * an empty list or None, which callers have to tell from a real one.
 */
#include "world/ToolsObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/DebugLines.h"
#include "engine/scene/SceneManager.h"
#include "narrative/ActorProperty.h"
#include "world/Floor_Reference.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/Slot_Custom.h"

namespace ToolsObject {
namespace {

// Drops the height, so that directions and look-at points built from the result lie in the plane y
// = 0.
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

// Compares addresses, so two slots at the same place still count as different.
bool Contains(const TransformList& list, const engine::Transform* item) {
  return std::any_of(list.begin(), list.end(), [item](const engine::Ref<engine::Transform>& t) { return t.get() == item; });
}

// Null entries are written as "null" and an empty list as "[]", so a list can be logged without
// checking it first.
std::string ListText(const TransformList& list) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) text += ", ";
    text += list[i] ? list[i]->gameObject().name() : "null";
  }
  return text + "]";
}

std::string F2(float value) { return engine::Numbers::Format(static_cast<double>(value), "F2"); }

// A null slot and a slot without Slot_Custom both give None, the same value as a Slot_Custom that
// was left unset.
ObjectID ReservedKind(const engine::Ref<engine::Transform>& slot) {
  const Slot_Custom* custom = slot ? slot->gameObject().GetComponent<Slot_Custom>() : nullptr;
  return custom ? custom->objectIDReference : ObjectID::None;
}

}  // namespace

// Only the single hit of the ray is asked: if that collider has no Hotspot_Properties, the result
// is NoHotspot(), with no second look further down.
std::shared_ptr<Hotspot> GetSelectedPosHotspot(const engine::Vector3& selectedPos) {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(selectedPos, engine::Vector3::down, hit, 20.0f, kRoomVolumeMask) && hit.collider) {
    if (auto* room = hit.collider->gameObject().GetComponent<Hotspot_Properties>()) return room->hotspot;
  }
  return NoHotspot();
}

// Reads the properties from the two objects themselves, without following an
// Obj_Properties_Pointer, so passing a child part gives an empty list.
TransformList GetAvailableSlotList(engine::GameObject* selectedPickUpObject, engine::GameObject* selectedSlotParentObject) {
  return GetAvailableSlotList(selectedPickUpObject ? selectedPickUpObject->GetComponent<Obj_Properties_Class>() : nullptr,
                              selectedSlotParentObject ? selectedSlotParentObject->GetComponent<Obj_Properties_Class>()
                                                       : nullptr);
}

// Collects free slots in order of preference, not of distance: first those reserved for the
// object's kind, then the general ones. Take a reserved slot A and general slots B and C, with B
// occupied: a container gives A, C, while a drop surface gives A alone.
TransformList GetAvailableSlotList(const Obj_Properties_Class* selectedObjProperties,
                                   const Obj_Properties_Class* secondaryObjProperties) {
  using C = Obj_Properties_Class::objectClassList;
  TransformList free;
  if (!selectedObjProperties || !secondaryObjProperties) return free;
  const bool surface = secondaryObjProperties->objectClass == C::DropSurface;
  // Past this check the holder is one of two classes, so the surface flag alone can choose between
  // the two property blocks below.
  if (!surface && secondaryObjProperties->objectClass != C::Container) return free;
  const auto& container = secondaryObjProperties->containerProperties;
  const auto& drop = secondaryObjProperties->dropSurfaceProperties;
  const TransformList& children = surface ? drop.currentChildren : container.currentChildren;
  const TransformList& total = surface ? drop.totalSlotsList : container.totalSlotsList;
  const TransformList& custom = surface ? drop.customSlotList : container.customSlotList;
  // A one-object container is full as soon as currentChildren has an entry, whatever slot that
  // child names.
  if (!surface && container.oneObjectOnly && !children.empty()) return free;

  TransformList occupied;
  // Occupancy is not stored on the slots; it is gathered from the children. A child without a
  // recorded slot blocks nothing here.
  for (const auto& child : children) {
    const auto* object = child ? child->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
    if (object && object->pickUpProperties.objParentSlot) occupied.push_back(object->pickUpProperties.objParentSlot);
  }
  const ObjectID kind = selectedObjProperties->baseDescription.objectID;
  // Tells whether the holder has a slot for this kind at all, taken or not; which of them are free
  // is decided in the next step.
  const bool reserved =
      std::any_of(custom.begin(), custom.end(), [kind](const engine::Ref<engine::Transform>& s) { return ReservedKind(s) == kind; });
  if (reserved)
    for (const auto& slot : custom)
      if (slot && ReservedKind(slot) == kind && !Contains(occupied, slot.get())) free.push_back(slot);
  // A drop surface keeps a kind to its reserved slots: once these are all taken the list is empty
  // and no general slot is offered. A container carries on and adds its general slots as a
  // fallback.
  if (surface && reserved) return free;
  for (const auto& slot : total)
    if (slot && !Contains(occupied, slot.get())) free.push_back(slot);
  return free;
}

// Treats a miss as an error, unlike GetSelectedPosHotspot. The empty hit it then returns has to be
// recognised by its collider before its point is used.
engine::RaycastHit RaycastDown(const engine::Vector3& selectedPoint, int raycastMask) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(selectedPoint, engine::Vector3::down, hit, 20.0f, raycastMask)) {
    Utilities::LogError("RaycastDown(" + engine::ToString(selectedPoint) + ") No valid hit!");
    return {};
  }
  return hit;
}

// Nearest means the straight line, not the walking distance, measured from the nav mesh pivot if
// the actor has Player_Properties and from its transform otherwise. Pivots where another actor is
// found are skipped, while the actor's own presence does not block one. If each candidate is null
// or taken, the result is nullptr without a log.
engine::Transform* GetObjectClosestAvailableStaticGoToPivot(engine::Transform* selectedActor,
                                                            Obj_Properties_Class* selectedObjProperties) {
  if (!selectedActor || !selectedObjProperties) return nullptr;
  if (selectedObjProperties->basicProperties.staticPivotList.empty()) {
    Utilities::LogError("GetObjectClosestAvailableGoToPivot() from " + selectedActor->gameObject().name() + " to " +
                        selectedObjProperties->gameObject().name() + ": List is EMPTY!");
    return nullptr;
  }
  TransformList candidates;
  // Sit objects are approached at their seats, so the seat pivots replace the static pivots as
  // candidates; a seat without a pivot adds a null that the search skips.
  if (selectedObjProperties->objectClass == Obj_Properties_Class::objectClassList::Sit) {
    for (const auto& seat : selectedObjProperties->sitProperties.sitPivotList) candidates.push_back(seat.objPivot);
  } else {
    candidates = selectedObjProperties->basicProperties.staticPivotList;
  }
  Manager* hub = Manager::FindHub();
  const auto* properties = selectedActor->gameObject().GetComponent<Player_Properties>();
  const engine::Vector3 from = properties ? properties->NavMeshPivotPosition() : selectedActor->position();
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& candidate : candidates) {
    if (!candidate) continue;
    engine::Transform* standing = ToolsActors::FindActorsAtSelectedPos(
        selectedActor, hub ? hub->allActiveSceneActors : std::vector<engine::Ref<engine::Transform>>{},
        candidate->position());
    if (standing && standing != selectedActor) continue;
    // Squared distances rank the same as real ones and need no square root. The strict comparison
    // lets the earlier candidate win a tie.
    const float distance = (candidate->position() - from).sqrMagnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate.get();
    }
  }
  return best;
}

// Skips null entries, so a list of nothing but nulls gives nullptr without the log that an empty
// list gets. On equal distances the earlier entry wins.
engine::Transform* GetClosestTransform(const engine::Vector3& selectedPos, const TransformList& selectedList) {
  if (selectedList.empty()) {
    Utilities::LogError("GetClosestTransform() from " + engine::ToString(selectedPos) + " to " +
                        ListText(selectedList) + ": List is EMPTY!");
    return nullptr;
  }
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& candidate : selectedList) {
    if (!candidate) continue;
    const float distance = (candidate->position() - selectedPos).sqrMagnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate.get();
    }
  }
  return best;
}

engine::Transform* GetClosestAlignedTransform(engine::Transform* selectedTransform, const TransformList& selectedList) {
  if (!selectedTransform) return nullptr;
  if (selectedList.empty()) {
    Utilities::LogError("GetClosestTransform() from " + engine::ToString(selectedTransform->position()) + " to " +
                        ListText(selectedList) + ": List is EMPTY!");
    return nullptr;
  }
  std::vector<WaypointToActor> candidates;
  float largestDistance = 0.0f;
  float largestAngle = 0.0f;
  for (const auto& waypoint : selectedList) {
    if (!waypoint) continue;
    WaypointToActor c;
    c.targetWaypoint = waypoint;
    c.distanceToActor = engine::Vector3::Distance(waypoint->position(), selectedTransform->position());
    c.angleToActor = engine::Vector3::Angle(waypoint->forward(), selectedTransform->forward());
    largestDistance = std::max(largestDistance, c.distanceToActor);
    largestAngle = std::max(largestAngle, c.angleToActor);
    candidates.push_back(c);
  }
  // The list may have held only nulls; best would then stay null and the summary text below would
  // dereference it.
  if (candidates.empty()) return nullptr;
  // A term whose largest value is 0 counts 0: the other term still ranks.
  std::string text;
  // best points into candidates, so the vector must not grow or shrink from here on, and the loop
  // has to go by reference for the scores to be stored in the elements themselves.
  const WaypointToActor* best = nullptr;
  for (WaypointToActor& c : candidates) {
    c.normalizedDistance = largestDistance > 0.0f ? c.distanceToActor / largestDistance : 0.0f;
    // The angle has no side, so waypoints turned equally far to the left and to the right score
    // alike. The factor limits this term to 0.3, against 1 for distance.
    c.normalizedAngle = largestAngle > 0.0f ? 0.3f * c.angleToActor / largestAngle : 0.0f;
    c.totalScore = c.normalizedDistance + c.normalizedAngle;
    if (!best || c.totalScore < best->totalScore) best = &c;
    text += "Waypoint " + c.targetWaypoint->gameObject().name() + " SCORE: " + F2(c.totalScore) + " / ANGLE: " +
            F2(c.angleToActor) + " (" + F2(c.normalizedAngle) + ") / DIST:" + F2(c.distanceToActor) + " (" +
            F2(c.normalizedDistance) + ")\n";
  }
  text += "SELECTED:" + best->targetWaypoint->gameObject().name() + " Score: " + F2(best->totalScore) +
          " / Dist: " + F2(best->distanceToActor) + " / angle: " + F2(best->angleToActor);
  engine::Debug::Log(text);
  return best->targetWaypoint.get();
}

// Pushes a point that is too close outwards along the line from the avoided position. With the
// avoided position at (0, 0, 0), a desired (1, 0, 0) and a minimum of 3, the point (3, 0, 0) goes
// to the nav mesh search, whose answer is returned without measuring the distance again. A point
// already far enough comes back unchanged and is not looked up on the nav mesh. Height counts in
// the distance.
engine::Vector3 GetPosAtMinimumDistanceFromSelectedPos(const engine::Vector3& desiredPos,
                                                       const engine::Vector3& targetToAvoidPos, float minDistance) {
  const engine::Vector3 away = desiredPos - targetToAvoidPos;
  if (away.magnitude() >= minDistance) return desiredPos;
  return ToolsActors::GetClosestValidNavMeshPos(targetToAvoidPos + away.normalized() * minDistance);
}

engine::Vector3 GetLookAtTargetStaticPos(engine::Transform* selectedActor, engine::Transform* selectedTarget) {
  return GetLookAtTargetStaticPos(selectedActor, selectedTarget, true);
}

// Objects give a point with its real height, characters one flattened to y = 0, so callers can't
// assume the same height for both. For a character the order of the tests is the priority: seat,
// floor pivot, head of a dead body, then the nav mesh pivot. A null target gives the world origin,
// which can't be told from a real point there.
engine::Vector3 GetLookAtTargetStaticPos(engine::Transform*, engine::Transform* selectedTarget, bool) {
  if (!selectedTarget) return engine::Vector3::zero;
  engine::GameObject& target = selectedTarget->gameObject();
  if (target.CompareTag("Object")) {
    Obj_Properties_Class* object = GetObjectProperties(&target);
    if (!object) return selectedTarget->position();
    // A door without a root pivot falls through to the snap centre, and then to its transform,
    // like other objects.
    if (object->objectClass == Obj_Properties_Class::objectClassList::Door && object->doorProperties.rootPivot)
      return object->doorProperties.rootPivot->position();
    if (object->basicProperties.objSnapCenter) return object->basicProperties.objSnapCenter->position();
    return selectedTarget->position();
  }
  if (!target.CompareTag("Character")) return selectedTarget->position();

  auto* properties = target.GetComponent<Player_Properties>();
  auto* interactions = target.GetComponent<Player_Interactions>();
  if (!properties) return Flat(selectedTarget->position());
  const engine::Vector3 pivot = Flat(properties->NavMeshPivotPosition());
  // Both ways out of this block return, so the floor and death cases below apply only to
  // characters who are not seated.
  if (interactions && interactions->currentSitObject) {
    if (properties->currentPlayerState == PlayerStates::LayingDown && properties->isUnconscious->state) {
      // The point lies 3 units in front of the seat instead of on it: a seat pivot at (2, 0.5, 1)
      // facing +z gives (2, 0, 4). Without a seat pivot the character's own pivot is used.
      if (auto* seat = interactions->currentSitObject->GetActorCurrentSitPivotProperties(selectedTarget);
          seat && seat->objPivot)
        return Flat(seat->objPivot->position() + seat->objPivot->forward() * 3.0f);
    }
    return pivot;
  }
  const Floor_Reference* floor = properties->activeActorFloorRef.get();
  const bool gettingUpFast =
      interactions && interactions->activeActionInteraction.activeActionAnim == PlayerActionAnims::GetUpFast_Player;
  const bool standingUp =
      interactions && interactions->activeActionInteraction.activePlayerAction == PlayerActions::StandingUp;
  // The floor pivot counts while refPelvis is set or the character is standing up. The fast get-up
  // animation rules it out in both cases.
  if (floor && !gettingUpFast && (floor->refPelvis || standingUp) && floor->refLookAtPivot)
    return Flat(floor->refLookAtPivot->position());
  // Tested after the floor pivot, so a dead character with a usable floor pivot is still faced
  // there and the head is the fallback.
  if (properties->isDead && properties->isDead->state && properties->boneHead)
    return Flat(properties->boneHead->position());
  return pivot;
}

// Angle gives 0 to 180 without a side; the y of the cross product adds it. From (0, 0, 1) to (1,
// 0, 0) that y is 1 and the result 90; to (-1, 0, 0) it is -1 and the result -90. Nothing is
// flattened here, so height in either direction changes the angle.
float GetFlatFacingAngle(const engine::Vector3& dirA, const engine::Vector3& dirB) {
  float angle = engine::Vector3::Angle(dirA, dirB);
  if (engine::Vector3::Cross(dirA, dirB).y < 0.0f) angle = -angle;
  // For opposite directions, rounding in the cross product can give either sign; folding -180 into
  // 180 leaves one value for a half turn.
  return angle == -180.0f ? 180.0f : angle;
}

// Flattens the two positions but takes the forward as it is, so a tilt of the object still adds to
// the angle. A null object gives 0, the same as facing the target exactly.
float GetFlatFacingAngle(const engine::Transform* selectedObject, const engine::Vector3& targetPos) {
  if (!selectedObject) return 0.0f;
  return GetFlatFacingAngle(selectedObject->forward(), Flat(targetPos) - Flat(selectedObject->position()));
}

// Aims at a point one unit ahead of the align transform, so the actor's place matters as well as
// its direction. When both stand on the same spot, the result is the turn that makes them face the
// same way.
float GetFlatAlignAngle(const engine::Transform* selectedActor, const engine::Transform* selectedAlignTransform) {
  if (!selectedActor || !selectedAlignTransform) return 0.0f;
  return GetFlatFacingAngle(selectedActor, selectedAlignTransform->position() + selectedAlignTransform->forward());
}

// Keeps the height difference: for a level object, a target straight ahead and 45 degrees up gives
// 45, where the flat version gives 0. The sign still comes from the horizontal side alone.
float GetRealFacingAngle(const engine::Transform* selectedObject, const engine::Vector3& targetPos) {
  if (!selectedObject) return 0.0f;
  const engine::Vector3 forward = selectedObject->forward();
  const engine::Vector3 toTarget = targetPos - selectedObject->position();
  const float angle = engine::Vector3::Angle(forward, toTarget);
  return engine::Vector3::Cross(forward, toTarget).y < 0.0f ? -angle : angle;
}

// The cross product along n acts as the sine and the dot product as the cosine, so atan2 gives a
// signed angle. It is exact when n has length 1 and is perpendicular to both vectors. With n up,
// (0, 0, 1) to (1, 0, 0) gives 90, and swapping the two gives -90.
float AngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& n) {
  return std::atan2(engine::Vector3::Dot(n, engine::Vector3::Cross(v1, v2)), engine::Vector3::Dot(v1, v2)) *
         engine::Mathf::Rad2Deg;
}

// The angle at the middle point, without a sign: (1, 0, 0), (0, 0, 0), (0, 0, 1) gives 90 in
// either order of the ends.
float GetAngleBetween3Points(const engine::Vector3& startPos, const engine::Vector3& middlePos,
                             const engine::Vector3& endPos) {
  return engine::Vector3::Angle(startPos - middlePos, endPos - middlePos);
}

// Takes its arguments as points, not directions, and measures the line from the first to the
// second against +x. From (0, 0) to (0, -2) gives -90; from (0, 0) to (-1, 0) gives 180, because
// equal heights count as positive.
float AngleBetweenVector2(const engine::Vector2& vec1, const engine::Vector2& vec2) {
  const engine::Vector2 difference = vec2 - vec1;
  const float sign = vec2.y < vec1.y ? -1.0f : 1.0f;
  return engine::Vector2::Angle(engine::Vector2::right, difference) * sign;
}

// Properties on the object itself win over a pointer. The pointer's reference may be empty, so the
// result has to be checked even for an object that has one.
Obj_Properties_Class* GetObjectProperties(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* properties = object->GetComponent<Obj_Properties_Class>()) return properties;
  if (auto* pointer = object->GetComponent<Obj_Properties_Pointer>()) return pointer->parentObjectProperties.get();
  return nullptr;
}

// The target sets only the direction: the ray is not cut off there, so the object also counts when
// it is hit behind the target within the range. Another collider in front makes the answer false.
bool RaycastToObject(const Obj_Properties_Class* selectedObject, const engine::Vector3& origin,
                     const engine::Vector3& target, int maskLineOfSight) {
  if (!selectedObject) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, (target - origin).normalized(), hit, 10.0f, maskLineOfSight) || !hit.collider)
    return false;
  engine::GameObject& seen = hit.collider->gameObject();
  return seen.CompareTag("Object") && GetObjectProperties(&seen) == selectedObject;
}

// The sound comes from the old holder when an object leaves a surface or container, and from the
// new one when it leaves a hand: from a hand into a slot of a Fridge container gives Fridge.
// Inventory is tested first, so a move from a drawer into a Slot_Actor gives Body.
ObjectType GetObjectSurfaceType(engine::Transform* previousParentContainer,
                                Obj_Properties_Class::PickUpParent previousParentType,
                                engine::Transform* newParentDropSlot) {
  using P = Obj_Properties_Class::PickUpParent;
  const bool toInventory = newParentDropSlot && newParentDropSlot->gameObject().CompareTag("Slot_Actor");
  if (previousParentType == P::ActorUI || toInventory) return ObjectType::Body;
  if (previousParentType == P::DropSurface || previousParentType == P::Container)
    return DefineContainerSurfaceType(previousParentContainer ? GetObjectProperties(&previousParentContainer->gameObject())
                                                              : nullptr);
  if (previousParentType == P::ActorHand) {
    if (newParentDropSlot && newParentDropSlot->gameObject().CompareTag("Floor")) {
      Utilities::LogError("GetObjectSurfaceType() Floor is NOT a valid surface type!");
      return ObjectType::None;
    }
    if (newParentDropSlot && newParentDropSlot->gameObject().CompareTag("Slot_Object")) {
      // Only the direct parent is asked, so a slot nested under a plain grouping object gives
      // None.
      engine::Transform* owner = newParentDropSlot->parent();
      return DefineContainerSurfaceType(owner ? GetObjectProperties(&owner->gameObject()) : nullptr);
    }
    return ObjectType::None;
  }
  Utilities::LogError("GetObjectSurfaceType() ERROR: WORLD to HAND drop and parent is not a CONTAINER or DROP SURFACE!");
  return ObjectType::None;
}

// The class is tested before the identity, so a Drawer gives Wood_Cloth as a drop surface but
// Drawer as a container. Other identities that are not listed are logged and give None, so a new
// kind of container needs its own case here.
ObjectType DefineContainerSurfaceType(const Obj_Properties_Class* selectedObjectProperties) {
  if (!selectedObjectProperties) return ObjectType::None;
  const ObjectID id = selectedObjectProperties->baseDescription.objectID;
  if (selectedObjectProperties->objectClass == Obj_Properties_Class::objectClassList::DropSurface)
    return id == ObjectID::Drawer ? ObjectType::Wood_Cloth : ObjectType::Wood;
  switch (id) {
    case ObjectID::Drawer: return ObjectType::Drawer;
    case ObjectID::MedicineCabinet: return ObjectType::MedicineCabinet;
    case ObjectID::Clothes: return ObjectType::Clothes;
    case ObjectID::Fridge: return ObjectType::Fridge;
    case ObjectID::VentilationGrid: return ObjectType::Ventilation;
    case ObjectID::ToiletSeat: return ObjectType::Toilet;
    case ObjectID::Plant: return ObjectType::Plant;
    default: break;
  }
  Utilities::LogError("DefineContainerSurfaceType(" +
                      std::string(Obj_Properties_Class::ObjectClassName(selectedObjectProperties->objectClass)) +
                      " )ERROR: Could not find a valid objectSurfaceType!");
  return ObjectType::None;
}

// The closing requests go first, so a door passed in both roles gets the open request last.
void SetDoorsStartState(std::initializer_list<Obj_Properties_Class*> closed, Obj_Properties_Class* open) {
  for (Obj_Properties_Class* door : closed)
    if (door) door->doorProperties.SetDoorState(PlayerActionParameter::Close, nullptr);
  if (open) open->doorProperties.SetDoorState(PlayerActionParameter::Open, nullptr);
}

void MoveToPersistentDataScene(engine::GameObject* object) {
  if (!object) return;
  engine::Scene* persistent = engine::SceneManager::GetSceneByName("PersistentData");
  // A scene can be known by name without being loaded, so both are checked before the move.
  if (!persistent || !persistent->isLoaded()) {
    Utilities::LogError("MakeObjectPersistent(" + object->name() + ")ERROR: You haven't loaded the PersistentData SCENE!");
    return;
  }
  engine::SceneManager::MoveGameObjectToScene(object, persistent);
}

// Draws a post at each corner and joins the tops, which lifts the path off the ground; a path of
// one corner is a single post. Green is complete, yellow partial and red invalid.
void DebugDrawSelectedPath(const engine::NavMeshPath& path) {
  engine::Color color = engine::Color::green;
  if (path.status == engine::NavMeshPathStatus::PathPartial) color = engine::Color::yellow;
  else if (path.status == engine::NavMeshPathStatus::PathInvalid) color = engine::Color::red;
  const engine::Vector3 raised(0.0f, 0.3f, 0.0f);
  for (std::size_t i = 0; i < path.corners.size(); ++i) {
    engine::Debug::DrawLine(path.corners[i], path.corners[i] + raised, color);
    if (i > 0) engine::Debug::DrawLine(path.corners[i - 1] + raised, path.corners[i] + raised, color);
  }
}

// The rect's y is used as world z, and the outline lies at height 0.
void DebugDrawRect(const engine::Rect& rect) {
  const engine::Vector3 a(rect.xMin(), 0.0f, rect.yMin());
  const engine::Vector3 b(rect.xMax(), 0.0f, rect.yMin());
  const engine::Vector3 c(rect.xMax(), 0.0f, rect.yMax());
  const engine::Vector3 d(rect.xMin(), 0.0f, rect.yMax());
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}})
    engine::Debug::DrawLine(from, to, engine::Color::green, 5.0f);
}

void DebugRadiusPos(const engine::Vector3& position, RadiusDebugCodes code) {
  // The order follows the numbers of RadiusDebugCodes, so a new code needs its colour at the same
  // index and a higher limit in the index test below.
  static const engine::Color colors[] = {engine::Color::black,  engine::Color::red,     engine::Color::white,
                                         engine::Color::yellow, engine::Color::magenta, engine::Color::green,
                                         engine::Color::blue};
  const auto index = static_cast<std::size_t>(code);
  const float height = code == RadiusDebugCodes::Assigned ? 0.5f : 0.2f;
  engine::Debug::DrawLine(position, position + engine::Vector3(0.0f, height, 0.0f), colors[index < 7 ? index : 0]);
}

}  // namespace ToolsObject
