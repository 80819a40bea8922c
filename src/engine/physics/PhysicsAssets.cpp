/*
 * Loads physics materials and collision meshes by path, caches them, and stores references to them
 * in JSON as that path. Reading runs through ReadAsset to a loader, which answers from the cache
 * or else loads and keeps the asset. Writing goes the other way, finding the path by the asset's
 * address in the map that Keep fills. A failed load is not cached, so the next request tries
 * again.
 */
#include "engine/physics/PhysicsAssets.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/JsonMath.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine::PhysicsAssets {

namespace {

struct Cache {
  std::map<std::string, std::shared_ptr<PhysicMaterial>, std::less<>> materials;
  std::map<std::string, std::shared_ptr<const CollisionMesh>, std::less<>> meshes;
  // Keyed by address, which holds because the two maps above own the assets and nothing here
  // removes them: an address cannot pass to another object.
  std::map<const void*, std::string> paths;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The maps' transparent comparator lets a string_view be looked up without building a string.
template <class Map> auto Cached(Map& map, std::string_view path) -> typename Map::mapped_type {
  const auto it = map.find(path);
  return it == map.end() ? nullptr : it->second;
}

template <class Asset> void Keep(std::map<std::string, std::shared_ptr<Asset>, std::less<>>& map, std::string_view path,
                                 const std::shared_ptr<Asset>& asset) {
  map.emplace(std::string(path), asset);
  TheCache().paths.emplace(asset.get(), std::string(path));
}

bool PathValue(const Json::Value& j, std::string& path) { return Json::ReadScalar(j, path) && !path.empty(); }

}  // namespace

// Callers with the same path share one material, so a change made through one shows in all.
std::shared_ptr<PhysicMaterial> LoadMaterial(std::string_view path) {
  Cache& cache = TheCache();
  if (auto cached = Cached(cache.materials, path)) return cached;
  auto material = std::make_shared<PhysicMaterial>();
  if (!Resources::LoadRecord(path, *material)) return nullptr;
  Keep(cache.materials, path, material);
  return material;
}

std::shared_ptr<const CollisionMesh> LoadMesh(std::string_view path) {
  Cache& cache = TheCache();
  if (auto cached = Cached(cache.meshes, path)) return cached;
  const std::optional<std::string> text = Resources::LoadJsonText(path);
  if (!text) return nullptr;
  const std::string prefix = "PhysicsAssets.LoadMesh (" + std::string(path) + ") ERROR: ";
  auto mesh = std::make_shared<CollisionMesh>();
  // Exceptions are switched off, so malformed text does not throw here.
  const Json::Value doc = Json::Value::parse(*text, nullptr, false);
  const Json::Value* vertices = Json::FindMember(doc, "vertices");
  const Json::Value* triangles = Json::FindMember(doc, "triangles");
  if (!vertices || !triangles || !Json::Read(*vertices, mesh->vertices) || !Json::Read(*triangles, mesh->triangles)) {
    Debug::LogError(prefix + "a mesh needs \"vertices\" (a list of [x, y, z]) and \"triangles\" (a list of indices)");
    return nullptr;
  }
  const int count = static_cast<int>(mesh->vertices.size());
  // With 4 vertices, indices 0 to 3 pass while -1 or 4 fails. The list 0, 1, 2, 3 is refused too,
  // since 4 indices leave a remainder of 1; an empty list passes.
  const bool inside = std::all_of(mesh->triangles.begin(), mesh->triangles.end(), [count](int i) { return i >= 0 && i < count; });
  if (mesh->triangles.size() % 3 != 0 || !inside) {
    Debug::LogError(prefix + "its triangles are no index triples of its " + std::to_string(count) + " vertices");
    return nullptr;
  }
  // Keep deduces a single Asset type from the map and the pointer, so the mesh must become a
  // pointer to const first.
  std::shared_ptr<const CollisionMesh> shared = mesh;
  Keep(cache.meshes, path, shared);
  return shared;
}

std::string PathOf(const void* asset) {
  const auto it = TheCache().paths.find(asset);
  return it == TheCache().paths.end() ? std::string() : it->second;
}

namespace {

// A path loaded by `load`, or null for none; false when the value or the asset is not there.
template <class Asset, class Load>
bool ReadAsset(const Json::Value& j, std::shared_ptr<Asset>& out, Load load) {
  // Null is a valid value that clears out. On failure out keeps what it held.
  if (Json::IsNull(j)) {
    out = nullptr;
    return true;
  }
  std::string path;
  if (!PathValue(j, path)) return false;
  auto asset = load(path);
  if (!asset) return false;
  out = std::move(asset);
  return true;
}

// The asset's path, or null for an asset that was not loaded by path.
void WriteAsset(Json::Value& j, const void* asset) {
  // An asset built in code has no path, so it is written as null and reads back as none.
  if (const std::string path = asset ? PathOf(asset) : std::string(); !path.empty()) j = path;
  else j = nullptr;
}

}  // namespace

bool ReadMaterial(const Json::Value& j, std::shared_ptr<PhysicMaterial>& out) { return ReadAsset(j, out, LoadMaterial); }

void WriteMaterial(Json::Value& j, const std::shared_ptr<PhysicMaterial>& material) { WriteAsset(j, material.get()); }

bool ReadMesh(const Json::Value& j, std::shared_ptr<const CollisionMesh>& out) { return ReadAsset(j, out, LoadMesh); }

void WriteMesh(Json::Value& j, const std::shared_ptr<const CollisionMesh>& mesh) { WriteAsset(j, mesh.get()); }

}  // namespace engine::PhysicsAssets
