/*
 * Converts the math types to and from fixed-length JSON number lists. Each JsonRead goes through
 * ReadNumbers, which checks the length and every item before the target is assigned; each
 * JsonWrite passes its components to WriteNumbers in the order the matching reader expects.
 * Changing the order on one side alone would silently swap components in stored data.
 */
#include "engine/core/JsonMath.h"

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// N is the exact length, not a minimum: [1, 2, 3] is refused for N = 2. Numbers gather in a local
// array, so a bad item halfway leaves out unchanged.
template <std::size_t N> bool ReadNumbers(const Json::Value& j, std::array<float, N>& out) {
  if (!Json::IsArray(j) || Json::ArraySize(j) != N) return false;
  std::array<float, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    double d = 0;
    if (!Json::ReadScalar(Json::ArrayAt(j, i), d)) return false;
    values[i] = static_cast<float>(d);
  }
  out = values;
  return true;
}

template <std::size_t N> void WriteNumbers(Json::Value& j, const std::array<float, N>& values) {
  Json::MakeArray(j);
  // Widening is exact, so 0.1f appears as 0.10000000149011612 and reads back as the same float.
  for (float v : values) Json::WriteScalar(Json::Append(j), static_cast<double>(v));
}

}  // namespace

bool JsonRead(const Json::Value& j, Vector2& out) {
  std::array<float, 2> a{};
  if (!ReadNumbers(j, a)) return false;
  out = Vector2(a[0], a[1]);
  return true;
}
bool JsonRead(const Json::Value& j, Vector3& out) {
  std::array<float, 3> a{};
  if (!ReadNumbers(j, a)) return false;
  out = Vector3(a[0], a[1], a[2]);
  return true;
}
bool JsonRead(const Json::Value& j, Vector4& out) {
  std::array<float, 4> a{};
  if (!ReadNumbers(j, a)) return false;
  out = Vector4(a[0], a[1], a[2], a[3]);
  return true;
}
bool JsonRead(const Json::Value& j, Quaternion& out) {
  std::array<float, 4> a{};
  if (!ReadNumbers(j, a)) return false;
  out = Quaternion(a[0], a[1], a[2], a[3]);
  return true;
}

bool JsonRead(const Json::Value& j, Color& out) {
  std::array<float, 4> a{};
  std::array<float, 3> rgb{};
  // The two lengths exclude each other, so the order of attempts does not matter: [1, 0.5, 0]
  // fails here on its count and becomes (1, 0.5, 0, 1) below.
  if (ReadNumbers(j, a)) {
    out = Color(a[0], a[1], a[2], a[3]);
    return true;
  }
  if (!ReadNumbers(j, rgb)) return false;
  out = Color(rgb[0], rgb[1], rgb[2], 1.0f);
  return true;
}
bool JsonRead(const Json::Value& j, Rect& out) {
  std::array<float, 4> a{};
  if (!ReadNumbers(j, a)) return false;
  out = Rect(a[0], a[1], a[2], a[3]);
  return true;
}

// N is spelled out because it cannot be deduced from a braced list.
void JsonWrite(Json::Value& j, const Vector2& v) { WriteNumbers<2>(j, {v.x, v.y}); }
void JsonWrite(Json::Value& j, const Vector3& v) { WriteNumbers<3>(j, {v.x, v.y, v.z}); }
void JsonWrite(Json::Value& j, const Vector4& v) { WriteNumbers<4>(j, {v.x, v.y, v.z, v.w}); }
void JsonWrite(Json::Value& j, const Quaternion& v) { WriteNumbers<4>(j, {v.x, v.y, v.z, v.w}); }

// Alpha is written even when it is 1, so a colour read from three numbers is saved as four.
void JsonWrite(Json::Value& j, const Color& v) { WriteNumbers<4>(j, {v.r, v.g, v.b, v.a}); }
void JsonWrite(Json::Value& j, const Rect& v) { WriteNumbers<4>(j, {v.x, v.y, v.width, v.height}); }

}  // namespace engine
