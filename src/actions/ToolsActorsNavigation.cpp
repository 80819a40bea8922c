// Navigation queries of the actors: path distances, walkable points, free
// standing spots round a point, the door between two rooms and where to stand
// beside a lying actor.
#include <algorithm>
#include <initializer_list>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/data/Numbers.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/DebugLines.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "narrative/NarrativeNames.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace ToolsActors {

namespace {

using L = Manager::currentLocation;
// Turns positions into places where actors can walk or stand, by sampling the navigation mesh and
// finding paths on it. A tapped point is flattened, moved to a walkable spot, checked for a path
// and compared by room, with the room's door entry as substitute when the spot fell elsewhere.
// Standing spots come from a circle of samples that IsPositionValid judges one by one. The door
// lookup tries a fixed table of rooms before it searches door triggers. Nothing is remembered
// between calls, but rooms, doors and actors are read from the running scene.
constexpr int kWalkableMask = 1;

std::string F4(const engine::Vector3& v) {
  using engine::Numbers::Format;
  return "(" + Format(static_cast<double>(v.x), "F4") + ", " + Format(static_cast<double>(v.y), "F4") + ", " +
         Format(static_cast<double>(v.z), "F4") + ")";
}

// `found` is written on success alone, so a caller can fill it with a fallback first, as the
// two-point GetClosestValidNavMeshPos does with the flat position.
bool Sample(const engine::Vector3& position, float radius, int areaMask, engine::Vector3& found) {
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(position, hit, radius, areaMask)) return false;
  found = hit.position;
  return true;
}

// The return value of CalculatePath is dropped, so callers have to read path.status. Paths may
// cross all areas, while the stricter samples are held to kWalkableMask.
engine::NavMeshPath PathBetween(const engine::Vector3& from, const engine::Vector3& to) {
  engine::NavMeshPath path;
  engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
  return path;
}

// The position has to resolve to a hotspot, because the result is dereferenced at once.
L RoomOf(const engine::Vector3& position) { return ToolsObject::GetSelectedPosHotspot(position)->location; }

bool Among(L location, std::initializer_list<L> rooms) {
  return std::find(rooms.begin(), rooms.end(), location) != rooms.end();
}

std::string PivotName(const Player_Properties& properties) {
  return properties.actorNavMeshPivotPosRef ? properties.actorNavMeshPivotPosRef->gameObject().name()
                                            : properties.gameObject().name();
}

// The doors of the apartment scene in play: the apartment's own, else the apartment-alone one's.
struct ApartmentDoors {
  Obj_Properties_Class* front = nullptr;
  Obj_Properties_Class* bathroom = nullptr;
  Obj_Properties_Class* bedroom = nullptr;
  Obj_Properties_Class* closet = nullptr;
};

// A template because the two scene managers are different types that share the same four door
// members.
template <class SceneManager>
ApartmentDoors DoorsOf(const SceneManager* scene) {
  if (!scene) return {};
  // The values fill ApartmentDoors by position. All four have the same type, so reordering the
  // struct's fields without this list would swap doors and still compile.
  return {scene->doorFront.get(), scene->doorBathroom.get(), scene->doorBedroom.get(), scene->doorCloset.get()};
}

ApartmentDoors SceneDoors(const Manager* manager) {
  if (!manager) return {};
  // Every scene type other than Apartment falls through to the apartment-alone manager; if that is
  // null, the four doors come back null.
  if (ToolsScenes::activeSceneType == SceneType::Apartment) return DoorsOf(manager->apartmentManager.get());
  return DoorsOf(manager->apartmentAloneManager.get());
}

Obj_Properties_Class* DoorOfRoom(const ApartmentDoors& doors, L room) {
  switch (room) {
    case L::Bathroom: return doors.bathroom;
    case L::Bedroom: return doors.bedroom;
    // The kitchen answers with the front door, in line with TableDoor, where the way from the
    // kitchen to the hall, the exterior or the elevator leads through it.
    case L::Kitchen: return doors.front;
    case L::Closet: return doors.closet;
    default: return nullptr;
  }
}

// The table of doors between rooms in the two apartment scenes. Sets `known`
// when the answer is none without a search.
Obj_Properties_Class* TableDoor(const Manager& manager, L start, L destination, bool& known) {
  const ApartmentDoors doors = SceneDoors(&manager);
  Obj_Properties_Class* elevator = manager.objElevatorDoor.get();
  // Null has two meanings for the caller. With `known` false the table has no entry and the
  // triggers are to be searched; with `known` true there is no door and the search is skipped.
  known = false;
  switch (start) {
    // These rooms give their one door whatever the destination: from the bathroom to the bedroom
    // the answer is the bathroom door, the first one to pass.
    case L::Bathroom: return doors.bathroom;
    case L::Bedroom: return doors.bedroom;
    case L::Closet: return doors.closet;
    case L::Elevator: return elevator;
    // From the kitchen to the bathroom or bedroom the table returns null with `known` still false,
    // which leaves those doors to the trigger search in GetConnectionDoor.
    case L::Kitchen:
      if (Among(destination, {L::Exterior, L::Elevator, L::ExteriorHall})) return doors.front;
      return destination == L::Closet ? doors.closet : nullptr;
    case L::Outside:
      if (Among(destination, {L::Exterior, L::ExteriorHall})) known = true;
      return destination == L::Elevator ? elevator : nullptr;
    case L::Exterior: known = true; return nullptr;
    case L::ExteriorHall:
      // The whole apartment is reached through the front door, so hall to bedroom gives the front
      // door and not the bedroom's.
      if (IsInsideApartment(destination)) return doors.front;
      if (Among(destination, {L::Outside, L::Exterior})) known = true;
      return destination == L::Elevator ? elevator : nullptr;
    default: return nullptr;
  }
}

// The first door of the candidates with a trigger outside the start room in that room.
Obj_Properties_Class* DoorWithTriggerIn(const std::vector<Obj_Properties_Class*>& candidates, L start, L room) {
  for (Obj_Properties_Class* door : candidates)
    for (const auto& trigger : door->doorProperties.triggersArray) {
      if (!trigger) continue;
      const L triggerRoom = RoomOf(trigger->position());
      // When the wanted room is the start room itself the two conditions exclude each other and
      // the answer is null. If several doors fit, the order of the candidates decides.
      if (triggerRoom != start && triggerRoom == room) return door;
    }
  return nullptr;
}

}  // namespace

float GetNavMeshPathDistanceBetweenPos(const engine::Vector3& startPos, const engine::Vector3& endPos) {
  if (startPos == endPos) return 0.0f;
  engine::NavMeshPath path;
  if (engine::NavMesh::CalculatePath(startPos, endPos, engine::NavMesh::AllAreas, path)) {
    const float straight = engine::Vector3::Distance(startPos, endPos);
    // The straight distance counts only when the path has no bend. Two points 0.4 apart on either
    // side of a wall get a path with three or more corners, and its full length is returned
    // instead.
    if (straight <= 0.5f && path.corners.size() < 3) return straight;
    return GetNavMeshPathLength(path);
  }
  engine::Debug::DrawLine(startPos, endPos, engine::Color::red, 5.0f);
  Utilities::LogError("GetPathDistanceBetweenSelectedPos(): START: " + F4(startPos) + " END: " + F4(endPos) +
                      " - No path found between selectedPos! (Debug RED line drawn)");
  // A large number rather than a failure lets callers go on comparing: an unreachable spot loses
  // to one with a shorter path when the nearest is wanted.
  return kUnreachableDistance;
}

float GetNavMeshPathLength(const engine::NavMeshPath& path) {
  float length = 0.0f;
  // Starting at 1 makes a path with no corners or a single one 0 long. Corners (0,0,0), (3,0,0),
  // (3,0,4) give 3 + 4 = 7.
  for (std::size_t i = 1; i < path.corners.size(); ++i)
    length += engine::Vector3::Distance(path.corners[i - 1], path.corners[i]);
  return length;
}

// Two tolerances work together. The sample may lie 0.1 away, which forgives a small height
// difference, but sideways it may differ by 0.01 at most. A point 0.05 outside the mesh edge finds
// a sample and is still refused.
bool IsPosInsideNavMesh(const engine::Vector3& selectedPos) {
  engine::Vector3 sample;
  if (!Sample(selectedPos, 0.1f, kWalkableMask, sample)) return false;
  return (Flat(sample) - Flat(selectedPos)).magnitude() <= 0.01f;
}

engine::Vector3 GetClosestValidNavMeshPos(const engine::Vector3& selectedPos) {
  // The point is flattened first because the mesh test samples just 0.1 around it; a point at
  // chest height would fail above good floor. This presumes a floor near height 0.
  const engine::Vector3 flat = Flat(selectedPos);
  if (IsPosInsideNavMesh(flat)) return flat;
  engine::Vector3 sample;
  if (Sample(flat, 2.0f, engine::NavMesh::AllAreas, sample)) {
    engine::Debug::DrawLine(flat, sample, engine::Color::red, 3.0f);
    engine::Debug::DrawRay(sample, engine::Vector3::up, engine::Color::red, 3.0f);
    return sample;
  }
  Utilities::LogError("GetClosestValidFloorPos(" + engine::ToString(selectedPos) + ") No valid Navmesh position was found!");
  return flat;
}

engine::Vector3 GetClosestValidNavMeshPos(const engine::Vector3& selectedAgentPos,
                                          const engine::Vector3& desiredDestination) {
  const engine::Vector3 flat = Flat(selectedAgentPos);
  if (IsPosInsideNavMesh(flat)) return flat;
  // The path runs backwards, from the destination to the agent, because the agent's own position
  // may be off the mesh. Its last corner is then a mesh point near the agent on the side that the
  // destination can reach.
  const engine::NavMeshPath path = PathBetween(desiredDestination, selectedAgentPos);
  // A partial path is accepted too: its end is as near to the agent as the destination can get.
  if (path.status != engine::NavMeshPathStatus::PathInvalid) {
    // No corners would put the actor at the world origin: it keeps its own flat position.
    if (path.corners.empty()) {
      Utilities::LogError("Path is valid but not enough corners?!?");
      return flat;
    }
    engine::Debug::DrawLine(flat, path.corners.back(), engine::Color::cyan, 3.0f);
    return path.corners.back();
  }
  // Preset to the flat position, which Sample leaves untouched when it finds nothing within 2.
  engine::Vector3 position = flat;
  if (!Sample(flat, 2.0f, engine::NavMesh::AllAreas, position))
    Utilities::LogError("GetClosestValidFloorPos(" + engine::ToString(flat) + ") No valid Navmesh position was found!");
  Utilities::LogError("Invalid path");
  return position;
}

bool CheckAgentValidPath(const Player_Properties& selectedAgentProperties, const engine::Vector3& selectedPosition) {
  using AgentState = Player_Properties::AgentState;
  engine::Vector3 start = selectedAgentProperties.NavMeshPivotPosition();
  const AgentState state = selectedAgentProperties.currentAgentState;
  // In these two states the pivot may be off the mesh, so the path starts from a mesh point near
  // it; in other states the pivot itself is the start.
  if (state == AgentState::Floor || state == AgentState::Obstacle)
    start = GetClosestValidNavMeshPos(start, selectedPosition);
  return PathBetween(start, selectedPosition).status != engine::NavMeshPathStatus::PathPartial;
}

engine::Vector3 GetValidFloorPosFromPoint(Manager* manager, const Player_Properties& selectedAgentProperties,
                                          const engine::Vector3& selectedPos, bool reportFailures) {
  // Serves as the start of the debug lines; CheckAgentValidPath works out its own starting point.
  const engine::Vector3 agentFloorPos =
      GetClosestValidNavMeshPos(selectedAgentProperties.NavMeshPivotPosition(), selectedPos);
  const std::string pivotName = PivotName(selectedAgentProperties);
  engine::Vector3 sample;
  // The point is looked up at floor height, so a tap at height 1.2 on furniture searches the
  // walkable floor within 1.5 below and around it.
  if (!Sample(Flat(selectedPos), 1.5f, kWalkableMask, sample)) {
    engine::Debug::DrawLine(agentFloorPos, selectedPos, engine::Color::red, 3.0f);
    if (reportFailures)
      Utilities::LogError("GetValidFloorPosFromPoint(" + pivotName +
                          ") Could not find valid pos (actorNavMeshPivot is incorrectly placed, it MUST be on the navmesh!)");
    return engine::Vector3::zero;
  }
  // The path is tested to the sample and not to the tapped point, because the sample is where the
  // actor would walk.
  if (!CheckAgentValidPath(selectedAgentProperties, sample)) {
    engine::Debug::DrawLine(agentFloorPos, sample, engine::Color::red, 3.0f);
    if (reportFailures)
      Utilities::LogError("GetValidFloorPosFromPoint(" + pivotName +
                          ") Could not find path! (Usually it means the selectedPos is on a isolated navmesh island, "
                          "check your Non-Walkable geo!");
    return engine::Vector3::zero;
  }
  engine::Debug::DrawLine(agentFloorPos, sample, engine::Color::green, 3.0f);
  // A sample can land on the far side of a wall: a tap in the bathroom may find kitchen floor as
  // the nearest. Comparing the rooms catches this. Taps outside the apartment's rooms skip the
  // comparison and keep the sample.
  const L tappedRoom = RoomOf(selectedPos);
  if (!IsInsideApartment(tappedRoom) || RoomOf(sample) == tappedRoom) return sample;
  const Obj_Properties_Class* door = DoorOfRoom(SceneDoors(manager), tappedRoom);
  // Without a door or entry trigger the sample is used even though it lies in another room.
  // reportFailures silences the message and does not alter the result.
  if (!door || !door->doorProperties.triggerEntry) {
    if (reportFailures)
      Utilities::LogError("GetValidFloorPosFromPoint(" + pivotName + ") The door of the " + LocationName(tappedRoom) +
                          " or its entry trigger is missing!");
    return sample;
  }
  // The entry's position is returned as it is, with no sampling or path check, so the trigger has
  // to stand on reachable floor.
  return door->doorProperties.triggerEntry->position();
}

std::optional<PositionList> GetActorClosestValidFloorPositions(engine::Transform* selectedActor,
                                                               const engine::Vector3& selectedPos,
                                                               double desiredDistance) {
  const engine::Vector3 centre = Flat(selectedPos);
  std::vector<ValidActorPosition> free;
  std::vector<ValidActorPosition> occupied;
  // Angles 0 to 350 in steps of 10 give 36 samples. Their order is kept in the result, and
  // GetClosestPathFromList settles ties by it.
  for (int angle = 0; angle < 360; angle += 10) {
    const engine::Vector3 sample =
        Utilities::GetCircleSamplesPos(centre, static_cast<float>(desiredDistance), static_cast<float>(angle));
    ValidActorPosition judged = IsPositionValid(selectedActor, sample);
    if (!judged.isValid) continue;
    (judged.hasAnotherActorInPosition ? occupied : free).push_back(std::move(judged));
  }
  PositionList positions;
  // One free spot is enough to leave the occupied ones out. The list therefore holds either the
  // free spots or exactly one occupied spot.
  if (!free.empty()) {
    for (const auto& spot : free) positions.push_back(spot.selectedPosition);
    return positions;
  }
  if (occupied.empty()) {
    Utilities::LogError("FindValidFloorTrigger(" + (selectedActor ? selectedActor->gameObject().name() : std::string()) +
                        "): Didn't find a valid position!");
    return std::nullopt;
  }
  const engine::Transform* firstOccupant = occupied.front().actorOccupyingPosition.get();
  const auto* occupantProperties = firstOccupant ? firstOccupant->gameObject().GetComponent<Player_Properties>() : nullptr;
  // Distances are measured from the first occupant's pivot, or from the first occupied spot when
  // that actor has no Player_Properties.
  const engine::Vector3 reference =
      occupantProperties ? occupantProperties->NavMeshPivotPosition() : occupied.front().selectedPosition;
  const ValidActorPosition* farthest = nullptr;
  float farthestDistance = 0.0f;
  for (const auto& spot : occupied) {
    const float distance = GetNavMeshPathDistanceBetweenPos(reference, spot.selectedPosition);
    // The null test takes the first spot even at distance 0. As `occupied` is not empty here,
    // `farthest` is set after the loop; on equal distances the earlier spot stays.
    if (!farthest || distance > farthestDistance) {
      farthest = &spot;
      farthestDistance = distance;
    }
  }
  positions.push_back(farthest->selectedPosition);
  return positions;
}

// The tests run in a fixed order and the first failure ends them. An occupied spot stays valid and
// is merely marked, which lets GetActorClosestValidFloorPositions fall back on it when nothing is
// free.
ValidActorPosition IsPositionValid(engine::Transform* selectedActor, const engine::Vector3& newSamplePosition) {
  ValidActorPosition result(newSamplePosition);
  if (!IsPosInsideNavMesh(result.selectedPosition)) return result;
  result.isValid = true;
  const auto* properties = selectedActor ? selectedActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  // isValid is already true at this point, so a refusal has to clear it before the result is
  // returned.
  const auto reject = [&result] {
    result.isValid = false;
    return result;
  };
  if (!properties) return reject();
  // An actor flagged as inside the apartment may not be given a spot outside it, for example where
  // the circle of samples reaches past the front door. Without the flag, rooms do not matter.
  if (properties->isInsideApartment && properties->isInsideApartment->state &&
      !IsInsideApartment(RoomOf(result.selectedPosition)))
    return reject();
  if (!CheckAgentValidPath(*properties, result.selectedPosition)) return reject();
  // Gives the reference below something to bind to when there is no hub; the body and occupant
  // searches then run over an empty list and find nothing.
  static const ActorList kNoActors;
  const Manager* hub = Manager::FindHub();
  const ActorList& actors = hub ? hub->allActiveSceneActors : kNoActors;
  // A lying body rules the spot out, whereas a standing actor, tested next, just marks it as
  // occupied.
  if (CheckCollisionWithActors(selectedActor, actors, result.selectedPosition)) return reject();
  if (engine::Transform* occupant = FindActorsAtSelectedPos(selectedActor, actors, result.selectedPosition)) {
    result.actorOccupyingPosition = occupant;
    result.hasAnotherActorInPosition = true;
  }
  return result;
}

std::optional<engine::Vector3> GetClosestPathFromList(const engine::NavMeshAgent* selectedAgent,
                                                      const std::optional<PositionList>& selectedPosList) {
  if (!selectedAgent || !selectedPosList || selectedPosList->empty()) return std::nullopt;
  const engine::Vector3 from = selectedAgent->transform().position();
  std::optional<engine::Vector3> closest;
  float closestDistance = 0.0f;
  for (const engine::Vector3& position : *selectedPosList) {
    const float distance = GetNavMeshPathDistanceBetweenPos(from, position);
    // The strict comparison keeps the earlier position on a tie. If no position can be reached
    // they all measure 999, and the first is returned rather than none.
    if (!closest || distance < closestDistance) {
      closest = position;
      closestDistance = distance;
    }
  }
  return closest;
}

engine::NavMeshPath CalculateAgentPath(const Player_Properties& playerProperties,
                                       const engine::Vector3& targetDestination) {
  engine::NavMeshPath path = PathBetween(playerProperties.NavMeshPivotPosition(), targetDestination);
  // A partial path is logged but still returned, so a caller that needs to arrive has to check the
  // status: the last corner is then not the destination.
  if (path.status == engine::NavMeshPathStatus::PathPartial)
    Utilities::LogError(std::string("CalculateAgentPath(") + ActorsName(playerProperties.actor) + "): PATH PathPartial!");
  return path;
}

bool IsAgentOnNavMesh(const engine::GameObject* agentObject) {
  if (!agentObject) return false;
  const engine::Vector3 position = agentObject->transform().position();
  engine::Vector3 sample;
  if (!Sample(position, 2.0f, engine::NavMesh::AllAreas, sample)) return false;
  // Off the mesh, the nearest point differs in x or z and the answer is false. Height is
  // one-sided: an agent slightly above the mesh passes, one below it does not.
  return engine::Mathf::Approximately(sample.x, position.x) && engine::Mathf::Approximately(sample.z, position.z) &&
         position.y >= sample.y;
}

engine::Vector3 GetNavMeshPathPositionAtSelectedDistance(const engine::NavMeshPath& path, float distanceFromStartPos) {
  float lengthBefore = 0.0f;
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    const engine::Vector3& from = path.corners[i - 1];
    const engine::Vector3& to = path.corners[i];
    const float segment = engine::Vector3::Distance(from, to);
    // With segments of 3 and 4 and a distance of 5, the first gives 3 < 5 and is added; the second
    // gives 3 + 4 = 7, so t = (5 - 3) / 4 = 0.5, the middle of the second segment.
    if (lengthBefore + segment >= distanceFromStartPos) {
      // The test on the segment avoids a division by zero when two corners coincide, and the clamp
      // turns a negative distance into the start of the path.
      const float t = segment > 0.0f ? engine::Mathf::Clamp01((distanceFromStartPos - lengthBefore) / segment) : 0.0f;
      return engine::Vector3::Lerp(from, to, t);
    }
    lengthBefore += segment;
  }
  Utilities::LogError("GetNavMeshPathPositionAtSelectedDistance(): pathLength (" + engine::Numbers::ToText(lengthBefore) +
                      ") is shorter than the selected distance(" + engine::Numbers::ToText(distanceFromStartPos) +
                      " )");
  return engine::Vector3::zero;
}

Obj_Properties_Class* GetConnectionDoor(Manager* manager, const Hotspot* startHotspot,
                                        const Hotspot* destinationHotspot) {
  if (!manager || !startHotspot || !destinationHotspot) return nullptr;
  const L start = startHotspot->location;
  const L destination = destinationHotspot->location;
  // The table describes the two apartment scenes alone; other scenes go straight to the trigger
  // search, as do apartment pairs the table leaves open.
  if (ToolsScenes::activeSceneType == SceneType::Apartment || ToolsScenes::activeSceneType == SceneType::ApartmentAlone) {
    bool known = false;
    if (Obj_Properties_Class* door = TableDoor(*manager, start, destination, known)) return door;
    if (known) return nullptr;
  }
  // Candidates are doors with at least one trigger in the start room, that is, doors an actor can
  // use from there.
  std::vector<Obj_Properties_Class*> candidates;
  for (const auto& door : manager->allDoorsList) {
    if (!door) continue;
    const auto& triggers = door->doorProperties.triggersArray;
    if (std::any_of(triggers.begin(), triggers.end(),
                    [start](const auto& trigger) { return trigger && RoomOf(trigger->position()) == start; }))
      candidates.push_back(door.get());
  }
  if (candidates.empty()) return nullptr;
  // A door leading straight into the destination comes first; a room in between is considered only
  // when there is none.
  if (Obj_Properties_Class* door = DoorWithTriggerIn(candidates, start, destination)) return door;
  const auto& startRooms = startHotspot->connectedLocations;
  const auto& destinationRooms = destinationHotspot->connectedLocations;
  // Looks for one room connected to both ends. If the start connects to A and B and the
  // destination to B and C, the result is B. The start's list order decides between several, and a
  // route through two or more rooms in between is not found.
  const auto common = std::find_if(startRooms.begin(), startRooms.end(), [&destinationRooms](L room) {
    return std::find(destinationRooms.begin(), destinationRooms.end(), room) != destinationRooms.end();
  });
  if (common == startRooms.end()) {
    Utilities::LogError(std::string("GetConnectionDoor() No area in common betweeen actorLocation[") + LocationName(start) +
                        "] and destinationLocation[" + LocationName(destination) + "]!");
    return nullptr;
  }
  // This is the door from the start into the shared room, the first one on the way and not the one
  // into the destination. It is null when no candidate leads there.
  return DoorWithTriggerIn(candidates, start, *common);
}

bool IsInsideApartment(Manager::currentLocation selectedLocation) {
  return Among(selectedLocation, {L::Bathroom, L::Bedroom, L::Kitchen, L::Closet});
}

engine::Transform* GetActorClosestFloorRefTalkTrigger(engine::Transform* thisActor,
                                                      engine::Transform* selectedFloorRefActor,
                                                      const ActorList& allActiveSceneActors) {
  const auto* lying =
      selectedFloorRefActor ? selectedFloorRefActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  const Floor_Reference* floorRef = lying ? lying->activeActorFloorRef.get() : nullptr;
  if (!floorRef) {
    Utilities::LogError("GetActorClosestFloorRefTalkTrigger(" +
                        (selectedFloorRefActor ? selectedFloorRefActor->gameObject().name() : std::string()) +
                        "): ERROR the actor lies on no floor reference!");
    return nullptr;
  }
  engine::Transform* left = floorRef->refTalkLeft.get();
  engine::Transform* right = floorRef->refTalkRight.get();
  const bool inBedroom = floorRef->currentHotspot && floorRef->currentHotspot->location == L::Bedroom;
  // Applies when the wife is unconscious from the drug alone; once she is shot or stabbed, the
  // ordinary choice between the two sides is used.
  const bool wifeDruggedOut = lying->actor == Manager::Actors::Wife && lying->isUnconscious->state &&
                              lying->isDruggedOut->state && !lying->isShot->state && !lying->isStabbed->state;
  // In these three cases the left spot is the answer whatever stands there, as the occupancy and
  // mesh tests below are not reached.
  if (inBedroom || floorRef->isWifeInterrogatedAloneRef || wifeDruggedOut) return left;
  // The null test has to come first because the other two read the spot's position.
  const auto unusable = [&](const engine::Transform* spot) {
    return !spot || FindActorsAtSelectedPos(thisActor, allActiveSceneActors, spot->position()) ||
           !IsPosInsideNavMesh(spot->position());
  };
  // The other side is returned without being tested itself, so the result can be null or a taken
  // spot.
  if (unusable(left)) return right;
  if (unusable(right)) return left;
  const auto* talker = thisActor ? thisActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  const engine::Vector3 from = talker ? talker->NavMeshPivotPosition() : engine::Vector3::zero;
  // On equal distances the right spot wins, also when neither can be reached and both measure 999.
  return GetNavMeshPathDistanceBetweenPos(from, left->position()) < GetNavMeshPathDistanceBetweenPos(from, right->position())
             ? left
             : right;
}

std::optional<engine::Vector3> GetClosestFacingPos(const engine::Transform* selectedActor,
                                                   const std::optional<PositionList>& selectedPosList) {
  if (!selectedActor || !selectedPosList || selectedPosList->empty()) return std::nullopt;
  std::optional<engine::Vector3> closest;
  float smallest = 0.0f;
  for (const engine::Vector3& position : *selectedPosList) {
    const float angle = ToolsObject::GetFlatFacingAngle(selectedActor, position);
    // The first position always sets `smallest`, so its starting 0 is never compared. Angles of
    // 30, -80 and -10 pick the second position, although the third is nearer to straight ahead.
    if (!closest || angle < smallest) {
      closest = position;
      smallest = angle;
    }
  }
  return closest;
}

}  // namespace ToolsActors
