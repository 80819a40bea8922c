#pragma once
// Materials and property blocks: a shader by name and named properties
// (floats, integers, colours, vectors, textures by name). The drawing uses
// the colour "_Color"; every other property is state for game code.
#include <map>
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

// Named values shared by materials and property blocks. Reading a property
// that was never set gives 0, a clear colour, a zero vector or no texture.
class MaterialProperties {
 public:
  void SetFloat(const std::string& name, float value) { values_[name] = value; }
  void SetInt(const std::string& name, int value) { values_[name] = value; }
  void SetColor(const std::string& name, const Color& value) { values_[name] = value; }
  void SetVector(const std::string& name, const Vector4& value) { values_[name] = value; }
  void SetTexture(const std::string& name, const std::string& texture) { values_[name] = Texture{texture}; }

  // Floats and integers read as each other.
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  Vector4 GetVector(const std::string& name) const;
  std::string GetTexture(const std::string& name) const;

  bool HasProperty(const std::string& name) const { return values_.count(name) != 0; }
  bool HasColor(const std::string& name) const;
  bool isEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  struct Texture {
    std::string name;
  };
  std::map<std::string, std::variant<float, int, Color, Vector4, Texture>> values_;
};

class Material : public MaterialProperties {
 public:
  // A new material of a shader; its "_Color" starts white.
  explicit Material(std::string shaderName = "Standard");

  std::string name;
  std::string shader;
  int renderQueue = 2000;

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { MaterialProperties::SetColor("_Color", c); }
  using MaterialProperties::SetColor;
};

// Per-renderer overrides that leave the shared material alone.
class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace engine
