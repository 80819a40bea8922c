/*
 * Tests whether a floor spot can be used, which spots can be in use beside it, and what lies
 * inside its polygon. The validity check sets isValid, and the partner search reads that flag on
 * both spots, so the check has to run first. The polygon tests share one flat outline built from
 * the corners' x and z, so height plays no part in them. At run time the spot finds its room on
 * Awake, draws its outline on request and switches its navigation mesh obstacle.
 */
#include "world/Floor_Reference.h"

#include <initializer_list>

#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/DebugLines.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace {

// A null node counts as off the mesh, so callers can pass an unset reference untested.
bool OnMesh(const engine::Transform* node) { return node && ToolsActors::IsPosInsideNavMesh(node->position()); }

engine::Vector2 Ground(const engine::Vector3& position) { return {position.x, position.z}; }

}  // namespace

const char* FloorRefTypeName(FloorRefType type) {
  switch (type) {
    case FloorRefType::Handcuffed: return "Handcuffed";
    case FloorRefType::KnifeAttack: return "KnifeAttack";
    case FloorRefType::Suicide: return "Suicide";
    case FloorRefType::StabSelf: return "StabSelf";
  }
  return "";
}

void Floor_Reference::Awake() {
  manager = Manager::FindHub();
  currentHotspot = ToolsObject::GetSelectedPosHotspot(transform().position());
}

void Floor_Reference::Update() {
  if (drawShapeBound) DrawShapeBound();
}

// Starts from true and lets a failed test clear the flag. KnifeAttack, Suicide and StabSelf need
// only a corner list and their own position on the mesh; Handcuffed goes on to its nodes and
// corners.
void Floor_Reference::IsFloorReferenceValid() {
  const std::string name = gameObject().name();
  isValid = true;
  if (shapeBoundTransformList.empty()) {
    isValid = false;
    Utilities::LogError("IsFloorReferenceValid(" + name + ") ERROR: Missing shapeBoundTransformList!");
    return;
  }
  switch (referenceType) {
    case FloorRefType::KnifeAttack:
    case FloorRefType::Suicide:
    case FloorRefType::StabSelf: isValid = ToolsActors::IsPosInsideNavMesh(transform().position()); return;
    case FloorRefType::Handcuffed: break;
    default:
      // A kind this game does not know cannot be placed: the spot is left out of play.
      isValid = false;
      Utilities::LogError(std::string("IsFloorReferenceValid() ERROR: Invalid type! ") + FloorRefTypeName(referenceType));
      return;
  }
  for (const auto* node : {&refPelvis, &refStanding, &refTrigger, &refTalkLeft, &refTalkRight, &refLookAtPivot}) {
    if (*node) continue;
    isValid = false;
    Utilities::LogError("IsFloorReferenceValid(" + name + ") ERROR: Missing reference nodes!");
    return;
  }
  std::string message = "IsFloorReferenceValid(" + name + ") INVALID: ";
  // The electrocution spot is spared the corner and trigger tests, but its other nodes must still
  // lie on the mesh.
  if (!isElectrocutionRef) {
    for (const auto& corner : shapeBoundTransformList) {
      if (OnMesh(corner.get())) continue;
      message += "shapeBoundTransformList is outside the NAVMESH / ";
      isValid = false;
      break;
    }
  }
  // The nodes are tested only once the corners have passed. From here failures add to one message,
  // so a single log line can name several.
  if (isValid) {
    if (!isElectrocutionRef && !OnMesh(refTrigger.get())) {
      message += "refTrigger is outside the NAVMESH / ";
      isValid = false;
    }
    if (!OnMesh(refPelvis.get()) || !OnMesh(refStanding.get()) || !OnMesh(refLookAtPivot.get())) {
      message += "refPelvis, refStanding OR refLookAtPivot is outside the NAVMESH / ";
      isValid = false;
    }
    // One usable talk node is enough: left off the mesh and right on it passes, both off fails.
    if (!OnMesh(refTalkLeft.get()) && !OnMesh(refTalkRight.get())) {
      message += "refTalkLeft AND/OR refTalkRight is outside the NAVMESH / ";
      isValid = false;
    }
  }
  if (!isValid) Utilities::LogError(message);
}

void Floor_Reference::BuildValidFloorReferencePairList() {
  // Cleared before the validity test, so an invalid spot ends with no partners and logs the error
  // below.
  allValidHandcuffedFloorReferencePairs.clear();
  if (isValid) {
    for (Floor_Reference* other : engine::FindObjectsOfType<Floor_Reference>()) {
      if (other == this || !other->isValid || other->referenceType != FloorRefType::Handcuffed) continue;
      if (other->isFirstReferenceOnly && referenceType != FloorRefType::KnifeAttack) continue;
      if (!IsFloorReferenceOverlapping(*other)) allValidHandcuffedFloorReferencePairs.push_back(other);
    }
  }
  if (allValidHandcuffedFloorReferencePairs.empty())
    Utilities::LogError("BuildValidFloorReferencePairList(" + gameObject().name() + ") Could not find a PAIR!");
}

// The answer depends on which spot is asked. The target's trigger is looked for inside this
// polygon, but this spot's own talk nodes inside the target's. Call it on the spot in use and pass
// the one to be added; swapping them can change the result.
bool Floor_Reference::IsFloorReferenceOverlapping(const Floor_Reference& target) const {
  const std::vector<engine::Vector2> targetShape = target.GenerateShape();
  bool overlap = Utilities::CheckShapeOverlap(GenerateShape(), targetShape);
  if (!overlap && target.referenceType == FloorRefType::Handcuffed && target.refTrigger)
    overlap = IsInsideShape(target.refTrigger->position());
  if (overlap) return true;
  if (referenceType != FloorRefType::Handcuffed) return false;
  // A talk node off the mesh cannot count as blocked, so it causes no overlap. One that is on the
  // mesh and covered by the target is enough to refuse the pair, even if the other is free.
  const auto usableInside = [&targetShape](const engine::Transform* talk) {
    return OnMesh(talk) && Utilities::IsPointInPolygon4(targetShape, Ground(talk->position()));
  };
  if (usableInside(refTalkLeft.get())) return true;
  return usableInside(refTalkRight.get());
}

std::vector<engine::Vector2> Floor_Reference::GenerateShape() const {
  std::vector<engine::Vector2> shape;
  shape.reserve(shapeBoundTransformList.size());
  // Unset corners are skipped, so the outline can have fewer points than the list has entries.
  for (const auto& corner : shapeBoundTransformList)
    if (corner) shape.push_back(Ground(corner->position()));
  return shape;
}

// Undoes the carving only; isCurrentlyActive is cleared by the manager's reset.
void Floor_Reference::ResetFloorReference() { SetNavMeshCarvingState(false); }

void Floor_Reference::SetNavMeshCarvingState(bool state) {
  if (referenceType != FloorRefType::Handcuffed || isElectrocutionRef || !navmeshCarve) return;
  navmeshCarve->SetEnabled(state);
}

std::vector<engine::Transform*> Floor_Reference::GetActorsInsideShape(
    const std::vector<engine::Ref<engine::Transform>>& actors) const {
  std::vector<engine::Transform*> inside;
  for (const auto& actor : actors)
    if (actor && IsActorInsideShape(actor.get())) inside.push_back(actor.get());
  return inside;
}

// A null actor, or one without Player_Properties, counts as outside.
bool Floor_Reference::IsActorInsideShape(const engine::Transform* actor) const {
  const auto* properties = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
  return properties && IsInsideShape(properties->NavMeshPivotPosition());
}

std::vector<engine::Vector3> Floor_Reference::GetValidPositionsOutsideShape(
    const std::vector<engine::Vector3>& positions) const {
  std::vector<engine::Vector3> outside;
  for (const engine::Vector3& position : positions)
    if (!IsInsideShape(position)) outside.push_back(position);
  return outside;
}

bool Floor_Reference::IsInsideShape(const engine::Vector3& position) const {
  return Utilities::IsPointInPolygon4(GenerateShape(), Ground(position));
}

void Floor_Reference::DrawShapeBound() const {
  if (shapeBoundTransformList.empty()) return;
  engine::Color colour = engine::Color::red;
  if (isValid) {
    switch (referenceType) {
      case FloorRefType::Handcuffed: colour = engine::Color::blue; break;
      case FloorRefType::KnifeAttack: colour = engine::Color::green; break;
      case FloorRefType::Suicide: colour = engine::Color::magenta; break;
      case FloorRefType::StabSelf: colour = engine::Color::yellow; break;
    }
  }
  const std::size_t count = shapeBoundTransformList.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto& from = shapeBoundTransformList[i];
    // The remainder closes the outline: with four corners, i = 3 joins corner 3 to corner 0. An
    // unset corner drops the two edges that meet at it.
    const auto& to = shapeBoundTransformList[(i + 1) % count];
    if (from && to) engine::Debug::DrawLine(from->position(), to->position(), colour);
  }
}
