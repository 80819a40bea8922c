#pragma once
// A visibility fan around its object: 1024 level rays, each ending at the
// first thing it meets or at its full length, joined to the centre as one
// mesh in the holder's local space, rebuilt after every frame's work. Fewer
// than 3 rays make no fan: nothing is cast.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

class ShadowRayScan : public engine::Component {
 public:
  // The object whose mesh filter shows the fan.
  engine::Ref<engine::GameObject> lightmeshHolder;
  int RaysToShoot = 1024;
  // Length of each ray.
  int distance = 15;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> vertices2d;
  std::vector<int> triangles;
  engine::Mesh* mesh = nullptr;

  void Awake() override;
  void LateUpdate() override;

 private:
  // Ray ends (a miss `missLength` out along its ray) and the centre.
  void ScanRays(float missLength);

  int rays_ = 0;
  std::vector<engine::Vector3> directions_;
  std::vector<engine::RaycastHit> hits_;
};
