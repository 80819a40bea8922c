#pragma once
// Meshes built at run time (vertices, triangles, texture coordinates) and the
// component that holds one for an object.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

class Mesh {
 public:
  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  // Refused (logged, triangles kept) when the count is not a multiple of 3 or
  // an index is outside the vertices; recalculateBounds as the engine does.
  bool SetTriangles(std::vector<int> triangles, bool recalculateBounds = true);
  void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }

  // Drops vertices, triangles and the per-vertex lists.
  void Clear();
  // Bounds of the vertices, local space; empty at the origin without vertices.
  void RecalculateBounds();
  // Per-vertex normals averaged from the faces around each vertex.
  void RecalculateNormals();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector2> uv_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  Bounds bounds_;
};

class MeshFilter : public Component {
 public:
  // The mesh as shared with other objects.
  std::shared_ptr<Mesh> sharedMesh;
  // The object's own mesh: the first call copies the shared one (or makes an
  // empty one) so that changing it changes no other object.
  Mesh* mesh();

 private:
  bool owned_ = false;
};

}  // namespace engine
