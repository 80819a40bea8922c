#pragma once
// Physic materials and collision meshes authored as assets by path
// ("Physics/Materials/Actor" is content/Physics/Materials/Actor.json), loaded
// once and shared by every collider or component that names them.
//
//   material: {"name": "Actor", "dynamicFriction": 0, "staticFriction": 0, "bounciness": 0}
//   mesh:     {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine::PhysicsAssets {

// Null, with an error logged, when the file is missing or not of its kind.
std::shared_ptr<PhysicMaterial> LoadMaterial(std::string_view path);
// Also refused when a triangle index lies outside the vertices or the count is no multiple of 3.
std::shared_ptr<const CollisionMesh> LoadMesh(std::string_view path);
// The path an asset was loaded from; empty for one made in code.
std::string PathOf(const void* asset);

// Field values: a path (loaded) or null (none). False for another kind of value
// or a path that does not load; the field then keeps what it had.
bool ReadMaterial(const Json::Value& j, std::shared_ptr<PhysicMaterial>& out);
void WriteMaterial(Json::Value& j, const std::shared_ptr<PhysicMaterial>& material);
bool ReadMesh(const Json::Value& j, std::shared_ptr<const CollisionMesh>& out);
void WriteMesh(Json::Value& j, const std::shared_ptr<const CollisionMesh>& mesh);

}  // namespace engine::PhysicsAssets

namespace engine {
ENGINE_JSON_RECORD(PhysicMaterial, name, dynamicFriction, staticFriction, bounciness)
}
