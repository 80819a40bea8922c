#pragma once
// A spot on the floor where an actor ends up lying (handcuffed or passed out,
// attacked with the knife, shooting or stabbing himself): the flat polygon the
// lying actor covers and, for the lying kind, the nodes that say where its
// pelvis goes and where others stand and look. Its validity and partners are
// worked out at content time and stored with the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class NavMeshObstacle;
class Transform;
}  // namespace engine
class Manager;
struct Hotspot;

enum class FloorRefType { Handcuffed = 0, KnifeAttack = 2, Suicide = 3, StabSelf = 4 };
// "" for a value that is no member.
const char* FloorRefTypeName(FloorRefType type);

class Floor_Reference : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // The result of the last validity check.
  bool isValid = false;
  bool isWifeInterrogatedAloneRef = false;
  // The single electrocution spot: never carved, never in the available list.
  bool isElectrocutionRef = false;
  // Never the partner of another spot (but of a knife-attack spot).
  bool isFirstReferenceOnly = false;
  // Handcuffing only while the officer stands near the front door.
  bool isFrontDoorOnly = false;
  FloorRefType referenceType = FloorRefType::Handcuffed;
  // The room the spot lies in, found when it is created.
  std::shared_ptr<Hotspot> currentHotspot;
  // An actor lies on it now.
  bool isCurrentlyActive = false;
  bool showDisplayMesh = false;
  // The polygon's corners, in order.
  std::vector<engine::Ref<engine::Transform>> shapeBoundTransformList;
  bool drawShapeBound = false;
  // The lying spots that can be in use together with this one.
  std::vector<engine::Ref<Floor_Reference>> allValidHandcuffedFloorReferencePairs;
  engine::Ref<engine::Transform> refPelvis;
  engine::Ref<engine::Transform> refStanding;
  // Where the acting actor stands; its forward is the facing there.
  engine::Ref<engine::Transform> refTrigger;
  engine::Ref<engine::Transform> refTalkLeft;
  engine::Ref<engine::Transform> refTalkRight;
  engine::Ref<engine::Transform> refLookAtPivot;
  // Cuts the spot out of the walkable mesh while in use.
  engine::Ref<engine::NavMeshObstacle> navmeshCarve;

  void Awake() override;
  // The outline of the spot while drawShapeBound is set.
  void Update() override;

  // Recomputes isValid against the walkable mesh, logging what fails.
  void IsFloorReferenceValid();
  // Recomputes the partners: the other valid lying spots that do not overlap this one.
  void BuildValidFloorReferencePairList();
  // Whether this spot (the one in use) and the target cannot be used together.
  bool IsFloorReferenceOverlapping(const Floor_Reference& target) const;
  // The corners' (x, z), in order; built anew on every call.
  std::vector<engine::Vector2> GenerateShape() const;
  void ResetFloorReference();
  // Only a lying spot that is not the electrocution spot carves.
  void SetNavMeshCarvingState(bool state);
  std::vector<engine::Transform*> GetActorsInsideShape(const std::vector<engine::Ref<engine::Transform>>& actors) const;
  // The actor's ground pivot lies inside the polygon.
  bool IsActorInsideShape(const engine::Transform* actor) const;
  std::vector<engine::Vector3> GetValidPositionsOutsideShape(const std::vector<engine::Vector3>& positions) const;
  // The closed outline, coloured by kind, red for an invalid spot.
  void DrawShapeBound() const;

 private:
  bool IsInsideShape(const engine::Vector3& position) const;
};
