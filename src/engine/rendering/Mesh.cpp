/*
 * Checks and stores triangle lists, derives bounds and normals from the stored geometry, and gives
 * an object its own copy of a shared mesh on demand. Vertices must be set before triangles, since
 * indices are checked against the current vertex count.
 */
#include "engine/rendering/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool Mesh::SetTriangles(std::vector<int> triangles, bool recalculateBounds) {
  const std::string where = "Mesh.SetTriangles(" + name + ") ERROR: ";
  if (triangles.size() % 3 != 0) {
    Debug::LogError(where + "the index count " + std::to_string(triangles.size()) + " is not a multiple of 3");
    return false;
  }
  // The whole list is checked before anything is stored, so one bad index leaves the old triangles
  // and bounds as they were.
  for (int i : triangles) {
    if (i < 0 || i >= vertexCount()) {
      Debug::LogError(where + "index " + std::to_string(i) + " is outside the " + std::to_string(vertexCount()) +
                      " vertices");
      return false;
    }
  }
  triangles_ = std::move(triangles);
  if (recalculateBounds) RecalculateBounds();
  return true;
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  uv_.clear();
  normals_.clear();
  colors_.clear();
  bounds_ = Bounds();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex and not from zero keeps the origin out of the box: x from 1 to 5
  // gives centre 3 and size 4.
  Vector3 lo = vertices_.front();
  Vector3 hi = lo;
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

// The cross products are summed unnormalised, and their length is twice the triangle's area, so
// larger faces weigh more in a shared vertex's normal.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sum(vertices_.size(), Vector3::zero);
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const auto a = static_cast<std::size_t>(triangles_[t]);
    const auto b = static_cast<std::size_t>(triangles_[t + 1]);
    const auto c = static_cast<std::size_t>(triangles_[t + 2]);
    // Clockwise front faces, as the engine's left-handed convention has it.
    const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sum[a] += n;
    sum[b] += n;
    sum[c] += n;
  }
  for (Vector3& n : sum) n = n.normalized();
  normals_ = std::move(sum);
}

Mesh* MeshFilter::mesh() {
  if (!owned_) {
    sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    owned_ = true;
  }
  return sharedMesh.get();
}

}  // namespace engine
