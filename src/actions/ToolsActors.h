#pragma once
// Queries over actors: the navigation mesh around them (path distances,
// walkable points, free spots, the door between two rooms), putting actors and
// their items somewhere at once, who stands or lies where, what a bullet hits
// and whether an actor may be interrupted.
#include <optional>
#include <string>
#include <vector>

#include "actions/BulletHit.h"
#include "actions/ValidActorPosition.h"
#include "core/Manager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine
namespace ToolsObject {
enum class NameType : int;
}
struct Hotspot;
class PlayerAction;
class Obj_Properties_Class;
class Player_Interactions;
class Player_Properties;

namespace ToolsActors {

using ActorList = std::vector<engine::Ref<engine::Transform>>;
using PositionList = std::vector<engine::Vector3>;

// The default sampling radius around a point; 0.7 of it is the radius within
// which an actor stands on a spot.
inline constexpr double agentRadiusDistance = 0.5;
// Actors nearer than this by path may talk.
inline constexpr float maximumDistanceForDialog = 3.0f;
// The path distance of a point that cannot be reached.
inline constexpr float kUnreachableDistance = 999.0f;

// The point with its height set to 0.
inline engine::Vector3 Flat(engine::Vector3 position) {
  position.y = 0.0f;
  return position;
}

// True when the actor may be interrupted now: by the wife's container use,
// the active state and, for some states, the animation it plays.
bool CanActionBeInterrupted(const Player_Properties& selectedActorProperties,
                            const Player_Interactions& selectedActorInteractions);

// ---- navigation queries

// The walking distance; 0 for equal points, the straight distance for near
// points on a short path, 999 (logged) when no path joins them.
float GetNavMeshPathDistanceBetweenPos(const engine::Vector3& startPos, const engine::Vector3& endPos);
float GetNavMeshPathLength(const engine::NavMeshPath& path);
// The walkable mesh lies within 0.01 (flat) of the point.
bool IsPosInsideNavMesh(const engine::Vector3& selectedPos);
// The flat point when it is on the mesh, else the nearest mesh point within 2;
// with none, logged, the flat point.
engine::Vector3 GetClosestValidNavMeshPos(const engine::Vector3& selectedPos);
// For an agent whose pivot may lie off the mesh (inside its own carving): the
// flat pivot when on the mesh, else where a path from the destination ends
// near it, else the nearest mesh point.
engine::Vector3 GetClosestValidNavMeshPos(const engine::Vector3& selectedAgentPos,
                                          const engine::Vector3& desiredDestination);
// False only for a partial path from the actor to the position.
bool CheckAgentValidPath(const Player_Properties& selectedAgentProperties, const engine::Vector3& selectedPosition);
// The reachable floor spot for a tap or a scripted walk to a point; a spot
// that fell into another room than the tapped apartment room gives that
// room's door entry instead. The zero vector when there is none. The
// pointer's hover asks every frame and has the failures go unreported.
engine::Vector3 GetValidFloorPosFromPoint(Manager* manager, const Player_Properties& selectedAgentProperties,
                                          const engine::Vector3& selectedPos, bool reportFailures = true);
// Free standing spots on a circle round the point, in sampling order; with
// every spot taken by a standing actor, the one farthest from the first
// occupant; none when no spot is valid.
std::optional<PositionList> GetActorClosestValidFloorPositions(engine::Transform* selectedActor,
                                                               const engine::Vector3& selectedPos,
                                                               double desiredDistance = agentRadiusDistance);
ValidActorPosition IsPositionValid(engine::Transform* selectedActor, const engine::Vector3& newSamplePosition);
// The first of the positions nearest by path; none for none or an empty list.
std::optional<engine::Vector3> GetClosestPathFromList(const engine::NavMeshAgent* selectedAgent,
                                                      const std::optional<PositionList>& selectedPosList);
engine::NavMeshPath CalculateAgentPath(const Player_Properties& playerProperties,
                                       const engine::Vector3& targetDestination);
bool IsAgentOnNavMesh(const engine::GameObject* agentObject);
// The point that far along the path; the zero vector (logged) past its end.
engine::Vector3 GetNavMeshPathPositionAtSelectedDistance(const engine::NavMeshPath& path, float distanceFromStartPos);
// The door an actor passes to go from one room to the other, or none.
Obj_Properties_Class* GetConnectionDoor(Manager* manager, const Hotspot* startHotspot,
                                        const Hotspot* destinationHotspot);
// The four rooms of the apartment.
bool IsInsideApartment(Manager::currentLocation selectedLocation);
// Where to stand to talk to, or act on, an actor lying on a floor spot.
engine::Transform* GetActorClosestFloorRefTalkTrigger(engine::Transform* thisActor,
                                                      engine::Transform* selectedFloorRefActor,
                                                      const ActorList& allActiveSceneActors);
// The first position with the smallest signed facing angle (not the smallest
// absolute one); none for none or an empty list.
std::optional<engine::Vector3> GetClosestFacingPos(const engine::Transform* selectedActor,
                                                   const std::optional<PositionList>& selectedPosList);

// ---- placement, snapping and inventory slots

// Every snap ends here: the agent keeps its path, the room is recomputed, the
// player's camera follows at once when it cuts or during a level set-up.
void SnapActorToLocation(engine::Transform* selectedActor, const engine::Vector3& selectedPosition,
                         const engine::Quaternion& selectedRotation, bool snapRotation, bool snapIK);
void SnapActorToPoint(engine::Transform* selectedActor, const engine::Vector3& selectedPosition, bool snapIK);
void SnapActorToPointWithRotation(engine::Transform* selectedActor, const engine::Vector3& selectedPosition,
                                  const engine::Quaternion& selectedRotation, bool snapIK);
void SnapActorToTransform(engine::Transform* selectedActor, const engine::Transform* selectedTransform, bool snapIK);
// Onto the object's nearest free go-to pivot, turned as the pivot.
void SnapActorToObjectPivot(engine::Transform* selectedActor, Obj_Properties_Class* selectedObjectProperties);
// That far before the end of the path to the actor's go-to marker, looking at it.
void SnapActorToSelectedDistanceFromPathDestination(engine::Transform* selectedActor,
                                                    float selectedDistanceFromDestination);
// Hand 0 is the right hand, 1 the left; other numbers do nothing.
void SnapItemToHand(Obj_Properties_Class* selectedItem, int selectedHand, engine::Transform* selectedActor);
void SnapItemToHand(Obj_Properties_Class* selectedItem, engine::Transform* selectedActor);
void SnapItemToHand(Obj_Properties_Class* selectedItemRightHand, Obj_Properties_Class* selectedItemLeftHand,
                    engine::Transform* selectedActor);
void InternalSnapItemToHand(Obj_Properties_Class* selectedObject, int selectedBone,
                            Player_Properties& selectedActorProperties);
void PlaceInActorInventoryImmediately(Obj_Properties_Class* selectedPickUpObject, engine::Transform* selectedActor);
// What each hand still holds on its bone goes into the inventory.
void PlaceHandSnappedObjectsInInventoryImmediately(engine::Transform* parentActor);
// The first free slot for the zero vector, else the free slot nearest the position.
engine::Transform* GetFreeActorSlot(engine::Transform* selectedActor, const engine::Vector3& selectedPos);
engine::Transform* GetClosestDraggableActorSlot(engine::Transform* selectedActor, engine::Transform* selectedObjectSlot,
                                                const engine::Vector3& selectedPos);
Obj_Properties_Class* GetInventorySlotObject(const engine::Transform* selectedSlot,
                                             const std::vector<engine::Ref<Obj_Properties_Class>>& currentInventory);
void UpdateSelectedActorInventoryRenderProperties(engine::Transform* selectedActor);
// Arrived: the path distance, rounded to centimetres, within the stopping distance.
bool IsActorAtSelectedPosition(engine::Transform* selectedActor, const engine::Vector3& selectedTargetPos);
// Arrived: the path distance within the stopping distance.
bool IsActorAtSelectedTransform(engine::Transform* selectedActor, const engine::Vector3& selectedPosition);
// Turned within 5 degrees of the pivot's facing.
bool IsActorAtSelectedRotation(engine::Transform* selectedActor, const engine::Transform* targetRotation);
bool IsActorAligned(engine::Transform* selectedActor, const engine::Transform* targetPivot);
// How near a walking actor comes to the actor that blocks it.
float GetBlockActorMinDistance(Manager::Actors thisActor, const PlayerAction& selectedAction,
                               engine::Transform* selectedTargetActor);
engine::Transform* GetTransformByActorType(Manager::Actors actorType);
std::string GetActorName(engine::Transform* selectedActor, ToolsObject::NameType selectedRequestType);

// ---- who or what is at a place

// The standing actor whose ground pivot lies within 0.35 of the spot (the last
// one in list order), leaving out the asking actor, the one it holds and
// ragdolls; none when nobody stands there.
engine::Transform* FindActorsAtSelectedPos(engine::Transform* thisActor, const ActorList& allActiveSceneActors,
                                           const engine::Vector3& selectedPos);
// A ragdolled body (not the asker's, not the one it holds) lies under the position.
bool CheckCollisionWithActors(engine::Transform* thisActor, const ActorList& allActiveSceneActors,
                              const engine::Vector3& selectedPos);
// The first thing a bullet from the muzzle toward the target strikes.
std::optional<BulletHit> GunRaycast(const engine::Vector3& gunPoint, const engine::Vector3& selectedTarget);
// Whether a go-to walking up to the actor may cut what it does.
bool CanTargetActorBeInterrupted(engine::Transform* interruptingActor, engine::Transform* interruptedActor,
                                 bool isStartOfAction);
// The floor strips beside the bedroom's bed: 0 and 1 (inverted rectangles).
engine::Rect GetBedroomStripeArea(int selectedArea);
// Area 0, 1, or 2 for either strip.
bool IsPositionInsideBedroomStripeAreas(const engine::Vector3& selectedActorPos, int selectedArea);
bool IsPositionInsideBedroomStripeAreas(const engine::Vector3& selectedPos);

}  // namespace ToolsActors
