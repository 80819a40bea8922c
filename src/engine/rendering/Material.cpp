/*
 * Each name holds one value together with its type, and a setter replaces both. Getters look for
 * their own type first, then for the one related type they can convert, and otherwise return the
 * same default as for a name that was never set.
 */
#include "engine/rendering/Material.h"

namespace engine {

float MaterialProperties::GetFloat(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return 0.0f;
  if (const float* f = std::get_if<float>(&it->second)) return *f;
  if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return 0.0f;
}

// A stored float loses its fraction towards zero: 2.9 reads as 2, -2.9 as -2.
int MaterialProperties::GetInt(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return 0;
  if (const int* i = std::get_if<int>(&it->second)) return *i;
  if (const float* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
  return 0;
}

Color MaterialProperties::GetColor(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return Color::clear;
  if (const Color* c = std::get_if<Color>(&it->second)) return *c;
  if (const Vector4* v = std::get_if<Vector4>(&it->second)) return {v->x, v->y, v->z, v->w};
  return Color::clear;
}

Vector4 MaterialProperties::GetVector(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return {};
  if (const Vector4* v = std::get_if<Vector4>(&it->second)) return *v;
  if (const Color* c = std::get_if<Color>(&it->second)) return static_cast<Vector4>(*c);
  return {};
}

std::string MaterialProperties::GetTexture(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return {};
  if (const Texture* t = std::get_if<Texture>(&it->second)) return t->name;
  return {};
}

// Accepts the same two types as GetColor, so true means GetColor returns a stored value and not
// its clear default.
bool MaterialProperties::HasColor(const std::string& name) const {
  auto it = values_.find(name);
  return it != values_.end() && (std::holds_alternative<Color>(it->second) || std::holds_alternative<Vector4>(it->second));
}

// Setting white here matters because an unset "_Color" would read as clear.
Material::Material(std::string shaderName) : shader(std::move(shaderName)) { SetColor(Color::white); }

}  // namespace engine
