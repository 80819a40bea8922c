/*
 * Chooses the floor spot for an actor who is about to be handcuffed, pass out or take part in
 * another floor action, and prepares the spot lists that choice relies on. Spots already in use
 * narrow the candidates, either through the overlap test or through the partners stored with the
 * spot; what remains is filtered by occupancy or ranked by angle or path distance. Choosing a spot
 * does not enter it in activeFloorReferences. The content-time methods build on each other:
 * collect the spots, check their validity, then work out the partners.
 */
#include "world/Floor_Reference_Manager.h"

#include <algorithm>
#include <cmath>

#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorProperty.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using List = Floor_Reference_Manager::FloorReferenceList;
using Selection = FloorRefHandcuffSelectionType;

// The actor being placed is left out, so his own state cannot count as someone else's.
bool SomeoneElseUnconscious(const Manager& hub, const engine::Transform* actor) {
  return std::any_of(hub.allActiveSceneActors.begin(), hub.allActiveSceneActors.end(), [actor](const auto& other) {
    if (!other || other.get() == actor) return false;
    const auto* properties = other->gameObject().template GetComponent<Player_Properties>();
    return properties && properties->isUnconscious->state;
  });
}

}  // namespace

const char* FloorRefHandcuffSelectionTypeName(FloorRefHandcuffSelectionType type) {
  switch (type) {
    case Selection::Handcuffing_All: return "Handcuffing_All";
    case Selection::Handcuffing_WifeInterrogation: return "Handcuffing_WifeInterrogation";
    case Selection::PassOut: return "PassOut";
  }
  return "";
}

void Floor_Reference_Manager::Awake() {
  if (allAvailableFloorReferences.empty() || !electrocutedFloorReference)
    Utilities::LogError("InitializingFloorRefManager(): ERROR: Missing variables!");
}

// Goes through AllSpots so that the electrocution spot, which is kept apart from the available
// list, is reset too.
void Floor_Reference_Manager::ResetFloorReferenceManager() {
  activeFloorReferences.clear();
  for (Floor_Reference* spot : AllSpots()) {
    spot->ResetFloorReference();
    spot->isCurrentlyActive = false;
  }
}

// Returns the spots of one type that do not clash with the first active spot or an active
// electrocution spot. If that leaves none, it logs an error and returns the unfiltered list, so a
// filled result does not prove that the spots are free of overlap.
List Floor_Reference_Manager::GetSelectedListValidFloorReferences(FloorRefType type) {
  List full;
  for (const auto& spot : allAvailableFloorReferences)
    if (spot && spot->referenceType == type) full.push_back(spot);
  List filtered = full;
  const auto dropOverlappedBy = [&filtered](const Floor_Reference& inUse) {
    // The spot in use has to be the one asked, because the overlap test gives different weight to
    // its two sides.
    std::erase_if(filtered, [&inUse](const auto& spot) { return inUse.IsFloorReferenceOverlapping(*spot); });
  };
  if (!activeFloorReferences.empty() && activeFloorReferences.front()) dropOverlappedBy(*activeFloorReferences.front());
  if (electrocutedFloorReference && electrocutedFloorReference->isCurrentlyActive)
    dropOverlappedBy(*electrocutedFloorReference);
  if (!filtered.empty()) return filtered;
  Utilities::LogError(std::string("GetSelectedListValidFloorReferences() ERROR: No valid references were found. "
                                  "Returning FULL list of type ") +
                      FloorRefTypeName(type));
  return full;
}

// Does not sort by distance: it returns the spots where no actor was found, in list order. The
// result can be empty, and the caller must choose among the entries.
std::vector<engine::Transform*> Floor_Reference_Manager::GetClosestValidFloorReferenceByType(
    FloorRefType type, engine::Transform* parentActor,
    const std::vector<engine::Ref<engine::Transform>>& allActiveSceneActors) {
  std::vector<engine::Transform*> free;
  for (const auto& spot : GetSelectedListValidFloorReferences(type)) {
    engine::Transform* where = &spot->transform();
    if (!ToolsActors::FindActorsAtSelectedPos(parentActor, allActiveSceneActors, where->position()))
      free.push_back(where);
  }
  return free;
}

Floor_Reference* Floor_Reference_Manager::GetHandcuffedFloorReferenceTrigger(engine::Transform* actorDoingTheHandcuffing,
                                                                             FloorRefHandcuffSelectionType selectionType) {
  List candidates = allAvailableFloorReferences;
  const Manager* hub = Manager::FindHub();
  // With exactly one spot in use, the second must come from its stored partners. An unset entry
  // gives an empty list, which ends in a null result.
  if (activeFloorReferences.size() == 1) {
    const Floor_Reference* inUse = activeFloorReferences.front().get();
    candidates = inUse ? inUse->allValidHandcuffedFloorReferencePairs : List{};
  } else if (selectionType != Selection::Handcuffing_WifeInterrogation &&
             !(hub && SomeoneElseUnconscious(*hub, actorDoingTheHandcuffing))) {
    // With nobody else unconscious, a spot without partners is dropped, since choosing it would
    // leave no place for a second actor. The front door rule applies to Handcuffing_All only;
    // passing out may use those spots wherever the officer stands.
    const bool dropFrontDoorOnly = selectionType == Selection::Handcuffing_All && !IsFrontDoorOnlyAllowed();
    std::erase_if(candidates, [dropFrontDoorOnly](const auto& spot) {
      return !spot || spot->allValidHandcuffedFloorReferencePairs.empty() || (dropFrontDoorOnly && spot->isFrontDoorOnly);
    });
  }
  return InternalGetClosestValidHandcuffFloorRefTriggerPos(candidates, actorDoingTheHandcuffing, selectionType);
}

// Ranks passing out by the path to the standing node, and handcuffing by how directly the actor
// would arrive in the trigger's facing. Returns null for a null actor or when no spot survives the
// filter.
Floor_Reference* Floor_Reference_Manager::InternalGetClosestValidHandcuffFloorRefTriggerPos(
    const FloorReferenceList& list, engine::Transform* selectedActor, FloorRefHandcuffSelectionType type) {
  std::vector<FloorRefProperties> ranked;
  if (selectedActor) {
    const engine::Vector3 from = selectedActor->position();
    for (const auto& spot : list) {
      // Both nodes are required whatever the selection type, as either may be read below.
      if (!spot || spot->referenceType != FloorRefType::Handcuffed || !spot->refTrigger || !spot->refStanding) continue;
      if (type == Selection::Handcuffing_WifeInterrogation && !spot->isWifeInterrogatedAloneRef) continue;
      const engine::Transform& trigger = *spot->refTrigger;
      const engine::Vector3 toTrigger = ToolsActors::Flat(trigger.position() - from).normalized();
      FloorRefProperties candidate;
      candidate.floorReference = spot;
      // The sign only tells the side, so it is removed before ranking: -90 and 10 become 90 and
      // 10, and the second wins. Signed values would have put -90 first.
      candidate.angleToActor = std::abs(ToolsObject::GetFlatFacingAngle(toTrigger, trigger.forward()));
      candidate.distanceToActor = ToolsActors::GetNavMeshPathDistanceBetweenPos(
          from, type == Selection::PassOut ? spot->refStanding->position() : trigger.position());
      ranked.push_back(candidate);
    }
  }
  if (ranked.empty()) {
    // Nothing left to rank, whether the list came empty or its filter emptied it.
    Utilities::LogError("InternalGetClosestValidHandcuffFloorRefTriggerPos(" +
                        (selectedActor ? selectedActor->gameObject().name() : std::string()) +
                        ") ERROR: floorReferenceList is EMPTY! - type is " + FloorRefHandcuffSelectionTypeName(type));
    return nullptr;
  }
  const bool byDistance = type == Selection::PassOut;
  // Equal candidates keep their list order, so the order made at content time decides ties.
  std::stable_sort(ranked.begin(), ranked.end(), [byDistance](const FloorRefProperties& a, const FloorRefProperties& b) {
    return byDistance ? a.distanceToActor < b.distanceToActor : a.angleToActor < b.angleToActor;
  });
  return ranked.front().floorReference.get();
}

bool Floor_Reference_Manager::IsFrontDoorOnlyAllowed() const {
  const Manager* hub = Manager::FindHub();
  if (!hub) return false;
  const Story_Player* story = hub->storyPlayer.get();
  // Hiding in the closet lifts the distance rule altogether, so the officer and the door are not
  // looked at.
  if (story && story->hiddenInCloset && story->hiddenInCloset->state) return true;
  const Player_Properties* cop = hub->actorCopProperties.get();
  const Apartment_Manager* apartment = hub->apartmentManager.get();
  const Obj_Properties_Class* frontDoor = apartment ? apartment->doorFront.get() : nullptr;
  if (!cop || !frontDoor) return false;
  // The limit is inclusive and measured in a straight line with height, not along the walkable
  // mesh.
  return engine::Vector3::Distance(cop->NavMeshPivotPosition(), frontDoor->transform().position()) <= 1.6f;
}

// ---- content-time generators and the editor display

void Floor_Reference_Manager::EditorGenerateSceneFloorReferenceLists() {
  allAvailableFloorReferences.clear();
  for (Floor_Reference* spot : engine::FindObjectsOfType<Floor_Reference>())
    if (!spot->isElectrocutionRef) allAvailableFloorReferences.push_back(spot);
  // Sorting by name makes the list independent of the order in which the objects were found.
  std::stable_sort(allAvailableFloorReferences.begin(), allAvailableFloorReferences.end(),
                   [](const auto& a, const auto& b) { return a->gameObject().name() < b->gameObject().name(); });
}

// Needs current isValid flags, so run the validity check first; invalid spots get no new partners
// here.
void Floor_Reference_Manager::EditorGenerateAllValidFloorReferencesPairs() {
  for (const auto& spot : allAvailableFloorReferences)
    if (spot && spot->isValid) spot->BuildValidFloorReferencePairList();
  std::stable_sort(allAvailableFloorReferences.begin(), allAvailableFloorReferences.end(),
                   [](const auto& a, const auto& b) {
                     // Puts the spots with fewest partners first: counts of 3, 1 and 2 end as 1,
                     // 2, 3. Equal counts keep their earlier order.
                     return a->allValidHandcuffedFloorReferencePairs.size() < b->allValidHandcuffedFloorReferencePairs.size();
                   });
}

void Floor_Reference_Manager::EditorCheckForInvalidFloorReferences() {
  allInvalidFloorReferences.clear();
  AddInvalidReferencesToList(allAvailableFloorReferences);
}

// Rechecks each spot before reading its flag, so the list reflects the present scene and not a
// stored result. It appends only; the caller clears the list.
void Floor_Reference_Manager::AddInvalidReferencesToList(const FloorReferenceList& list) {
  for (const auto& spot : list) {
    if (!spot) continue;
    spot->IsFloorReferenceValid();
    if (!spot->isValid) allInvalidFloorReferences.push_back(spot);
  }
}

// Spots of other types are switched off in the same pass, so no separate hiding step is needed.
void Floor_Reference_Manager::EditorSetDisplaySelectedTypeOnly(FloorRefType type) {
  for (Floor_Reference* spot : AllSpots()) SetFloorReferenceMeshDisplayState(*spot, spot->referenceType == type);
}

void Floor_Reference_Manager::EditorSetDisplayAllFloorReferences(bool state) {
  for (Floor_Reference* spot : AllSpots()) SetFloorReferenceMeshDisplayState(*spot, state);
}

void Floor_Reference_Manager::SetFloorReferenceMeshDisplayState(Floor_Reference& spot, bool state) {
  spot.showDisplayMesh = state;
  SetSelectedMeshDisplayState(spot, spot.referenceType == FloorRefType::Handcuffed ? "MS_FloorReference" : "MESH", state);
}

void Floor_Reference_Manager::SetSelectedMeshDisplayState(Floor_Reference& spot, const std::string& meshName, bool state) {
  // A spot without this child still gets its outline, which Floor_Reference::Update draws from the
  // flag below.
  if (engine::Transform* mesh = spot.transform().Find(meshName)) mesh->gameObject().SetActive(state);
  spot.drawShapeBound = state;
}

// Unset entries are dropped, so callers can use the pointers without a null test.
std::vector<Floor_Reference*> Floor_Reference_Manager::AllSpots() const {
  std::vector<Floor_Reference*> spots;
  for (const auto& spot : allAvailableFloorReferences)
    if (spot) spots.push_back(spot.get());
  if (electrocutedFloorReference) spots.push_back(electrocutedFloorReference.get());
  return spots;
}
