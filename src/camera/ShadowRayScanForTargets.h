#pragma once
// The shadow plane over what the player cannot see while he is outside the
// apartment: for every edge of an authored outline that faces away from him,
// a quad from the edge out to a rectangle around him, shown through an
// unparented plane object at the origin, so that its mesh holds world points.
// Rebuilt after every frame's work while it is active.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine
class Manager;
class Obj_Properties_Class;
struct Hotspot;

class ShadowRayScanForTargets : public engine::Component {
 public:
  static constexpr float kPlaneHeight = 2.6387f;

  struct ShadowMesh {
    // The outline, in order.
    std::vector<engine::Ref<engine::Transform>> allTargets;
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::shared_ptr<engine::Mesh> mesh;
    // A door whose closed state the mesh needs; none for the static mesh.
    engine::Ref<Obj_Properties_Class> parentDoor;
    std::shared_ptr<Hotspot> parentHotspot;
    // The plane object showing the mesh.
    engine::Ref<engine::GameObject> planeObject;
  };

  engine::Ref<Manager> manager;
  std::string shadowPlanePrefab;
  float shadowPlaneHeight = kPlaneHeight;
  bool showDebugRays = false;
  std::vector<engine::Ref<engine::Transform>> defaultTargets;
  std::shared_ptr<ShadowMesh> staticShadowMesh;
  // No door meshes are built.
  std::vector<std::shared_ptr<ShadowMesh>> doorShadowMeshList;
  // Own x and z at the plane's height.
  engine::Vector3 playerPos;
  bool actorIsActive = false;
  // Half-extents of the rectangle around the player, x then z.
  engine::Vector2 distanceFromPlayerLimits{6.0f, 5.0f};

  // Prepares the plane over the outline; the doors are not used.
  void InitializeScript(const std::vector<engine::Ref<Obj_Properties_Class>>& allDoors);
  void LateUpdate() override;
  void RebuildShadowMesh(ShadowMesh& shadowMesh);

  // The quads of an outline seen from P: four vertices (A, A', B', B) and two
  // triangles per edge that faces away from P and has an end in the view
  // rectangle of half-extents L.
  static void BuildQuads(const std::vector<engine::Vector3>& outline, const engine::Vector3& P,
                         const engine::Vector2& L, std::vector<engine::Vector3>& vertices, std::vector<int>& triangles);
  static bool InViewRectangle(const engine::Vector3& Q, const engine::Vector3& P, const engine::Vector2& L);
  // Where the ray from P through Q leaves for the rectangle's side.
  static engine::Vector3 LimitPoint(const engine::Vector3& Q, const engine::Vector3& P, const engine::Vector2& L);

 private:
  bool ShouldRebuild() const;
  void DrawDebugRays(const ShadowMesh& shadowMesh) const;
};
