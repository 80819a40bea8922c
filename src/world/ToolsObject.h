#pragma once
// Placement questions about world objects: the room under a point, the free
// slots of a surface or container, where an actor stands, looks and turns,
// line of sight, the surface sound of a put-down; and the texts that name
// objects, actors and queued actions for captions and logs.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/ObjectType.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Physics.h"
#include "world/Obj_Properties_Class.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct Hotspot;
struct PlayerInteraction;
class PlayerAction;

// One candidate of GetClosestAlignedTransform.
struct WaypointToActor {
  engine::Ref<engine::Transform> targetWaypoint;
  float distanceToActor = 0.0f;
  float normalizedDistance = 0.0f;
  float angleToActor = 0.0f;
  float normalizedAngle = 0.0f;
  float totalScore = 0.0f;
};

namespace ToolsObject {

// Names for the player's caption, or for log lines.
enum class NameType : int { UIDisplay = 0, LogLine = 1 };

using TransformList = Obj_Properties_Class::TransformList;

// Debug markers of sampled positions.
enum class RadiusDebugCodes {
  SamplePos = 0,
  ErrorNavMeshPositionInvalid = 1,
  ErrorNavMeshPathInvalid = 2,
  ErrorCollision = 3,
  ErrorCustomValidation = 4,
  Valid = 5,
  Assigned = 6
};

// The layer of the room volumes.
inline constexpr int kRoomVolumeMask = 1 << 12;

// The room whose volume lies under the point (a ray 20 down); a fresh room
// None named "None" when there is none.
std::shared_ptr<Hotspot> GetSelectedPosHotspot(const engine::Vector3& selectedPos);
// The free slots of a drop surface or container for the object, the one a
// put-down takes first.
TransformList GetAvailableSlotList(engine::GameObject* selectedPickUpObject, engine::GameObject* selectedSlotParentObject);
TransformList GetAvailableSlotList(const Obj_Properties_Class* selectedObjProperties,
                                   const Obj_Properties_Class* secondaryObjProperties);
// Straight down, 20 at most; no hit logs and gives the empty hit.
engine::RaycastHit RaycastDown(const engine::Vector3& selectedPoint, int raycastMask);
// The free pivot nearest the actor (the seats of a sit object); none when all are taken.
engine::Transform* GetObjectClosestAvailableStaticGoToPivot(engine::Transform* selectedActor,
                                                            Obj_Properties_Class* selectedObjProperties);
engine::Transform* GetClosestTransform(const engine::Vector3& selectedPos, const TransformList& selectedList);
// Distance and facing both count: the lowest score of distance / largest
// distance + 0.3 x angle / largest angle.
engine::Transform* GetClosestAlignedTransform(engine::Transform* selectedTransform, const TransformList& selectedList);
engine::Vector3 GetPosAtMinimumDistanceFromSelectedPos(const engine::Vector3& desiredPos,
                                                       const engine::Vector3& targetToAvoidPos, float minDistance);
// The fixed point an actor turns to when it faces the target.
engine::Vector3 GetLookAtTargetStaticPos(engine::Transform* selectedActor, engine::Transform* selectedTarget);
engine::Vector3 GetLookAtTargetStaticPos(engine::Transform* selectedActor, engine::Transform* selectedTarget,
                                         bool writeLog);

// ---- angles, degrees; negative to the left
float GetFlatFacingAngle(const engine::Vector3& dirA, const engine::Vector3& dirB);
float GetFlatFacingAngle(const engine::Transform* selectedObject, const engine::Vector3& targetPos);
float GetFlatAlignAngle(const engine::Transform* selectedActor, const engine::Transform* selectedAlignTransform);
float GetRealFacingAngle(const engine::Transform* selectedObject, const engine::Vector3& targetPos);
float AngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& n);
float GetAngleBetween3Points(const engine::Vector3& startPos, const engine::Vector3& middlePos,
                             const engine::Vector3& endPos);
float AngleBetweenVector2(const engine::Vector2& vec1, const engine::Vector2& vec2);

// Line of sight: the first collider on the ray (10 at most) belongs to the object.
bool RaycastToObject(const Obj_Properties_Class* selectedObject, const engine::Vector3& origin,
                     const engine::Vector3& target, int maskLineOfSight);
// The object component of a collider's object, directly or through its pointer.
Obj_Properties_Class* GetObjectProperties(engine::GameObject* object);

// The surface sound of a moved pick-up.
ObjectType GetObjectSurfaceType(engine::Transform* previousParentContainer,
                                Obj_Properties_Class::PickUpParent previousParentType,
                                engine::Transform* newParentDropSlot);
ObjectType DefineContainerSurfaceType(const Obj_Properties_Class* selectedObjectProperties);

// ---- names and action descriptions
enum class ActionDescriptionType : int { Simple = 0, WithVarName = 1, WithVarNameAndNewLine = 2 };

// An object's name + " " + its detail, in the player's language; a caption
// marks a locked door, and a log line tells where the object is. Actors give
// their own name; the floor, no object and other scene objects give "Floor"
// or their scene name in logs and nothing as a caption.
std::string GetObjectName(engine::Transform* selectedObject, NameType selectedRequestType);
// The active state and every field the action carries, in a fixed order.
std::string GetActionDescription(const PlayerAction& selectedAction, const PlayerInteraction& activeInteraction,
                                 ActionDescriptionType extraParameter);
// " / detail", " / name: detail" or "name: detail" and a line break.
std::string FormatActionDescriptionVariable(std::string_view actionName, std::string_view actionDetail,
                                            ActionDescriptionType extraParameter);
// The kind (a go-to with its parent's kind) and the simple description.
std::string GetSelectedActionDetails(const PlayerAction& selectedAction, const PlayerInteraction& activeInteraction);
// The first object of that identity; none is logged.
engine::Transform* GetInventoryItemByID(ObjectID selectedID,
                                        const std::vector<engine::Ref<Obj_Properties_Class>>& selectedList);

// A loop's start: these doors shut and that one open, each by its kind's fast
// request (a missing door is skipped).
void SetDoorsStartState(std::initializer_list<Obj_Properties_Class*> closed, Obj_Properties_Class* open);

// Into "PersistentData"; when that scene is not loaded, logs and leaves it.
void MoveToPersistentDataScene(engine::GameObject* object);

// ---- debug lines (development builds)
void DebugDrawSelectedPath(const engine::NavMeshPath& path);
void DebugDrawRect(const engine::Rect& rect);
void DebugRadiusPos(const engine::Vector3& position, RadiusDebugCodes code);

}  // namespace ToolsObject
