/*
 * Turns the authored outline into shadow quads in LateUpdate and shows them on a plane object.
 * InitializeScript has to run first: until it has made staticShadowMesh, LateUpdate only refreshes
 * playerPos. After that LateUpdate either rebuilds the mesh, when ShouldRebuild allows it, or
 * empties it. A rebuild passes the target positions to BuildQuads, which drops edges through
 * InViewRectangle and pushes the kept ones outward through LimitPoint.
 */
#include "camera/ShadowRayScanForTargets.h"

#include <cmath>

#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/Resources.h"
#include "narrative/ActorProperty.h"
#include "world/Obj_Properties_Class.h"

void ShadowRayScanForTargets::InitializeScript(const std::vector<engine::Ref<Obj_Properties_Class>>& /*allDoors*/) {
  engine::GameObject* hub = engine::GameObject::FindWithTag("PlayerInputReader");
  manager = hub ? hub->GetComponent<Manager>() : nullptr;
  shadowPlaneHeight = kPlaneHeight;
  const engine::Vector3 own = transform().position();
  playerPos = {own.x, shadowPlaneHeight, own.z};

  // A second set-up replaces the plane of the first.
  if (staticShadowMesh && staticShadowMesh->planeObject) engine::Destroy(staticShadowMesh->planeObject.get());
  staticShadowMesh = std::make_shared<ShadowMesh>();
  staticShadowMesh->allTargets = defaultTargets;
  doorShadowMeshList.clear();

  const auto& targets = staticShadowMesh->allTargets;
  // The outline should lie at the player point's height, because LimitPoint carries any height
  // difference further along the ray. Only the first target is checked, and a mismatch is logged
  // without stopping the set-up.
  if (!targets.empty() && targets.front() && targets.front()->position().y != shadowPlaneHeight)
    Utilities::LogError("ShadowPlane() SHADOWPLANE_TARGETS Height is incorrect! (" +
                        engine::Numbers::ToText(targets.front()->position().y) + ")");
  // Without a prefab the plane and its mesh stay null; rebuilds still compute the quads, but only
  // the debug lines can show them.
  auto original = shadowPlanePrefab.empty() ? nullptr : engine::Resources::Load(shadowPlanePrefab);
  engine::GameObject* plane = original ? engine::Instantiate(original, nullptr) : nullptr;
  if (plane) {
    plane->SetName("ShadowPlane_staticShadowMesh");
    plane->transform().SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    staticShadowMesh->planeObject = plane;
    if (auto* filter = plane->GetComponent<engine::MeshFilter>()) {
      filter->mesh();
      staticShadowMesh->mesh = filter->sharedMesh;
    }
  }
  actorIsActive = true;
}

// A missing manager, player or apartment state counts as no, so the shadow appears only when the
// player is known to be outside.
bool ShadowRayScanForTargets::ShouldRebuild() const {
  if (!actorIsActive) return false;
  if (ToolsScenes::activeSceneType != SceneType::Apartment && ToolsScenes::activeSceneType != SceneType::ApartmentAlone)
    return false;
  const Manager* hub = manager.get();
  const Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
  return player && player->isInsideApartment && !player->isInsideApartment->state;
}

void ShadowRayScanForTargets::LateUpdate() {
  const engine::Vector3 own = transform().position();
  playerPos = {own.x, shadowPlaneHeight, own.z};
  if (!staticShadowMesh) return;
  if (ShouldRebuild()) {
    RebuildShadowMesh(*staticShadowMesh);
    return;
  }
  // Emptied rather than left alone, or the last quads would stay visible after the player goes
  // inside.
  staticShadowMesh->vertices.clear();
  staticShadowMesh->triangles.clear();
  if (staticShadowMesh->mesh) staticShadowMesh->mesh->Clear();
}

void ShadowRayScanForTargets::RebuildShadowMesh(ShadowMesh& shadowMesh) {
  if (shadowMesh.mesh) shadowMesh.mesh->Clear();
  shadowMesh.vertices.clear();
  shadowMesh.triangles.clear();
  // The lists and the mesh are already cleared, so returning here leaves no shadow while the door
  // is in another state.
  if (shadowMesh.parentDoor && shadowMesh.parentDoor->doorProperties.doorState != Obj_Properties_Class::DoorState::Closed)
    return;
  std::vector<engine::Vector3> outline;
  outline.reserve(shadowMesh.allTargets.size());
  // A null target is skipped, and the edge then joins its two neighbours directly.
  for (const auto& target : shadowMesh.allTargets)
    if (target) outline.push_back(target->position());
  BuildQuads(outline, playerPos, distanceFromPlayerLimits, shadowMesh.vertices, shadowMesh.triangles);
  if (showDebugRays) DrawDebugRays(shadowMesh);
  if (!shadowMesh.mesh) return;
  shadowMesh.mesh->SetVertices(shadowMesh.vertices);
  shadowMesh.mesh->SetTriangles(shadowMesh.triangles);
}

void ShadowRayScanForTargets::BuildQuads(const std::vector<engine::Vector3>& outline, const engine::Vector3& P,
                                         const engine::Vector2& L, std::vector<engine::Vector3>& vertices,
                                         std::vector<int>& triangles) {
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Edge i runs from the previous point to this one; for i = 0 the previous point is the last,
    // which closes the outline. A lone point pairs with itself, gives a cross product of 0 below
    // and adds nothing.
    const engine::Vector3& A = outline[i == 0 ? n - 1 : i - 1];
    const engine::Vector3& B = outline[i];
    if (!InViewRectangle(A, P, L) && !InViewRectangle(B, P, L)) continue;
    const engine::Vector3 a = A - P;
    // The sign of the cross product in x and z decides. With a = (1, 2) and b = (-1, 2) it is 1*2
    // - 2*(-1) = 4 and the edge is kept; swapped ends give -4. The order of the targets therefore
    // decides which edges cast.
    const engine::Vector3 b = B - P;
    // Only edges that turn their back on the player cast a shadow.
    if (!(a.x * b.z - a.z * b.x > 0.0f)) continue;
    // Indices start at the current vertex count, since earlier quads stay in the lists. With first
    // = 4 the triangles are (7, 6, 4) and (4, 6, 5), both wound the same way.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {A, LimitPoint(A, P, L), LimitPoint(B, P, L), B});
    triangles.insert(triangles.end(), {first + 3, first + 2, first, first, first + 2, first + 1});
  }
}

// Height is ignored and the limits are exclusive: with P.x = 0 and L.x = 6, an x of 5.9 is inside
// and 6 is not.
bool ShadowRayScanForTargets::InViewRectangle(const engine::Vector3& Q, const engine::Vector3& P,
                                              const engine::Vector2& L) {
  const bool inX = Q.x - P.x > 0.0f ? Q.x < P.x + L.x : Q.x > P.x - L.x;
  const bool inZ = Q.z - P.z > 0.0f ? Q.z < P.z + L.y : Q.z > P.z - L.y;
  return inX && inZ;
}

// The result lies on the limit line of the chosen axis, and its other coordinate may go beyond the
// rectangle. With P at the origin, L = (6, 5) and Q = (3, 1) in x and z, 6/3 is not above 5/1, so
// z is chosen and the result is (15, 5).
engine::Vector3 ShadowRayScanForTargets::LimitPoint(const engine::Vector3& Q, const engine::Vector3& P,
                                                    const engine::Vector2& L) {
  const engine::Vector3 d = (Q - P).normalized();
  const float lx = Q.x - P.x > 0.0f ? P.x + L.x : P.x - L.x;
  const float lz = Q.z - P.z > 0.0f ? P.z + L.y : P.z - L.y;
  // The axis the rule picks, unless the ray runs along the other one: then
  // the other axis, so that no point is sent to infinity.
  bool useX = std::abs(lx / Q.x) > std::abs(lz / Q.z);
  if (useX && d.x == 0.0f) useX = false;
  else if (!useX && d.z == 0.0f) useX = true;
  const float along = useX ? d.x : d.z;
  // Both horizontal components are 0 here, because the switch above has already tried the other
  // axis; returning Q avoids a division by 0.
  if (along == 0.0f) return Q;
  const float t = useX ? std::abs((lx - Q.x) / d.x) : std::abs((lz - Q.z) / d.z);
  return Q + d * t;
}

// Relies on the four vertices per quad that BuildQuads appends: red outlines A, A', B' and green
// outlines A, B', B.
void ShadowRayScanForTargets::DrawDebugRays(const ShadowMesh& shadowMesh) const {
  const auto& v = shadowMesh.vertices;
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    engine::Debug::DrawLine(v[i], v[i + 1], engine::Color::red);
    engine::Debug::DrawLine(v[i + 1], v[i + 2], engine::Color::red);
    engine::Debug::DrawLine(v[i + 2], v[i], engine::Color::red);
    engine::Debug::DrawLine(v[i], v[i + 2], engine::Color::green);
    engine::Debug::DrawLine(v[i + 2], v[i + 3], engine::Color::green);
    engine::Debug::DrawLine(v[i + 3], v[i], engine::Color::green);
  }
}
